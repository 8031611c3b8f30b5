/*
 * Drives the loading panel one frame at a time, from a preload list on disk to the boot's close
 * callback. Each test writes its list into a temporary data root before Open creates the panel and
 * queues the start-up steps; Frames then brings in the resources first and runs the steps after
 * them. Progress is read from the panel's counters and percent text, while the callback count and
 * an object handle show the close. The raw panel pointer is good only until that close, about half
 * a second after the last step.
 */
#include "ui/CLoadingUI.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UITestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::Scene;

// The staged templates with a preload list written by each test; the cache
// loads exactly one resource a frame.
class CLoadingUITest : public UITestScene {
protected:
    // The process id and the test name make the directory unique, so tests run in parallel do not
    // overwrite each other's list.
    void SetUp() override {
        UITestScene::SetUp();
        root = fs::temp_directory_path() /
               (std::string("cloadingui_") + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Txts");
        fs::copy(fs::path(CARDGAME_TEST_DATA) / "Prefabs", root / "Prefabs",
                 fs::copy_options::recursive);
        platform::Assets::SetDataRoot(root);
        // Each read moves the clock on by 0.02 s, so the time the cache sees depends on its number
        // of reads and not on the machine.
        cache->realtime = [this] { return clock += 0.02; };
        CDebug::SetSink([this](CDebug::Channel c, std::string_view text) {
            if (c == CDebug::Channel::Error) errors.emplace_back(text);
        });
        CMain::logLevel = 3;
    }
    // The sink goes first because its lambda writes into this fixture's errors.
    void TearDown() override {
        CDebug::SetSink(nullptr);
        CMain::logLevel = 0;
        UITestScene::TearDown();
        fs::remove_all(root);
    }
    // Writes the first names of the array, so templates must stay within 0 to 5; 0 still creates
    // the file, but empty.
    void WriteList(int templates) {
        std::ofstream out(root / "Txts/prefabsList.txt", std::ios::binary);
        const char* names[] = {"CCardMainUI", "CCardBottomBarUI", "CCardRightBarUI",
                               "CCardLeftBarUI", "CCardTopBarUI"};
        for (int i = 0; i < templates; ++i) out << names[i] << ",Prefabs/UI/" << names[i] << "\n";
    }
    // The loading panel as the boot opens it: canvas, panel, close callback, steps.
    CLoadingUI* Open(std::vector<CLoadingUI::HardWorkDelegate> steps) {
        CUI::InitCUI();
        CLoadingUI* ui = CUI::StartLoadingUI();
        // ASSERT macros need a void function, hence the expectation and an early null return.
        EXPECT_NE(ui, nullptr);
        if (!ui) return nullptr;
        ui->SetDestroyCallback([this] { ++closed; });
        for (auto& s : steps) ui->AppendHardWork(std::move(s));
        // The handle turns null when the object is destroyed, so PanelAlive can be asked after ui
        // itself dangles.
        panel = &ui->object();
        return ui;
    }
    std::string Percent(CLoadingUI* ui) const { return ui->percentText->text; }
    bool PanelAlive() const { return panel.Get() != nullptr; }

    fs::path root;
    double clock = 0.0;
    int closed = 0;
    platform::Handle<platform::Object> panel;
    std::vector<std::string> errors;
};

TEST_F(CLoadingUITest, FrameByFrameThroughResourcesStepAndClose) {
    WriteList(3);
    std::vector<std::string> order;
    CLoadingUI* ui = Open({[&] { order.push_back("step"); }});

    std::vector<std::string> seen;
    for (int frame = 0; frame < 6 && order.empty(); ++frame) {
        Frames(1);
        seen.push_back(Percent(ui));
    }
    // Three resources and one step make four units, each worth 25%.
    EXPECT_EQ(ui->totalCnt, 4);
    EXPECT_EQ(ui->versionText->text, "版本:" + CGameVersion::version);
    // One resource a frame: 25, 50, 75; the step runs once the last is in.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "25%");
    EXPECT_EQ(seen[1], "50%");
    EXPECT_EQ(order, (std::vector<std::string>{"step"}));
    EXPECT_EQ(Percent(ui), "100%");
    EXPECT_EQ(ui->okCnt, 4);

    const float full = platform::RectTransform::Of(ui->progress100->object()).rect().width;
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(ui->progress->object()).rect().width, full);

