/*
 * Drives a deck editing panel whose tabs and card grids are filled by callbacks: one callback
 * returns a vector of std::any, a second turns each entry into a scene item. The selected deck id
 * and card type are the shared state, and nearly every query to CPlayerData or filter reads them,
 * so they are stored before a grid is shown again. Moves change the player's data first, then
 * update the list items in place and animate the card. Callbacks hold Handles rather than raw
 * pointers, because the panel or the card may be gone when they run.
 */
#include "collection_ui/CCardCollectEditUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "collection_ui/CCardCollectEditUI2.h"
#include "collection_ui/CCardCollectViewUI.h"
#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardDetail.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CCardCollect_GroupTabItem.h"
#include "collection_ui/CDeckEditGestures.h"
#include "core/CDebug.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "design_data/CCardDefine.h"
#include "player/CCardGroup.h"
#include "player/CPlayerData.h"
#include "ui/CImageClicker.h"
#include "ui/CPageViewContainer.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

using platform::Handle;
using platform::Object;
using platform::PointerEventData;
using platform::RectTransform;
using platform::Transform;
using CardPtr = std::shared_ptr<CCardData>;

namespace {

constexpr const char* kAreaBlinkShape = "rect_bold";
// Type tabs: type, ":" and label.
constexpr const char* kTypeTabData[] = {"1:前锋", "2:后卫", "3:魔法"};
// Equals the text before the colon in one kTypeTabData entry. The tab with this type selects
// itself while no type is chosen; with no such tab, the filter in GetDataList would keep comparing
// against an empty type.
constexpr const char* kFirstType = "1";
// The card faces (160 x 220) scaled to the cells of the deck and of the list.
constexpr float kDeckCardScale = 0.59f;
// At 0.93 a face is about 149 x 205, inside the 150 x 230 list cell; at 0.59 a deck face is about
// 94 x 130, inside its 98 x 130 cell. A change to the cell sizes in Open needs a matching change
// here.
constexpr float kListCardScale = 0.93f;

// A deck tab's data.
struct GroupTab {
    // Wrapped in its own struct so that a deck tab's std::any has a different type from a type
    // tab's plain std::string, and neither can be cast to the other.
    std::string id;
};

float Now() { return static_cast<float>(platform::Time::GameTime()); }

// A missing view and an empty content handle both come back as null, so callers have one pointer
// to test.
Object* ContentOf(CPageView* view) {
    RectTransform* c = view ? view->tranPageContent.Get() : nullptr;
    return c ? &c->object() : nullptr;
}

// Filled by position in Open, so the order of the fields matters: cell size, then spacing, then
// margins, as AddGridLayoutGroup receives them.
struct PageSetup {
    int container;
    float w, h, spaceX, spaceY, marginX, marginY;
};

}  // namespace

// ---- life cycle ----

void CCardCollectEditUI::OnUpdate() {
    if (opened_) return;
    // Set before Open runs, so the setup is tried once; a container that is missing is logged one
    // time and not on every update.
    opened_ = true;
    Open();
}

// Asks for the tab strips before the grids. Each container is set up on its own: when one is
// missing, the error is logged and the loop goes on, so the other parts of the panel still appear.
void CCardCollectEditUI::Open() {
    struct TabSetup {
        int container;
        float w, h;
    };
    for (const TabSetup& s : {TabSetup{kGroupTabs, 120, 100}, TabSetup{kTypeTabs, 100, 80}}) {
        CScrollViewContainer* c = GetScrollViewContainer(s.container);
        if (!c) {
            CDebug::LogErrorFormat("CCardCollectEditUI: tab list {0} missing", s.container);
            continue;
        }
        c->SetGridLayout(s.w, s.h, 5, 5, 3, 3);
        ShowScrollView(s.container, 0);
    }
    for (const PageSetup& s : {PageSetup{kGroupView, 98, 130, 15, 15, 25, 15},
                               PageSetup{kListView, 150, 230, 20, 20, 30, 20}}) {
        CPageViewContainer* c = GetPageViewContainer(s.container);
        CPageView* view = c ? c->GetPageView(0) : nullptr;
        if (!view) {
            CDebug::LogErrorFormat("CCardCollectEditUI: page view {0} missing", s.container);
            continue;
        }
        // Mode and grid layout are in place before ShowPageView asks for the page's content.
        view->SetPageViewMode(CPageView::PageViewMode::Scroll);
        view->EnableVertScroll(true);
        c->AddGridLayoutGroup(s.w, s.h, s.spaceX, s.spaceY, s.marginX, s.marginY);
        ShowPageView(s.container, 0, 1);
    }
}

