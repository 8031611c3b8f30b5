/*
 * Keeps the player's cards and decks in one record, cardSaveData, and changes both through growth
 * steps such as combining, upgrading, evolving and decomposing. Cards are stacks keyed by design
 * id and quality; a deck stores its own counts of the same pairs, so taking copies out of the
 * collection has to be followed by a pass over the decks. Growth steps test everything first, then
 * pay or remove, then add the result. Changes raise isSaveData, and TrySaveData later turns the
 * raised flag into one file write.
 */
#include "player/CCardMgr.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/CDebug.h"
#include "core/SerializeHelper.h"
#include "design_data/CCardDefine.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "player/CCardRewardMgr.h"
#include "player/CPlayerData.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// The key of a stack in cardSaveData.cards: id "12" at quality 3 gives "12_3". Copies of one
// design id at different qualities are therefore separate stacks, and lookup, insertion and
// removal must all build the key here to meet the same entry.
std::string CCardMgr::CardKey(const std::string& cardDId, int quality) {
    return cardDId + "_" + std::to_string(quality);
}

// ---- collection ----

CCardData* CCardMgr::GetCardData(const std::string& cardDId, int quality) {
    return cardSaveData.cards.get(CardKey(cardDId, quality));
}

// A missing stack counts as 0, which callers rely on right after RemoveCard has erased the last
// copies.
int CCardMgr::GetCardCount(const std::string& cardDId, int quality) {
    CCardData* stack = GetCardData(cardDId, quality);
    return stack ? stack->count : 0;
}

int CCardMgr::GetAllCardCount() const {
    int n = 0;
    for (const auto& [key, stack] : cardSaveData.cards) n += stack.count;
    return n;
}

// Each design id appears once, at the place of its first stack, however many qualities of it are
// held. The check is a linear search of the result, so the cost grows with stacks times ids.
std::vector<std::string> CCardMgr::GetCardDIdList() const {
    std::vector<std::string> ids;
    for (const auto& [key, stack] : cardSaveData.cards) {
        if (!Contains(ids, stack.cardDId)) ids.push_back(stack.cardDId);
    }
    return ids;
}

// The pointers lead into the collection itself, so changes through them are changes to the saved
// data. Do not use them after a call that may erase the stack, such as RemoveCard.
std::vector<CCardData*> CCardMgr::GetCardList() {
    std::vector<CCardData*> list;
    for (auto& [key, stack] : cardSaveData.cards) list.push_back(&stack);
    return list;
}

// Upgrading takes hero and master hero cards while evolution takes skill cards, so this list and
// GetEvoCardList split the collection by card kind. IsAnyCardCanUpgrade and IsAnyCardCanEvo walk
// them.
std::vector<CCardData*> CCardMgr::GetUpgradeCardList() {
    std::vector<CCardData*> list;
    for (auto& [key, stack] : cardSaveData.cards) {
        if (stack.IsHeroCard() || stack.IsMasterHeroCard()) list.push_back(&stack);
    }
    return list;
}

std::vector<CCardData*> CCardMgr::GetEvoCardList() {
    std::vector<CCardData*> list;
    for (auto& [key, stack] : cardSaveData.cards) {
        if (stack.IsSkillCard()) list.push_back(&stack);
    }
    return list;
}

// Filters on configQuality(), not on the stack's own quality field that forms part of the key.
// Stacks of one id at several qualities can therefore all be in the list.
std::vector<CCardData*> CCardMgr::GetCardListByConfQuality(int qualityIndex) {
    std::vector<CCardData*> list;
    for (auto& [key, stack] : cardSaveData.cards) {
        if (stack.configQuality() == qualityIndex) list.push_back(&stack);
    }
    return list;
}

std::vector<CCardData*> CCardMgr::GetCardListGroupByMaxQuality() {
    std::vector<CCardData*> list;  // one per design id, in the order the ids first appear
    for (auto& entry : cardSaveData.cards) {
        CCardData& stack = entry.second;
        // Looks for the entry already chosen for this design id. With stacks of id "7" at
        // qualities 0, 2 and 1, the first is listed, the second replaces it in the same place and
        // the third changes nothing.
        auto it = std::find_if(list.begin(), list.end(),
                               [&](CCardData* c) { return c->cardDId == stack.cardDId; });
        if (it == list.end()) {
            list.push_back(&stack);
        } else if (stack.quality > (*it)->quality) {
            *it = &stack;
        }
    }
    return list;
}

