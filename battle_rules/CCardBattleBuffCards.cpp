// The summoner buffs' card operations: draws into the hand, redraws and revives of the
// deck, swaps between hand and grid, swaps and rotations on the grid, and taking a hero
// back to the deck. Each acts on the side the buff works on and on the buff's own cards,
// whichever side made it.

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "core/CDebug.h"

namespace {

int CountParam(const std::string& text) {
    return CBattleText::TryParseInt(text).value_or(0);
}

// Hand cards that count against the limit: the magic card being played is still in the
// hand while its buff acts, and does not count.
int CountedHand(CCardBattleBuff& buff, CCardBattleMaster& master) {
    const int size = master.GetHandCardCount();
    const bool sourceInHand = CCardBattleDefine::SameSide(buff.attachSide, master.side) &&
                              !buff.attachCardId.empty() &&
                              master.GetCardFromHandCardList(buff.attachCardId);
    return sourceInHand ? size - 1 : size;
}

// The counted hand when it is below the side's limit; at the limit it logs and answers none.
std::optional<int> HandBelowLimit(CCardBattleBuff& buff, CCardBattleMaster& master, int limit) {
    const int hand = CountedHand(buff, master);
    if (hand < limit) return hand;
    CDebug::LogErrorFormat("handCount is overlimit, handCount:{0}, maxHandCount:{1}", hand, limit);
    return std::nullopt;
}

// The lowest battle id the side holds anywhere: its first card dealt.
std::optional<int> FirstDealtId(const CCardBattleMaster& master) {
    int lowest = INT_MAX;
    const auto consider = [&](const std::string& id) {
        if (const auto n = CBattleText::TryParseInt(id)) lowest = std::min(lowest, *n);
    };
    for (const auto* cards : {&master.cardList, &master.handCardList, &master.removeCardList}) {
        for (const auto& card : *cards) consider(card->cardId);
    }
    for (const auto* heroes : {&master.fieldCardList, &master.deadFieldCardList}) {
        for (const auto& hero : *heroes) consider(hero->cardId);
    }
    if (lowest == INT_MAX) return std::nullopt;
    return lowest;
}

}  // namespace

// --- Draws ---

void CCardBattleBuff::DoAddHandCard(const std::string& param1, const std::string& param2) {
    CCardBattleMaster* master = GetEffectTargetMaster();
    if (!master) return;
    const int count = CountParam(param1);
    const int limit = CCardBattleDefine::GetMaxHandCardCount(cardBattleField->battleType);
    const std::optional<int> counted = HandBelowLimit(*this, *master, limit);
    if (!counted) return;
    const int hand = *counted;
    if (param2.empty()) {
        master->DrawCard(std::min(count, limit - hand));
    } else {
        master->DrawCardByCardType(param2, count);
    }
    cardBattleField->AddDrawCardOper(master->side, 0);
}

void CCardBattleBuff::DoDrawCard(const std::string& param1, const std::string& param2) {
    CCardBattleMaster* master = GetEffectTargetMaster();
    if (!master) return;
    const int count = CountParam(param1);
    const int limit = CCardBattleDefine::GetMaxHandCardCount(cardBattleField->battleType);
    const std::optional<int> counted = HandBelowLimit(*this, *master, limit);
    if (!counted) return;
    const int hand = *counted;
    // Fills the hand up to the count.
    if (hand >= count) return;
    if (param2.empty()) {
        master->DrawCard(count - hand);
    } else {
        master->DrawCardByCardType(param2, count);
    }
    cardBattleField->AddDrawCardOper(master->side, 0);
}

void CCardBattleBuff::DoReDrawCard() {
    CCardBattleMaster* master = GetEffectTargetMaster();
    if (!master) return;
    master->ReDrawCard(attachCardId);
    cardBattleField->AddDrawCardOper(master->side, 0);
}

void CCardBattleBuff::DoRemoveAndDrawCard() {
    CCardBattleMaster* master = GetEffectTargetMaster();
    if (!master) return;
    // The buff's targets and then its own source card; only cards that really leave the
    // side's hand are drawn again.
    auto pairs = targets;
    pairs.push_back({attachSide, attachCardId});
    int removed = 0;
    for (const auto& pair : pairs) {
        if (pair.size() < 2 || !CCardBattleDefine::SameSide(pair[0], master->side)) continue;
        if (master->RemoveHandCard(pair[1])) ++removed;
    }
    master->DrawCard(removed);
    cardBattleField->AddDrawCardOper(master->side, 0);
}

