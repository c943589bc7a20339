#pragma once

#include <filesystem>

#include "platform/Bitmap.h"

namespace Assets::Testing {

// PNG files of bitmaps, so that pictures can be looked at and read back.
void SavePng(const Platform::Bitmap& bitmap, const std::filesystem::path& file);
Platform::Bitmap LoadPng(const std::filesystem::path& file);

// Source-over of a straight-alpha picture onto another at a whole-pixel offset.
void Paste(Platform::Bitmap& target, const Platform::Bitmap& picture, int left, int top);
// Each pixel blown up to a square, to inspect edges.
Platform::Bitmap Zoomed(const Platform::Bitmap& bitmap, int factor);

}  // namespace Assets::Testing
