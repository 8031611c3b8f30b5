// The economy report from the console on the debug canvas, on the sample data: a plain
// number on the command line writes the report and puts the reference lineup in the copy
// field; in layout "B" a tap on a magic card icon chooses it.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "collection_ui/CCardCollectBackDoor.h"
#include "core/CMain.h"
#include "debug_tools/CDebugClipboard.h"
#include "debug_tools/CSpeedDebugDialog.h"
#include "design_data/CDesignTables.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/ScreenDriver.h"

namespace {

using platform::Object;

const std::string kCode = "上上下下左右左右上下左右";

class EconomyConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMain::backDoor.clear();
        CMain::backDoorOpen = false;
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        CCardCollectBackDoor::SetAccessCodeForTest(kCode);
        CMain::backDoor = kCode;
        ASSERT_TRUE(CCardCollectBackDoor::CheckAtClose());
        ScreenDriver::Frames(2);
        Object* canvas = CMain::GetInstance()->debugCanvas.Get();
        Object* o = canvas ? canvas->FindChild("CSpeedDebugDialog") : nullptr;
        console = o ? o->GetComponent<CSpeedDebugDialog>() : nullptr;
        ASSERT_NE(console, nullptr);
    }
    void TearDown() override {
        CCardCollectBackDoor::ResetAccessCodeForTest();
        CMain::backDoor.clear();
        CMain::backDoorOpen = false;
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    void Run(const std::string& command) {
        ScreenDriver::Tap(console->inputField->object());
        console->inputField->SetText("");
        platform::InputField::TypeText(command);
        platform::InputField::Submit();
        ASSERT_EQ(console->CommandText(), command);
        ScreenDriver::Tap(*console->buttons[1].Get());
        ScreenDriver::Frames(2);
    }
    static std::string CopyFile() {
        std::ifstream in(platform::DataFolder::Root() / CDebugClipboard::kFileName);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    ScreenDriver driver{"economy_console"};
    CSpeedDebugDialog* console = nullptr;
};

TEST_F(EconomyConsoleTest, TheStartBuildsTheCostTablesFromTheSpendSheets) {
    ASSERT_EQ(console->qSystemCostTable.size(), 6u);
    ASSERT_EQ(console->jSystemCostTable.size(), 6u);
    ASSERT_EQ(console->xSystemCostTable.size(), 6u);
    auto q1 = CQSystemSpend::GetData("1");
    ASSERT_TRUE(q1);
    EXPECT_EQ(console->qSystemCostTable[1], std::stoi(q1->vitStone));
    auto x1 = CDecomposeXMang::GetData("1");
    ASSERT_TRUE(x1);
    EXPECT_EQ(console->xSystemCostTable[1], std::stoi(x1->calcValue1));
}

TEST_F(EconomyConsoleTest, APlainNumberWritesTheReportAndTheLineupToTheCopyField) {
    Run("120");
    const std::string report = console->ReportText();
    EXPECT_EQ(report.rfind("钻 金 活力 灵魂 星芒\n[主线产出]", 0), 0u) << report;
    for (const char* label : {"[强化产出]", "[进阶产出]", "[星芒产出]", "[总产出]", "[卡片]总数:",
                              "[AI强化星级参考]", "[AI进阶次数参考]", "[AI星芒拥有参考]"})
        EXPECT_NE(report.find(label), std::string::npos) << label;
    // Layout "A": heroes and star gems only, in the field and in its file.
    EXPECT_EQ(console->CopyText(), console->outputString1 + console->outputString3);
    EXPECT_EQ(console->outputString2, "");
    EXPECT_EQ(CopyFile(), console->CopyText());

    // 1000 reports the same stages as 299.
    Run("299");
    const std::string at299 = console->ReportText();
    Run("1000");
    EXPECT_EQ(console->ReportText(), at299);
}

TEST_F(EconomyConsoleTest, InLayoutBATapOnAMagicCardIconChoosesIt) {
    console->mode = "B";
    console->InitUI();
    ScreenDriver::Frames(1);
    Object* panel = console->object().Find("Dialog/IconPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->childCount(), 20u);
    // The report shows the magic cards it drew and chooses one of them.
    Run("299");
    ASSERT_GE(console->cacheMagicCardList.size(), 1u) << console->ReportText();
    EXPECT_GE(console->chooseMagicIndex, 0);
    EXPECT_NE(console->CopyText().find(",0,0,2"), std::string::npos) << console->CopyText();
    // The sample's main line gives no middle heroes, so its reports draw one magic card
    // (drawing stops once the middle budget is spent): a second one is shown beside it.
    if (console->cacheMagicCardList.size() < 2) {
        const std::string second = console->RunUtilRandomOneLowMagic();
        ASSERT_FALSE(second.empty());
        console->cacheMagicCardList.push_back(second);
        console->UIShowMagics(console->cacheMagicCardList);
        console->chooseMagicIndex = -1;
        console->UIChooseMagicCard(0);
    }

    const int other = console->chooseMagicIndex == 0 ? 1 : 0;
    Object* icon = panel->child(static_cast<std::size_t>(10 + other))->FindChild("icon");
    ASSERT_NE(icon, nullptr);
    ScreenDriver::Tap(*icon);
    ScreenDriver::Frames(1);
    EXPECT_EQ(console->chooseMagicIndex, other);
    EXPECT_NE(icon->FindChild("gou"), nullptr);
    EXPECT_EQ(console->CopyText(),
              console->outputString1 + console->outputString2 + console->outputString3);
    EXPECT_EQ(CopyFile(), console->CopyText());
    std::string error;
    if (!ScreenDriver::Screenshot("economy_icons.png", &error))
        GTEST_LOG_(INFO) << "no off-screen context: " << error;
}

}  // namespace
