/*
 * Runs an editor panel fixed to one deck, with a grid of slot markers, the deck's cards and a
 * filtered list of the cards left outside it. Cards are moved by a drag or through a detail
 * pop-up; both paths change CPlayerData first, then bring the list in line with the new records
 * and animate the card. The list is reconciled item by item rather than rebuilt, so cards and
 * unfinished placeholders are reused. Card items come from a pool, which is why closing spreads
 * over several updates: the items are handed back before the panel destroys itself.
 */
#include "collection_ui/CCardCollectEditUI2.h"

#include <fmt/format.h>

#include <algorithm>

#include "collection_ui/CCardCollect_CardBlinker.h"
#include "collection_ui/CCardCollect_CardDetailBase.h"
#include "collection_ui/CCardCollect_CardDetailByKind.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CDeckEditGestures.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CAudioHelper.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CCardDefine.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "player/CUtilHub.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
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

// The one deck edited here. Open stores it as the selected deck, and each query and move then goes
// through that member.
constexpr const char* kSpeedDeck = "spd_01";
constexpr const char* kAreaBlinkShape = "rect_bold";
// The card faces fill the grid's pitch (cell and spacing) at the scale a flight ends on.
constexpr float kCardScale = CCardCollect_CardListItem::kFlyEndScale;

// A type tab's data string: type, ":" and label; the direction each tap appends.
struct TypeTab {
    const char* data;
    const char* direction;
};
// The first entry has nothing before its colon, so its type is the empty string, which GetDataList
// takes as no filter.
constexpr TypeTab kTypeTabs[] = {
    {":全部", "左"}, {"1:前排", "上"}, {"2:后排", "下"}, {"3:魔法", "右"}};

// For "2" the entry "2:后排" is cut to "2" and gives "下"; the empty type matches ":全部" and gives
// "左". An unknown type gives an empty string, so appending the result does nothing.
std::string DirectionOf(const std::string& type) {
    for (const TypeTab& t : kTypeTabs) {
        const std::string d = t.data;
        if (d.substr(0, d.find(':')) == type) return t.direction;
    }
    return "";
}

float Now() {
    return static_cast<float>(platform::Time::GameTime());
}

// The content object of a page view, or null.
Object* ContentOf(CPageView* view) {
    RectTransform* c = view ? view->tranPageContent.Get() : nullptr;
    return c ? &c->object() : nullptr;
}

// The sibling index of live child number n (children pending destruction skipped).
int LiveIndex(const Object& content, int n) {
    int live = 0;
    for (std::size_t i = 0; i < content.childCount(); ++i) {
        // Removed children can stay in the list for a while and would shift the positions. With
        // children dead, A, dead, B, number 1 is at index 3; number 2 does not exist, and the
        // child count 4 is returned as the place after the end.
        if (content.child(i)->IsDestroyPending()) continue;
        if (live == n) return static_cast<int>(i);
        ++live;
    }
    return static_cast<int>(content.childCount());
}

// Text order of two card ids, larger first.
bool IdDescending(const CCardData& a, const CCardData& b) {
    // Being text order, this puts "9" ahead of "10".
    return a.cardDId > b.cardDId;
}

}  // namespace

// ---- life cycle ----

void CCardCollectEditUI2::OnAwake() {
    CPanel::OnAwake();
}

void CCardCollectEditUI2::OnUpdate() {
    // The first update only opens the panel; later ones have work to do only after the close
    // button has set startRecycle. The flag is set before Open so that the setup is not repeated.
    if (!opened_) {
        opened_ = true;
        Open();
        return;
    }
    if (startRecycle) RecycleStep();
}

