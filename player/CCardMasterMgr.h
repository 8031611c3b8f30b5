#pragma once
// The summoner: the player's record CCardMasterData with its five attribute levels, its
// manager (saved as "cardmaster.dat") and an enemy summoner CCardMasterElement.
// Attribute ids: 1 HP, 2 attack, 3 defence, 4 energy, 5 energy recovery.

#include <string>

#include "design_data/CCardMasterElement.h"
#include "design_data/CDesignTables.h"
#include "platform/serial/OrderedMap.h"

class CCardMasterData {
public:
    static constexpr const char* kRecordType = "CCardMasterData";
    using Config = decltype(CCardMasterInitDesignData::GetData(std::string()));

    CCardMasterData() = default;
    explicit CCardMasterData(std::string cardMasterDId);

    std::string cardMasterDId;  // fixed after construction
    int upHPLevel = 1;
    int upAtkLevel = 1;
    int upDefLevel = 1;
    int upEnergyLevel = 1;
    int upEnergyRecoverLevel = 1;

    template <typename V>
    void Reflect(V& v) {
        v("cardMasterDId", cardMasterDId);
        v("upHPLevel", upHPLevel);
        v("upAtkLevel", upAtkLevel);
        v("upDefLevel", upDefLevel);
        v("upEnergyLevel", upEnergyLevel);
        v("upEnergyRecoverLevel", upEnergyRecoverLevel);
    }
    friend bool operator==(const CCardMasterData& a, const CCardMasterData& b) {
        return a.cardMasterDId == b.cardMasterDId && a.upHPLevel == b.upHPLevel &&
               a.upAtkLevel == b.upAtkLevel && a.upDefLevel == b.upDefLevel &&
               a.upEnergyLevel == b.upEnergyLevel &&
               a.upEnergyRecoverLevel == b.upEnergyRecoverLevel;
    }

    static int GetMaxUpLevel() { return 99; }

    // Every level within 1 and 99.
    bool Validate() const {
        for (int level : {upHPLevel, upAtkLevel, upDefLevel, upEnergyLevel, upEnergyRecoverLevel}) {
            if (level < 1 || level > GetMaxUpLevel()) return false;
        }
        return true;
    }

    // The init row; logs and answers null without one.
    Config GetConfig() const;
    std::string initHP() const;
    std::string initAtk() const;
    std::string initDef() const;
    std::string initEnergy() const;
    std::string initEngryRecover() const;

    // The upgrade-table value of the attribute's level; 0 for level 0, 100 and above, or
    // a level without a row.
    double GetUpHP() const;
    double GetUpAtk() const;
    double GetUpDef() const;
    double GetUpEnergy() const;
    double GetUpEnergyRecover() const;

    // Init value + upgrade value.
    double GetHP() const;
    double GetAtk() const;
    double GetDef() const;
    double GetEnergy() const;
    double GetEnergyRecover() const;

    double GetValueByAttrId(int attrId) const;
    double GetUpValueByAttrId(int attrId) const;
    // The level, -1 for another id.
    int GetUpLevelByAttrId(int attrId) const;
    void SetUpLevelByAttrId(int attrId, int newLevel);

private:
    mutable Config config{};  // not stored
};

class CCardMasterSaveData {
public:
    static constexpr const char* kRecordType = "CCardMasterSaveData";
    static constexpr const char* saveFileName = "cardmaster.dat";

    platform::OrderedMap<std::string, CCardMasterData> cardMasters;

    template <typename V>
    void Reflect(V& v) {
        v("cardMasters", cardMasters);
    }
    friend bool operator==(const CCardMasterSaveData&, const CCardMasterSaveData&) = default;
};

class CCardMasterMgr {
public:
    std::string cardMasterDId = "1";  // the player's summoner; not stored
    CCardMasterSaveData cardMasterSaveData;
    bool isSaveData = false;

    CCardMasterData* GetCardMasterData();
    // Adds the summoner (all levels 1) when there is none; raises the flag in any case.
    bool AddCardMaster();
    bool IsCanUpgradeMaster(int attrId);
    // Spends the cost of the attribute's level and raises the level by one.
    bool UpgradeMaster(int attrId);

    bool LoadData();
    bool TrySaveData();
    void SaveDataToFile();
    void SaveData() { isSaveData = true; }
};
