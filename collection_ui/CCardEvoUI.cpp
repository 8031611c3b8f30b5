/*
 * Runs the screen where a magic card is evolved into its next form. Tapping a list item makes it
 * the checked item, applies a basic look, then refreshes the two cards, the costs, the tip and the
 * button from it. The action button asks the player data to evolve that card, clears the selection
 * and plays the effect. The update methods all read checkCardListItem, so it has to be set or
 * cleared before they are called. While isInEvoAni is set, taps and further evolutions are
 * ignored.
 */
#include "collection_ui/CCardEvoUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle_view/CCardBattle_Card.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CSheep.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardGameBackGround.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

namespace {

// Callers use the result directly, so the player data must exist before this screen is used.
CPlayerData* Player() {
    return CPlayerData::GetInstance();
}

void SetShown(platform::Component* c, bool flag) {
    if (c) c->object().SetActive(flag);
}

bool EndsWith(const std::string& s, const std::string& end) {
    // The size test comes first because the subtraction is unsigned and would wrap around for a
    // name shorter than the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void CCardEvoUI::SetBackgroundTint() {
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetGreenColor();
}

void CCardEvoUI::RestoreBackgroundTint() {
    // The original colour is kept by the background itself, so this screen need not remember what
    // it replaced.
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetColor(bg->orgColor);
}

void CCardEvoUI::PopCostTip(int which, platform::Object* target) {
    // Follows the order of the cost texts: 1 is gold, as in textItem1, and any other value means
    // soul stones, as in textItem2.
    if (which == 1)
        CUtil::PopGoldItemTips(target);
    else
        CUtil::PopSoulStoneItemTips(target);
}

void CCardEvoUI::OnStartBeforeFirstLook() {
    // The rest position has to be recorded before the arrow first moves or is reset. StopArrowAni
    // puts the arrow back here and the loop is measured from here, so a later reading could catch
    // it in mid-swing.
    if (platform::Object* arrow = tranArrow.Get()) arrowOrgPos = arrow->transform().localPosition();
}

// ---- looks ----

void CCardEvoUI::InitUINotCheckItem() {
    ShowCards(false);
    ShowCostTexts(false);
    SetEvoButtonStatus(false);
    StopArrowAni();
}

void CCardEvoUI::InitUICheckItem() {
    ShowCards(true);
    // Clears the grey that OnClickAction puts on the old card after an evolution; without this the
    // next chosen card would still look spent.
    if (CCardBattle_Card* w = oldCard.Get()) w->SetGray(false);
    ShowCostTexts(true);
    SetEvoButtonStatus(true);
    DoArrowAni();
}

// For a card that cannot evolve: the old card stands alone, with no target card, price or moving
// arrow beside it.
void CCardEvoUI::InitUINotEvoItem() {
    SetShown(oldCard.Get(), true);
    if (platform::Object* o = tranNewCard.Get()) o->SetActive(false);
    ShowCostTexts(false);
    SetEvoButtonStatus(false);
    StopArrowAni();
}

void CCardEvoUI::DoArrowAni() {
    // Choosing another evolvable card while the arrow is moving leaves the loop alone, so no
    // second set of tweens is appended to the same slot.
    if (isInArrowAni) return;
    CSequenceMgrEx* mgr = seqMgr.Get();
    platform::Object* arrow = tranArrow.Get();
    if (!mgr || !arrow) return;
    TintArrow(kArrowChosen);
    // Moves 20 units along x and back, 0.8 seconds each way, so a cycle takes 1.6 seconds; -1
    // repeats it without end. From a rest x of 50 the arrow swings between 50 and 70.
    mgr->Seq(kSlotArrow)
        ->Append(CTweenSafe::SafeDOLocalMoveX(arrow->transform(), arrowOrgPos.x + 20.0f, 0.8f)
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->Append(CTweenSafe::SafeDOLocalMoveX(arrow->transform(), arrowOrgPos.x, 0.8f)
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->SetLoops(-1, 0);
    isInArrowAni = true;
}

void CCardEvoUI::StopArrowAni() {
    // The slot is renewed before the arrow is moved back, so that the old loop does not shift it
    // again afterwards. This may also be called while the arrow is idle.
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->RenewSeq(kSlotArrow);
    TintArrow(kArrowIdle);
    if (platform::Object* arrow = tranArrow.Get()) arrow->transform().SetLocalPosition(arrowOrgPos);
    isInArrowAni = false;
}

// Shows fresh card data built from the id and quality, not the list item's own object. The evolved
// card has a different id but keeps the same quality.
void CCardEvoUI::UpdateCard() {
    CCardCollect_CardListItem* item = checkCardListItem.Get();
    if (!item || !item->pCardData) return;
    const std::string did = item->pCardData->cardDId;
    const int level = item->pCardData->quality;
    ShowCardOn(oldCard.Get(), std::make_shared<CCardData>(did, level), true, false);
    const std::optional<std::string> target = CDataTableHelper::GetCardEvoCardDid(did);
    // With no target the new card widget keeps its previous content; for a card that cannot
    // evolve, InitUINotEvoItem has already hidden its holder.
    if (!target) return;
    ShowCardOn(newCard.Get(), std::make_shared<CCardData>(*target, level), true, false);
}

void CCardEvoUI::UpdateItemText() {
    CCardCollect_CardListItem* item = checkCardListItem.Get();
    if (!item || !item->pCardData || !item->pCardData->IsCanEvo()) {
        ShowCostTexts(false);
        return;
    }
    // The spend row is checked before the cost is computed, so a missing row is logged and hides
    // the prices.
    if (!CJSystemSpend::GetData("1")) {
        CDebug::LogError("jsystem_spend:1 config not exist");
        ShowCostTexts(false);
        return;
    }
    ShowCostTexts(true);
    // The price does not depend on which card is checked. Each text gets both the price and the
    // amount the player owns.
    const CSheep cost = CDataTableHelper::GetAdvanceSpendSheep(1);
    SetCostText(textItem1.Get(), cost.gold, Player()->GetGold());
    SetCostText(textItem2.Get(), cost.soulStone, Player()->GetSoulStone());
}

std::string CCardEvoUI::NoEvoTips(const std::string& name) {
    // The test is on the end of the display name. A name ending in II or III already matches on I,
    // while IV needs its own entry; a name ending in a bare V falls through to kTipsTop.
    for (const char* end : {"I", "II", "III", "IV"})
        if (EndsWith(name, end)) return kTipsBySummon;
    return kTipsTop;
}

void CCardEvoUI::UpdateTipsText() {
    platform::Label* t = textTips.Get();
    if (!t) return;
    CCardCollect_CardListItem* item = checkCardListItem.Get();
    // Having nothing chosen and having chosen an evolvable card both show the same prompt; only a
    // card that cannot evolve gets an explanation.
    if (item && item->pCardData && !item->pCardData->IsCanEvo())
        t->SetText(NoEvoTips(item->pCardData->name()));
    else
        t->SetText(kTipsChoose);
}

void CCardEvoUI::UpdateEvoButtonStatus() {
    CCardCollect_CardListItem* item = checkCardListItem.Get();
    // Asks the player data, whereas the costs and the tip ask the card itself, so prices can be
    // visible while the button is off. This result replaces the enabled state that InitUICheckItem
    // sets first.
    const bool can = item && item->pCardData &&
                     Player()->IsCanEvoCard(item->pCardData->cardDId, item->pCardData->quality);
    SetEvoButtonStatus(can);
}

// ---- list ----

std::vector<std::shared_ptr<CCardData>> CCardEvoUI::GetDataList() {
    std::vector<std::shared_ptr<CCardData>> list;
    // Copies each card, so list items hold their own data and do not point into the player's
    // collection, which an evolution changes.
    for (CCardData* c : Player()->GetEvoCardList())
        if (c) list.push_back(std::make_shared<CCardData>(*c));
    // Evolvable cards come first, then lower type, then higher card id, then higher quality. Ids
    // compare as text, so "9" comes before "10". Cards equal in everything keep the player's
    // order.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->IsCanEvo() != b->IsCanEvo()) return a->IsCanEvo();
        if (a->type() != b->type()) return a->type() < b->type();
        if (a->cardDId != b->cardDId) return a->cardDId > b->cardDId;
        const int qa = CDataTableHelper::GetCardQualityIndex(a->cardDId);
        const int qb = CDataTableHelper::GetCardQualityIndex(b->cardDId);
        if (qa != qb) return qa > qb;
        return a->quality > b->quality;
    });
    return list;
}

void CCardEvoUI::DressListItem(CCardCollect_CardListItem& item, int iItem) {
    if (!item.pCardData || !item.pCardData->IsCanEvo()) {
        if (CCardBattle_Card* face = item.cardBattle_Card.Get()) face->SetGray(true);
        return;
    }
    // Item 1 is remembered only if it can evolve, since the guide step attached here asks for it
    // to be tapped; OnTapListItem compares against it to move on to the next step.
    if (iItem == 1) {
        firstItem_ = &item;
        CNewCommerGuide::Guide("进阶功能指引2", item.object().GetComponent<CScrollViewClicker>());
    }
}

void CCardEvoUI::OnTapListItem(CCardCollect_CardListItem& item) {
    if (isInEvoAni || !item.pCardData) return;
    // The order matters from here: the selection feeds every update below, and the look sets
    // defaults for the prices and button that UpdateItemText and UpdateEvoButtonStatus then
    // correct.
    SetCheckCardListItem(&item);
    if (item.pCardData->IsCanEvo())
        InitUICheckItem();
    else
        InitUINotEvoItem();
    UpdateCard();
    UpdateItemText();
    UpdateTipsText();
    UpdateEvoButtonStatus();
    HideEffectAni();
    if (firstItem_.Get() == &item) CNewCommerGuide::Guide("进阶功能指引3", GetButtonClicker(1));
}

void CCardEvoUI::UpdateCardList() {
    ReconcileList("", 0, false);
}

// ---- evolution ----

void CCardEvoUI::OnClickAction() {
    CCardCollect_CardListItem* item = checkCardListItem.Get();
    if (isInEvoAni || !item || !item->pCardData) return;
    CCardData* out = nullptr;
    // When the player data refuses, the method leaves with the selection, list and button as they
    // were.
    if (!Player()->EvoCard(item->pCardData->cardDId, item->pCardData->quality, out)) return;
    if (CCardBattle_Card* w = oldCard.Get()) w->SetGray(true);
    StopArrowAni();
    SetEvoButtonStatus(false);
    if (CCardTopTitleUI* title = cardTopTitleUI.Get()) {
        title->ShowGold(true);
        title->ShowSoulStone(true);
    }
    // Cleared before the two updates below, so the prices disappear and the list is refreshed with
    // no item still chosen.
    SetCheckCardListItem(nullptr);
    UpdateItemText();
    UpdateCardList();
    // Set before the effect starts and lifted in its callback, so a new card cannot be picked
    // while the evolved one is being shown.
    isInEvoAni = true;
    // The callback holds a handle, not this, because the screen may be gone by the time the effect
    // ends; it then finds null and does nothing.
    platform::Handle<CCardEvoUI> self(this);
    DoEvoEffectAni([self] {
        CCardEvoUI* me = self.Get();
        if (!me) return;
        me->isInEvoAni = false;
        me->UpdateEvoButtonStatus();
    });
}

void CCardEvoUI::DoEvoEffectAni(CUtil::NormalCallbackFunc cb) {
    FlareBurst(0.25f, 1.2f, true);
    // The callback travels with the squash, not the flare, so the squash decides when taps work
    // again. Dropping it would leave isInEvoAni set.
    SquashNewCard(nullptr, 0.5f, std::move(cb));
}

// ---- help ----

std::string CCardEvoUI::SystemQuestionText() {
    return "1. 可以使用金币和灵魂石进阶魔法卡。\n\n2. 魔法卡进阶后拥有更强的效果。\n\n3. "
           "部分魔法卡只能通过召唤获得。\n\n";
}

void CCardEvoUI::ShowSystemQuestion() {
    // Without a title bar the help still opens, with an empty heading.
    const CCardTopTitleUI* title = cardTopTitleUI.Get();
    CCardSystemIntroUI::Show(title ? title->titleText : std::string(), SystemQuestionText());
}

PLATFORM_COMPONENT(CCardEvoUI, "CCardEvoUI", t.Base<CPanel>();
                   t.Field("tranEffect", &CCardEvoUI::tranEffect);
                   t.Field("tranArrow", &CCardEvoUI::tranArrow);
                   t.Field("tranOldCard", &CCardEvoUI::tranOldCard);
                   t.Field("oldCard", &CCardEvoUI::oldCard);
                   t.Field("tranNewCard", &CCardEvoUI::tranNewCard);
                   t.Field("newCard", &CCardEvoUI::newCard);
                   t.Field("goUp", &CCardEvoUI::goUp);
                   t.Field("image1", &CCardEvoUI::image1);
                   t.Field("image2", &CCardEvoUI::image2);
                   t.Field("textItem1", &CCardEvoUI::textItem1);
                   t.Field("textItem2", &CCardEvoUI::textItem2);
                   t.Field("cardTopTitleUI", &CCardEvoUI::cardTopTitleUI);
                   t.Field("imageAdd", &CCardEvoUI::imageAdd);
                   t.Field("textTips", &CCardEvoUI::textTips));