// Null when the container or its page view is absent. Callers test the result each time instead of
// relying on what Open found.
CPageView* CCardCollectEditUI::GroupView() const {
    CPageViewContainer* c = GetPageViewContainer(kGroupView);
    return c ? c->GetPageView(0) : nullptr;
}

CPageView* CCardCollectEditUI::ListView() const {
    CPageViewContainer* c = GetPageViewContainer(kListView);
    return c ? c->GetPageView(0) : nullptr;
}

void CCardCollectEditUI::OnClickButton(int index) {
    switch (index) {
        case BTN_CLOSE:
            DestroySelf();
            break;
        // These three share one path, and the button index itself is passed on as the command. An
        // index without a case is ignored.
        case BTN_SORT:
        case BTN_AUTO:
        case BTN_CLEAR:
            EditCardGroup(index);
            break;
        case BTN_VIEW:
            if (!CUI::Create<CCardCollectViewUI>("CCardCollectViewUI", CUI::LAYER_UI_LAYER1))
                CDebug::LogError("CCardCollectEditUI: template missing: CCardCollectViewUI");
            break;
        default:
            break;
    }
}

// Without a selected deck nothing happens, not even a tip. Whatever is neither BTN_SORT nor
// BTN_AUTO ends in the clear branch, so a new button passed here without its own branch would
// empty the deck.
void CCardCollectEditUI::EditCardGroup(int button) {
    if (!IsSelectCardGroup()) return;
    CPlayerData* player = CPlayerData::GetInstance();
    const char* tip = nullptr;
    if (button == BTN_SORT) {
        player->SortCardGroup(selectedCardGroupId);
        tip = kTipSort;
    } else if (button == BTN_AUTO) {
        player->AutoMakeCardGroupAll(selectedCardGroupId);
        tip = kTipAuto;
    } else {
        player->ClearCardGroup(selectedCardGroupId);
        tip = kTipClear;
    }
    RefreshCardGroup();
    // The empty id makes UpdateCardList visit every list item, because filling or clearing a deck
    // can change the add state of any card. A sort skips this pass.
    if (button != BTN_SORT) UpdateCardList("");
    CUI::PopupTips(tip);
}

// ---- tabs ----

std::vector<std::any> CCardCollectEditUI::OnScrollViewCreated(int iContainer, int) {
    std::vector<std::any> out;
    // The type stored in each std::any must be the one OnScrollItemCreated casts to. On a mismatch
    // std::any_cast on a pointer gives null and the tab is not built.
    if (iContainer == kGroupTabs) {
        for (const std::string& id : CPlayerData::GetInstance()->GetCardGroupIdList())
            out.emplace_back(GroupTab{id});
    } else if (iContainer == kTypeTabs) {
        // Converted to std::string on purpose: a std::any holding a const char* would fail the
        // cast to std::string later.
        for (const char* d : kTypeTabData) out.emplace_back(std::string(d));
    }
    return out;
}

