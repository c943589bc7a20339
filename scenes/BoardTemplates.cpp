#include "scenes/BoardTemplates.h"

#include <cmath>
#include <memory>

#include "assets/PathMarks.h"
#include "assets/PathSprites.h"
#include "board/HexCell.h"
#include "board/HexMetrics.h"
#include "board/PathLine.h"
#include "board/PathLineRenderer.h"
#include "board/References.h"
#include "board/Settings.h"
#include "platform/Screen.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/Palette.h"

namespace Scenes {

using Platform::Color;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// The tile sits a shade lighter than the backdrop; the rim lighter still, so a locked cell
// (rim and a dark socket, no tile) reads as set into the board.
constexpr Color TileTop = Color::FromRgb(0x336B7C);
constexpr Color TileBottom = Color::FromRgb(0x2A5A6A);
constexpr Color Rim = Color::FromRgb(0x5C92A2);
constexpr Color Socket = Palette::BackgroundDeep;
constexpr Color Shadow = Color::FromRgb(0x061216, 0.7f);

// The most a cell grows: the top of its selected pulse.
constexpr float LiftedScale = 1.125f;
constexpr float RestingScale = 0.99f;

// Depths inside a cell, behind its lines (which start at -0.01).
constexpr float ShadowDepth = 0.05f;
constexpr float SocketDepth = 0.002f;
constexpr float OutlineDepth = -0.005f;
// Keeps the socket's hard mesh edge under the rim.
constexpr float SocketScale = 0.925f;

Vector3 Uniform(float scale) { return {scale, scale, 1}; }

std::shared_ptr<const Platform::AnimatorController> CellAnimator() {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("HexCell_Idle", 0.1f);
    controller->AddState("HexCell_Selected", 0.22f)
        .AnimateScale("", {{0, Uniform(RestingScale)}, {0.22f, Uniform(1.1f), Platform::Ease::OutBack}})
        .AnimateAlpha("HexShadow", {{0, 0}, {0.22f, 1, Platform::Ease::OutQuad}});
    controller->AddState("HexCell_SelectedHold", 1.6f)
        .SetLoop()
        .AnimateScale("", {{0, Uniform(1.1f)},
                           {0.8f, Uniform(LiftedScale), Platform::Ease::InOutSine},
                           {1.6f, Uniform(1.1f), Platform::Ease::InOutSine}});
    controller->AddState("HexCell_Unselected", 0.2f)
        .AnimateScale("", {{0, Uniform(1.1f)}, {0.2f, Uniform(RestingScale), Platform::Ease::OutQuad}});
    controller->AddState("HexCell_LevelFinished", 1.0f)
        .AnimateScale("", {{0, Uniform(RestingScale)},
                           {0.18f, Uniform(1.1f), Platform::Ease::OutQuad},
                           {0.45f, Uniform(0.93f), Platform::Ease::InOutSine},
                           {0.7f, Uniform(1.03f), Platform::Ease::InOutSine},
                           {1.0f, Uniform(RestingScale), Platform::Ease::OutSine}});
    controller->AddEndTransition("HexCell_Selected", "HexCell_SelectedHold");
    controller->AddEndTransition("HexCell_Unselected", "HexCell_Idle");
    controller->AddEndTransition("HexCell_LevelFinished", "HexCell_Idle");
    // From any state, so that a trigger never waits around to fire at a later, wrong moment.
    controller->AddAnyStateTransition("HexCell_Selected", "Selected");
    controller->AddAnyStateTransition("HexCell_Unselected", "Unselected");
    controller->AddAnyStateTransition("HexCell_LevelFinished", "LevelFinished");
    return controller;
}

struct BoardArt {
    Platform::TexturePtr background, outline, shadow;
};

void AddPicture(GameObject& object, Platform::TexturePtr texture, float depth, Color color = Color::White()) {
    object.GetTransform().SetLocalPosition({0, 0, depth});
    auto& renderer = object.AddComponent<Platform::SpriteRenderer>();
    renderer.Sprite.Texture = std::move(texture);
    renderer.Color = color;
}

GameObject& BuildCellTemplate(Platform::Scene& scene, const BoardArt& art) {
    GameObject& cell = scene.CreateTemplate("HexCell");
    cell.AddComponent<Platform::Animator>(CellAnimator());
    cell.AddComponent<Game::HexCell>();

    GameObject& shadow = cell.CreateChild("HexShadow");
    AddPicture(shadow, art.shadow, ShadowDepth);
    shadow.SetActive(false);

    GameObject& socket = cell.CreateChild("HexSocket");
    socket.GetTransform().SetLocalPosition({0, 0, SocketDepth});
    socket.GetTransform().SetLocalScale(Uniform(SocketScale));
    socket.AddComponent<Platform::MeshRenderer>().Color = Socket;
    socket.AddComponent<Game::PathLineRenderer>();

    AddPicture(cell.CreateChild("HexBackground"), art.background, 0);
    AddPicture(cell.CreateChild("HexOutline"), art.outline, OutlineDepth);
    cell.CreateChild("HexLines");
    return cell;
}

GameObject& BuildLineTemplate(Platform::Scene& scene) {
    GameObject& line = scene.CreateTemplate("Path Line");
    line.AddComponent<Game::PathLine>();
    line.AddComponent<Platform::SpriteRenderer>();
    return line;
}

GameObject& BuildPictureTemplate(Platform::Scene& scene, const char* name, Platform::TexturePtr texture, float depth) {
    GameObject& picture = scene.CreateTemplate(name);
    AddPicture(picture, std::move(texture), depth);
    return picture;
}

void SetLineSprites(Game::References& references, float pixelsPerUnit) {
    const auto corners = Game::HexUtils::HexMetrics::GetCorners();
    Platform::Sprite* lines[] = {&references.Line0Sprite, &references.Line1Sprite, &references.Line2Sprite,
                                 &references.Line3Sprite};
    Platform::Sprite* borders[] = {&references.LineBorder0Sprite, &references.LineBorder1Sprite,
                                   &references.LineBorder2Sprite, &references.LineBorder3Sprite};
    for (int distance = 0; distance < 4; ++distance) {
        lines[distance]->Texture = Assets::PathSprites::Line(corners, distance, pixelsPerUnit);
        borders[distance]->Texture = Assets::PathSprites::Border(corners, distance, pixelsPerUnit);
    }
}

// Path colour i carries shape i.
void SetMarkSprites(Game::References& references, float pixelsPerUnit) {
    const auto corners = Game::HexUtils::HexMetrics::GetCorners();
    for (int shape = 0; shape < Assets::PathMarks::ShapeCount; ++shape) {
        for (int distance = 0; distance < 4; ++distance) {
            references.PathMarkSprites[shape][distance] = Assets::PathMarks::Along(
                corners, static_cast<Assets::PathMarkShape>(shape), distance, pixelsPerUnit);
        }
    }
}

// A darker, slightly cooler shade of a path colour for its border.
constexpr Color Deeper(Color color) { return {color.r * 0.52f, color.g * 0.52f, color.b * 0.58f, 1}; }

}  // namespace

