/*
 * Lets the player put three gems of one grade into slots and trade them for a new gem. Tapping a
 * list gem leads to PlaceGem, tapping a slot gem to RemoveGem, and button 1 to Trade. Each of
 * these changes starListItems and selectQuality first and then refreshes the button and the list,
 * which are both worked out from that state. The player's data changes only in Trade; until then a
 * placed gem is merely subtracted from the list's counts. Closing sets startRecycle, which blocks
 * further input while OnUpdate recycles the list items step by step.
 */
#include "collection_ui/CCardStarExchange.h"

#include <algorithm>
#include <tuple>

#include "collection_ui/CCardStarDetail.h"
#include "collection_ui/CCardStarListItem.h"
#include "collection_ui/CCollectScreen.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CAudioHelper.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/CPlayerData.h"
#include "ui/CImageClicker.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

using platform::Handle;
using platform::Object;

namespace {

platform::Image* ImageOf(Object* o) {
    return o ? o->GetComponent<platform::Image>() : nullptr;
}

}  // namespace

std::vector<std::string> CCardStarExchange::HelpParagraphs() {
    return {"1. <color=#92CB76>3</color>个同品质的星芒可以随机兑换为<color=#92CB76>1</color>个高一个品质的星芒。",
            "2. S级星芒为最高品质星芒，无法参与兑换。"};
}

void CCardStarExchange::OnAwake() {
    CPanel::OnAwake();
    seqMgr = Handle<CSequenceMgrEx>(CSequenceMgrEx::Create(this));
}

void CCardStarExchange::OnStart() {
    collect_screen::OpenOverHub(&collect_screen::TintPurple3);
    collect_screen::SetUpList(*this, {130, 135}, {10, 10}, {15, 10});
    ShowScrollView(0, 0);
    collect_screen::WireHelp(cardTopTitleUI.Get(), HelpParagraphs());
    collect_screen::SetBackSound(*this, 0);
    // The trade plays the reward sound instead of a click.
    if (CImageClicker* c = GetButtonClicker(1))
        if (CClickerSound* s = c->clickerSound.Get()) s->RemoveClickSound();
    // The rest position has to be stored before DoArrowAni, which computes both ends of its
    // movement from it.
    if (Object* arrow = tranArrow.Get()) arrowOrgPos = arrow->transform().localPosition();
    // No slot is filled yet, so this starts the trade button off disabled.
    UpdateExchangeButton();
    DoArrowAni();
    DoEffectAni();
}

// Does work only after Close. One Step runs per update, and the panel destroys itself once Step
// reports that it has finished.
void CCardStarExchange::OnUpdate() {
    if (!startRecycle || !closing_) return;
    if (closing_->Step()) {
        closing_.reset();
        DestroySelf();
    }
}

void CCardStarExchange::OnClickButton(int index) {
    // After Close has begun, a second tap must not restart the closing loop or trade gems on a
    // panel that is going away.
    if (startRecycle) return;
    if (index == 0) {
        Close();
    } else if (index == 1) {
        CAudioHelper::PlayRewardSound1();
        Trade();
    }
}

void CCardStarExchange::Close() {
    collect_screen::Close(*this);
    // This flag makes OnClickButton, PlaceGem and RemoveGem return at once, so the slots and the
    // list stay as they are while items go back to the pool.
    startRecycle = true;
    // The list stops updating its view before its items are handed to the closing loop.
    if (CScrollView* v = collect_screen::ListView(*this)) v->SetUpdateView(false);
    closing_ = std::make_unique<collect_list::ClosingLoop>();
    closing_->Add<CCardStarListItem>(collect_screen::ListContent(*this),
                                     CCardStarListItem::kPoolKey);
}

// ---- rules ----

int CCardStarExchange::FilledSlotCount() const {
    return static_cast<int>(std::count_if(starListItems.begin(), starListItems.end(),
                                          [](const auto& h) { return bool(h); }));
}

