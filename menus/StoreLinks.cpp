#include "menus/StoreLinks.h"

#include "platform/UrlOpener.h"

namespace MainMenu {

namespace {
std::optional<std::string> Page(const std::string& url) {
    if (url.empty()) return std::nullopt;
    return url;
}
}  // namespace

std::optional<std::string> StoreLinks::StorePage(const Engine::AppSettings& settings) {
    if (Platform::UrlOpener::HasAppStore()) return "market://details?id=" + settings.packageId;
    return Page(settings.storePageUrl);
}

std::optional<std::string> StoreLinks::MoreGames(const Engine::AppSettings& settings) {
    if (Platform::UrlOpener::HasAppStore()) return MakersGamesSearch;
    return Page(settings.moreGamesUrl);
}

}  // namespace MainMenu
