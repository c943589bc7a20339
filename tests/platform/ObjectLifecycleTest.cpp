#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "tests/support/TestHost.h"

namespace {

using Platform::GameObject;
using Platform::Ref;

class Probe : public Platform::Component {
public:
    int Configured = 0;
    int SeenInAwake = -1;
    int Awakes = 0, Starts = 0, Updates = 0, Enables = 0, Disables = 0, Destroys = 0;
    bool* DestroyedFlag = nullptr;

protected:
    void Awake() override {
        ++Awakes;
        SeenInAwake = Configured;
    }
    void Start() override { ++Starts; }
    void Update() override { ++Updates; }
    void OnEnable() override { ++Enables; }
    void OnDisable() override { ++Disables; }
    void OnDestroy() override {
        ++Destroys;
        if (DestroyedFlag) *DestroyedFlag = true;
    }
};

// An interface as a lower layer declares it, and a component that implements it.
class Answer {
public:
    virtual int Value() const = 0;

protected:
    ~Answer() = default;
};
class Answering : public Platform::Component, public Answer {
public:
    int Value() const override { return 42; }
};

class ObjectLifecycle : public testing::Test {
protected:
    Testing::TestHost host;
};

TEST_F(ObjectLifecycle, SceneObjectsAwakeAfterTheirConfiguredFieldsAreSet) {
    host.Register("Main", [](Platform::Scene& scene) { scene.CreateObject("P").AddComponent<Probe>().Configured = 7; });
    host.Load("Main");
    Probe* probe = GameObject::Find("P")->GetComponent<Probe>();
    EXPECT_EQ(probe->SeenInAwake, 7);
    EXPECT_EQ(probe->Starts, 0);
    host.Step(3);
    EXPECT_EQ(probe->Awakes, 1);
    EXPECT_EQ(probe->Starts, 1);
    EXPECT_EQ(probe->Updates, 3);
}

TEST_F(ObjectLifecycle, InactiveObjectsAwakeOnFirstActivationAndDoNotUpdate) {
    host.Register("Main", [](Platform::Scene& scene) {
        GameObject& parent = scene.CreateObject("Parent");
        parent.CreateChild("Child").AddComponent<Probe>();
        parent.SetActive(false);
    });
    host.Load("Main");
    GameObject* child = GameObject::Find("Child");
    Probe* probe = child->GetComponent<Probe>();
    host.Step(2);
    EXPECT_EQ(probe->Awakes, 0);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());

    GameObject::Find("Parent")->SetActive(true);
    EXPECT_EQ(probe->Awakes, 1);
    EXPECT_EQ(probe->Enables, 1);
    host.Step();
    EXPECT_EQ(probe->Updates, 1);

    GameObject::Find("Parent")->SetActive(false);
    EXPECT_EQ(probe->Disables, 1);
    host.Step();
    EXPECT_EQ(probe->Updates, 1);
}

TEST_F(ObjectLifecycle, DisabledComponentsDoNotUpdate) {
    host.Register("Main", [](Platform::Scene& scene) { scene.CreateObject("P").AddComponent<Probe>(); });
    host.Load("Main");
    Probe* probe = GameObject::Find("P")->GetComponent<Probe>();
    probe->SetEnabled(false);
    host.Step(2);
    EXPECT_EQ(probe->Updates, 0);
    EXPECT_EQ(probe->Disables, 1);
    probe->SetEnabled(true);
    host.Step();
    EXPECT_EQ(probe->Updates, 1);
    EXPECT_EQ(probe->Starts, 1);
}