// What can still go into the deck, as copies that leave the collection untouched. With 5 held and
// 3 in the deck the entry has count 2; stacks used up or forbidden for the deck's type are left
// out. Without such a deck every stack is listed with its full count.
std::vector<CCardData> CCardMgr::GetLeftCardList(const std::string& cardGroupId) {
    std::vector<CCardData> list;
    CCardGroup* group = GetCardGroup(cardGroupId);
    for (auto& [key, stack] : cardSaveData.cards) {
        int inDeck = 0;
        if (group) {
            if (stack.IsFobbidenUse(std::to_string(group->cardGroupType))) continue;
            inDeck = group->GetCardCount(stack.cardDId, stack.quality);
            if (inDeck >= stack.count) continue;
        }
        CCardData left(stack.cardDId, stack.quality);
        left.count = stack.count - inDeck;
        list.push_back(std::move(left));
    }
    return list;
}

// Unlike GetLeftCardList, this keeps a stack whose copies are all in the deck, with count 0, and
// does not ask whether the deck type forbids the card.
std::vector<CCardData> CCardMgr::GetCardListByCardDId(const std::string& cardDId,
                                                      const std::string& cardGroupId) {
    std::vector<CCardData> list;
    CCardGroup* group = GetCardGroup(cardGroupId);
    for (auto& [key, stack] : cardSaveData.cards) {
        if (stack.cardDId != cardDId) continue;
        int inDeck = group ? group->GetCardCount(stack.cardDId, stack.quality) : 0;
        CCardData left(stack.cardDId, stack.quality);
        // Clamped at 0 in case the deck lists more copies than are held.
        left.count = std::max(0, stack.count - inDeck);
        list.push_back(std::move(left));
    }
    return list;
}

// Adds one copy, creating the stack when needed. An id without a design row is refused before
// anything changes, so the collection gets no entry for it here.
bool CCardMgr::AddCard(const std::string& cardDId, int quality, bool isInitCard) {
    if (!CCardDesignData::GetData(cardDId)) {
        CDebug::LogErrorFormat("AddCardHero fail, cardDId:{0}", cardDId);
        return false;
    }
    // try_emplace leaves an existing stack as it is, so the same line serves both the first copy
    // and later ones.
    auto [it, added] = cardSaveData.cards.try_emplace(CardKey(cardDId, quality), cardDId, quality);
    // A full stack stays full rather than overflowing.
    it->second.count = CSavedBounds::AddCapped(it->second.count, 1, CSavedBounds::kMaxStackCount);
    auto& history = cardSaveData.historyCardDIds;
    auto& fresh = cardSaveData.newCardDIds;
    // An initial card goes straight to the history and is not announced as new. Any other card
    // enters the new list only if it is in neither list, so a second copy of a known id is not
    // announced again. Quality plays no part: both lists hold design ids.
    if (isInitCard) {
        if (!Contains(history, cardDId)) history.push_back(cardDId);
    } else if (!Contains(history, cardDId) && !Contains(fresh, cardDId)) {
        fresh.push_back(cardDId);
    }
    isSaveData = true;
    return true;
}

// Adds copy by copy, so the stack cap and the new-card bookkeeping apply to each one. A count of 0
// or less adds nothing.
bool CCardMgr::AddCard(const std::string& cardDId, int quality, int count, bool isInitCard) {
    for (int i = 0; i < count; ++i) AddCard(cardDId, quality, isInitCard);
    return true;
}

// Takes all of the requested copies or none: asking for 4 of 3 changes nothing and answers false.
// Decks are not touched here, so a caller must bring them in line afterwards with
// RemoveCardFromAllGroup or UpdateCardFromAllGroup.
bool CCardMgr::RemoveCard(const std::string& cardDId, int quality, int count) {
    CCardData* stack = GetCardData(cardDId, quality);
    if (!stack) return false;
    if (stack->count < count) {
        CDebug::LogFormat(
            "count < remove count, cardDId:{0}, quality:{1}, count:{2}, remove count:{3}", cardDId,
            quality, stack->count, count);
        return false;
    }
    // The last copies take the stack with them, so no empty stack is left behind and any CCardData
    // pointer to it becomes invalid.
    if (stack->count == count) {
        cardSaveData.cards.erase(CardKey(cardDId, quality));
    } else {
        stack->count -= count;
    }
    isSaveData = true;
    return true;
}

