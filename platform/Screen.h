#pragma once

#include <optional>

namespace Platform {

struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// The game's screen: its size in pixels, its pixel density and the safe area. Screen
// coordinates everywhere in the platform are pixels with the origin at the top-left corner and
// y growing downwards (as the pointer reports them). Set by the app from the window and the
// command line; tests set it directly.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static float Dpi() { return _dpi; }
    static ScreenRect SafeArea() { return _safeArea.value_or(ScreenRect{0, 0, float(_width), float(_height)}); }

    static void Set(int width, int height, float dpi) {
        _width = width;
        _height = height;
        _dpi = dpi;
    }
    static void SetSafeArea(std::optional<ScreenRect> area) { _safeArea = area; }

private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline float _dpi = 160;
    static inline std::optional<ScreenRect> _safeArea;
};

}  // namespace Platform
