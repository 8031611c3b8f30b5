/*
 * Keeps one side's cards and summoner state through a battle. A card goes from the deck to the
 * hand, becomes a battle hero when placed on the grid, passes to the dead list when it falls, and
 * ends as a plain card again in the removed list, from which ReviveCard can return it to the deck.
 * The back of cardList is the top of the deck, and the drawing, peeking and take-back methods rely
 * on that. The side name is copied into cards and heroes as they are made, so it has to be set
 * before cards are loaded. Placed heroes wait as Ready until CardStatusReadyToIdle starts their
 * passive skills.
 */
#include "battle_rules/CCardBattleMaster.h"

#include <algorithm>
#include <cstdint>

#include "battle_rules/CBattleText.h"
#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattlePosDefine.h"
#include "core/CDebug.h"
#include "core/CUtil.h"
#include "player/CCardData.h"

namespace {

using Status = CCardBattleDefine::CardBattleStatus;

// Within 0 and the maximum (0 when the maximum is below 0).
int HoldWithin(int value, int maximum) {
    // The outer max lets 0 win over a negative maximum. With a maximum of 10, 12 gives 10 and -3
    // gives 0.
    return std::max(0, std::min(value, maximum));
}

// Removes the first item that passes the test and returns it, or null when there is none. The
// other items keep their order, which matters for the deck.
template <typename List, typename Pred>
typename List::value_type TakeFirst(List& list, Pred pred) {
    const auto it = std::find_if(list.begin(), list.end(), pred);
    if (it == list.end()) return nullptr;
    // Copied before the erase, which destroys the list's own pointer and invalidates the iterator.
    auto item = *it;
    list.erase(it);
    return item;
}

}  // namespace

// The field may be null: cards then get no new id and moves are not recorded.
CCardBattleMaster::CCardBattleMaster(CCardBattleField* field) : cardBattleField(field) {}

// --- Creation and the deck ---

void CCardBattleMaster::InitCardList(const CardList& cards) {
    // Appends to what the deck already holds and does not shuffle.
    cardList.reserve(cardList.size() + cards.size());
    for (const auto& card : cards) {
        if (!card) continue;
        // The id is written into the caller's own card object, since the deck shares it. Without a
        // field the card keeps the id it came with.
        if (cardBattleField) card->cardId = std::to_string(cardBattleField->IncrUnqueCardId());
        card->side = side;
        cardList.push_back(card);
    }
}

// Deals the whole deck out at random into a new order, with the cards numbered above 9000 gathered
// apart and put back last, at the top end.
void CCardBattleMaster::ShuffleCardList() {
    CardList work;
    work.swap(cardList);
    CardList aside;
    // Taken before the loop because work shrinks with each card.
    const size_t count = work.size();
    cardList.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        CardPtr card = CUtil::RandomTakeItem(work);
        // Cards above 9000 lie on top, in the order taken, and are drawn first.
        if (CBattleText::ParseInt(card->cardDId) > 9000) {
            aside.push_back(card);
        } else {
            cardList.push_back(card);
        }
    }
    cardList.insert(cardList.end(), aside.begin(), aside.end());
}

// Builds a battle card from a player's card. The star-gem lists are copied once here into shared
// lists, which the later conversions between card and hero pass along instead of copying again.
CCardBattleMaster::CardPtr CCardBattleMaster::CardDataToCardHeroData(const CCardData& cardData) {
    const std::string id =
        cardBattleField ? std::to_string(cardBattleField->IncrUnqueCardId()) : "";
    auto card = std::make_shared<CCardHeroData>(
        id, cardData, std::make_shared<CardExtBuffList>(cardData.extBuffList()),
        std::make_shared<CardExtBehaverList>(cardData.extBehaverList()));
    card->side = side;
    return card;
}

// --- Drawing ---