// Moves the new ids into the history. From then on AddCard no longer treats them as new. With
// nothing to move it returns early and does not cause a save.
void CCardMgr::ClearNewCardList() {
    auto& fresh = cardSaveData.newCardDIds;
    if (fresh.empty()) return;
    auto& history = cardSaveData.historyCardDIds;
    for (const auto& id : fresh) {
        if (!Contains(history, id)) history.push_back(id);
    }
    fresh.clear();
    isSaveData = true;
}

bool CCardMgr::IsHistoryCard(const std::string& cardDId) const {
    return Contains(cardSaveData.historyCardDIds, cardDId);
}

// ---- decks ----

std::vector<std::string> CCardMgr::GetCardGroupIdList() const {
    std::vector<std::string> ids;
    for (const auto& [id, group] : cardSaveData.cardGroups) ids.push_back(id);
    return ids;
}

CCardGroup* CCardMgr::GetCardGroup(const std::string& cardGroupId) {
    return cardSaveData.cardGroups.get(cardGroupId);
}

std::vector<CCardData*> CCardMgr::GetCardListByGroupId(const std::string& cardGroupId) {
    std::vector<CCardData*> list;
    if (CCardGroup* group = GetCardGroup(cardGroupId)) {
        for (auto& entry : group->cardList) list.push_back(&entry);
    }
    return list;
}

int CCardMgr::GetCardGroupCardCountByType(const std::string& cardGroupId,
                                          const std::string& cardType) {
    CCardGroup* group = GetCardGroup(cardGroupId);
    return group ? group->GetCardCountByType(cardType) : 0;
}

int CCardMgr::GetCardGroupAllCardCount(const std::string& cardGroupId) {
    CCardGroup* group = GetCardGroup(cardGroupId);
    return group ? group->GetAllCardCount() : 0;
}

// An id already in use leaves the existing deck as it is and raises no save flag; on success the
// id itself is the answer.
std::string CCardMgr::CreateCardGroup(const std::string& cardGroupId,
                                      const std::string& cardGroupName, int cardGroupType) {
    if (cardSaveData.cardGroups.contains(cardGroupId)) return "";
    CCardGroup group;
    group.cardGroupId = cardGroupId;
    group.cardGroupName = cardGroupName;
    group.cardGroupType = cardGroupType;
    cardSaveData.cardGroups.insert_or_assign(cardGroupId, std::move(group));
    isSaveData = true;
    return cardGroupId;
}

void CCardMgr::DeleteCardGroup(const std::string& cardGroupId) {
    cardSaveData.cardGroups.erase(cardGroupId);
    isSaveData = true;
}

bool CCardMgr::ChangeCardGroupName(const std::string& cardGroupId,
                                   const std::string& cardGroupName) {
    CCardGroup* group = GetCardGroup(cardGroupId);
    if (!group) return false;
    group->cardGroupName = cardGroupName;
    isSaveData = true;
    return true;
}

// 0 means the card may be added. -1 is no such deck or a full one, -2 a card forbidden for the
// deck type, -3 no copy left outside the deck, -4 the limit per design id, -5 the limit of its
// kind. The first failing test decides the code, so a full deck that has also reached the hero
// limit answers -5 for a hero card, not -1.
int CCardMgr::CheckCanAddCardToGroup(const std::string& cardGroupId, const std::string& cardDId,
                                     int quality) {
    CCardGroup* group = GetCardGroup(cardGroupId);
    if (!group) return -1;
    CCardData* stack = GetCardData(cardDId, quality);
    if (!stack) return -3;
    if (stack->IsFobbidenUse(std::to_string(group->cardGroupType))) return -2;
    if (group->GetCardCount(cardDId, quality) >= stack->count) return -3;
    // Counted over all qualities of the id, unlike the test before it: 2 copies at quality 0 and 1
    // at quality 1 make 3 towards this limit.
    if (group->GetCardCount(cardDId) >= group->GetCardMaxCountByDId()) return -4;
    if ((stack->IsHeroCard() && group->IsHeroCardOverLimit()) ||
        (stack->IsSkillCard() && group->IsSkillCardOverLimit()) ||
        (stack->IsMasterHeroCard() && group->IsMasterCardOverLimit())) {
        return -5;
    }
    if (IsFinishCardGroup(cardGroupId)) return -1;
    return 0;
}

