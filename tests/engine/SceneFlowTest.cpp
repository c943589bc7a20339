#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameEngine.h"
#include "game/GameController.h"
#include "levels/LevelPacks.h"
#include "platform/GameObject.h"
#include "platform/PreferencesStore.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "progress/LevelSaveStateSaver.h"
#include "scenes/EngineScene.h"
#include "tests/support/TestHost.h"

namespace {

using Engine::GameEngine;
using Platform::GameObject;

const std::vector<std::string> screens{"MainMenu", "LevelMenu", "Game"};

// The engine scene as the game builds it, with light screen scenes beside it.
class SceneFlow : public testing::Test {
protected:
    void SetUp() override {
        Platform::Services::Install(&store, nullptr);
        host.Register(Scenes::EngineScene::Name, Scenes::EngineScene::Build);
        for (const auto& name : screens)
            host.Register(name, [this, name](Platform::Scene& scene) {
                ++loads[name];
                scene.CreateObject(name + "Root");
                if (name == "Game" && gameHasControllers)
                    scene.CreateObject("Controllers").AddComponent<Game::GameController>();
            });
        // Watch every frame, after the frame's coroutines ran and before it is drawn.
        host.Runtime().AddStageHandler(Platform::Runtime::Stage::Render, [this] { Watch(); });
    }

    void Watch() {
        int open = 0;
        for (const auto& name : screens) open += Scenes().GetSceneByName(name).IsLoaded() ? 1 : 0;
        maxOpenScreens = std::max(maxOpenScreens, open);
        if (Scenes().GetSceneByName("Game").IsLoaded() && Controller() && !Controller()->HasLevel())
            ++framesDrawnWithoutLevel;
    }

    Platform::SceneManager& Scenes() { return host.Runtime().Scenes(); }
    bool IsOpen(const std::string& name) { return Scenes().GetSceneByName(name).IsLoaded(); }
    GameEngine& Engine() { return *GameEngine::Get(); }
    Game::GameController* Controller() {
        Platform::GameObject* object = Platform::GameObject::Find("Controllers");
        return object ? object->GetComponent<Game::GameController>() : nullptr;
    }
    void StartWith(std::initializer_list<const char*> open) {
        host.Load(Scenes::EngineScene::Name);
        for (const char* name : open) host.Load(name);
    }
    bool StepUntilSettled() {
        return host.StepUntil([this] { return !Engine().Navigating(); });
    }

    void TearDown() override { Platform::Services::Install(nullptr, nullptr); }

