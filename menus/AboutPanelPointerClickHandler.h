#pragma once

#include "platform/ui/Button.h"

namespace Platform {
class Text;
}
namespace Engine {
class AudioControls;
}
namespace StatsClient {
class StatsSender;
}

namespace MainMenu {

// On a text label of the about panel: a click opens the address of the link under the pointer.
// It is a button, so the label darkens while pressed and players and scripts find it by its text.
class AboutPanelPointerClickHandler : public Platform::Button {
public:
    void OnPointerClick(const Platform::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    Platform::Text* _text = nullptr;
    Engine::AudioControls* _audioController = nullptr;
    StatsClient::StatsSender* _statsSender = nullptr;
};

}  // namespace MainMenu
