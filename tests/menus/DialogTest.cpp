#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MenuTestBed.h"
#include "menus/BaseDialog.h"
#include "menus/DialogBackdrop.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/DialogAnimations.h"
#include "scenes/DialogViews.h"
#include "scenes/MenuStyle.h"

namespace {

using Engine::Dialog::BaseDialog;
using Engine::Dialog::DialogBackdrop;
using Platform::Animator;
using Platform::GameObject;

// The hint dialogs add nothing to the base; this one stands for them.
class PlainDialog : public BaseDialog {};

// A screen with the shared backdrop and two dialogs over it.
void BuildDialogScreen(Platform::Scene& scene) {
    GameObject& canvas = Scenes::MenuStyle::CreateCanvas(scene);
    DialogBackdrop& backdrop = Scenes::DialogViews::Backdrop(canvas);
    for (const char* name : {"First", "Second"}) {
        GameObject& dialog = Platform::UiBuilder::Element(canvas, name, Platform::UiLayout::Fill());
        dialog.AddComponent<Platform::CanvasGroup>().SetAlpha(0);
        Platform::UiBuilder::Element(dialog, "Panel", {});
        dialog.AddComponent<Animator>(Scenes::DialogAnimations::Dialog("Dialog", "Panel"));
        dialog.AddComponent<PlainDialog>().DialogBackdrop = &backdrop;
        dialog.SetActive(false);
    }
}

class Dialogs : public testing::Test {
protected:
    void SetUp() override {
        bed.host.Register("MainMenu", BuildDialogScreen);
        // Every frame as drawn: which states the backdrop entered, and what the first dialog showed.
        bed.host.Runtime().AddStageHandler(Platform::Runtime::Stage::Render, [this] { Watch(); });
        bed.Start();
    }

    void Watch() {
        const GameObject* backdrop = GameObject::Find("DialogBackdrop");
        if (!backdrop) return;
        const std::string& state = backdrop->GetComponent<Animator>()->GetCurrentStateName();
        if (state != lastBackdropState) ++backdropEntries[state];
        lastBackdropState = state;
    }

    BaseDialog& Dialog(const char* name) { return *GameObject::Find(name)->GetComponent<BaseDialog>(); }
    DialogBackdrop& Backdrop() { return *GameObject::Find("DialogBackdrop")->GetComponent<DialogBackdrop>(); }
    GameObject& BackdropObject() { return *GameObject::Find("DialogBackdrop"); }
    bool StepUntilHidden(BaseDialog& dialog) {
        return bed.host.StepUntil([&] { return !dialog.Visible; });
    }
    bool StepUntilBackdropGone() {
        return bed.host.StepUntil([&] { return !BackdropObject().ActiveSelf(); });
    }