void CCardBattleMaster::DrawCard(int drawCount) {
    // Drawing stops quietly when the deck runs out: asking for 3 with 2 left gives 2.
    if (drawCount <= 0) return;
    // A hand holds five cards and seldom a few more: room for them is made once.
    constexpr size_t kHandRoom = 8;
    if (handCardList.capacity() < kHandRoom) handCardList.reserve(kHandRoom);
    for (int i = 0; i < drawCount && !cardList.empty(); ++i) {
        handCardList.push_back(CUtil::TakeTopItem(cardList));
    }
    CCardBattle::BattleLogFormat("{0}:DrawCard,card count:{1}, handcard count:{2}", side,
                                 cardList.size(), handCardList.size());
}

// Draws only cards of one type, nearest the top first, and leaves the order of the rest of the
// deck as it was.
void CCardBattleMaster::DrawCardByCardType(const std::string& cardType, int drawCount) {
    // Filled in deck order, so its back is the matching card nearest the top.
    CardList ofType;
    for (const auto& card : cardList) {
        if (card->type() == cardType) ofType.push_back(card);
    }
    for (int i = 0; i < drawCount && !ofType.empty(); ++i) {
        CardPtr card = CUtil::TakeTopItem(ofType);
        // Found by pointer, so exactly the drawn card leaves the deck even if another has the same
        // design id.
        cardList.erase(std::find(cardList.begin(), cardList.end(), card));
        handCardList.push_back(card);
    }
}

// Draws up to a set number from each of three groups: heroes (types 1 and 2), magic (3 and 5) and
// summoners (4, counted by equipCardCount). A group that runs short is not made up from another,
// and the cards enter the hand group by group in that order.
void CCardBattleMaster::DrawCardByTypeCount(int heroCardCount, int skillCardCount,
                                            int equipCardCount) {
    CardList heroes;
    CardList magic;
    CardList summoners;
    for (const auto& card : cardList) {
        const std::string t = card->type();
        if (t == "1" || t == "2") heroes.push_back(card);
        if (t == "3" || t == "5") magic.push_back(card);
        if (t == "4") summoners.push_back(card);
    }
    const std::pair<CardList*, int> groups[] = {
        {&heroes, heroCardCount}, {&magic, skillCardCount}, {&summoners, equipCardCount}};
    for (const auto& [group, count] : groups) {
        for (int i = 0; i < count && !group->empty(); ++i) {
            CardPtr card = CUtil::TakeTopItem(*group);
            cardList.erase(std::find(cardList.begin(), cardList.end(), card));
            handCardList.push_back(card);
        }
    }
}

// Swaps the hand, apart from one kept card, for as many new ones. With five cards and one kept,
// four go back, the deck is shuffled and four are drawn, and a returned card may come up again. An
// id that is not in the hand sends every card back.
void CCardBattleMaster::ReDrawCard(const std::string& exceptCardId) {
    int back = 0;
    // Walks from the end so that an erase shifts only positions already passed; the test before
    // the decrement ends the loop at 0 without wrapping the unsigned index.
    for (size_t i = handCardList.size(); i-- > 0;) {
        if (handCardList[i]->cardId == exceptCardId) continue;
        cardList.push_back(handCardList[i]);
        handCardList.erase(handCardList.begin() + static_cast<std::ptrdiff_t>(i));
        ++back;
    }
    ShuffleCardList();
    DrawCard(back);
}

void CCardBattleMaster::DrawAndPlaceMasterCard() {
    CardPtr master = TakeFirst(cardList, [](const CardPtr& c) { return c->type() == "4"; });
    if (!master) return;
    // The card passes through the hand because PlaceHandCard takes cards only from there. If
    // placing fails, it stays in the hand.
    handCardList.push_back(master);
    PlaceHandCard(master->cardId, CCardBattlePosDefine::ProBattleMasterPosId,
                  CCardBattleDefine::Ready);
}

// Shows the top cards without removing them, topmost first; a count below 1 is taken as 1. For a
// deck A, B, C with C at the back, a count of 2 gives C, B.
CCardBattleMaster::CardList CCardBattleMaster::GetTopCardList(int cardCount) {
    CardList top;
    const int count = std::max(cardCount, 1);
    for (int i = 0; i < count && i < static_cast<int>(cardList.size()); ++i) {
        top.push_back(cardList[cardList.size() - 1 - static_cast<size_t>(i)]);
    }
    return top;
}

