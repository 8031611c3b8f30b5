// The battle reward pop-up drawn off-screen after a win (reward_win.png) and after a loss
// (reward_lose.png), each written in the working folder and checked by pixel probes.
// Without an EGL display the tests are skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/CCardBattle_LoseSuggestNode.h"
#include "hub_ui/CCardRewardUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardRewardMgr.h"
#include "player/CPlayerData.h"
#include "player/CUtilHub.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CCardItemIcon.h"

namespace {

using T = CCardRewardMgr::eRewardType;
using Lines = std::vector<std::shared_ptr<CCardRewardData>>;

glm::ivec4 Rgb(int hex) {
    return {(hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 255};
}

::testing::AssertionResult Near(glm::ivec4 got, glm::ivec4 want, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                   << "," << want.g << "," << want.b << ")";
    return ::testing::AssertionSuccess();
}

// A point of an object's rectangle as a picture point (top left), at fractions fx, fy of
// its width and height from its lower left corner.
glm::vec2 PointIn(const platform::Object& o, float fx, float fy) {
    platform::Canvas::ForceUpdateCanvases();
    const platform::Rect r = platform::RectTransform::Find(o)->WorldRect();
    return {r.xMin() + r.width * fx, 1280.0f - (r.yMin() + r.height * fy)};
}

class RewardShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    std::unique_ptr<platform::Texture> Shot(const std::string& name) {
        std::string error;
        auto frame = ScreenDriver::Screenshot(name + ".png", &error);
        if (!frame) skip = error;
        return frame;
    }
    glm::ivec4 At(const platform::Texture& f, const platform::Object& o, float fx, float fy) {
        return ScreenDriver::PixelAt(f, PointIn(o, fx, fy));
    }
    ScreenDriver driver{"reward_shots"};
    std::string skip;
};

#define REWARD_SHOT(frame, name) \
    auto frame = Shot(name);     \
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << skip

TEST_F(RewardShotsTest, AWinShowsTheTitleWithItsWingsAndTheLinesOnTheBlueBackground) {
    auto lines = std::make_shared<Lines>(Lines{
        std::make_shared<CCardRewardData>(T::Gold, "", 120, 0, 1),
        std::make_shared<CCardRewardData>(T::Diamond, "", 5, 0, 1),
        std::make_shared<CCardRewardData>(T::Card, "1001", 1, 0, 1),
    });
    CUtil::ShowBattleRewardUI(lines, 1);
    ScreenDriver::Run(1.0);
    CCardRewardUI* ui = CUI::GetUI<CCardRewardUI>(CUI::LAYER_UI_COVER);
    ASSERT_NE(ui, nullptr);
    REWARD_SHOT(frame, "reward_win");
    const platform::Object& title = ui->winImage->object();
    // The gold title plate, its mirrored wings on both sides, the blue background.
    EXPECT_TRUE(Near(At(*frame, title, 0.1f, 0.5f), Rgb(0xD89A20), 30));
    const platform::Object* wing1 = title.FindChild("Wing1");
    const platform::Object* wing2 = title.FindChild("Wing2");
    ASSERT_TRUE(wing1 && wing2);
    EXPECT_TRUE(Near(At(*frame, *wing1, 0.5f, 0.5f), Rgb(0xF4E2A0), 30));
    EXPECT_TRUE(Near(At(*frame, *wing2, 0.5f, 0.5f), Rgb(0xF4E2A0), 30));
    // Left and right of the title, outside it: the wings reach there.
    EXPECT_TRUE(Near(At(*frame, title, -0.2f, 0.5f), Rgb(0xF4E2A0), 30));
    EXPECT_TRUE(Near(At(*frame, title, 1.2f, 0.5f), Rgb(0xF4E2A0), 30));
    const glm::ivec4 corner = ScreenDriver::PixelAt(*frame, {20, 1260});
    EXPECT_GT(corner.b, corner.r + 60) << corner.r << "," << corner.g << "," << corner.b;
    // Every line's icon is drawn in its cell: not the list's background.
    std::vector<CCardRewardItem*> items;
    for (auto* i : ui->object().GetComponentsInChildren<CCardRewardItem>()) items.push_back(i);
    ASSERT_EQ(items.size(), 3u);
    const glm::ivec4 listBg = At(*frame, ui->contentPanel->object(), 0.02f, 0.5f);
    for (auto* item : items) {
        const glm::ivec4 c = At(*frame, item->object(), 0.5f, 0.5f);
        EXPECT_FALSE(Near(c, listBg, 10)) << c.r << "," << c.g << "," << c.b;
    }
}

TEST_F(RewardShotsTest, ALossShowsTheDefeatTitleAndOnlyTheOfferedSuggestions) {
    CPlayerData::GetInstance()->GetCardSystemOpenMgr().AddSystemOpen(2);
    CUtil::ShowBattleRewardUI(nullptr, 2);
    ScreenDriver::Run(1.0);
    CCardRewardUI* ui = CUI::GetUI<CCardRewardUI>(CUI::LAYER_UI_COVER);
    ASSERT_NE(ui, nullptr);
    REWARD_SHOT(frame, "reward_lose");
    EXPECT_TRUE(Near(At(*frame, ui->loseImage->object(), 0.1f, 0.5f), Rgb(0x5A5470), 30));
    // Two lines offered, each with its button; the rest not drawn.
    ASSERT_EQ(ui->loseSuggestNodes.size(), 5u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& node = *ui->loseSuggestNodes[i];
        EXPECT_TRUE(Near(At(*frame, node.button->object(), 0.1f, 0.5f), Rgb(0x7A6438), 30));
        EXPECT_TRUE(Near(At(*frame, node.object(), 0.02f, 0.5f), Rgb(0x3C3656), 30));
    }
    // Below the two lines: the gray-purple background only.
    const platform::Object& second = ui->loseSuggestNodes[1]->object();
    const glm::ivec4 below = At(*frame, second, 0.02f, -1.0f);
    EXPECT_FALSE(Near(below, Rgb(0x3C3656), 6)) << below.r << "," << below.g << "," << below.b;
    // No list line and no light.
    EXPECT_TRUE(ui->object().GetComponentsInChildren<CCardRewardItem>().empty());
}

}  // namespace
