#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/AppSettings.h"

namespace MainMenu {

// The addresses behind the about panel's links.
class AboutLinks {
public:
    static constexpr const char* GameTitle = "Quillora";

    // None for an id the panel does not know, and for "games" where there is no such page.
    static std::optional<std::string> UrlFor(std::string_view linkId, const Engine::AppSettings& settings);
    static std::string EmailUrl(const Engine::AppSettings& settings);
    // Form escaping: letters, digits and "-_.~" stay, a space becomes "+", every other byte %XX.
    static std::string Escape(std::string_view text);
};

}  // namespace MainMenu
