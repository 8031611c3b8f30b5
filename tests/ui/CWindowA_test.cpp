// The tabbed window through its real template and taps: the default tabs and
// data, switching tabs, the selected tab ignoring taps, closing by button 0 and
// by the background, the cleaning of layers 8 and 9; the ring menu over a 3D
// object; the captioned button.
#include "ui/CWindowA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CDebug.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CCanvas.h"
#include "ui/CIcon.h"
#include "ui/CIconEx.h"
#include "ui/CImageClicker.h"
#include "ui/CRingMenu.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUIButton.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Handle;
using platform::Object;
using platform::RectTransform;
using namespace ui_test;

// A window whose tabs are the given texts (the default three when none are given).
class TabsWindow : public CWindowAS {
public:
    explicit TabsWindow(std::vector<std::string> texts, bool useDefault)
        : texts_(std::move(texts)), useDefault_(useDefault) {}
    void OnInitTabDatas() override {
        // The flag alone decides which tabs are added. An empty list with useDefault false adds no
        // tab at all, which is what the {} case further down relies on.
        if (useDefault_) return CWindowAS::OnInitTabDatas();
        for (const std::string& t : texts_) AddTab(t);
    }

private:
    std::vector<std::string> texts_;
    bool useDefault_;
};

// Base for the window, ring menu and button tests. It gives each test a canvas on top of the scene
// and gathers every message sent to CDebug in logs, because several outcomes here show only as a
// logged line.
class TabbedWindowTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
        // The lambda keeps this fixture's pointer, so it must not stay installed beyond the
        // fixture's life; TearDown removes it.
        CDebug::SetSink([this](CDebug::Channel, std::string_view t) { logs.emplace_back(t); });
        CMain::logLevel = 3;
    }
    void TearDown() override {
        // Goes before the scene's own teardown, so messages logged while the scene is taken down
        // no longer reach logs.
        CDebug::SetSink(nullptr);
        CMain::logLevel = 0;
        UITestScene::TearDown();
    }
    // Opens the given description, or a plain CWindowAS when none is given. The panel is reached
    // through w->ui afterwards. The frames let the window start and fill its lists, so checks on
    // tabs and items belong after this call.
    std::shared_ptr<CWindowAS> Open(std::shared_ptr<CWindowAS> w = nullptr) {
        if (!w) w = std::make_shared<CWindowAS>();
        w->Init();
        Frames(10);
        return w;
    }
    // Container 0 holds the single row of tabs and container 1 the content views, one for each
    // tab. View(ui, 1, 2) is therefore the content of the third tab.
    static CScrollView* View(CWindowA* ui, int container, int view) {
        return ui->GetScrollViewContainer(container)->GetScrollView(view);
    }
    // The bottom texts of the built items of a list view, in order.
    static std::vector<std::string> Texts(CWindowA* ui, int container, int view) {
        std::vector<std::string> out;
        const int n = ui->GetScrollViewChildCount(container, view);
        for (int i = 0; i < n; ++i) {
            Object& o = ui->GetScrollViewChild(container, view, i)->object();
            // A child marked for destruction can still be in the list, and counting it would mix
            // old items with the ones that replace them.
            if (o.IsDestroyPending()) continue;
            // Content items carry a CIcon and tabs a CIconEx. Anything else yields its object name
            // and a missing label yields "?", so a wrongly built list fails the comparison with
            // readable text.
            if (auto* icon = o.GetComponent<CIcon>())
                out.push_back(icon->textBottom.Get() ? icon->textBottom->text : "?");
            else if (auto* tab = o.GetComponent<CIconEx>())
                out.push_back(TabText(*tab));
            else
                out.push_back(o.name());
        }
        return out;
    }
    static std::string TabText(const CIconEx& tab) {
        // The caption is not layerBottomText itself but a RichText on or below that layer's
        // object, hence the search through the children.
        auto* label = tab.layerBottomText.Get()
                          ? tab.layerBottomText->object().GetComponentInChildren<platform::RichText>()
                          : nullptr;
        return label ? label->text : "?";
    }
    static CIconEx* Tab(CWindowA* ui, int i) {
        return ui->GetScrollViewChild(0, 0, i)->object().GetComponent<CIconEx>();
    }
    // A tab counts as selected when its selected layer has at least one live child. The layer's
    // mere presence says nothing, and a cover already marked for destruction does not count.
    static bool Selected(const CIconEx* tab) {
        const RectTransform* layer = tab->layerSelected.Get();
        if (!layer) return false;
        for (std::size_t i = 0; i < layer->object().childCount(); ++i)
            if (!layer->object().child(i)->IsDestroyPending()) return true;
        return false;
    }
    // The result goes straight into TapAt, so tap positions and the world rects of UI objects
    // share one coordinate space in these tests.
    static glm::vec2 Centre(const Object& o) {
        return RectTransform::Find(o)->WorldRect().center();
    }
    // Both ends are included: Numbers(1, 11) gives the eleven texts "1" to "11".
    static std::vector<std::string> Numbers(int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
        return out;
    }
    // Grows through the whole test. Clear it before the step under test, or an earlier message can
    // satisfy the search.
    std::vector<std::string> logs;
};

