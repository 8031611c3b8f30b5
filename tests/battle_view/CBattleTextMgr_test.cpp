// The battle's floating texts on the manual clock: kinds, motions, lifetimes,
// the manager's scale, double attacks, managers per parent, and bad input.
#include "battle_view/CBattleTextMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle_view/CParaCurve.h"
#include "core/CSequenceMgrEx.h"
#include "design_data/CColorConf.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle_view/EffectTestScene.h"

namespace {

using platform::Color;
using platform::Handle;
using platform::Object;

// The drop motion picks its sideways direction by comparing with this exact vector, so the tests
// take the manager's own constants instead of writing similar ones.
const glm::vec3 kRight = CBattleTextMgr::kForwardRight;
const glm::vec3 kLeft = CBattleTextMgr::kForwardLeft;
// The usual spot for a popup. MotionOf measures the starting lift from this y, so a popup whose
// motion is to be read has to be popped here, under an unscaled manager.
const glm::vec3 kAt(100, 40, 0);

// The colour table stores bytes, while a label holds a platform Color. Both sides of a comparison
// must be of the same type before EXPECT_EQ can judge them.
Color Byte(const glm::u8vec4& c) {
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

// The test's own names for the five ways a popup can move. MotionOf deduces the value from scale,
// components and height.
enum class Motion { DropBehind, ShoutOut, FloatUp, FloatDown, PopWarn };

// Shared helpers for reading popups back. They rely on the layout that Popup builds: the popup is
// a child of the manager, and its label is the popup's first child.
class BattleTextTest : public EffectTestScene {
protected:
    // A null parent stands for this layer; OneManagerPerParent checks that naming it outright
    // gives the same manager.
    Object* Layer5() const { return CUI::canvas->GetLayer(CUI::LAYER_SCENE_EFFECT); }
    // The popups under the manager of a parent (layer 5 by default), oldest first.
    std::vector<Object*> Popups(platform::Transform* parent = nullptr) const {
        std::vector<Object*> out;
        // This call makes a manager when the parent has none, so merely asking for the popups can
        // add an object under that parent.
        CBattleTextMgr* mgr = CBattleTextMgr::GetBattleTextMgr(parent);
        for (std::size_t i = 0; mgr && i < mgr->object().childCount(); ++i) {
            Object* c = mgr->object().child(i);
            // A destroyed popup may still be listed as a child while its destruction is pending.
            // Counting it would make a finished text look alive.
            if (!c->IsDestroyPending()) out.push_back(c);
        }
        return out;
    }
    // Returns null for a null popup, for a popup without children and for a first child without
    // rich text, so a caller can assert on the result before using it.
    static platform::RichText* LabelOf(Object* popup) {
        Object* l = popup ? popup->child(0) : nullptr;
        return l ? l->GetComponent<platform::RichText>() : nullptr;
    }
    // The popup's motion, read off what Popup set up before the first frame.
    static Motion MotionOf(Object* popup) {
        // Valid only before time passes: scale, activity and height all change once the steps run.
        const glm::vec3 s = popup->transform().localScale();
        // A popup without a sequence manager is the drop, which starts at a tenth of its size. The
        // other motions are expected to carry both a sequence manager and a canvas group.
        if (!popup->GetComponent<CSequenceMgrEx>()) {
            EXPECT_FLOAT_EQ(s.x, 0.1f);
            return Motion::DropBehind;
        }
        EXPECT_NE(popup->GetComponent<platform::CanvasGroup>(), nullptr);
        // Exact comparison is fine here because the zero is assigned, not computed.
        if (s.x == 0.0f) return Motion::PopWarn;
        // Among the motions left at this point, the plate image singles out the shout, which also
        // starts fully transparent.
        if (popup->GetComponent<platform::Image>()) {
            EXPECT_FLOAT_EQ(popup->GetComponent<platform::CanvasGroup>()->alpha, 0.0f);
            return Motion::ShoutOut;
        }
        EXPECT_FALSE(popup->activeSelf());
        // Rising texts start 10 above the spot and falling ones 80 above it, so 50 separates them.
        // With the spot at y 40, a start at 50 gives 10 and means up, while 120 gives 80 and means
        // down.
        return popup->transform().localPosition().y - kAt.y > 50 ? Motion::FloatDown
                                                                 : Motion::FloatUp;
    }
};

// Every operation: the text, colour, size and motion it makes, and how long the
// popup lives. The texts run on plain seconds, so the battle rate changes nothing.
TEST_F(BattleTextTest, KindsTextsColoursMotionsAndLifetimesAtBothRates) {
    const Color white(1, 1, 1, 1), red(1, 0, 0, 1), green(0, 1, 0, 1);
    // One row per operation; life is in seconds and counts from the call, since every row uses a
    // delay of zero.
    struct Case {
        const char* what;
        std::function<void()> pop;
        std::string text;
        Color color;
        Motion motion;
        double life;
    };
    platform::Transform* const noParent = nullptr;  // layer 5
    // The lifetimes are sums of steps. A shout takes 0.1 + 0.2 + 0.05 + 1 + 0.5 = 1.85, a float
    // 0.7 + 0.35 = 1.05, and a warning 0.1 + 0.1 + 0.8 + 0.4 = 1.4.
    const std::vector<Case> cases = {
        {"normal int", [] { CBattleTextMgr::PopupNormalDamage(-120, kAt, kRight, 56, 0); }, "-120",
         white, Motion::DropBehind, 0.75},
        {"normal text kept", [] { CBattleTextMgr::PopupNormalDamage("-07", kAt, kRight, 56, 0); },
         "-07", white, Motion::DropBehind, 0.75},
        {"critical int", [] { CBattleTextMgr::PopupCriticalDamage(-250, kAt, kLeft, 56, 0); },
         "<sprite=6>-250", red, Motion::DropBehind, 0.75},
        {"critical text read as a number",
         [] { CBattleTextMgr::PopupCriticalDamage("+030", kAt, kLeft, 56, 0); }, "<sprite=6>30",
         red, Motion::DropBehind, 0.75},
        {"dodge shows its word",
         [] { CBattleTextMgr::PopupDodgeDamage("whatever", kAt, kRight, 56, 0); }, "闪避",
         Byte(CColorConf::lightlightBlue), Motion::DropBehind, 0.75},
        {"empty kind is normal",
         [] {
             CBattleTextMgr::Popup("", "5", 56, Color(1, 1, 1, 1), kRight, kAt, 0, nullptr,
                                   nullptr);
         },
         "5", white, Motion::DropBehind, 0.75},
        {"skill", [=] { CBattleTextMgr::PopupSkillText("烈焰斩", kAt, 28, 0, nullptr, noParent); },
         "烈焰斩", white, Motion::ShoutOut, 0.1 + 0.2 + 0.05 + 1 + 0.5},
        {"heal", [] { CBattleTextMgr::PopupHealText(80, kAt, 42, 0); }, "+80", green,
         Motion::FloatUp, 1.05},
        {"buff", [=] { CBattleTextMgr::PopupBuffText("连击", kAt, 32, 0, nullptr, noParent); },
         "连击", Byte(CColorConf::buffColor), Motion::FloatUp, 1.05},
        {"tips", [=] { CBattleTextMgr::PopupTipsText("升级", kAt, 36, 0, nullptr, noParent); },
         "升级", green, Motion::FloatUp, 1.05},
        {"debuff", [=] { CBattleTextMgr::PopupDebuffText("中毒", kAt, 32, 0, nullptr, noParent); },
         "中毒", Byte(CColorConf::debuffColor), Motion::FloatDown, 1.05},
        {"warn", [] { CBattleTextMgr::PopupWarnText("未命中", kAt, 32, 0); }, "未命中",
         Byte(CColorConf::lightBlue), Motion::PopWarn, 1.4},
        {"other",
         [] {
             CBattleTextMgr::Popup("其他", "哈", 32, Color(1, 1, 1, 1), kRight, kAt, 0, nullptr,
                                   nullptr);
         },
         "哈", white, Motion::PopWarn, 1.4},
        {"unknown kind pops as other",
         [] {
             CBattleTextMgr::Popup("奇怪", "x", 32, Color(1, 1, 1, 1), kRight, kAt, 0, nullptr,
                                   nullptr);
         },
         "x", white, Motion::PopWarn, 1.4},
    };
    // The expected lifetimes are the same in both rounds, so a step that followed the battle rate
    // would end about three times too early in the second.
    for (float rate : {1.0f, 3.0f}) {
        CAniTime::SetSpeedRate(rate);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at rate " + std::to_string(rate));
            c.pop();
            std::vector<Object*> made = Popups();
            // Exactly one popup is right only because the previous case waited for its own to be
            // destroyed.
            ASSERT_EQ(made.size(), 1u);
            Object* popup = made[0];
            platform::RichText* label = LabelOf(popup);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(popup->name(), "BattleText");
            EXPECT_EQ(label->text, c.text);
            EXPECT_EQ(label->color, c.color);
            EXPECT_EQ(MotionOf(popup), c.motion);
            // The handle turns null when the popup is destroyed; the raw pointer could not be
            // asked that without touching freed memory.
            Handle<Object> h(popup);
            // The elapsed seconds come back from the wait itself, so the lifetime is measured
            // rather than sampled at a fixed moment.
            const double life = RunUntil([&] { return !h.Get(); });
            EXPECT_NEAR(life, c.life, kSlack);
        }
    }
}

// A popup is a child of the manager and inherits its scale, so place and font size are divided by
// that scale to look the same on screen. At scale 2, x goes from 100 to 50 and the font from 56 to
// 28.
TEST_F(BattleTextTest, FontSizeAndPositionTakeTheManagersScaleOut) {
    platform::RectTransform& overlay = platform::RectTransform::Create("Overlay", Layer5());
    CBattleTextMgr* mgr = CBattleTextMgr::GetBattleTextMgr(&overlay.transform());
    struct Case {
        glm::vec3 scale;
        glm::vec3 local;
        int font;
    } cases[] = {
        {{1, 1, 1}, {100, 40, 0}, 56},
        {{2, 2, 1}, {50, 20, 0}, 28},
        {{3, 3, 1}, {100 / 3.0f, 40 / 3.0f, 0}, 18},  // 18.67 cut towards zero
    };
    for (const Case& c : cases) {
        // The scale has to be set before the call, because the popup's place and font size are
        // worked out when it is made.
        mgr->transform().SetLocalScale(c.scale);
        CBattleTextMgr::Popup("其他", "字", 56, Color(1, 1, 1, 1), kRight, kAt, 0, nullptr,
                              &overlay.transform());
        // No time passes between the cases, so the earlier popups are still there and the newest
        // one is the last.
        Object* popup = Popups(&overlay.transform()).back();
        const glm::vec3 p = popup->transform().localPosition();
        EXPECT_NEAR(p.x, c.local.x, 1e-3f);
        EXPECT_NEAR(p.y, c.local.y, 1e-3f);
        EXPECT_EQ(static_cast<int>(LabelOf(popup)->fontSize), c.font);
    }
}

// Drop behind: small at its place during the delay, then from 80 higher it arcs
// 60 sideways (behind a hero facing right: to the left) and 70 down, growing and
// shrinking; destroyed 0.75 s after the delay.
TEST_F(BattleTextTest, DropBehindArcsBehindTheHeroAndScales) {
    // dx is how far sideways the flight ends, and top is the full size it grows to: 1 for a normal
    // hit, 1.5 for a critical one.
    struct Case {
        glm::vec3 forward;
        bool crit;
        float dx;
        float top;
    } cases[] = {
        {kRight, false, -60, 1.0f},
        {kLeft, false, 60, 1.0f},
        {{0, 1, 0}, false, 60, 1.0f},  // only the exact right vector drifts left
        {kRight, true, -60, 1.5f},
    };
    const float delay = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        SCOPED_TRACE(c.crit);
        const double t0 = Now();
        if (c.crit) {
            CBattleTextMgr::PopupCriticalDamage(9, kAt, c.forward, 56, delay);
        } else {
            CBattleTextMgr::PopupNormalDamage(9, kAt, c.forward, 56, delay);
        }
        Object* popup = Popups().back();
        Handle<Object> h(popup);
        platform::Transform& t = popup->transform();
        // Standing small at its place through the delay.
        Run(delay - 2 * kDt);
        // The run stopped two frames short of the delay, which keeps rounding of the frame times
        // from starting the flight early.
        EXPECT_EQ(t.localPosition(), kAt);
        EXPECT_FLOAT_EQ(t.localScale().x, 0.1f);
        // The curve component is added when the flight starts, so its absence shows that the popup
        // is still waiting.
        EXPECT_EQ(popup->GetComponent<CParaCurve>(), nullptr);
        // The flight: at its middle, the arc's top.
        Run(2 * kDt + 0.375);
        // For a hero facing right the flight runs from (100, 120) to (40, 50): 80 up at the start,
        // then 70 down, which leaves the end 10 above the spot.
        const glm::vec3 start = kAt + glm::vec3(0, 80, 0), end = kAt + glm::vec3(c.dx, 10, 0);
        const glm::vec3 mid = CParaCurve::Parabola(start, end, 150, 0.5f);
        // The frame may fall a little beside the exact middle of the 0.75 s flight, hence the
        // tolerance of two units.
        EXPECT_NEAR(t.localPosition().x, mid.x, 2.0f);
        EXPECT_NEAR(t.localPosition().y, mid.y, 2.0f);
        ASSERT_NE(popup->GetComponent<CParaCurve>(), nullptr);
        EXPECT_EQ(popup->GetComponent<CParaCurve>()->endPos, end);
        EXPECT_FLOAT_EQ(popup->GetComponent<CParaCurve>()->offsetY, 150.0f);
        // Grown to its size at 0.15 s into the flight, held through 0.45 s.
        EXPECT_NEAR(t.localScale().x, c.top, 1e-4f);
        const double life = RunUntil([&] { return !h.Get(); });
        // Measured from the call, so the 0.5 s delay and the 0.75 s flight add up to 1.25. The
        // time since the middle of the flight is printed on a failure.
        EXPECT_NEAR(Now() - t0, 1.25, kSlack) << life;
    }
}

