#include "menus/AboutPanelPointerClickHandler.h"

#include "engine/GameEngine.h"
#include "menus/AboutLinks.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Text.h"
#include "settings/AppSettings.h"
#include "stats/StatsSender.h"

namespace MainMenu {

void AboutPanelPointerClickHandler::Awake() {
    Button::Awake();
    _text = GetComponent<Platform::Text>();
    const Engine::GameEngine* engine = Engine::GameEngine::Get();
    _audioController = engine ? engine->Audio.Get() : nullptr;
    _statsSender = StatsClient::StatsSender::Get();
}

void AboutPanelPointerClickHandler::OnPointerClick(const Platform::PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    const auto link = _text->LinkAt(Platform::Input::PointerPosition());
    if (!link) return;
    const auto url = AboutLinks::UrlFor(*link, Engine::AppSettings::Current());
    if (!url) return;
    if (_audioController) _audioController->PlayClickUi();
    Platform::UrlOpener::Open(*url);
    // The panel's link ids are the event names' endings: about_games, about_policy, about_email.
    if (_statsSender) _statsSender->Event("about_" + *link);
}

}  // namespace MainMenu
