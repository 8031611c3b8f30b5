// The command panel played headless through its real template: a typed "goto:N" and OK
// move the main line's progress and save it at once; malformed or unknown commands and
// values outside the main line change nothing (the latter with a tip); cancel only closes.
#include "debug_tools/CCmdInputer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/CMain.h"
#include "design_data/CDataTable.h"
#include "platform/scene/Scene.h"
#include "player/CRewardManager.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CPopupTips.h"
#include "ui/CUI.h"

namespace {

bool TipQueuedOrShown(const std::string& text) {
    for (auto* c : CUI::GetUIs<CPopupTipsContainer>(CUI::LAYER_TIPS))
        if (std::find(c->deque.begin(), c->deque.end(), text) != c->deque.end()) return true;
    for (auto* t : CUI::GetUIs<CPopupTips>(CUI::LAYER_TIPS))
        if (t->txt && t->txt->text == text) return true;
    return false;
}

// Drops every queued and shown tip, so the next case starts with none.
void ClearTips() {
    for (auto* c : CUI::GetUIs<CPopupTipsContainer>(CUI::LAYER_TIPS)) c->deque.clear();
    for (auto* t : CUI::GetUIs<CPopupTips>(CUI::LAYER_TIPS))
        platform::DestroyImmediate(&t->object());
}

// The main line's progress as stored on disk.
int StoredMainLine() {
    std::optional<CRewardManagerData> stored = CRewardManager::LoadData();
    return stored && stored->lastGkaIndexs.size() > 1 ? stored->lastGkaIndexs[1] : -1;
}

class CmdInputerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        // The new player's guide overlay would take the taps.
        for (int i = 0; i < 20 && ScreenDriver::SkipGuide(); ++i) {
        }
        ASSERT_NE(CMain::rewardMgr, nullptr);
        // A known starting point, on disk as well.
        CMain::rewardMgr->SetLastGkaIndex(1, 3);
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // Opens the panel, types the line and taps button `index`.
    void Run(const std::string& line, int index) {
        CCmdInputer* panel = CUI::Create<CCmdInputer>("CCmdInputer", CUI::LAYER_UI_LAYER3);
        ASSERT_NE(panel, nullptr);
        ScreenDriver::Frames(2);
        ASSERT_TRUE(panel->inputField);
        ASSERT_EQ(panel->buttons.size(), 2u);
        ScreenDriver::Tap(panel->inputField->object());
        platform::InputField::TypeText(line);
        EXPECT_EQ(panel->inputField->text(), line);
        ScreenDriver::Tap(*panel->buttons[index].Get());
        ScreenDriver::Frames(2);
        EXPECT_EQ(CUI::GetUI<CCmdInputer>(CUI::LAYER_UI_LAYER3), nullptr) << "still open";
    }
    ScreenDriver driver{"cmd_inputer"};
};

TEST_F(CmdInputerTest, GotoMovesTheMainLineWithinItsStagesAndSavesAtOnce) {
    const int last = CDataTable::ZMAXGKA_INDEX;
    ASSERT_GT(last, 3);
    for (int n : {1, last, last / 2}) {
        Run("goto:" + std::to_string(n), 1);
        EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), n);
        EXPECT_EQ(StoredMainLine(), n);
    }
}

TEST_F(CmdInputerTest, MalformedUnknownAndCancelledCommandsChangeNothing) {
    struct Case {
        std::string line;
        int button;
        bool tip;  // a goto value outside the main line says so
    };
    const std::vector<Case> cases = {
        {"goto:0", 1, true},
        {"goto:-3", 1, true},
        {"goto:abc", 1, true},
        {"goto:1.5", 1, true},
        {"goto:" + std::to_string(CDataTable::ZMAXGKA_INDEX + 1), 1, true},
        {"goto", 1, false},
        {"goto25", 1, false},
        {"taiji:1", 1, false},
        {"jump:5", 1, false},
        {"", 1, false},
        {"goto:5", 0, false},
    };
    for (const Case& c : cases) {
        Run(c.line, c.button);
        EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), 3) << c.line;
        EXPECT_EQ(StoredMainLine(), 3) << c.line;
        EXPECT_EQ(TipQueuedOrShown(CCmdInputer::GotoRangeTip()), c.tip) << c.line;
        ClearTips();
    }
}

TEST_F(CmdInputerTest, ThePanelSitsAlongTheBottomWithTheLineAndItsTwoButtons) {
    CCmdInputer* panel = CUI::Create<CCmdInputer>("CCmdInputer", CUI::LAYER_UI_LAYER3);
    ASSERT_NE(panel, nullptr);
    ScreenDriver::Frames(2);
    ScreenDriver::Tap(panel->inputField->object());
    platform::InputField::TypeText("goto:25");
    ScreenDriver::Frames(1);
    std::string error;
    auto shot = ScreenDriver::Screenshot("cmd_inputer.png", &error);
    if (!shot) GTEST_SKIP() << "no off-screen GL context: " << error;
    auto near = [](glm::ivec4 p, int rgb) {
        const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        return std::abs(p.r - r) < 12 && std::abs(p.g - g) < 12 && std::abs(p.b - b) < 12;
    };
    // The line's light field at its left edge, the dark bar beside it.
    EXPECT_TRUE(near(ScreenDriver::PixelAt(*shot, {24, 1210}), 0xF2E6C8));
    EXPECT_FALSE(near(ScreenDriver::PixelAt(*shot, {10, 1232}), 0xF2E6C8));
    // The typed text shows inside the field: some pixels differ from the field colour.
    int inked = 0;
    for (int x = 34; x < 200; ++x)
        inked += !near(ScreenDriver::PixelAt(*shot, {x, 1232}), 0xF2E6C8);
    EXPECT_GT(inked, 5);
    // Both buttons stand at the right: not the bar's colour at their centres.
    const glm::ivec4 bar = ScreenDriver::PixelAt(*shot, {500, 1270});
    for (float x : {515.0f, 645.0f}) {
        const glm::ivec4 p = ScreenDriver::PixelAt(*shot, {x, 1232});
        EXPECT_NE(p, bar) << x;
    }
}

}  // namespace
