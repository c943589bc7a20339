// The yardstick for the game's start-up: the least an SDL program must do to show the game's
// window. It opens the window the game opens for the same --size and --headless (video driver,
// hints, flags, renderer, the shrink to the desktop), clears and presents one frame, and quits.
// Of the game it shares only the fit to the desktop, compiled in; nothing else is linked, so the
// difference between the two start-ups is the game's own.

#include <SDL.h>

#include "platform/DesktopFit.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

struct Options {
    int width = 540;
    int height = 960;
    bool headless = false;
};

constexpr int maximumSide = 16384;
constexpr int exitBadInput = 2;
constexpr int exitFailure = 1;

bool ToSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= 1 && side <= maximumSide;
}

bool ToSize(std::string_view text, Options& options) {
    const size_t x = text.find('x');
    return x != std::string_view::npos && ToSide(text.substr(0, x), options.width) &&
           ToSide(text.substr(x + 1), options.height);
}

// "--size WxH", "--size=WxH" and "--headless", as the game takes them.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") options.headless = true;
        else if (arg.starts_with("--size=")) {
            if (!ToSize(arg.substr(7), options)) return false;
        } else if (arg == "--size" && i + 1 < argc) {
            if (!ToSize(argv[++i], options)) return false;
        } else
            return false;
    }
    return true;
}

int Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, SDL_GetError());
    SDL_Quit();
    return exitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--size WxH] [--headless]\n", argv[0]);
        return exitBadInput;
    }
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("cannot start the video system");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.headless) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow("Quillora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, flags);
    if (!window) return Fail("cannot open a window");
    if (!options.headless) Platform::DesktopFit::Apply(window);
    // The offscreen driver has no GL context: software there, as in the game.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, options.headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!renderer && !options.headless) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail("cannot create a renderer");

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