bool CCardMgr::IsFinishCardGroup(const std::string& cardGroupId) {
    CCardGroup* group = GetCardGroup(cardGroupId);
    if (!group) return false;
    return group->GetAllCardCount() >= group->GetCardGroupMaxCardCount();
}

bool CCardMgr::AddCardToGroup(const std::string& cardGroupId, const std::string& cardDId,
                              int quality) {
    // Every refusal code is negative. Passing this test also proves that the deck exists, so the
    // lookup below needs no null check.
    if (CheckCanAddCardToGroup(cardGroupId, cardDId, quality) < 0) return false;
    GetCardGroup(cardGroupId)->AddCard(cardDId, quality);
    isSaveData = true;
    return true;
}

bool CCardMgr::RemoveCardFromGroup(const std::string& cardGroupId, const std::string& cardDId,
                                   int quality) {
    CCardGroup* group = GetCardGroup(cardGroupId);
    if (!group || !group->GetCardData(cardDId, quality)) return false;
    group->RemoveCard(cardDId, quality, 1);
    isSaveData = true;
    return true;
}

void CCardMgr::ClearCardGroup(const std::string& cardGroupId) {
    if (CCardGroup* group = GetCardGroup(cardGroupId)) group->ClearCardGroup();
    isSaveData = true;
}

void CCardMgr::SortCardGroup(const std::string& cardGroupId) {
    if (CCardGroup* group = GetCardGroup(cardGroupId)) group->SortCard();
    isSaveData = true;
}

// Fills a deck towards 4 cards of type "1", 4 of type "2" and 2 of type "3", keeping the cards
// already in it. A shortage in one type is made up from the others.
void CCardMgr::AutoMakeSpeedCardGroup(const std::string& cardGroupId) {
    CCardGroup* group = GetCardGroup(cardGroupId);
    if (!group) return;
    // 1. What each row still needs.
    int front = 4 - group->GetCardCountByType("1");
    // A need can be negative: 6 cards of type "1" make front -2, and if none are added the next
    // row's need becomes -2 + 4 - 0 = 2, so the surplus is taken off the following row.
    int back = 4 - group->GetCardCountByType("2");
    int magic = 2 - group->GetCardCountByType("3");
    // 2. Candidates: no quality-1 cards; Type, then level, quality index and id, high first.
    std::vector<const CCardData*> candidates;
    for (const auto& [key, stack] : cardSaveData.cards) {
        if (stack.configQuality() != 1) candidates.push_back(&stack);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CCardData* a, const CCardData* b) {
                         std::string ta = a->type(), tb = b->type();
                         if (ta != tb) return ta < tb;
                         if (a->quality != b->quality) return a->quality > b->quality;
                         int qa = a->configQuality(), qb = b->configQuality();
                         if (qa != qb) return qa > qb;
                         return a->cardDId > b->cardDId;
                     });
    // 3. Places a row leaves empty pass on to the next row.
    int f = group->AddCardsByType(candidates, "1", front, false);
    // Starting from an empty deck, if 3 of the 4 type "1" places are filled, backNeed is 4 + 4 - 3
    // = 5. If all 5 are filled, magicNeed is 2 + 5 - 5 = 2, and with only 1 of those filled r is
    // 1, which is offered to types "1", "2" and "3" in turn.
    int backNeed = front + back - f;
    int b = group->AddCardsByType(candidates, "2", backNeed, false);
    int magicNeed = magic + backNeed - b;
    int m = group->AddCardsByType(candidates, "3", magicNeed, false);
    // 4. What magic left empty goes back to the rows in order.
    int r = magicNeed - m;
    if (r > 0) r -= group->AddCardsByType(candidates, "1", r, false);
    if (r > 0) r -= group->AddCardsByType(candidates, "2", r, false);
    if (r > 0) group->AddCardsByType(candidates, "3", r, false);
    // 5.
    isSaveData = true;
}

