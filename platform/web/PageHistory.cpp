#include "platform/web/PageHistory.h"

#include <emscripten.h>

#include "platform/Input.h"

namespace Platform {

void PageHistory::Back() {
    Input::Queue(InputEvent::Of(InputEvent::Kind::BackDown));
    Input::Queue(InputEvent::Of(InputEvent::Kind::BackUp));
    _awaitingAnswer = true;
}

void PageHistory::AfterFrame() {
    if (!_awaitingAnswer || !Input::BackCameUp()) return;
    _awaitingAnswer = false;
    EM_ASM({ Module.quilloraBackAnswered(!!$0); }, Input::BackTaken());
}

}  // namespace Platform

extern "C" EMSCRIPTEN_KEEPALIVE void quillora_back() { Platform::PageHistory::Back(); }