float BoardTemplates::PixelsPerUnit() {
    const float widestHex = 0.25f * static_cast<float>(Platform::Screen::Width());
    return std::ceil(widestHex * LiftedScale * Platform::RenderSystem::PixelScale());
}

Game::PathColors BoardTemplates::ColorSet() {
    constexpr Color vermillion = Color::FromRgb(0xD55E00);
    constexpr Color skyBlue = Color::FromRgb(0x56B4E9);
    constexpr Color yellow = Color::FromRgb(0xF0E442);
    constexpr Color bluishGreen = Color::FromRgb(0x009E73);
    return {vermillion, Deeper(vermillion), skyBlue, Deeper(skyBlue),
            yellow,     Deeper(yellow),     bluishGreen, Deeper(bluishGreen)};
}

Game::Settings& BoardTemplates::Build(Platform::Scene& scene, float pixelsPerUnit) {
    const BoardArt art{Assets::PathSprites::HexBackground(pixelsPerUnit, TileTop, TileBottom),
                       Assets::PathSprites::HexOutline(pixelsPerUnit, Rim),
                       Assets::PathSprites::HexShadow(pixelsPerUnit, Shadow)};

    auto& references = scene.CreateObject("References").AddComponent<Game::References>();
    references.HexCellTemplate = BuildCellTemplate(scene, art).Self();
    references.PathLineTemplate = BuildLineTemplate(scene).Self();
    references.HexBackgroundTemplate = BuildPictureTemplate(scene, "HexBackground", art.background, 0).Self();
    references.HexOutlineTemplate = BuildPictureTemplate(scene, "HexOutline", art.outline, OutlineDepth).Self();
    SetLineSprites(references, pixelsPerUnit);
    SetMarkSprites(references, pixelsPerUnit);

    auto& settings = scene.CreateObject("Settings").AddComponent<Game::Settings>();
    settings.ColorSet1 = ColorSet();
    settings.ColorSets = {settings.ColorSet1};
    settings.CurrentSet = 0;
    settings.PathMarkDarkColor = Palette::Ink;
    settings.PathMarkLightColor = Palette::InkOnDark;
    return settings;
}

}  // namespace Scenes