    Platform::PreferencesStore store = Platform::PreferencesStore::InMemory();
    Testing::TestHost host;
    std::map<std::string, int> loads;
    int maxOpenScreens = 0;
    int framesDrawnWithoutLevel = 0;
    bool gameHasControllers = true;
};

TEST_F(SceneFlow, ANormalStartLoadsTheMainMenuAndMakesItCurrent) {
    StartWith({});
    host.Step();
    EXPECT_FALSE(Engine().CurrentScene().IsValid());
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_TRUE(IsOpen("MainMenu"));
    EXPECT_EQ(Engine().CurrentScene().Name(), "MainMenu");
}

TEST_F(SceneFlow, TheDevelopmentStartPlaysLevelOneOfTheHugePackAndLoadsNothing) {
    StartWith({"Game"});
    host.Step(5);
    EXPECT_EQ(loads["MainMenu"], 0);
    EXPECT_EQ(loads["Game"], 1);
    ASSERT_TRUE(Controller()->HasLevel());
    EXPECT_EQ(Controller()->GetLevelPack().Id, "levelpack5");
    EXPECT_EQ(Controller()->GetLevelPack().Name, "Huge");
    EXPECT_EQ(Controller()->GetLevel(), 1);
}

TEST_F(SceneFlow, AStartWithMenusOpenLoadsNothingAndTakesTheLevelMenu) {
    StartWith({"MainMenu", "LevelMenu"});
    host.Step(5);
    EXPECT_EQ(loads["MainMenu"], 1);
    EXPECT_EQ(loads["LevelMenu"], 1);
    EXPECT_EQ(Engine().CurrentScene().Name(), "LevelMenu");
}

TEST_F(SceneFlow, StartGameUnloadsTheLevelMenuFirstAndStartsTheLevelBeforeTheFirstDrawnFrame) {
    StartWith({"LevelMenu"});
    host.Step();
    const auto pack = Engine::LevelPack::LevelPacks::GetLevelPacks().at(1);
    Engine().StartGame(pack, 7);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_FALSE(IsOpen("LevelMenu"));
    EXPECT_TRUE(IsOpen("Game"));
    EXPECT_EQ(maxOpenScreens, 1) << "two screen scenes were loaded at once";
    EXPECT_EQ(framesDrawnWithoutLevel, 0);
    EXPECT_EQ(Controller()->GetLevelPack().Id, "levelpack2");
    EXPECT_EQ(Controller()->GetLevel(), 7);
    EXPECT_EQ(Engine().CurrentScene().Name(), "Game");
}

// A component of the Game scene asks to leave it; the routine must survive the unload.
class LeaveButton : public Platform::Component {
protected:
    void Update() override { GameEngine::Get()->ExitToMainMenu(); }
};

TEST_F(SceneFlow, ExitToMainMenuFromTheGameSceneCompletes) {
    StartWith({"Game"});
    host.Step();
    GameObject::Find("GameRoot")->AddComponent<LeaveButton>();
    host.Step();
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_FALSE(IsOpen("Game"));
    EXPECT_TRUE(IsOpen("MainMenu"));
    EXPECT_EQ(Engine().CurrentScene().Name(), "MainMenu");
}

TEST_F(SceneFlow, ASecondNavigationWhileOneRunsIsIgnored) {
    StartWith({"MainMenu"});
    host.Step();
    Engine().OpenLevelMenu();
    Engine().OpenLevelMenu();
    host.Step();
    Engine().ExitToMainMenu();
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(loads["LevelMenu"], 1);
    EXPECT_EQ(loads["MainMenu"], 1);
    EXPECT_TRUE(IsOpen("LevelMenu"));
    EXPECT_EQ(maxOpenScreens, 1);

    Engine().ExitToMainMenu();
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_TRUE(IsOpen("MainMenu")) << "a request after the first has finished is carried out";
}

TEST_F(SceneFlow, StartSavedGameResumesTheLevelTheSavedStateNames) {
    Engine::LevelSaveState::LevelSaveStateSaver::Save(store, {"levelpack3", 8, {}});
    StartWith({"MainMenu"});
    host.Step();
    testing::internal::CaptureStderr();  // the pack files are not part of this test
    Engine().StartSavedGame();
    ASSERT_TRUE(StepUntilSettled());
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(IsOpen("Game"));
    EXPECT_EQ(Controller()->GetLevelPack().Id, "levelpack3");
    EXPECT_EQ(Controller()->GetLevel(), 8);
}

TEST_F(SceneFlow, ASavedStateOfNoKnownLevelOpensTheLevelMenuAndIsDropped) {
    for (const auto& save : {Engine::LevelSaveState::LevelSaveState{"levelpack9", 1, {}},
                             Engine::LevelSaveState::LevelSaveState{"levelpack1", 101, {}}}) {
        Engine::LevelSaveState::LevelSaveStateSaver::Save(store, save);
        StartWith({"MainMenu"});
        host.Step();
        Engine().StartSavedGame();
        ASSERT_TRUE(StepUntilSettled());
        EXPECT_TRUE(IsOpen("LevelMenu")) << save.LevelPackId << " " << save.Level;
        EXPECT_FALSE(IsOpen("Game"));
        EXPECT_EQ(maxOpenScreens, 1);
        EXPECT_FALSE(store.HasKey("save_state"));
        Scenes().UnloadAll();
    }
}

// A Game scene whose controllers are missing is no crash: a level start does nothing there, and
// a resume that cannot start falls back to the level menu.
TEST_F(SceneFlow, AGameSceneWithoutItsControllersStartsNoLevelThere) {
    gameHasControllers = false;
    Engine::LevelSaveState::LevelSaveStateSaver::Save(store, {"levelpack3", 8, {}});
    StartWith({"MainMenu"});
    host.Step();
    Engine().StartGame(Engine::LevelPack::LevelPacks::GetLevelPacks().at(1), 7);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_TRUE(IsOpen("Game"));
    Engine().StartSavedGame();
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_TRUE(IsOpen("LevelMenu"));
    EXPECT_FALSE(IsOpen("Game"));
    EXPECT_TRUE(store.HasKey("save_state")) << "a level that was never tried is not dropped";
}

// Stands for a dialog left open on the screen the player leaves.
class OpenDialog : public Platform::Component {
public:
    Engine::ScopedHold hold;
};

TEST_F(SceneFlow, UnloadingAScreenLetsGoOfWhatItsDialogsHeld) {
    StartWith({"Game"});
    host.Step();
    GameObject::Find("GameRoot")->AddComponent<OpenDialog>().hold = Engine().PlayBlocker.Hold();
    ASSERT_TRUE(Engine().GamePlayBlocked());
    Engine().ExitToMainMenu();
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_FALSE(Engine().GamePlayBlocked());
}

}  // namespace