TEST_F(BattleTextTest, TheScaleGoesSmallThenTargetThenHalf) {
    CBattleTextMgr::PopupCriticalDamage(5, kAt, kRight, 56, 0);
    platform::Transform& t = Popups().back()->transform();
    EXPECT_FLOAT_EQ(t.localScale().x, 0.1f);
    Run(0.15);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3f);
    Run(0.3);
    EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3f);
    // One frame short of the end, because the popup is destroyed at 0.75 s and the reference would
    // then be dead. The scale is still slightly above 0.5, which the wider tolerance allows.
    Run(0.3 - kDt);
    EXPECT_NEAR(t.localScale().x, 0.5f, 0.05f);
}

// The three motions run one after another on the same clock. An earlier popup may still be alive
// when the next is made, so the newest is taken from the back of the list.
TEST_F(BattleTextTest, ShoutFloatAndWarnFollowTheirSteps) {
    platform::RectTransform& overlay = platform::RectTransform::Create("Overlay", Layer5());
    platform::Transform* parent = &overlay.transform();
    const float delay = 0.25f;

    // Shout out: invisible through the delay, then up 25 at 1.5 times size, back to 1,
    // a second's hold, a half-second fade.
    CBattleTextMgr::PopupSkillText("烈焰斩", {0, 80, 0}, 28, delay, nullptr, parent);
    Object* shout = Popups(parent).back();
    auto* group = shout->GetComponent<platform::CanvasGroup>();
    auto* plate = shout->GetComponent<platform::Image>();
    platform::RichText* label = LabelOf(shout);
    EXPECT_EQ(plate->sprite, CResources::SafeGetSprite("ui2_dmg_bg_skill"));
    // The plate is fitted to the text with a margin of 28 in width and 14 in height, so text 84
    // wide would get a plate 112 wide.
    EXPECT_FLOAT_EQ(plate->rectTransform().sizeDelta().x, label->preferredWidth() + 28);
    EXPECT_FLOAT_EQ(plate->rectTransform().sizeDelta().y, label->preferredHeight() + 14);
    Run(delay);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Run(0.1);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-3f);
    Run(0.2);
    // It starts at y 80 and rises 25, which gives 105.
    EXPECT_NEAR(shout->transform().localPosition().y, 105.0f, 1e-3f);
    EXPECT_NEAR(shout->transform().localScale().x, 1.5f, 1e-3f);
    // 0.05 s brings the size back to 1, and the further 0.5 s lands in the middle of the one
    // second hold, well away from the fade.
    Run(0.05 + 0.5);
    EXPECT_NEAR(shout->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-3f);

    // Float up and down: hidden through the delay, lifted 10 (down: 80), then 60 in
    // 0.7 s and 30 more in 0.35 s while fading to 0.2.
    for (bool down : {false, true}) {
        SCOPED_TRACE(down);
        if (down) {
            CBattleTextMgr::PopupDebuffText("中毒", {0, 0, 0}, 32, delay, nullptr, parent);
        } else {
            CBattleTextMgr::PopupBuffText("连击", {0, 0, 0}, 32, delay, nullptr, parent);
        }
        Object* f = Popups(parent).back();
        // Upwards the height goes 10, 70, 100; downwards it goes 80, 20, -10.
        const float y0 = down ? 80.0f : 10.0f, sign = down ? -1.0f : 1.0f;
        // The lift is applied at the call, while the popup is still hidden, and not when the delay
        // ends.
        EXPECT_FLOAT_EQ(f->transform().localPosition().y, y0);
        Run(delay - kDt);
        EXPECT_FALSE(f->activeSelf());
        Run(kDt + 0.7);
        EXPECT_TRUE(f->activeSelf());
        EXPECT_NEAR(f->transform().localPosition().y, y0 + sign * 60, 1e-2f);
        // Stops a frame before the popup is destroyed, since f is a raw pointer. Height and alpha
        // are therefore just short of their final values.
        Run(0.35 - kDt);
        EXPECT_NEAR(f->transform().localPosition().y, y0 + sign * 90, 1.0f);
        EXPECT_NEAR(f->GetComponent<platform::CanvasGroup>()->alpha, 0.2f, 0.05f);
    }

    // Pop warn: scale 0 through the delay, 1.5 at 0.1 s, 1 at 0.2 s, held 0.8 s,
    // a linear fade over 0.4 s.
    CBattleTextMgr::PopupWarnText("闪避", {0, 0, 0}, 32, delay);
    // This call names no parent, so the popup belongs to the default layer's manager and not to
    // the overlay's.
    Object* warn = Popups().back();
    Run(delay);
    EXPECT_FLOAT_EQ(warn->transform().localScale().x, 0.0f);
    Run(0.1);
    EXPECT_NEAR(warn->transform().localScale().x, 1.5f, 1e-3f);
    Run(0.1);
    EXPECT_NEAR(warn->transform().localScale().x, 1.0f, 1e-3f);
    // The 0.8 s hold and half of the 0.4 s fade bring the alpha to one half.
    Run(0.8 + 0.2);
    EXPECT_NEAR(warn->GetComponent<platform::CanvasGroup>()->alpha, 0.5f, 0.05f);
}

