/*
 * Shows the same player data twice: loose gems in a scroll list, and inlaid gems in slot cells,
 * where a gem is paired with a description line. A tap on either side sets one of two selections
 * that exclude each other, and button 1 inlays or takes out according to which is set. An
 * operation asks CPlayerData first; if it agrees, the slot widgets are changed, the selections
 * dropped, the buttons and tip refreshed and the list reconciled. Closing sets startRecycle, after
 * which taps are ignored and OnUpdate steps the recycling until the panel destroys itself.
 */
#include "collection_ui/CCardStarUI.h"

#include <algorithm>
#include <tuple>

#include "collection_ui/CCardStarListItem.h"
#include "collection_ui/CCollectScreen.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CCardRewardData.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CPlayerData.h"
#include "player/CUtilHub.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"
#include "ui/DefaultShadowText.h"

using platform::Handle;
using platform::Object;

namespace {

// A gem whose gkaOpt contains this text anywhere is sorted behind the unmarked gems in
// GetDataList; it is still listed and can still be chosen.
constexpr const char* kMarkFaulty = "关卡生成禁止";

bool Marked(const CCardStarData& gem) {
    return gem.gkaOpt().find(kMarkFaulty) != std::string::npos;
}

// A gem item placed in a cell: shown whole, taking taps, centred.
void PlaceInCell(CCardStarListItem& item) {
    // List items and slot items come from the same helper, and the list path turns blocksRaycasts
    // off. The slot path therefore sets it itself instead of relying on the state a reused item
    // arrives with.
    if (auto* g = item.object().GetComponent<platform::CanvasGroup>()) {
        g->SetAlpha(1.0f);
        g->blocksRaycasts = true;
    }
    if (auto* rt = platform::RectTransform::Find(item.object())) {
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
    }
    item.transform().SetLocalPosition(glm::vec3(0.0f));
}

// Gives each reward its own shared copy, so the reward pop-up does not depend on the caller's
// local vector.
std::shared_ptr<std::vector<std::shared_ptr<CCardRewardData>>> Shared(
    const std::vector<CCardRewardData>& rewards) {
    auto list = std::make_shared<std::vector<std::shared_ptr<CCardRewardData>>>();
    for (const CCardRewardData& r : rewards) list->push_back(std::make_shared<CCardRewardData>(r));
    return list;
}

}  // namespace

// The limits of 6 gems and 1 per type are written into the text and not taken from kSlotCount, so
// a change of the rules has to be made here too.
std::vector<std::string> CCardStarUI::HelpParagraphs() {
    return {"1. 星芒阵可以镶嵌星芒，提高卡片的战斗力。",
            "2. "
            "星芒分为生命力星芒、攻击力星芒、魔法卡效果星芒、卡片专属星芒、「星空大乱斗」专用星芒等"
            "六大类。",
            "3. "
            "星芒阵最多可以镶嵌<color=#92CB76>6</"
            "color>个星芒，每类星芒最多只能镶嵌<color=#92CB76>1</color>个。",
            "4. 可以选中星芒阵中已镶嵌的星芒将其取下，也可以在背包分解已拥有的星芒。"};
}

// The sequence manager has to exist before OnStart, because DoEffectAni returns without animating
// when there is none.
void CCardStarUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = Handle<CSequenceMgrEx>(CSequenceMgrEx::Create(this));
}

void CCardStarUI::OnStart() {
    collect_screen::OpenOverHub(&collect_screen::TintPurple3);
    collect_screen::SetUpList(*this, {130, 135}, {10, 10}, {15, 10});
    ShowScrollView(0, 0);
    InitCardStarSlot();
    // Nothing is selected yet, so these three calls give the idle state: inlay caption on a
    // disabled button, decompose disabled, and the prompt to choose a gem.
    UpdateEquipButton();
    UpdateDecomposeButton();
    UpdateTipsText();
    DoEffectAni();
    collect_screen::WireHelp(cardTopTitleUI.Get(), HelpParagraphs());
    collect_screen::SetBackSound(*this, 0);
    collect_screen::SetConfirmSound(*this, 1);
}

// Idle until Close has set startRecycle and built closing_. From then on each update does one
// Step, and the panel goes once Step returns true.
void CCardStarUI::OnUpdate() {
    if (!startRecycle || !closing_) return;
    if (closing_->Step()) {
        // Dropped before DestroySelf, so that another update arriving before the object is gone
        // finds no loop and cannot destroy the panel twice.
        closing_.reset();
        DestroySelf();
    }
}

