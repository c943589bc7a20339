/*
 * Lays out a row of flat-top hexes, one for each step up to LevelGen::MadeLevels::MostGrade, and
 * puts the GradeMark component with the lit and unlit colours on the row that holds them.
 */
#include "scenes/GradeMarkView.h"

#include <string>

#include "assets/Pictures.h"
#include "levelgen/lib/MadeLevels.h"
#include "menus/GradeMark.h"
#include "platform/ui/Image.h"

namespace Scenes {

Engine::GradeMark& GradeMarkView::Build(Platform::GameObject& parent, const Platform::UiLayout& layout, float hexSize,
                                        Platform::Color lit, Platform::Color unlit, float scale) {
    Platform::GameObject& row = Platform::UiBuilder::Element(parent, "Grade", layout);
    auto& mark = row.AddComponent<Engine::GradeMark>();
    mark.Lit = lit;
    mark.Unlit = unlit;
    const float step = hexSize * 1.15f;
    const Platform::TexturePtr hex =
        Assets::Pictures::Hexagon(Assets::HexOrientation::FlatTop, hexSize, Platform::Color::White(), scale);
    constexpr int steps = LevelGen::MadeLevels::MostGrade;
    for (int i = 0; i < steps; ++i) {
        // Centres the row on x = 0: with 5 steps of size 20 the spacing is 23, so the hexes lie at
        // -46, -23, 0, 23 and 46.
        const float x = (static_cast<float>(i) - (steps - 1) / 2.0f) * step;
        Platform::Image& image = Platform::UiBuilder::Image(
            row, "Step" + std::to_string(i + 1),
            {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {hexSize, hexSize * 0.866f}, {x, 0}}, unlit);
        image.Picture = hex;
        image.RaycastTarget = false;
    }
    return mark;
}

}  // namespace Scenes
