#pragma once

#include <functional>

#include "platform/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform {

// A texture the renderer draws into, read back as a bitmap: pictures composed of many draws
// become one picture that costs a single draw afterwards.
class RenderTexture {
public:
    // Throws when the renderer cannot make a target texture of this size.
    RenderTexture(SDL_Renderer* renderer, int width, int height);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Clears the texture to transparent, lets `draw` draw into it (in its pixels, y down),
    // then reads it back with straight alpha. The renderer's previous target is restored.
    Bitmap Render(const std::function<void(SDL_Renderer*)>& draw);

private:
    Bitmap ReadPixels() const;

    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _width;
    int _height;
};

}  // namespace Platform
