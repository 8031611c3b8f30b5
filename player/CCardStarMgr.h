#pragma once
// CCardStarMgr: the player's star gems and the star array, saved as "cardstar.dat".
//
// A placed star gem stays in its stack: the stack counts every owned copy and the array
// holds separate records of count 1. The effect queries walk an array (the player's own,
// or an enemy's built from stage data) and sum what each acting star gem gives a card.

#include <array>
#include <string>
#include <vector>

#include "design_data/CCardDefine.h"
#include "design_data/CDesignTables.h"
#include "platform/serial/OrderedMap.h"
#include "player/CSavedBounds.h"

class CCardRewardData;

// One star-gem stack, or one placed star gem.
class CCardStarData {
public:
    static constexpr const char* kRecordType = "CCardStarData";
    using Config = decltype(CCardStarDesignData::GetData(std::string()));

    CCardStarData() = default;
    // Looks the row up; count starts at 0.
    explicit CCardStarData(std::string cardStarDId);

    std::string cardStarDId;  // fixed after construction
    int count = 0;

    template <typename V>
    void Reflect(V& v) {
        v("cardStarDId", cardStarDId);
        v("count", count);
    }
    friend bool operator==(const CCardStarData& a, const CCardStarData& b) {
        return a.cardStarDId == b.cardStarDId && a.count == b.count;
    }
    // A count within 0 and the stack cap.
    bool Validate() const { return CSavedBounds::Within(count, 0, CSavedBounds::kMaxStackCount); }

    // The card_star row, looked up again while empty; logs and answers null without one.
    Config GetConfig() const;
    // The row's texts; "" without a row.
    std::string desc() const;
    std::string target() const;
    std::string type() const;
    std::string quality() const;
    std::string effectType() const;
    std::string param1() const;
    std::string param2() const;
    std::string param3() const;
    std::string activateStrengthen() const;
    std::string activateWithJob() const;
    std::string activateWithCard() const;
    std::string gkaOpt() const;

private:
    // The row without the error log (the text properties answer "" quietly).
    Config Row() const;

    mutable Config config{};  // not stored
};

class CCardStarSaveData {
public:
    static constexpr const char* kRecordType = "CCardStarSaveData";
    static constexpr const char* saveFileName = "cardstar.dat";

    platform::OrderedMap<std::string, CCardStarData> cardStars;  // by design id
    platform::OrderedMap<int, CCardStarData> cardStarSlot;       // slot number to a placed gem

    template <typename V>
    void Reflect(V& v) {
        v("cardStars", cardStars);
        v("cardStarSlot", cardStarSlot);
    }
    // At most six slots, numbered 0 to 5; every stack and slot within its bounds.
    bool Validate() const {
        if (cardStarSlot.size() > 6) return false;
        if (cardStars.size() > static_cast<std::size_t>(CSavedBounds::kMaxStacks)) return false;
        for (const auto& [id, stack] : cardStars) {
            if (!stack.Validate()) return false;
        }
        for (const auto& [slot, star] : cardStarSlot) {
            if (slot < 0 || slot > 5 || !star.Validate()) return false;
        }
        return true;
    }
    friend bool operator==(const CCardStarSaveData&, const CCardStarSaveData&) = default;
};

class CCardStarMgr {
public:
    static constexpr int kMaxSlotCount = CCardDefine::STAR_SLOT_MAX;

    // [skill name, level] pairs a card carries into battle.
    using BuffList = std::vector<std::array<std::string, 2>>;
    // Behaviour name to three numbers.
    using BehaverList = platform::OrderedMap<std::string, std::array<int, 3>>;
    using SlotList = platform::OrderedMap<int, CCardStarData>;
    // Star-gem id to the copies offered.
    using ExchangeList = platform::OrderedMap<std::string, int>;

    CCardStarSaveData cardStarSaveData;
    bool isSaveData = false;