TEST_F(TabbedWindowTest, TheDefaultWindowSwitchesTabsAndItsSelectedTabIgnoresTaps) {
    // Panels already open on layers 8 and 9 go; layer 0 was fake-hidden by a screen.
    Object* old8 = CUI::Create("CImage", CUI::LAYER_UI_LAYER1);
    Object* old9 = CUI::Create("CImage", CUI::LAYER_UI_LAYER2);
    // Taken before the window opens, because the raw pointers dangle once the panels are
    // destroyed, while the handles then read as null.
    Handle<Object> h8(old8), h9(old9);
    // Sets up the last check of this test: layer 0 can only be shown again by closing if it was
    // hidden before.
    CUI::canvas->HideLayer(0);

    auto w = Open();
    CWindowA* ui = w->ui.Get();
    ASSERT_NE(ui, nullptr);
    // The window lives on one of the two layers it cleans, so the cleaning has to spare the window
    // itself.
    EXPECT_EQ(ui->object().parent(), CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1));
    EXPECT_EQ(h8.Get(), nullptr);
    EXPECT_EQ(h9.Get(), nullptr);
    EXPECT_EQ(ui->script, w);
    EXPECT_EQ(ui->titleText->text, "默认");
    EXPECT_EQ(w->maxTabCount, 3);
    EXPECT_EQ(ui->GetScrollViewContainer(1)->scrollViewCount, 3);

    EXPECT_EQ(Texts(ui, 0, 0), (std::vector<std::string>{"tab01", "tab02", "tab03"}));
    // Tab 0 has 11 items and tab 2 has 13, so the item count tells whose data a view was filled
    // with.
    EXPECT_EQ(Texts(ui, 1, 0), Numbers(1, 11));
    EXPECT_EQ(w->GetLastScrollViewIndex(), 0);
    EXPECT_TRUE(Selected(Tab(ui, 0)));
    EXPECT_FALSE(Selected(Tab(ui, 2)));
    EXPECT_EQ(w->lastTabChecked.Get(), Tab(ui, 0));
    EXPECT_NE(std::find(logs.begin(), logs.end(), "OnCreateTabStyle 返回 CIconEx"), logs.end());
    // The tab row does not scroll.
    EXPECT_FALSE(View(ui, 0, 0)->scrollRect->vertical);

    TapAt(Centre(Tab(ui, 2)->object()));
    Frames(10);
    EXPECT_EQ(w->GetLastScrollViewIndex(), 2);
    EXPECT_TRUE(CUI::IsFakeShowed(&View(ui, 1, 2)->object()));
    // The view left behind is hidden, not destroyed, so it can still be fetched by its index.
    EXPECT_TRUE(CUI::IsFakeHided(&View(ui, 1, 0)->object()));
    EXPECT_EQ(Texts(ui, 1, 2), Numbers(1, 13));
    EXPECT_TRUE(Selected(Tab(ui, 2)));
    EXPECT_FALSE(Selected(Tab(ui, 0)));
    // This is how the selected tab ignores taps: its clicker is disabled, and the clicker of the
    // tab that lost the selection is enabled again.
    EXPECT_TRUE(Tab(ui, 0)->object().GetComponent<CScrollViewClicker>()->IsEnabled());
    EXPECT_FALSE(Tab(ui, 2)->object().GetComponent<CScrollViewClicker>()->IsEnabled());

    // The selected tab takes no tap: nothing is shown again, nothing re-selected.
    logs.clear();
    w->ShowTab(1);  // the list moves on, the selection stays where the tap put it
    TapAt(Centre(Tab(ui, 2)->object()));
    // ShowTab(1) moved the index to 1 while tab 2 stayed selected. Had the tap got through, the
    // index would be back at 2.
    EXPECT_EQ(w->GetLastScrollViewIndex(), 1);
    EXPECT_EQ(w->lastTabChecked.Get(), Tab(ui, 2));

    // An item tap logs its text.
    Frames(10);
    logs.clear();
    // Indices start at 0 and the texts at 1, so child 4 is the item reading "5".
    TapAt(Centre(ui->GetScrollViewChild(1, 1, 4)->object()));
    EXPECT_NE(std::find(logs.begin(), logs.end(), "5"), logs.end());

    // Button 0 closes the window and shows layer 0 again.
    Handle<Object> root(&ui->object());
    // The tap destroys the panel, so ui must not be used after it; only the handle can still be
    // asked.
    TapAt(Centre(*ui->buttons[0].Get()));
    EXPECT_EQ(root.Get(), nullptr);
    EXPECT_TRUE(CUI::IsFakeShowed(CUI::canvas->GetLayer(0)));
}

