// Gallery page "dialogs". The top half: the card dialog with a title, two item
// icons (the second amount short, in red), a slider at 4 of 2..6 and a grey OK,
// beside the plain dialog with its input field showing typed text; both dark
// backgrounds tint that half only. The bottom half: the default tabbed window,
// page 2 of a page view of 23 numbers 3 x 2 a page, the ring menu over a red
// cube, and a status text and an attribute tip in flight.

#include <memory>
#include <vector>

#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/PagePanel.h"
#include "tests/ui/WidgetGallery.h"
#include "ui/CConfirmDialog.h"
#include "ui/CFloatingTexts.h"
#include "ui/CIcon.h"
#include "ui/CRingMenu.h"
#include "ui/CUI.h"
#include "ui/CWindowA.h"

namespace gallery {
namespace {

using platform::Object;
using platform::RectTransform;

constexpr float kDialogScale = 0.55f;

// A dialog's root over the top half of the screen, its box scaled at anchored.
Object* TopHalfBox(platform::Component& dialog, glm::vec2 anchored) {
    RectTransform& root = RectTransform::Of(dialog.object());
    root.SetAnchors({0, 0.5f}, {1, 1});
    root.SetOffsetMin({0, 0});
    root.SetOffsetMax({0, 0});
    Object* box = dialog.object().FindChild("Box");
    if (!box) return nullptr;
    RectTransform::Of(*box).SetAnchoredPosition(anchored);
    box->transform().SetLocalScale(glm::vec3(kDialogScale, kDialogScale, 1));
    return box;
}

void Dialogs(Gallery& g) {
    CUtil::MessageBox("起个名字", "好的", "算了", nullptr, nullptr);
    if (auto* plain = CUI::GetUI<CConfirmDialog>(CUI::LAYER_MSG_BOX)) {
        Object* box = TopHalfBox(*plain, {180, 0});
        plain->ShowInput();
        if (auto* input = plain->inputMsg.Get()) input->SetText("小明");
        g.Remember("PlainBox", box);
    }
    if (CCardConfirmDialog* d = CUtil::MessageBox("花费钻石购买体力？", nullptr, nullptr)) {
        Object* box = TopHalfBox(*d, {-175, 0});
        d->SetTitle("购买体力");
        d->ShowItemIcon({{"100", "500", "0"}, {"103", "20", "1"}});
        d->ShowSlider(2, 6, 4);
        d->SetOkButtonGray(true);
        g.Remember("CardBox", box);
        g.Remember("Fill", d->slider->fillRect.Get() ? &d->slider->fillRect->object() : nullptr);
        g.Remember("OK", d->buttons.at(1).Get());
        g.Remember("Cancel", d->buttons.at(0).Get());
        g.Remember("Icons", &d->iconPanel->object());
    }
}

// The default window, its item icons framed so that their white captions show.
class FramedItemsWindow : public CWindowAS {
public:
    platform::Transform* OnCreateItemStyle(platform::Transform* parent, int iScrollView, int index,
                                           std::any p) override {
        platform::Transform* t = CWindowAS::OnCreateItemStyle(parent, iScrollView, index, p);
        if (CIcon* icon = t ? t->object().GetComponent<CIcon>() : nullptr)
            icon->SetImage("ui2_item_frame2");
        return t;
    }
};

void TabbedWindow(Gallery& g) {
    auto window = std::make_shared<FramedItemsWindow>();
    window->Init();
    CWindowA* ui = window->ui.Get();
    if (!ui) return;
    RectTransform& root = RectTransform::Of(ui->object());
    root.SetAnchors({0, 0}, {0.5f, 0.5f});
    root.SetOffsetMin({0, 0});
    root.SetOffsetMax({0, 0});
    if (Object* box = ui->object().FindChild("Box")) {
        box->transform().SetLocalScale(glm::vec3(0.55f, 0.55f, 1));
        g.Remember("WindowBox", box);
    }
    g.Remember("Window", &ui->object());
}

void Pages(Gallery& g) {
    ui_test::PagePanel* p = ui_test::MakePagePanel(g.layer(), {460, 314});
    RectTransform::Of(p->object()).SetAnchoredPosition({180, -190});
    p->transform().SetLocalScale(glm::vec3(0.7f, 0.7f, 1));
    ui_test::ShowPagesOfSix(p, 23, CPageView::PageViewMode::Page);
    p->ShowNextPage(0, 0);
    g.Remember("Pages", &p->object());
}

void RingMenu(Gallery& g, Object* cube) {
    CRingMenu* menu = CUI::Create<CRingMenu>("CRingMenu", CUI::LAYER_UI_LAYER3);
    if (!menu) return;
    menu->Aim3DTransform(&cube->transform());
    g.Remember("Ring", menu->floatPanel.Get() ? &menu->floatPanel->object() : nullptr);
    g.Remember("RingTop", menu->buttons.at(0).Get());
}

void Texts(Object* statusAt, Object* tipAt) {
    CStatusInfo::PopupTips(statusAt->transform(), "+120", true, 0.0f);
    if (CAttrTips* tip = CAttrTips::PopupTips(tipAt->transform(), "-35", 0.0f)) {
        tip->SetDebuffColor();
        tip->SetFontSize(40);
    }
}

void DialogsPage(Gallery& g) {
    CDataTable::ResetForTests();
    CDesignData::SetDataRoot(platform::Assets::DataRoot().string());
    CDesignData::LoadDesignData();
    // The 3D scene shows where layer 0 has no background.
    if (Object* bg = g.layer()->FindChild("Background")) bg->SetActive(false);
    Object* cube = MainCameraAndRedCube({1.6f, -4.2f, 0}, kBackground);
    g.Remember("Cube", cube);
    Object* statusAt = platform::Scene::Current().CreateObject("StatusAt");
    statusAt->transform().SetPosition({0.6f, -0.45f, 0});
    Object* tipAt = platform::Scene::Current().CreateObject("TipAt");
    tipAt->transform().SetPosition({2.4f, -0.45f, 0});

    TabbedWindow(g);
    Gallery::Frames(2);  // the window's start cleans layers 8 and 9 first
    Dialogs(g);
    Pages(g);
    RingMenu(g, cube);
    Gallery::Frames(10);
    Texts(statusAt, tipAt);
    Gallery::Frames(20);
}

const bool kAdded = [] {
    Gallery::AddPage("dialogs", DialogsPage);
    return true;
}();

}  // namespace
}  // namespace gallery