    // ---- stacks ----
    CCardStarData* GetCardStarData(const std::string& cardStarDId);
    std::vector<CCardStarData*> GetCardStarList();
    int GetAllCardStarCount() const;
    int GetCardStarCount(const std::string& cardStarDId) const;
    // False (logged) without a card_star row.
    bool AddCardStar(const std::string& cardStarDId);
    bool AddCardStar(const std::string& cardStarDId, int count);
    // False without the stack or with fewer than count copies; the array is not touched.
    bool RemoveCardStar(const std::string& cardStarDId, int count);

    // ---- the star array ----
    SlotList GetCardStarSlotList() const { return cardStarSaveData.cardStarSlot; }
    CCardStarData* GetSlotCardStar(int slotIndex);
    int GetSlotCardStarCountByType(const std::string& cardStarType) const;
    int GetSlotCardStarCount(const std::string& cardStarDId) const;
    // The copies not in the array, one new record per stack that has some.
    std::vector<CCardStarData> GetLeftCardStarList() const;
    bool IsCanEquipCardStar(const std::string& cardStarDId) const;
    // The star-gem screen's check before placing: 0, -1 when a star gem of the same Type
    // is placed, -2 when no slot is free.
    int CheckEquipCardStar(const std::string& cardStarDId) const;
    bool IsAnyCardStarCanEquip() const;
    // Checks neither ownership nor Type; refuses an occupied slot.
    bool EquipCardStar(const std::string& cardStarDId, int slotIndex);
    bool UnEquipCardStar(int slotIndex);

    // ---- effects ----
    static bool IsCardStarEffectTarget(const CCardStarData& cardStarData,
                                       const std::string& cardDId, int upLevel);
    static int GetCardStarAtk(const std::string& cardDId, int upLevel, const SlotList& slots);
    static int GetCardStarHP(const std::string& cardDId, int upLevel, const SlotList& slots);
    static int GetCardStarCrit(const std::string& cardDId, int upLevel, const SlotList& slots);
    static int GetCardStarDodge(const std::string& cardDId, int upLevel, const SlotList& slots);
    static BehaverList GetCardStarBehaverList(const std::string& cardDId, int upLevel,
                                              const SlotList& slots);
    static BuffList GetCardStarBuffList(const std::string& cardDId, int upLevel,
                                        const SlotList& slots);
    static BuffList GetCardStarMasterBuffList(const SlotList& slots);
    // The same over the player's own array.
    int GetCardStarAtk(const std::string& cardDId, int upLevel) const;
    int GetCardStarHP(const std::string& cardDId, int upLevel) const;
    int GetCardStarCrit(const std::string& cardDId, int upLevel) const;
    int GetCardStarDodge(const std::string& cardDId, int upLevel) const;
    BuffList GetCardStarBuffList(const std::string& cardDId, int upLevel) const;
    BehaverList GetCardStarBehaverList(const std::string& cardDId, int upLevel) const;
    BuffList GetCardStarMasterBuffList() const;
    // Param1 of the first battle_speed star gem placed; 1 without one.
    double GetCardStarBattleSpeed() const;
    // Param1 of the first battle_reward star gem placed; 0 without one.
    int GetCardStarBattleRewardPercent() const;

    // ---- decomposing and exchanging ----
    bool IsCanDecomposeCardStar(const std::string& cardStarDId, int count) const;
    // Whether decomposing count copies takes some out of the array.
    bool IsDecomposeInclueSlotCardStar(const std::string& cardStarDId, int count) const;
    bool DecomposeCardStar(const std::string& cardStarDId, int count,
                           std::vector<CCardRewardData>& outRewards);
    // Empties the slots of the id once no copy is left.
    void RemoveCardStarFromSlot(const std::string& cardStarDId);
    bool IsCanExchangeCardStar(const std::string& cardStarDId, int count) const;
    // Three (or more) star gems of one quality for one of the next quality.
    bool ExchangeCardStar(const ExchangeList& cardStarDIdList, std::string& newCardStarDId);

    // ---- load and save ----
    bool LoadData();
    bool TrySaveData();
    void SaveDataToFile();
    void SaveData() { isSaveData = true; }

private:
    int GetLeftCount(const std::string& cardStarDId) const;
};