// The deck id has to be set before any page is shown, because the callbacks that fill the pages
// read it. The tap record in backDoor starts out empty for each opened panel.
void CCardCollectEditUI2::Open() {
    CMain::backDoor = "";
    CUtil::HideMainUI();
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetBlueColor();
    selectedCardGroupId = kSpeedDeck;
    CPlayerData* player = CPlayerData::GetInstance();
    // Taken before the player's list is cleared. From here on this member is the only record this
    // panel has of which ids still get the new marker.
    newCardList = player->GetNewCardList();
    player->ClearNewCardList();

    struct PageSetup {
        int container;
        int perFrame;
        float w, h;
        bool vertical;
    };
    // Slots and deck use the same cell size and, through setUp, the same spacing and margins, so a
    // card lies exactly over its marker. A change to one row needs the same change in the other.
    const PageSetup pages[] = {{kSlotContainer, 10, 132, 185, false},
                               {kGroupContainer, 5, 132, 185, false}};
    // Everything that shapes a page, including the limit on how much is built at once, is set
    // before ShowPageView asks for content. A missing view is logged and skipped without stopping
    // the remaining ones.
    auto setUp = [this](const PageSetup& s) {
        CPageViewContainer* c = GetPageViewContainer(s.container);
        CPageView* view = c ? c->GetPageView(0) : nullptr;
        if (!view) {
            CDebug::LogErrorFormat("CCardCollectEditUI2: page view {0} missing", s.container);
            return;
        }
        view->SetPageViewMode(CPageView::PageViewMode::Scroll);
        if (s.vertical)
            view->EnableVertScroll(true);
        else
            view->DisableScroll(true);
        view->SetAsyncOptOnceLimit(s.perFrame);
        c->AddGridLayoutGroup(s.w, s.h, 10, 10, 5, 8);
        view->AutoFixPaddingX();
        ShowPageView(s.container, 0, 1);
    };
    for (const PageSetup& s : pages) setUp(s);
    if (CScrollViewContainer* tabs = GetScrollViewContainer(kTabContainer)) {
        tabs->SetGridLayout(120, 80, -10, 0, 3, 3);
        if (CScrollView* v = tabs->GetScrollView(0)) v->EnableScroll(false);
        ShowScrollView(kTabContainer, 0);
    } else {
        CDebug::LogError("CCardCollectEditUI2: tab view missing");
    }
    // Set up after the tab strip and with a taller cell, 212 against 185. It is the one page with
    // vertical scrolling.
    setUp({kListContainer, 5, 132, 212, true});

    Handle<CCardCollectEditUI2> self(this);
    // The callback is stored in the title bar, so it holds a Handle and does nothing once the
    // panel is gone.
    if (CCardTopTitleUI* title = cardTopTitleUI.Get())
        title->SetQuestionCallBack([self] {
            if (CCardCollectEditUI2* p = self.Get()) p->ShowSystemQuestion();
        });
    if (CImageClicker* back = GetButtonClicker(0))
        if (CClickerSound* s = back->clickerSound.Get()) s->SetBackSoundType();
    CNewCommerGuide::Guide("卡册更多按钮指引", GetButtonClicker(1));
    CNewCommerGuide::Guide("卡册更多按钮指引2", GetButtonClicker(1));
}

// Null when the container or its page view is missing, which ContentOf and the gesture callbacks
// accept.
CPageView* CCardCollectEditUI2::GroupView() const {
    CPageViewContainer* c = GetPageViewContainer(kGroupContainer);
    return c ? c->GetPageView(0) : nullptr;
}
CPageView* CCardCollectEditUI2::ListView() const {
    CPageViewContainer* c = GetPageViewContainer(kListContainer);
    return c ? c->GetPageView(0) : nullptr;
}
CPageView* CCardCollectEditUI2::SlotView() const {
    CPageViewContainer* c = GetPageViewContainer(kSlotContainer);
    return c ? c->GetPageView(0) : nullptr;
}

void CCardCollectEditUI2::OnClickButton(int index) {
    // A closing editor takes no more taps.
    if (startRecycle) return;
    if (index == 0) {
        // The other UI layers are cleaned while this panel is spared, and the panel is then only
        // faded from view. It has to stay alive because its OnUpdate still hands the cards back.
        if (CCanvas* canvas = CUI::canvas.Get()) canvas->CleanUILayersWithout(&object());
        CUI::FakeHideTransformDoAlpha(&object());
        startRecycle = true;
        // Begins with a fresh loop and then registers both card grids, each with the pool key its
        // items belong to. A wrong key would put cards of one kind into the other kind's pool.
        closing_ = collect_list::ClosingLoop();
        closing_.Add<CCardCollect_CardGroupItem>(ContentOf(GroupView()),
                                                 CCardCollect_CardGroupItem::kPoolKey);
        closing_.Add<CCardCollect_CardListItem>(ContentOf(ListView()),
                                                CCardCollect_CardListItem::kPoolKey);
        CUtil::ShowMainUI();
        if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetDefaultColor();
        CUtil::CheckSystemOpen();
        CUtil::UpadteUIRedNewPoint();
        CheckBackDoor();
    } else if (index == 1) {
        ToggleDeckMenu();
    }
}

// Switches off updates of both card views on every step, so that they do not build new cells while
// the loop empties them. The slot markers are left out because they are not pooled and go with the
// panel. DestroySelf waits until Step reports that it is done.
void CCardCollectEditUI2::RecycleStep() {
    for (CPageView* v : {GroupView(), ListView()})
        if (v) v->SetUpdateView(false);
    if (closing_.Step()) DestroySelf();
}

// ---- views ----

std::vector<std::any> CCardCollectEditUI2::OnScrollViewCreated(int iContainer, int) {
    std::vector<std::any> out;
    if (iContainer != kTabContainer) return out;
    // Stored as std::string because OnScrollItemCreated casts to exactly that type; a const char*
    // would not match.
    for (const TypeTab& t : kTypeTabs) out.emplace_back(std::string(t.data));
    return out;
}

