/*
 * Fills a tabbed panel from a shared description object. Init collects the tab texts, creates the
 * panel, hands itself over as script, then fills the item lists and the title. From then on the
 * panel asks back: OnStart reads the title and flags, OnScrollViewCreated fetches a list's values,
 * and OnScrollItemCreated has the description build the icon for a value. A tap on a tab goes the
 * other way, through ShowTab to container 1.
 */
#include "ui/CWindowA.h"

#include "core/CDebug.h"
#include "core/CUtil.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"
#include "ui/CCanvas.h"
#include "ui/CIcon.h"
#include "ui/CIconEx.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

namespace {

constexpr const char* kTabSprite = "ui_element_button_tabctrl_u2d";

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a value
// other than a CStringId with a std::string in userdata gives empty text. A const char* in
// userdata is a mismatch too.
std::string UserText(const std::any& p) {
    const auto* sid = std::any_cast<CStringId>(&p);
    const auto* text = sid ? std::any_cast<std::string>(&sid->userdata) : nullptr;
    return text ? *text : std::string();
}

// A tab's or an item's row number: its placeholder counted from 1.
int RowIndex(int iItem) {
    return iItem - 1;
}

}  // namespace

// ---- description ----

void CWindowAS::OnInitOther() {
    title = "默认";
}

void CWindowAS::OnInitTabDatas() {
    AddTab("tab01");
    AddTab("tab02");
    AddTab("tab03");
}

void CWindowAS::OnInitItemDatas() {
    // Relies on Init having made one slot per tab; the three default tabs get 11, 12 and 13
    // entries.
    for (std::size_t i = 0; i < tabItemDatas.size(); ++i)
        for (std::size_t k = 1; k <= i + 11; ++k)
            tabItemDatas[i].emplace_back(CStringId("", "", std::string(std::to_string(k))));
}

platform::Transform* CWindowAS::OnCreateTabStyle(platform::Transform* parent, int index,
                                                 std::any p) {
    auto* icon = CUI::Create<CIconEx>("CIconEx", parent);
    if (!icon) return nullptr;
    icon->SetBottomText(UserText(p));
    icon->SetBackgroundU2D(kTabSprite);
    // A weak reference keeps the tap callback from prolonging the description's life. It and the
    // icon are looked up again at each tap, which does nothing once either is gone.
    std::weak_ptr<CWindowAS> self = weak_from_this();
    platform::Handle<CIconEx> tab(icon);
    CUI::AddScrollViewClicker(&icon->object(), 0.9f, [self, tab, index](std::any,
                                                                          std::vector<std::any>&) {
        std::shared_ptr<CWindowAS> w = self.lock();
        CIconEx* now = tab.Get();
        if (!w || !now) return;
        // The old tab is released before the new one is marked, so even if both are the same icon
        // it ends up selected and not clickable.
        if (CIconEx* last = w->lastTabChecked.Get()) {
            last->HideSelected();
            last->EnableClick(true);
        }
        w->ShowTab(index);
        now->ShowSelected();
        w->lastTabChecked = now;
        now->EnableClick(false);
    });
    // Without a panel the index is -1, which matches no row from 0 up.
    if (GetLastScrollViewIndex() == index) {
        icon->ShowSelected();
        lastTabChecked = icon;
        icon->EnableClick(false);
    }
    return &icon->transform();
}

platform::Transform* CWindowAS::OnCreateItemStyle(platform::Transform*, int, int, std::any p) {
    // The list view moves the icon into place.
    auto* icon = CUI::Create<CIcon>("CIcon", static_cast<platform::Transform*>(nullptr));
    if (!icon) return nullptr;
    const std::string text = UserText(p);
    icon->SetBottomText(text);
    CUI::AddScrollViewClicker(&icon->object(), 0.9f,
                              [text](std::any, std::vector<std::any>&) { CDebug::Log(text); });
    return &icon->transform();
}

// Has to run after construction: in a constructor, shared_from_this would fail and the OnInit
// calls would not reach a derived class's overrides. Call it once, as a second call appends the
// tabs again and turns three into six.
void CWindowAS::Init() {
    if (weak_from_this().expired()) {
        CDebug::LogError("CWindowAS must be made with std::make_shared");
        return;
    }
    OnInitTabDatas();
    // No tabs still means one list: 0 or 1 texts give 1, 3 give 3.
    maxTabCount = tabTexts.size() < 2 ? 1 : static_cast<int>(tabTexts.size());
    for (int i = 0; i < maxTabCount; ++i) tabItemDatas.emplace_back();
    CWindowA* panel = CUI::Create<CWindowA>("CWindowA", myLayerIndex);
    if (!panel) {
        CDebug::LogError("CWindowA template missing");
        return;
    }
    ui = panel;
    // Has to be set before the panel starts, as OnStart returns at once without it. The panel
    // shares ownership of the description, while ui is only a handle back.
    panel->script = shared_from_this();
    panel->ChangeScrollViewCount(1, maxTabCount);
    panel->ShowScrollView(1, 0);
    OnInitItemDatas();
    // Runs last, so an override can already use ui, for instance through SetGridSize. A title set
    // here reaches the label only while OnStart has yet to run.
    OnInitOther();
}