// Double attacks: the larger half first, the other 0.15 s later, a zero half left out.
TEST_F(BattleTextTest, DoubleAttacksSplitIntoTwoNumbers) {
    // Odd numbers put the extra point into the first half, whatever the sign: 7 gives 4 and 3, -7
    // gives -4 and -3. With 1 the second half is zero, and with 0 both are, so no popup is made.
    struct Case {
        int dmg;
        bool crit;
        std::vector<std::string> texts;
    } cases[] = {
        {7, false, {"4", "3"}},
        {-7, false, {"-4", "-3"}},
        {8, false, {"4", "4"}},
        {1, false, {"1"}},
        {-1, false, {"-1"}},
        {0, false, {}},
        {9, true, {"<sprite=6>5", "<sprite=6>4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dmg);
        const float delay = 0.1f;
        if (c.crit) {
            CBattleTextMgr::PopupCriticalDoubleAttackDamage(c.dmg, kAt, kRight, 56, delay);
        } else {
            CBattleTextMgr::PopupDoubleAttackDamage(c.dmg, kAt, kRight, 56, delay);
        }
        std::vector<Object*> made = Popups();
        ASSERT_EQ(made.size(), c.texts.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(LabelOf(made[i])->text, c.texts[i]);
            EXPECT_EQ(LabelOf(made[i])->color, c.crit ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1));
        }
        // Timing between the halves can be checked only when both exist.
        if (made.size() == 2) {
            // The first jumps up when its delay ends, the second 0.15 s later; each
            // grows to its size 0.15 s after that.
            Run(delay + kDt);
            // The flight starts with a jump of 80, so 60 is passed in its first frame and leaves
            // room for the movement since.
            EXPECT_GT(made[0]->transform().localPosition().y, kAt.y + 60);
            // The second half waits 0.1 + 0.15 = 0.25 s and has not left its place yet.
            EXPECT_EQ(made[1]->transform().localPosition(), kAt);
            Run(0.15);
            EXPECT_GT(made[1]->transform().localPosition().y, kAt.y + 60);
            EXPECT_NEAR(made[0]->transform().localScale().x, c.crit ? 1.5f : 1.0f, 1e-3f);
            Run(0.15);
            EXPECT_NEAR(made[1]->transform().localScale().x, c.crit ? 1.5f : 1.0f, 1e-3f);
        }
        // Even the second half is over after 0.25 + 0.75 = 1 s, so the next case starts from an
        // empty manager.
        Run(1.2);
        EXPECT_TRUE(Popups().empty());
    }
}

// The lookup searches below the given parent, returns an active manager found at any depth there,
// and makes one if it finds none.
TEST_F(BattleTextTest, OneManagerPerParent) {
    CBattleTextMgr* wide = CBattleTextMgr::GetBattleTextMgr();
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->object().name(), "CBattleTextMgr");
    EXPECT_EQ(wide->object().parent(), Layer5());
    EXPECT_EQ(wide->transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(CBattleTextMgr::GetBattleTextMgr(), wide);
    EXPECT_EQ(CBattleTextMgr::GetBattleTextMgr(&Layer5()->transform()), wide);

    // An overlay that holds a manager deeper down gets no second one.
    platform::RectTransform& overlay = platform::RectTransform::Create("Overlay", Layer5());
    platform::RectTransform& inner = platform::RectTransform::Create("Inner", &overlay.object());
    CBattleTextMgr* deep = CBattleTextMgr::GetBattleTextMgr(&inner.transform());
    EXPECT_EQ(CBattleTextMgr::GetBattleTextMgr(&overlay.transform()), deep);
    // The only child is Inner, so asking for the overlay's manager added nothing beside it.
    EXPECT_EQ(overlay.object().childCount(), 1u);

    // An inactive manager does not count.
    platform::RectTransform& other = platform::RectTransform::Create("Other", Layer5());
    CBattleTextMgr* first = CBattleTextMgr::GetBattleTextMgr(&other.transform());
    // After this the parent can hold two managers, with the active one being used.
    first->object().SetActive(false);
    CBattleTextMgr* second = CBattleTextMgr::GetBattleTextMgr(&other.transform());
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->object().activeSelf());
}

