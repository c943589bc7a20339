#include "board/HexCell.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/PathLine.h"
#include "board/References.h"
#include "board/Settings.h"
#include "hex/GridUtils.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

namespace {

constexpr float LayerDepthStep = -0.001f;
constexpr float LinesDepth = -0.01f;
constexpr float LineOverBorder = 0.0001f;
// Just in front of its line, still behind the border of the layer above.
constexpr float MarkOverLine = 0.00005f;
constexpr const char* MarkName = "Path Mark";
constexpr float SelectedDepth = -2.0f;
constexpr float EmergeDuration = 0.8f;
constexpr float EmergeRingDelay = 0.3f;

template <class T>
T& ComponentOf(const char* objectName) {
    Platform::GameObject* object = Platform::GameObject::Find(objectName);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw std::logic_error(std::string("hex cell needs the scene object ") + objectName);
    return *component;
}

// Path numbers 1 to 3 have colours of their own; every other number shares the fourth.
using ColorGetter = Platform::Color (Settings::*)() const;
constexpr ColorGetter LineColors[] = {&Settings::Path1Color, &Settings::Path2Color, &Settings::Path3Color,
                                      &Settings::Path4Color};
constexpr ColorGetter BorderColors[] = {&Settings::Path1BorderColor, &Settings::Path2BorderColor,
                                        &Settings::Path3BorderColor, &Settings::Path4BorderColor};

int ColorIndex(std::int32_t pathNumber) { return pathNumber >= 1 && pathNumber <= 3 ? pathNumber - 1 : 3; }

}  // namespace

void HexCell::Awake() {
    _references = ComponentOf<References>("References");
    _settings = ComponentOf<Settings>("Settings");
    _animator = GetComponent<Platform::Animator>();
    _hexBackround = &Child("HexBackground");
    _hexLock = &Child("HexLock");
}

Platform::GameObject& HexCell::Child(const char* name) const {
    Platform::GameObject* child = GetGameObject().FindChild(name);
    if (!child) throw std::logic_error(std::string("hex cell template has no child ") + name);
    return *child;
}

void HexCell::CreatePathLines() {
    Platform::GameObject& parent = Child("HexLines");
    std::vector<PathLineData> byLayer = PathLines;
    std::stable_sort(byLayer.begin(), byLayer.end(),
                     [](const PathLineData& a, const PathLineData& b) { return a.Layer < b.Layer; });
    for (const PathLineData& line : byLayer) {
        const float z = static_cast<float>(line.Layer) * LayerDepthStep + LinesDepth;
        CreatePathLineBorder(line, z, parent);
        CreatePathLine(line, z - LineOverBorder, parent);
    }
}

void HexCell::CreatePathLineBorder(const PathLineData& pathLineData, float z, Platform::GameObject& parent) {
    CreateLineObject("Path Line Border", pathLineData, z, parent, GetBorderSprite(pathLineData),
                     GetBorderColor(pathLineData));
}

void HexCell::CreatePathLine(const PathLineData& pathLineData, float z, Platform::GameObject& parent) {
    Platform::GameObject& line =
        CreateLineObject("Path Line", pathLineData, z, parent, GetSprite(pathLineData), GetColor(pathLineData));
    CreatePathMark(pathLineData, line);
}

// A child of the line, so it turns with it; made even while marks are off, so that switching
// them on needs no new objects and a composed cell already knows it as one of its parts.
void HexCell::CreatePathMark(const PathLineData& pathLineData, Platform::GameObject& line) {
    Platform::GameObject& mark = line.CreateChild(MarkName);
    mark.GetTransform().SetLocalPosition({0, 0, -MarkOverLine});
    auto& renderer = mark.AddComponent<Platform::SpriteRenderer>();
    renderer.Sprite = GetMarkSprite(pathLineData);
    renderer.Color = GetMarkColor(pathLineData);
    mark.SetActive(_settings->ShowPathMarks);
}

Platform::GameObject* HexCell::MarkOf(const Platform::GameObject& line) { return line.FindChild(MarkName); }

Platform::GameObject& HexCell::CreateLineObject(const char* name, const PathLineData& pathLineData, float z,
                                                Platform::GameObject& parent, const Platform::Sprite& sprite,
                                                Platform::Color color) {
    Platform::GameObject& line = Platform::GameObject::Instantiate(*_references->PathLineTemplate, &parent);
    line.SetName(name);
    line.GetTransform().SetLocalPosition({0, 0, z});
    line.GetComponent<PathLine>()->PathLineData = pathLineData;
    auto* renderer = line.GetComponent<Platform::SpriteRenderer>();
    renderer->Sprite = sprite;
    renderer->Color = color;
    line.GetTransform().SetLocalRotation(GetRotation(pathLineData));
    return line;
}

int HexCell::CalculateEdgeDistance(const PathLineData& pathLineData) {
    if (!pathLineData.StartingEdge || !pathLineData.EndingEdge) return 0;
    const int lo = std::min(*pathLineData.StartingEdge, *pathLineData.EndingEdge);
    const int hi = std::max(*pathLineData.StartingEdge, *pathLineData.EndingEdge);
    return std::min(hi - lo, lo - hi + 6);
}