Transform* CCardCollectEditUI2::OnScrollItemCreated(Transform* tranParent, int iContainer, int, int,
                                                    std::any p) {
    if (iContainer != kTabContainer) return nullptr;
    const std::string* data = std::any_cast<std::string>(&p);
    if (!data) return nullptr;
    // ":全部" has its colon at 0, giving an empty type and the label "全部"; "1:前排" gives "1" and
    // "前排". A string without a colon is used whole for both.
    const std::size_t colon = data->find(':');
    const std::string type = data->substr(0, colon);
    const std::string label = colon == std::string::npos ? *data : data->substr(colon + 1);
    Object* o = CUI::Create("CCardCollect_ListTabItem3", tranParent);
    if (!o) {
        CDebug::LogError("CCardCollectEditUI2: template missing: CCardCollect_ListTabItem3");
        return nullptr;
    }
    CCardCollect_ListTabItem3* tab = TypeTabOf(o, label);
    Handle<CCardCollectEditUI2> self(this);
    Handle<Object> tabObject(o);
    CUI::AddScrollViewClicker(o, 1.0f, [self, tabObject, type](std::any, std::vector<std::any>&) {
        CCardCollectEditUI2* p = self.Get();
        if (!p) return;
        p->OnTypeTabTap(tabObject.Get(), type);
    });
    // Creating a tab only restores the check mark of the current type. The list is not reloaded
    // here, unlike in OnTypeTabTap.
    if (type == selectedCardType) SetCheckCardTypeIcon(tab);
    return &o->transform();
}

// The type is stored before UpdateCardList, which filters by it, and the scroll offset of the
// previous type is dropped first. Each tap also adds one direction: tapping "1" and then "3"
// appends "上右". The same tab tapped twice counts twice.
void CCardCollectEditUI2::OnTypeTabTap(Object* tab, const std::string& type) {
    if (CPageView* list = ListView()) list->ResetScrollPosition();
    selectedCardType = type;
    SetCheckCardTypeIcon(tab ? TypeTabOf(tab, "") : nullptr);
    UpdateCardList();
    CMain::backDoor += DirectionOf(type);
}

std::vector<std::any> CCardCollectEditUI2::OnPageViewCreated(int iContainer, int) {
    std::vector<std::any> out;
    if (iContainer == kGroupContainer) {
        // Value copies, so the sort below leaves the order of the player's own records alone.
        std::vector<CCardData> stacks;
        for (CCardData* c : CPlayerData::GetInstance()->GetCardListByGroupId(selectedCardGroupId))
            if (c) stacks.push_back(*c);
        // Type leads, then card quality, then configured quality, both higher first, then id. A
        // type 1 card of quality 2 therefore stands before a type 2 card of quality 5.
        std::stable_sort(stacks.begin(), stacks.end(), [](const CCardData& a, const CCardData& b) {
            if (a.type() != b.type()) return a.type() < b.type();
            if (a.quality != b.quality) return a.quality > b.quality;
            if (a.configQuality() != b.configQuality())
                return a.configQuality() > b.configQuality();
            return IdDescending(a, b);
        });
        for (const CCardData& s : stacks) {
            // All copies of one stack share a record: a count of 2 adds two entries that point to
            // the same CCardData.
            auto shared = std::make_shared<CCardData>(s);
            for (int i = 0; i < s.count; ++i) out.emplace_back(shared);
        }
    } else if (iContainer == kListContainer) {
        for (CardPtr& c : GetDataList()) out.emplace_back(std::move(c));
    } else if (iContainer == kSlotContainer) {
        // These entries are plain ints and not card pointers, which is why OnPageItemCreated deals
        // with the slot container first.
        for (int i = 0; i < CCardDefine::GetSpeedCardGroupMax(); ++i) out.emplace_back(i);
    }
    return out;
}

// With no deck selected the result is empty. UpdateCardList treats the order returned here as the
// order on screen, so this sort alone decides where a card stands.
std::vector<CardPtr> CCardCollectEditUI2::GetDataList() {
    std::vector<CCardData> records;
    if (!selectedCardGroupId.empty())
        records = CPlayerData::GetInstance()->GetLeftCardList(selectedCardGroupId);
    const bool all = selectedCardType.empty();
    if (!all)
        std::erase_if(records, [this](const CCardData& c) { return c.type() != selectedCardType; });
    // Quality leads here, unlike in the deck's sort. Type is compared only when all types are
    // shown, since after filtering the remaining types are equal. The id comes last, and full ties
    // keep the order of the player's data.
    std::stable_sort(records.begin(), records.end(), [all](const CCardData& a, const CCardData& b) {
        if (a.quality != b.quality) return a.quality > b.quality;
        if (all && a.type() != b.type()) return a.type() < b.type();
        if (a.configQuality() != b.configQuality()) return a.configQuality() > b.configQuality();
        return IdDescending(a, b);
    });
    std::vector<CardPtr> out;
    out.reserve(records.size());
    for (CCardData& c : records) out.push_back(std::make_shared<CCardData>(std::move(c)));
    return out;
}

