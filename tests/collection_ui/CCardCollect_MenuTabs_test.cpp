// The deck editor's menu, type tab and slot marker played through their templates in the
// booted game: the tab's two looks, the marker, the menu's slide-in and slide-out by the
// game clock, its bound buttons, its background tap and the guide on its first button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_ui/CCardCollect_MenuUI.h"
#include "core/CMain.h"
#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CRewardManager.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

namespace {

using platform::Object;

// Each test gets a freshly booted game with the guide skipped, so that no guide covers the menu.
// The guide test at the end sets its own stage again.
class MenuTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        ScreenDriver::Frames(2);
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // ASSERT macros need a void function, so a failed creation is recorded with EXPECT and null is
    // returned. The callers must check the pointer before using it.
    static CCardCollect_MenuUI* OpenMenu() {
        auto* menu = CUI::Create<CCardCollect_MenuUI>("CCardCollect_MenuUI", CUI::LAYER_UI_LAYER2);
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // Copies the positions, so a list taken before an animation still holds the resting places
    // while the buttons move.
    static std::vector<glm::vec3> Positions(const CCardCollect_MenuUI& menu) {
        std::vector<glm::vec3> out;
        for (const auto& b : menu.buttons) out.push_back(b->transform().position());
        return out;
    }
    // A button without an Image reports -1, which lies outside the alpha range and therefore fails
    // the EXPECT_NEAR checks.
    static float AlphaOf(const Object& button) {
        const auto* img = button.GetComponent<platform::Image>();
        return img ? img->color.a : -1.0f;
    }
    ScreenDriver driver{"menutabs"};
};

// ---- type tab ----

TEST_F(MenuTabsTest, TabLooksSelectedAndPlain) {
    auto* tab =
        CUI::Create<CCardCollect_ListTabItem3>("CCardCollect_ListTabItem3", CUI::LAYER_UI_LAYER1);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->imgContent && tab->textDesc);
    ScreenDriver::Frames(1);
    platform::Image* img = tab->imgContent.Get();
    DefaultShadowText* label = tab->textDesc.Get();
    // The colour noted at wake-up is the template's.
    EXPECT_EQ(tab->orgColor, img->color);
    // Read before the first SetCheck, because the label's colour changes with the state and the
    // shadow's must not.
    const platform::Color shadow = label->textShadow->color;

    struct Case {
        bool check;
        const char* sprite;
        float alpha;
        glm::vec2 size;
        float labelSize;
        platform::Color labelColor;
    };
    // The selected look comes twice, before and after the plain one, to show that going back
    // restores the sprite, size, font size and alpha in full.
    const Case cases[] = {
        {true, "ui2_tab_on", 1.0f, {120, 80}, 32, platform::Color::FromBytes(217, 224, 39)},
        {false, "ui2_tab_off", 150.0f / 255.0f, {120, 72}, 26, platform::Color::White()},
        {true, "ui2_tab_on", 1.0f, {120, 80}, 32, platform::Color::FromBytes(217, 224, 39)},
    };
    // A colour unlike the template's, with an alpha that neither state uses. If SetCheck went back
    // to the colour noted at wake-up, or left the alpha alone, the checks below would notice.
    img->color = platform::Color(0.2f, 0.4f, 0.6f, 0.3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        tab->SetCheck(c.check);
        ASSERT_NE(img->sprite, nullptr);
        EXPECT_EQ(img->sprite->name, c.sprite);
        // Only the alpha of the current colour changes.
        EXPECT_FLOAT_EQ(img->color.r, 0.2f);
        EXPECT_FLOAT_EQ(img->color.b, 0.6f);
        EXPECT_NEAR(img->color.a, c.alpha, 1e-6);
        EXPECT_EQ(platform::RectTransform::Of(img->object()).sizeDelta(), c.size);
        EXPECT_FLOAT_EQ(label->fontSize(), c.labelSize);
        EXPECT_EQ(label->color(), c.labelColor);
        // The shadow keeps its colour.
        EXPECT_EQ(label->textShadow->color, shadow);
    }

    tab->SetText("前排");
    EXPECT_EQ(label->textWhite->text, "前排");
    EXPECT_EQ(label->textShadow->text, "前排");
    tab->SetImage("ui2_tab_off");
    EXPECT_EQ(img->sprite->name, "ui2_tab_off");
    // Has to come before the unknown name is tried: the two real sprites must not have logged
    // anything, and the next call is meant to.
    EXPECT_EQ(driver.Log().find("sprite missing"), std::string::npos);
    tab->SetImage("no_such_tab");
    EXPECT_NE(driver.Log().find("CCardCollect_ListTabItem3: sprite missing: no_such_tab"),
              std::string::npos);
}

TEST_F(MenuTabsTest, SlotMarkerIgnoresItsIndex) {
    auto* marker = CUI::Create<CCardCollect_EmptyGroupItem>("CCardCollect_EmptyGroupItem",
                                                            CUI::LAYER_UI_LAYER1);
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->textNo);
    // Compared with the template's own text, so the test doesn't depend on what the template says.
    const std::string before = marker->textNo->text;
    marker->SetText("7");
    EXPECT_EQ(marker->textNo->text, before);
}

// ---- menu ----