const Platform::Sprite& HexCell::GetSprite(const PathLineData& pathLineData) const {
    return _references->Art.Lines[CalculateEdgeDistance(pathLineData)];
}

const Platform::Sprite& HexCell::GetBorderSprite(const PathLineData& pathLineData) const {
    return _references->Art.LineBorders[CalculateEdgeDistance(pathLineData)];
}

// The sprites are drawn from the top side (edge 4); turning by 240 − 60·a puts that end on edge a,
// the base edge from which the other end lies clockwise.
float HexCell::GetRotation(const PathLineData& pathLineData) {
    int baseEdge = 0;
    if (pathLineData.StartingEdge && pathLineData.EndingEdge) {
        const int lo = std::min(*pathLineData.StartingEdge, *pathLineData.EndingEdge);
        const int hi = std::max(*pathLineData.StartingEdge, *pathLineData.EndingEdge);
        baseEdge = hi - lo > lo - hi + 6 ? hi : lo;
    } else {
        baseEdge = pathLineData.StartingEdge ? *pathLineData.StartingEdge : pathLineData.EndingEdge.value_or(0);
    }
    return 240.0f - 60.0f * static_cast<float>(baseEdge);
}

Platform::Color HexCell::GetColor(const PathLineData& pathLineData) const {
    return ((*_settings).*LineColors[ColorIndex(pathLineData.PathNumber)])();
}

Platform::Color HexCell::GetBorderColor(const PathLineData& pathLineData) const {
    return ((*_settings).*BorderColors[ColorIndex(pathLineData.PathNumber)])();
}

// One shape per path colour, so paths that share colour 4 share its shape too.
const Platform::Sprite& HexCell::GetMarkSprite(const PathLineData& pathLineData) const {
    return _references->Art.PathMarks[ColorIndex(pathLineData.PathNumber)][CalculateEdgeDistance(pathLineData)];
}

Platform::Color HexCell::GetMarkColor(const PathLineData& pathLineData) const {
    return _settings->PathMarkColorOn(GetColor(pathLineData));
}

void HexCell::UpdateColors() {
    for (const auto& child : Child("HexLines").Children()) {
        const PathLine* line = child->GetComponent<PathLine>();
        auto* renderer = child->GetComponent<Platform::SpriteRenderer>();
        if (!line || !renderer) continue;
        if (child->Name() == "Path Line") {
            renderer->Color = GetColor(line->PathLineData);
            if (Platform::GameObject* mark = MarkOf(*child))
                mark->GetComponent<Platform::SpriteRenderer>()->Color = GetMarkColor(line->PathLineData);
        } else if (child->Name() == "Path Line Border") {
            renderer->Color = GetBorderColor(line->PathLineData);
        }
    }
}

void HexCell::UpdateMarks() {
    for (const auto& child : Child("HexLines").Children()) {
        if (Platform::GameObject* mark = MarkOf(*child)) mark->SetActive(_settings->ShowPathMarks);
    }
}

void HexCell::Select() {
    Platform::Transform& transform = GetTransform();
    const Platform::Vector3 position = transform.Position();
    transform.SetPosition({position.x, position.y, SelectedDepth});
    StartSelectedAnimation();
}

void HexCell::StartSelectedAnimation() {
    Child("HexShadow").SetActive(true);
    _animator->SetTrigger("Selected");
}

void HexCell::StartUnselectedAnimation() {
    Child("HexShadow").SetActive(false);
    _animator->SetTrigger("Unselected");
}

void HexCell::StartLevelFinishedAnimation() {
    _hexBackround->SetActive(true);
    _animator->SetTrigger("LevelFinished");
}

// The tile goes and the lock's frame and pins take its place.
void HexCell::Lock() {
    _hexBackround->SetActive(false);
    _hexLock->SetActive(true);
}

bool HexCell::ShowsLock() const { return _hexLock->ActiveSelf(); }

// While the cell emerges its animator is off and the tween owns the scale.
void HexCell::StartRefusedAnimation() {
    if (_animator->Enabled()) _animator->SetTrigger("Refused");
}

void HexCell::Emerge() {
    // The animator would otherwise write its own scale over the tween's.
    _animator->SetEnabled(false);
    GetTransform().SetLocalScale({0, 0, 1});
    const auto distance =
        static_cast<float>(HexUtils::GridUtils::CalculateDistance(HexCoords.ToVector2(), Platform::Vector2{0, 0}));
    const float slowdown = _settings->EmergeSlowdown;
    Platform::Tween::Scale(GetTransform(), {RestingScale, RestingScale, 1}, EmergeDuration * slowdown)
        .SetEase(Platform::Ease::OutQuad)
        .SetDelay(EmergeRingDelay * slowdown * distance)
        .OnComplete([this] { _animator->SetEnabled(true); });
}

}  // namespace Game
