#include "platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace Platform {

namespace {
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

Window::Window(const WindowConfig& config)
    : _screenWidth(config.width), _screenHeight(config.height), _headless(config.headless) {
    if (_headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("cannot start the video system");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_headless) flags |= SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(config.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (!_window) Fail("cannot open a window");
    // The offscreen driver has no GL context: draw in software there.
    const Uint32 rendererFlags = _headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    _renderer = SDL_CreateRenderer(_window, -1, rendererFlags);
    if (!_renderer && !_headless) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) Fail("cannot create a renderer");
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    UpdateLetterbox();
}

Window::~Window() {
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::UpdateLetterbox() {
    // Logical size keeps the game's aspect and scales it to the window, with bars at the sides.
    SDL_RenderSetLogicalSize(_renderer, _screenWidth, _screenHeight);
}

Vector2 Window::WindowToScreen(Vector2 windowPixels) const {
    float x = 0, y = 0;
    SDL_RenderWindowToLogical(_renderer, static_cast<int>(windowPixels.x), static_cast<int>(windowPixels.y), &x, &y);
    return {x, y};
}

void Window::Clear(Color color) {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawColor(_renderer, static_cast<Uint8>(color.r * 255), static_cast<Uint8>(color.g * 255),
                           static_cast<Uint8>(color.b * 255), 255);
    SDL_Rect screen{0, 0, _screenWidth, _screenHeight};
    SDL_RenderFillRect(_renderer, &screen);
}

void Window::Present() { SDL_RenderPresent(_renderer); }

void Window::SaveScreenshot(const std::filesystem::path& file) const {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) Fail("cannot read the screen size");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) Fail("cannot allocate a screenshot");
    // Read the whole output, bars included, with no logical scaling in the way.
    SDL_Rect whole{0, 0, width, height};
    SDL_RenderSetLogicalSize(_renderer, 0, 0);
    SDL_RenderSetViewport(_renderer, &whole);
    const int read = SDL_RenderReadPixels(_renderer, &whole, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    SDL_RenderSetLogicalSize(_renderer, _screenWidth, _screenHeight);
    if (read != 0) {
        SDL_FreeSurface(surface);
        Fail("cannot read the screen");
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const int saved = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) Fail("cannot write " + file.string());
}

}  // namespace Platform
