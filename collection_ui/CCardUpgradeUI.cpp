/*
 * Lets the player choose a card stack and raise its level, with the card before and after side by
 * side and the price in gold and vit stone. A tap on a list item fills the previews, the costs and
 * the button state. OnClickAction has CPlayerData make the upgrade first and then plays the
 * effect, so the data is ahead of the screen while it runs. isInUpgradeAni blocks taps and further
 * upgrades until OnUpgraded clears it, gives the chosen item the new stack and refreshes the rest.
 */
#include "collection_ui/CCardUpgradeUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CBattleTextMgr.h"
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
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CScrollViewClicker.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

namespace {

CPlayerData* Player() {
    return CPlayerData::GetInstance();
}

}  // namespace

// The background is reached through CMain and is not part of this panel, so the tint stays until
// RestoreBackgroundTint sets the default colour again.
void CCardUpgradeUI::SetBackgroundTint() {
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetGreenBlueColor();
}

void CCardUpgradeUI::RestoreBackgroundTint() {
    if (CCardGameBackGround* bg = CMain::GetBackGroundInstance()) bg->SetDefaultColor();
}

// 1 means gold and any other value vit stone, in the same order as textItem1 and textItem2.
void CCardUpgradeUI::PopCostTip(int which, platform::Object* target) {
    if (which == 1)
        CUtil::PopGoldItemTips(target);
    else
        CUtil::PopVitStoneItemTips(target);
}

// ---- looks ----

void CCardUpgradeUI::InitUINotCheckItem() {
    ShowCards(false);
    TintArrow(kArrowIdle);
    ShowCostTexts(false);
    SetUpgradeButtonStatus(false);
}

// Used on the change from no selection to a first one. Enabling the button is provisional:
// OnTapListItem calls UpdateUpgradeButtonStatus afterwards, which disables it if the player cannot
// upgrade this card.
void CCardUpgradeUI::InitUICheckItem() {
    ShowCards(true);
    TintArrow(kArrowChosen);
    ShowCostTexts(true);
    SetUpgradeButtonStatus(true);
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->RenewSeq(kSlotAdd);
}

void CCardUpgradeUI::UpdateCard(const std::shared_ptr<CCardData>& cardData) {
    if (!cardData) return;
    ShowCardOn(oldCard.Get(), cardData, false, false);
    // Both previews get the same stack; just the last flag differs, and it is set for the new card
    // while the stack can still go up.
    ShowCardOn(newCard.Get(), cardData, false, cardData->IsCanUpgrade());
}

void CCardUpgradeUI::UpdateItemText(int upLevel) {
    // The price shown is that of the next level: a card at level 2 looks up row "3". A card at
    // kMaxLevel has no next level, so the costs are hidden.
    if (upLevel + 1 > kMaxLevel) {
        ShowCostTexts(false);
        return;
    }
    // The row is checked before the price is read, so a missing one is logged and hides the costs
    // instead of showing a price without a basis.
    if (!CQSystemSpend::GetData(std::to_string(upLevel + 1))) {
        CDebug::LogErrorFormat("qsystem_spend:{0} config not exist", upLevel + 1);
        ShowCostTexts(false);
        return;
    }
    ShowCostTexts(true);
    const CSheep cost = CDataTableHelper::GetStrengthenSpendSheep(upLevel + 1);
    SetCostText(textItem1.Get(), cost.gold, Player()->GetGold());
    SetCostText(textItem2.Get(), cost.vitStone, Player()->GetVitStone());
}

void CCardUpgradeUI::UpdateUpgradeButtonStatus() {
    CCardCollect_CardListItem* item = checkCardListItem.Get();
    // A stack is identified by card id and level together, since the same card can be held at
    // several levels.
    const bool can = item && item->pCardData &&
                     Player()->IsCanUpgradeCard(item->pCardData->cardDId, item->pCardData->quality);
    SetUpgradeButtonStatus(can);
}

void CCardUpgradeUI::UpdateNewCardData(const std::shared_ptr<CCardData>& outCardData) {
    CCardBattle_Card* w = newCard.Get();
    if (!w || !outCardData) return;
    // Replaces the data behind the new card without redrawing it. OnClickAction does this before
    // the effect, whose result animation runs on this widget; the redraw follows with UpdateCard
    // in OnUpgraded.
    w->pCardData = FakeCardData::From(std::make_shared<CCardHeroData>("", *outCardData));
}