TEST_F(ObjectLifecycle, WeakHandlesReadEmptyOnceTheDestroyTakesEffect) {
    host.Register("Main", [](Platform::Scene& scene) {
        GameObject& parent = scene.CreateObject("Parent");
        parent.CreateChild("Child").AddComponent<Probe>();
        parent.AddComponent<Answering>();
    });
    host.Load("Main");
    Ref<GameObject> parent = GameObject::Find("Parent");
    Ref<GameObject> child = GameObject::Find("Child");
    Ref<Probe> probe = child->GetComponent<Probe>();
    Ref<Platform::Component> asComponent = probe;
    Answering* answering = parent->GetComponent<Answering>();
    Ref<Answer> asInterface = answering;
    ASSERT_TRUE(asInterface);
    EXPECT_EQ(asInterface.Get(), static_cast<Answer*>(answering));
    EXPECT_EQ(asInterface->Value(), 42);

    GameObject::Destroy(*parent);
    EXPECT_TRUE(probe) << "a destroy takes effect at the end of the frame";
    host.Step();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(asComponent);
    EXPECT_FALSE(asInterface) << "an interface follows the life of the component behind it";
    EXPECT_EQ(probe.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(ObjectLifecycle, DestroyingAComponentLeavesItsObject) {
    bool destroyed = false;
    host.Register("Main", [&](Platform::Scene& scene) {
        scene.CreateObject("P").AddComponent<Probe>().DestroyedFlag = &destroyed;
    });
    host.Load("Main");
    Ref<GameObject> object = GameObject::Find("P");
    Ref<Probe> probe = object->GetComponent<Probe>();
    GameObject::Destroy(*probe);
    host.Step();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(probe);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
}

TEST_F(ObjectLifecycle, InstantiateCopiesATemplateAndAwakesOnlyTheCopy) {
    GameObject* cellTemplate = nullptr;
    host.Register("Main", [&](Platform::Scene& scene) {
        cellTemplate = &scene.CreateTemplate("CellTemplate");
        cellTemplate->AddComponent<Probe>().Configured = 5;
        cellTemplate->CreateChild("Background").GetTransform().SetLocalPosition({1, 2, 3});
        scene.CreateObject("Board");
    });
    host.Load("Main");
    GameObject* board = GameObject::Find("Board");
    EXPECT_EQ(GameObject::Find("CellTemplate"), nullptr) << "templates are never found";

    GameObject& copy = GameObject::Instantiate(*cellTemplate, board);
    Probe* copied = copy.GetComponent<Probe>();
    Probe* source = cellTemplate->GetComponent<Probe>();
    EXPECT_EQ(copied->SeenInAwake, 5) << "the copy awakes with the template's configured fields";
    EXPECT_EQ(copied->Awakes, 1);
    EXPECT_EQ(source->Awakes, 0);
    EXPECT_EQ(copy.Parent(), board);
    ASSERT_NE(copy.FindChild("Background"), nullptr);
    EXPECT_EQ(copy.FindChild("Background")->GetTransform().LocalPosition(), Platform::Vector3(1, 2, 3));

    host.Step();
    EXPECT_EQ(copied->Updates, 1);
    EXPECT_EQ(source->Updates, 0);
}

TEST_F(ObjectLifecycle, FindMatchesNamesAndPathEndings) {
    host.Register("Main", [](Platform::Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.CreateChild("Panel").CreateChild("Title");
        scene.CreateObject("Title");
    });
    host.Load("Main");
    EXPECT_EQ(GameObject::Find("Panel/Title")->Parent()->Name(), "Panel");
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Title")->Path(), "Canvas/Panel/Title");
    EXPECT_EQ(GameObject::Find("anel/Title"), nullptr) << "a path ending matches whole names";
    EXPECT_EQ(GameObject::Find("Nothing"), nullptr);
}

TEST_F(ObjectLifecycle, SetParentKeepsTheWorldPosition) {
    host.Register("Main", [](Platform::Scene& scene) {
        GameObject& a = scene.CreateObject("A");
        a.GetTransform().SetLocalPosition({10, 0, 0});
        a.GetTransform().SetLocalRotation(90);
        a.GetTransform().SetLocalScale({2, 2, 1});
        scene.CreateObject("B").GetTransform().SetLocalPosition({10, 4, 0});
    });
    host.Load("Main");
    GameObject* b = GameObject::Find("B");
    b->SetParent(GameObject::Find("A"));
    const auto world = b->GetTransform().Position();
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 4, 1e-5);
    const auto local = b->GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, 2, 1e-5);  // 4 up in the world is 2 along the rotated, doubled x axis
    EXPECT_NEAR(local.y, 0, 1e-5);
}

}  // namespace
