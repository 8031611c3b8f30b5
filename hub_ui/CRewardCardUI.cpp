/*
 * Shows a list of reward cards in a scrolling grid, through free functions that take the panel or
 * its list as arguments so that another panel can run the same steps. SetRewards stores the cards;
 * when the scroll view is created, ViewData wraps each card in a shared pointer, and CreateItem
 * gets those pointers back one at a time to build the items. The list must therefore be stored
 * before the view asks for its data.
 */
#include "hub_ui/CRewardCardUI.h"

#include <memory>

#include "collection_ui/CCardCollect_CardListItem.h"
#include "core/CDebug.h"
#include "platform/scene/Template.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

namespace reward_card_list {

namespace {
constexpr float kCellW = 150.0f;
constexpr float kCellH = 230.0f;
constexpr float kSpace = 20.0f;
constexpr float kMargin = 20.0f;
// Three columns with their gaps and margins: 3 * 150 + 2 * 20 + 2 * 20 = 530.
constexpr float kWidth = 530.0f;
constexpr float kOneRow = 275.0f;
constexpr float kMoreRows = 525.0f;
// The first count that needs a second row of three, so 3 cards get kOneRow and 4 get kMoreRows.
constexpr std::size_t kRowCards = 4;
}  // namespace

void Start(CPanel& panel) {
    panel.SetBlackAsBack();
    CScrollViewContainer* container = panel.GetScrollViewContainer(0);
    if (!container) {
        CDebug::LogError("reward card list: no list container");
        return;
    }
    container->SetGridLayout(kCellW, kCellH, kSpace, kSpace, kMargin, kMargin);
    panel.ShowScrollView(0, 0);
    if (CScrollView* view = container->GetScrollView(0))
        if (platform::GridLayoutGroup* grid = view->gridLayoutGroup.Get())
            grid->childAlignment = platform::TextAnchor::MiddleCenter;
}

void SetRewards(std::vector<CCardData>& rewards, const std::vector<CCardData>& list,
                platform::RectTransform* contentPanel) {
    rewards = list;
    CDebug::LogFormat("get card count {0}", rewards.size());
    if (!contentPanel) return;
    contentPanel->SetSizeDelta({kWidth, rewards.size() < kRowCards ? kOneRow : kMoreRows});
}

std::vector<std::any> ViewData(const std::vector<CCardData>& rewards, int iContainer) {
    std::vector<std::any> out;
    if (iContainer != 0) return out;
    out.reserve(rewards.size());
    // Each item gets a copy of its own, so a later SetRewards that replaces the vector leaves the
    // data of shown items valid.
    for (const CCardData& card : rewards) out.emplace_back(std::make_shared<CCardData>(card));
    return out;
}

platform::Transform* CreateItem(platform::Transform* parent, const std::any& p) {
    // The cast matches the exact stored type, so it must stay the same as what ViewData puts in;
    // anything else gives null.
    const auto* card = std::any_cast<std::shared_ptr<CCardData>>(&p);
    if (!card || !*card) return nullptr;
    // Checked before creation, so a card without a config row leaves no empty item behind.
    if (!(*card)->ConfigRow()) {
        CDebug::LogErrorFormat("reward card list: no card row for {0}", (*card)->cardDId);
        return nullptr;
    }
    auto* item = CUI::Create<CCardCollect_CardListItem>("CCardCollect_CardListItem", parent);
    if (!item) {
        CDebug::LogError("CCardCollect_CardListItem can not be created");
        return nullptr;
    }
    item->pCardData = *card;
    item->ShowCardFace(true);
    item->ShowCountText(true);
    return &item->transform();
}

}  // namespace reward_card_list

CRewardCardUI* CRewardCardUI::Open(const std::vector<CCardData>& cards) {
    auto* ui = CUI::Create<CRewardCardUI>("CRewardCardUI", CUI::LAYER_UI_LAYER2);
    if (!ui) {
        CDebug::LogError("CRewardCardUI can not be created");
        return nullptr;
    }
    ui->SetRewards(cards);
    return ui;
}

void CRewardCardUI::SetRewards(const std::vector<CCardData>& list) {
    reward_card_list::SetRewards(rewards, list, contentPanel.Get());
}

void CRewardCardUI::OnStart() {
    reward_card_list::Start(*this);
}

std::vector<std::any> CRewardCardUI::OnScrollViewCreated(int iContainer, int) {
    return reward_card_list::ViewData(rewards, iContainer);
}

platform::Transform* CRewardCardUI::OnScrollItemCreated(platform::Transform* tranParent, int, int,
                                                        int, std::any p) {
    return reward_card_list::CreateItem(tranParent, p);
}

PLATFORM_COMPONENT(CRewardCardUI, "CRewardCardUI", t.Base<CPanel>();
                   t.Field("contentPanel", &CRewardCardUI::contentPanel));