void CCardUpgradeUI::DoArrowAni() {
    CSequenceMgrEx* mgr = seqMgr.Get();
    platform::Object* arrow = tranArrow.Get();
    if (!mgr || !arrow) return;
    // The resting position is read here once, so this must be called while the arrow is at rest.
    // Each pass goes 20 units right and back in 1.6 seconds and ends where it began, so the loop
    // repeats without a jump.
    const float x = arrow->transform().localPosition().x;
    mgr->Seq(kSlotArrow)
        ->Append(CTweenSafe::SafeDOLocalMoveX(arrow->transform(), x + 20.0f, 0.8f)
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->Append(CTweenSafe::SafeDOLocalMoveX(arrow->transform(), x, 0.8f)
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->SetLoops(-1, 0);
}

// ---- list ----

std::vector<std::shared_ptr<CCardData>> CCardUpgradeUI::GetDataList() {
    std::vector<std::shared_ptr<CCardData>> list;
    // Copies are listed, so an item keeps showing its old level during the effect until OnUpgraded
    // gives it the new stack.
    for (CCardData* c : Player()->GetUpgradeCardList())
        if (c) list.push_back(std::make_shared<CCardData>(*c));
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        // Whether a stack can be upgraded outranks everything else: an upgradable card of level 1
        // stands before a card of a higher level that cannot go further. The id comes last and
        // settles ties in descending order.
        if (a->IsCanUpgrade() != b->IsCanUpgrade()) return a->IsCanUpgrade();
        if (a->quality != b->quality) return a->quality > b->quality;
        if (a->type() != b->type()) return a->type() < b->type();
        if (a->configQuality() != b->configQuality()) return a->configQuality() > b->configQuality();
        return a->cardDId > b->cardDId;
    });
    return list;
}

void CCardUpgradeUI::DressListItem(CCardCollect_CardListItem& item, int iItem) {
    // A card that cannot go up is greyed and returns here, so the guide does not point at it.
    if (!item.pCardData || !item.pCardData->IsCanUpgrade()) {
        item.SetGray(true);
        return;
    }
    if (iItem == 1) {
        // Remembered so that a tap on this very item can move the guide to its next step.
        firstItem_ = &item;
        CNewCommerGuide::Guide("强化功能指引2", item.object().GetComponent<CScrollViewClicker>());
    }
}

void CCardUpgradeUI::OnTapListItem(CCardCollect_CardListItem& item) {
    // The selection must not move during the effect: OnUpgraded writes the new stack into whatever
    // item is chosen then, and another item would receive the wrong card.
    if (isInUpgradeAni || !item.pCardData) return;
    if (!checkCardListItem.Get()) InitUICheckItem();
    SetCheckCardListItem(&item);
    UpdateCard(item.pCardData);
    UpdateItemText(item.pCardData->quality);
    UpdateUpgradeButtonStatus();
    HideEffectAni();
    if (firstItem_.Get() == &item) CNewCommerGuide::Guide("强化功能指引3", GetButtonClicker(1));
}

void CCardUpgradeUI::UpdateCardList() {
    // The chosen stack is passed by id and level so that it can be found again among the new data.
    CCardCollect_CardListItem* chosen = checkCardListItem.Get();
    if (chosen && chosen->pCardData)
        ReconcileList(chosen->pCardData->cardDId, chosen->pCardData->quality, true);
    else
        ReconcileList("", 0, false);
}

// ---- upgrade ----

void CCardUpgradeUI::OnClickAction() {
    CCardCollect_CardListItem* item = checkCardListItem.Get();
    if (isInUpgradeAni || !item || !item->pCardData) return;
    CCardData* out = nullptr;
    // A success without a resulting card is treated like a refusal, and nothing on screen changes.
    if (!Player()->UpgradeCard(item->pCardData->cardDId, item->pCardData->quality, out) || !out)
        return;
    // Copied because the callback uses the stack after the effect, when the raw pointer may no
    // longer be good.
    auto newStack = std::make_shared<CCardData>(*out);
    SetUpgradeButtonStatus(false);
    if (CCardTopTitleUI* title = cardTopTitleUI.Get()) {
        title->ShowGold(true);
        title->ShowVitStone(true);
    }
    UpdateItemText(newStack->quality);
    UpdateNewCardData(newStack);
    // Set before the effect starts. If the callback ran at once, setting the flag afterwards would
    // leave the screen blocked.
    isInUpgradeAni = true;
    platform::Handle<CCardUpgradeUI> self(this);
    DoUpgradeEffectAni([self, newStack] {
        if (CCardUpgradeUI* me = self.Get()) me->OnUpgraded(newStack);
    });
}

