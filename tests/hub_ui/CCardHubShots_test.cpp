// The hub drawn off-screen: a new game, a progressed save with every system open, and a
// celebration midway, each written as hub_<name>.png in the working folder and checked
// by pixel probes. Without an EGL display the tests are skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hub_ui/CCardSystemOpenUI.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"
#include "tests/support/ScreenDriver.h"

namespace {

glm::ivec4 Rgb(int hex) {
    return {(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255};
}

// Colour c at coverage a over under.
glm::ivec4 Over(glm::ivec4 c, float a, glm::ivec4 under) {
    return {static_cast<int>(std::lround(c.r * a + under.r * (1 - a))),
            static_cast<int>(std::lround(c.g * a + under.g * (1 - a))),
            static_cast<int>(std::lround(c.b * a + under.b * (1 - a))), 255};
}

::testing::AssertionResult Near(glm::ivec4 got, glm::ivec4 want, int tolerance = 10) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                   << "," << want.g << "," << want.b << ")";
    return ::testing::AssertionSuccess();
}

// Where the probes look (canvas points from the top left).
const glm::vec2 kSceneBackground{20, 640};
const glm::vec2 kMainLineBanner{250, 280};
const glm::vec2 kUpgradeBanner{170, 500};
const glm::vec2 kGoldCounter{150, 55};
const glm::vec2 kRightBarUpgrade{659, 340};

const glm::ivec4 kBackground = Rgb(0x2A3C5A);
const glm::ivec4 kUpgradeColour = Rgb(0x3C8E5A);
// The lock cover: black at 0xA8 of 0xFF.
const glm::ivec4 kLockedUpgrade = Over(Rgb(0x000000), 0xA8 / 255.0f, kUpgradeColour);

class HubShotsTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    std::unique_ptr<platform::Texture> Shot(const std::string& name) {
        std::string error;
        auto frame = ScreenDriver::Screenshot("hub_" + name + ".png", &error);
        if (!frame) skip = error;
        return frame;
    }
    ScreenDriver driver{"hub_shots"};
    std::string skip;
};

#define HUB_SHOT(frame, name) \
    auto frame = Shot(name);  \
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip

TEST_F(HubShotsTest, NewGameShowsTheLockCoversTheCountersAndTheBackground) {
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    HUB_SHOT(frame, "new");
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, kSceneBackground), kBackground));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, kMainLineBanner), Rgb(0x3C6EA8)));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, kUpgradeBanner), kLockedUpgrade));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, kGoldCounter), Rgb(0x2A2A2A)));
    // The right bar shows nothing yet: the background is seen through it.
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, kRightBarUpgrade), kBackground));
}

TEST_F(HubShotsTest, ProgressedSaveShowsTheOpenSystemsAndTheirBarButtons) {
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    CMain::rewardMgr->SetLastGkaIndex(1, 12);
    CMain::rewardMgr->Save();
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    // Five announcements in all, played one after another.
    for (int i = 0; i < 3; ++i) CUtil::CheckSystemOpen();
    ScreenDriver::Run(5 * 1.5 + 1.0);
    ASSERT_EQ(CUI::GetUI<CCardSystemOpenUI>(CUI::LAYER_ENTRY_LAYER), nullptr);
    HUB_SHOT(frame, "progressed");
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, kUpgradeBanner), kUpgradeColour));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, kRightBarUpgrade), Rgb(0x6A5434)));
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, kGoldCounter), Rgb(0x2A2A2A)));
}

TEST_F(HubShotsTest, ACelebrationMidwayShowsTheBurstTheBandAndTheCopyInTheMiddle) {
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    ScreenDriver::SkipGuide();
    platform::Object* upgrade = ScreenDriver::Find("CCardRightBarUI/Upgrade");
    ASSERT_NE(upgrade, nullptr);
    CUtil::AddSystemOpenAni(upgrade, "「强化」系统开放！");
    // Into the announcement: the burst has flashed up, the copy is fading in.
    ScreenDriver::Frames(4);
    ScreenDriver::Run(0.15);
    HUB_SHOT(frame, "celebration");
    // The burst's colour left of the copy, on the dark band.
    int burst = 0;
    for (int x = 200; x < 300; x += 4)
        burst += Near(ScreenDriver::PixelAt(*frame, {x, 640}), Rgb(0xFFE080), 40) ? 1 : 0;
    EXPECT_GT(burst, 5);
    // The band darkens the scene beside the burst.
    const glm::ivec4 band = ScreenDriver::PixelAt(*frame, {10, 480});
    EXPECT_LT(band.r + band.g + band.b, kBackground.r + kBackground.g + kBackground.b - 40);
    // The right-bar button waits unseen in its place.
    EXPECT_TRUE(Near(ScreenDriver::PixelAt(*frame, kRightBarUpgrade), kBackground));
}

}  // namespace