TEST_F(BattleTextTest, FinishCallbacksAreNeverCalled) {
    int calls = 0;
    auto cb = [&] { ++calls; };
    CBattleTextMgr::PopupNormalDamage(3, kAt, kRight, 56, 0, cb);
    CBattleTextMgr::PopupDoubleAttackDamage(7, kAt, kRight, 56, 0, cb);
    CBattleTextMgr::PopupWarnText("未命中", kAt, 32, 0, cb);
    CBattleTextMgr::PopupHealText(5, kAt, 42, 0, cb);
    CBattleTextMgr::PopupSkillText("斩", kAt, 28, 0, cb, nullptr);
    // Outlasts the longest text here, the 1.85 s shout. The empty list then shows that the texts
    // have ended, so a count of zero cannot mean that they are still running.
    Run(2.5);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(calls, 0);
}

TEST_F(BattleTextTest, BadInputIsLoggedAndPopsNothing) {
    CDebug::Capture log;
    // The whole text must be one integer that fits: "12a" and "1.5" are not cut to their leading
    // digits, a sign alone is no number, and 99999999999 is beyond a 32-bit int. "-07" and "+030"
    // are accepted in the first test.
    for (const char* bad : {"abc", "1.5", "", "12a", "+", "-", "+-3", "99999999999"}) {
        SCOPED_TRACE(bad);
        log.Clear();
        CBattleTextMgr::PopupNormalDamage(std::string(bad), kAt, kRight, 56, 0);
        CBattleTextMgr::PopupCriticalDamage(std::string(bad), kAt, kRight, 56, 0);
        EXPECT_TRUE(Popups().empty());
        // One line from each of the two calls. The normal text is checked too, although it is
        // shown as it was written.
        EXPECT_EQ(log.Count(), 2) << log.Text();
        EXPECT_TRUE(log.Contains("no number")) << log.Text();
    }
    // A manager scaled to nothing shows nothing (its scale cannot be taken out).
    platform::RectTransform& flat = platform::RectTransform::Create("Flat", Layer5());
    // The manager is made first and flattened afterwards, so that the popup finds this one instead
    // of making a new one at full size.
    CBattleTextMgr::GetBattleTextMgr(&flat.transform())->transform().SetLocalScale({0, 0, 1});
    log.Clear();
    CBattleTextMgr::PopupSkillText("斩", kAt, 28, 0, nullptr, &flat.transform());
    EXPECT_TRUE(Popups(&flat.transform()).empty());
    EXPECT_TRUE(log.Contains("scaled to zero")) << log.Text();
    // Without its label template a popup makes nothing and the caller goes on.
    cache->cachePrefabs.erase(CBattleTextMgr::kLabelTemplate);
    log.Clear();
    CBattleTextMgr::PopupHealText(5, kAt, 42, 0);
    CBattleTextMgr::PopupNormalDamage(5, kAt, kRight, 56, 0);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(log.Contains("label template missing: CuYuanOutline")) << log.Text();
    // Passes the lifetimes of a heal and a drop, so a step left behind by a refused popup would
    // get its turn here.
    Run(1.5);
}

