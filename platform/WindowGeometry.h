#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class PreferencesStore;

// Where the window was and how large, kept between runs. The rectangle is the window's normal
// one, in desktop coordinates; a maximized or full-screen window keeps the one it will return to.
struct WindowGeometry {
    enum class State { Normal, Maximized, FullScreen };

    static constexpr const char* Key = "window_geometry";
    static constexpr int MaximumSide = 16384;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    State state = State::Normal;

    // "X,Y,W,H,STATE", for example "120,80,540,960,normal".
    std::string ToText() const;
    // None for anything but that form with sizes from 1 to MaximumSide and positions within
    // ±MaximumSide.
    static std::optional<WindowGeometry> Parse(std::string_view text);

    // None when nothing usable is stored (a damaged value is ignored, not an error).
    static std::optional<WindowGeometry> Load(const PreferencesStore& store);
    // Marks the value; the store's next save writes it.
    void Store(PreferencesStore& store) const;

    bool operator==(const WindowGeometry&) const = default;
};

}  // namespace Platform