void CCardStarUI::OnClickButton(int index) {
    // Once closing has begun no button may act: a second Close would replace the running loop, and
    // the other operations would work on items being recycled.
    if (startRecycle) return;
    switch (index) {
        case 0:
            Close();
            break;
        case 1:
            // Acts when exactly one of the two selections is set; with none or both the tap does
            // nothing.
            if (checkCardStarSlotItem && !checkCardStarListItem)
                TakeOut();
            else if (checkCardStarListItem && !checkCardStarSlotItem)
                Inlay();
            break;
        case 2:
            if (checkCardStarListItem) Decompose();
            break;
        default:
            break;
    }
}

void CCardStarUI::Close() {
    collect_screen::Close(*this);
    startRecycle = true;
    closing_ = std::make_unique<collect_list::ClosingLoop>();
    // Slot gems and list gems go back under the same pool key, so one loop takes both.
    for (const auto& cell : tranSlots)
        closing_->Add<CCardStarListItem>(cell.Get(), CCardStarListItem::kPoolKey);
    // Updating is switched off before the list's content joins the loop, so that the view does not
    // work on items while they are being recycled.
    if (CScrollView* v = collect_screen::ListView(*this)) v->SetUpdateView(false);
    closing_->Add<CCardStarListItem>(collect_screen::ListContent(*this),
                                     CCardStarListItem::kPoolKey);
}

// ---- list ----

std::vector<std::shared_ptr<CCardStarData>> CCardStarUI::GetDataList() const {
    const CPlayerData* p = CPlayerData::GetInstance();
    std::vector<std::shared_ptr<CCardStarData>> list;
    // The list holds copies, not the player's own objects. A change in CPlayerData therefore shows
    // after UpdateCardStarList has run, not by itself.
    for (const CCardStarData& gem : p->GetLeftCardStarList())
        list.push_back(std::make_shared<CCardStarData>(gem));
    struct Key {
        bool marked;
        bool cannotEquip;
        std::string quality, type, id;
    };
    // cannotEquip depends on what is inlaid at the moment, so the same gems can come out in
    // another order after an inlay or a removal.
    auto keyOf = [p](const CCardStarData& g) {
        return Key{Marked(g), !p->IsCanEquipCardStar(g.cardStarDId), g.quality(), g.type(),
                   g.cardStarDId};
    };
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        const Key ka = keyOf(*a), kb = keyOf(*b);
        // false sorts before true, which puts unmarked and equippable gems first. Quality is
        // swapped between the two sides to make it descending: for a with "5" and b with "3" the
        // left tuple holds "3" and the right "5", so a comes first. Grades and ids are strings and
        // compare as text.
        return std::tie(ka.marked, ka.cannotEquip, kb.quality, ka.type, ka.id) <
               std::tie(kb.marked, kb.cannotEquip, ka.quality, kb.type, kb.id);
    });
    return list;
}

std::vector<std::any> CCardStarUI::OnScrollViewCreated(int iContainer, int iScrollView) {
    std::vector<std::any> out;
    if (iContainer != 0 || iScrollView != 0) return out;
    // Each gem is boxed as shared_ptr<CCardStarData>. OnScrollItemCreated and GetListItem cast
    // back to exactly that type and get null for anything else, so the three must change together.
    for (auto& gem : GetDataList()) out.emplace_back(gem);
    return out;
}

platform::Transform* CCardStarUI::OnScrollItemCreated(platform::Transform* tranParent,
                                                      int iContainer, int, int iItem, std::any p) {
    if (iContainer != 0) return nullptr;
    const auto* gem = std::any_cast<std::shared_ptr<CCardStarData>>(&p);
    if (!gem || !*gem) return nullptr;
    CCardStarListItem* item = CreateCardStarListItem(*gem, tranParent, iItem);
    return item ? &item->transform() : nullptr;
}

CCardStarListItem* CCardStarUI::CreateCardStarListItem(const std::shared_ptr<CCardStarData>& gem,
                                                       platform::Transform* parent, int itemNo) {
    CCardStarListItem* item = CSomeObjectPoolHelper::CreateCardStarListItem(gem, parent);
    if (!item) return nullptr;
    if (auto* g = item->object().GetComponent<platform::CanvasGroup>()) g->blocksRaycasts = false;
    // The callback can run after the panel or the item is gone, so it holds handles; a dead item
    // reaches OnTapListItem as null and is ignored there.
    Handle<CCardStarUI> self(this);
    Handle<CCardStarListItem> h(item);
    CScrollViewClicker* clicker = CUI::AddScrollViewClicker(
        &item->object(), 0.95f, [self, h, itemNo](std::any, std::vector<std::any>&) {
            if (CCardStarUI* ui = self.Get()) ui->OnTapListItem(h.Get(), itemNo);
        });
    item->ShowCountText(true);
    item->ShowQualityMark(true);
    item->ShowBgImage();
    UpdateCardStarListItem(item);
    // Item number 1 carries this guide step. TakeOut passes 0 for the gem it puts back, so that
    // item does not start the guide.
    if (itemNo == 1) CNewCommerGuide::Guide("星芒功能指引2", clicker);
    return item;
}