TEST_F(TabbedWindowTest, ATapBesideTheBoxClosesItATapOnTheBoxDoesNot) {
    auto w = Open();
    Handle<Object> root(&w->ui->object());
    Object* box = w->ui->object().FindChild("Box");
    const platform::Rect r = RectTransform::Of(*box).WorldRect();
    TapAt({r.x + 30, r.y + 30});  // the box's corner: blocked
    EXPECT_NE(root.Get(), nullptr);
    // This point lies outside the box and so reaches the background. It has to be the second tap,
    // since it ends the window.
    TapAt({10, 10});
    EXPECT_EQ(root.Get(), nullptr);
}

TEST_F(TabbedWindowTest, TabCountsTitleGridAndTheExtendedButton) {
    // views is the expected number of content views and row the expected captions. A window
    // without tabs still gets one content view, so View(ui, 1, 0) exists in every case.
    struct Case {
        std::vector<std::string> tabs;
        int views;
        std::vector<std::string> row;
    } cases[] = {
        {{"only"}, 1, {"only"}},
        {{}, 1, {}},
        {{"a", "b"}, 2, {"a", "b"}},
    };
    for (const Case& c : cases) {
        auto w = std::make_shared<TabsWindow>(c.tabs, false);
        w->SetTitle("背包");
        // Without this flag the same tap on button 0 closes the window, as the default window's
        // test shows.
        w->useExtendButtonCallback = true;
        Open(w);
        CWindowA* ui = w->ui.Get();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->GetScrollViewContainer(1)->scrollViewCount, c.views) << c.tabs.size();
        EXPECT_EQ(Texts(ui, 0, 0), c.row);
        EXPECT_EQ(ui->titleText->text, "默认");  // the default OnInitOther comes last
        // Button 0 goes to the panel's own handling and closes nothing.
        logs.clear();
        TapAt(Centre(*ui->buttons[0].Get()));
        EXPECT_NE(std::find(logs.begin(), logs.end(), "建议重写 OnClickButton 函数"), logs.end());
        // All six values differ, so mixed-up arguments would show: the first two are the cell size
        // and the last one, 7, is the top padding.
        w->SetGridSize(200, 90, 4, 6, 5, 7);
        auto* grid = View(ui, 1, 0)->gridLayoutGroup.Get();
        EXPECT_EQ(grid->cellSize, glm::vec2(200, 90));
        EXPECT_EQ(grid->padding.top, 7);
        // Button 0 left the window open here, so it is removed by hand, with a frame to finish,
        // before the next case opens its own.
        ui->DestroySelf();
        Frames(1);
    }
}

TEST_F(TabbedWindowTest, ADescriptionNotMadeSharedIsLoggedAndOpensNothing) {
    // The panel shares ownership of its description through script, which an object on the stack
    // cannot offer. Init then has to give up before it creates anything, leaving ui null and the
    // layer empty.
    CWindowAS onStack;
    onStack.Init();
    EXPECT_EQ(onStack.ui.Get(), nullptr);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "CWindowAS must be made with std::make_shared"),
              logs.end());
    EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_UI_LAYER1)->childCount(), 0u);
}

