#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/Bitmap.h"

namespace Platform {

// Pictures written out as PNG files: screenshots, the application icon.
class PngFile {
public:
    // Creates missing parent folders; throws std::runtime_error when the file cannot be written.
    static void Write(const Bitmap& bitmap, const std::filesystem::path& file);
};

}  // namespace Platform