// Writes cards over the top of the deck in GetTopCardList's order, topmost first. A null entry
// leaves its place as it is, and a list longer than the deck changes nothing. The cards written
// over are dropped, so the list should hold the same cards in a new order if none is to be lost.
void CCardBattleMaster::UpdateTopCardList(const CardList& listCards) {
    if (cardList.size() < listCards.size()) return;
    for (size_t i = 0; i < listCards.size(); ++i) {
        if (listCards[i]) cardList[cardList.size() - 1 - i] = listCards[i];
    }
}

// Puts random cards from the removed list on top of the deck, unshuffled, until count is reached
// or the list is empty. The result is true even when nothing was moved.
bool CCardBattleMaster::ReviveCard(int count) {
    for (int i = 0; i < count && !removeCardList.empty(); ++i) {
        cardList.push_back(CUtil::RandomTakeItem(removeCardList));
    }
    return true;
}

// --- Hand and grid ---

bool CCardBattleMaster::PlaceHandCard(const std::string& cardId, int posId, int cardStatus) {
    // All checks come before the first change, so a refused placement leaves hand and grid as they
    // were.
    CardPtr card = GetCardFromHandCardList(cardId);
    if (!card) {
        CDebug::LogErrorFormat("handcard not exist, cardId:{0}", cardId);
        return false;
    }
    if (GetHeroFromFieldCardList(posId)) {
        CDebug::LogErrorFormat("fieldcard exist, posId:{0}", posId);
        return false;
    }
    const std::string t = card->type();
    // Type 3 cards, among others, cannot stand on the grid.
    if (t != "1" && t != "2" && t != "4" && t != "5") {
        CDebug::LogErrorFormat("handcard isn't herocard, cardId:{0}", cardId);
        return false;
    }
    HeroPtr hero = CardHeroDataToBattleHeroData(*card);
    // The conversion leaves side and cell unset and the status at Ready, so the placement fills
    // them in here.
    hero->side = side;
    hero->posId = posId;
    hero->status = cardStatus;
    if (t == "4") {
        // A summoner takes its HP from the side's maximum instead of from its card. initMaxHp
        // keeps the card's value, which is what returns if the hero becomes a card again.
        hero->maxHp = maxMasterHP;
        hero->hp = maxMasterHP;
    }
    handCardList.erase(std::find(handCardList.begin(), handCardList.end(), card));
    fieldCardList.push_back(hero);
    CCardBattle::BattleLogFormat("PlaceCard,handcard count:{0}, fieldcard count:{1}",
                                 handCardList.size(), fieldCardList.size());
    return true;
}

// Moves the card to the removed list, where ReviveCard can pick it up.
bool CCardBattleMaster::RemoveHandCard(const std::string& cardId) {
    CardPtr card = TakeFirst(handCardList, [&](const CardPtr& c) { return c->cardId == cardId; });
    if (!card) {
        CDebug::LogErrorFormat("handcard not exist, cardId:{0}", cardId);
        return false;
    }
    removeCardList.push_back(card);
    return true;
}

// Takes the first card in hand order when several share the design id.
bool CCardBattleMaster::RemoveHandCardByDId(const std::string& cardDId) {
    CardPtr card = TakeFirst(handCardList, [&](const CardPtr& c) { return c->cardDId == cardDId; });
    if (!card) {
        CDebug::LogErrorFormat("handcard not exist, cardDId:{0}", cardDId);
        return false;
    }
    removeCardList.push_back(card);
    return true;
}

// Marks a hero dead and moves it to the dead list. It stays a full hero there, so it can still be
// put back on the grid, until ClearDeadFieldCardList turns it into a card.
bool CCardBattleMaster::RemoveFieldCard(const HeroPtr& hero) {
    const auto it = std::find(fieldCardList.begin(), fieldCardList.end(), hero);
    if (!hero || it == fieldCardList.end()) {
        CDebug::LogError("fieldcard not exist");
        return false;
    }
    hero->SetStatus(CCardBattleDefine::Dead);
    fieldCardList.erase(it);
    deadFieldCardList.push_back(hero);
    CCardBattle::BattleLogFormat("RemoveFieldCard,fieldcard count:{0}, deadFieldCard count:{1}",
                                 fieldCardList.size(), deadFieldCardList.size());
    return true;
}