// Builds one tab, attaches its click handler and, while nothing is selected yet, makes the first
// selection. Null is returned for data of the wrong type, a missing template or an unknown
// container.
Transform* CCardCollectEditUI::OnScrollItemCreated(Transform* tranParent, int iContainer, int,
                                                   int, std::any p) {
    const Handle<CCardCollectEditUI> self(this);
    if (iContainer == kGroupTabs) {
        const GroupTab* data = std::any_cast<GroupTab>(&p);
        if (!data) return nullptr;
        auto* tab = CUI::Create<CCardCollect_GroupTabItem>(CCardCollect_GroupTabItem::kTemplate,
                                                           tranParent);
        if (!tab) {
            CDebug::LogErrorFormat("CCardCollectEditUI: template missing: {0}",
                                   CCardCollect_GroupTabItem::kTemplate);
            return nullptr;
        }
        const CCardGroup* group = CPlayerData::GetInstance()->GetCardGroup(data->id);
        tab->SetText(group ? group->cardGroupName : "");
        // A copy for the click handler. The data pointer leads into the parameter p, which ends
        // with this call, while the handler lives on with the tab.
        const std::string id = data->id;
        const Handle<CCardCollect_GroupTabItem> hTab(tab);
        CUI::AddScrollViewClicker(&tab->object(), 1.0f,
                                  [self, hTab, id](std::any, std::vector<std::any>&) {
                                      if (CCardCollectEditUI* e = self.Get())
                                          e->SelectCardGroup(id, hTab.Get());
                                  });
        // The first deck tab built with no selection selects its deck, which also loads the grids.
        // Once the id is stored, a tab built again for the same deck only gets its check mark
        // back, without another reload.
        if (selectedCardGroupId.empty())
            SelectCardGroup(id, tab);
        else if (id == selectedCardGroupId)
            SetCheckGroupIcon(tab);
        return &tab->transform();
    }
    if (iContainer == kTypeTabs) {
        const std::string* data = std::any_cast<std::string>(&p);
        if (!data) return nullptr;
        auto* tab = CUI::Create<CCardCollect_ListTabItem>(CCardCollect_ListTabItem::kTemplate,
                                                          tranParent);
        if (!tab) {
            CDebug::LogErrorFormat("CCardCollectEditUI: template missing: {0}",
                                   CCardCollect_ListTabItem::kTemplate);
            return nullptr;
        }
        // "2:后卫" has its colon at 1, giving type "2" and label "后卫". Without a colon, find returns
        // npos and npos + 1 wraps to 0, so the whole string would serve as both type and label.
        const std::size_t colon = data->find(':');
        const std::string type = data->substr(0, colon);
        tab->SetText(data->substr(colon + 1));
        const Handle<CCardCollect_ListTabItem> hTab(tab);
        CUI::AddScrollViewClicker(&tab->object(), 1.0f,
                                  [self, hTab, type](std::any, std::vector<std::any>&) {
                                      if (CCardCollectEditUI* e = self.Get())
                                          e->SelectCardType(type, hTab.Get());
                                  });
        if (selectedCardType.empty() && type == kFirstType)
            SelectCardType(type, tab);
        else if (type == selectedCardType)
            SetCheckCardTypeIcon(tab);
        return &tab->transform();
    }
    return nullptr;
}

void CCardCollectEditUI::SelectCardGroup(const std::string& cardGroupId,
                                         CCardCollect_GroupTabItem* tab) {
    // Stored first, since the tip line, the scroll setting, the deck page and the add checks below
    // all read this member. The deck page is shown again, while the existing list items are
    // updated in place. A null tab is accepted and leaves no tab checked.
    selectedCardGroupId = cardGroupId;
    SetCheckGroupIcon(tab);
    UpdateTipsText();
    UpdateScrollSetting();
    ShowCurrPage(kGroupView, 0);
    UpdateCardList("");
}

void CCardCollectEditUI::SelectCardType(const std::string& cardType,
                                        CCardCollect_ListTabItem* tab) {
    // The old scroll offset belongs to the previous type's list, so it is reset before the new
    // list is shown. The type must be stored before ShowCurrPage, because GetDataList filters by
    // it.
    if (CPageView* list = ListView()) list->ResetScrollPosition();
    selectedCardType = cardType;
    SetCheckCardTypeIcon(tab);
    ShowCurrPage(kListView, 0);
}