void CCardBattleBuff::DoReviveCard(const std::string& param1) {
    CCardBattleMaster* master = GetEffectTargetMaster();
    if (!master) return;
    master->ReviveCard(param1.empty() ? 1 : CountParam(param1));
}

// --- The grid ---

void CCardBattleBuff::DoRotateWoodHorse() {
    if (!cardBattleField) return;
    for (const char* side : {"blue", "red"}) {
        if (CCardBattleMaster* master = cardBattleField->GetMasterBySide(side)) {
            master->RotateFieldCardBySkill_CW();
        }
    }
}

void CCardBattleBuff::DoSwitchHeroAndHero() {
    if (targets.empty()) return;
    CCardBattleMaster* master = GetEffectTargetMaster();
    if (!master) return;
    const int type = cardBattleField->battleType;
    if (!CCardBattlePosDefine::IsExistPosId(type, 1) ||
        !CCardBattlePosDefine::IsExistPosId(type, 2)) {
        return;
    }
    if (master->SwitchFieldCardBySkill(1, 2)) {
        cardBattleField->GetCardBattleAction()->AddSwitchHeroOper(master->side, 1, master->side, 2);
    }
}

void CCardBattleBuff::DoSwitchHandCardAndHero() {
    CCardBattleMaster* master = GetEffectTargetMaster();
    if (!master) return;
    // The side's first two cards dealt: one on the grid, the other in the hand.
    const auto first = FirstDealtId(*master);
    if (!first) return;
    const std::string id1 = std::to_string(*first);
    const std::string id2 = std::to_string(*first + 1);
    const auto hero = [&](const std::string& id) -> HeroPtr {
        if (HeroPtr h = master->GetHeroFromFieldCardList(id)) return h;
        return master->GetHeroFromDeadFieldCardList(id);
    };
    HeroPtr h1 = hero(id1);
    HeroPtr h2 = hero(id2);
    CardPtr c1 = master->GetCardFromHandCardList(id1);
    CardPtr c2 = master->GetCardFromHandCardList(id2);
    if (c2 && h1 && !c1 && !h2) {
        DoSwitchHandCardAndHero(h1, c2);
    } else if (h2 && !c2 && !h1 && c1) {
        DoSwitchHandCardAndHero(h2, c1);
    }
}

void CCardBattleBuff::DoSwitchHandCardAndHero(const HeroPtr& hero, const CardPtr& card) {
    if (!cardBattleField || !hero || !card || !hero->IsActive()) return;
    CCardBattleMaster* master = cardBattleField->GetMasterBySide(hero->side);
    if (!master) return;
    const int cell = hero->posId;
    if (!master->TakeBackFieldCardToHandCard(hero->cardId)) return;
    cardBattleField->AddDrawCardOper(master->side, 0);
    if (master->PlaceHandCard(card->cardId, cell, CCardBattleDefine::Finish)) {
        cardBattleField->GetCardBattleAction()->AddPlaceCardOper(master->side, card->cardId, cell);
    }
}

void CCardBattleBuff::DoTakeBackFieldCard() {
    if (!cardBattleField) return;
    // The buff's first target, or without one its own source.
    std::string side = attachSide;
    std::string heroId = attachCardId;
    if (!targets.empty() && targets.front().size() >= 2) {
        side = targets.front()[0];
        heroId = targets.front()[1];
    }
    CCardBattleMaster* master = cardBattleField->GetMasterBySide(side);
    HeroPtr hero = master ? master->GetHeroFromFieldCardList(heroId) : nullptr;
    if (!hero || hero->IsDead()) {
        CDebug::LogErrorFormat("fieldcard not exist, heroId:{0}", heroId);
        return;
    }
    if (hero->status != CCardBattleDefine::Ready) {
        CDebug::LogErrorFormat("fieldcard not ready status, heroId:{0}", heroId);
        return;
    }
    master->TakeBackFieldCardToCardList(heroId, true);
}
