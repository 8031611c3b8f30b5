#pragma once
// CCardGroup: one deck. Its entries are separate stacks, one per design id and level,
// whose count is the copies in the deck.

#include <string>
#include <vector>

#include "player/CCardData.h"

class CCardGroup {
public:
    static constexpr const char* kRecordType = "CCardGroup";

    std::string cardGroupId;
    std::string cardGroupName;  // "" when the game made the deck
    int cardGroupType = 0;      // 1 speed deck, 2 pro deck
    std::vector<CCardData> cardList;

    template <typename V>
    void Reflect(V& v) {
        v("cardGroupId", cardGroupId);
        v("cardGroupName", cardGroupName);
        v("cardGroupType", cardGroupType);
        v("cardList", cardList);
    }
    friend bool operator==(const CCardGroup&, const CCardGroup&) = default;

    // ---- entries ----
    // One more copy of (id, level); false when the card sheet has no such id.
    bool AddCard(const std::string& cardDId, int quality);
    bool AddCard(const std::string& cardDId, int quality, int count);
    // Takes count copies off the entry, removing it at 0; false without the entry.
    bool RemoveCard(const std::string& cardDId, int quality, int count);
    CCardData* GetCardData(const std::string& cardDId, int quality);
    const CCardData* GetCardData(const std::string& cardDId, int quality) const;
    int GetCardCount(const std::string& cardDId, int quality) const;
    // Copies of the id at all levels.
    int GetCardCount(const std::string& cardDId) const;
    int GetCardCountByType(const std::string& cardType) const;
    int GetAllCardCount() const;
    int GetHeroCardCount() const;
    bool IsCantainMasterCard() const;
    void ClearCardGroup() { cardList.clear(); }
    std::vector<CCardData>& GetCardList() { return cardList; }

    // ---- limits of the deck type ----
    int GetCardGroupMaxCardCount() const;
    int GetCardMaxCountByDId() const;
    int GetHeroCardMaxCount() const;
    bool IsHeroCardOverLimit() const;
    bool IsSkillCardOverLimit() const;
    bool IsMasterCardOverLimit() const;

    // Adds up to cardCount copies of cards of cardType from the candidates, in their order,
    // within the per-id limit; answers the copies added.
    int AddCardsByType(const std::vector<const CCardData*>& listCards, const std::string& cardType,
                       int cardCount, bool isLimit);
    // Orders the entries by Type, then level down, quality index down, design id down.
    void SortCard();
};