bool CCardBattleMaster::RemoveFieldCard(const std::string& heroId) {
    // A local pointer keeps the hero alive, and keeps naming the same hero, while the grid list
    // shifts.
    HeroPtr hero = GetHeroFromFieldCardList(heroId);
    if (!hero) {
        CDebug::LogErrorFormat("RemoveFieldCard->fieldcard not exist, heroId:{0}", heroId);
        return false;
    }
    return RemoveFieldCard(hero);
}

bool CCardBattleMaster::RemoveFieldCard(int posId) {
    HeroPtr hero = GetHeroFromFieldCardList(posId);
    if (!hero) {
        CDebug::LogErrorFormat("fieldcard not exist, posId:{0}", posId);
        return false;
    }
    return RemoveFieldCard(hero);
}

// Returns a hero to the hand as a card with the same battle id. Damage, level and buffs are lost,
// because the conversion uses the initial values.
bool CCardBattleMaster::TakeBackFieldCardToHandCard(const std::string& heroId) {
    HeroPtr hero = TakeFirst(fieldCardList,
                             [&, number = CCardBattleDefine::IdNumberOf(heroId)](const HeroPtr& h) {
                                 return h->HasId(heroId, number) && !h->IsDead();
                             });
    if (!hero) {
        CDebug::LogErrorFormat("TakeBackFieldCardToHandCard->fieldcard not exist, heroId:{0}",
                               heroId);
        return false;
    }
    handCardList.push_back(BattleHeroDataToCardHeroData(*hero));
    return true;
}

bool CCardBattleMaster::TakeBackFieldCardToCardList(const std::string& heroId, bool toBottom) {
    HeroPtr hero = TakeFirst(fieldCardList,
                             [&, number = CCardBattleDefine::IdNumberOf(heroId)](const HeroPtr& h) {
                                 return h->HasId(heroId, number) && !h->IsDead();
                             });
    if (!hero) {
        CDebug::LogErrorFormat("TakeBackFieldCardToCardList->fieldcard not exist, heroId:{0}",
                               heroId);
        return false;
    }
    CardPtr card = BattleHeroDataToCardHeroData(*hero);
    if (toBottom) {
        // The front of the list is the bottom, so this card is drawn last; the other branch makes
        // it the next one.
        cardList.insert(cardList.begin(), card);
    } else {
        cardList.push_back(card);
    }
    return true;
}

// Changes lists only: the hero comes back with the status and cell it had in the dead list, and
// making it live again is left to the caller. An unknown id does nothing.
void CCardBattleMaster::MoveCardToFieldCardListFromDead(const std::string& heroId) {
    HeroPtr hero =
        TakeFirst(deadFieldCardList, [&, number = CCardBattleDefine::IdNumberOf(heroId)](
                                         const HeroPtr& h) { return h->HasId(heroId, number); });
    if (hero) fieldCardList.push_back(hero);
}

void CCardBattleMaster::RemoveDeadStatusCards() {
    // A dead hero leaves the list as it dies; one still in it is a fault seldom seen.
    if (std::none_of(fieldCardList.begin(), fieldCardList.end(),
                     [](const HeroPtr& hero) { return hero->IsDead(); })) {
        return;
    }
    // Ids are gathered first because RemoveFieldCard erases from the list that would otherwise be
    // walked.
    std::vector<std::string> dead;
    for (const auto& hero : fieldCardList) {
        if (hero->IsDead()) dead.push_back(hero->cardId);
    }
    if (dead.empty()) return;
    CDebug::LogErrorFormat("!!!!!!!!!!!!dead card in fieldCardList count:{0}!!!!!!!!!!!!",
                           dead.size());
    for (const auto& heroId : dead) RemoveFieldCard(heroId);
}

