#pragma once

#include <optional>
#include <string>

#include "settings/AppSettings.h"

namespace MainMenu {

// The store addresses of the rate prompt and of the about panel's "More games": the app
// store's own where the platform has one, else the web pages the settings name, else none.
class StoreLinks {
public:
    static constexpr const char* MakersGamesSearch = "market://search?q=pub:Varnholt";

    static std::optional<std::string> StorePage(const Engine::AppSettings& settings);
    static std::optional<std::string> MoreGames(const Engine::AppSettings& settings);
};

}  // namespace MainMenu
