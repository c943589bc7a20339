#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hex/HexPosition.h"
#include "hex/PathLineData.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Sprite.h"

namespace Platform {
class Animator;
class GameObject;
}  // namespace Platform

namespace Game {

class References;
class Settings;

// One tile of the board: where it stands and belongs, its lines drawn as border and line
// sprites, and its looks (appearing, selected, level finished, locked and refusing a touch).
class HexCell : public Platform::Component {
public:
    // A cell at rest stands a little inside its place, so the board shows between neighbours.
    static constexpr float RestingScale = 0.99f;

    std::int32_t Id = 0;
    // Its place in the board's list of cells, which is its number in the level's state.
    std::size_t Index = 0;
    // Where it stands or flies to: the level state's place for it, taken when a move is shown.
    HexUtils::HexPosition HexCoords;
    std::vector<PathLineData> PathLines;

    void CreatePathLines();
    void Select();
    void StartSelectedAnimation();
    void StartUnselectedAnimation();
    void StartLevelFinishedAnimation();
    void Emerge();
    void UpdateColors();
    // Shows the colour-blind marks of every line exactly when the Settings object asks for them.
    void UpdateMarks();
    // The locked look, shown from the level's start or a hint's landing on; never taken back.
    void Lock();
    bool ShowsLock() const;
    // A touch on a locked cell: it gives a short pulse in place, so the tap is seen to land on a
    // cell that does not move.
    void StartRefusedAnimation();

protected:
    void Awake() override;

private:
    void CreatePathLineBorder(const PathLineData& pathLineData, float z, Platform::GameObject& parent);
    void CreatePathLine(const PathLineData& pathLineData, float z, Platform::GameObject& parent);
    Platform::GameObject& CreateLineObject(const char* name, const PathLineData& pathLineData, float z,
                                           Platform::GameObject& parent, const Platform::Sprite& sprite,
                                           Platform::Color color);
    void CreatePathMark(const PathLineData& pathLineData, Platform::GameObject& line);
    static Platform::GameObject* MarkOf(const Platform::GameObject& line);
    static int CalculateEdgeDistance(const PathLineData& pathLineData);
    const Platform::Sprite& GetSprite(const PathLineData& pathLineData) const;
    const Platform::Sprite& GetBorderSprite(const PathLineData& pathLineData) const;
    static float GetRotation(const PathLineData& pathLineData);
    Platform::Color GetColor(const PathLineData& pathLineData) const;
    Platform::Color GetBorderColor(const PathLineData& pathLineData) const;
    const Platform::Sprite& GetMarkSprite(const PathLineData& pathLineData) const;
    Platform::Color GetMarkColor(const PathLineData& pathLineData) const;
    Platform::GameObject& Child(const char* name) const;

    Platform::Ref<References> _references;
    Platform::Ref<Settings> _settings;
    Platform::Animator* _animator = nullptr;
    Platform::GameObject* _hexBackround = nullptr;
    Platform::GameObject* _hexLock = nullptr;
};

}  // namespace Game