// Ends the time in which a dead hero can return to the grid. Each one goes to the removed list as
// a card with its initial values.
void CCardBattleMaster::ClearDeadFieldCardList() {
    for (const auto& hero : deadFieldCardList) {
        removeCardList.push_back(BattleHeroDataToCardHeroData(*hero));
    }
    deadFieldCardList.clear();
}

// Sets the passive range of each living hero of that design. SkillRangeOf uses it only while
// skillRangeModify is empty, and an empty string takes the override away.
void CCardBattleMaster::ModifyHeroPassiveRangeByDId(const std::string& cardDId,
                                                    const std::string& skillRange) {
    for (const auto& hero : fieldCardList) {
        if (IsLiving(hero) && hero->cardDId == cardDId) hero->ModifyPassiveSkillRange(skillRange);
    }
}

// --- Moves on the grid ---

bool CCardBattleMaster::SwitchFieldCard(int posId1, int posId2) {
    HeroPtr hero1 = GetHeroFromFieldCardList(posId1);
    // Asking for the same cell twice leaves hero2 null, so one hero is not charged two actions.
    HeroPtr hero2 = posId2 == posId1 ? nullptr : GetHeroFromFieldCardList(posId2);
    if (!hero1 && !hero2) {
        CDebug::LogErrorFormat("fieldcard not exist, posId1:{0}, posId2:{1}", posId1, posId2);
        return false;
    }
    // Both heroes are tested before either moves, so a refusal changes nothing. With only one hero
    // present, the call moves it into the other, empty cell.
    if (hero1 && !hero1->IsAllowMove()) return false;
    if (hero2 && !hero2->IsAllowMove()) return false;
    if (hero1) hero1->posId = posId2;
    if (hero2) hero2->posId = posId1;
    // A move costs each hero that moved one action.
    for (const HeroPtr& hero : {hero1, hero2}) {
        if (!hero) continue;
        hero->IncrActionCount();
        // With one action per round, the count goes from 0 to 1 here and the hero is finished for
        // the round.
        if (hero->actionCount >= hero->maxActionCountPerRound) {
            hero->SetStatus(CCardBattleDefine::Finish);
        }
    }
    // Runs last, so that buffs see both heroes in their new cells with actions already counted.
    if (hero1) hero1->CheckBuffAfterMove();
    if (hero2) hero2->CheckBuffAfterMove();
    return true;
}

// A swap forced by a skill: it does not ask IsAllowMove, costs no action and runs no move buffs.
bool CCardBattleMaster::SwitchFieldCardBySkill(int posId1, int posId2) {
    HeroPtr hero1 = GetHeroFromFieldCardList(posId1);
    HeroPtr hero2 = GetHeroFromFieldCardList(posId2);
    if (!hero1 && !hero2) return false;
    if (hero1) hero1->posId = posId2;
    if (hero2) hero2->posId = posId1;
    return true;
}

// Fills empty front cells from the cells behind them, 2 to 1 and 4 to 3. Each move is recorded as
// a switch within the side but costs no action, and the result tells whether anyone moved.
bool CCardBattleMaster::MoveCardBackToFront() {
    bool moved = false;
    for (const auto& hero : fieldCardList) {
        int to = 0;
        if (hero->posId == 2 && !FindFieldHero(1)) to = 1;
        if (hero->posId == 4 && !FindFieldHero(3)) to = 3;
        if (to == 0) continue;
        // Kept because the record and the log need the old cell after posId has changed.
        const int from = hero->posId;
        hero->posId = to;
        if (cardBattleField) {
            cardBattleField->GetCardBattleAction()->AddSwitchHeroOper(side, from, side, to);
        }
        CCardBattle::BattleLogFormat("heroId:{0} posId:{1} 移动到 posId:{2}", hero->cardId, from,
                                     to);
        moved = true;
    }
    return moved;
}

