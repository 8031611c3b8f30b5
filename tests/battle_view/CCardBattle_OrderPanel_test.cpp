// The order panel from the real button template: inserting and relabelling, the
// pop-up and hiding, focus, gray and clickable states, alpha, blinks, badges, tips,
// clicks through pointer input, and indexes outside the row.
#include "battle_view/CCardBattle_OrderPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_view/CCardBattle_LinkLine.h"
#include "core/CSequenceMgrEx.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/HudWidgetScene.h"
#include "ui/CImageClicker.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Image;
using platform::Object;

// Runs an order panel built by hand in a HUD scene, with three buttons inserted before each test.
// The tests call the panel by index and then read the buttons' own images, texts and badges, so a
// change must show up in the widgets and not just in the panel's state. Focus and blinking are
// tied together: focusing a button, or focusing -1, ends the blinks in the row, and a click
// focuses first and runs its action last. Time passes just when a test calls Frames or Run, and
// work put off to a later frame needs such a call before it can be checked.
class OrderPanelTest : public HudWidgetScene {
protected:
    void SetUp() override {
        HudWidgetScene::SetUp();
        auto& r = Rect("OrderPanel", {360, 120});
        r.transform().SetLocalPosition({0, -300, 0});
        // A leftover child of the template is removed on wake-up.
        Rect("Leftover", {10, 10}, &r.object());
        auto* layout = r.object().AddComponent<platform::HorizontalLayoutGroup>();
        layout->spacing = 20;
        layout->childAlignment = platform::TextAnchor::MiddleCenter;
        layout->childForceExpandWidth = false;
        layout->childForceExpandHeight = false;
        panel = r.object().AddComponent<CCardBattle_OrderPanel>();
        panel->InitHide();
        const char* names[3] = {"移动", "攻击", "技能"};
        const char* sprites[3] = {"ui2_act_icon_move", "ui2_act_icon_attack", "ui2_act_icon_skill"};
        // The callback copies i, so each button keeps its own index after the loop ends; a
        // reference to i would dangle by the time of a click.
        for (int i = 0; i < 3; ++i)
            panel->InsertOrderButton(i, names[i], sprites[i], [this, i] { clicks.push_back(i); });
        // One frame passes before the test body, so removals and layout put off to the next frame
        // are done. The child count of exactly 3 in the first test relies on the leftover being
        // gone.
        Frames(1);
    }
    CCardBattle_OrderPanelButton* B(int i) { return panel->Button(i); }
    // Counts buttons, not blink effects, so a button started twice still adds 1.
    int Blinking() {
        int n = 0;
        for (auto* b : panel->Buttons()) n += b->IsBlinking() ? 1 : 0;
        return n;
    }
    // Counts the highlights that really exist on the buttons, apart from the index the panel
    // reports, so the tests can hold the two against each other.
    int Focused() {
        int n = 0;
        for (auto* b : panel->Buttons()) n += b->focusImage ? 1 : 0;
        return n;
    }
    CCardBattle_OrderPanel* panel = nullptr;
    // Records the clicks in order: the pushed value is the button's index, or 10 for the
    // relabelled button.
    std::vector<int> clicks;
};

TEST_F(OrderPanelTest, ButtonsComeFromTheTemplateAndAreRelabelledInPlace) {
    ASSERT_EQ(panel->Buttons().size(), 3u);
    EXPECT_EQ(panel->object().childCount(), 3u);
    EXPECT_EQ(B(1)->buttonText->text(), "攻击");
    EXPECT_EQ(B(2)->image->sprite->name, "ui2_act_icon_skill");
    // Each button clicks with the button-select sound.
    CClickerSound* sound = B(0)->object().GetComponent<CImageClicker>()->clickerSound.Get();
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(static_cast<bool>(sound->funcSound));
    CCardBattle_OrderPanelButton* again = panel->InsertOrderButton(
        1, "烈焰斩", "ui2_act_icon_skill", [this] { clicks.push_back(10); });
    // Inserting at an index already in use returns the same button, so pointers held to it stay
    // valid and the row stays at three.
    EXPECT_EQ(again, B(1));
    EXPECT_EQ(panel->Buttons().size(), 3u);
    EXPECT_EQ(B(1)->buttonText->text(), "烈焰斩");
    panel->SetOrderButtonText(2, "旋风");
    EXPECT_EQ(B(2)->buttonText->text(), "旋风");
    // A missing sprite shows the placeholder; the button stays usable.
    B(2)->SetImage("no_such_sprite");
    ASSERT_NE(B(2)->image->sprite, nullptr);
    EXPECT_EQ(B(2)->image->sprite->name, "miss_texture");
    panel->FocusButton(2);
    EXPECT_EQ(panel->GetFocusingIndex(), 2);
}

