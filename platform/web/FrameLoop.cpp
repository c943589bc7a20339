#include "platform/FrameLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/Runtime.h"
#include "platform/audio/MainThreadSynthesis.h"
#include "platform/web/PageHistory.h"

namespace Platform {

namespace {

// Sounds still being made get this much of each frame after the frame's own work: enough to
// finish the music within the first second, little enough that no frame is late.
constexpr double synthesisSecondsPerFrame = 0.003;

struct Loop {
    Runtime* runtime = nullptr;
    std::optional<long> frameLimit;
    long frames = 0;
    double last = 0;
};
Loop loop;

bool Over() { return loop.runtime->QuitRequested() || (loop.frameLimit && loop.frames >= *loop.frameLimit); }

// After the last frame the page stays, showing it; what must be kept is written as when a
// desktop program ends.
void End() {
    emscripten_cancel_main_loop();
    loop.runtime->Suspend();
    EM_ASM({ Module.quilloraEnded($0); }, loop.runtime->ExitCode());
}

void Frame() {
    const double start = emscripten_get_now();
    loop.runtime->RunFrame(static_cast<float>((start - loop.last) / 1000.0));
    loop.last = start;
    ++loop.frames;
    // A frame that looked like the last one was neither drawn nor presented: the canvas keeps
    // its picture, and the page hears only of frames that drew.
    if (loop.runtime->LastFrameDrawn()) EM_ASM({ Module.quilloraFrameDrawn($0); }, emscripten_get_now() - start);
    PageHistory::AfterFrame();
    MainThreadSynthesis::Shared().Pump(synthesisSecondsPerFrame);
    if (Over()) End();
}

// A page that is hidden (another tab, the phone locked) may never come back: it takes the
// same way out as a closed window. Animation frames stop while it is hidden.
EM_BOOL PageVisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden && !Over()) loop.runtime->Suspend();
    return EM_FALSE;
}

}  // namespace

void FrameLoop::Run(Runtime& runtime, std::optional<long> frameLimit) {
    loop = Loop{&runtime, frameLimit, 0, emscripten_get_now()};
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, PageVisibilityChanged);
    // The browser calls a frame at each of its animation frames; `main` ends here without
    // returning, and what it owns stays as it is.
    emscripten_set_main_loop(Frame, 0, EM_TRUE);
}

}  // namespace Platform

// Another copy of the game has taken the saved game over (web/owner.js): this one writes what
// must stay, as when the page is hidden, unless the game was taken from it without asking (it
// may then write nothing), and draws no more frames.
extern "C" EMSCRIPTEN_KEEPALIVE void quillora_stop(int save) {
    if (save && !Platform::Over()) Platform::loop.runtime->Suspend();
    emscripten_pause_main_loop();
}