// The reverse step for one hero, 1 to 2 or 3 to 4. It gives false when the hero is not in cell 1
// or 3 or the cell behind is taken.
bool CCardBattleMaster::MoveCardBackToBack(const std::string& cardId) {
    HeroPtr hero = GetHeroFromFieldCardList(cardId);
    if (!hero) return false;
    int to = 0;
    if (hero->posId == 1 && !FindFieldHero(2)) to = 2;
    if (hero->posId == 3 && !FindFieldHero(4)) to = 4;
    if (to == 0) return false;
    const int from = hero->posId;
    hero->posId = to;
    if (cardBattleField) {
        cardBattleField->GetCardBattleAction()->AddSwitchHeroOper(side, from, side, to);
    }
    return true;
}

namespace {

// Every living hero with a cell moves one step of the rotation; the summoner stays.
void Rotate(CCardBattleMaster& master, int (*step)(int, int)) {
    for (const auto& hero : master.fieldCardList) {
        if (!CCardBattleMaster::IsLiving(hero) || hero->posId == 0) continue;
        // The next cell depends only on the battle type and the hero's own cell, so heroes can be
        // moved one by one though two may share a cell for a moment. A result of 0 leaves the hero
        // where it is.
        const int next = step(master.battleType, hero->posId);
        if (next != 0) hero->posId = next;
    }
}

}  // namespace

// Like the skill swap, a rotation costs no action and runs no move buffs.
bool CCardBattleMaster::RotateFieldCardBySkill_CW() {
    Rotate(*this, &CCardBattlePosDefine::GetNextPosId);
    return true;
}

bool CCardBattleMaster::RotateFieldCardBySkill_CCW() {
    Rotate(*this, &CCardBattlePosDefine::GetPrevPosId);
    return true;
}

// --- Turn bookkeeping ---

void CCardBattleMaster::RoundInit() {
    // Both flags false means the side has not acted yet this round. StartAction and StopAction
    // then set one and clear the other, so these methods never leave both true.
    roundActionStart = false;
    roundActionFinish = false;
}

void CCardBattleMaster::StartAction() {
    roundActionStart = true;
    roundActionFinish = false;
}

void CCardBattleMaster::StopAction() {
    roundActionStart = false;
    roundActionFinish = true;
}

// Brings newly placed heroes into play. The list is tested first so that a call with nobody
// waiting copies nothing.
void CCardBattleMaster::CardStatusReadyToIdle() {
    const auto ready = [](const HeroPtr& hero) { return hero->status == CCardBattleDefine::Ready; };
    if (std::none_of(fieldCardList.begin(), fieldCardList.end(), ready)) return;
    // A copy: the passive skills a hero starts may change the grid list.
    const HeroList heroes = fieldCardList;
    for (const auto& hero : heroes) {
        // Tested again because the skills of a hero handled earlier may have changed this one's
        // status.
        if (hero->status != CCardBattleDefine::Ready) continue;
        // Idle is set first, so the hero can already pass IsActive while its skills and star-gem
        // buffs start.
        hero->SetStatus(CCardBattleDefine::Idle);
        hero->InitPassiveSkill(cardBattleField);
        hero->InitCardExtBuff(cardBattleField);
        hero->DoBehaverRoundBuff();
    }
}

// Changes the status only. The action count is cleared by ResetCardAttackCount, and a hero needs
// both for a fresh round.
void CCardBattleMaster::CardStatusFinishToIdle() {
    for (const auto& hero : fieldCardList) {
        if (hero->status == CCardBattleDefine::Finish) hero->SetStatus(CCardBattleDefine::Idle);
    }
}

void CCardBattleMaster::CardFlagChange() {
    for (const auto& hero : fieldCardList) {
        if (!IsLiving(hero)) continue;
        hero->upGradeFlag = false;
        hero->summonFlag = false;
    }
}

// Idle and Finish heroes both count as active, so this works before or after
// CardStatusFinishToIdle. Ready heroes and those with reviveFlag set keep their count.
void CCardBattleMaster::ResetCardAttackCount() {
    for (const auto& hero : fieldCardList) {
        if (hero->IsActive()) hero->actionCount = 0;
    }
}

// Lets heroes be attacked again: IsAllowUnderAttack refuses once this count reaches the hero's
// limit per round.
void CCardBattleMaster::ResetCardUnderAttackCount() {
    for (const auto& hero : fieldCardList) {
        if (hero->IsActive()) hero->underAttackCount = 0;
    }
}