void CCardCollectEditUI::SetCheckGroupIcon(CCardCollect_GroupTabItem* tab) {
    // The old tab is unchecked before the new one is checked. With the order reversed, choosing
    // the tab that is already checked would leave it unchecked.
    if (CCardCollect_GroupTabItem* old = checkGroupTabItem.Get()) old->SetCheck(false);
    if (tab) tab->SetCheck(true);
    checkGroupTabItem = tab;
}

void CCardCollectEditUI::SetCheckCardTypeIcon(CCardCollect_ListTabItem* tab) {
    // Same order as for the deck tabs, for the same reason. The handle gives null for a tab that
    // was destroyed meanwhile, so a rebuilt strip causes no access to the old item.
    if (CCardCollect_ListTabItem* old = checkListTabItem.Get()) old->SetCheck(false);
    if (tab) tab->SetCheck(true);
    checkListTabItem = tab;
}

// Writes display text and enforces nothing: for type 2 the line reads 30 cards, 1 summoner card
// and at most 3 of each. These numbers are literals, while the per-card figure for type 1 comes
// from CCardDefine. An unknown deck or a missing label leaves the text alone.
void CCardCollectEditUI::UpdateTipsText() {
    const CCardGroup* group = CPlayerData::GetInstance()->GetCardGroup(selectedCardGroupId);
    platform::RichText* tips = textTips.Get();
    if (!group || !tips) return;
    if (group->cardGroupType == 2)
        tips->SetText(fmt::format("可放置{0}张英雄或魔法卡,{1}张召唤师卡,每张卡牌最多{2}张", 30, 1, 3));
    else if (group->cardGroupType == 1)
        tips->SetText(fmt::format("可放置{0}张卡牌,每张卡牌最多{1}张", 10,
                                  CCardDefine::GetSpeedCardGroupOneCardMax()));
}

void CCardCollectEditUI::UpdateScrollSetting() {
    const CCardGroup* group = CPlayerData::GetInstance()->GetCardGroup(selectedCardGroupId);
    CPageView* deck = GroupView();
    if (!group || !deck) return;
    // Passes false for deck types 1 and 2, where Open passed true for both grids. A deck of
    // another type keeps whatever setting the view had before.
    if (group->cardGroupType == 1 || group->cardGroupType == 2) deck->EnableVertScroll(false);
}

// ---- lists ----

std::vector<std::any> CCardCollectEditUI::OnPageViewCreated(int iContainer, int) {
    std::vector<std::any> out;
    if (iContainer == kGroupView) {
        for (CCardData* c : CPlayerData::GetInstance()->GetCardListByGroupId(selectedCardGroupId)) {
            if (!c) continue;
            // The record is copied so that the page's items do not point into the player's own
            // data. One copy serves the whole stack: a count of 3 gives three entries that share
            // one CCardData, and a count of 0 gives none.
            auto shared = std::make_shared<CCardData>(*c);
            for (int i = 0; i < c->count; ++i) out.emplace_back(shared);
        }
    } else if (iContainer == kListView) {
        for (CardPtr& c : GetDataList()) out.emplace_back(std::move(c));
    }
    return out;
}

// With no deck selected the list comes from the player's cards grouped by highest quality; with
// one selected it holds what is left outside that deck. Both sources end up as value copies, so
// filtering and sorting here do not reorder the player's data.
std::vector<CardPtr> CCardCollectEditUI::GetDataList() {
    CPlayerData* player = CPlayerData::GetInstance();
    std::vector<CCardData> records;
    if (selectedCardGroupId.empty()) {
        for (CCardData* c : player->GetCardListGroupByMaxQuality())
            if (c) records.push_back(*c);
    } else {
        records = player->GetLeftCardList(selectedCardGroupId);
    }
    // An exact match with no wildcard: an empty selected type keeps only records whose own type is
    // empty, it does not mean all types.
    std::erase_if(records, [this](const CCardData& c) { return c.type() != selectedCardType; });
    // Ids compare as text, so "10" comes before "9". The stable sort keeps records with equal ids
    // in the order the player data gave them.
    std::stable_sort(records.begin(), records.end(),
                     [](const CCardData& a, const CCardData& b) { return a.cardDId < b.cardDId; });
    std::vector<CardPtr> out;
    out.reserve(records.size());
    for (CCardData& c : records) out.push_back(std::make_shared<CCardData>(std::move(c)));
    return out;
}