// An empty selectQuality means that no grade is chosen yet, so any gem below the top grade with a
// design row fits. Once it is "3", another "3" is accepted and a "2" is refused. A null item, an
// item without data and a full set of slots are refused as well, so PlaceGem needs no checks of
// its own for these.
bool CCardStarExchange::IsCanExchange(const CCardStarListItem* item) const {
    if (!item || !item->cardStarData) return false;
    if (FilledSlotCount() >= kSlotCount) return false;
    // A gem without its design row has no grade to trade by (GetConfig logs it).
    if (!item->cardStarData->GetConfig()) return false;
    const std::string q = item->cardStarData->quality();
    if (q == kTopGrade) return false;
    return selectQuality.empty() || q == selectQuality;
}

// Locks follow the grade rule only: top-grade gems and gems with no grade are locked at all times,
// the others only while a different grade is selected. Full slots do not lock an item;
// IsCanExchange turns that tap down.
void CCardStarExchange::UpdateCardStarListItem(CCardStarListItem* item) {
    if (!item || !item->cardStarData) return;
    const std::string q = item->cardStarData->quality();
    if (q == kTopGrade || q.empty())
        item->SetLock(true);
    else
        item->SetLock(!selectQuality.empty() && q != selectQuality);
}

// Counts by gem id, so slots holding A, A and B give A:2 and B:1. Empty slots add nothing. Both
// the list's remaining counts and the trade request come from this.
CCardStarMgr::ExchangeList CCardStarExchange::GetSlotItemList() const {
    CCardStarMgr::ExchangeList list;
    for (const auto& h : starListItems)
        if (const CCardStarListItem* item = h.Get(); item && item->cardStarData)
            ++list[item->cardStarData->cardStarDId];
    return list;
}

std::vector<std::shared_ptr<CCardStarData>> CCardStarExchange::GetDataList() const {
    const CCardStarMgr::ExchangeList inSlots = GetSlotItemList();
    std::vector<std::shared_ptr<CCardStarData>> list;
    // Each gem is copied, so lowering a count below changes only what the list shows and not the
    // player's data.
    for (const CCardStarData& gem : CPlayerData::GetInstance()->GetLeftCardStarList())
        list.push_back(std::make_shared<CCardStarData>(gem));
    auto key = [](const CCardStarData& g) {
        return std::make_tuple(g.quality() == kTopGrade, g.quality(), g.type(), g.cardStarDId);
    };
    // The grade is taken from the opposite side on each half of the comparison, which turns that
    // one key to descending. For a "4" against a "3" the test becomes "3" < "4", so the "4" comes
    // first. The leading flag is compared earlier and sends top-grade gems to the end, although
    // "5" is the highest grade.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        const auto ka = key(*a), kb = key(*b);
        return std::tie(std::get<0>(ka), std::get<1>(kb), std::get<2>(ka), std::get<3>(ka)) <
               std::tie(std::get<0>(kb), std::get<1>(ka), std::get<2>(kb), std::get<3>(kb));
    });
    // Walking from the back means that an erase shifts only entries already handled.
    for (std::size_t i = list.size(); i-- > 0;) {
        auto it = inSlots.find(list[i]->cardStarDId);
        if (it == inSlots.end()) continue;
        // With 5 copies and 2 in slots the entry stays and shows 3. With 2 copies and 2 in slots
        // nothing is left to place, so the entry goes.
        if (list[i]->count > it->second)
            list[i]->count -= it->second;
        else
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return list;
}

// ---- list ----

std::vector<std::any> CCardStarExchange::OnScrollViewCreated(int iContainer, int iScrollView) {
    std::vector<std::any> out;
    if (iContainer != 0 || iScrollView != 0) return out;
    for (auto& gem : GetDataList()) out.emplace_back(gem);
    return out;
}

platform::Transform* CCardStarExchange::OnScrollItemCreated(platform::Transform* tranParent,
                                                            int iContainer, int, int,
                                                            std::any p) {
    if (iContainer != 0) return nullptr;
    // The cast matches only the exact type that OnScrollViewCreated stored, a shared_ptr to
    // non-const CCardStarData. If one side changes its type, the cast gives null and no item is
    // created.
    const auto* gem = std::any_cast<std::shared_ptr<CCardStarData>>(&p);
    if (!gem || !*gem) return nullptr;
    CCardStarListItem* item = CSomeObjectPoolHelper::CreateCardStarListItem(*gem, tranParent);
    if (!item) return nullptr;
    // List gems and slot gems come from the same pool, so this flag is set on both paths: off
    // here, on again in CreateCellItem.
    if (auto* g = item->object().GetComponent<platform::CanvasGroup>()) g->blocksRaycasts = false;
    Handle<CCardStarExchange> self(this);
    Handle<CCardStarListItem> h(item);
    CUI::AddScrollViewClicker(&item->object(), 0.95f, [self, h](std::any, std::vector<std::any>&) {
        // If the item is gone by the time of the tap, the handle yields null and IsCanExchange
        // rejects it.
        if (CCardStarExchange* ui = self.Get()) ui->PlaceGem(h.Get());
    });
    item->ShowCountText(true);
    item->ShowQualityMark(true);
    item->ShowBgImage();
    UpdateCardStarListItem(item);
    return &item->transform();
}

