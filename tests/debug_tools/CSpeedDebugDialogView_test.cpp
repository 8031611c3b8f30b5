// The console's GUI view: what one GUI frame shows of a run's score entries (headless,
// on a GUI context of the test's own), and in a real window under the game's loop the
// designer types a command into the console and reads the view (skipped without a
// display, e.g. run under xvfb-run).
#include "debug_tools/CSpeedDebugDialogView.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>
#include <string>
#include <vector>

#include "collection_ui/CCardCollectBackDoor.h"
#include "core/CMain.h"
#include "debug_tools/CSpeedDebugDialog.h"
#include "platform/app/App.h"
#include "platform/gui/ImGuiOverlay.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "tests/support/ScreenDriver.h"

namespace {

// A run with fixed entries.
class FixedRun : public platform::Component, public CSpeedDebugScoreSource {
public:
    std::vector<CSpeedDebugScoreEntry> entries;
    bool finished = false;
    std::vector<CSpeedDebugScoreEntry> ScoreEntries() const override { return entries; }
    bool ScoresFinished() const override { return finished; }
};

// One GUI frame on a context of the test's own; no renderer is needed to build it.
class GuiFrame {
public:
    GuiFrame() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {540, 960};
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~GuiFrame() { ImGui::DestroyContext(); }
    template <typename F>
    const ImDrawData* Run(F draw) {
        ImGui::NewFrame();
        draw();
        ImGui::Render();
        return ImGui::GetDrawData();
    }
};

TEST(ConsoleView, AFrameShowsTheRunsEntriesAndNothingWithoutARun) {
    FixedRun run;
    run.entries = {{"1", 7, 10}, {"2", 3, 10}, {"3", 0, 0}};
    const CSpeedDebugScoreSource* source = nullptr;
    CSpeedDebugDialogView view([&] { return source; });
    EXPECT_EQ(platform::ImGuiOverlay::Count(), 1u) << "the view registers with the overlay";

    GuiFrame gui;
    gui.Run([&] { view.Draw(); });
    EXPECT_TRUE(view.Shown().empty());
    ImGuiWindow* w = ImGui::FindWindowByName("对战积分");
    ASSERT_NE(w, nullptr);

    source = &run;
    const ImDrawData* data = gui.Run([&] { view.Draw(); });
    EXPECT_EQ(view.Shown(), run.entries);
    EXPECT_GT(data->TotalVtxCount, 0);
    EXPECT_EQ(view.FramesDrawn(), 2);

    run.entries.push_back({"4", 9, 10});
    gui.Run([&] { view.Draw(); });
    EXPECT_EQ(view.Shown().size(), 4u) << "each frame reads the run afresh";
    // The window stays inside the display.
    w = ImGui::FindWindowByName("对战积分");
    ASSERT_NE(w, nullptr);
    EXPECT_GE(w->Pos.x, 0);
    EXPECT_LE(w->Pos.y + w->Size.y, 960 + 1);
}

TEST(ConsoleView, ClosingTheViewLeavesTheOverlay) {
    const std::size_t before = platform::ImGuiOverlay::Count();
    {
        CSpeedDebugDialogView view([] { return nullptr; });
        EXPECT_EQ(platform::ImGuiOverlay::Count(), before + 1);
    }
    EXPECT_EQ(platform::ImGuiOverlay::Count(), before);
}

// ---- in a window ----

class ConsoleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!platform::Window::DisplayFound()) GTEST_SKIP() << "no display (try xvfb-run)";
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
    }
    void TearDown() override {
        CCardCollectBackDoor::ResetAccessCodeForTest();
        CMain::backDoor.clear();
        CMain::backDoorOpen = false;
        platform::App::ResetForTests();
        if (HasFailure()) std::cerr << driver.Log();
    }
    ScreenDriver driver{"console_window"};
};

// A window point (origin top-left) of a design point of the canvas (origin top-left).
SDL_Event Mouse(Uint32 type, glm::vec2 designPoint, float scale) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<int>(designPoint.x * scale);
        e.motion.y = static_cast<int>(designPoint.y * scale);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(designPoint.x * scale);
        e.button.y = static_cast<int>(designPoint.y * scale);
    }
    return e;
}

// The centre of an object as a design point from the top left.
glm::vec2 DesignCentre(const platform::Object& o) {
    const glm::vec2 p = ScreenDriver::CentreOf(o);
    return {p.x, 1280.0f - p.y};
}

TEST_F(ConsoleWindowTest, TheDesignerTypesACommandAndReadsTheView) {
    CCardCollectBackDoor::SetAccessCodeForTest("上上下下左右左右上下左右");
    CMain::backDoor = "上上下下左右左右上下左右";
    ASSERT_TRUE(CCardCollectBackDoor::CheckAtClose());
    ScreenDriver::Frames(2);
    platform::Object* o = CMain::GetInstance()->debugCanvas->FindChild("CSpeedDebugDialog");
    ASSERT_NE(o, nullptr);
    CSpeedDebugDialog* console = o->GetComponent<CSpeedDebugDialog>();
    ASSERT_NE(console, nullptr);
    ASSERT_NE(console->View(), nullptr);

    // A finished run among the console's children.
    platform::Object* runObject = platform::Scene::Current().CreateObject("Run", o);
    FixedRun* run = runObject->AddComponent<FixedRun>();
    run->entries = {{"1", 12, 20}, {"2", 8, 20}};
    run->finished = true;
    console->SetReportText("报告");
    console->SetCopyText("复制");

    const glm::vec2 field = DesignCentre(console->inputField->object());
    constexpr float kScale = 0.75f;  // a 540 x 960 window
    const std::string typed = "3-3";
    platform::App::SetAfterFrame([&](int frame) {
        auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
        if (frame == 2) push(Mouse(SDL_MOUSEMOTION, field, kScale));
        if (frame == 3) push(Mouse(SDL_MOUSEBUTTONDOWN, field, kScale));
        if (frame == 4) push(Mouse(SDL_MOUSEBUTTONUP, field, kScale));
        if (frame == 6) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            std::strncpy(e.text.text, typed.c_str(), sizeof e.text.text - 1);
            push(e);
        }
    });
    platform::App::SetPointerSink(&platform::EventSystem::Feed);  // as the game's main does
    platform::AppConfig config;
    config.headless = false;
    config.frames = 12;
    config.windowWidth = 540;
    config.windowHeight = 960;
    ASSERT_EQ(platform::App::Run(config), 0);

    EXPECT_EQ(console->CommandText(), typed) << "typing reaches the focused command line";
    EXPECT_GT(console->View()->FramesDrawn(), 5);
    EXPECT_EQ(console->View()->Shown(), run->entries);
    EXPECT_EQ(console->ReportText(), "报告") << "the view adds nothing to the texts";
    EXPECT_EQ(console->CopyText(), "复制");
    EXPECT_FALSE(platform::ImGuiOverlay::Attached()) << "the loop detaches at its end";
}

}  // namespace
