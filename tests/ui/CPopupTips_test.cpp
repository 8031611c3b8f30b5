/*
 * Drives the popup tips through a simulated scene and checks their timing and placement. The
 * floating tips go through CUI::PopupTips into a container that shows one at once or queues it, so
 * tests advance the scene with Frames and then read what stands on the tips layer. The item tip is
 * placed against a target object and closed by a tap on its background. A frame is a sixtieth of a
 * second here, which turns the frame counts into the delays being checked.
 */
#include "ui/CPopupTips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CImageClicker.h"

namespace {

using platform::Object;

class CPopupTipsTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
    }
    // Every tip now on screen, by its text, in container order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (CPopupTips* t : CUI::GetUIs<CPopupTips>(CUI::LAYER_TIPS)) out.push_back(t->txt->text);
        return out;
    }
    static double Now() { return platform::Time::UnscaledTime(); }
};

TEST_F(CPopupTipsTest, TipsRaisedTogetherAppearInOrderAtLeastATenthApart) {
    Frames(12);  // well past the start-up, so the first shows at once
    CUI::PopupTips("一");
    CUI::PopupTips("二");
    CUI::PopupTips("三");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"一"}));
    std::vector<double> at{Now()};
    for (int i = 0; i < 60 && at.size() < 3; ++i) {
        // A time is noted when the count grows, once per frame. Two tips appearing in the same
        // frame would leave fewer than three times and fail the size check below.
        const std::size_t before = Shown().size();
        Frames(1);
        if (Shown().size() > before) at.push_back(Now());
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"一", "二", "三"}));
    ASSERT_EQ(at.size(), 3u);
    EXPECT_GT(at[1] - at[0], 0.1 - 1e-6);
    EXPECT_GT(at[2] - at[1], 0.1 - 1e-6);
}

TEST_F(CPopupTipsTest, ATipSoonAfterTheLastWaitsEvenWithAnEmptyQueue) {
    Frames(12);
    CUI::PopupTips("a");
    Frames(3);  // 0.05 s
    // Only 3 frames, 0.05 s, have passed since "a", so "b" must wait in the deque. Four more make
    // 7/60 = 0.117 s, past the tenth of a second, and it comes out.
    CUI::PopupTips("b");
    auto* c = CUI::GetUI<CPopupTipsContainer>(CUI::LAYER_TIPS);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->deque.size(), 1u);
    EXPECT_EQ(Shown().size(), 1u);
    Frames(4);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_TRUE(c->deque.empty());
}

TEST_F(CPopupTipsTest, ATipRisesFadesAndIsGone) {
    Frames(12);
    CUI::PopupTips("钻石不足");
    CPopupTips* tip = CUI::GetUI<CPopupTips>(CUI::LAYER_TIPS);
    ASSERT_NE(tip, nullptr);
    // The tip destroys itself, so it is watched through a handle, which reads null once the object
    // is gone.
    platform::Handle<Object> o(&tip->object());
    Frames(6);  // the pause
    const float y0 = o->transform().localPosition().y;
    Frames(60);  // the rise
    EXPECT_GT(o->transform().localPosition().y, y0);
    EXPECT_NEAR(o->transform().localPosition().y, 200.0f, 1.0f);
    Frames(60);
    EXPECT_EQ(o.Get(), nullptr);
}

TEST_F(CPopupTipsTest, TheItemTipStaysInsideTheScreenAndSitsBelowItsTarget) {
    Object* target = CUI::Create("CCardMainUI", CUI::LAYER_ENTRY_LAYER);
    ASSERT_NE(target, nullptr);
    auto& targetRect = platform::RectTransform::Of(*target);
    targetRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    targetRect.SetSizeDelta({40, 40});
    const float s = CUI::canvas->transform().localScale().x;
    struct Case {
        float targetX;
        bool clampLeft, clampRight;
    };
    for (const Case& c : {Case{5, true, false}, Case{360, false, false}, Case{715, false, true}}) {
        target->transform().SetPosition({c.targetX, 640, 0});
        CItemPopupTips* tip = CUI::PopupTipsItem(target, "说明");
        ASSERT_NE(tip, nullptr);
        Object* box = tip->goContent.Get();
        const float w = platform::RectTransform::Of(*box).rect().width;
        // The box keeps 10 canvas units from the screen edge. Sizes are in canvas units and
        // positions are not, hence the factor s on both the half width and the gap.
        const float margin = w * s * 0.5f + s * 10.0f;
        const glm::vec3 p = box->transform().position();
        const float expectedX = c.clampLeft    ? margin
                                : c.clampRight ? platform::Screen::width() - margin
                                               : c.targetX;
        EXPECT_FLOAT_EQ(p.x, expectedX) << c.targetX;
        EXPECT_FLOAT_EQ(p.y, 640 - (40 * s * 0.5f + s * 10.0f)) << c.targetX;
        // No frame has run since the tip was made, so its opening has not begun and the box still
        // has scale zero, though its position is already final.
        EXPECT_EQ(box->transform().localScale(), glm::vec3(0.0f));
    }
}

TEST_F(CPopupTipsTest, TouchingTheDarkBackgroundClosesTheItemTipInAFifthOfASecond) {
    Object* target = CUI::Create("CCardMainUI", CUI::LAYER_ENTRY_LAYER);
    CItemPopupTips* tip = CUI::PopupTipsItem(target, "说明");
    ASSERT_NE(tip, nullptr);
    platform::Handle<Object> o(&tip->object());
    Frames(12);  // opened, and its background bound at start
    ASSERT_NE(o->GetComponent<CImageClicker>(), nullptr);
    ui_test::TapAt({20, 20});  // a corner of the dark background
    Frames(7);  // 0.15 s with the tap's two frames
    EXPECT_NE(o.Get(), nullptr);
    // The tap's 2 frames and the 7 after it make 9/60 = 0.15 s, when the tip still exists. These 6
    // bring it to 0.25 s, past the 0.2 s closing.
    Frames(6);
    EXPECT_EQ(o.Get(), nullptr);
}

}  // namespace