// Same passing on of empty places as the speed deck, with shares of 8, 15, 7 and 1. Here cards
// with configQuality() 1 are candidates too, and the order is by the stack's quality alone; the
// stable sort keeps equal ones in collection order.
void CCardMgr::AutoMakeProCardGroup(const std::string& cardGroupId) {
    CCardGroup* group = GetCardGroup(cardGroupId);
    if (!group) return;
    int front = 8 - group->GetCardCountByType("1");
    int back = 15 - group->GetCardCountByType("2");
    int magic = 7 - group->GetCardCountByType("3");
    int master = 1 - group->GetCardCountByType("4");
    std::vector<const CCardData*> candidates;
    for (const auto& [key, stack] : cardSaveData.cards) candidates.push_back(&stack);
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const CCardData* a, const CCardData* b) { return a->quality > b->quality; });
    int f = group->AddCardsByType(candidates, "1", front, false);
    // From an empty deck, 6 cards of type "1" give 8 + 15 - 6 = 17 here. If 15 of those are found,
    // magicNeed is 7 + 17 - 15 = 9.
    int backNeed = front + back - f;
    int b = group->AddCardsByType(candidates, "2", backNeed, false);
    int magicNeed = magic + backNeed - b;
    int m = group->AddCardsByType(candidates, "3", magicNeed, false);
    int r = magicNeed - m;
    if (r > 0) r -= group->AddCardsByType(candidates, "1", r, false);
    if (r > 0) r -= group->AddCardsByType(candidates, "2", r, false);
    if (r > 0) group->AddCardsByType(candidates, "3", r, false);
    // Type "4" is filled last and on its own: a place it leaves empty is not handed to another
    // type, nor do the other types' gaps go to it.
    group->AddCardsByType(candidates, "4", master, false);
    isSaveData = true;
}

// Clearing has to come first, because the fill works out its needs from what the deck holds at
// that moment.
void CCardMgr::AutoMakeSpeedCardGroupAll(const std::string& cardGroupId) {
    ClearCardGroup(cardGroupId);
    AutoMakeSpeedCardGroup(cardGroupId);
}

void CCardMgr::AutoMakeProCardGroupAll(const std::string& cardGroupId) {
    ClearCardGroup(cardGroupId);
    AutoMakeProCardGroup(cardGroupId);
}

void CCardMgr::FillDefaultCardData(const std::string& cardGroupId,
                                   std::vector<CCardData>& listCards) {
    CCardGroup* group = GetCardGroup(cardGroupId);
    if (!group) return;
    // The gap is shown as one entry, not one per place: a maximum of 30 with 22 hero cards gives a
    // single placeholder with count 8. It goes only into the caller's list, never into the deck.
    int missing = group->GetHeroCardMaxCount() - group->GetHeroCardCount();
    if (missing <= 0) return;
    CCardData placeholder("0", 0);
    placeholder.count = missing;
    listCards.push_back(std::move(placeholder));
}

// ---- card packs and the big battle ----

std::vector<CCardData> CCardMgr::OpenCardPack(const std::string& /*cardPackId*/, int count) {
    std::vector<CCardData> drawn;
    for (int i = 0; i < count; ++i) {
        std::string cardDId = CDataTableHelper::RandomDrawCard();
        // A drawn card joins the collection at quality 0 at once, and only cards really added are
        // reported, so the result can be shorter than count. Drawing the same id twice gives two
        // entries of count 1.
        if (AddCard(cardDId, 0, false)) {
            CCardData card(cardDId, 0);
            card.count = 1;
            drawn.push_back(std::move(card));
        }
    }
    return drawn;
}

