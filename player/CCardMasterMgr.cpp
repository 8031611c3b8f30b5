/*
 * Computes a summoner's attributes as an initial sheet value plus the bonus of a separate upgrade
 * level per attribute, and handles buying those levels and storing them. CCardMasterData holds the
 * levels and does the sums; CCardMasterMgr finds the current summoner by cardMasterDId, takes the
 * price from CPlayerData and raises the level. Changes only set isSaveData, and TrySaveData later
 * writes the file. Attribute ids 1 to 5 mean health, attack, defence, energy and energy recovery
 * throughout.
 */
#include "player/CCardMasterMgr.h"

#include "core/CDebug.h"
#include "core/SerializeHelper.h"
#include "design_data/CTextNumber.h"
#include "player/CPlayerData.h"

namespace {

using UpgradeRow = decltype(CCardMasterUpgradeAttrDesignData::GetData(std::string()));

// The upgrade-table row of a level; levels 0 and 100 and above add nothing.
UpgradeRow PlayerUpgradeRow(int level) {
    // An empty row stands for no bonus, so a fresh summoner with all levels at 0 needs no table
    // entry.
    if (level <= 0 || level >= 100) return UpgradeRow{};
    return CCardMasterUpgradeAttrDesignData::GetData(std::to_string(level));
}

// The member pointer picks the column, so one function serves all five attributes; an empty row
// gives 0.
template <typename Field>
double UpValue(const UpgradeRow& row, Field field) {
    return row ? CTextNumber::ToDecimal((*row).*field) : 0.0;
}

using UpgradeDetail = std::remove_cvref_t<decltype(*UpgradeRow{})>;

}  // namespace

// ---- CCardMasterData ----

CCardMasterData::CCardMasterData(std::string id) : cardMasterDId(std::move(id)) {
    config = CCardMasterInitDesignData::GetData(cardMasterDId);
}

CCardMasterData::Config CCardMasterData::GetConfig() const {
    // Retries the lookup while the row is empty, which covers an object whose id was set after
    // construction. The found row is then kept.
    if (!config) config = CCardMasterInitDesignData::GetData(cardMasterDId);
    if (!config) CDebug::LogErrorFormat("cardmaster:{0} config not exist", cardMasterDId);
    return config;
}

std::string CCardMasterData::initHP() const {
    auto row = GetConfig();
    return row ? row->hp : "";
}
std::string CCardMasterData::initAtk() const {
    auto row = GetConfig();
    return row ? row->atk : "";
}
std::string CCardMasterData::initDef() const {
    auto row = GetConfig();
    return row ? row->def : "";
}
std::string CCardMasterData::initEnergy() const {
    auto row = GetConfig();
    return row ? row->engry : "";
}
std::string CCardMasterData::initEngryRecover() const {
    auto row = GetConfig();
    return row ? row->engryRecover : "";
}

// Each attribute has its own level and so reads its own table row: health at level 3 takes the hp
// cell of row "3", whatever the attack level is.
double CCardMasterData::GetUpHP() const {
    return UpValue(PlayerUpgradeRow(upHPLevel), &UpgradeDetail::hp);
}
double CCardMasterData::GetUpAtk() const {
    return UpValue(PlayerUpgradeRow(upAtkLevel), &UpgradeDetail::atk);
}
double CCardMasterData::GetUpDef() const {
    return UpValue(PlayerUpgradeRow(upDefLevel), &UpgradeDetail::def);
}
double CCardMasterData::GetUpEnergy() const {
    return UpValue(PlayerUpgradeRow(upEnergyLevel), &UpgradeDetail::engry);
}
double CCardMasterData::GetUpEnergyRecover() const {
    return UpValue(PlayerUpgradeRow(upEnergyRecoverLevel), &UpgradeDetail::engryRecover);
}

// Without an init row the initial value is "", which is no number: the values cannot be
// computed and the operation ends.
double CCardMasterData::GetHP() const {
    // Only the row of the current level is added, so the table must hold the full bonus for a
    // level and not the step from the one before. An initial "1000" and a bonus of "150" give
    // 1150.
    return CTextNumber::ToDecimal(initHP()) + GetUpHP();
}
double CCardMasterData::GetAtk() const {
    return CTextNumber::ToDecimal(initAtk()) + GetUpAtk();
}
double CCardMasterData::GetDef() const {
    return CTextNumber::ToDecimal(initDef()) + GetUpDef();
}
double CCardMasterData::GetEnergy() const {
    return CTextNumber::ToDecimal(initEnergy()) + GetUpEnergy();
}
double CCardMasterData::GetEnergyRecover() const {
    return CTextNumber::ToDecimal(initEngryRecover()) + GetUpEnergyRecover();
}

// This id order is repeated in the three switches below; changing it in one place only would make
// an upgrade read one attribute and raise another.
double CCardMasterData::GetValueByAttrId(int attrId) const {
    switch (attrId) {
        case 1:
            return GetHP();
        case 2:
            return GetAtk();
        case 3:
            return GetDef();
        case 4:
            return GetEnergy();
        case 5:
            return GetEnergyRecover();
        default:
            return 0;
    }
}

double CCardMasterData::GetUpValueByAttrId(int attrId) const {
    switch (attrId) {
        case 1:
            return GetUpHP();
        case 2:
            return GetUpAtk();
        case 3:
            return GetUpDef();
        case 4:
            return GetUpEnergy();
        case 5:
            return GetUpEnergyRecover();
        default:
            return 0;
    }
}