TEST_F(OrderPanelTest, ShowPopsUpInPlainSecondsAndHideEndsIt) {
    for (float rate : kRates) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        EXPECT_FALSE(panel->IsShow());
        EXPECT_EQ(panel->transform().localPosition(), panel->hidePos);
        EXPECT_EQ(panel->hidePos, panel->origPos + glm::vec3(55555, 55555, 0));
        EXPECT_EQ(panel->transform().localScale(), glm::vec3(0));
        panel->Show();
        EXPECT_TRUE(panel->IsShow());
        EXPECT_EQ(panel->transform().localPosition(), panel->origPos);
        // The durations are passed without Sec, so the same 0.1 and 0.2 seconds must hold at each
        // battle rate. The scale is part way after 0.1 and reaches 1 by 0.2; the extra 1e-4
        // carries the clock past the end in spite of rounding.
        Run(0.1);
        EXPECT_GT(panel->transform().localScale().x, 0.05f);
        EXPECT_LT(panel->transform().localScale().x, 0.99f);
        Run(0.1 + 1e-4);
        EXPECT_NEAR(panel->transform().localScale().x, 1.0f, 1e-4f);
        // Hiding in the middle of a show stays hidden.
        panel->Show();
        Run(0.05);
        panel->Hide();
        // 0.3 seconds is longer than the whole pop-up, so a show sequence still alive after Hide
        // would have scaled the panel up again by now.
        Run(0.3);
        EXPECT_FALSE(panel->IsShow());
        EXPECT_EQ(panel->transform().localScale(), glm::vec3(0));
        EXPECT_EQ(panel->transform().localPosition(), panel->hidePos);
        panel->Show();
        // No frame runs between Show and HideImm, so this covers a show cancelled before its first
        // step. It also leaves the panel hidden, which the first check of the next rate needs.
        panel->HideImm();
        Run(0.3);
        EXPECT_EQ(panel->transform().localScale(), glm::vec3(0));
    }
}

TEST_F(OrderPanelTest, FocusHighlightsOneAndEndsEveryBlink) {
    panel->StartOrderButtonBlink(0);
    panel->StartOrderButtonBlink(2);
    panel->StartOrderButtonBlink(2);
    Frames(1);
    EXPECT_EQ(Blinking(), 2);
    // Button 2 was started twice, yet there is one blinker under it: a second start adds no second
    // frame.
    EXPECT_EQ(B(2)->tranBlink->object().GetComponentsInChildren<CCardBattle_Blinker>().size(), 1u);
    auto* frame = B(2)->tranBlink->object().GetComponentInChildren<CCardBattle_Blinker>();
    EXPECT_EQ(frame->shapeStr, "circle");
    EXPECT_EQ(frame->wSpace, 5.0f);
    panel->FocusButton(1);
    EXPECT_EQ(panel->GetFocusingIndex(), 1);
    EXPECT_EQ(Focused(), 1);
    ASSERT_TRUE(B(1)->focusImage);
    Object& focus = B(1)->focusImage->object();
    EXPECT_EQ(focus.name(), "focus");
    // The highlight has to come first among its siblings, ahead of whatever else sits under the
    // same parent.
    EXPECT_EQ(focus.siblingIndex(), 0);
    EXPECT_EQ(B(1)->focusImage->sprite->name, "ui2_act_icon_highline");
    // IsBlinking turns false at once, but the blinker components are looked for only after another
    // frame, since their objects may outlive the call until then.
    EXPECT_EQ(Blinking(), 0);
    Frames(1);
    EXPECT_TRUE(panel->object().GetComponentsInChildren<CCardBattle_Blinker>().empty());
    B(1)->AddFocusImage();  // one highlight at most
    EXPECT_EQ(B(1)->tranFocus->object().childCount(), 1u);
    panel->FocusButton(2);
    EXPECT_EQ(Focused(), 1);
    EXPECT_TRUE(B(2)->focusImage);
    panel->StartOrderButtonBlink(0);
    // -1 means no focus: it removes the highlight and also ends the blink just started on button
    // 0.
    panel->FocusButton(-1);
    EXPECT_EQ(panel->GetFocusingIndex(), -1);
    EXPECT_EQ(Focused(), 0);
    EXPECT_EQ(Blinking(), 0);
    // 7 is past the last index, 2, so it must not be stored as the focused index.
    panel->FocusButton(7);
    EXPECT_EQ(panel->GetFocusingIndex(), -1);
}

