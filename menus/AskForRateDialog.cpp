#include "menus/AskForRateDialog.h"

#include <string>

#include "engine/GameEngine.h"
#include "menus/StoreLinks.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "settings/AppSettings.h"
#include "stats/StatsSender.h"

namespace MainMenu {

void AskForRateDialog::Awake() {
    BaseDialog::Awake();
    Engine::GameEngine* engine = Engine::GameEngine::Get();
    _askForRateManager = engine ? engine->AskForRateManager.get() : nullptr;
    _statsSender = StatsClient::StatsSender::Get();
}

// Show activates the dialog: a new showing takes a new answer.
void AskForRateDialog::OnEnable() { _answered = false; }

bool AskForRateDialog::TakeAnswer() {
    if (!Visible || _answered) return false;
    _answered = true;
    return true;
}

// Whether the store opened is not checked: the answer counts either way.
void AskForRateDialog::OnYesClick() {
    if (!TakeAnswer()) return;
    if (const auto page = StoreLinks::StorePage(Engine::AppSettings::Current())) Platform::UrlOpener::Open(*page);
    Answer(false, "yes");
}

void AskForRateDialog::OnAskAgainClick() {
    if (TakeAnswer()) Answer(true, "again");
}

void AskForRateDialog::OnNoClick() {
    if (TakeAnswer()) Answer(false, "no");
}

void AskForRateDialog::Answer(bool askAgain, const char* answer) {
    if (_askForRateManager) _askForRateManager->AskedForRate(askAgain);
    if (_statsSender) _statsSender->Event("rate_ask", {{"answer", answer}});
    Close();
}

}  // namespace MainMenu
