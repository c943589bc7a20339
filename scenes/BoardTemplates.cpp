#include "scenes/BoardTemplates.h"

#include <cmath>
#include <memory>

#include "assets/PathMarks.h"
#include "assets/PathSprites.h"
#include "board/HexCell.h"
#include "board/PathLine.h"
#include "board/PathLineRenderer.h"
#include "board/References.h"
#include "board/Settings.h"
#include "hex/HexMetrics.h"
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

// The tile sits a shade lighter than the backdrop; the rim lighter still. A locked cell shows
// its dark socket and a frame with pins instead of the tile.
constexpr Color TileTop = Color::FromRgb(0x336B7C);
constexpr Color TileBottom = Color::FromRgb(0x2A5A6A);
constexpr Color Rim = Color::FromRgb(0x5C92A2);
constexpr Color Socket = Palette::BackgroundDeep;
constexpr Color Shadow = Color::FromRgb(0x061216, 0.7f);
// A locked cell's frame, lit from above far brighter than any rim and shaded far darker, with
// pale pins: it reads as fixed by its light and dark alone, in greyscale too.
constexpr Color LockLit = Color::FromRgb(0xB8D4DC);
constexpr Color LockShaded = Color::FromRgb(0x3A5F6B);
constexpr Color LockPin = Color::FromRgb(0xF2F6F7);
constexpr Color LockPinBorder = Palette::BackgroundDeep;

// The most a cell grows: the top of its selected pulse.
constexpr float LiftedScale = 1.125f;
constexpr float RestingScale = Game::HexCell::RestingScale;

// Depths inside a cell, behind its lines (which start at -0.01).
constexpr float ShadowDepth = 0.05f;
constexpr float SocketDepth = 0.002f;
constexpr float OutlineDepth = -0.005f;
constexpr float LockDepth = -0.006f;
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
    // Pressed in and back, a little past its rest: a cell that stays where it is.
    controller->AddState("HexCell_Refused", 0.3f)
        .AnimateScale("", {{0, Uniform(RestingScale)},
                           {0.08f, Uniform(0.9f), Platform::Ease::OutQuad},
                           {0.2f, Uniform(1.03f), Platform::Ease::InOutSine},
                           {0.3f, Uniform(RestingScale), Platform::Ease::OutSine}});
    controller->AddEndTransition("HexCell_Selected", "HexCell_SelectedHold");
    controller->AddEndTransition("HexCell_Unselected", "HexCell_Idle");
    controller->AddEndTransition("HexCell_LevelFinished", "HexCell_Idle");
    controller->AddEndTransition("HexCell_Refused", "HexCell_Idle");
    // From any state, so that a trigger never waits around to fire at a later, wrong moment.
    controller->AddAnyStateTransition("HexCell_Selected", "Selected");
    controller->AddAnyStateTransition("HexCell_Unselected", "Unselected");
    controller->AddAnyStateTransition("HexCell_LevelFinished", "LevelFinished");
    controller->AddAnyStateTransition("HexCell_Refused", "Refused");
    return controller;
}

void AddPicture(GameObject& object, const Platform::Sprite& sprite, float depth, Color color = Color::White()) {
    object.GetTransform().SetLocalPosition({0, 0, depth});
    auto& renderer = object.AddComponent<Platform::SpriteRenderer>();
    renderer.Sprite = sprite;
    renderer.Color = color;
}

