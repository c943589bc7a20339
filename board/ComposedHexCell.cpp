#include "board/ComposedHexCell.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Transform.h"
#include "platform/render/ComposedSprite.h"
#include "platform/render/RenderPass.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>
#include <string_view>

namespace Game {

namespace {

// The square every cell picture covers, with the lines' overshoot past the sides.
constexpr Platform::Vector2 PictureSize{1, 1};
// Below this the cell's frame cannot be inverted in single precision far from the origin; the
// cell is a dot then and its parts draw for a frame or two.
constexpr float SmallestComposedScale = 0.01f;
// Shown and hidden by the cell's own animations, so never part of the picture.
constexpr std::string_view LiveParts[] = {"HexShadow", "HexComposed"};

bool IsLivePart(const Platform::GameObject& child)
{
    for (std::string_view name : LiveParts) {
        if (child.Name() == name) {
            return true;
        }
    }
    return false;
}

void CollectRenderers(const Platform::GameObject& object, std::vector<Platform::Component*>& out)
{
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Platform::WorldRenderer*>(component.get())) {
            out.push_back(component.get());
        }
    }
    for (const auto& child : object.Children()) {
        CollectRenderers(*child, out);
    }
}

}

ComposedHexCell& ComposedHexCell::AddTo(Platform::GameObject& cell)
{
    Platform::GameObject& holder = cell.CreateChild("HexComposed");
    ComposedHexCell& composed = holder.AddComponent<ComposedHexCell>();
    composed._picture = &holder.AddComponent<Platform::SpriteRenderer>();
    composed._picture->SetEnabled(false);
    composed.CollectParts();
    return composed;
}

void ComposedHexCell::Compose(float pixelsPerUnit)
{
    _pixelsPerUnit = pixelsPerUnit;
    // Made again at the new size even when nothing else changed.
    DrawParts(true);
    _picture->SetEnabled(false);
    Refresh();
}

void ComposedHexCell::Refresh()
{
    if (_pixelsPerUnit <= 0 || !CanCompose() || (ShowsPicture() && !LooksChanged())) {
        return;
    }
    std::vector<PartLook> looks = CurrentLooks();
    DrawParts(true);
    _picture->SetEnabled(false);
    std::vector<bool> othersEnabled;
    for (Platform::Component* other : _otherRenderers) {
        othersEnabled.push_back(other->Enabled());
        other->SetEnabled(false);
    }
    _picture->Sprite = Platform::ComposedSprite::Compose(*GetGameObject().Parent(), PictureSize, _pixelsPerUnit);
    for (std::size_t i = 0; i < _otherRenderers.size(); ++i) {
        _otherRenderers[i]->SetEnabled(othersEnabled[i]);
    }
    DrawParts(false);
    _picture->SetEnabled(true);
    _composedLooks = std::move(looks);
}

bool ComposedHexCell::ShowsPicture() const
{
    return _picture->Enabled();
}

void ComposedHexCell::CollectParts()
{
    for (const auto& child : GetGameObject().Parent()->Children()) {
        CollectRenderers(*child, IsLivePart(*child) ? _otherRenderers : _parts);
    }
}

ComposedHexCell::PartLook ComposedHexCell::LookOf(const Platform::Component& part)
{
    const auto* sprite = dynamic_cast<const Platform::SpriteRenderer*>(&part);
    return {part.GetGameObject().ActiveInHierarchy(), sprite ? sprite->Color : Platform::Color{}};
}

std::vector<ComposedHexCell::PartLook> ComposedHexCell::CurrentLooks() const
{
    std::vector<PartLook> looks;
    looks.reserve(_parts.size());
    for (const Platform::Component* part : _parts) {
        looks.push_back(LookOf(*part));
    }
    return looks;
}

// Checked every frame, so without building a list.
bool ComposedHexCell::LooksChanged() const
{
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        if (!(LookOf(*_parts[i]) == _composedLooks[i])) {
            return true;
        }
    }
    return false;
}

void ComposedHexCell::DrawParts(bool parts)
{
    for (Platform::Component* part : _parts) {
        part->SetEnabled(parts);
    }
}

// Composing needs the window's renderer and a cell that is not scaled to nothing (it is while it
// waits to emerge); until then the parts or the last picture show.
bool ComposedHexCell::CanCompose() const
{
    if (!_partsReady || !Platform::Runtime::Exists() || !Platform::Runtime::Current().GetWindow()) {
        return false;
    }
    const Platform::Vector3 scale = GetGameObject().Parent()->GetTransform().LocalScale();
    return std::abs(scale.x) >= SmallestComposedScale && std::abs(scale.y) >= SmallestComposedScale;
}

}
