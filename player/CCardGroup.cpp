/*
 * Keeps a deck as a list of stacks, each identified by design id and upgrade level together, and
 * answers counts and limits over it. The limits depend on cardGroupType, and a type other than 1
 * or 2 has limits of 0. AddCard does not test them, so a caller asks the limit methods first;
 * AddCardsByType applies the per-id limit itself. Adding, removing and sorting may move the
 * stacks, so pointers from GetCardData must not be kept across them.
 */
#include "player/CCardGroup.h"

#include <algorithm>

#include "design_data/CCardDefine.h"

bool CCardGroup::AddCard(const std::string& cardDId, int quality) {
    // Tested before the list is touched, so an unknown id leaves no empty stack behind.
    if (!CCardDesignData::GetData(cardDId)) return false;
    CCardData* entry = GetCardData(cardDId, quality);
    // A new stack starts with a count of 0 and gets its first copy from the next line.
    if (!entry) entry = &cardList.emplace_back(cardDId, quality);
    entry->count = CSavedBounds::AddCapped(entry->count, 1, CSavedBounds::kMaxStackCount);
    return true;
}

// A count of 0 or less adds nothing and still answers true.
bool CCardGroup::AddCard(const std::string& cardDId, int quality, int count) {
    for (int i = 0; i < count; ++i) AddCard(cardDId, quality);
    return true;
}

bool CCardGroup::RemoveCard(const std::string& cardDId, int quality, int count) {
    auto it = std::find_if(cardList.begin(), cardList.end(), [&](const CCardData& c) {
        return c.cardDId == cardDId && c.quality == quality;
    });
    if (it == cardList.end()) return false;
    it->count -= count;
    // Taking more than the stack holds also removes it: 2 copies less 3 gives -1, and the answer
    // is still true.
    if (it->count <= 0) cardList.erase(it);
    return true;
}

CCardData* CCardGroup::GetCardData(const std::string& cardDId, int quality) {
    for (auto& c : cardList) {
        if (c.cardDId == cardDId && c.quality == quality) return &c;
    }
    return nullptr;
}

const CCardData* CCardGroup::GetCardData(const std::string& cardDId, int quality) const {
    // Borrows the non-const search, which only reads the list; the result becomes const again on
    // return.
    return const_cast<CCardGroup*>(this)->GetCardData(cardDId, quality);
}

int CCardGroup::GetCardCount(const std::string& cardDId, int quality) const {
    const CCardData* entry = GetCardData(cardDId, quality);
    return entry ? entry->count : 0;
}

int CCardGroup::GetCardCount(const std::string& cardDId) const {
    int n = 0;
    for (const auto& c : cardList) {
        if (c.cardDId == cardDId) n += c.count;
    }
    return n;
}

int CCardGroup::GetCardCountByType(const std::string& cardType) const {
    int n = 0;
    for (const auto& c : cardList) {
        // Type comes from the card sheet, so a stack whose row is missing has type "" and is left
        // out of the counts for real types.
        if (c.type() == cardType) n += c.count;
    }
    return n;
}

int CCardGroup::GetAllCardCount() const {
    int n = 0;
    for (const auto& c : cardList) n += c.count;
    return n;
}

int CCardGroup::GetHeroCardCount() const {
    int n = 0;
    for (const auto& c : cardList) {
        if (c.IsHeroCard()) n += c.count;
    }
    return n;
}

bool CCardGroup::IsCantainMasterCard() const {
    return GetCardCountByType("4") > 0;
}

int CCardGroup::GetCardGroupMaxCardCount() const {
    switch (cardGroupType) {
        case 1:
            return CCardDefine::SPEED_CARD_GROUP_MAX;
        case 2:
            return CCardDefine::PRO_CARD_GROUP_MAX + 1;  // 30 heroes and the master hero
        default:
            return 0;
    }
}

int CCardGroup::GetCardMaxCountByDId() const {
    switch (cardGroupType) {
        case 1:
            return CCardDefine::GetSpeedCardGroupOneCardMax();
        case 2:
            return CCardDefine::PRO_CARD_GROUP_ONE_CARD_MAX;
        default:
            return 0;
    }
}

int CCardGroup::GetHeroCardMaxCount() const {
    switch (cardGroupType) {
        case 1:
            return CCardDefine::SPEED_CARD_GROUP_HERO;
        case 2:
            return CCardDefine::PRO_CARD_GROUP_MAX;
        default:
            return 0;
    }
}

bool CCardGroup::IsHeroCardOverLimit() const {
    // True as soon as the limit is reached, not only beyond it: it tells that one more hero would
    // be too many. Pro decks always answer false.
    return cardGroupType == 1 && GetHeroCardCount() > CCardDefine::SPEED_CARD_GROUP_HERO - 1;
}

bool CCardGroup::IsSkillCardOverLimit() const {
    return cardGroupType == 1 && GetCardCountByType("3") > CCardDefine::SPEED_CARD_GROUP_SKILL - 1;
}

bool CCardGroup::IsMasterCardOverLimit() const {
    // The master limit exists for pro decks only, and like the two above it answers true at the
    // limit itself.
    return cardGroupType == 2 && GetCardCountByType("4") >= CCardDefine::PRO_CARD_GROUP_MASTER;
}

int CCardGroup::AddCardsByType(const std::vector<const CCardData*>& listCards,
                               const std::string& cardType, int cardCount, bool isLimit) {
    int added = 0;
    for (const CCardData* candidate : listCards) {
        if (added >= cardCount) break;
        if (!candidate) continue;
        int limit = GetCardMaxCountByDId();
        if (isLimit) limit = std::min(limit, 2);
        // n counts the id at all levels, because the per-id limit spans levels; a below counts
        // only the candidate's own level, to compare with the copies it offers.
        int n = GetCardCount(candidate->cardDId);
        if (n >= limit) continue;
        int a = GetCardCount(candidate->cardDId, candidate->quality);
        if (a >= candidate->count || candidate->type() != cardType) continue;
        // The smallest of the copies still on offer, the room under the id limit and the copies
        // still wanted. An offer of 3 with 1 in the deck, a limit of 3 with 2 there and 5 wanted
        // gives min(2, 1, 5) = 1. The tests above keep each term at 1 or more.
        int k = std::min({candidate->count - a, limit - n, cardCount - added});
        for (int i = 0; i < k; ++i) {
            if (AddCard(candidate->cardDId, candidate->quality)) ++added;
        }
    }
    return added;
}

void CCardGroup::SortCard() {
    std::vector<CCardData> sorted = cardList;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CCardData& a, const CCardData& b) {
        std::string ta = a.type(), tb = b.type();
        if (ta != tb) return ta < tb;
        if (a.quality != b.quality) return a.quality > b.quality;
        // Both indexes are looked up only when type and level tie.
        int qa = a.configQuality(), qb = b.configQuality();
        if (qa != qb) return qa > qb;
        return a.cardDId > b.cardDId;
    });
    cardList = std::move(sorted);
}
