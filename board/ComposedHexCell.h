#pragma once

#include <optional>
#include <vector>

#include "hex/HexPosition.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/render/Affine2.h"

namespace Platform {
class SpriteRenderer;
}

namespace Game {

class HexCell;

// Draws a hex cell's still parts (socket, tile, rim, lines) as one picture, so a big board costs
// one sprite per cell instead of seven or more. Everything that moves stays live: the cell's
// animator scales the whole cell, the shadow fades by itself. The picture is made again when
// what it shows changes: the tile hidden by a lock or shown again at the finish, or recoloured
// lines, and when the cell is given another place. Lives on the cell's child "HexComposed",
// made by the board.
class ComposedHexCell : public Platform::Component {
public:
    static ComposedHexCell& AddTo(Platform::GameObject& cell);

    // Draws the parts into the picture as soon as it can (parts ready, cell not scaled to
    // nothing) and from then on shows the picture instead of them. The picture is drawn as the
    // cell shows on its place at rest, `boardToPixels` taking the board's frame to the output
    // pixels, and lies on whole pixels there: a resting cell shows exactly what its parts would.
    void Compose(const Platform::Affine2& boardToPixels);
    // Composes again at once if the parts look different from the picture.
    void Refresh();
    // Whether the picture is drawn instead of the parts.
    bool ShowsPicture() const;

protected:
    // Parts finish building when they start (the socket makes its mesh then), which is before
    // this object's first update: it is the cell's last child.
    void Start() override { _partsReady = true; }
    // Changes the board did not announce (a hint's lock, a ring of cells starting to emerge)
    // are caught here, a few cells a frame: a picture costs the software renderer ~0.7 ms.
    void Update() override;

private:
    struct PartLook {
        bool shown = false;
        Platform::Color color;
        bool operator==(const PartLook&) const = default;
    };

    bool NeedsPicture() const;
    void Recompose();
    void CollectParts();
    static PartLook LookOf(const Platform::Component& part);
    std::vector<PartLook> CurrentLooks() const;
    bool LooksChanged() const;
    Platform::Affine2 RestingToPixels() const;
    void DrawParts(bool parts);
    bool CanCompose() const;

    std::vector<Platform::Component*> _parts;
    std::vector<Platform::Component*> _otherRenderers;
    std::vector<PartLook> _composedLooks;
    Platform::SpriteRenderer* _picture = nullptr;
    const HexCell* _cell = nullptr;
    std::optional<Platform::Affine2> _boardToPixels;
    HexUtils::HexPosition _composedPlace;
    bool _partsReady = false;
};

}  // namespace Game
