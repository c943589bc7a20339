#include "menus/AboutLinks.h"

#include <cctype>

#include "menus/StoreLinks.h"

namespace MainMenu {

namespace {
bool KeptAsIs(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

std::string PlusesAsPercent20(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}
}  // namespace

std::string AboutLinks::Escape(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if (KeptAsIs(c))
            out += char(c);
        else if (c == ' ')
            out += '+';
        else
            out += {'%', hex[c >> 4], hex[c & 0xF]};
    }
    return out;
}

// Mail programs read "+" in a subject literally, so the title's spaces travel as %20.
std::string AboutLinks::EmailUrl(const Engine::AppSettings& settings) {
    return "mailto:" + Escape(settings.contactEmail) + "?subject=" + PlusesAsPercent20(Escape(GameTitle));
}

std::optional<std::string> AboutLinks::UrlFor(std::string_view linkId, const Engine::AppSettings& settings) {
    if (linkId == "games") return StoreLinks::MoreGames(settings);
    if (linkId == "policy") return settings.privacyPolicyUrl;
    if (linkId == "email") return EmailUrl(settings);
    return std::nullopt;
}

}  // namespace MainMenu