// Brings the list in line with GetDataList after the slots change. The callback gives an item its
// gem and repeats the setup from OnScrollItemCreated, so a change to how list gems look belongs in
// both places.
void CCardStarExchange::UpdateCardStarList() {
    Handle<CCardStarExchange> self(this);
    auto reconciler = collect_list::GemListReconciler(
        [self](CCardStarListItem& item, const std::shared_ptr<CCardStarData>& gem) {
            item.cardStarData = gem;
            // OnStart draws the item only once, so an item that now stands for another gem has to
            // be redrawn explicitly.
            item.InitUI();
            item.ShowCountText(true);
            item.ShowQualityMark(true);
            item.ShowBgImage();
            if (CCardStarExchange* ui = self.Get()) ui->UpdateCardStarListItem(&item);
        });
    reconciler.Run(collect_screen::ListView(*this), GetDataList());
}

void CCardStarExchange::UpdateExchangeButton() {
    // Only a full set of three enables the trade; two gems leave the button disabled.
    if (buttons.size() > 1)
        CUtil::SetButtonEnabled(buttons[1].Get(), FilledSlotCount() == kSlotCount);
}

// ---- placing, removing, trading ----

CCardStarListItem* CCardStarExchange::CreateCellItem(const std::shared_ptr<CCardStarData>& gem,
                                                     Object* cell) {
    if (!cell) return nullptr;
    CCardStarListItem* item = CSomeObjectPoolHelper::CreateCardStarListItem(gem, &cell->transform());
    if (!item) return nullptr;
    // A slot holds a single copy, so the count that list items show is hidden here.
    item->ShowCountText(false);
    item->ShowQualityMark(true);
    item->ShowBgImage();
    if (auto* g = item->object().GetComponent<platform::CanvasGroup>()) {
        g->SetAlpha(1.0f);
        g->blocksRaycasts = true;
    }
    item->transform().SetLocalPosition(glm::vec3(0.0f));
    // The pool keeps the scale a gem had last, such as the star array's smaller slot gems.
    item->transform().SetLocalScale(glm::vec3(1.0f));
    return item;
}

// Puts one copy of the tapped gem into the first free slot. The list item itself stays where it
// is; the slot gets an item of its own, and the list refresh at the end lowers the count.
void CCardStarExchange::PlaceGem(CCardStarListItem* listItem) {
    if (startRecycle || !IsCanExchange(listItem)) return;
    int slot = -1;
    // Stops at the first empty slot. With slots 0 and 2 filled, the gem goes into slot 1, so a gap
    // left by RemoveGem is filled again first.
    for (int i = 0; i < kSlotCount && slot < 0; ++i)
        if (!starListItems[static_cast<std::size_t>(i)]) slot = i;
    if (slot < 0 || slot >= static_cast<int>(tranSlots.size())) return;
    // The slot gets its own data with a count of 1, since the list entry carries the count of the
    // whole remaining stack.
    auto gem = std::make_shared<CCardStarData>(listItem->cardStarData->cardStarDId);
    gem->count = 1;
    CCardStarListItem* item = CreateCellItem(gem, tranSlots[static_cast<std::size_t>(slot)].Get());
    if (!item) return;
    auto* clicker = item->object().AddComponent<CImageClicker>();
    clicker->SetScale(0.95f);
    Handle<CCardStarExchange> self(this);
    Handle<CCardStarListItem> h(item);
    clicker->SetCallback(
        [self, h](std::any, std::vector<std::any>&) {
            if (CCardStarExchange* ui = self.Get()) ui->RemoveGem(h.Get());
        },
        nullptr);
    // The handle must be stored before the steps below, because FilledSlotCount, the button and
    // the list all read starListItems.
    starListItems[static_cast<std::size_t>(slot)] = h;
    // The first gem of a new round fixes the grade for the other two slots. It also clears away
    // the result of the previous trade, both the gem and the glow behind it.
    if (FilledSlotCount() == 1) {
        selectQuality = gem->quality();
        if (CCardStarListItem* old = newCardStarItem.Get())
            CSomeObjectPool::Recycle(CCardStarListItem::kPoolKey, &old->object());
        newCardStarItem = {};
        HideEffectAni();
    }
    UpdateExchangeButton();
    UpdateCardStarList();
}

