#include "platform/UrlOpener.h"

#include <SDL.h>

#include <iostream>

#include "platform/Runtime.h"

namespace Platform {

bool UrlOpener::CanShow() {
    if (!Runtime::Exists()) return false;
    const Runtime& runtime = Runtime::Current();
    return runtime.GetWindow() && !runtime.Config().headless;
}

void UrlOpener::Open(const std::string& url) {
    if (CanShow()) {
        // The game never waits on the handler, and a missing one is not the player's problem.
        SDL_OpenURL(url.c_str());
        return;
    }
    _recorded.push_back(url);
    std::cout << "open URL " << url << std::endl;
}

}  // namespace Platform
