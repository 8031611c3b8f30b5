#include "collection_ui/CCardCollectViewUI.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "collection_ui/CCardCollectEditUI2.h"
#include "collection_ui/CCardCollect_CardDetailByKind.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "player/CUtilHub.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

namespace {

constexpr const char* kListItemKey = "CCardCollect_CardListItem";

bool InCollection(const CCardDesignDataDetail& row) {
    return row.Born == "抽卡" || row.Born.find("进阶") != std::string::npos;
}

}  // namespace

std::vector<std::shared_ptr<CCardData>> CCardCollectViewUI::Entries() {
    std::vector<const CCardDesignDataDetail*> rows;
    for (const auto& [id, row] : CCardDesignData::GetList())
        if (row && InCollection(*row)) rows.push_back(row.get());
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return std::tie(a->Type, a->Quality, a->CardId) < std::tie(b->Type, b->Quality, b->CardId);
    });
    std::vector<std::string> owned;
    if (CPlayerData* player = CPlayerData::GetInstance()) owned = player->GetCardDIdList();
    std::vector<std::shared_ptr<CCardData>> entries;
    entries.reserve(rows.size());
    for (const CCardDesignDataDetail* row : rows) {
        auto card = std::make_shared<CCardData>(row->CardId, 0);
        card->count = std::find(owned.begin(), owned.end(), row->CardId) != owned.end() ? 1 : 0;
        entries.push_back(std::move(card));
    }
    return entries;
}

void CCardCollectViewUI::OnAwake() {
    CPanel::OnAwake();
    // Templates do not nest: the title bar comes from its own template.
    if (!cardTopTitleUI) {
        if (auto* bar = CUI::Create<CCardTopTitleUI>("CCardTopTitleUI", &object().transform())) {
            bar->titleText = kTitle;
            cardTopTitleUI = bar;
        } else {
            CDebug::LogError("CCardCollectViewUI: template missing: CCardTopTitleUI");
        }
    }
}

void CCardCollectViewUI::OnStart() {
    CUtil::HideMainUI();
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetBlueColor();
    CScrollViewContainer* container = GetScrollViewContainer(0);
    CScrollView* view = container ? container->GetScrollView(0) : nullptr;
    if (!view) {
        CDebug::LogError("CCardCollectViewUI: no card view");
        return;
    }
    view->SetAddOptOnceLimit(5);
    container->SetGridLayout(132.0f, 185.0f, 10.0f, 10.0f, 5.0f, 8.0f);
    view->AutoFixPaddingX();
    ShowScrollView(0, 0);
}

std::vector<std::any> CCardCollectViewUI::OnScrollViewCreated(int iContainer, int) {
    std::vector<std::any> list;
    if (iContainer != 0) return list;
    for (auto& card : Entries()) list.emplace_back(std::move(card));
    return list;
}

platform::Transform* CCardCollectViewUI::OnScrollItemCreated(platform::Transform* tranParent,
                                                             int iContainer, int, int, std::any p) {
    if (iContainer != 0) return nullptr;
    const auto* card = std::any_cast<std::shared_ptr<CCardData>>(&p);
    if (!card || !*card) return nullptr;
    CCardCollect_CardListItem* item = CreateCardListItem(*card, tranParent);
    if (!item) return nullptr;
    CPlayerData* player = CPlayerData::GetInstance();
    if (!player || !player->IsHistoryCard((*card)->cardDId)) item->SetGray(true);
    return &item->object().transform();
}

CCardCollect_CardListItem* CCardCollectViewUI::CreateCardListItem(
    const std::shared_ptr<CCardData>& card, platform::Transform* parent) {
    CCardCollect_CardListItem* item = CSomeObjectPoolHelper::CreateCardListItem(card, parent);
    if (!item) return nullptr;
    FitToCell(*item);
    item->ShowCardFace(true);
    item->ShowCountText(false);
    AddCardHandler(item);
    if (auto* group = item->object().GetComponent<platform::CanvasGroup>())
        group->blocksRaycasts = false;
    return item;
}

void CCardCollectViewUI::FitToCell(CCardCollect_CardListItem& item) const {
    CScrollViewContainer* container = GetScrollViewContainer(0);
    CScrollView* view = container ? container->GetScrollView(0) : nullptr;
    platform::RectTransform* rt = platform::RectTransform::Find(item.object());
    if (!view || !rt) return;
    const glm::vec2 size = rt->sizeDelta();
    if (size.x <= 0 || size.y <= 0) return;
    const float scale = std::min(view->gridSize.x / size.x, view->gridSize.y / size.y);
    item.object().transform().SetLocalScale(glm::vec3(scale));
}

void CCardCollectViewUI::AddCardHandler(CCardCollect_CardListItem* item) {
    if (!item) return;
    const platform::Handle<CCardCollectViewUI> self(this);
    const platform::Handle<CCardCollect_CardListItem> hItem(item);
    CCallbacker::CallbackFunc tap = [self, hItem](std::any, std::vector<std::any>&) {
        CCardCollectViewUI* me = self.Get();
        CCardCollect_CardListItem* it = hItem.Get();
        if (me && it) me->OnTapCard(it->pCardData);
    };
    if (auto* clicker = item->object().GetComponent<CScrollViewClicker>())
        clicker->SetCallback(std::move(tap), nullptr);
    else
        CUI::AddScrollViewClicker(&item->object(), 1.0f, std::move(tap));
}

void CCardCollectViewUI::OnTapCard(const std::shared_ptr<CCardData>& card) {
    if (card) CCardCollect::ShowCardDetail(card, CUI::LAYER_UI_LAYER2, false);
}

void CCardCollectViewUI::OnClickButton(int index) {
    if (index != 0 || startRecycle) return;
    if (auto* editor = CUI::GetUI<CCardCollectEditUI2>(CUI::LAYER_UI_LAYER1))
        CUI::FakeShowTransformDoAlpha(&editor->object());
    CUI::FakeHideTransformDoAlpha(&object());
    startRecycle = true;
    CScrollViewContainer* container = GetScrollViewContainer(0);
    CScrollView* view = container ? container->GetScrollView(0) : nullptr;
    platform::Object* content =
        view && view->tranScrollContent ? &view->tranScrollContent->object() : nullptr;
    closing_.Add<CCardCollect_CardListItem>(content, kListItemKey);
}

void CCardCollectViewUI::OnUpdate() {
    if (!startRecycle) return;
    if (CScrollViewContainer* container = GetScrollViewContainer(0))
        if (CScrollView* view = container->GetScrollView(0)) view->SetUpdateView(false);
    if (closing_.Step()) DestroySelf();
}

PLATFORM_COMPONENT(CCardCollectViewUI, "CCardCollectViewUI", t.Base<CPanel>();
                   t.Field("cardTopTitleUI", &CCardCollectViewUI::cardTopTitleUI));
