// Gallery page "icons": an icon with all its parts, a layered icon with every layer,
// a progress bar at 60 %, item icons for gold, a four-star card and a star gem, and
// an item list clipped by its viewport.

#include <string>

#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "design_data/CDesignTables.h"
#include "platform/assets/Assets.h"
#include "platform/ui/RectTransform.h"
#include "tests/ui/ItemListPanel.h"
#include "tests/ui/WidgetGallery.h"
#include "ui/CCardItemIcon.h"
#include "ui/CIcon.h"
#include "ui/CIconEx.h"

namespace gallery {
namespace {

using platform::Object;
using platform::RectTransform;

// Places a template, names it and registers it with the gallery under that name, so tests can find
// it. Returns null when the template cannot be placed or lacks a T, which is why callers test the
// result before styling it.
template <typename T>
T* PlaceIcon(Gallery& g, const std::string& templ, const std::string& name, glm::vec2 at) {
    Object* o = g.PlaceTemplate(templ, at);
    if (!o) return nullptr;
    o->SetName(name);
    g.Remember(name, o);
    return o->GetComponent<T>();
}

// The first sample id of a sheet, or "" when the sheet is empty.
template <typename Table>
std::string FirstId() {
    // Reads the loaded tables, so it is of use only after LoadDesignData. The empty check matters
    // because begin() of an empty container must not be dereferenced.
    return Table::arrayDesignData.empty() ? std::string() : Table::arrayDesignData.begin()->first;
}

void IconsPage(Gallery& g) {
    // The order counts: old tables are dropped first, then the root is set, then the data is read
    // from it. The item icons and FirstId below depend on the result.
    CDataTable::ResetForTests();
    CDesignData::SetDataRoot(platform::Assets::DataRoot().string());
    CDesignData::LoadDesignData();

    if (auto* icon = PlaceIcon<CIcon>(g, "CIcon", "Icon", {-220, 440})) {
        RectTransform::Of(icon->object()).SetSizeDelta({120, 120});
        icon->SetImage("ui2_icon_diamond_noshadow");
        icon->SetCheck(true);
        icon->SetTopText("顶");
        icon->SetBottomText("底部");
        icon->SetBottomRightText("x9");
        icon->SetFrame("ui2_item_frame2");
        icon->SetBackground("ui2_item_frame3");
        icon->SetRedPoint(true);
    }
    if (auto* ex = PlaceIcon<CIconEx>(g, "CIconEx", "IconEx", {0, 440})) {
        RectTransform::Of(ex->object()).SetSizeDelta({120, 120});
        ex->SetBackgroundU2D("ui2_item_frame3");
        ex->SetImageU2D("ui2_icon_soulstone_noshadow", "ui2_weak_rect_white");
        ex->SetForegroundU2D("ui2_rect_grow8");
        ex->SetPuzzleCount(35);
        ex->ShowPuzzlePoint();
        ex->ShowFormationMark();
        ex->SetTopTextBackground("ui2_hub_counter_bg");
        ex->SetTopText("上");
        ex->SetBottomRightText("x3");
        ex->ShowNewPoint();
        ex->ShowRedPoint();
    }
    if (Object* bar = g.PlaceTemplate("CCombineBar", {190, 440})) {
        bar->SetName("Bar");
        g.Remember("Bar", bar);
        RectTransform::Of(*bar).SetSizeDelta({200, 30});
        bar->GetComponent<CCombineBar>()->SetProgress(60, 100, std::string());
    }

    // did and runtime become the first two parts of the CStringId given to SetIcon. For the card,
    // the runtime part "4" stands for its four stars.
    struct Item {
        const char* name;
        std::string did, runtime;
        float x;
    } items[] = {
        {"Gold", "100", "", -220},
        {"Card", FirstId<CCardDesignData>(), "4", 0},
        {"Gem", FirstId<CCardStarDesignData>(), "", 220},
    };
    for (const Item& it : items)
        if (auto* icon = PlaceIcon<CCardItemIcon>(g, "CCardItemIcon", it.name, {it.x, 190})) {
            icon->SetIcon(CStringId(it.did, it.runtime, {}));
            icon->SetBottomRightText("x10");
        }

    ui_test::ItemListPanel* list = ui_test::MakeItemListPanel(g.layer(), {460, 460});
    RectTransform::Of(list->object()).SetAnchoredPosition({0, -330});
    g.Remember("List", &list->object());
    // The data must be in place before ShowScrollView, which fills the view from it. Sixty items
    // are more than the panel can show, so the viewport has something to clip.
    list->data = ui_test::SampleItemIds(60);
    list->ShowScrollView(0, 0);
    // Gives the list time to build before its view and viewport are looked up.
    Gallery::Frames(8);
    if (CScrollView* view = list->View())
        g.Remember("Viewport", view->object().FindChild("Viewport"));
}

// The value itself is not used. Initialising it runs the lambda at program start, which registers
// the page without a call from elsewhere.
const bool kAdded = [] {
    Gallery::AddPage("icons", IconsPage);
    return true;
}();

}  // namespace
}  // namespace gallery
