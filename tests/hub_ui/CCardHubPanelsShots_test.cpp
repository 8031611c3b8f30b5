// The stage list and the settings panel drawn off-screen, each written as a PNG in the
// working folder (stage_list_new.png, stage_list_progressed.png, settings.png) and checked
// by pixel probes. Without an EGL display the tests are skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "hub_ui/CCardSettingsUI.h"
#include "hub_ui/CGkaChooseUI.h"
#include "player/CRewardManager.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CScrollViewContainer.h"

namespace {

glm::ivec4 Rgb(int hex) {
    return {(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255};
}

::testing::AssertionResult Near(glm::ivec4 got, glm::ivec4 want, int tolerance = 12) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                   << "," << want.g << "," << want.b << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Greyish(glm::ivec4 got) {
    const int hi = std::max({got.r, got.g, got.b}), lo = std::min({got.r, got.g, got.b});
    if (hi - lo <= 12) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "not grey: (" << got.r << "," << got.g << "," << got.b << ")";
}

// A point of an object's rectangle as a picture point (top left), at fractions fx, fy of
// its width and height from its lower left corner.
glm::vec2 PointIn(const platform::Object& o, float fx, float fy) {
    platform::Canvas::ForceUpdateCanvases();
    const platform::Rect r = platform::RectTransform::Find(o)->WorldRect();
    return {r.xMin() + r.width * fx, 1280.0f - (r.yMin() + r.height * fy)};
}

// The built rows of the open list by stage.
std::map<int, CGkaChooseUI_ScrollItem*> Rows() {
    std::map<int, CGkaChooseUI_ScrollItem*> rows;
    if (auto* list = CUI::GetUI<CGkaChooseUI>(CUI::LAYER_UI_LAYER1))
        for (auto* r : list->object().GetComponentsInChildren<CGkaChooseUI_ScrollItem>())
            if (!r->object().IsDestroyPending())
                rows[static_cast<int>(r->object().siblingIndex()) + 1] = r;
    return rows;
}

class PanelShotsTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    std::unique_ptr<platform::Texture> Shot(const std::string& name) {
        std::string error;
        auto frame = ScreenDriver::Screenshot(name + ".png", &error);
        if (!frame) skip = error;
        return frame;
    }
    // Opens the main line's list and lets its rows in view be built.
    void OpenMainLine() {
        ASSERT_TRUE(ScreenDriver::Tap("CCardMainUI/MainStory"));
        ScreenDriver::Frames(12);
    }
    ScreenDriver driver{"panel_shots"};
    std::string skip;
};

#define PANEL_SHOT(frame, name) \
    auto frame = Shot(name);    \
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip

const glm::ivec4 kYellow = Rgb(0xF1C300);
const glm::ivec4 kTick = Rgb(0x30B050);

TEST_F(PanelShotsTest, ANewGamesListShowsTheFirstStageYellowAndTheRestGreyed) {
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    OpenMainLine();
    auto rows = Rows();
    ASSERT_TRUE(rows.count(1) && rows.count(2) && rows.count(3));
    // Left of the label, right of the boss frame: the row background.
    const glm::vec2 first = PointIn(rows[1]->object(), 0.30f, 0.15f);
    const glm::vec2 second = PointIn(rows[2]->object(), 0.30f, 0.15f);
    PANEL_SHOT(frame, "stage_list_new");
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, first), kYellow));
    EXPECT_TRUE(Greyish(ScreenDriver::PixelAt(*frame, second)));
    EXPECT_FALSE(Near(ScreenDriver::PixelAt(*frame, second), kYellow, 40));
}

TEST_F(PanelShotsTest, AProgressedListShowsClearedRowsGreyWithTicksAndTheNextYellow) {
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    CMain::rewardMgr->SetLastGkaIndex(1, 5);
    CMain::rewardMgr->Save();
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    ScreenDriver::Run(3.0);
    OpenMainLine();
    auto rows = Rows();
    ASSERT_TRUE(rows.count(5) && rows.count(6));
    const glm::vec2 cleared = PointIn(rows[5]->object(), 0.30f, 0.15f);
    const glm::vec2 next = PointIn(rows[6]->object(), 0.30f, 0.15f);
    const glm::vec2 tick = PointIn(rows[5]->gou->object(), 0.5f, 0.2f);
    PANEL_SHOT(frame, "stage_list_progressed");
    EXPECT_TRUE(Greyish(ScreenDriver::PixelAt(*frame, cleared)));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, next), kYellow));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, tick), kTick, 20));
}

TEST_F(PanelShotsTest, TheSettingsPanelShowsTheChosenStatesAndFrameRate) {
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    ASSERT_TRUE(ScreenDriver::Tap("CCardTopBarUI/Menu"));
    ScreenDriver::Frames(3);
    auto* ui = CUI::GetUI<CCardSettingsUI>(CUI::LAYER_UI_LAYER1);
    ASSERT_NE(ui, nullptr);
    // Music off, sound on, 30 fps.
    ScreenDriver::Tap(*ui->buttons[2].Get());
    ScreenDriver::Tap(*ui->buttons[7].Get());
    ScreenDriver::Run(0.5);
    // Beside each button's label: its own image, or the track under a hidden one.
    const glm::vec2 musicOn = PointIn(*ui->buttons[1].Get(), 0.12f, 0.5f);
    const glm::vec2 musicOff = PointIn(*ui->buttons[2].Get(), 0.12f, 0.5f);
    const glm::vec2 soundOn = PointIn(*ui->buttons[3].Get(), 0.12f, 0.5f);
    const glm::vec2 soundOff = PointIn(*ui->buttons[4].Get(), 0.12f, 0.5f);
    const glm::vec2 low = PointIn(ui->imgLow->object(), 0.5f, 0.2f);
    const glm::vec2 high = PointIn(ui->imgHigh->object(), 0.5f, 0.2f);
    PANEL_SHOT(frame, "settings");
    const glm::ivec4 shown = Rgb(0x58A3FF), track = Rgb(0x2A2A2A);
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, musicOn), track, 20));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, musicOff), shown, 20));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, soundOn), shown, 20));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, soundOff), track, 20));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, low), Rgb(0x40A040), 20));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, high), Rgb(0x606060), 20));
}

}  // namespace