Transform* CCardCollectEditUI2::OnPageItemCreated(Transform* tranParent, int iContainer, int,
                                                  int iItem, std::any p) {
    // Must come before the cast below: a slot entry holds an int, so the cast to a card pointer
    // would fail and the marker would be missing.
    if (iContainer == kSlotContainer) {
        Object* o = CUI::Create("CCardCollect_EmptyGroupItem", tranParent);
        if (!o) {
            CDebug::LogError("CCardCollectEditUI2: template missing: CCardCollect_EmptyGroupItem");
            return nullptr;
        }
        SetSlotMarkerText(o, std::to_string(iItem));
        return &o->transform();
    }
    const CardPtr* card = std::any_cast<CardPtr>(&p);
    if (!card || !*card) return nullptr;
    if (iContainer == kGroupContainer) {
        CCardCollect_CardGroupItem* item = CreateCardGroupItem(*card, tranParent);
        return item ? &item->transform() : nullptr;
    }
    if (iContainer == kListContainer) {
        CCardCollect_CardListItem* item = CreateCardListItem(*card, tranParent);
        if (!item) return nullptr;
        // Looked up by id alone, so each quality of a new card gets the marker until one of them
        // is tapped.
        if (std::find(newCardList.begin(), newCardList.end(), (*card)->cardDId) !=
            newCardList.end())
            item->ShowNewPoint();
        return &item->transform();
    }
    return nullptr;
}

CCardCollect_CardGroupItem* CCardCollectEditUI2::CreateCardGroupItem(const CardPtr& card,
                                                                     Transform* parent) {
    CCardCollect_CardGroupItem* item = CSomeObjectPoolHelper::CreateCardGroupItem(card, parent);
    if (!item) return nullptr;
    // Scale and handlers are applied on every call, because a pooled item may have been used
    // elsewhere and still carry the scale or callbacks of that use.
    item->transform().SetLocalScale(glm::vec3(kCardScale));
    AddCardGroupItemHandler(item);
    return item;
}

CCardCollect_CardListItem* CCardCollectEditUI2::CreateCardListItem(const CardPtr& card,
                                                                   Transform* parent) {
    CCardCollect_CardListItem* item = CSomeObjectPoolHelper::CreateCardListItem(card, parent);
    if (!item) return nullptr;
    item->transform().SetLocalScale(glm::vec3(kCardScale));
    AddCardListItemHandler(item);
    // The add state is set as part of creation, so both the page callback and LiftListItem get an
    // item that is already up to date.
    UpdateCardListItemStatus(item);
    if (auto* group = item->object().GetComponent<platform::CanvasGroup>())
        group->blocksRaycasts = true;
    return item;
}

void CCardCollectEditUI2::OnPageViewFlipPrevPage(int iContainer, int iPageView) {
    ShowPrevPage(iContainer, iPageView);
}

void CCardCollectEditUI2::OnPageViewFlipNextPage(int iContainer, int iPageView) {
    ShowNextPage(iContainer, iPageView);
}

void CCardCollectEditUI2::RefreshCardGroup() {
    ShowCurrPage(kGroupContainer, 0);
}

void CCardCollectEditUI2::RefreshCardList() {
    UpdateCardList();
}

// Matches the list's children to the wanted records. With cards A, B, C and records B, D: B is
// reused and moved to place 0, D gets a new placeholder at place 1, and the unclaimed C and A are
// given back.
void CCardCollectEditUI2::UpdateCardList() {
    CPageView* view = ListView();
    Object* content = ContentOf(view);
    if (!content) return;
    std::vector<Object*> candidates;
    for (std::size_t i = 0; i < content->childCount(); ++i)
        if (Object* c = content->child(i); c && !c->IsDestroyPending()) candidates.push_back(c);
    int at = 0;
    for (const CardPtr& record : GetDataList()) {
        Object* found = GetListItem(candidates, record->cardDId, record->quality);
        if (!found) {
            // Adds only a placeholder holding the record, not a finished card, so a long list does
            // not have to be built in one go.
            CPageView::CPerpareImage* p = view->CreatePerpareImage(std::any(record));
            found = p ? &p->object() : nullptr;
        } else if (auto* holder = found->GetComponent<lazy_grid::Placeholder>();
                   holder && !holder->bFinish) {
            // The card has not been built yet, so replacing the stored record is enough: when its
            // turn comes, it is made from the current data. Erasing the child from the candidates
            // keeps a second record from claiming it.
            holder->obj = std::any(record);
            std::erase(candidates, found);
        } else if (auto* item = found->GetComponent<CCardCollect_CardListItem>()) {
            // A finished card takes the new record first, then redraws, then has its add state
            // checked, since the check reads the quality from the record.
            item->pCardData = record;
            item->InitUI();
            UpdateCardListItemStatus(item);
            std::erase(candidates, found);
        }
        // Records are handled in display order, so the places before this one are already settled.
        // The index is computed again each time because earlier moves shift the children.
        if (found) found->SetSiblingIndex(LiveIndex(*content, at));
        ++at;
    }
    // What is still here matched no record. Cards go back to the pool under their own key;
    // anything else, such as a placeholder, is destroyed because it does not belong there.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        if ((*it)->GetComponent<CCardCollect_CardListItem>())
            collect_list::GiveBack(CCardCollect_CardListItem::kPoolKey, *it);
        else
            platform::Destroy(*it);
    }
}