// Lists up to 5 copies of each design id, best quality first, one entry per copy. With 2 copies of
// an id at quality 3 and 4 at quality 1, the entries are two at 3 and three at 1. The collection
// itself is not changed.
std::vector<CCardData> CCardMgr::GetBigBattleCardList() {
    std::vector<const CCardData*> stacks;
    for (const auto& [key, stack] : cardSaveData.cards) stacks.push_back(&stack);
    // Quality must run from high to low within an id, since the loop below stops at 5 entries and
    // would otherwise keep the weaker copies. Ids compare as text, so "10" comes before "2".
    std::stable_sort(stacks.begin(), stacks.end(), [](const CCardData* a, const CCardData* b) {
        if (a->cardDId != b->cardDId) return a->cardDId < b->cardDId;
        return a->quality > b->quality;
    });
    platform::OrderedMap<std::string, std::vector<CCardData>> perId;
    for (const CCardData* stack : stacks) {
        // Cards with configQuality() of 1 or less do not take part.
        if (stack->configQuality() <= 1) continue;
        auto& entries = perId[stack->cardDId];
        for (int i = 0; i < stack->count && entries.size() < 5; ++i) {
            entries.emplace_back(stack->cardDId, stack->quality);
        }
    }
    std::vector<CCardData> roster;
    for (auto& [id, entries] : perId) {
        for (auto& entry : entries) roster.push_back(std::move(entry));
    }
    return roster;
}

// ---- growth ----

namespace {

// The decks from the last deck id to the first.
std::vector<CCardGroup*> DecksLastFirst(CCardSaveData& data) {
    std::vector<CCardGroup*> decks;
    for (auto& [id, group] : data.cardGroups) decks.push_back(&group);
    std::reverse(decks.begin(), decks.end());
    return decks;
}

CPlayerData* Player() {
    return CPlayerData::GetInstance();
}

}  // namespace

// nowCount is the number of copies still held, so call this after the removal. A deck with 3
// copies when 2 are left loses 1. Each deck is compared with the full holding on its own, because
// several decks may list the same copies.
void CCardMgr::RemoveCardFromAllGroup(const std::string& cardDId, int quality, int nowCount) {
    for (CCardGroup* group : DecksLastFirst(cardSaveData)) {
        int inDeck = group->GetCardCount(cardDId, quality);
        if (inDeck > nowCount) group->RemoveCard(cardDId, quality, inDeck - nowCount);
    }
    isSaveData = true;
}

// Swaps one copy in each deck that lists the old quality, which keeps the deck's total. No
// trimming is needed after an upgrade: a deck listing no more copies than were held before has one
// fewer of the old quality, just as the collection has.
void CCardMgr::UpdateCardFromAllGroup(const std::string& cardDId, int oldQuality, int newQuality) {
    for (CCardGroup* group : DecksLastFirst(cardSaveData)) {
        if (group->GetCardCount(cardDId, oldQuality) < 1) continue;
        group->RemoveCard(cardDId, oldQuality, 1);
        group->AddCard(cardDId, newQuality);
    }
    isSaveData = true;
}

// Looks at the count alone; the quality ceiling is tested in CombineCard.
bool CCardMgr::IsCanCombineCard(const std::string& cardDId, int quality) {
    return GetCardCount(cardDId, quality) > 2;
}

int CCardMgr::CombineAllCard(const std::string& cardDId, int quality) {
    CCardData* stack = GetCardData(cardDId, quality);
    if (!stack) {
        CDebug::LogFormat("not enough card to combine, cardDId:{0}, quality:{1}", cardDId, quality);
        return 0;
    }
    // Integer division leaves the remainder in the stack: if CARD_COMBINE_COUNT is 3, 7 copies
    // give k = 2 and 1 copy stays. Too few copies give k = 0, which CombineCard refuses.
    int k = stack->count / CCardDefine::CARD_COMBINE_COUNT;
    return CombineCard(cardDId, quality, k) ? k : 0;
}

bool CCardMgr::CombineCard(const std::string& cardDId, int quality, int combineCount) {
    // 1. At least one new card: combining none would change nothing and answer true.
    int held = GetCardCount(cardDId, quality);
    // The whole batch must be covered by the copies held; a smaller batch is not made instead.
    if (combineCount < 1 || held < CCardDefine::CARD_COMBINE_COUNT * combineCount) {
        CDebug::LogFormat("not enough card to combine, cardDId:{0}, quality:{1}", cardDId, quality);
        return false;
    }
    // 2.
    if (quality >= CCardDefine::CARD_MAX_QULITY) {
        // Tested before any copy is removed, so a refusal at the top quality costs nothing.
        CDebug::LogFormat("card is max quality, cardDId:{0}, quality:{1}", cardDId, quality);
        return false;
    }
    // 3.
    if (!RemoveCard(cardDId, quality, CCardDefine::CARD_COMBINE_COUNT * combineCount)) {
        return false;
    }
    // 4.
    RemoveCardFromAllGroup(cardDId, quality, GetCardCount(cardDId, quality));
    // 5.
    AddCard(cardDId, quality + 1, combineCount, false);
    return true;
}