GameObject& BuildCellTemplate(Platform::Scene& scene, const Game::BoardArt& art) {
    GameObject& cell = scene.CreateTemplate("HexCell");
    cell.AddComponent<Platform::Animator>(CellAnimator());
    cell.AddComponent<Game::HexCell>();

    GameObject& shadow = cell.CreateChild("HexShadow");
    AddPicture(shadow, art.Shadow, ShadowDepth);
    shadow.SetActive(false);

    GameObject& socket = cell.CreateChild("HexSocket");
    socket.GetTransform().SetLocalPosition({0, 0, SocketDepth});
    socket.GetTransform().SetLocalScale(Uniform(SocketScale));
    socket.AddComponent<Platform::MeshRenderer>().Color = Socket;
    socket.AddComponent<Game::PathLineRenderer>();

    AddPicture(cell.CreateChild("HexBackground"), art.Background, 0);
    AddPicture(cell.CreateChild("HexOutline"), art.Outline, OutlineDepth);
    GameObject& lock = cell.CreateChild("HexLock");
    AddPicture(lock, art.Lock, LockDepth);
    lock.SetActive(false);
    cell.CreateChild("HexLines");
    return cell;
}

GameObject& BuildLineTemplate(Platform::Scene& scene) {
    GameObject& line = scene.CreateTemplate("Path Line");
    line.AddComponent<Game::PathLine>();
    line.AddComponent<Platform::SpriteRenderer>();
    return line;
}

GameObject& BuildPictureTemplate(Platform::Scene& scene, const char* name, const Platform::Sprite& sprite,
                                 float depth) {
    GameObject& picture = scene.CreateTemplate(name);
    AddPicture(picture, sprite, depth);
    return picture;
}

// Path colour i carries mark shape i.
Game::BoardArt DrawArt(float pixelsPerUnit) {
    const auto corners = Game::HexUtils::HexMetrics::GetCorners();
    Game::BoardArt art;
    art.PixelsPerUnit = pixelsPerUnit;
    art.Background.Texture = Assets::PathSprites::HexBackground(pixelsPerUnit, TileTop, TileBottom);
    art.Outline.Texture = Assets::PathSprites::HexOutline(pixelsPerUnit, Rim);
    art.Shadow.Texture = Assets::PathSprites::HexShadow(pixelsPerUnit, Shadow);
    art.Lock.Texture = Assets::PathSprites::HexLock(pixelsPerUnit, LockLit, LockShaded, LockPin, LockPinBorder);
    for (int distance = 0; distance < 4; ++distance) {
        art.Lines[distance].Texture = Assets::PathSprites::Line(corners, distance, pixelsPerUnit);
        art.LineBorders[distance].Texture = Assets::PathSprites::Border(corners, distance, pixelsPerUnit);
        for (int shape = 0; shape < Assets::PathMarks::ShapeCount; ++shape) {
            art.PathMarks[shape][distance] =
                Assets::PathMarks::Along(corners, static_cast<Assets::PathMarkShape>(shape), distance, pixelsPerUnit);
        }
    }
    return art;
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
    return {vermillion, Deeper(vermillion), skyBlue,     Deeper(skyBlue),
            yellow,     Deeper(yellow),     bluishGreen, Deeper(bluishGreen)};
}

Game::Settings& BoardTemplates::Build(Platform::Scene& scene, float pixelsPerUnit) {
    auto& references = scene.CreateObject("References").AddComponent<Game::References>();
    references.DrawArt = DrawArt;
    references.LiftedScale = LiftedScale;
    references.Art = DrawArt(pixelsPerUnit);
    const Game::BoardArt& art = references.Art;
    references.HexCellTemplate = BuildCellTemplate(scene, art).Self();
    references.PathLineTemplate = BuildLineTemplate(scene).Self();
    references.HexBackgroundTemplate = BuildPictureTemplate(scene, "HexBackground", art.Background, 0).Self();
    references.HexOutlineTemplate = BuildPictureTemplate(scene, "HexOutline", art.Outline, OutlineDepth).Self();

    auto& settings = scene.CreateObject("Settings").AddComponent<Game::Settings>();
    settings.ColorSet1 = ColorSet();
    settings.ColorSets = {settings.ColorSet1};
    settings.CurrentSet = 0;
    settings.PathMarkDarkColor = Palette::Ink;
    settings.PathMarkLightColor = Palette::InkOnDark;
    return settings;
}

}  // namespace Scenes
