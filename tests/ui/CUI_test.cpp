/*
 * Checks how the UI facade builds and finds things on the root canvas. Making the canvas binds
 * CUI::canvas and its layers, and the tests then create templates, panels and tips by layer number
 * and look them up again through the same facade. The canvas has to exist first, since the layers
 * are the parents of all that is created. Several tests ask twice for the same thing, to show
 * which calls reuse an object.
 */
#include "ui/CUI.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CLoadingUI.h"
#include "ui/CPanel.h"
#include "ui/CPopupTips.h"

namespace {

using platform::Object;

// No template carries this component, so a generic Create that asks for it has to add it.
class Marker : public platform::Component {};

using CUITest = UITestScene;

TEST_F(CUITest, InitCuiCreatesTheCanvasWithItsLayersOnceAndRebindsToIt) {
    MakeCanvas();
    CCanvas* c = CUI::canvas.Get();
    EXPECT_EQ(c->object().name(), "CCanvas");
    EXPECT_NE(c->canvasCom.Get(), nullptr);
    ASSERT_EQ(c->layers.size(), 17u);
    // The names run from layer0 to layer16, and the index used by GetLayer must agree with them.
    for (int i = 0; i < CCanvas::MAX_LAYER_COUNT; ++i) {
        ASSERT_NE(c->GetLayer(i), nullptr) << i;
        EXPECT_EQ(c->GetLayer(i)->name(), "layer" + std::to_string(i));
    }
    // Only the reference is dropped and the canvas object stays in the scene. InitCUI must find it
    // again, so the pointer has to equal the first one.
    CUI::canvas.Reset();
    CUI::InitCUI();
    EXPECT_EQ(CUI::canvas.Get(), c);
}

TEST_F(CUITest, CreateNamesTheInstanceAfterTheTemplateInItsLayer) {
    MakeCanvas();
    const char* hub[] = {"CCardMainUI", "CCardBottomBarUI", "CCardRightBarUI", "CCardLeftBarUI",
                         "CCardTopBarUI"};
    for (const char* name : hub) {
        Object* o = CUI::Create(name, CUI::LAYER_ENTRY_LAYER);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->name(), name);
        EXPECT_EQ(o->parent(), CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER));
    }
    // The top bar is a plain component; the main screen and the three other bars are panels.
    EXPECT_EQ(CUI::GetUIs<CPanel>(CUI::LAYER_ENTRY_LAYER).size(), 4u);
}

TEST_F(CUITest, GenericCreateReturnsTheExistingComponentOrAddsOne) {
    MakeCanvas();
    // The main screen already holds a panel. A count of 2 here would mean that Create added
    // another without looking.
    CPanel* panel = CUI::Create<CPanel>("CCardMainUI", CUI::LAYER_UI_LAYER1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->object().GetComponents<CPanel>().size(), 1u);

    Marker* m = CUI::Create<Marker>("CCardTopBarUI", CUI::LAYER_UI_LAYER1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->object().name(), "CCardTopBarUI");
    EXPECT_EQ(m->object().GetComponents<Marker>().size(), 1u);
}

TEST_F(CUITest, StartLoadingUiPutsThePanelOnTheTopLayer) {
    MakeCanvas();
    CLoadingUI* ui = CUI::StartLoadingUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->object().parent(), CUI::canvas->GetLayer(CUI::LAYER_TOP));
    EXPECT_NE(ui->percentText.Get(), nullptr);
    EXPECT_NE(ui->versionText.Get(), nullptr);
    EXPECT_NE(ui->progress100.Get(), nullptr);
    EXPECT_NE(ui->progress.Get(), nullptr);
}

TEST_F(CUITest, PopupTipsMakeOneContainerAndItemTipIsReused) {
    MakeCanvas();
    // Both messages must share one container on the tips layer instead of making one each.
    CUI::PopupTips("a");
    CUI::PopupTips("b");
    EXPECT_EQ(CUI::GetUIs<CPopupTipsContainer>(CUI::LAYER_TIPS).size(), 1u);

    Object* target = CUI::Create("CCardMainUI", CUI::LAYER_ENTRY_LAYER);
    CItemPopupTips* first = CUI::PopupTipsItem(target, "钻石");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isHide);
    // The second call returns the same panel and replaces its text, so a pointer kept from the
    // first call then shows the newer tip.
    EXPECT_EQ(CUI::PopupTipsItem(target, "金币"), first);
    EXPECT_EQ(first->textTips->text, "金币");
}

TEST_F(CUITest, TheCacheTipsGoThroughTheContainer) {
    MakeCanvas();
    // Making the canvas also connects the resource cache's messages, so the cache can report a
    // problem without knowing the UI.
    ASSERT_TRUE(CResources::popupTips);
    CResources::popupTips("缺少图集");
    EXPECT_NE(CUI::GetUI<CPopupTipsContainer>(CUI::LAYER_TIPS), nullptr);
}

}  // namespace
