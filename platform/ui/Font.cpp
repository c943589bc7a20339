#include "platform/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace Platform {

namespace {
constexpr const char* regularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool StartLibrary() {
    static const bool started = TTF_WasInit() || TTF_Init() == 0;
    return started;
}

Uint8 ToByte(float channel) { return Uint8(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

struct Font::Handle {
    TTF_Font* font = nullptr;
    ~Handle() {
        if (font && TTF_WasInit()) TTF_CloseFont(font);
    }
};

Font::Font(std::unique_ptr<Handle> handle, int pixelSize) : _handle(std::move(handle)), _pixelSize(pixelSize) {}

Font::~Font() = default;

std::shared_ptr<const Font> Font::Get(bool bold, int pixelSize) {
    static std::map<std::pair<bool, int>, std::shared_ptr<const Font>> opened;
    pixelSize = std::max(1, pixelSize);
    const auto key = std::pair{bold, pixelSize};
    if (auto it = opened.find(key); it != opened.end()) return it->second;
    if (!StartLibrary()) {
        Log::Error(std::string("cannot start the font library: ") + TTF_GetError());
        return opened[key] = nullptr;
    }
    const char* path = bold ? boldPath : regularPath;
    auto handle = std::make_unique<Handle>();
    handle->font = TTF_OpenFont(path, pixelSize);
    if (!handle->font) {
        Log::Error(std::string("cannot open the font ") + path + ": " + TTF_GetError());
        return opened[key] = nullptr;
    }
    TTF_SetFontHinting(handle->font, TTF_HINTING_LIGHT);
    return opened[key] = std::shared_ptr<const Font>(new Font(std::move(handle), pixelSize));
}

float Font::Measure(std::string_view text) const {
    if (text.empty()) return 0;
    int width = 0;
    const std::string copy(text);
    if (TTF_SizeUTF8(_handle->font, copy.c_str(), &width, nullptr) != 0) return 0;
    return float(width);
}

int Font::LineSkip() const { return TTF_FontLineSkip(_handle->font); }

int Font::Ascent() const { return TTF_FontAscent(_handle->font); }

Bitmap Font::Render(std::string_view text, Color color) const {
    if (text.empty()) return {};
    const std::string copy(text);
    const SDL_Color sdlColor{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_handle->font, copy.c_str(), sdlColor);
    if (!rendered) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4, bitmap.At(0, y));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace Platform
