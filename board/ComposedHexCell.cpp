#include "board/ComposedHexCell.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

#include "board/HexCell.h"
#include "hex/HexMetrics.h"
#include "platform/Bitmap.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/ComposedSprite.h"
#include "platform/render/RenderPass.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

namespace {

// The square every cell picture covers.
constexpr Platform::Vector2 PictureSize{1, 1};
// Below this the cell's frame cannot be inverted in single precision far from the origin; the
// cell is a dot then and its parts draw for a frame or two.
constexpr float SmallestComposedScale = 0.01f;
constexpr int PicturesPerFrame = 8;
// Nothing of a cell reaches past its sides (its lines end at its outline, inside them); cut a
// little beyond them, a picture keeps the soft edges of its tile and lines whole and still lays
// nothing over a neighbour's.
constexpr float CutApothem = 0.4330127f + 0.015f;
constexpr int CoverageSamples = 4;

// How much of a pixel lies within the cut hexagon (flat top and bottom, like the cell).
float HexagonCoverage(float left, float top, float pixelSize) {
    int inside = 0;
    for (int sy = 0; sy < CoverageSamples; ++sy) {
        for (int sx = 0; sx < CoverageSamples; ++sx) {
            const float x = std::abs(left + (sx + 0.5f) * pixelSize / CoverageSamples);
            const float y = std::abs(top - (sy + 0.5f) * pixelSize / CoverageSamples);
            inside += y <= CutApothem && 0.8660254f * x + 0.5f * y <= CutApothem ? 1 : 0;
        }
    }
    return static_cast<float>(inside) / (CoverageSamples * CoverageSamples);
}

// The cell's centre is the picture's pivot, which need not be the middle of its pixels.
Platform::Sprite CutToHexagon(const Platform::Sprite& picture) {
    const Platform::Texture& texture = *picture.Texture;
    Platform::Bitmap pixels = texture.Pixels();
    const float pixelSize = 1 / texture.PixelsPerUnit();
    const float centreX = picture.Pivot.x * static_cast<float>(pixels.width);
    const float centreY = (1 - picture.Pivot.y) * static_cast<float>(pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const float left = (static_cast<float>(x) - centreX) * pixelSize;
            const float top = (centreY - static_cast<float>(y)) * pixelSize;
            std::uint8_t& alpha = pixels.At(x, y)[3];
            alpha = static_cast<std::uint8_t>(std::lround(alpha * HexagonCoverage(left, top, pixelSize)));
        }
    }
    return Platform::Sprite{std::make_shared<const Platform::Texture>(std::move(pixels), texture.PixelsPerUnit()),
                            picture.Pivot};
}
// Shown and hidden by the cell's own animations, so never part of the picture.
constexpr std::string_view LiveParts[] = {"HexShadow", "HexComposed"};

bool IsLivePart(const Platform::GameObject& child) {
    for (std::string_view name : LiveParts) {
        if (child.Name() == name) {
            return true;
        }
    }
    return false;
}

void CollectRenderers(const Platform::GameObject& object, std::vector<Platform::Component*>& out) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Platform::WorldRenderer*>(component.get())) {
            out.push_back(component.get());
        }
    }
    for (const auto& child : object.Children()) {
        CollectRenderers(*child, out);
    }
}

}  // namespace

ComposedHexCell& ComposedHexCell::AddTo(Platform::GameObject& cell) {
    Platform::GameObject& holder = cell.CreateChild("HexComposed");
    ComposedHexCell& composed = holder.AddComponent<ComposedHexCell>();
    composed._picture = &holder.AddComponent<Platform::SpriteRenderer>();
    composed._picture->SetEnabled(false);
    composed._cell = cell.GetComponent<HexCell>();
    composed.CollectParts();
    return composed;
}

void ComposedHexCell::Compose(const Platform::Affine2& boardToPixels) {
    _boardToPixels = boardToPixels;
    // Made again at the new size even when nothing else changed.
    DrawParts(true);
    _picture->SetEnabled(false);
    Refresh();
}

