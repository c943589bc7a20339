#include "board/HexGrid.h"

#include <cmath>
#include <limits>

#include "board/ComposedHexCell.h"
#include "board/HexCell.h"
#include "board/References.h"
#include "hex/HexMetrics.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace Game {

namespace {

constexpr float SameCoordsTolerance = 1e-10f;
constexpr std::int32_t CentreEdge = -1;
constexpr const char* LevelFinishedTrigger = "LevelFinished";

std::optional<std::int32_t> EdgeOrCentre(std::int32_t stored) {
    if (stored == CentreEdge) {
        return std::nullopt;
    }
    return stored;
}

}  // namespace

void HexGrid::Awake() {
    if (Platform::GameObject* references = Platform::GameObject::Find("References")) {
        _references = references->GetComponent<References>();
    }
    _animator = GetComponent<Platform::Animator>();
}

void HexGrid::LoadGrid(const Engine::LevelPack::Level& level) {
    _composeCells = static_cast<std::int64_t>(level.Cells.size()) >= ComposedCellsFrom;
    HexCells.reserve(HexCells.size() + level.Cells.size());
    for (const Engine::LevelPack::Cell& cell : level.Cells) {
        CreateHexCell(cell);
    }
}

void HexGrid::EmptyGrid() {
    if (_animator) {
        _animator->SetEnabled(false);
    }
    GetTransform().SetLocalScale(Platform::Vector3::One());
    for (const auto& child : GetGameObject().Children()) {
        Platform::GameObject::Destroy(*child);
    }
    // The destroyed cells live on until the end of the frame; the list forgets them now.
    HexCells.clear();
    _composedCells.clear();
    _byHexCoords.Clear();
    ++_generation;
}

HexCell* HexGrid::GetHexCell(Platform::Vector2 coords) {
    const std::optional<HexUtils::HexPosition> position = WholePosition(coords);
    if (!position) {
        return nullptr;
    }
    std::optional<std::size_t> found = _byHexCoords.Find(*position);
    if (found && (*found >= HexCells.size() || HexCells[*found]->HexCoords != *position)) {
        RebuildIndex();
        found = _byHexCoords.Find(*position);
    }
    return found ? HexCells[*found] : nullptr;
}

Bounds HexGrid::GetBounds() const {
    Bounds bounds{GetTransform().Position(), {}};
    for (const HexCell* cell : HexCells) {
        bounds.Encapsulate({cell->GetTransform().Position(), {0.5f, 0.5f, 0.5f}});
    }
    return bounds;
}

// The layout is final now, so the art and the pictures are made at the size they are shown; each
// cell makes its picture as it begins to emerge, so that work spreads over the rings.
void HexGrid::LevelStarted() {
    FitArtToScreen();
    for (HexCell* cell : HexCells) {
        cell->Emerge();
    }
}

void HexGrid::FitArtToScreen() {
    if (_references) {
        _references->FitArtTo(BoardPixelsPerUnit(), GetGameObject());
    }
    ComposeCells();
}

void HexGrid::StartLevelFinishedAnimation() {
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->SetTrigger(LevelFinishedTrigger);
    }
    for (HexCell* cell : HexCells) {
        cell->StartLevelFinishedAnimation();
    }
    RefreshComposedCells();
}

void HexGrid::UpdateHexColors() {
    for (HexCell* cell : HexCells) {
        cell->UpdateColors();
    }
    RefreshComposedCells();
}

void HexGrid::UpdateHexMarks() {
    for (HexCell* cell : HexCells) {
        cell->UpdateMarks();
    }
    RefreshComposedCells();
}

void HexGrid::CreateHexCell(const Engine::LevelPack::Cell& cell) {
    Platform::GameObject& object = Platform::GameObject::Instantiate(*_references->HexCellTemplate, &GetGameObject());
    object.SetName("HexCell");
    HexCell& hexCell = *object.GetComponent<HexCell>();
    hexCell.HexCoords = {cell.X, cell.Y};
    hexCell.Id = cell.Id;
    hexCell.Index = HexCells.size();
    if (cell.Locked) {
        hexCell.Lock();
    }
    _byHexCoords.Add(hexCell.HexCoords, HexCells.size());
    HexCells.push_back(&hexCell);
    ++_generation;
    object.GetTransform().SetLocalPosition(HexUtils::HexMetrics::GetHexCenter({cell.X, cell.Y}));
    for (const Engine::LevelPack::Line& line : cell.Lines) {
        hexCell.PathLines.emplace_back(line.Number + 1, line.Layer, EdgeOrCentre(line.StartingEdge),
                                       EdgeOrCentre(line.EndingEdge));
    }
    hexCell.CreatePathLines();
    if (_composeCells) {
        _composedCells.push_back(&ComposedHexCell::AddTo(object));
    }
}

void HexGrid::ComposeCells() {
    if (_composedCells.empty()) {
        return;
    }
    const std::optional<Platform::Affine2> worldToOutput = Platform::RenderSystem::WorldToOutput();
    if (!worldToOutput) {
        return;
    }
    const Platform::Affine2 boardToPixels = *worldToOutput * Platform::Affine2::LocalToWorld(GetTransform());
    for (ComposedHexCell* cell : _composedCells) {
        cell->Compose(boardToPixels);
    }
}

// The same frame, not the next one: what the board changes shows at once.
void HexGrid::RefreshComposedCells() {
    for (ComposedHexCell* cell : _composedCells) {
        cell->Refresh();
    }
}

float HexGrid::BoardPixelsPerUnit() const {
    const Platform::Camera* camera = Platform::Camera::Main();
    const float cameraPixels = camera ? camera->PixelsPerUnit() : 0;
    return cameraPixels * GetTransform().LossyScale().x * Platform::RenderSystem::PixelScale();
}

void HexGrid::RebuildIndex() {
    _byHexCoords.Clear();
    for (std::size_t i = 0; i < HexCells.size(); ++i) {
        _byHexCoords.Add(HexCells[i]->HexCoords, i);
    }
}

std::optional<HexUtils::HexPosition> HexGrid::WholePosition(Platform::Vector2 coords) {
    constexpr float Limit = static_cast<float>(std::numeric_limits<std::int32_t>::max() / 2);
    if (!(std::abs(coords.x) < Limit && std::abs(coords.y) < Limit)) {
        return std::nullopt;
    }
    // Only the nearest whole-number point can lie within the tolerance.
    const HexUtils::HexPosition nearest{static_cast<std::int32_t>(std::round(coords.x)),
                                        static_cast<std::int32_t>(std::round(coords.y))};
    if ((nearest.ToVector2() - coords).SqrMagnitude() >= SameCoordsTolerance) {
        return std::nullopt;
    }
    return nearest;
}

}  // namespace Game