Transform* CCardCollectEditUI::OnPageItemCreated(Transform* tranParent, int iContainer, int, int,
                                                 std::any p) {
    const CardPtr* card = std::any_cast<CardPtr>(&p);
    // An entry of another type and an empty pointer are both refused here, so the create methods
    // below can rely on a non-null record.
    if (!card || !*card) return nullptr;
    if (iContainer == kGroupView) {
        CCardCollect_CardGroupItem* item = CreateCardGroupItem(*card, tranParent);
        return item ? &item->transform() : nullptr;
    }
    if (iContainer == kListView) {
        CCardCollect_CardListItem* item = CreateCardListItem(*card, tranParent);
        if (!item) return nullptr;
        // CreateCardListItem leaves the gray state and tip text unset, so they are set here
        // through the list's items with this id. LiftListItem, which also creates an item, sets
        // them on its own.
        UpdateCardList((*card)->cardDId);
        return &item->transform();
    }
    return nullptr;
}

// Returns null after logging when the template is missing, so callers check before using the item.
// The record is shared with the caller, not copied; DoCardToGroupAni passes a fresh copy for that
// reason.
CCardCollect_CardGroupItem* CCardCollectEditUI::CreateCardGroupItem(const CardPtr& card,
                                                                    Transform* parent) {
    auto* item = CUI::Create<CCardCollect_CardGroupItem>(CCardCollect_CardGroupItem::kPoolKey,
                                                         parent);
    if (!item) {
        CDebug::LogErrorFormat("CCardCollectEditUI: template missing: {0}",
                               CCardCollect_CardGroupItem::kPoolKey);
        return nullptr;
    }
    item->pCardData = card;
    item->ShowCardFace(true);
    item->transform().SetLocalScale(glm::vec3(kDeckCardScale));
    AddCardGroupItemHandler(item);
    return item;
}

// Whether the card may be added is not decided here: a caller must follow with UpdateCardList or
// UpdateCardListItemStatus, or the item shows no limit.
CCardCollect_CardListItem* CCardCollectEditUI::CreateCardListItem(const CardPtr& card,
                                                                  Transform* parent) {
    auto* item = CUI::Create<CCardCollect_CardListItem>(CCardCollect_CardListItem::kPoolKey,
                                                        parent);
    if (!item) {
        CDebug::LogErrorFormat("CCardCollectEditUI: template missing: {0}",
                               CCardCollect_CardListItem::kPoolKey);
        return nullptr;
    }
    item->pCardData = card;
    item->ShowCardFace(true);
    // This editor keeps no new-card list.
    item->HideNewPoint();
    item->HideRedPoint();
    item->transform().SetLocalScale(glm::vec3(kListCardScale));
    AddCardListItemHandler(item);
    // Makes the card catch pointer events, which its press and drag handlers depend on.
    if (auto* group = item->object().GetComponent<platform::CanvasGroup>())
        group->blocksRaycasts = true;
    return item;
}

void CCardCollectEditUI::OnPageViewFlipPrevPage(int iContainer, int iPageView) {
    ShowPrevPage(iContainer, iPageView);
}

void CCardCollectEditUI::OnPageViewFlipNextPage(int iContainer, int iPageView) {
    ShowNextPage(iContainer, iPageView);
}

void CCardCollectEditUI::RefreshCardGroup() {
    ShowCurrPage(kGroupView, 0);
}

void CCardCollectEditUI::RefreshCardList() {
    ShowCurrPage(kListView, 0);
}