// Code -1 locks and 0 unlocks. On -2, which means no gem data or no empty slot, the lock stays as
// it was.
void CCardStarUI::UpdateCardStarListItem(CCardStarListItem* item) {
    if (!item) return;
    const int code = IsCanEquip(item);
    if (code == -1)
        item->SetLock(true);
    else if (code == 0)
        item->SetLock(false);
}

Object* CCardStarUI::GetListItem(const std::vector<Object*>& objs, const std::string& id) {
    for (Object* o : objs) {
        if (!o) continue;
        if (auto* ph = o->GetComponent<lazy_grid::Placeholder>()) {
            // A finished placeholder no longer stands for its gem, so the search goes on to the
            // other objects.
            if (ph->bFinish) continue;
            const auto* g = std::any_cast<std::shared_ptr<CCardStarData>>(&ph->obj);
            // An unfinished placeholder for another gem is done with here and is not tested as a
            // built item.
            if (g && *g && (*g)->cardStarDId == id) return o;
            continue;
        }
        if (auto* item = o->GetComponent<CCardStarListItem>())
            if (item->cardStarData && item->cardStarData->cardStarDId == id) return o;
    }
    return nullptr;
}

// Brings the list into line with GetDataList. The callback dresses an item for the gem it now
// stands for.
void CCardStarUI::UpdateCardStarList() {
    Handle<CCardStarUI> self(this);
    auto reconciler = collect_list::GemListReconciler(
        [self](CCardStarListItem& item, const std::shared_ptr<CCardStarData>& gem) {
            // The gem is set first, because InitUI draws from it and the lock test in IsCanEquip
            // reads its type.
            item.cardStarData = gem;
            item.InitUI();
            item.ShowCountText(true);
            item.ShowQualityMark(true);
            if (CCardStarUI* ui = self.Get()) ui->UpdateCardStarListItem(&item);
        });
    reconciler.Run(collect_screen::ListView(*this), GetDataList());
}

// ---- slots ----

int CCardStarUI::GetEmptySlotIndex() const {
    for (std::size_t i = 0; i < tranSlots.size(); ++i) {
        const Object* cell = tranSlots[i].Get();
        // A cell whose handle is empty is passed over, so the index returned names an existing
        // cell and Inlay can use it without another check.
        if (!cell) continue;
        bool empty = true;
        for (std::size_t c = 0; c < cell->childCount(); ++c)
            if (!cell->child(c)->IsDestroyPending()) empty = false;
        if (empty) return static_cast<int>(i);
    }
    return -1;
}

int CCardStarUI::IsCanEquip(const CCardStarListItem* item) const {
    if (!item || !item->cardStarData) return -2;
    // The type test comes before the search for an empty slot, so a gem whose type is inlaid gives
    // -1 even when the array is full. Types are counted in CPlayerData, while empty slots are read
    // from the cells on screen; both must be up to date when this is called.
    if (CPlayerData::GetInstance()->GetSlotCardStarCountByType(item->cardStarData->type()) > 0)
        return -1;
    if (GetEmptySlotIndex() < 0) return -2;
    return 0;
}

void CCardStarUI::ShowSlotImage(int slot, bool flag) {
    // An index outside imgSlots is ignored, which includes the -1 an item carries until its slot
    // is set.
    if (slot < 0 || slot >= static_cast<int>(imgSlots.size())) return;
    if (platform::Image* img = imgSlots[static_cast<std::size_t>(slot)].Get())
        img->object().SetActive(flag);
}