void CCardStarExchange::RemoveGem(CCardStarListItem* item) {
    if (startRecycle || !item) return;
    // The slot is emptied before the list is refreshed, so GetDataList stops subtracting this copy
    // and it shows up in the list again. The other gems keep their slots.
    for (auto& h : starListItems)
        if (h.Get() == item) h = {};
    CSomeObjectPool::RecycleImmediate(CCardStarListItem::kPoolKey, &item->object());
    // Taking out the last gem lifts the grade restriction, and the refresh below then unlocks the
    // other grades.
    if (FilledSlotCount() == 0) selectQuality.clear();
    UpdateExchangeButton();
    UpdateCardStarList();
}

void CCardStarExchange::Trade() {
    if (FilledSlotCount() < kSlotCount) return;
    std::string newId;
    // The request is built from the slots, so they must still be filled at this point. If the
    // exchange is refused, the method returns with slots, grade and list untouched.
    if (!CPlayerData::GetInstance()->ExchangeCardStar(GetSlotItemList(), newId)) return;
    DoExchangeEffectAni();
    auto gem = std::make_shared<CCardStarData>(newId);
    gem->count = 1;
    if (CCardStarListItem* item = CreateCellItem(gem, tranNewCardStar.Get())) {
        auto* clicker = item->object().AddComponent<CImageClicker>();
        clicker->SetScale(1.0f);
        // The callback owns the gem data through the shared pointer, so the pop-up gets the right
        // gem whatever happens to the slots afterwards.
        clicker->SetCallback(
            [gem](std::any, std::vector<std::any>&) {
                auto* detail =
                    CUI::Create<CCardStarDetail>("CCardStarDetail", CUI::LAYER_UI_LAYER2);
                if (!detail) {
                    CDebug::LogError("CCardStarDetail can not be created");
                    return;
                }
                detail->cardStarData = gem;
                detail->ShowOperButton(false);
            },
            nullptr);
        newCardStarItem = Handle<CCardStarListItem>(item);
    }
    // Slots and grade are cleared before the refresh: the button turns disabled, nothing is
    // subtracted from the list any more, and gems of every grade below the top are unlocked.
    for (auto& h : starListItems) {
        if (CCardStarListItem* item = h.Get())
            CSomeObjectPool::RecycleImmediate(CCardStarListItem::kPoolKey, &item->object());
        h = {};
    }
    selectQuality.clear();
    UpdateExchangeButton();
    UpdateCardStarList();
}

// ---- animations ----

void CCardStarExchange::DoArrowAni() {
    // Keeps a second call from appending another pair of moves to the sequence that is already
    // looping.
    if (isInArrowAni) return;
    CSequenceMgrEx* mgr = seqMgr.Get();
    Object* arrow = tranArrow.Get();
    if (!mgr || !arrow) return;
    if (platform::Image* img = ImageOf(arrow))
        img->color = platform::Color(195 / 255.0f, 196 / 255.0f, 236 / 255.0f, 178 / 255.0f);
    platform::Transform& t = arrow->transform();
    // Both targets are absolute and based on the rest position, so the loop cannot drift. From y =
    // 100 the arrow goes to 120 and back to 100, 1.6 s per round.
    auto up = CTweenSafe::SafeDOLocalMoveY(t, arrowOrgPos.y + 20.0f, 0.8f);
    up->SetEase(CTweenSafe::EASE_LINEAR);
    auto down = CTweenSafe::SafeDOLocalMoveY(t, arrowOrgPos.y, 0.8f);
    down->SetEase(CTweenSafe::EASE_LINEAR);
    mgr->Seq(kArrowSlot)->Append(up)->Append(down)->SetLoops(-1, 0);
    isInArrowAni = true;
}