TEST_F(MenuTabsTest, MenuHasFourButtonsThatSlideInOneAfterAnother) {
    CCardCollect_MenuUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->buttons.size(), 4u);
    // Must be taken before DoButtonShowAni, which moves the buttons to their starting places at
    // once.
    const std::vector<glm::vec3> home = Positions(*menu);
    menu->DoButtonShowAni();
    // Each button starts 200 to the right, at alpha 150.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(menu->buttons[i]->transform().position().x, home[i].x + 200.0f, 1e-3) << i;
        EXPECT_NEAR(AlphaOf(*menu->buttons[i].Get()), 150.0f / 255.0f, 1e-6) << i;
    }
    // Button i starts at 0.04 i and arrives 0.08 later.
    struct Probe {
        // Seconds since the slide began, not since the previous probe. The loop runs the clock by
        // the difference, so the probes must be listed in rising order of time.
        double at;
        int button;
        bool home;
    };
    // Button 1 moves from 0.04 to 0.12 and is home at 0.14. Button 3 moves from 0.12 to 0.20: at
    // 0.10 it hasn't started, at 0.14 it is on its way, and at 0.24 it is home.
    const Probe probes[] = {
        {0.10, 0, true}, {0.10, 3, false}, {0.14, 1, true}, {0.14, 3, false}, {0.24, 3, true}};
    double now = 0;
    for (const Probe& p : probes) {
        ScreenDriver::Run(p.at - now);
        now = p.at;
        const Object& b = *menu->buttons[p.button].Get();
        SCOPED_TRACE(testing::Message() << "t=" << p.at << " button " << p.button);
        if (p.home) {
            EXPECT_NEAR(b.transform().position().x, home[p.button].x, 1e-3);
            EXPECT_NEAR(AlphaOf(b), 1.0f, 1e-4);
        } else {
            EXPECT_GT(b.transform().position().x, home[p.button].x + 1.0f);
            EXPECT_LT(AlphaOf(b), 1.0f);
        }
    }
}

TEST_F(MenuTabsTest, SlideOutDestroysTheMenuAfterTheLastStagger) {
    CCardCollect_MenuUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->DoButtonShowAni();
    // Longer than the 0.20 the slide-in takes, so the positions read next are the resting places
    // and not points along the way.
    ScreenDriver::Run(0.3);
    const std::vector<glm::vec3> home = Positions(*menu);
    // The menu destroys itself during this test. The handle turns false when that happens, while
    // the raw pointer can't tell and must not be used after it.
    platform::Handle<CCardCollect_MenuUI> h(menu);
    menu->DoButtonHideAni();
    ScreenDriver::Run(0.12);
    // An ASSERT, because the next lines reach through the raw pointer. The menu is still alive at
    // 0.12 and has to be gone by 0.22.
    ASSERT_TRUE(h);
    // The last button went first and is out; the fade heads for 0.5.
    EXPECT_NEAR(menu->buttons[3]->transform().position().x, home[3].x + 200.0f, 1e-3);
    EXPECT_NEAR(AlphaOf(*menu->buttons[3].Get()), 0.5f, 1e-4);
    ScreenDriver::Run(0.1);
    EXPECT_FALSE(h);
}

TEST_F(MenuTabsTest, BoundButtonsCallBackAndOtherIndexesAreIgnored) {
    CCardCollect_MenuUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<int> got;
    for (int i = 0; i < 4; ++i)
        menu->SetButtonCallback(i,
                                [&got, i](std::any, std::vector<std::any>&) { got.push_back(i); });
    // The menu has buttons 0 to 3, so this call must bind nothing and must not disturb the other
    // four. A 7 in the list would show that it had reached a button.
    menu->SetButtonCallback(7, [&got](std::any, std::vector<std::any>&) { got.push_back(7); });
    menu->DoButtonShowAni();
    ScreenDriver::Run(0.3);
    // Tapped out of order, so that a callback bound to the wrong button changes the recorded
    // sequence.
    for (int i : {2, 0, 3, 1}) ScreenDriver::Tap(*menu->buttons[i].Get());
    EXPECT_EQ(got, (std::vector<int>{2, 0, 3, 1}));
}

TEST_F(MenuTabsTest, TapOnTheBackgroundSlidesTheMenuOut) {
    CCardCollect_MenuUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->DoButtonShowAni();
    ScreenDriver::Run(0.3);
    platform::Handle<CCardCollect_MenuUI> h(menu);
    // The point has to miss all four buttons, or the tap would go to one of them instead of the
    // background.
    ScreenDriver::TapAt({100, 300});
    ScreenDriver::Run(0.3);
    EXPECT_FALSE(h);
}

// The guide on the auto-fill button is asked once the buttons are in, and only when its
// stage condition holds.
TEST_F(MenuTabsTest, GuidePointsAtTheAutoFillButtonAfterTheSlideIn) {
    for (int stage : {5, 4}) {
        SCOPED_TRACE(stage);
        ScreenDriver::SkipGuide();
        // Set after SkipGuide and before the menu opens, so this stage is in force when the
        // slide-in ends. Stage 5 brings up the guide and stage 4 doesn't.
        CMain::rewardMgr->SetLastGkaIndex(1, stage);
        CCardCollect_MenuUI* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        menu->DoButtonShowAni();
        // At 0.1 the last button hasn't begun to move, so no guide may be up yet. The further 0.2
        // takes the clock past the end of the slide-in at 0.20.
        ScreenDriver::Run(0.1);
        EXPECT_FALSE(CNewCommerGuide::pGuiding);
        ScreenDriver::Run(0.2);
        CNewCommerGuide* guide = CNewCommerGuide::pGuiding.Get();
        if (stage == 5) {
            ASSERT_NE(guide, nullptr);
            EXPECT_EQ(guide->pClicker.Get(), menu->GetButtonClicker(0));
        } else {
            EXPECT_EQ(guide, nullptr);
        }
        // Destroyed at once and not at the end of a frame, so that the next round opens its menu
        // without this one still on the layer.
        platform::DestroyImmediate(&menu->object());
    }
}

}  // namespace
