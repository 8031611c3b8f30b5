#include "ui/CPopupTips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/UITestSupport.h"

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
    platform::Handle<Object> o(&tip->object());
    Frames(6);  // the pause
    const float y0 = o->transform().localPosition().y;
    Frames(60);  // the rise
    EXPECT_GT(o->transform().localPosition().y, y0);
    EXPECT_NEAR(o->transform().localPosition().y, 200.0f, 1.0f);
    Frames(60);
    EXPECT_EQ(o.Get(), nullptr);
}

}  // namespace