int CCardMasterData::GetUpLevelByAttrId(int attrId) const {
    switch (attrId) {
        case 1:
            return upHPLevel;
        case 2:
            return upAtkLevel;
        case 3:
            return upDefLevel;
        case 4:
            return upEnergyLevel;
        case 5:
            return upEnergyRecoverLevel;
        default:
            // -1 sets an unknown id apart from a real attribute still at level 0.
            return -1;
    }
}

// Stores the level without a range test and ignores unknown ids. It does not mark the data for
// saving; UpgradeMaster does that after the call.
void CCardMasterData::SetUpLevelByAttrId(int attrId, int newLevel) {
    switch (attrId) {
        case 1:
            upHPLevel = newLevel;
            break;
        case 2:
            upAtkLevel = newLevel;
            break;
        case 3:
            upDefLevel = newLevel;
            break;
        case 4:
            upEnergyLevel = newLevel;
            break;
        case 5:
            upEnergyRecoverLevel = newLevel;
            break;
        default:
            break;
    }
}

// ---- CCardMasterMgr ----

CCardMasterData* CCardMasterMgr::GetCardMasterData() {
    // The pointer leads into the stored data, so a level set through it is what the next save
    // writes. Callers test it for null, as the current id may have no entry.
    return cardMasterSaveData.cardMasters.get(cardMasterDId);
}

bool CCardMasterMgr::AddCardMaster() {
    // The id serves twice, as the key and as the constructor argument from which the entry looks
    // up its initial row.
    cardMasterSaveData.cardMasters.try_emplace(cardMasterDId, cardMasterDId);
    isSaveData = true;
    return true;
}

// Tests everything an upgrade needs without changing anything, so it can also be asked just to
// show whether the upgrade is possible.
bool CCardMasterMgr::IsCanUpgradeMaster(int attrId) {
    CCardMasterData* master = GetCardMasterData();
    if (!master || attrId < 1 || attrId > 5) return false;
    int level = master->GetUpLevelByAttrId(attrId);
    // The last level that can still be raised is one below the maximum; at the maximum the answer
    // is false.
    if (level > CCardMasterData::GetMaxUpLevel() - 1) return false;
    // The price is filed under the level being left, not the one being reached: going from 3 to 4
    // costs row "3", and the first upgrade costs row "0".
    auto cost = CCardMasterUpgradeSpendDesignData::GetData(std::to_string(level));
    if (!cost) return false;
    CPlayerData* player = CPlayerData::GetInstance();
    return player->IsHaveDiamond(CTextNumber::ToInt(cost->diamond)) &&
           player->IsHaveGold(CTextNumber::ToInt(cost->gold)) &&
           player->IsHaveVitStone(CTextNumber::ToInt(cost->vitStone)) &&
           player->IsHaveSoulStone(CTextNumber::ToInt(cost->soulStone)) &&
           player->IsHaveMasterExp(CTextNumber::ToInt(cost->exp));
}

bool CCardMasterMgr::UpgradeMaster(int attrId) {
    // This test must come first. It makes sure that the summoner and the price row exist, which
    // the lines below use without a null test, and that all five amounts are there before the
    // first is taken.
    if (!IsCanUpgradeMaster(attrId)) return false;
    CCardMasterData* master = GetCardMasterData();
    int level = master->GetUpLevelByAttrId(attrId);
    auto cost = CCardMasterUpgradeSpendDesignData::GetData(std::to_string(level));
    CPlayerData* player = CPlayerData::GetInstance();
    // Prices are positive in the sheet and are passed negated, so a price of 50 becomes a change
    // of -50.
    if (!player->ModifyDiamond(-CTextNumber::ToInt(cost->diamond), true)) return false;
    if (!player->ModifyGold(-CTextNumber::ToInt(cost->gold), true)) return false;
    if (!player->ModifyVitStone(-CTextNumber::ToInt(cost->vitStone), true)) return false;
    if (!player->ModifySoulStone(-CTextNumber::ToInt(cost->soulStone), true)) return false;
    if (!player->ModifyMasterExp(-CTextNumber::ToInt(cost->exp), true)) return false;
    // The level rises only after all five payments went through, and by exactly one from the level
    // whose price was paid.
    master->SetUpLevelByAttrId(attrId, level + 1);
    isSaveData = true;
    return true;
}

bool CCardMasterMgr::LoadData() {
    // Loading and saving must build the file name in the same way, from the same base name, or
    // saved levels would not be found again.
    SerializeHelper::FileToObject(
        CPlayerData::GetInstance()->GetSaveFileName(CCardMasterSaveData::saveFileName),
        cardMasterSaveData);
    return true;
}

// Several changes between two calls cost one write. False means that nothing was waiting to be
// saved.
bool CCardMasterMgr::TrySaveData() {
    if (!isSaveData) return false;
    SaveDataToFile();
    // Cleared after the write, so an exception thrown while writing leaves the data marked for the
    // next attempt.
    isSaveData = false;
    return true;
}

// Writes whether or not anything changed and leaves isSaveData as it is; TrySaveData is the call
// that looks after the flag.
void CCardMasterMgr::SaveDataToFile() {
    SerializeHelper::ObjectToFile(cardMasterSaveData, CPlayerData::GetInstance()->GetSaveFileName(
                                                          CCardMasterSaveData::saveFileName));
}
