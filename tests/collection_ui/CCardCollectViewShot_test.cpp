// The collection view drawn off-screen, written as collection_view.png in the working
// folder and checked by pixel probes: the title bar, the cards in colour and in grey,
// and the close button. Without an EGL display it is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "collection_ui/CCardCollectEditUI2.h"
#include "collection_ui/CCardCollectViewUI.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardCollect_MenuUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

namespace {

std::string Text(glm::ivec4 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

int Spread(glm::ivec4 c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

bool Near(glm::ivec4 got, glm::ivec4 want, int tolerance = 12) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance) return false;
    return true;
}

bool Near(glm::ivec4 got, int hex) {
    return Near(got, glm::ivec4((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255));
}

class CollectionViewShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    ScreenDriver driver{"collection_shot"};
};

TEST_F(CollectionViewShotTest, CardsInColourAndGreyUnderTheTitleBar) {
    auto* view = CUI::Create<CCardCollectViewUI>("CCardCollectViewUI", CUI::LAYER_UI_LAYER2);
    ASSERT_NE(view, nullptr);
    ScreenDriver::Frames(120);
    std::string error;
    auto frame = ScreenDriver::Screenshot("collection_view.png", &error);
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << error;
    const auto px = [&](int x, int y) { return ScreenDriver::PixelAt(*frame, {x, y}); };
    // Four columns of cards from the top of the list: 剑士 (1003) and 弓箭手 (2003), the
    // new player's cards, are in colour (their green face); 盾卫 (1001) and 猎手 (2001),
    // never owned, are grey.
    for (glm::ivec2 owned : {glm::ivec2{572, 230}, glm::ivec2{572, 815}}) {
        const glm::ivec4 c = px(owned.x, owned.y);
        EXPECT_GT(c.g, c.r + 40) << owned.x << "," << owned.y << " " << Text(c);
        EXPECT_GT(c.g, c.b + 40) << owned.x << "," << owned.y << " " << Text(c);
    }
    for (glm::ivec2 grey : {glm::ivec2{147, 260}, glm::ivec2{147, 845}}) {
        const glm::ivec4 c = px(grey.x, grey.y);
        EXPECT_LT(Spread(c), 16) << grey.x << "," << grey.y << " " << Text(c);
        EXPECT_GT(c.r, 60) << Text(c);
    }
    // The view's own dark blue below the list and around the close button.
    EXPECT_TRUE(Near(px(360, 1160), 0x2A3E58)) << Text(px(360, 1160));
    EXPECT_TRUE(Near(px(20, 1250), 0x2A3E58)) << Text(px(20, 1250));
    // The close button's face differs from the background behind it.
    EXPECT_FALSE(Near(px(270, 1200), 0x2A3E58)) << Text(px(270, 1200));
    // The title bar spans the top.
    EXPECT_FALSE(Near(px(40, 90), 0x2A3E58)) << Text(px(40, 90));
    EXPECT_TRUE(Near(px(40, 90), px(680, 8))) << Text(px(40, 90)) << Text(px(680, 8));
}

// The editor with its menu slid in, written as editor_menu.png: the selected tab in its
// bright look beside the plain ones, and the menu's four buttons over the dark backing.
TEST_F(CollectionViewShotTest, EditorTabsAndMenu) {
    ASSERT_TRUE(ScreenDriver::Tap("CCardBottomBarUI/Deck"));
    auto* editor = CUI::GetUI<CCardCollectEditUI2>(CUI::LAYER_UI_LAYER1);
    ASSERT_NE(editor, nullptr);
    ScreenDriver::Frames(90);
    ScreenDriver::Tap(*editor->buttons[1].Get());
    ScreenDriver::Run(0.5);
    auto* menu = CUI::GetUI<CCardCollect_MenuUI>(CUI::LAYER_UI_LAYER2);
    ASSERT_NE(menu, nullptr);
    std::string error;
    auto frame = ScreenDriver::Screenshot("editor_menu.png", &error);
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << error;
    // World points have y up from the bottom; the frame's rows run from the top.
    const auto px = [&](glm::vec2 p) {
        return ScreenDriver::PixelAt(*frame, {p.x, static_cast<float>(frame->height) - p.y});
    };
    // A point of a tab's face left of its label.
    const auto tabFace = [](const CCardCollect_ListTabItem3& tab) {
        const platform::Rect r = platform::RectTransform::Of(tab.imgContent->object()).WorldRect();
        return glm::vec2(r.xMin() + 10, r.center().y);
    };
    ASSERT_TRUE(editor->checkListTabItem);
    int plain = 0;
    for (auto* tab : editor->object().GetComponentsInChildren<CCardCollect_ListTabItem3>()) {
        const glm::ivec4 c = px(tabFace(*tab));
        if (tab == editor->checkListTabItem.Get()) {
            EXPECT_GT(c.r, c.b + 40) << "the selected tab is gold " << Text(c);
        } else {
            ++plain;
            EXPECT_LE(c.r, c.b) << "a plain tab is dim grey over the blue " << Text(c);
        }
    }
    EXPECT_EQ(plain, 3);
    // The menu's buttons are in place with their faces opaque; between two of them the
    // dark backing dims the editor.
    for (const auto& b : menu->buttons) {
        const platform::Rect r = platform::RectTransform::Of(*b.Get()).WorldRect();
        const glm::ivec4 c = px({r.xMin() + 24, r.center().y});
        EXPECT_GT(c.r, c.b + 30) << Text(c);
    }
    const platform::Rect r0 = platform::RectTransform::Of(*menu->buttons[0].Get()).WorldRect();
    const platform::Rect r1 = platform::RectTransform::Of(*menu->buttons[1].Get()).WorldRect();
    const float between = (std::max(r0.yMin(), r1.yMin()) + std::min(r0.yMax(), r1.yMax())) / 2;
    const glm::ivec4 gap = px({r0.center().x, between});
    EXPECT_LT(gap.r + gap.g + gap.b, 200) << Text(gap);
}

}  // namespace