// Matches on the id alone; quality is not compared. The player's list is fetched again on each
// call, so a pass over all list items asks for it once per item.
CardPtr CCardCollectEditUI::GetLeftCardData(const std::string& cardDId) {
    for (CCardData& c : CPlayerData::GetInstance()->GetLeftCardList(selectedCardGroupId))
        if (c.cardDId == cardDId) return std::make_shared<CCardData>(std::move(c));
    return nullptr;
}

void CCardCollectEditUI::UpdateCardList(const std::string& cardDId) {
    Object* content = ContentOf(ListView());
    if (!content) return;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        Object* o = content->child(i);
        // Destroy takes effect later, so a removed card can still be among the children and has to
        // be passed over.
        if (!o || o->IsDestroyPending()) continue;
        auto* item = o->GetComponent<CCardCollect_CardListItem>();
        if (!item || !item->pCardData) continue;
        if (!cardDId.empty() && item->pCardData->cardDId != cardDId) continue;
        // A card with no copy left keeps its record; its state still shows it is used up.
        if (CardPtr left = GetLeftCardData(item->pCardData->cardDId)) {
            item->pCardData = std::move(left);
            item->InitUI();
        }
        // Runs after the record swap because the check uses the record's quality, and also when no
        // copy is left, which is when the used-up state is needed.
        UpdateCardListItemStatus(item);
    }
}

// Codes of 0 and above allow adding. All negative codes gray the card, but only two explain
// themselves: -4 shows the per-card limit and -3 shows that it is used up, both in place of the
// count. Another negative code grays the card and keeps its count.
void CCardCollectEditUI::UpdateCardListItemStatus(CCardCollect_CardListItem* item) {
    if (!item || !item->pCardData) return;
    CPlayerData* player = CPlayerData::GetInstance();
    const int code = player->CheckCanAddCardToGroup(selectedCardGroupId, item->pCardData->cardDId,
                                                    item->pCardData->quality);
    item->isAllowAdd = code >= 0;
    item->SetGray(code < 0);
    if (code == -4) {
        const CCardGroup* group = player->GetCardGroup(selectedCardGroupId);
        item->ShowCountText(false);
        item->ShowTipText(fmt::format("卡牌限制({0})", group ? group->GetCardMaxCountByDId() : 0),
                          true);
    } else if (code == -3) {
        item->ShowCountText(false);
        item->ShowTipText("已用完", true);
    } else {
        item->ShowCountText(true);
        item->ShowTipText("", false);
    }
}

// ---- card moves ----

void CCardCollectEditUI::OnCardDown() {
    // Starts a new gesture: the press time is noted and both flags are cleared, so that the
    // outcome of an earlier drag cannot carry over into this one.
    downStayTime = Now();
    isDragCard = false;
    isDragPageView = false;
}

// Decides once, at the start of a drag, by how long the press lasted. With the default limits,
// 0.05 s scrolls, 0.12 s carries the card, and 0.09 s sets neither flag. It only sets flags, so
// OnCardDown must have run before it.
void CCardCollectEditUI::ClassifyDrag() {
    const float held = Now() - downStayTime;
    if (held > downCheckTime)
        isDragCard = true;
    else if (held <= downCheckTime1)
        isDragPageView = true;
}

// The gesture code is a template shared with CCardCollectEditUI2. It is declared a friend in the
// class because it works with this editor's private methods.
void CCardCollectEditUI::AddCardListItemHandler(CCardCollect_CardListItem* item) {
    collect_gestures::AddListCardGestures(this, item);
}