CCardStarListItem* CCardStarUI::CreateCardStarSlotItem(const std::shared_ptr<CCardStarData>& gem,
                                                       platform::Transform* parent) {
    CCardStarListItem* item = CSomeObjectPoolHelper::CreateCardStarListItem(gem, parent);
    if (!item) return nullptr;
    PlaceInCell(*item);
    auto* clicker = item->object().AddComponent<CImageClicker>();
    clicker->SetScale(0.95f);
    Handle<CCardStarUI> self(this);
    Handle<CCardStarListItem> h(item);
    // The gem is looked up through its handle at tap time, so a tap after it has gone does
    // nothing.
    clicker->SetCallback(
        [self, h](std::any, std::vector<std::any>&) {
            if (CCardStarUI* ui = self.Get()) ui->OnTapSlotItem(h.Get());
        },
        nullptr);
    return item;
}

// Makes the line without its gem; the caller links the two afterwards. Unlike the gem items it is
// not taken from the pool, which is why TakeOut destroys it instead of recycling it.
CCardStarDescItem* CCardStarUI::CreateCardStarDescItem(platform::Transform* parent) {
    auto* desc = CUI::Create<CCardStarDescItem>("CCardStarDescItem", parent);
    if (!desc) {
        CDebug::LogError("CCardStarDescItem can not be created");
        return nullptr;
    }
    auto* clicker = desc->object().AddComponent<CImageClicker>();
    clicker->SetScale(0.9f);
    Handle<CCardStarUI> self(this);
    Handle<CCardStarDescItem> h(desc);
    clicker->SetCallback(
        [self, h](std::any, std::vector<std::any>&) {
            CCardStarUI* ui = self.Get();
            CCardStarDescItem* d = h.Get();
            // Tapping the line selects the gem it describes. The link is read at the tap, so it
            // may be filled in after the clicker was attached.
            if (ui && d) ui->OnTapSlotItem(d->cardStarSlotItem.Get());
        },
        nullptr);
    return desc;
}

void CCardStarUI::InitCardStarSlot() {
    for (const auto& [slot, placed] : CPlayerData::GetInstance()->GetCardStarSlotList()) {
        // A saved slot without a cell is logged and left out; the remaining slots are still shown.
        if (slot < 0 || slot >= static_cast<int>(tranSlots.size()) ||
            !tranSlots[static_cast<std::size_t>(slot)]) {
            CDebug::LogErrorFormat("CCardStarUI: no cell for slot {0}", slot);
            continue;
        }
        auto gem = std::make_shared<CCardStarData>(placed);
        CCardStarListItem* item =
            CreateCardStarSlotItem(gem, &tranSlots[static_cast<std::size_t>(slot)]->transform());
        if (!item) continue;
        // TakeOut hands this index to UnEquipCardStar, so a slot item without it could not be
        // taken out.
        item->slotIndex = slot;
        item->ShowCountText(false);
        item->ShowQualityMark(false);
        item->transform().SetLocalScale(glm::vec3(0.8f));
        item->HideBgImage();
        ShowSlotImage(slot, true);
        Object* panel = tranDescPanel.Get();
        CCardStarDescItem* desc = panel ? CreateCardStarDescItem(&panel->transform()) : nullptr;
        // Without a description line the gem stays in its slot and can be selected; the code that
        // uses the line checks for it.
        if (!desc) continue;
        desc->cardStarData = gem;
        // The two are linked both ways: the line needs the gem for its taps, and the gem needs the
        // line to blink it and to remove it.
        desc->cardStarSlotItem = Handle<CCardStarListItem>(item);
        item->cardStarDescItem = Handle<CCardStarDescItem>(desc);
    }
}

// ---- selection and buttons ----

void CCardStarUI::SetCheckCardStarListItem(CCardStarListItem* item) {
    // The old highlight stops before the new one starts. The order matters when the chosen item is
    // tapped again: the other way round, it would end up selected with its highlight off.
    if (CCardStarListItem* old = checkCardStarListItem.Get()) old->StopListBlink();
    if (item) item->StartListBlink();
    checkCardStarListItem = Handle<CCardStarListItem>(item);
}

// Moves the highlight of the gem and of its description line together, old pair off before new
// pair on, so tapping the same gem twice leaves it lit.
void CCardStarUI::SetCheckCardStarSlotItem(CCardStarListItem* item) {
    if (CCardStarListItem* old = checkCardStarSlotItem.Get()) {
        old->StopSlotBlink();
        if (CCardStarDescItem* d = old->cardStarDescItem.Get()) d->StopBlink();
    }
    if (item) {
        item->StartSlotBlink();
        if (CCardStarDescItem* d = item->cardStarDescItem.Get()) d->StartBlink();
    }
    checkCardStarSlotItem = Handle<CCardStarListItem>(item);
}

