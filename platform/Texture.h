#pragma once

#include <memory>

#include "platform/Bitmap.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace Platform {

// A picture ready to draw: keeps its bitmap and makes the GPU texture on first use, so
// pictures can be made before a window exists (and tests without a window still work).
class Texture {
public:
    explicit Texture(Bitmap bitmap, float pixelsPerUnit = 100.0f);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return _bitmap.width; }
    int Height() const { return _bitmap.height; }
    // How many texture pixels make one world unit (sprites) or one canvas unit (interface).
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const Bitmap& Pixels() const { return _bitmap; }
    // The texture for this renderer, made on first call; nullptr when it cannot be made.
    SDL_Texture* Get(SDL_Renderer* renderer) const;

private:
    Bitmap _bitmap;
    float _pixelsPerUnit;
    mutable SDL_Texture* _texture = nullptr;
    mutable SDL_Renderer* _owner = nullptr;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace Platform
