#include "game/FinishedLayer.h"

#include "game/ClockText.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace Game::MenuBar {

void FinishedLayer::Awake() { _animator = GetComponent<Platform::Animator>(); }

// The layer starts inactive, so it may be asked before its creation step has run.
Platform::Animator& FinishedLayer::Animator() {
    if (!_animator) _animator = GetComponent<Platform::Animator>();
    return *_animator;
}

void FinishedLayer::StartLevelFinishedAnimation() {
    GetGameObject().SetActive(true);
    Animator().SetEnabled(true);
    Animator().SetTrigger("LevelFinished");
}

void FinishedLayer::ShowResult(std::int32_t time, std::int32_t best, bool perfect, bool earnedHint) {
    if (TimeLabel) TimeLabel->SetText("Time " + ClockText::Format(time));
    if (BestLabel) BestLabel->SetText("Best " + ClockText::Format(best));
    if (PerfectMark) PerfectMark->SetActive(perfect);
    if (EarnedHintMark) EarnedHintMark->SetActive(earnedHint);
}

void FinishedLayer::Hide() {
    Animator().SetEnabled(false);
    GetGameObject().SetActive(false);
}

}  // namespace Game::MenuBar