// --- Energy and summoner HP ---

void CCardBattleMaster::AddEnergy(int energy) {
    // Amounts of 0 or less are ignored, so adding can never spend; UseEnergy has the same guard
    // the other way round.
    if (energy <= 0) return;
    masterEnergy = HoldWithin(masterEnergy + energy, maxMasterEnergy);
}

void CCardBattleMaster::UseEnergy(int energy) {
    if (energy <= 0) return;
    // Does not check that the side can pay: spending 5 with 3 left gives 0, so the caller has to
    // compare first.
    masterEnergy = HoldWithin(masterEnergy - energy, maxMasterEnergy);
}

// Takes either sign and returns the change that really happened: 8 plus 5 with a maximum of 10
// gives 10 and returns 2.
int CCardBattleMaster::ModifyEnergy(int energy) {
    const int old = masterEnergy;
    masterEnergy = HoldWithin(masterEnergy + energy, maxMasterEnergy);
    return masterEnergy - old;
}

void CCardBattleMaster::AddMaxEnergy(int energy) {
    maxMasterEnergy += energy;
}

int CCardBattleMaster::ModifyMaxEnergy(int maxEnergy) {
    const int old = maxMasterEnergy;
    int sum = maxMasterEnergy + maxEnergy;
    // From 3, a change of -5 gives a maximum of 1 and returns -2.
    if (sum < 0) sum = 1;
    maxMasterEnergy = sum;
    // Energy follows a lowered maximum down, but a raised one does not fill it.
    if (masterEnergy > maxMasterEnergy) masterEnergy = maxMasterEnergy;
    return maxMasterEnergy - old;
}

void CCardBattleMaster::AddHP(int hp) {
    masterHP = std::min(maxMasterHP, masterHP + hp);
}

void CCardBattleMaster::DeductHP(int hp) {
    if (hp <= 0) return;
    masterHP = std::max(0, masterHP - hp);
}

// Returns the change really made: 4 HP less 10 ends at 0 and returns -4.
int CCardBattleMaster::ModifyHP(int hp) {
    const int old = masterHP;
    masterHP = HoldWithin(masterHP + hp, maxMasterHP);
    // The summoner hero shows the summoner's HP.
    if (HeroPtr summoner = GetHeroFromFieldCardList(CCardBattlePosDefine::ProBattleMasterPosId)) {
        summoner->hp = masterHP;
    }
    return masterHP - old;
}

// --- Conversions ---

CCardBattleMaster::HeroPtr CCardBattleMaster::CardHeroDataToBattleHeroData(
    const CCardHeroData& card) {
    // The hero shares the card's star-gem lists instead of copying them.
    auto hero = std::make_shared<CCardBattleHeroData>(card.extBuffList, card.extBehaverList);
    // Sets the id together with its number, which HasId needs to compare by number.
    hero->SetCardId(card.cardId);
    hero->cardDId = card.cardDId;
    hero->quality = card.quality;
    hero->extAtk = card.extAtk;
    // The init fields keep the card's own values, since battle changes the others, and the
    // conversion back to a card reads them.
    hero->initMaxHp = card.hp;
    hero->maxHp = card.hp;
    hero->hp = card.hp;
    hero->initAtk = card.atk;
    hero->atk = card.atk;
    hero->initDef = card.def;
    hero->def = card.def;
    hero->level = 1;
    hero->status = CCardBattleDefine::Ready;
    return hero;
}

CCardBattleMaster::CardPtr CCardBattleMaster::BattleHeroDataToCardHeroData(
    const CCardBattleHeroData& hero) {
    auto card = std::make_shared<CCardHeroData>(hero.cardId, hero.cardDId, hero.extBuffList,
                                                hero.extBehaverList);
    card->quality = hero.quality;
    card->side = hero.side;
    card->extAtk = hero.extAtk;
    // Taken from the initial values, not the current ones, so the card carries no trace of buffs,
    // damage or levels and starts at level 1 when placed again.
    card->hp = hero.initMaxHp;
    card->atk = hero.initAtk;
    card->def = hero.initDef;
    return card;
}