Object* CCardCollectEditUI2::GetListItem(const std::vector<Object*>& candidates,
                                         const std::string& cardDId, int quality) {
    for (Object* c : candidates) {
        if (!c) continue;
        if (auto* holder = c->GetComponent<lazy_grid::Placeholder>()) {
            // A finished placeholder no longer stands for a card, so it cannot be claimed and ends
            // among the leftovers. A match needs both id and quality, because the same id can be
            // listed once for each quality.
            if (holder->bFinish) continue;
            const CardPtr* held = std::any_cast<CardPtr>(&holder->obj);
            if (held && *held && (*held)->cardDId == cardDId && (*held)->quality == quality)
                return c;
            continue;
        }
        auto* item = c->GetComponent<CCardCollect_CardListItem>();
        if (item && item->pCardData && item->pCardData->cardDId == cardDId &&
            item->pCardData->quality == quality)
            return c;
    }
    return nullptr;
}

// A negative code grays the card and blocks adding. Only -4 replaces the count with a tip; the
// other negative codes keep the count visible. The else branch also restores a card whose limit no
// longer applies.
void CCardCollectEditUI2::UpdateCardListItemStatus(CCardCollect_CardListItem* item) {
    if (!item || !item->pCardData) return;
    const int code = CPlayerData::GetInstance()->CheckCanAddCardToGroup(
        selectedCardGroupId, item->pCardData->cardDId, item->pCardData->quality);
    item->isAllowAdd = code >= 0;
    item->SetGray(code < 0);
    if (code == -4) {
        item->ShowCountText(false);
        item->ShowTipText("出战限制", true);
    } else {
        item->ShowCountText(true);
        item->ShowTipText("", false);
    }
}

void CCardCollectEditUI2::ShowSystemQuestion() {
    const CCardTopTitleUI* title = cardTopTitleUI.Get();
    // Only this first paragraph goes through fmt, so braces in the paragraphs appended below would
    // be printed as they are. The 10 is a literal, while the per-card limit is read from
    // CCardDefine.
    std::string msg = fmt::format(
        "1. 卡册中可以配置出战的卡片，最多可以出战<color=#92CB76>{0}</color>张卡片，"
        "每种卡片限制最多只能出战<color=#92CB76>{1}</color>张。",
        10, CCardDefine::GetSpeedCardGroupOneCardMax());
    msg += "\n\n";
    msg +=
        "2. 卡片分为<color=#92CB76>前排英雄卡</color>、<color=#92CB76>后排英雄卡</color>和"
        "<color=#92CB76>魔法卡</color>，前排英雄卡拥有更高的生命值，而后排英雄卡攻击距离则更远。"
        "\n\n";
    msg +=
        "3. 英雄卡职业分为<color=#92CB76>坦克</color>、<color=#92CB76>战士</color>、"
        "<color=#92CB76>游侠</color>、<color=#92CB76>法师</color>、<color=#92CB76>辅助</color>，"
        "有些增益只有特定的职业才会生效。\n\n";
    msg += "4. 英雄卡技能拥有不同的能量消耗，攻击距离和范围，可以通过点击技能名称查看详情。\n\n";
    msg +=
        "5. 可以使用自动出战功能配置卡册，<color=#92CB76>B</color>级及以上卡片才会自动出战。\n\n";
    // Without a title bar the help still opens, with an empty heading.
    CCardSystemIntroUI::Show(title ? title->titleText : std::string(), msg);
}

// ---- card moves ----

void CCardCollectEditUI2::OnCardDown() {
    // The hold is measured from here. Clearing both flags matters because a drag that was neither
    // a carry nor a scroll has no step of its own that resets them.
    downStayTime = Now();
    isDragCard = false;
    isDragPageView = false;
}

// A press that falls between the two limits sets no flag, and the deck card's callbacks then just
// stop the blink and ignore the rest of the drag. The tests are > and <=, so equal limits would
// leave no gap.
void CCardCollectEditUI2::ClassifyDrag() {
    const float held = Now() - downStayTime;
    if (held > downCheckTime)
        isDragCard = true;
    else if (held <= downCheckTime1)
        isDragPageView = true;
}

void CCardCollectEditUI2::AddCardListItemHandler(CCardCollect_CardListItem* item) {
    collect_gestures::AddListCardGestures(this, item);
}

