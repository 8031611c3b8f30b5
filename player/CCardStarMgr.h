#pragma once
// CCardStarMgr: the player's star gems and the star array, saved as "cardstar.dat".
//
// The record, its file and the effect queries that card values read are here; the effects
// themselves (targets, effect types), placing, decomposing and exchanging are not built
// yet: every effect query answers no effect.

#include <array>
#include <string>
#include <vector>

#include "platform/serial/OrderedMap.h"

// One star-gem stack, or one placed star gem.
class CCardStarData {
public:
    static constexpr const char* kRecordType = "CCardStarData";

    CCardStarData() = default;
    explicit CCardStarData(std::string cardStarDId) : cardStarDId(std::move(cardStarDId)) {}

    std::string cardStarDId;
    int count = 0;

    template <typename V>
    void Reflect(V& v) {
        v("cardStarDId", cardStarDId);
        v("count", count);
    }
    friend bool operator==(const CCardStarData& a, const CCardStarData& b) {
        return a.cardStarDId == b.cardStarDId && a.count == b.count;
    }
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
    // At most six slots, numbered 0 to 5.
    bool Validate() const {
        if (cardStarSlot.size() > 6) return false;
        for (const auto& [slot, star] : cardStarSlot) {
            if (slot < 0 || slot > 5) return false;
        }
        return true;
    }
    friend bool operator==(const CCardStarSaveData&, const CCardStarSaveData&) = default;
};

class CCardStarMgr {
public:
    // [skill name, level] pairs a card carries into battle.
    using BuffList = std::vector<std::array<std::string, 2>>;
    // Behaviour name to three numbers.
    using BehaverList = platform::OrderedMap<std::string, std::array<int, 3>>;
    using SlotList = platform::OrderedMap<int, CCardStarData>;

    CCardStarSaveData cardStarSaveData;
    bool isSaveData = false;

    // ---- effects on a card (no effect until the star-gem rules exist) ----
    int GetCardStarAtk(const std::string& cardDId, int upLevel) const;
    int GetCardStarHP(const std::string& cardDId, int upLevel) const;
    int GetCardStarCrit(const std::string& cardDId, int upLevel) const;
    int GetCardStarDodge(const std::string& cardDId, int upLevel) const;
    BuffList GetCardStarBuffList(const std::string& cardDId, int upLevel) const;
    BehaverList GetCardStarBehaverList(const std::string& cardDId, int upLevel) const;

    // ---- load and save ----
    bool LoadData();
    bool TrySaveData();
    void SaveDataToFile();
    void SaveData() { isSaveData = true; }
};
