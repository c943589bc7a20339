#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Transform.h"
#include "platform/anim/Easing.h"
#include "platform/anim/Timeline.h"
#include "platform/anim/Tween.h"
#include "tests/anim/AnimTestBed.h"

namespace {

using AnimTests::AnimTestBed;
using Platform::Ease;
using Platform::Easing;
using Platform::GameObject;
using Platform::Transform;
using Platform::Tween;
using Platform::Vector2;
using Platform::Vector3;

// One transform property and the tween that drives it.
struct Channel {
    std::string name;
    std::function<Tween(Transform&, Vector3, float)> tween;
    std::function<Vector3(const Transform&)> read;
    std::function<void(Transform&, Vector3)> write;
};

const std::vector<Channel> channels{
    {"world position", &Tween::Move, &Transform::Position, &Transform::SetPosition},
    {"local position", &Tween::MoveLocal, &Transform::LocalPosition, &Transform::SetLocalPosition},
    {"local scale", &Tween::Scale, &Transform::LocalScale, &Transform::SetLocalScale},
};

class TweenTest : public ::testing::Test {
protected:
    GameObject& NewObject(const std::string& name = "Moved") { return bed.Scene().CreateObject(name); }

    AnimTestBed bed;
};

TEST_F(TweenTest, DelayedEasedTweenStartsFromWhereItStandsThenAndLandsExactlyOnItsTarget) {
    const Vector3 target{3.3f, -7.1f, -2};
    for (const auto& channel : channels) {
        SCOPED_TRACE(channel.name);
        GameObject& object = NewObject();
        Transform& transform = object.GetTransform();
        channel.write(transform, {1, 1, 1});
        long completedAt = 0;
        int completions = 0;
        Tween tween = channel.tween(transform, target, 0.5f).SetDelay(0.2f).SetEase(Ease::InOutBack).OnComplete([&] {
            completedAt = AnimTestBed::Frame();
            ++completions;
            EXPECT_EQ(channel.read(transform), target) << "the final value comes before the callback";
        });
        const long start = AnimTestBed::Frame();

        bed.Step(6);
        const Vector3 startValue{2, 0.5f, 4};
        channel.write(transform, startValue);
        bed.Step(5);
        EXPECT_EQ(channel.read(transform), startValue) << "still in its delay";

        bed.Step(16);  // the delay ended in frame 12; 15 of 30 frames done
        const float half = Easing::Evaluate(Ease::InOutBack, 0.5f);
        const Vector3 midway = channel.read(transform);
        const Vector3 expected = Platform::Timeline::Lerp(startValue, target, half);
        EXPECT_NEAR(midway.x, expected.x, 1e-3);
        EXPECT_NEAR(midway.z, expected.z, 1e-3);

        bed.Step(14);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_NE(channel.read(transform), target);
        bed.Step();
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(channel.read(transform), target);
        EXPECT_EQ(completedAt, start + 42);
        bed.Step(10);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, WorldMoveFollowsTheParentFrame) {
    GameObject& container = NewObject("Container");
    container.GetTransform().SetLocalPosition({10, -4, 0});
    container.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& cell = container.CreateChild("Cell");
    Tween::Move(cell.GetTransform(), {1, 2, -3}, 0.5f);
    bed.Step(30);
    const Vector3 world = cell.GetTransform().Position();
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    EXPECT_NEAR(world.z, -3, 1e-5);
    EXPECT_NEAR(cell.GetTransform().LocalPosition().x, -4.5f, 1e-5);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadForValueTweens) {
    GameObject& owner = NewObject("Owner");
    float value = 0;
    Vector2 anchored;
    Tween::Value(owner, 0, 100, 1, [&](float v) { value = v; });
    Tween::Value(owner, Vector2(0, 0), Vector2(40, -80), 1, [&](Vector2 v) { anchored = v; });
    bed.Step(30);
    EXPECT_NEAR(value, 75, 1e-3);
    EXPECT_NEAR(anchored.x, 30, 1e-3);
    EXPECT_NEAR(anchored.y, -60, 1e-3);
}

TEST_F(TweenTest, CompletionCallbackRunsOnceWhateverIsKilledAfterwards) {
    GameObject& object = NewObject();
    int completions = 0;
    Tween tween = Tween::Scale(object.GetTransform(), {2, 2, 2}, 0.1f).OnComplete([&] { ++completions; });
    bed.Step(6);
    EXPECT_EQ(completions, 1);
    tween.Kill(true);
    EXPECT_EQ(Tween::Kill(object, true), 0);
    bed.Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenDiesWithItsObjectWithoutTouchingItOrCallingBack) {
    struct Case {
        std::string what;
        bool destroyParent;
        bool valueTween;
    };
    for (const Case& c : {Case{"object destroyed", false, false}, Case{"parent destroyed", true, false},
                          Case{"value tween of a component", false, true}}) {
        SCOPED_TRACE(c.what);
        GameObject& parent = NewObject("Parent");
        GameObject& object = parent.CreateChild("Cell");
        auto& probe = object.AddComponent<AnimTests::FadeProbe>();
        int applied = 0;
        bool called = false;
        const auto fade = [&, p = &probe](float alpha) {
            p->SetAlpha(alpha);
            ++applied;
        };
        Tween tween = c.valueTween ? Tween::Value(probe, 1, 0, 0.5f, fade)
                                   : Tween::MoveLocal(object.GetTransform(), {5, 5, 0}, 0.5f);
        tween.OnComplete([&] { called = true; });
        bed.Step(10);

        GameObject::Destroy(c.destroyParent ? parent : object);
        EXPECT_FALSE(tween.IsActive()) << "dead from the moment its object is destroyed";
        const int appliedBefore = applied;
        bed.Step(40);
        EXPECT_FALSE(called);
        EXPECT_EQ(applied, appliedBefore);
        EXPECT_EQ(GameObject::Find("Parent/Cell"), nullptr);
    }
}

TEST_F(TweenTest, KillByTargetStopsAllItsTweensWithOrWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        GameObject& cell = NewObject("Cell");
        GameObject& other = NewObject("Other");
        Transform& transform = cell.GetTransform();
        int completions = 0;
        const auto count = [&] { ++completions; };
        Tween::Move(transform, {4, 4, 0}, 0.5f).OnComplete(count);
        Tween::Scale(transform, {3, 3, 3}, 0.5f).OnComplete(count);
        Tween::Scale(transform, {2, 2, 2}, 0.5f).SetDelay(1).OnComplete(count);
        bool otherDone = false;
        Tween::Move(other.GetTransform(), {1, 0, 0}, 0.5f).OnComplete([&] { otherDone = true; });
        bed.Step(15);
        const Vector3 midway = transform.Position();
        const Vector3 midScale = transform.LocalScale();

        EXPECT_EQ(Tween::Kill(transform, complete), 3);
        bed.Step(60);
        EXPECT_EQ(completions, complete ? 3 : 0);
        EXPECT_EQ(transform.Position(), complete ? Vector3(4, 4, 0) : midway);
        // Completing in order: the delayed scale starts from the first one's end and ends last.
        EXPECT_EQ(transform.LocalScale(), complete ? Vector3(2, 2, 2) : midScale);
        EXPECT_TRUE(otherDone);
    }
}

TEST_F(TweenTest, CallbacksMayStartTheNextTweenWhichBeginsInTheNextFrame) {
    GameObject& object = NewObject();
    Transform& transform = object.GetTransform();
    std::vector<long> finished;
    Tween::MoveLocal(transform, {1, 0, 0}, 0.1f).OnComplete([&] {
        finished.push_back(AnimTestBed::Frame());
        Tween::MoveLocal(transform, {1, 1, 0}, 0.1f).OnComplete([&] { finished.push_back(AnimTestBed::Frame()); });
    });
    bed.Step(20);
    EXPECT_EQ(finished, (std::vector<long>{6, 12}));
    EXPECT_EQ(transform.LocalPosition(), Vector3(1, 1, 0));
}

TEST_F(TweenTest, AFailingTweenIsDroppedAndTheOthersGoOn) {
    GameObject& object = NewObject();
    int failures = 0;
    Tween failing = Tween::Value(object, 0, 1, 0.5f, [&](float) {
        ++failures;
        throw std::runtime_error("broken property");
    });
    Tween::MoveLocal(object.GetTransform(), {2, 0, 0}, 0.1f);
    bed.Step(10);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vector3(2, 0, 0));
}

TEST(TweenSystem, TweensNeedTheSystemInstalled) {
    Platform::Runtime runtime({.window = false});
    runtime.Scenes().Register("Bare", [](Platform::Scene& scene) { scene.CreateObject("Object"); });
    runtime.Scenes().Load("Bare");
    GameObject* object = GameObject::Find("Object");
    EXPECT_THROW(Tween::Move(object->GetTransform(), {1, 1, 1}, 1), std::logic_error);
    EXPECT_EQ(Tween::Kill(*object), 0);
}

}  // namespace