// Renews the arrow's sequence, then greys the arrow and puts it back at its rest position, as it
// may have been stopped halfway. Clearing the flag lets DoArrowAni start again.
void CCardStarExchange::StopArrowAni() {
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->RenewSeq(kArrowSlot);
    if (Object* arrow = tranArrow.Get()) {
        if (platform::Image* img = ImageOf(arrow))
            img->color = platform::Color(156 / 255.0f, 156 / 255.0f, 156 / 255.0f, 1.0f);
        arrow->transform().SetLocalPosition(arrowOrgPos);
    }
    isInArrowAni = false;
}

void CCardStarExchange::DoEffectAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    Object* effect = tranEffect.Get();
    if (!mgr || !effect) return;
    // Half a turn in 5 s at linear speed, which is 36 degrees a second.
    auto spin = CTweenSafe::SafeDOLocalRotate(effect->transform(), {0.0f, 0.0f, 180.0f}, 5.0f,
                                              CTweenSafe::ROTATE_MODE_FAST);
    spin->SetEase(CTweenSafe::EASE_LINEAR);
    mgr->Seq(kEffectSlot)->Append(spin)->SetLoops(-1, 0);
}

void CCardStarExchange::HideEffectAni() {
    if (Object* effect = tranEffect.Get()) effect->SetActive(false);
}

void CCardStarExchange::DoExchangeEffectAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    if (Object* effect = tranEffect.Get()) {
        // PlaceGem switches the effect off at the first gem of a round, so it has to be switched
        // on again for the result.
        effect->SetActive(true);
        platform::Image* img = ImageOf(effect);
        if (img) img->color.a = 100 / 255.0f;
        platform::Transform& t = effect->transform();
        auto seq = mgr->Auto();
        if (img) {
            auto fade = CTweenSafe::SafeDOFade(img, 1.0f, 0.1f);
            fade->SetEase(CTweenSafe::EASE_OUTEXPO);
            seq->Append(fade);
        }
        auto grow = CTweenSafe::SafeDOScale(t, 2.0f, 0.1f);
        grow->SetEase(CTweenSafe::EASE_OUTEXPO);
        // Growing runs together with the fade when there is an image. Without one there is no
        // tween to join, so it opens the sequence itself.
        if (img)
            seq->Join(grow);
        else
            seq->Append(grow);
        if (img) seq->Append(CTweenSafe::SafeDOFade(img, 0.25f, 1.2f));
        // The scale is already 2 here, so this step shows no change and only prolongs the sequence
        // by one second.
        seq->Append(CTweenSafe::SafeDOScale(t, 2.0f, 1.0f));
    }
    if (Object* cell = tranNewCardStar.Get()) {
        platform::Transform& t = cell->transform();
        // Runs on its own sequence beside the glow. The cell is stretched tall, then wide, and
        // returns to scale 1 after 0.24 s.
        mgr->Auto()
            ->Append(CTweenSafe::SafeDOScale(t, glm::vec3(0.8f, 1.4f, 1.0f), 0.08f))
            ->Append(CTweenSafe::SafeDOScale(t, 1.0f, 0.08f))
            ->Append(CTweenSafe::SafeDOScale(t, glm::vec3(1.2f, 1.0f, 1.0f), 0.04f))
            ->Append(CTweenSafe::SafeDOScale(t, 1.0f, 0.04f))
            ->AppendInterval(0.4f);
    }
}

void CCardStarExchange::ShowSystemQuestion() {
    collect_screen::ShowHelp(cardTopTitleUI.Get(), HelpParagraphs());
}

// The slots' contents, the new gem and the selected grade are absent from this list because they
// are filled while the panel runs.
PLATFORM_COMPONENT(CCardStarExchange, "CCardStarExchange", t.Base<CPanel>();
                   t.Field("cardTopTitleUI", &CCardStarExchange::cardTopTitleUI);
                   t.Field("tranSlots", &CCardStarExchange::tranSlots);
                   t.Field("tranNewCardStar", &CCardStarExchange::tranNewCardStar);
                   t.Field("tranArrow", &CCardStarExchange::tranArrow);
                   t.Field("tranEffect", &CCardStarExchange::tranEffect));
