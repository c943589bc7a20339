#pragma once

#include <memory>
#include <vector>

#include "platform/AlphaTarget.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/TweenSystem.h"

namespace AnimTests {

// A logic-only runtime with both animation systems, 1/60 s frames and one empty scene.
class AnimTestBed {
public:
    AnimTestBed() : _runtime({.window = false, .fixedDt = true}) {
        Platform::AnimatorSystem::Install(_runtime);
        Platform::TweenSystem::Install(_runtime);
        _runtime.Scenes().Register("Test", [](Platform::Scene&) {});
        _scene = &_runtime.Scenes().Load("Test");
    }

    Platform::Scene& Scene() { return *_scene; }
    Platform::Runtime& Runtime() { return _runtime; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _runtime.RunFrame(1.0f / 60.0f);
    }
    static long Frame() { return static_cast<long>(Platform::Time::FrameCount()); }

private:
    Platform::Runtime _runtime;
    Platform::Scene* _scene = nullptr;
};

// Stands in for a sprite or an image: something with an opacity.
class FadeProbe : public Platform::Component, public Platform::AlphaTarget {
public:
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

private:
    float _alpha = 1;
};

}  // namespace AnimTests