bool CCardMgr::IsCanUpgradeCard(const std::string& cardDId, int quality) {
    // 1.
    if (!CCardDesignData::GetData(cardDId)) {
        CDebug::LogErrorFormat("IsCanUpgradeCard, cardDId:{0}", cardDId);
        return false;
    }
    // 2.
    CCardData* stack = GetCardData(cardDId, quality);
    if (!stack || stack->count <= 0 || !stack->IsCanUpgrade()) return false;
    // 3. Without its cost row an upgrade would be free: refused.
    if (!CQSystemSpend::GetData(std::to_string(quality + 1))) {
        CDebug::LogErrorFormat("qsystem_spend:{0} config not exist", quality + 1);
        return false;
    }
    // Costs are looked up by the quality being reached: going from 2 to 3 reads row 3. UpgradeCard
    // uses the same row, so the price tested is the price paid.
    CSheep cost = CDataTableHelper::GetStrengthenSpendSheep(quality + 1);
    return Player()->IsHaveGold(cost.gold) && Player()->IsHaveVitStone(cost.vitStone);
}

bool CCardMgr::IsAnyCardCanUpgrade() {
    for (CCardData* stack : GetUpgradeCardList()) {
        if (IsCanUpgradeCard(stack->cardDId, stack->quality)) return true;
    }
    return false;
}

// Turns one copy into the next quality: from quality 2, one copy leaves that stack and one joins
// the stack at 3. outCardData is null after any refusal and otherwise points at the new stack
// inside the collection.
bool CCardMgr::UpgradeCard(const std::string& cardDId, int quality, CCardData*& outCardData) {
    // 1.
    outCardData = nullptr;
    if (!IsCanUpgradeCard(cardDId, quality)) return false;
    // 2.
    int n = quality + 1;
    CSheep cost = CDataTableHelper::GetStrengthenSpendSheep(n);
    // 3. Both balances were tested above, so neither change is refused.
    if (!Player()->ModifyGold(-cost.gold, true)) return false;
    if (!Player()->ModifyVitStone(-cost.vitStone, true)) return false;
    // 4.
    if (!RemoveCard(cardDId, quality, 1)) return false;
    if (!AddCard(cardDId, n, false)) return false;
    // 5.
    UpdateCardFromAllGroup(cardDId, quality, n);
    // 6.
    outCardData = GetCardData(cardDId, n);
    // The pointer is looked up only after the stacks have changed, as the old stack may have been
    // erased and the new one may not have existed before.
    return true;
}

bool CCardMgr::IsCanEvoCard(const std::string& cardDId, int quality) {
    CCardData* stack = GetCardData(cardDId, quality);
    if (!stack || stack->count <= 0 || !stack->IsCanEvo()) return false;
    // Without its cost row an evolution would be free: refused.
    if (!CJSystemSpend::GetData("1")) {
        CDebug::LogError("jsystem_spend:1 config not exist");
        return false;
    }
    // The cost is row 1 whatever the card or its quality; gold and soul stones must both suffice.
    CSheep cost = CDataTableHelper::GetAdvanceSpendSheep(1);
    return Player()->IsHaveGold(cost.gold) && Player()->IsHaveSoulStone(cost.soulStone);
}

bool CCardMgr::IsAnyCardCanEvo() {
    for (CCardData* stack : GetEvoCardList()) {
        if (IsCanEvoCard(stack->cardDId, stack->quality)) return true;
    }
    return false;
}