// A popup whose parent goes early: the free steps that come later do nothing.
TEST_F(BattleTextTest, AParentDestroyedMidFlightLeavesNothingRunning) {
    platform::RectTransform& overlay = platform::RectTransform::Create("Overlay", Layer5());
    // After 0.2 s this one is still in its 0.3 s delay while the next is in flight, so the parent
    // goes during both stages.
    CBattleTextMgr::Popup("普通", "12", 56, Color(1, 1, 1, 1), kRight, kAt, 0.3f, nullptr,
                          &overlay.transform());
    CBattleTextMgr::Popup("暴击", "12", 56, Color(1, 0, 0, 1), kRight, kAt, 0.0f, nullptr,
                          &overlay.transform());
    Run(0.2);
    platform::Destroy(&overlay.object());
    CDebug::Capture log;
    // Runs past the moment when the waiting text would have started and when both flights would
    // have ended.
    Run(1.5);
    EXPECT_EQ(log.Count(), 0) << log.Text();
    EXPECT_EQ(Layer5()->FindChild("Overlay"), nullptr);
}

TEST_F(BattleTextTest, TheObserverSeesEveryPopup) {
    std::vector<std::string> seen;
    // The observer is static and captures a local by reference, so it has to be cleared before the
    // test returns.
    CBattleTextMgr::popupObserver = [&](const std::string& k, const std::string& v, int size) {
        seen.push_back(k + ":" + v + ":" + std::to_string(size));
    };
    CBattleTextMgr::PopupDoubleAttackDamage(-7, kAt, kRight, 56, 0);
    CBattleTextMgr::PopupDodgeDamage("x", kAt, kRight, 56, 0);
    CBattleTextMgr::PopupHealText(12, kAt, 42, 0.4f);
    CBattleTextMgr::popupObserver = nullptr;
    // The double attack is reported as two popups, and the dodge with the value 0 instead of the
    // text passed in. The heal is reported at the call although its 0.4 s delay has not begun to
    // run.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"普通:-4:56", "普通:-3:56", "闪避:0:56", "治疗:+12:42"}));
}

}  // namespace