    MenuTest::MenuTestBed bed;
    std::map<std::string, int> backdropEntries;
    std::string lastBackdropState;
};

TEST_F(Dialogs, TwoDialogsRaiseTheBackdropOnceAndItFadesOnlyAfterTheLastHasClosed) {
    Dialog("First").Show();
    bed.host.Step(2);
    Dialog("Second").Show();
    bed.host.Step(30);
    EXPECT_EQ(Backdrop().ShowCount(), 2);

    Dialog("First").Close();
    ASSERT_TRUE(StepUntilHidden(Dialog("First")));
    bed.host.Step(30);
    EXPECT_TRUE(BackdropObject().ActiveSelf()) << "the second dialog is still open";
    EXPECT_EQ(backdropEntries["DialogBackdrop_Hide"], 0);

    Dialog("Second").Close();
    ASSERT_TRUE(StepUntilBackdropGone());
    EXPECT_EQ(backdropEntries["DialogBackdrop_Show"], 1);
    EXPECT_EQ(backdropEntries["DialogBackdrop_Hide"], 1);
    EXPECT_EQ(Backdrop().ShowCount(), 0);
}

TEST_F(Dialogs, StayVisibleAndBlockPlayUntilTheHideAnimationHasEnded) {
    BaseDialog& dialog = Dialog("First");
    Animator& animator = *dialog.GetComponent<Animator>();
    dialog.Show();
    EXPECT_TRUE(bed.Engine().GamePlayBlocked());
    bed.host.Step(30);
    dialog.Close();

    int framesInHide = 0;
    std::string stateBefore;
    while (dialog.Visible) {
        stateBefore = animator.GetCurrentStateName();
        bed.host.Step();
        if (animator.IsInState(BaseDialog::HideState)) {
            ++framesInHide;
            EXPECT_TRUE(dialog.Visible);
            EXPECT_TRUE(bed.Engine().GamePlayBlocked());
        }
        ASSERT_LT(framesInHide, 120) << "never reached " << BaseDialog::IdleState;
    }
    EXPECT_GT(framesInHide, 3) << "the hide animation plays over several frames";
    EXPECT_EQ(stateBefore, BaseDialog::IdleState) << "released only once the resting state is reached";
    EXPECT_FALSE(bed.Engine().GamePlayBlocked());
    EXPECT_FALSE(dialog.GetGameObject().ActiveSelf());
}

TEST_F(Dialogs, CloseFromCodePlaysTheClickAsAButtonWould) {
    Dialog("First").Show();
    bed.host.Step(30);
    ASSERT_FALSE(bed.ClickUi().IsPlaying());
    Dialog("First").Close();
    EXPECT_TRUE(bed.ClickUi().IsPlaying());
}

TEST_F(Dialogs, ShowOnAVisibleDialogCountsItOnce) {
    Dialog("First").Show();
    bed.host.Step(5);
    Dialog("First").Show();
    EXPECT_EQ(Backdrop().ShowCount(), 1);
    Dialog("First").Close();
    ASSERT_TRUE(StepUntilBackdropGone()) << "one close takes the backdrop down";
}

TEST_F(Dialogs, CloseOnAClosingOrHiddenDialogLeavesTheCountAlone) {
    Dialog("First").Show();
    Dialog("Second").Show();
    bed.host.Step(30);
    Dialog("First").Close();
    bed.host.Step(2);
    Dialog("First").Close();
    EXPECT_EQ(Backdrop().ShowCount(), 1);
    ASSERT_TRUE(StepUntilHidden(Dialog("First")));
    Dialog("First").Close();
    EXPECT_EQ(Backdrop().ShowCount(), 1);
    bed.host.Step(30);
    EXPECT_TRUE(BackdropObject().ActiveSelf()) << "the second dialog keeps its backdrop";
}

TEST_F(Dialogs, ADialogOpenedWhileTheBackdropFadesKeepsIt) {
    Dialog("First").Show();
    bed.host.Step(30);
    Dialog("First").Close();
    ASSERT_TRUE(bed.host.StepUntil(
        [&] { return BackdropObject().GetComponent<Animator>()->IsInState("DialogBackdrop_Hide"); }));
    Dialog("Second").Show();
    ASSERT_TRUE(StepUntilHidden(Dialog("First")));
    bed.host.Step(60);
    EXPECT_TRUE(BackdropObject().ActiveSelf());
    EXPECT_EQ(Backdrop().ShowCount(), 1);
    EXPECT_EQ(backdropEntries["DialogBackdrop_Show"], 2) << "it comes back up for the second dialog";
}

TEST_F(Dialogs, AShownDialogPopsInFromSmallerAndEndsFullyUp) {
    BaseDialog& dialog = Dialog("First");
    dialog.Show();
    bed.host.Step();
    const GameObject& panel = *dialog.GetGameObject().FindChild("Panel");
    EXPECT_LT(panel.GetTransform().LocalScale().x, 0.95f);
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        bed.host.Step();
        largest = std::max(largest, panel.GetTransform().LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "a slight overshoot";
    EXPECT_LT(largest, 1.05f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::OwnAlpha(dialog.GetGameObject()), 1.0f);
}

}  // namespace