// Wires tap, carry and scroll onto one component. An existing component is reused and its
// callbacks are overwritten, so a card that comes back from the pool does not answer twice.
void CCardCollectEditUI2::AddCardGroupItemHandler(CCardCollect_CardGroupItem* item) {
    if (!item) return;
    auto* drager = item->object().GetComponent<CImageClickerDrager2>();
    if (!drager) drager = item->object().AddComponent<CImageClickerDrager2>();
    drager->SetScale(1.0f);
    Handle<CCardCollectEditUI2> self(this);
    Handle<CCardCollect_CardGroupItem> card(item);
    Handle<CImageClickerDrager2> drag(drager);
    drager->downCallback = [self, card] {
        CCardCollectEditUI2* p = self.Get();
        CCardCollect_CardGroupItem* c = card.Get();
        if (!p || !c) return;
        p->OnCardDown();
        // Passes the same limit that ClassifyDrag uses for lifting, which ties the blink to the
        // moment the card can be carried.
        c->StartBlink(p->downCheckTime);
    };
    drager->upCallback = [self, card] {
        if (self && card) self->OnGroupItemTap(card.Get());
    };
    // Cleared because the component may be a reused one that still has a callback from its earlier
    // use.
    drager->dragCallback = nullptr;
    drager->beginDragCallback = [self, card](PointerEventData& e) {
        CCardCollectEditUI2* p = self.Get();
        CCardCollect_CardGroupItem* c = card.Get();
        if (!p || !c) return;
        // Has to run before the flags are read; they stay unchanged for the rest of the drag, so a
        // scroll cannot turn into a carry halfway.
        p->ClassifyDrag();
        if (p->isDragCard) {
            p->LiftGroupItem(c);
            return;
        }
        c->StopBlink();
        if (p->isDragPageView)
            if (CPageView* v = p->GroupView()) v->OnBeginDragTransparent(e);
    };
    drager->dragingCallback = [self, card](PointerEventData& e) {
        CCardCollectEditUI2* p = self.Get();
        CCardCollect_CardGroupItem* c = card.Get();
        if (!p || !c) return;
        if (p->isDragCard) {
            // The card is moved before the overlap test, so the highlight follows its current
            // position. StartBlink can be called on every drag event because its flag lets just
            // the first call through.
            c->UpdateDragPostion();
            RectTransform* area = p->transListRect.Get();
            if (p->IsInCardListRect(RectTransform::Find(c->object())))
                p->StartBlink(area ? &area->transform() : nullptr);
            else if (p->bIsBlinking)
                p->ClearAreaBlink(area ? &area->transform() : nullptr);
        } else if (p->isDragPageView) {
            if (CPageView* v = p->GroupView()) v->OnDragTransparent(e);
        }
    };
    drager->endDragCallback = [self, card, drag](PointerEventData& e) {
        CCardCollectEditUI2* p = self.Get();
        CCardCollect_CardGroupItem* c = card.Get();
        if (!p || !c) return;
        if (p->isDragCard) {
            p->isDragCard = false;
            c->StopBlink();
            RectTransform* area = p->transListRect.Get();
            p->StopBlink(area ? &area->transform() : nullptr);
            const bool thrown = drag && drag->IsThrowDown();
            // A throw-down counts as a drop even when the card is not over the list. Because of
            // the short circuit below, CardGroupToList runs only for a drop, and a refused removal
            // takes the same way back as a miss.
            const bool dropped = thrown || p->IsInCardListRect(RectTransform::Find(c->object()));
            if (dropped && p->CardGroupToList(c)) {
                p->DoCardToListAni(c);
            } else {
                // The copy left in the deck keeps showing the card.
                c->copyItem.Reset();
                // The carried card goes back to the pool, and the replacement made by
                // LiftGroupItem stays in its place. The deck then looks as it did before the drag.
                p->RemoveCardGroupItem(c);
            }
            c->copyItem.Reset();
        } else if (p->isDragPageView) {
            p->isDragPageView = false;
            if (CPageView* v = p->GroupView()) v->OnEndDragTransparent(e);
        }
    };
}

// Leaves a new item at the same index and moves the original under the panel. Parent and index are
// read first, since SetParent changes them. The replacement needs no status update because
// CreateCardListItem has already done it.
void CCardCollectEditUI2::LiftListItem(CCardCollect_CardListItem* item) {
    Object* parent = item->object().parent();
    const int at = item->object().siblingIndex();
    if (parent)
        if (CCardCollect_CardListItem* stay =
                CreateCardListItem(item->pCardData, &parent->transform()))
            stay->object().SetSiblingIndex(at);
    item->object().SetParent(&object(), true);
    item->ShowCountText(false);
}

void CCardCollectEditUI2::LiftGroupItem(CCardCollect_CardGroupItem* item) {
    Object* parent = item->object().parent();
    const int at = item->object().siblingIndex();
    // Dropped before the new item is made, so that if none can be created no link to a card from
    // an earlier drag is left. The link is needed later: after a successful move the replacement
    // must disappear, after a cancelled one it stays.
    item->copyItem.Reset();
    if (parent)
        if (CCardCollect_CardGroupItem* stay =
                CreateCardGroupItem(item->pCardData, &parent->transform())) {
            stay->object().SetSiblingIndex(at);
            item->copyItem = stay;
        }
    item->object().SetParent(&object(), true);
}