// Replaces one copy by a copy of another design id at quality 0, whatever quality the original
// had. outCardData stays null unless the whole step succeeds.
bool CCardMgr::EvoCard(const std::string& cardDId, int quality, CCardData*& outCardData) {
    // 1.
    outCardData = nullptr;
    if (!IsCanEvoCard(cardDId, quality)) return false;
    // 2. A target the card sheet lacks could not be added after paying: refused first.
    std::optional<std::string> target = CDataTableHelper::GetCardEvoCardDid(cardDId);
    if (!target || target->empty()) return false;
    if (!CCardDesignData::GetData(*target)) {
        CDebug::LogErrorFormat("EvoCard fail, cardDId:{0}, target:{1}", cardDId, *target);
        return false;
    }
    // 3.
    CSheep cost = CDataTableHelper::GetAdvanceSpendSheep(1);
    if (!Player()->ModifyGold(-cost.gold, true)) return false;
    if (!Player()->ModifySoulStone(-cost.soulStone, true)) return false;
    // 4.
    if (!RemoveCard(cardDId, quality, 1)) return false;
    // The decks are only trimmed to the copies still held. Unlike an upgrade, the new card is not
    // put in the old one's place, so a deck can end up one card short.
    RemoveCardFromAllGroup(cardDId, quality, GetCardCount(cardDId, quality));
    // 5.
    if (!AddCard(*target, 0, false)) return false;
    // 6.
    outCardData = GetCardData(*target, 0);
    return true;
}

bool CCardMgr::IsCanDecomposeCard(const std::string& cardDId, int quality, int count) {
    int held = GetCardCount(cardDId, quality);
    return held > 0 && held >= count;
}

// Tells whether decomposing would take cards out of a deck. With 5 held and 3 to go, 2 remain, so
// a deck listing 3 answers true; this is the same comparison by which RemoveCardFromAllGroup
// trims.
bool CCardMgr::IsDecomposeInclueGroupCard(const std::string& cardDId, int quality, int count) {
    int n = GetCardCount(cardDId, quality);
    for (const auto& [id, group] : cardSaveData.cardGroups) {
        if (group.GetCardCount(cardDId, quality) > n - count) return true;
    }
    return false;
}

// Destroys copies and pays out their gain. The rewards list is emptied first, so a refused call
// leaves nothing from an earlier one in it.
bool CCardMgr::DecomposeCard(const std::string& cardDId, int quality, int count,
                             std::vector<CCardRewardData>& outRewards) {
    // 1.
    outRewards.clear();
    // 2. Nothing to decompose is refused too: no copies, no gain.
    CCardData* stack = GetCardData(cardDId, quality);
    if (!stack || stack->count <= 0 || count < 1 || stack->count < count) return false;
    // The gain row first: without it the copies would be lost for nothing.
    int qualityIndex = stack->configQuality();
    if (!CDecomposeCard::GetData(std::to_string(qualityIndex))) {
        CDebug::LogErrorFormat("decompose_card:{0} config not exist, cardDId:{1}", qualityIndex,
                               cardDId);
        return false;
    }
    CSheep gain = CDataTableHelper::DecomposeCard(qualityIndex);
    if (!RemoveCard(cardDId, quality, count)) return false;
    // 3.
    RemoveCardFromAllGroup(cardDId, quality, GetCardCount(cardDId, quality));
    // 5.
    using T = CCardRewardMgr::eRewardType;
    const std::pair<T, int> amounts[] = {
        {T::Gold, gain.gold},           {T::Diamond, gain.diamond},
        {T::VitStone, gain.vitStone},   {T::SoulStone, gain.soulStone},
        {T::StarStone, gain.xmangDiam}, {T::MasterExp, gain.masterExp},
    };
    for (const auto& [type, amount] : amounts) {
        // The gain row is per copy: 20 gold for 3 copies becomes one reward of 60. Kinds without a
        // gain add no entry.
        if (amount > 0) outRewards.emplace_back(type, "", amount * count, 0, 1);
    }
    // 6.
    Player()->SendCardRewards(&outRewards);
    return true;
}

// ---- load and save ----

bool CCardMgr::LoadData() {
    SerializeHelper::FileToObject(
        CPlayerData::GetInstance()->GetSaveFileName(CCardSaveData::saveFileName), cardSaveData);
    return true;
}

// Many changes between two calls cost a single write. The flag drops only after SaveDataToFile
// returns, and the answer tells whether a write was made.
bool CCardMgr::TrySaveData() {
    if (!isSaveData) return false;
    SaveDataToFile();
    isSaveData = false;
    return true;
}

// Writes whether or not the flag is raised and leaves it as it is. The file name is built in the
// same way as in LoadData, so both use the same file for the same player.
void CCardMgr::SaveDataToFile() {
    SerializeHelper::ObjectToFile(
        cardSaveData, CPlayerData::GetInstance()->GetSaveFileName(CCardSaveData::saveFileName));
}