void CCardCollectEditUI::AddCardGroupItemHandler(CCardCollect_CardGroupItem* item) {
    if (!item) return;
    // An existing component is reused, so calling this twice on one item replaces the callbacks
    // instead of stacking a second handler.
    auto* drager = item->object().GetComponent<CImageClickerDrager2>();
    if (!drager) drager = item->object().AddComponent<CImageClickerDrager2>();
    drager->SetScale(1.0f);
    const Handle<CCardCollectEditUI> self(this);
    const Handle<CCardCollect_CardGroupItem> card(item);
    drager->downCallback = [self, card] {
        if (!self || !card) return;
        self->OnCardDown();
        card->StartBlink(0.0f);
    };
    // A tap takes the card out of the deck directly, without a pop-up to confirm it.
    drager->upCallback = [self, card] {
        if (self && card) self->OnGroupItemTap(card.Get());
    };
    // A deck card is never lifted: its drag scrolls the deck.
    drager->beginDragCallback = [self, card](PointerEventData& e) {
        // ClassifyDrag is not called here: however long the press lasted, the drag goes on to the
        // page view. The blink begun by the press is stopped because the card itself is not picked
        // up.
        if (!self || !card) return;
        card->StopBlink();
        if (CPageView* v = self->GroupView()) v->OnBeginDragTransparent(e);
    };
    drager->dragingCallback = [self](PointerEventData& e) {
        if (CPageView* v = self ? self->GroupView() : nullptr) v->OnDragTransparent(e);
    };
    drager->endDragCallback = [self](PointerEventData& e) {
        if (CPageView* v = self ? self->GroupView() : nullptr) v->OnEndDragTransparent(e);
    };
}

void CCardCollectEditUI::LiftListItem(CCardCollect_CardListItem* item) {
    // Parent and index are read before SetParent changes them. A new item takes the old place in
    // the list, so the grid does not close up, and the original moves under the panel, outside the
    // list's content, to be carried.
    Object* parent = item->object().parent();
    const int at = item->object().siblingIndex();
    if (parent)
        if (CCardCollect_CardListItem* stay =
                CreateCardListItem(item->pCardData, &parent->transform())) {
            stay->object().SetSiblingIndex(at);
            UpdateCardListItemStatus(stay);
        }
    item->object().SetParent(&object(), true);
    item->ShowCountText(false);
}

void CCardCollectEditUI::OnListItemTap(CCardCollect_CardListItem* item) {
    item->StopBlink();
    // Without a record there is nothing to show, though the press blink has already been stopped.
    // The pop-up receives the shared record, the card's position and the deck id, and its
    // operation button is turned off.
    if (!item->pCardData) return;
    auto* detail = CUI::Create<CCardCollect_CardDetail>(CCardCollect_CardDetail::kTemplate,
                                                        CUI::LAYER_UI_LAYER2);
    if (!detail) {
        CDebug::LogErrorFormat("CCardCollectEditUI: template missing: {0}",
                               CCardCollect_CardDetail::kTemplate);
        return;
    }
    detail->pCardData = item->pCardData;
    detail->initPos = item->transform().position();
    detail->cardGroupId = selectedCardGroupId;
    detail->ShowOperButton(false);
}

void CCardCollectEditUI::OnGroupItemTap(CCardCollect_CardGroupItem* item) {
    item->StopBlink();
    // The data change comes first: if the player's data refuses the removal, the card keeps its
    // handlers and its place in the deck.
    if (!CardGroupToList(item)) return;
    // Strips the input handlers so that a second tap during the flight cannot remove another copy.
    // The removal has to be immediate: with a deferred destroy GetComponent could keep returning
    // the same component and the loop would not end.
    while (auto* d = item->object().GetComponent<CImageClickerDrager2>())
        platform::DestroyImmediate(d);
    const Handle<CCardCollectEditUI> self(this);
    item->CardFlyToList([self] {
        if (CCardCollectEditUI* p = self.Get()) p->AddNextPageFirstItem(kGroupView, 0);
    });
}

// Returns false, with nothing changed on screen, when no deck is selected, the item has no record
// or the player's data refuses the card. The caller decides what happens to the carried item.
bool CCardCollectEditUI::CardListToGroup(CCardCollect_CardListItem* item) {
    if (!IsSelectCardGroup() || !item || !item->pCardData) return false;
    // A copy, not a reference: UpdateCardList may replace this item's record, and a reference into
    // the old record would then be left dangling in the middle of its loop.
    const std::string id = item->pCardData->cardDId;
    if (!CPlayerData::GetInstance()->AddCardToGroup(selectedCardGroupId, id,
                                                    item->pCardData->quality))
        return false;
    UpdateCardList(id);
    return true;
}

