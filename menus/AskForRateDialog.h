#pragma once

#include "menus/BaseDialog.h"

namespace Engine {
class AskForRateManager;
}
namespace StatsClient {
class StatsSender;
}

namespace MainMenu {

// Asks an engaged player to rate the game in the store: rate now, ask again later, or never.
// Each answer is remembered by the engine's rate manager and reported before the dialog closes.
class AskForRateDialog : public Engine::Dialog::BaseDialog {
public:
    void OnYesClick();
    void OnAskAgainClick();
    void OnNoClick();
    // The back key asks again later, as "Later" does.
    void OnBackKey() override { OnAskAgainClick(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // False once an answer is taken, so a second tap during the hide animation counts nothing.
    bool TakeAnswer();
    void Answer(bool askAgain, const char* answer);

    Engine::AskForRateManager* _askForRateManager = nullptr;
    StatsClient::StatsSender* _statsSender = nullptr;
    bool _answered = false;
};

}  // namespace MainMenu
