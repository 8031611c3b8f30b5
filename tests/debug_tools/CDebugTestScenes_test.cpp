// The designers' small test components and the editor layout stub: the sliding cube,
// the timer panel, the three immediate-mode buttons clicked through a GUI frame, the UI
// root binding, and the layout utility that finds nothing and only logs.
#include "debug_tools/CDebugTestScenes.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "debug_tools/CRewardManagerDebugPanel.h"
#include "debug_tools/LayoutUtility.h"
#include "platform/assets/Assets.h"
#include "platform/gui/ImGuiOverlay.h"
#include "platform/scene/Scene.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"

namespace {

using platform::Object;
using platform::Scene;

class DebugTestScenes : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        savedLevel = CMain::logLevel;
        CMain::logLevel = 3;
    }
    void TearDown() override {
        CMain::logLevel = savedLevel;
        UITestScene::TearDown();
    }
    int savedLevel = 0;
};

TEST_F(DebugTestScenes, TheCubeSlidesTenUnitsASecondAndWrapsAtTen) {
    struct Case {
        float startX;
        double dt;
        int frames;
        float expectX;
    };
    const std::vector<Case> cases = {
        {0.0f, 0.1, 3, 3.0f},    // 1 unit a frame
        {9.5f, 0.1, 1, 0.5f},    // passes 10: back to the remainder
        {9.0f, 0.1, 1, 0.0f},    // exactly 10 is 0
        {-2.0f, 0.1, 1, -1.0f},  // a negative start keeps its sign, as a remainder does
    };
    for (const Case& c : cases) {
        Object* o = Scene::Current().CreateObject("Cube");
        o->AddComponent<TestSceneCube>();
        o->transform().SetLocalPosition({c.startX, 2.0f, -3.0f});
        Frames(c.frames, c.dt);
        const glm::vec3 p = o->transform().localPosition();
        EXPECT_NEAR(p.x, c.expectX, 1e-4f) << c.startX;
        EXPECT_EQ(p.y, 2.0f);
        EXPECT_EQ(p.z, -3.0f);
        platform::DestroyImmediate(o);
    }
}

TEST_F(DebugTestScenes, TheTimerPanelStartsOverOncePastASecond) {
    auto* panel = Scene::Current().CreateObject("Timer")->AddComponent<CRewardManagerDebugPanel>();
    // Frames of 0.3 s: 0.3, 0.6, 0.9, 1.2, then back to 0 and on again.
    const std::vector<float> expected = {0.3f, 0.6f, 0.9f, 1.2f, 0.0f, 0.3f};
    Frames(1, 0.3);  // the first frame starts the component
    ASSERT_NEAR(panel->wait, 0.3f, 1e-5f);
    for (std::size_t i = 1; i < expected.size(); ++i) {
        Frames(1, 0.3);
        EXPECT_NEAR(panel->wait, expected[i], 1e-5f) << i;
    }
}

// One immediate-mode GUI frame with TestScene's buttons in a window at the top left.
class GuiFrames {
public:
    GuiFrames() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(720, 1280);
        io.DeltaTime = 1.0f / 60;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
    }
    ~GuiFrames() { ImGui::DestroyContext(); }
    GuiFrames(const GuiFrames&) = delete;
    GuiFrames& operator=(const GuiFrames&) = delete;

    // One frame with the pointer at p, held or not; the button rectangles are recorded.
    void Frame(TestScene& scene, ImVec2 p, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = p;
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({400, 400});
        ImGui::Begin("TestScene", nullptr, ImGuiWindowFlags_NoTitleBar);
        scene.OnGUI();
        ImGui::End();
        ImGui::EndFrame();
    }
    // A press and release at p.
    void Click(TestScene& scene, ImVec2 p) {
        Frame(scene, p, true);
        Frame(scene, p, false);
        Frame(scene, {-100, -100}, false);
    }
    // The centre of the i-th of the three stacked buttons.
    static ImVec2 ButtonCentre(int i) {
        const ImGuiStyle& s = ImGui::GetStyle();
        return {s.WindowPadding.x + TestScene::kButtonWidth / 2,
                s.WindowPadding.y + i * (TestScene::kButtonHeight + s.ItemSpacing.y) +
                    TestScene::kButtonHeight / 2};
    }
};