void CCardStarUI::ClearSelections() {
    SetCheckCardStarListItem(nullptr);
    SetCheckCardStarSlotItem(nullptr);
}

void CCardStarUI::SetEquipButtonStatus(bool flag) {
    if (buttons.size() > 1) CUtil::SetButtonEnabled(buttons[1].Get(), flag);
}

void CCardStarUI::UpdateEquipButton() {
    DefaultShadowText* caption = textButton.Get();
    // A chosen slot gem decides first and can always be offered for removal. Otherwise the button
    // inlays, and it is enabled just for code 0 of IsCanEquip; a type already inlaid or a full
    // array disables it.
    if (checkCardStarSlotItem) {
        if (caption) caption->SetText("取下");
        SetEquipButtonStatus(true);
        return;
    }
    if (caption) caption->SetText("镶嵌");
    CCardStarListItem* sel = checkCardStarListItem.Get();
    SetEquipButtonStatus(sel && IsCanEquip(sel) == 0);
}

void CCardStarUI::UpdateDecomposeButton() {
    // Depends on the list selection alone, so an inlaid gem has to be taken out before it can be
    // decomposed.
    if (buttons.size() > 2) CUtil::SetButtonEnabled(buttons[2].Get(), bool(checkCardStarListItem));
}

void CCardStarUI::UpdateTipsText() {
    platform::RichText* tips = textTips.Get();
    if (!tips) return;
    CCardStarListItem* sel = checkCardStarListItem.Get();
    if (!sel) sel = checkCardStarSlotItem.Get();
    tips->SetText(sel && sel->cardStarData ? sel->cardStarData->desc() : "选择镶嵌星芒");
}

void CCardStarUI::OnTapListItem(CCardStarListItem* item, int itemNo) {
    if (startRecycle || !item) return;
    SetCheckCardStarListItem(item);
    // Clearing the other side keeps at most one selection set, which the inlay button needs to
    // tell its two actions apart.
    SetCheckCardStarSlotItem(nullptr);
    UpdateEquipButton();
    UpdateDecomposeButton();
    UpdateTipsText();
    if (itemNo == 1) CNewCommerGuide::Guide("星芒功能指引3", GetButtonClicker(1));
}

void CCardStarUI::OnTapSlotItem(CCardStarListItem* item) {
    if (startRecycle || !item) return;
    SetCheckCardStarListItem(nullptr);
    SetCheckCardStarSlotItem(item);
    UpdateEquipButton();
    UpdateDecomposeButton();
    UpdateTipsText();
}

// ---- operations ----

void CCardStarUI::Inlay() {
    CCardStarListItem* sel = checkCardStarListItem.Get();
    if (!sel || !sel->cardStarData) return;
    const int slot = GetEmptySlotIndex();
    if (slot < 0) return;
    const std::string id = sel->cardStarData->cardStarDId;
    // CPlayerData decides. If it refuses, the method leaves before anything on screen has changed.
    if (!CPlayerData::GetInstance()->EquipCardStar(id, slot)) return;
    // The list's gem carries the count of the whole stack, 3 for example, so the slot gets an
    // object of its own with count 1.
    auto gem = std::make_shared<CCardStarData>(id);
    gem->count = 1;
    CCardStarListItem* item =
        CreateCardStarSlotItem(gem, &tranSlots[static_cast<std::size_t>(slot)]->transform());
    if (item) {
        item->slotIndex = slot;
        item->ShowCountText(false);
        item->ShowQualityMark(false);
        item->DoShowAni(glm::vec3(0.0f), nullptr);
        item->HideBgImage();
    }
    ShowSlotImage(slot, true);
    Object* panel = tranDescPanel.Get();
    if (CCardStarDescItem* desc = panel ? CreateCardStarDescItem(&panel->transform()) : nullptr) {
        desc->cardStarData = gem;
        desc->cardStarSlotItem = Handle<CCardStarListItem>(item);
        if (item) item->cardStarDescItem = Handle<CCardStarDescItem>(desc);
        desc->DoShowAni(nullptr);
    }
    // The selection is dropped before the list is reconciled, because the chosen list item may
    // disappear when its last copy has been inlaid.
    ClearSelections();
    UpdateEquipButton();
    UpdateDecomposeButton();
    UpdateTipsText();
    UpdateCardStarList();
}