    // Closes half a second later, then the boot's callback runs once.
    Frames(27);  // 0.45 s
    EXPECT_TRUE(PanelAlive());
    EXPECT_EQ(closed, 0);
    // With 27 frames gone in 0.45 s, six more make 0.55 s and cross the half second.
    Frames(6);
    EXPECT_FALSE(PanelAlive());
    EXPECT_EQ(closed, 1);
}

TEST_F(CLoadingUITest, StepsRunOnePerFrameInOrder) {
    WriteList(1);
    std::vector<int> ran;
    std::vector<std::size_t> ranInFrame;
    int frame = 0;
    // The lambdas hold frame by reference, so each records the loop's value at the moment it runs;
    // only the differences are checked below.
    Open({[&] { ran.push_back(1), ranInFrame.push_back(frame); },
          [&] { ran.push_back(2), ranInFrame.push_back(frame); },
          [&] { ran.push_back(3), ranInFrame.push_back(frame); }});
    for (frame = 0; frame < 8; ++frame) Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(ranInFrame.size(), 3u);
    EXPECT_EQ(ranInFrame[1], ranInFrame[0] + 1);
    EXPECT_EQ(ranInFrame[2], ranInFrame[1] + 1);
}

TEST_F(CLoadingUITest, AFailingStepIsLoggedAndLoadingStillCloses) {
    WriteList(2);
    bool after = false;
    CLoadingUI* ui = Open({[] { throw std::runtime_error("表坏了"); }, [&] { after = true; }});
    platform::LogCapture platformLog;
    Frames(6);
    EXPECT_TRUE(after);
    // The step that threw counts as done too, or two resources and two steps would stop at 75%.
    EXPECT_EQ(Percent(ui), "100%");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("表坏了"), std::string::npos);
    // The platform log has it whatever the game's log gate says.
    EXPECT_TRUE(platformLog.Contains("start-up step failed: 表坏了")) << platformLog.Text();
    Frames(40);
    EXPECT_FALSE(PanelAlive());
    EXPECT_EQ(closed, 1);
}

TEST_F(CLoadingUITest, AnEmptyPreloadListStillRunsTheStepAndCloses) {
    WriteList(0);
    int steps = 0;
    Open({[&] { ++steps; }});
    Frames(3);
    EXPECT_EQ(steps, 1);
    Frames(40);
    EXPECT_FALSE(PanelAlive());
    EXPECT_EQ(closed, 1);
}

TEST_F(CLoadingUITest, ThePercentIsTruncatedAndNeverGoesBack) {
    {
        std::ofstream out(root / "Txts/prefabsList.txt", std::ios::binary);
        for (int i = 0; i < 300; ++i) out << "k" << i << ",Prefabs/UI/CCardMainUI\n";
    }
    CLoadingUI* ui = Open({[] {}});
    int last = -1;
    // totalCnt is 0 until the panel has counted its work, so testing for it keeps the loop from
    // ending before the first frame.
    for (int frame = 0; frame < 310 && (ui->totalCnt == 0 || ui->okCnt < ui->totalCnt); ++frame) {
        Frames(1);
        const int p = std::stoi(Percent(ui));
        EXPECT_GE(p, last);
        EXPECT_LE(p, 100);
        last = p;
        if (ui->okCnt == 150) {
            // 150 * 100 / 301 is 49.8, which rounding would show as 50%.
            EXPECT_EQ(Percent(ui), "49%");
        }
    }
    EXPECT_EQ(ui->totalCnt, 301);
    EXPECT_EQ(Percent(ui), "100%");
}

}  // namespace
