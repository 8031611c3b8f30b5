// The deck editor's menu and its four actions, its type tabs' look, its slot markers and
// the hidden switch at its closing.
#include <string>

#include "collection_ui/CCardCollectBackDoor.h"
#include "collection_ui/CCardCollectEditUI2.h"
#include "collection_ui/CCardCollectViewUI.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardCollect_MenuUI.h"
#include "core/CDebug.h"
#include "platform/scene/Scene.h"
#include "player/CPlayerData.h"
#include "ui/CPageViewContainer.h"
#include "ui/CUI.h"

namespace {

constexpr const char* kTipAuto = "自动出战卡片完成";
constexpr const char* kTipClear = "出战卡片已清空";
constexpr const char* kTipSort = "出战卡片整理完成";

// An action closes its menu at once, without the slide-out.
void CloseMenu(platform::Object* menu) {
    if (menu) platform::Destroy(menu);
}

}  // namespace

// ---- tabs and markers ----

CCardCollect_ListTabItem3* CCardCollectEditUI2::TypeTabOf(platform::Object* tab,
                                                          const std::string& label) {
    auto* item = tab ? tab->GetComponent<CCardCollect_ListTabItem3>() : nullptr;
    if (item && !label.empty()) item->SetText(label);
    return item;
}

void CCardCollectEditUI2::SetCheckCardTypeIcon(CCardCollect_ListTabItem3* tab) {
    if (CCardCollect_ListTabItem3* old = checkListTabItem.Get()) old->SetCheck(false);
    if (tab) tab->SetCheck(true);
    checkListTabItem = tab;
}

void CCardCollectEditUI2::SetSlotMarkerText(platform::Object* marker, const std::string& text) {
    if (auto* item = marker ? marker->GetComponent<CCardCollect_EmptyGroupItem>() : nullptr)
        item->SetText(text);
}

// ---- menu ----

void CCardCollectEditUI2::ToggleDeckMenu() {
    if (auto* open = CUI::GetUI<CCardCollect_MenuUI>(CUI::LAYER_UI_LAYER2)) {
        open->DoButtonHideAni();
        return;
    }
    auto* menu = CUI::Create<CCardCollect_MenuUI>("CCardCollect_MenuUI", CUI::LAYER_UI_LAYER2);
    if (!menu) {
        CDebug::LogError("CCardCollectEditUI2: template missing: CCardCollect_MenuUI");
        return;
    }
    using Action = void (CCardCollectEditUI2::*)(platform::Object*);
    const Action actions[] = {
        &CCardCollectEditUI2::OnClickMenuAuto, &CCardCollectEditUI2::OnClickMenuClear,
        &CCardCollectEditUI2::OnClickMenuSort, &CCardCollectEditUI2::OnClickMenuView};
    const platform::Handle<CCardCollectEditUI2> self(this);
    const platform::Handle<platform::Object> hMenu(&menu->object());
    for (int i = 0; i < CCardCollect_MenuUI::kButtonCount; ++i) {
        const Action action = actions[i];
        menu->SetButtonCallback(i, [self, hMenu, action](std::any, std::vector<std::any>&) {
            if (CCardCollectEditUI2* editor = self.Get()) (editor->*action)(hMenu.Get());
        });
    }
    menu->DoButtonShowAni();
}

void CCardCollectEditUI2::OnClickMenuAuto(platform::Object* menu) {
    CPlayerData::GetInstance()->AutoMakeCardGroupAll(selectedCardGroupId);
    RefreshCardGroup();
    UpdateCardList();
    CloseMenu(menu);
    CUI::PopupTips(kTipAuto);
}

void CCardCollectEditUI2::OnClickMenuClear(platform::Object* menu) {
    CPlayerData::GetInstance()->ClearCardGroup(selectedCardGroupId);
    if (CPageView* deck = GroupView())
        deck->RecyleCardListItem<CCardCollect_CardGroupItem>(CCardCollect_CardGroupItem::kPoolKey);
    RefreshCardGroup();
    UpdateCardList();
    CloseMenu(menu);
    CUI::PopupTips(kTipClear);
}

void CCardCollectEditUI2::OnClickMenuSort(platform::Object* menu) {
    CPlayerData::GetInstance()->SortCardGroup(selectedCardGroupId);
    RefreshCardGroup();
    CloseMenu(menu);
    CUI::PopupTips(kTipSort);
}

void CCardCollectEditUI2::OnClickMenuView(platform::Object* menu) {
    // Without the view the editor stays in sight rather than leave nothing on screen.
    if (CUI::Create<CCardCollectViewUI>("CCardCollectViewUI", CUI::LAYER_UI_LAYER2))
        CUI::FakeHideTransformDoAlpha(&object());
    else
        CDebug::LogError("CCardCollectEditUI2: template missing: CCardCollectViewUI");
    CloseMenu(menu);
}

// ---- hidden switch ----

void CCardCollectEditUI2::CheckBackDoor() {
    CCardCollectBackDoor::CheckAtClose();
}

void CCardCollectEditUI2::SetAccessCodeForTest(const std::string& code) {
    CCardCollectBackDoor::SetAccessCodeForTest(code);
}