void CCardUpgradeUI::DoUpgradeEffectAni(CUtil::NormalCallbackFunc cb) {
    if (CCardBattle_Card* w = newCard.Get()) w->StopUnknownStarAni();
    FlareBurst(0.0f, 1.5f, false);
    // The result animation starts from a callback, by which time the widget may be gone, hence the
    // handle. cb travels on with it and must be run in the end, as it clears isInUpgradeAni.
    platform::Handle<CCardBattle_Card> hNew(newCard.Get());
    SquashNewCard(
        [hNew] {
            if (CCardBattle_Card* w = hNew.Get()) w->ShowUnknowntarResultAni();
        },
        0.6f, std::move(cb));
}

void CCardUpgradeUI::OnUpgraded(const std::shared_ptr<CCardData>& newStack) {
    isInUpgradeAni = false;
    if (CCardCollect_CardListItem* item = checkCardListItem.Get()) {
        if (!newStack->IsCanUpgrade()) item->SetGray(true);
        // The item takes the new level before UpdateCardList, which reads id and level from it;
        // with the old level the list would look for the stack as it was before the upgrade.
        item->pCardData = newStack;
        item->InitUI();
    }
    UpdateCardList();
    UpdateCard(newStack);
    UpdateUpgradeButtonStatus();
    PopGainTips(*newStack);
}

// Compares newLevel with the level below and leaves out a value that did not rise: going from 2 to
// 3 with 5 more health and no attack gives the single text "生命+5".
std::vector<std::string> CCardUpgradeUI::GainTexts(const CCardData& card, int newLevel) {
    std::vector<std::string> out;
    const int hp = card.GetQLevelConfigHPDiffValue(newLevel - 1, newLevel);
    const int atk = card.GetQLevelConfigAtkDiffValue(newLevel - 1, newLevel);
    if (hp > 0) out.push_back(fmt::format("生命+{0}", hp));
    if (atk > 0) out.push_back(fmt::format("攻击力+{0}", atk));
    return out;
}

void CCardUpgradeUI::PopGainTips(const CCardData& newStack) {
    CCardBattle_Card* w = newCard.Get();
    if (!w) return;
    const int level = newStack.quality;
    // Known in advance so that the attack text waits just when a health text comes up at the same
    // spot before it. With both gains, health has delay 0 and attack kAtkGainDelay; with attack
    // alone the delay is 0.
    const bool hpPopped = newStack.GetQLevelConfigHPDiffValue(level - 1, level) > 0;
    platform::Transform* under = &w->transform();
    const glm::vec3 at = w->transform().localPosition() - glm::vec3(0.0f, kGainTextDrop, 0.0f);
    for (const std::string& text : GainTexts(newStack, level)) {
        // The attack text is recognised by its first words, so they must stay the same as in
        // GainTexts.
        const bool isAtk = text.rfind("攻击力", 0) == 0;
        const float delay = isAtk && hpPopped ? kAtkGainDelay : 0.0f;
        std::string trimmed = text;
        while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
        CBattleTextMgr::PopupTipsText(trimmed, at, kGainTextSize, delay, nullptr, under);
    }
}

// ---- help ----

std::string CCardUpgradeUI::SystemQuestionText() {
    // The number of upgrades comes from kMaxLevel, so the help follows when that limit changes.
    return std::string("1. 可以使用金币和活力石对英雄卡进行强化，提升卡片的战斗能力。\n\n") +
           fmt::format("2. 卡片最多可以强化<color=#92CB76>{0}</color>次，强化次数越多，所消耗的材料就越多。\n\n",
                       kMaxLevel) +
           "3. 同种卡片不同强化次数，通过分解得到的材料是一样的。\n\n";
}

void CCardUpgradeUI::ShowSystemQuestion() {
    // Without a title bar the help still opens, with an empty heading.
    const CCardTopTitleUI* title = cardTopTitleUI.Get();
    CCardSystemIntroUI::Show(title ? title->titleText : std::string(), SystemQuestionText());
}

PLATFORM_COMPONENT(CCardUpgradeUI, "CCardUpgradeUI", t.Base<CPanel>();
                   t.Field("tranEffect", &CCardUpgradeUI::tranEffect);
                   t.Field("tranArrow", &CCardUpgradeUI::tranArrow);
                   t.Field("oldCard", &CCardUpgradeUI::oldCard);
                   t.Field("tranNewCard", &CCardUpgradeUI::tranNewCard);
                   t.Field("newCard", &CCardUpgradeUI::newCard);
                   t.Field("goUp", &CCardUpgradeUI::goUp);
                   t.Field("image1", &CCardUpgradeUI::image1);
                   t.Field("image2", &CCardUpgradeUI::image2);
                   t.Field("textItem1", &CCardUpgradeUI::textItem1);
                   t.Field("textItem2", &CCardUpgradeUI::textItem2);
                   t.Field("cardTopTitleUI", &CCardUpgradeUI::cardTopTitleUI);
                   t.Field("imageAdd", &CCardUpgradeUI::imageAdd));