void CCardCollectEditUI2::OnListItemTap(CCardCollect_CardListItem* item) {
    item->StopBlink();
    if (!item->pCardData) return;
    const std::string id = item->pCardData->cardDId;
    // Tapping a card counts as having seen it. Its id leaves the list, so items built later for
    // the same id no longer get the marker.
    if (auto it = std::find(newCardList.begin(), newCardList.end(), id); it != newCardList.end()) {
        newCardList.erase(it);
        item->HideNewPoint();
    }
    CCardCollect_CardDetailBase* popup =
        CCardCollect::ShowCardDetail(item->pCardData, CUI::LAYER_UI_LAYER2, true);
    if (!popup) return;
    // The pop-up still opens for a card that cannot be added, with its first button disabled.
    if (CPlayerData::GetInstance()->CheckCanAddCardToGroup(selectedCardGroupId, id,
                                                           item->pCardData->quality) < 0)
        popup->SetButtonEnabled(0, false);
    CImageClicker* button = popup->GetButtonClicker(0);
    if (!button) return;
    if (CClickerSound* s = button->clickerSound.Get()) s->SetConfirmSoundType();
    Handle<CCardCollectEditUI2> self(this);
    Handle<CCardCollect_CardListItem> card(item);
    Handle<CCardCollect_CardDetailBase> pop(popup);
    // The button acts long after this method has returned, so card, panel and pop-up are each
    // looked up again. The pop-up closes first, even if the card has meanwhile gone.
    button->SetCallback(
        [self, card, pop](std::any, std::vector<std::any>&) {
            if (CCardCollect_CardDetailBase* d = pop.Get()) d->DestroySelf();
            CCardCollectEditUI2* p = self.Get();
            CCardCollect_CardListItem* c = card.Get();
            if (!p || !c) return;
            // Lifting comes before the data change: CardListToGroup updates the list, and a card
            // still inside the list's content could be reused for another record or given back to
            // the pool before its flight.
            p->LiftListItem(c);
            c->StopBlink();
            // If the deck refuses the card, the lifted item returns to the pool and its
            // replacement in the list remains.
            if (p->CardListToGroup(c))
                p->DoCardToGroupAni(c);
            else
                p->RemoveCardListItem(c);
        },
        nullptr);
}

// Opens the same pop-up as a list card, with the first button relabelled for taking the card out.
// The card is not lifted on this path, so it has no copyItem and flies straight from its place in
// the deck.
void CCardCollectEditUI2::OnGroupItemTap(CCardCollect_CardGroupItem* item) {
    item->StopBlink();
    CCardCollect_CardDetailBase* popup =
        CCardCollect::ShowCardDetail(item->pCardData, CUI::LAYER_UI_LAYER2, true);
    if (!popup) return;
    popup->SetButtonText(0, "移出");
    CImageClicker* button = popup->GetButtonClicker(0);
    if (!button) return;
    if (CClickerSound* s = button->clickerSound.Get()) s->SetConfirmSoundType();
    Handle<CCardCollectEditUI2> self(this);
    Handle<CCardCollect_CardGroupItem> card(item);
    Handle<CCardCollect_CardDetailBase> pop(popup);
    button->SetCallback(
        [self, card, pop](std::any, std::vector<std::any>&) {
            if (CCardCollect_CardDetailBase* d = pop.Get()) d->DestroySelf();
            CCardCollectEditUI2* p = self.Get();
            CCardCollect_CardGroupItem* c = card.Get();
            if (!p || !c) return;
            c->StopBlink();
            if (p->CardGroupToList(c)) p->DoCardToListAni(c);
        },
        nullptr);
}

// Returns false, without touching the list, when the item has no record or the player's data
// refuses the card. On success the list is updated at once, before the flight starts.
bool CCardCollectEditUI2::CardListToGroup(CCardCollect_CardListItem* item) {
    if (selectedCardGroupId.empty() || !item || !item->pCardData) return false;
    if (!CPlayerData::GetInstance()->AddCardToGroup(selectedCardGroupId, item->pCardData->cardDId,
                                                    item->pCardData->quality))
        return false;
    UpdateCardList();
    return true;
}

// The counterpart for leaving the deck. The deck grid is not rebuilt here; the caller removes the
// card from view through DoCardToListAni.
bool CCardCollectEditUI2::CardGroupToList(CCardCollect_CardGroupItem* item) {
    if (selectedCardGroupId.empty() || !item || !item->pCardData) return false;
    if (!CPlayerData::GetInstance()->RemoveCardFromGroup(
            selectedCardGroupId, item->pCardData->cardDId, item->pCardData->quality))
        return false;
    UpdateCardList();
    return true;
}

void CCardCollectEditUI2::DoCardToGroupAni(CCardCollect_CardListItem* item) {
    if (!item) return;
    Object* content = ContentOf(GroupView());
    // The landing card gets its own copy of the record, so a later change to the list card's
    // record does not show up in the deck.
    CCardCollect_CardGroupItem* target =
        content && item->pCardData
            ? CreateCardGroupItem(std::make_shared<CCardData>(*item->pCardData),
                                  &content->transform())
            : nullptr;
    // Without a landing place the carried card is returned to the pool, so it does not stay behind
    // on the panel.
    if (!target) {
        RemoveCardListItem(item);
        return;
    }
    target->object().SetAsLastSibling();
    Handle<CCardCollectEditUI2> self(this);
    // The flight gets two callbacks. The first steps one page back if the list's current page has
    // no items left; the second scrolls the deck to its end, where the new card was placed.
    item->CardFlyToGroup2(
        &target->transform(),
        [self] {
            CCardCollectEditUI2* p = self.Get();
            if (p && p->GetCurrPageItemCount(kListContainer, 0) == 0)
                p->ShowPrevPage(kListContainer, 0);
        },
        [self] {
            if (CCardCollectEditUI2* p = self.Get())
                if (CPageView* v = p->GroupView()) v->GoLastScrollPostion();
            // Outside the null test, so the sound plays even when the panel has been destroyed in
            // the meantime.
            CAudioHelper::PlayCardUpSound();
        });
}