// The counterpart of CardListToGroup, with the same false result on refusal. The list items of
// this id are refreshed because the freed copy can change their count and add state.
bool CCardCollectEditUI::CardGroupToList(CCardCollect_CardGroupItem* item) {
    if (!IsSelectCardGroup() || !item || !item->pCardData) return false;
    const std::string id = item->pCardData->cardDId;
    if (!CPlayerData::GetInstance()->RemoveCardFromGroup(selectedCardGroupId, id,
                                                         item->pCardData->quality))
        return false;
    UpdateCardList(id);
    return true;
}

void CCardCollectEditUI::DoCardToGroupAni(CCardCollect_CardListItem* item) {
    if (!item) return;
    Object* content = ContentOf(GroupView());
    CCardCollect_CardGroupItem* target =
        content && item->pCardData
            ? CreateCardGroupItem(std::make_shared<CCardData>(*item->pCardData),
                                  &content->transform())
            : nullptr;
    // Without a landing item there is no flight, so the carried card is destroyed here instead of
    // being left on the panel.
    if (!target) {
        RemoveCardListItem(item);
        return;
    }
    // The new card joins at the end of the deck, which is also where the last callback scrolls to.
    target->object().SetAsLastSibling();
    const Handle<CCardCollectEditUI> self(this);
    // The flight leaves its target at the list's scale; the deck's cells are smaller.
    const Handle<CCardCollect_CardGroupItem> landed(target);
    auto fitTarget = [landed] {
        if (landed) landed->transform().SetLocalScale(glm::vec3(kDeckCardScale));
    };
    item->CardFlyToGroup2(&target->transform(), fitTarget, [self] {
        if (CCardCollectEditUI* p = self.Get())
            if (CPageView* v = p->GroupView()) v->GoLastScrollPostion();
    });
}

bool CCardCollectEditUI::IsInCardGroupRect(const RectTransform* card) const {
    return CCardCollectEditUI2::IsOverlaps(card, transGroupRect.Get());
}

// Repeated calls while a card stays over the area add a single blinker, since the flag blocks all
// but the first. A null area leaves the flag unset, so a later call can still succeed.
void CCardCollectEditUI::StartBlink(Transform* area) {
    if (bIsBlinking || !area) return;
    bIsBlinking = true;
    CCardCollect_CardBlinker::AddBlinker(area, kAreaBlinkShape, kAreaBlinkInset, 0,
                                         platform::Color::White());
}

void CCardCollectEditUI::StopBlink(Transform* area) {
    if (bIsBlinking) ClearAreaBlink(area);
}

void CCardCollectEditUI::ClearAreaBlink(Transform* area) {
    // Cleared even when the area is null, so the next StartBlink is not blocked by a highlight
    // that no longer applies.
    bIsBlinking = false;
    if (area) CCardCollect_CardBlinker::RemoveAllBlinker(area);
}

void CCardCollectEditUI::RemoveCardListItem(CCardCollect_CardListItem* item) {
    if (item) platform::Destroy(&item->object());
}

// The strings are the names under which the fields are registered. Both time limits are among
// them, so the values in the header act as defaults. A handle left unset is tolerated: the tip
// line is skipped and the overlap test gives false.
PLATFORM_COMPONENT(CCardCollectEditUI, "CCardCollectEditUI", t.Base<CPanel>();
                   t.Field("transGroupRect", &CCardCollectEditUI::transGroupRect);
                   t.Field("transListRect", &CCardCollectEditUI::transListRect);
                   t.Field("textTips", &CCardCollectEditUI::textTips);
                   t.Field("downCheckTime1", &CCardCollectEditUI::downCheckTime1);
                   t.Field("downCheckTime", &CCardCollectEditUI::downCheckTime));
