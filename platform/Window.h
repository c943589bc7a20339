#pragma once

#include <filesystem>
#include <memory>

#include "platform/Color.h"
#include "platform/Vector2.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Platform {

struct WindowConfig {
    int width = 540;
    int height = 960;
    bool headless = false;  // SDL's offscreen driver: nothing appears, drawing still happens
    const char* title = "Quillora";
};

// The SDL window and its renderer. The game draws into a screen of a fixed logical size;
// the window letterboxes it when its own shape differs.
class Window {
public:
    explicit Window(const WindowConfig& config);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    bool Headless() const { return _headless; }
    SDL_Renderer* Renderer() const { return _renderer; }
    SDL_Window* Handle() const { return _window; }

    // Window pixels to the game's screen pixels (through the letterbox).
    Vector2 WindowToScreen(Vector2 windowPixels) const;
    void Clear(Color color);
    void Present();
    // Saves what has been drawn this frame; throws on failure.
    void SaveScreenshot(const std::filesystem::path& file) const;

private:
    void UpdateLetterbox();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    int _screenWidth;
    int _screenHeight;
    bool _headless;
};

}  // namespace Platform