void CWindowAS::SetGridSize(float width, float height, float spacingWidth, float spacingHeight,
                            int paddingLeftRight, int paddingTopBottom) {
    CWindowA* panel = ui.Get();
    if (CScrollViewContainer* c = panel ? panel->GetScrollViewContainer(1) : nullptr)
        c->SetGridLayout(width, height, spacingWidth, spacingHeight,
                         static_cast<float>(paddingLeftRight),
                         static_cast<float>(paddingTopBottom));
}

void CWindowAS::ShowTab(int index) {
    if (CWindowA* panel = ui.Get()) panel->ShowScrollView(1, index);
}

int CWindowAS::GetLastScrollViewIndex() const {
    CWindowA* panel = ui.Get();
    CScrollViewContainer* c = panel ? panel->GetScrollViewContainer(1) : nullptr;
    return c ? c->GetLastScrollViewIndex() : -1;
}

// ---- panel ----

void CWindowA::OnStart() {
    CWindowAS* w = script.get();
    if (!w) return;
    if (platform::RichText* t = titleText.Get()) t->SetText(w->title);
    if (w->clearOtherUIwhenOpen)
        if (CCanvas* canvas = CUI::canvas.Get()) canvas->CleanUILayersWithout(&object());
    const bool clear = w->clearOtherUIwhenOpen;
    // Captures the flag by value, so the callback uses neither the panel nor the description when
    // it runs.
    cbDestroy = [clear] {
        if (!clear) return;
        if (CCanvas* canvas = CUI::canvas.Get()) canvas->ShowLayer(0);
    };
    SetBlackAsBack();
    if (!w->useExtendButtonCallback)
        SetButtonCallback(0, [this](std::any, std::vector<std::any>&) { DestroySelf(); }, {});
    if (!w->tabTexts.empty()) {
        if (CScrollViewContainer* tabs = GetScrollViewContainer(0)) {
            tabs->SetGridLayout(80, 80, 0, 0, 3, 3);
            if (CScrollView* row = tabs->GetScrollView(0)) row->EnableScroll(false);
        }
        ShowScrollView(0, 0);
    }
    ShowScrollView(1, 0);
}

std::vector<std::any> CWindowA::OnScrollViewCreated(int iContainer, int iScrollView) {
    std::vector<std::any> list;
    CWindowAS* w = script.get();
    if (!w) return list;
    if (iContainer == 0) {
        for (const std::string& text : w->tabTexts) list.emplace_back(CStringId("", "", text));
    } else if (iContainer == 1) {
        // An index outside the slots gives an empty list. The values are copied, so later changes
        // to tabItemDatas do not reach a list already returned.
        if (iScrollView >= 0 && iScrollView < static_cast<int>(w->tabItemDatas.size()))
            list = w->tabItemDatas[static_cast<std::size_t>(iScrollView)];
    }
    return list;
}

platform::Transform* CWindowA::OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                                   int iScrollView, int iItem, std::any p) {
    CWindowAS* w = script.get();
    if (iContainer == 0) {
        if (w) {
            // Placeholder 3 becomes tab index 2, the number ShowTab later takes as the list index
            // in container 1.
            platform::Transform* t = w->OnCreateTabStyle(tranParent, RowIndex(iItem), std::move(p));
            CDebug::LogFormat("OnCreateTabStyle 返回 {0}", t ? t->object().name() : "null");
            return t;
        }
        auto* icon = CUI::Create<CIconEx>("CIconEx", tranParent);
        if (!icon) return nullptr;
        icon->SetBottomText(UserText(p));
        icon->SetBackgroundU2D(kTabSprite);
        return &icon->transform();
    }
    if (iContainer == 1) {
        if (w) return w->OnCreateItemStyle(tranParent, iScrollView, RowIndex(iItem), std::move(p));
        auto* icon = CUI::Create<CIcon>("CIcon", tranParent);
        if (!icon) return nullptr;
        icon->SetBottomText(UserText(p));
        return &icon->transform();
    }
    return nullptr;
}

PLATFORM_COMPONENT(CWindowA, "CWindowA", t.Base<CPanel>();
                   t.Field("titleText", &CWindowA::titleText));