void CCardCollectEditUI2::DoCardToListAni(CCardCollect_CardGroupItem* item) {
    if (!item) return;
    // Only the copy made for this drag; a tapped card has none.
    CCardCollect_CardGroupItem* copy = item->copyItem.Get();
    // Read first, then cleared, so the flying card keeps no link to an item that goes back to the
    // pool on the next line. For a tapped card the copy is null, which RemoveCardGroupItem
    // accepts.
    item->copyItem.Reset();
    RemoveCardGroupItem(copy);
    Handle<CCardCollectEditUI2> self(this);
    item->CardFlyToList2([self] {
        if (CCardCollectEditUI2* p = self.Get()) p->AddNextPageFirstItem(kGroupContainer, 0);
    });
    CAudioHelper::PlayCardDownSound();
}

// Returned under the key for list cards. The object is handed over to the pool, so the caller must
// not use the item afterwards.
void CCardCollectEditUI2::RemoveCardListItem(CCardCollect_CardListItem* item) {
    if (item) CSomeObjectPool::Recycle(CCardCollect_CardListItem::kPoolKey, &item->object());
}

void CCardCollectEditUI2::RemoveCardGroupItem(CCardCollect_CardGroupItem* item) {
    if (!item) return;
    // The link is cut before the item enters the pool; otherwise its next user could remove a card
    // that belongs to an old drag.
    item->copyItem.Reset();
    CSomeObjectPool::Recycle(CCardCollect_CardGroupItem::kPoolKey, &item->object());
}

bool CCardCollectEditUI2::IsInCardGroupRect(const RectTransform* card) const {
    return IsOverlaps(card, transGroupRect.Get());
}

bool CCardCollectEditUI2::IsInCardListRect(const RectTransform* card) const {
    return IsOverlaps(card, transListRect.Get());
}

// Compares strictly, so rectangles that merely touch do not overlap: for x ranges 0 to 10 and 10
// to 20 the test 10 < 10 fails. A null on either side counts as no overlap. CCardCollectEditUI
// uses this method too.
bool CCardCollectEditUI2::IsOverlaps(const RectTransform* a, const RectTransform* b) {
    if (!a || !b) return false;
    const platform::Rect ra = GetWorldRect(a);
    const platform::Rect rb = GetWorldRect(b);
    return ra.xMin() < rb.xMax() && rb.xMin() < ra.xMax() && ra.yMin() < rb.yMax() &&
           rb.yMin() < ra.yMax();
}

// Scales the size and steps back from the position by the pivot's share. A width of 100 at scale
// 0.5 is 50; with the pivot at 0.5 and the position at x = 200, the left edge is 175. Rotation is
// not taken into account.
platform::Rect CCardCollectEditUI2::GetWorldRect(const RectTransform* rt) {
    if (!rt) return {};
    const platform::Rect r = rt->rect();
    const glm::vec3 scale = rt->transform().lossyScale();
    const glm::vec3 pos = rt->transform().position();
    const float w = r.width * scale.x;
    const float h = r.height * scale.y;
    return {pos.x - w * rt->pivot().x, pos.y - h * rt->pivot().y, w, h};
}

void CCardCollectEditUI2::StartBlink(Transform* area) {
    // The flag keeps one blinker on the area however often a drag calls this. It is not set for a
    // null area, so the highlight can still start later.
    if (bIsBlinking || !area) return;
    bIsBlinking = true;
    CCardCollect_CardBlinker::AddBlinker(area, kAreaBlinkShape, 0, 0, platform::Color::White());
}

void CCardCollectEditUI2::StopBlink(Transform* area) {
    // Does nothing when no highlight is on, so the end of a drag can call it without checking.
    // ClearAreaBlink skips this test and is for callers that have already made it.
    if (!bIsBlinking) return;
    ClearAreaBlink(area);
}

void CCardCollectEditUI2::ClearAreaBlink(Transform* area) {
    bIsBlinking = false;
    if (area) CCardCollect_CardBlinker::RemoveAllBlinker(area);
}

// Registers the fields by name, the two time limits included. The area and title handles may stay
// unset: overlap tests then give false, and the help callback is not attached.
PLATFORM_COMPONENT(CCardCollectEditUI2, "CCardCollectEditUI2", t.Base<CPanel>();
                   t.Field("cardTopTitleUI", &CCardCollectEditUI2::cardTopTitleUI);
                   t.Field("transGroupRect", &CCardCollectEditUI2::transGroupRect);
                   t.Field("transListRect", &CCardCollectEditUI2::transListRect);
                   t.Field("textTips", &CCardCollectEditUI2::textTips);
                   t.Field("downCheckTime1", &CCardCollectEditUI2::downCheckTime1);
                   t.Field("downCheckTime", &CCardCollectEditUI2::downCheckTime));