// --- Queries ---

int CCardBattleMaster::GetHeroHandCardCount() {
    return static_cast<int>(std::count_if(handCardList.begin(), handCardList.end(),
                                          [](const CardPtr& c) { return c->IsHeroCard(); }));
}

int CCardBattleMaster::GetHandCardCountByType(const std::string& cardType) {
    return static_cast<int>(std::count_if(handCardList.begin(), handCardList.end(),
                                          [&](const CardPtr& c) { return c->type() == cardType; }));
}

// Type 3 only; type 5 cards are not counted, though DrawCardByTypeCount draws them in the same
// group.
int CCardBattleMaster::GetSkillHandCardCount() {
    return GetHandCardCountByType("3");
}

// Counts the hand as well, not the deck.
int CCardBattleMaster::GetSkillCardCount() {
    return GetHandCardCountByType("3");
}

int CCardBattleMaster::GetHandCardCountByDId(const std::string& cardDId) {
    return static_cast<int>(std::count_if(handCardList.begin(), handCardList.end(),
                                          [&](const CardPtr& c) { return c->cardDId == cardDId; }));
}

int CCardBattleMaster::GetFieldCardCount() const {
    return static_cast<int>(std::count_if(fieldCardList.begin(), fieldCardList.end(), IsLiving));
}

int CCardBattleMaster::GetFieldCardCountByDId(const std::string& cardDId) const {
    return static_cast<int>(
        std::count_if(fieldCardList.begin(), fieldCardList.end(),
                      [&](const HeroPtr& h) { return IsLiving(h) && h->cardDId == cardDId; }));
}

// Hand heroes plus every living hero on the grid, whatever card type it came from.
int CCardBattleMaster::GetHeroCardCount() {
    return GetHeroHandCardCount() + GetFieldCardCount();
}

// Gives null without a log line, so each caller decides whether a missing card is an error.
CCardBattleMaster::CardPtr CCardBattleMaster::GetCardFromHandCardList(const std::string& cardId) {
    for (const auto& card : handCardList) {
        if (card->cardId == cardId) return card;
    }
    return nullptr;
}

CCardBattleMaster::CardPtr CCardBattleMaster::GetCardFromHandCardListByDId(
    const std::string& cardDId) {
    for (const auto& card : handCardList) {
        if (card->cardDId == cardDId) return card;
    }
    return nullptr;
}

// Cells come in grid list order, not sorted, and heroes with cell 0 are left out.
std::vector<int> CCardBattleMaster::GetFieldCardPosList() const {
    std::vector<int> cells;
    cells.reserve(fieldCardList.size());
    for (const auto& hero : fieldCardList) {
        if (IsLiving(hero) && hero->posId != 0) cells.push_back(hero->posId);
    }
    return cells;
}

// Measured against the maximum with its buff bonus. An empty grid counts as full.
bool CCardBattleMaster::IsAllFieldCardMaxHP() const {
    for (const auto& hero : fieldCardList) {
        if (IsLiving(hero) && hero->hp < hero->GetTotalMaxHP()) return false;
    }
    return true;
}

// An empty string means that no summoner card is in the hand.
std::string CCardBattleMaster::GetMasterCardIdFromHandCard() {
    for (const auto& card : handCardList) {
        if (card->type() == "4") return card->cardId;
    }
    return "";
}

// --- The side's buffs ---

void CCardBattleMaster::AddBuff(const BuffPtr& buff) {
    if (!buff) return;
    buffList.push_back(buff);
    CCardBattle::BattleLogFormat("AddBuff, {0}方, buff count:{1}", side, buffList.size());
}

// Matches by pointer and takes out one entry. It only drops the buff from the list, and an unknown
// buff is ignored without a log line.
void CCardBattleMaster::RemoveBuff(const BuffPtr& buff) {
    const auto it = std::find(buffList.begin(), buffList.end(), buff);
    if (it == buffList.end()) return;
    buffList.erase(it);
    CCardBattle::BattleLogFormat("RemoveBuff, {0}方, buff count:{1}", side, buffList.size());
}
