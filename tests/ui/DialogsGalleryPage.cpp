// Gallery page "dialogs": the card dialog with a title, two item icons (the second
// amount short, in red), a slider at 4 of 2..6 and a grey OK; below it the plain
// dialog with its input field showing typed text.

#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/assets/Assets.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/WidgetGallery.h"
#include "ui/CConfirmDialog.h"
#include "ui/CUI.h"

namespace gallery {
namespace {

using platform::Object;
using platform::RectTransform;

void DialogsPage(Gallery& g) {
    CDataTable::ResetForTests();
    CDesignData::SetDataRoot(platform::Assets::DataRoot().string());
    CDesignData::LoadDesignData();

    CUtil::MessageBox("起个名字", "好的", "算了", nullptr, nullptr);
    if (auto* plain = CUI::GetUI<CConfirmDialog>(CUI::LAYER_MSG_BOX)) {
        Object* box = plain->object().FindChild("Box");
        if (box) RectTransform::Of(*box).SetAnchoredPosition({0, -400});
        plain->ShowInput();
        if (auto* input = plain->inputMsg.Get()) input->SetText("小明");
        g.Remember("PlainBox", box);
    }
    if (CCardConfirmDialog* d = CUtil::MessageBox("花费钻石购买体力？", nullptr, nullptr)) {
        Object* box = d->object().FindChild("Box");
        if (box) RectTransform::Of(*box).SetAnchoredPosition({0, 250});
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
    Gallery::Frames(4);
}

const bool kAdded = [] {
    Gallery::AddPage("dialogs", DialogsPage);
    return true;
}();

}  // namespace
}  // namespace gallery