TEST_F(DebugTestScenes, TheThreeButtonsCreateUnderCentreClearItAndUnloadUnused) {
    Object* center = Scene::Current().CreateObject(TestScene::kCenter);
    const std::size_t guis = platform::ImGuiOverlay::Count();
    auto* scene = Scene::Current().CreateObject("TestScene")->AddComponent<TestScene>();
    // It joins the window's GUI pass while enabled.
    EXPECT_EQ(platform::ImGuiOverlay::Count(), guis + 1);
    scene->SetEnabled(false);
    EXPECT_EQ(platform::ImGuiOverlay::Count(), guis);
    scene->SetEnabled(true);
    EXPECT_EQ(TestScene::CreateCaption().rfind("创建", 0), 0u);
    EXPECT_GT(TestScene::CreateCaption().size(), std::string("创建").size());

    GuiFrames gui;
    gui.Frame(*scene, {-100, -100}, false);
    gui.Click(*scene, GuiFrames::ButtonCentre(0));
    gui.Click(*scene, GuiFrames::ButtonCentre(0));
    ASSERT_EQ(center->childCount(), 2u);

    gui.Click(*scene, GuiFrames::ButtonCentre(1));
    EXPECT_EQ(center->childCount(), 0u) << "cleared at once, not at the frame's end";

    // Nothing holds the item template any more, so the third button drops it.
    const std::size_t loaded = platform::Assets::LoadedCount();
    ASSERT_GT(loaded, 0u);
    gui.Click(*scene, GuiFrames::ButtonCentre(2));
    EXPECT_LT(platform::Assets::LoadedCount(), loaded);
}

TEST_F(DebugTestScenes, CreatingWithoutCentreOnlyLogs) {
    CDebug::Capture log;
    TestScene::CreateItem();
    TestScene::ClearCenter();
    EXPECT_TRUE(log.Contains("Center"));
}

TEST_F(DebugTestScenes, TheBaseElementTestCreatesTheUiRootOrBindsTheOneThere) {
    PreloadEverything();
    // No "CCanvas" yet: the root is made from its template.
    Scene::Current().CreateObject("Tester")->AddComponent<Test_CBaseElement>();
    Frames(1);
    Object* made = Scene::Current().Find("CCanvas");
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->GetComponent<CCanvas>(), nullptr);

    // With one there, a second tester binds it instead of making another.
    CUI::canvas.Reset();
    Scene::Current().CreateObject("Tester2")->AddComponent<Test_CBaseElement>();
    Frames(1);
    EXPECT_EQ(CUI::canvas.Get(), made->GetComponent<CCanvas>());
    int canvases = 0;
    for (std::size_t i = 0; i < Scene::Current().rootCount(); ++i)
        canvases += Scene::Current().root(i)->name() == "CCanvas";
    EXPECT_EQ(canvases, 1);
}

TEST_F(DebugTestScenes, TheLayoutUtilityFindsNoEditorAndOnlyLogs) {
    CDebug::Capture log;
    EXPECT_FALSE(LayoutUtility::IsAvailable());
    EXPECT_EQ(LayoutUtility::LayoutsPath(), "");
    LayoutUtility::SaveLayoutToAsset("Layouts/a.wlt");
    LayoutUtility::SaveLayout("b.wlt");
    LayoutUtility::LoadLayoutFromAsset("Layouts/a.wlt");
    ASSERT_TRUE(log.Contains("info: LayoutUtility() is Called."));
    EXPECT_EQ(log.Text().find("LayoutUtility() is Called."),
              log.Text().rfind("LayoutUtility() is Called."))
        << "set up once";
    EXPECT_NE(log.Text().find("info: _miSaveWindowLayout is NULL"),
              log.Text().rfind("info: _miSaveWindowLayout is NULL"))
        << "both saves log";
    EXPECT_TRUE(log.Contains("error: _miLoadWindowLayout is null"));
    // No path of any folder reaches the log.
    EXPECT_FALSE(log.Contains("/Layouts"));
}

}  // namespace
