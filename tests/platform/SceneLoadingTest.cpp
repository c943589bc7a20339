#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "tests/support/TestHost.h"

namespace {

using Platform::GameObject;

TEST(SceneLoading, LoadsAndUnloadsCompleteOnALaterFrame) {
    Testing::TestHost host;
    host.Register("Menu", [](Platform::Scene& scene) { scene.CreateObject("MenuRoot"); });
    auto& scenes = host.Runtime().Scenes();

    auto load = scenes.LoadAsync("Menu");
    EXPECT_FALSE(load->IsDone());
    EXPECT_FALSE(scenes.GetSceneByName("Menu").IsValid());
    host.Step();
    EXPECT_TRUE(load->IsDone());
    Platform::SceneHandle menu = scenes.GetSceneByName("Menu");
    EXPECT_TRUE(menu.IsLoaded());
    Platform::Ref<GameObject> root = GameObject::Find("MenuRoot");
    ASSERT_TRUE(root);

    auto unload = scenes.UnloadAsync(menu);
    EXPECT_TRUE(root);
    host.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(menu.IsLoaded());
    EXPECT_EQ(menu.Name(), "Menu") << "a handle still names its scene after the unload";
    EXPECT_FALSE(root);
}

TEST(SceneLoading, AnUnknownSceneIsRefusedAtOnce) {
    Testing::TestHost host;
    EXPECT_THROW(host.Runtime().Scenes().LoadAsync("Nowhere"), std::invalid_argument);
}

TEST(SceneLoading, ScenesAreUpdatedInLoadOrder) {
    Testing::TestHost host;
    std::string order;
    struct Mark : Platform::Component {
        std::string* Out = nullptr;
        char Letter = '?';
        void Update() override { *Out += Letter; }
    };
    host.Register("First", [&](Platform::Scene& s) {
        auto& m = s.CreateObject("X").AddComponent<Mark>();
        m.Out = &order;
        m.Letter = '1';
    });
    host.Register("Second", [&](Platform::Scene& s) {
        auto& m = s.CreateObject("Y").AddComponent<Mark>();
        m.Out = &order;
        m.Letter = '2';
    });
    host.Load("First");
    host.Load("Second");
    host.Step(2);
    EXPECT_EQ(order, "1212");
}

}  // namespace
