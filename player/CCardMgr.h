/*
 * Holds card stacks and the decks built from them in one record, and declares the operations that
 * read and change it. The record names its fields in Reflect and states its own bounds in
 * Validate; the manager keeps it as a public member beside a flag that SaveData raises. A stack is
 * identified by design id plus level, so copies of one card at two levels are two stacks. A deck
 * entry carries a count of its own, separate from the owned count.
 */
#pragma once
// CCardMgr: the player's card collection and decks, saved as "card.dat". Every change
// raises isSaveData; the facade's per-frame autosave writes the file.

#include <string>
#include <vector>

#include "design_data/CCardRewardData.h"
#include "platform/serial/OrderedMap.h"
#include "player/CCardData.h"
#include "player/CCardGroup.h"

// Plain data with public fields: the rules live in Validate, so code that edits the maps directly
// has to keep each key in step with its content.
class CCardSaveData {
public:
    static constexpr const char* kRecordType = "CCardSaveData";
    static constexpr const char* saveFileName = "card.dat";

    // The key repeats what the stack says about itself, and Validate compares the two: card7 at
    // level 3 belongs under card7_3. A change of level therefore means a move to another key, not
    // an edit in place.
    platform::OrderedMap<std::string, CCardData> cards;        // by cardDId + "_" + level
    platform::OrderedMap<std::string, CCardGroup> cardGroups;  // by deck id
    std::vector<std::string> newCardDIds;      // obtained for the first time, not yet seen
    std::vector<std::string> historyCardDIds;  // owned and seen

    // One field list serves whatever visitor V is passed. A field left out here is never visited,
    // and the quoted names are what the visitor sees, so renaming a member does not require
    // renaming its text.
    template <typename V>
    void Reflect(V& v) {
        v("cards", cards);
        v("cardGroups", cardGroups);
        v("newCardDIds", newCardDIds);
        v("historyCardDIds", historyCardDIds);
    }
    // Every stack under its own key with at least one copy; deck entries likewise; no
    // count, stack list or deck beyond its bound.
    bool Validate() const {
        // Cast once, so that the comparisons with size() below are unsigned on both sides.
        constexpr auto kMaxStacks = static_cast<std::size_t>(CSavedBounds::kMaxStacks);
        // Sizes come first, so an oversized record is refused without walking its entries. Both id
        // lists share the bound of the stacks.
        if (cards.size() > kMaxStacks || newCardDIds.size() > kMaxStacks ||
            historyCardDIds.size() > kMaxStacks ||
            cardGroups.size() > static_cast<std::size_t>(CSavedBounds::kMaxDecks)) {
            return false;
        }
        for (const auto& [key, stack] : cards) {
            // A count of 0 fails here even when the stack's own check passes, so taking the last
            // copy has to remove the entry. The key comparison catches a stack filed under another
            // id or level.
            if (!stack.Validate() || stack.count < 1 || key != stack.cardKey()) return false;
        }
        for (const auto& [id, group] : cardGroups) {
            // The list is bounded by entries, not copies: 30 copies spread over 10 entries count
            // as 10.
            if (id != group.cardGroupId || group.cardList.size() > kMaxStacks) return false;
            for (const auto& entry : group.cardList) {
                // Entries are checked on their own and not compared with the stacks in cards.
                if (!entry.Validate() || entry.count < 1) return false;
            }
        }
        return true;
    }
    // Defaulted, so a field added to the class joins the comparison by itself, whereas Reflect
    // needs a new line for it.
    friend bool operator==(const CCardSaveData&, const CCardSaveData&) = default;
};

// All state is in the two public fields. Code that edits cardSaveData from outside has to call
// SaveData as well, or the autosave does not learn of the change.
class CCardMgr {
public:
    static constexpr const char* defaultCardGroup = "spd_01";

    CCardSaveData cardSaveData;
    bool isSaveData = false;