void CCardStarUI::TakeOut() {
    CCardStarListItem* item = checkCardStarSlotItem.Get();
    if (!item || !item->cardStarData) return;
    const int slot = item->slotIndex;
    if (!CPlayerData::GetInstance()->UnEquipCardStar(slot)) return;
    if (Object* content = collect_screen::ListContent(*this)) {
        // The gem goes back into the list at once with a copy of its data, since the slot item is
        // recycled below. UpdateCardStarList then sets the list against the player's data.
        if (CCardStarListItem* back = CreateCardStarListItem(
                std::make_shared<CCardStarData>(*item->cardStarData), &content->transform(), 0)) {
            back->ShowCountText(true);
            back->ShowQualityMark(true);
        }
    }
    ShowSlotImage(slot, false);
    // Stops the blinking of the gem and its line while both still exist, so the gem does not enter
    // the pool highlighted. The local pointer stays usable, as clearing just resets the handles.
    ClearSelections();
    if (CCardStarDescItem* desc = item->cardStarDescItem.Get()) platform::Destroy(&desc->object());
    // The link is cut before recycling so that a later user of this pooled item does not find the
    // old line.
    item->cardStarDescItem = {};
    // Recycled at once, before the button and list refresh below: both ask GetEmptySlotIndex,
    // which looks at the cell's children and must find this cell empty.
    CSomeObjectPool::RecycleImmediate(CCardStarListItem::kPoolKey, &item->object());
    UpdateEquipButton();
    UpdateTipsText();
    UpdateDecomposeButton();
    UpdateCardStarList();
}

void CCardStarUI::Decompose() {
    CCardStarListItem* sel = checkCardStarListItem.Get();
    if (!sel || !sel->cardStarData) return;
    // The answer to the count question comes later, when the list item may be gone, so the
    // callback keeps the id and a handle to the panel, not the item.
    const std::string id = sel->cardStarData->cardStarDId;
    Handle<CCardStarUI> self(this);
    collect_screen::AskCount("确定分解星芒吗?", sel->cardStarData->count, [self, id](int n) {
        if (CCardStarUI* ui = self.Get()) ui->DecomposeCount(id, n);
    });
}

void CCardStarUI::DecomposeCount(const std::string& id, int n) {
    std::vector<CCardRewardData> rewards;
    // Fills rewards on success. A false return leaves selection, list and resource bar untouched.
    if (!CPlayerData::GetInstance()->DecomposeCardStar(id, n, rewards)) return;
    CUtil::UpadteTopBarUIResourceText();
    if (!rewards.empty()) CUtil::ShowRewardUI(Shared(rewards));
    ClearSelections();
    UpdateTipsText();
    UpdateEquipButton();
    UpdateDecomposeButton();
    UpdateCardStarList();
}

// ---- looks ----

void CCardStarUI::DoEffectAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    platform::Image* bg = bgImage.Get();
    if (!mgr || !bg) return;
    // Half a turn in 40 seconds, 4.5 degrees a second; linear easing keeps the speed even through
    // the pass.
    auto spin = CTweenSafe::SafeDOLocalRotate(bg->transform(), {0.0f, 0.0f, -180.0f}, 40.0f,
                                              CTweenSafe::ROTATE_MODE_FAST);
    spin->SetEase(CTweenSafe::EASE_LINEAR);
    mgr->Auto()->Append(spin)->SetLoops(-1, 0);
    // A separate sequence, so the pulse keeps its own time: one second down to 0.3 and one second
    // back to 1.0, 20 pulses in each 40-second rotation pass.
    mgr->Auto()
        ->Append(CTweenSafe::SafeDOFade(bg, 0.3f, 1.0f))
        ->Append(CTweenSafe::SafeDOFade(bg, 1.0f, 1.0f))
        ->SetLoops(-1, 0);
}

void CCardStarUI::ShowSystemQuestion() {
    collect_screen::ShowHelp(cardTopTitleUI.Get(), HelpParagraphs());
}

// Entry i of tranSlots and entry i of imgSlots belong to the same slot, so both lists must be
// filled in the same order. seqMgr and the two selections are not registered because the code sets
// them while running.
PLATFORM_COMPONENT(CCardStarUI, "CCardStarUI", t.Base<CPanel>();
                   t.Field("bgImage", &CCardStarUI::bgImage);
                   t.Field("tranSlots", &CCardStarUI::tranSlots);
                   t.Field("imgSlots", &CCardStarUI::imgSlots);
                   t.Field("tranDescPanel", &CCardStarUI::tranDescPanel);
                   t.Field("textButton", &CCardStarUI::textButton);
                   t.Field("textTips", &CCardStarUI::textTips);
                   t.Field("cardTopTitleUI", &CCardStarUI::cardTopTitleUI));