TEST_F(TabbedWindowTest, WithoutAScriptTheWindowBuildsPlainTabsAndIcons) {
    // Created directly, with no CWindowAS behind it, so the calls below exercise the panel's own
    // fallbacks.
    CWindowA* ui = CUI::Create<CWindowA>("CWindowA", CUI::LAYER_UI_LAYER1);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->OnScrollViewCreated(0, 0).empty());
    CStringId sid("", "", std::string("x"));
    // The container index picks the style: 0 builds a CIconEx tab, 1 a CIcon item, and 2, which is
    // neither, gives null. The caption comes from the third part of the CStringId.
    platform::Transform* tab = ui->OnScrollItemCreated(&View(ui, 0, 0)->transform(), 0, 0, 1, sid);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(TabText(*tab->object().GetComponent<CIconEx>()), "x");
    platform::Transform* item = ui->OnScrollItemCreated(&View(ui, 1, 0)->transform(), 1, 0, 1, sid);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->object().GetComponent<CIcon>()->textBottom->text, "x");
    EXPECT_EQ(ui->OnScrollItemCreated(&ui->transform(), 2, 0, 1, sid), nullptr);
}

class RingMenuTest : public TabbedWindowTest {
protected:
    void SetUp() override {
        TabbedWindowTest::SetUp();
        Object* cam = platform::Scene::Current().CreateObject("cam");
        cam->AddComponent<platform::Camera>()->isMain = true;
        cam->transform().SetPosition({0, 0, -10});
        cube = platform::Scene::Current().CreateObject("cube");
        // Off the camera's axis on purpose, so that the projected point differs from the canvas
        // centre.
        cube->transform().SetPosition({1.5f, -1, 0});
    }
    Object* cube = nullptr;
};

TEST_F(RingMenuTest, TheRingFloatsOverTheObjectLosesInvalidButtonsAndClosesBeside) {
    CRingMenu* menu = CUI::Create<CRingMenu>("CRingMenu", CUI::LAYER_UI_LAYER1);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->clickers.size(), 4u);
    menu->Aim3DTransform(&cube->transform());
    const glm::vec2 at =
        CUtil::WorldToCanvasPoint(CUI::canvas->canvasCom.Get(), cube->transform().position());
    // Guards the next check: if the projection were zero, a panel that never moved could pass it.
    EXPECT_NE(at, glm::vec2(0));
    EXPECT_EQ(glm::vec2(menu->floatPanel->transform().localPosition()), at);
    EXPECT_EQ(menu->floatPanel->transform().localPosition().z, 0.0f);

    logs.clear();
    // With four buttons the valid indices are 0 to 3. 1 and 3 are switched off, while 7 and -1 are
    // each logged once and skipped without stopping the 3 that follows them.
    menu->SetButtonInvalid({1, 7, -1, 3});
    EXPECT_TRUE(menu->buttons[0]->activeSelf());
    EXPECT_FALSE(menu->buttons[1]->activeSelf());
    EXPECT_TRUE(menu->buttons[2]->activeSelf());
    EXPECT_FALSE(menu->buttons[3]->activeSelf());
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "CRingMenu has no button 7"), 1);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "CRingMenu has no button -1"), 1);
    Frames(2);

    // A tap on a button reaches the panel, a tap beside the ring closes it.
    Handle<Object> root(&menu->object());
    TapAt(Centre(*menu->buttons[0].Get()));
    EXPECT_NE(root.Get(), nullptr);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "建议重写 OnClickButton 函数"), logs.end());
    TapAt({20, 1200});
    EXPECT_EQ(root.Get(), nullptr);
}

TEST_F(TabbedWindowTest, AUIButtonGreysOutAndItsClickerFollows) {
    Object* o = CUI::Create("CImage", CUI::LAYER_UI_LAYER1);
    auto* button = o->AddComponent<CUIButton>();
    // No template wires this button, so the test assigns its image and caption by hand.
    button->imageButton = o->GetComponent<platform::Image>();
    auto* caption = platform::Scene::Current().CreateObject("text", o)->AddComponent<platform::RichText>();
    button->textButton = caption;
    // The button is never handed this clicker, yet SetEnabled has to switch it along with the
    // colour.
    auto* clicker = o->AddComponent<CImageClicker>();
    button->SetButtonText("开始");
    EXPECT_EQ(caption->text, "开始");
    button->SetEnabled(false);
    EXPECT_EQ(button->imageButton->color, platform::Color::FromBytes(100, 100, 100, 255));
    EXPECT_FALSE(clicker->IsEnabled());
    button->SetEnabled(true);
    EXPECT_EQ(button->imageButton->color, platform::Color::White());
    EXPECT_TRUE(clicker->IsEnabled());
    // Without a clicker or an image the button still takes the calls.
    auto* bare = platform::Scene::Current().CreateObject("bare")->AddComponent<CUIButton>();
    // There is nothing to compare here; the test passes if neither call fails on the missing
    // parts.
    bare->SetEnabled(false);
    bare->SetButtonText("x");
}

}  // namespace