    // ---- collection ----
    CCardData* GetCardData(const std::string& cardDId, int quality);
    int GetCardCount(const std::string& cardDId, int quality);
    int GetAllCardCount() const;
    std::vector<std::string> GetCardDIdList() const;
    std::vector<CCardData*> GetCardList();
    std::vector<CCardData*> GetUpgradeCardList();
    std::vector<CCardData*> GetEvoCardList();
    std::vector<CCardData*> GetCardListByConfQuality(int qualityIndex);
    std::vector<CCardData*> GetCardListGroupByMaxQuality();
    // Returns records rather than pointers, so changing the count of an element leaves the
    // collection as it is.
    std::vector<CCardData> GetLeftCardList(const std::string& cardGroupId);
    std::vector<CCardData> GetCardListByCardDId(const std::string& cardDId,
                                                const std::string& cardGroupId);
    bool AddCard(const std::string& cardDId, int quality, bool isInitCard);
    // When passing a count, pass the flag too: AddCard(id, 2, 3) selects the overload above and
    // turns 3 into isInitCard = true, because an int converts to bool.
    bool AddCard(const std::string& cardDId, int quality, int count, bool isInitCard);
    bool RemoveCard(const std::string& cardDId, int quality, int count);
    bool IsExistNewCard() const { return !cardSaveData.newCardDIds.empty(); }
    // Returned by value, so a list the caller holds outlives a following ClearNewCardList.
    std::vector<std::string> GetNewCardList() const { return cardSaveData.newCardDIds; }
    void ClearNewCardList();
    bool IsHistoryCard(const std::string& cardDId) const;

    // ---- decks ----
    std::vector<std::string> GetCardGroupIdList() const;
    int GetCardGroupCount() const { return static_cast<int>(cardSaveData.cardGroups.size()); }
    CCardGroup* GetCardGroup(const std::string& cardGroupId);
    std::vector<CCardData*> GetCardListByGroupId(const std::string& cardGroupId);
    int GetCardGroupCardCountByType(const std::string& cardGroupId, const std::string& cardType);
    int GetCardGroupAllCardCount(const std::string& cardGroupId);
    // The id, or "" when a deck of that id exists already.
    std::string CreateCardGroup(const std::string& cardGroupId, const std::string& cardGroupName,
                                int cardGroupType);
    void DeleteCardGroup(const std::string& cardGroupId);
    bool ChangeCardGroupName(const std::string& cardGroupId, const std::string& cardGroupName);
    // 0 when one copy may be added; else -1 (no deck, or full), -2 (banned from the deck
    // type), -3 (not owned, or all owned copies in the deck), -4 (per-id limit), -5 (hero,
    // magic or master limit).
    int CheckCanAddCardToGroup(const std::string& cardGroupId, const std::string& cardDId,
                               int quality);
    bool IsFinishCardGroup(const std::string& cardGroupId);
    bool AddCardToGroup(const std::string& cardGroupId, const std::string& cardDId, int quality);
    bool RemoveCardFromGroup(const std::string& cardGroupId, const std::string& cardDId,
                             int quality);
    void ClearCardGroup(const std::string& cardGroupId);
    void SortCardGroup(const std::string& cardGroupId);
    void AutoMakeSpeedCardGroup(const std::string& cardGroupId);
    void AutoMakeProCardGroup(const std::string& cardGroupId);
    void AutoMakeSpeedCardGroupAll(const std::string& cardGroupId);
    void AutoMakeProCardGroupAll(const std::string& cardGroupId);
    void FillDefaultCardData(const std::string& cardGroupId, std::vector<CCardData>& listCards);

    // ---- card packs and the big battle ----
    std::vector<CCardData> OpenCardPack(const std::string& cardPackId, int count);
    std::vector<CCardData> GetBigBattleCardList();

    // ---- growth ----
    bool IsCanCombineCard(const std::string& cardDId, int quality);
    int CombineAllCard(const std::string& cardDId, int quality);
    bool CombineCard(const std::string& cardDId, int quality, int combineCount);
    bool IsCanUpgradeCard(const std::string& cardDId, int quality);
    bool IsAnyCardCanUpgrade();
    // outCardData is a reference to a pointer, so the call can point the caller's variable at
    // another stack; EvoCard has the same shape.
    bool UpgradeCard(const std::string& cardDId, int quality, CCardData*& outCardData);
    bool IsCanEvoCard(const std::string& cardDId, int quality);
    bool IsAnyCardCanEvo();
    bool EvoCard(const std::string& cardDId, int quality, CCardData*& outCardData);
    bool IsCanDecomposeCard(const std::string& cardDId, int quality, int count);
    bool IsDecomposeInclueGroupCard(const std::string& cardDId, int quality, int count);
    bool DecomposeCard(const std::string& cardDId, int quality, int count,
                       std::vector<CCardRewardData>& outRewards);
    void RemoveCardFromAllGroup(const std::string& cardDId, int quality, int nowCount);
    void UpdateCardFromAllGroup(const std::string& cardDId, int oldQuality, int newQuality);

    // ---- load and save ----
    bool LoadData();
    bool TrySaveData();
    void SaveDataToFile();
    // Only marks the data and writes nothing, so several changes within one frame can share one
    // write.
    void SaveData() { isSaveData = true; }

private:
    static std::string CardKey(const std::string& cardDId, int quality);
};
