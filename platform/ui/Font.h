#pragma once

#include <memory>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Color.h"

namespace Platform {

// The game's type face (DejaVu Sans, regular and bold) at one pixel size. Fonts are opened once
// per size and kept for the run.
class Font {
public:
    // None when the font file cannot be opened (reported once).
    static std::shared_ptr<const Font> Get(bool bold, int pixelSize);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    int PixelSize() const { return _pixelSize; }
    float Measure(std::string_view text) const;
    int LineSkip() const;
    int Ascent() const;
    // The text in `color` on transparent pixels, straight alpha.
    Bitmap Render(std::string_view text, Color color) const;

private:
    struct Handle;
    Font(std::unique_ptr<Handle> handle, int pixelSize);

    std::unique_ptr<Handle> _handle;
    int _pixelSize;
};

}  // namespace Platform