void ComposedHexCell::Refresh() {
    if (NeedsPicture()) {
        Recompose();
    }
}

void ComposedHexCell::Update() {
    static std::int64_t frame = -1;
    static int pictures = 0;
    if (frame != Platform::Time::FrameCount()) {
        frame = Platform::Time::FrameCount();
        pictures = 0;
    }
    if (pictures < PicturesPerFrame && NeedsPicture()) {
        ++pictures;
        Recompose();
    }
}

bool ComposedHexCell::NeedsPicture() const {
    return _boardToPixels && CanCompose() && (!ShowsPicture() || LooksChanged() || _composedPlace != _cell->HexCoords);
}

void ComposedHexCell::Recompose() {
    std::vector<PartLook> looks = CurrentLooks();
    DrawParts(true);
    _picture->SetEnabled(false);
    std::vector<bool> othersEnabled;
    for (Platform::Component* other : _otherRenderers) {
        othersEnabled.push_back(other->Enabled());
        other->SetEnabled(false);
    }
    _composedPlace = _cell->HexCoords;
    _picture->Sprite =
        CutToHexagon(Platform::ComposedSprite::Compose(*GetGameObject().Parent(), PictureSize, RestingToPixels()));
    for (std::size_t i = 0; i < _otherRenderers.size(); ++i) {
        _otherRenderers[i]->SetEnabled(othersEnabled[i]);
    }
    DrawParts(false);
    _picture->SetEnabled(true);
    _composedLooks = std::move(looks);
}

bool ComposedHexCell::ShowsPicture() const { return _picture->Enabled(); }

void ComposedHexCell::CollectParts() {
    for (const auto& child : GetGameObject().Parent()->Children()) {
        CollectRenderers(*child, IsLivePart(*child) ? _otherRenderers : _parts);
    }
}

ComposedHexCell::PartLook ComposedHexCell::LookOf(const Platform::Component& part) {
    const auto* sprite = dynamic_cast<const Platform::SpriteRenderer*>(&part);
    return {part.GetGameObject().ActiveInHierarchy(), sprite ? sprite->Color : Platform::Color{}};
}

std::vector<ComposedHexCell::PartLook> ComposedHexCell::CurrentLooks() const {
    std::vector<PartLook> looks;
    looks.reserve(_parts.size());
    for (const Platform::Component* part : _parts) {
        looks.push_back(LookOf(*part));
    }
    return looks;
}

// Checked every frame, so without building a list.
bool ComposedHexCell::LooksChanged() const {
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        if (!(LookOf(*_parts[i]) == _composedLooks[i])) {
            return true;
        }
    }
    return false;
}

// Made for the place the cell stands on or flies to, so that it lies on whole pixels once the
// cell has landed and settled.
Platform::Affine2 ComposedHexCell::RestingToPixels() const {
    const Platform::Vector3 centre = HexUtils::HexMetrics::GetHexCenter(_composedPlace);
    constexpr float Scale = HexCell::RestingScale;
    return *_boardToPixels * Platform::Affine2{Scale, 0, 0, Scale, centre.x, centre.y};
}

void ComposedHexCell::DrawParts(bool parts) {
    for (Platform::Component* part : _parts) {
        part->SetEnabled(parts);
    }
}

// Composing needs the window's renderer and a cell that is not scaled to nothing (it is while it
// waits to emerge); until then the parts or the last picture show.
bool ComposedHexCell::CanCompose() const {
    if (!_partsReady || !Platform::Runtime::Exists() || !Platform::Runtime::Current().GetWindow()) {
        return false;
    }
    const Platform::Vector3 scale = GetGameObject().Parent()->GetTransform().LocalScale();
    return std::abs(scale.x) >= SmallestComposedScale && std::abs(scale.y) >= SmallestComposedScale;
}

}  // namespace Game