TEST_F(OrderPanelTest, GrayClickableAndAlpha) {
    panel->SetOrderButtonGray(0, true);
    EXPECT_EQ(B(0)->image->material, CUtil::kGrayMaterial);
    EXPECT_EQ(B(0)->imgEnergy->material, CUtil::kGrayMaterial);
    // Clears the gray from both images. Without this step the energy icon would still be gray
    // below, and the check that the clickable state leaves it alone would fail.
    panel->SetOrderButtonGray(0, false);
    panel->SetOrderButtonClickable(0, false);
    EXPECT_EQ(B(0)->image->material, CUtil::kGrayMaterial);  // not clickable is gray
    EXPECT_TRUE(B(0)->imgEnergy->material.empty());          // the energy icon as left
    EXPECT_FALSE(B(0)->object().GetComponent<CImageClicker>()->IsEnabled());
    panel->SetOrderButtonClickable(0, true);
    EXPECT_TRUE(B(0)->image->material.empty());
    EXPECT_TRUE(B(0)->object().GetComponent<CImageClicker>()->IsEnabled());
    // Alpha keeps only the low byte of the integer: 300 becomes 300 - 256 = 44, or about 0.173,
    // 256 becomes 0 and -1 becomes 255. Values are wrapped, not clamped.
    struct Case {
        int a;
        int byte;
    } cases[] = {{255, 255}, {128, 128}, {256, 0}, {300, 44}, {0, 0}, {-1, 255}};
    for (const Case& c : cases) {
        panel->SetOrderButtonAlpha(1, c.a);
        // The tolerance is far below one byte step, 1/255 or about 0.0039, so a value off by one
        // fails.
        EXPECT_NEAR(B(1)->image->color.a, c.byte / 255.0f, 1e-4f) << c.a;
        EXPECT_NEAR(B(1)->buttonText->color().a, c.byte / 255.0f, 1e-4f) << c.a;
    }
}

TEST_F(OrderPanelTest, EnergyBadgeAndTips) {
    // Only zero hides the badge; a negative count is shown as it is. The last zero follows shown
    // counts, to check that a visible badge is hidden again.
    struct Case {
        int count;
        bool shown;
        const char* text;
    } cases[] = {{0, false, ""}, {3, true, "3"}, {-1, true, "-1"}, {0, false, ""}};
    for (const Case& c : cases) {
        panel->ShowOrderButtonEnergy(2, c.count);
        EXPECT_EQ(B(2)->tranEnergyPanel->object().activeSelf(), c.shown) << c.count;
        if (c.shown) {
            EXPECT_EQ(B(2)->energyText->text(), c.text);
        }
    }
    panel->ShowOrderButtonTipsText(0, "能量不足");
    EXPECT_EQ(B(0)->textTips->text, "能量不足");
}

TEST_F(OrderPanelTest, ClickFocusesStopsBlinksThenActs) {
    // A hidden panel has zero scale and sits 55555 units away on both axes, so it must be shown
    // and fully popped up before a tap can land on a button.
    panel->Show();
    Run(0.3);
    panel->StartOrderButtonBlink(0);
    panel->StartOrderButtonBlink(1);
    Frames(1);
    // Starts as true so that the later check fails if the action never runs.
    bool blinkingWhenActed = true;
    // Inserting at index 2 again replaces the action from SetUp. The new one looks at the panel
    // from inside the click, where focus must already be 2 and the blinks over. It holds
    // references to locals, so it may run only while this test is running.
    panel->InsertOrderButton(2, "技能", "ui2_act_icon_skill", [&] {
        clicks.push_back(2);
        blinkingWhenActed = Blinking() > 0;
        EXPECT_EQ(panel->GetFocusingIndex(), 2);
    });
    ui_test::TapAt(ui_test::ScreenPointOf(B(2)->object()));
    Frames(1);
    // Exactly one entry: had the replaced action run as well, the list would hold 2 twice.
    ASSERT_EQ(clicks, std::vector<int>{2});
    EXPECT_FALSE(blinkingWhenActed);
    EXPECT_TRUE(B(2)->focusImage);
    // A disabled button takes no clicks.
    panel->SetOrderButtonClickable(0, false);
    // The action of button 0 would push 0, so an unchanged list proves that the tap was ignored.
    ui_test::TapAt(ui_test::ScreenPointOf(B(0)->object()));
    Frames(1);
    EXPECT_EQ(clicks, std::vector<int>{2});
}

TEST_F(OrderPanelTest, IndexesOutsideTheRowDoNothing) {
    // 3 is the first index past the row of 0 to 2, -1 lies just before it, and 100 is far outside.
    for (int bad : {3, -1, 100}) {
        SCOPED_TRACE(bad);
        panel->SetOrderButtonText(bad, "x");
        panel->SetOrderButtonGray(bad, true);
        panel->SetOrderButtonClickable(bad, false);
        panel->SetOrderButtonAlpha(bad, 0);
        panel->StartOrderButtonBlink(bad);
        panel->ShowOrderButtonEnergy(bad, 5);
        panel->ShowOrderButtonTipsText(bad, "x");
        panel->StopOrderButtonBlink(bad);
    }
    // The values passed above differ from the starting ones, so an index clamped or wrapped onto a
    // real button would show up here as an "x", a gray material, zero alpha or a badge.
    for (auto* b : panel->Buttons()) {
        EXPECT_NE(b->buttonText->text(), "x");
        EXPECT_TRUE(b->image->material.empty());
        EXPECT_FLOAT_EQ(b->image->color.a, 1.0f);
        EXPECT_FALSE(b->IsBlinking());
        EXPECT_FALSE(b->tranEnergyPanel->object().activeSelf());
        EXPECT_EQ(b->textTips->text, "");
    }
}

}  // namespace
