#pragma once

#include <string>

#include "board/HexCell.h"
#include "board/HexGrid.h"
#include "board/HexGridContainer.h"
#include "levels/Level.h"
#include "levels/LevelPackLoader.h"
#include "platform/Bitmap.h"
#include "platform/GameObject.h"
#include "platform/PreferencesStore.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/TextResources.h"
#include "platform/render/Camera.h"
#include "scenes/GameScene.h"
#include "tests/support/TestHost.h"

namespace BoardTests {

// The real Game scene on a test host of a given screen size, with the fixture boards
// ("tiny", "large", "huge": hexagons of 7, 37 and 91 cells) as level data.
class BoardScene {
public:
    explicit BoardScene(int width = 540, int height = 960, bool withWindow = false)
        : _host(ConfigureScreen(width, height, withWindow)) {
        _host.Register(Scenes::GameScene::Name, Scenes::GameScene::Build);
        _host.Load(Scenes::GameScene::Name);
    }

    Testing::TestHost& Host() { return _host; }
    Game::HexGrid& Grid() { return *Platform::GameObject::Find("HexGrid")->GetComponent<Game::HexGrid>(); }
    Game::HexGridContainer& Container() {
        return *Platform::GameObject::Find("HexGridContainer")->GetComponent<Game::HexGridContainer>();
    }
    static const Platform::Camera& Camera() { return *Platform::Camera::Main(); }

    static Engine::LevelPack::Level Fixture(const std::string& board) {
        Platform::TextResources::SetRoot(std::string(QUILLORA_TEST_FIXTURES) + "/board/" + board);
        return Engine::LevelPack::LevelPackLoader::Load("levelpack5", 0);
    }

    // The fixture with every cell on its target.
    static Engine::LevelPack::Level SolvedFixture(const std::string& board) {
        Engine::LevelPack::Level level = Fixture(board);
        for (auto& cell : level.Cells) {
            cell.X = cell.TargetX;
            cell.Y = cell.TargetY;
        }
        return level;
    }

    // What the game controller does at a level start.
    void Start(const Engine::LevelPack::Level& level) {
        Grid().EmptyGrid();
        Grid().LoadGrid(level);
        Container().AdjustGridContainer();
        Grid().LevelStarted();
    }

private:
    static bool ConfigureScreen(int width, int height, bool withWindow) {
        Platform::Screen::Set(width, height, 160);
        return withWindow;
    }

    // A level start stores its fresh board, so the scene needs a store to write to.
    struct InMemoryPreferences {
        Platform::PreferencesStore store = Platform::PreferencesStore::InMemory();
        InMemoryPreferences() { Platform::Services::Install(&store, nullptr); }
        ~InMemoryPreferences() { Platform::Services::Install(nullptr, nullptr); }
    };

    InMemoryPreferences _preferences;
    Testing::TestHost _host;
};

}  // namespace BoardTests
