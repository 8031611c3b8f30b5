#pragma once
// CPlayerData: the one object through which the game reads and changes what the player
// owns and has chosen. It holds the currency and history records, owns the card, star-gem,
// reward, system-open and summoner managers, names, loads and writes the six files of a
// save slot (at most one write per file per frame), and sets up a new player.
//
// The instance lives in CMain::playerData; GetInstance creates it on first use, ClearData
// replaces it whole. Tests start from a fresh facade with CPlayerData::ResetForTests.

#include <string>
#include <vector>

#include "design_data/CCardRewardData.h"
#include "player/CCardData.h"
#include "player/CCardMasterMgr.h"
#include "player/CCardMgr.h"
#include "player/CCardRewardMgr.h"
#include "player/CCardStarMgr.h"
#include "player/CCardSystemOpenMgr.h"
#include "player/CCharData.h"
#include "player/CHistoryData.h"
#include "player/CPlayerHubHooks.h"

class CPlayerData {
public:
    static constexpr const char* defaultSaveSlot = "1";

    CPlayerData();
    CPlayerData(const CPlayerData&) = delete;
    CPlayerData& operator=(const CPlayerData&) = delete;

    // ---- access and slots ----
    // The instance in CMain::playerData, created first when there is none.
    static CPlayerData* GetInstance();
    // Replaces the instance with a fresh one (every record and manager at its defaults).
    static void ClearData();
    // Drops the instance, removes the hub hooks and gives CMain::rewardMgr a fresh stage
    // progress: the next GetInstance starts a fresh player. For tests only.
    static void ResetForTests();

    // Loads a slot into this instance. A slot text that is not a decimal integer is logged
    // and slot "1" is loaded (and stored) instead.
    void LoadData(const std::string& saveSlot);
    // Sets the slot and stores it in the preference "saveslot"; a text that is not a
    // decimal integer is logged and replaced by "1".
    void SetSavelot(const std::string& newSavelot);
    const std::string& GetSaveSlot() const { return saveSlot; }
    // "sav{0:D3}" of the slot's integer. Throws std::invalid_argument for a text that is
    // not a decimal integer: no file name can be formed from it.
    static std::string GetSaveFileNamePrefix(const std::string& saveSlot);
    static std::string GetSaveFileName(const std::string& saveSlot, const std::string& fileName);
    // The per-slot name of a file of the current slot.
    std::string GetSaveFileName(const std::string& fileName) const;
    static std::string GetSaveIntroFileName(const std::string& saveSlot);
    static std::vector<std::string> GetSaveIntroFiles();
    // Whether a text is the decimal text of a 32-bit integer (a valid slot).
    static bool IsSaveSlotText(const std::string& text);

    // The per-frame autosave: writes each file whose dirty flag is raised, then clears the
    // flag. Writes nothing while no slot is loaded.
    void TrySaveModuleData();
    // Sets the slot and writes all six files at once (clears no flag).
    void SaveData(const std::string& saveSlot);
    void SaveModuleDataImmediate();

    bool LoadCharData();
    bool LoadHistoryData();
    void SaveCharDataToFile();
    void SaveHistoryDataToFile();
    bool TrySaveCharData();
    bool TrySaveHistoryData();
    void SaveCharData() { isSaveCharData = true; }
    void SaveHistoryData() { isSaveHistoryData = true; }

    CCharData& GetCharData() { return charData; }
    CHistoryData& GetHistoryData() { return historyData; }
    CCardMgr& GetCardMgr() { return cardMgr; }
    CCardStarMgr& GetCardStarMgr() { return cardStarMgr; }
    CCardRewardMgr& GetCardRewardMgr() { return cardRewardMgr; }
    CCardSystemOpenMgr& GetCardSystemOpenMgr() { return cardSystemOpenMgr; }
    CCardMasterMgr& GetCardMasterMgr() { return cardMasterMgr; }

    // ---- settings (each setter raises isSaveCharData) ----
    int GetBattleSpeedSelectIndex() const { return charData.battleSpeedSelectIndex; }
    void SetBattleSpeedSelectIndex(int index);
    int GetBigBattleSpeedSelectIndex() const { return charData.bigBattleSpeedSelectIndex; }
    void SetBigBattleSpeedSelectIndex(int index);
    bool IsAutoBattle() const { return charData.isAutoBattle; }
    void SetAutoBattle(bool flag);
    bool IsAutoDecomposeCard() const { return charData.isAutoDecomposeCard; }
    void SetAutoDecomposeCard(bool flag);
    int GetStoryIndex() const { return charData.storyIndex; }
    void SetStoryIndex(int index);
    int GetRevertZGkaFlag() const { return charData.revertZGkaFlag; }
    void SetRevertZGkaFlag(int flag);
    int GetRevertQGkaFlag() const { return charData.revertQGkaFlag; }
    void SetRevertQGkaFlag(int flag);
    void InitRevertGkaFlag();

    // ---- currencies ----
    // Modify*: adds a signed delta. Refused (false, nothing changes) when the balance
    // would fall below 0; a gain beyond the cap stops at the cap. With isUpdateText the
    // top bar shows the new balance. IsHave*: the balance is at least the amount.
    int GetGold() const { return charData.gold; }
    void SetGold(int value);
    bool ModifyGold(int delta, bool isUpdateText);
    bool IsHaveGold(int amount) const { return charData.gold >= amount; }
    int GetDiamond() const { return charData.diamond; }
    void SetDiamond(int value);
    bool ModifyDiamond(int delta, bool isUpdateText);
    bool IsHaveDiamond(int amount) const { return charData.diamond >= amount; }
    int GetVitStone() const { return charData.vitStone; }
    void SetVitStone(int value);
    bool ModifyVitStone(int delta, bool isUpdateText);
    bool IsHaveVitStone(int amount) const { return charData.vitStone >= amount; }
    int GetSoulStone() const { return charData.soulStone; }
    void SetSoulStone(int value);
    bool ModifySoulStone(int delta, bool isUpdateText);
    bool IsHaveSoulStone(int amount) const { return charData.soulStone >= amount; }
    int GetStarStone() const { return charData.starStone; }
    void SetStarStone(int value);
    bool ModifyStarStone(int delta, bool isUpdateText);
    bool IsHaveStarStone(int amount) const { return charData.starStone >= amount; }
    int GetMasterExp() const { return charData.masterExp; }
    void SetMasterExp(int value);
    bool ModifyMasterExp(int delta, bool isUpdateText);
    bool IsHaveMasterExp(int amount) const { return charData.masterExp >= amount; }

    // ---- history ----
    void UpdateDrawCardTimesHistory(int times);
    void UpdateAdTimesHistory(int times);

    // ---- new player ----
    void SimHeroSystem();
    void SimCreateCards();
    void SimCreateCardStars() {}
    void SimCreateSpeedCardGroup();
    void SimCreateProCardGroup();

    // ---- cards and decks (CCardMgr) ----
    bool IsExistNewCard() const { return cardMgr.IsExistNewCard(); }
    std::vector<std::string> GetNewCardList() const { return cardMgr.GetNewCardList(); }
    void ClearNewCardList() { cardMgr.ClearNewCardList(); }
    bool IsHistoryCard(const std::string& id) const { return cardMgr.IsHistoryCard(id); }
    bool IsCanCombineCard(const std::string& id, int q) { return cardMgr.IsCanCombineCard(id, q); }
    int CombineAllCard(const std::string& id, int q) { return cardMgr.CombineAllCard(id, q); }
    bool CombineCard(const std::string& id, int q, int n) { return cardMgr.CombineCard(id, q, n); }
    bool IsCanUpgradeCard(const std::string& id, int q) { return cardMgr.IsCanUpgradeCard(id, q); }
    bool IsAnyCardCanUpgrade() { return cardMgr.IsAnyCardCanUpgrade(); }
    bool UpgradeCard(const std::string& id, int q, CCardData*& out) {
        return cardMgr.UpgradeCard(id, q, out);
    }
    bool IsCanEvoCard(const std::string& id, int q) { return cardMgr.IsCanEvoCard(id, q); }
    bool IsAnyCardCanEvo() { return cardMgr.IsAnyCardCanEvo(); }
    bool EvoCard(const std::string& id, int q, CCardData*& out) {
        return cardMgr.EvoCard(id, q, out);
    }
    bool IsDecomposeInclueGroupCard(const std::string& id, int q, int n) {
        return cardMgr.IsDecomposeInclueGroupCard(id, q, n);
    }
    bool DecomposeCard(const std::string& id, int q, int n, std::vector<CCardRewardData>& out) {
        return cardMgr.DecomposeCard(id, q, n, out);
    }
    // Decomposes and adds the credited amounts to rewards; false, rewards untouched, when
    // the decomposition is refused.
    bool DecomposeCard(const std::string& cardDId, int quality, int count,
                       CCardRewardMgr::RewardMap& rewards);
    // Decomposes every level-0 stack of the card quality index; one reward per kind.
    bool DecomposeCardByConfQuality(int confQuality, std::vector<CCardRewardData>& outRewards);
    std::vector<CCardData*> GetCardListByConfQuality(int qualityIndex) {
        return cardMgr.GetCardListByConfQuality(qualityIndex);
    }
    CCardData* GetCardData(const std::string& id, int q) { return cardMgr.GetCardData(id, q); }
    int GetAllCardCount() const { return cardMgr.GetAllCardCount(); }
    std::vector<std::string> GetCardDIdList() const { return cardMgr.GetCardDIdList(); }
    std::vector<CCardData*> GetCardList() { return cardMgr.GetCardList(); }
    std::vector<CCardData*> GetUpgradeCardList() { return cardMgr.GetUpgradeCardList(); }
    std::vector<CCardData*> GetEvoCardList() { return cardMgr.GetEvoCardList(); }
    std::vector<CCardData> GetBigBattleCardList() { return cardMgr.GetBigBattleCardList(); }
    std::vector<CCardData*> GetCardListGroupByMaxQuality() {
        return cardMgr.GetCardListGroupByMaxQuality();
    }
    std::vector<CCardData> GetCardListByCardDId(const std::string& id, const std::string& group) {
        return cardMgr.GetCardListByCardDId(id, group);
    }
    std::vector<CCardData*> GetCardListByGroupId(const std::string& group) {
        return cardMgr.GetCardListByGroupId(group);
    }
    std::vector<CCardData> GetLeftCardList(const std::string& group) {
        return cardMgr.GetLeftCardList(group);
    }
    std::vector<std::string> GetCardGroupIdList() const { return cardMgr.GetCardGroupIdList(); }
    int GetCardGroupCardCountByType(const std::string& group, const std::string& cardType) {
        return cardMgr.GetCardGroupCardCountByType(group, cardType);
    }
    CCardGroup* GetCardGroup(const std::string& group) { return cardMgr.GetCardGroup(group); }
    void DeleteCardGroup(const std::string& group) { cardMgr.DeleteCardGroup(group); }
    bool ChangeCardGroupName(const std::string& group, const std::string& name) {
        return cardMgr.ChangeCardGroupName(group, name);
    }
    int CheckCanAddCardToGroup(const std::string& group, const std::string& id, int q) {
        return cardMgr.CheckCanAddCardToGroup(group, id, q);
    }
    bool AddCardToGroup(const std::string& group, const std::string& id, int q) {
        return cardMgr.AddCardToGroup(group, id, q);
    }
    bool RemoveCardFromGroup(const std::string& group, const std::string& id, int q) {
        return cardMgr.RemoveCardFromGroup(group, id, q);
    }
    void SortCardGroup(const std::string& group) { cardMgr.SortCardGroup(group); }
    void ClearCardGroup(const std::string& group) { cardMgr.ClearCardGroup(group); }
    int GetCardGroupAllCardCount(const std::string& group) {
        return cardMgr.GetCardGroupAllCardCount(group);
    }
    bool IsFinishCardGroup(const std::string& group) { return cardMgr.IsFinishCardGroup(group); }
    std::vector<CCardData> OpenCardPack(const std::string& cardPackId, int count) {
        return cardMgr.OpenCardPack(cardPackId, count);
    }
    void FillDefaultCardData(const std::string& group, std::vector<CCardData>& listCards) {
        cardMgr.FillDefaultCardData(group, listCards);
    }
    // Adds obtained cards: a never-owned id enters the new-card list.
    bool AddCard(const std::string& cardDId, int quality, int count) {
        return cardMgr.AddCard(cardDId, quality, count, false);
    }
    // Empties and fills the deck by its type (2 pro, 1 speed), then sorts it.
    void AutoMakeCardGroupAll(const std::string& cardGroupId);
    // Fills the deck by its type without emptying it, then sorts it.
    void AutoMakeCardGroup(const std::string& cardGroupId);
    // Fills the deck when it exists and is not full.
    void CheckAutoMakeCardGroup(const std::string& cardGroupId);

    // ---- star gems (CCardStarMgr) ----
    int GetCardStarAtk(const std::string& id, int upLevel) const {
        return cardStarMgr.GetCardStarAtk(id, upLevel);
    }
    int GetCardStarHP(const std::string& id, int upLevel) const {
        return cardStarMgr.GetCardStarHP(id, upLevel);
    }
    int GetCardStarCrit(const std::string& id, int upLevel) const {
        return cardStarMgr.GetCardStarCrit(id, upLevel);
    }
    int GetCardStarDodge(const std::string& id, int upLevel) const {
        return cardStarMgr.GetCardStarDodge(id, upLevel);
    }
    CCardStarMgr::BuffList GetCardStarBuffList(const std::string& id, int upLevel) const {
        return cardStarMgr.GetCardStarBuffList(id, upLevel);
    }
    CCardStarMgr::BehaverList GetCardStarBehaverList(const std::string& id, int upLevel) const {
        return cardStarMgr.GetCardStarBehaverList(id, upLevel);
    }
    CCardStarMgr::BuffList GetCardStarMasterBuffList() const {
        return cardStarMgr.GetCardStarMasterBuffList();
    }
    double GetCardStarBattleSpeed() const { return cardStarMgr.GetCardStarBattleSpeed(); }
    int GetCardStarBattleRewardPercent() const {
        return cardStarMgr.GetCardStarBattleRewardPercent();
    }
    CCardStarData* GetCardStarData(const std::string& id) {
        return cardStarMgr.GetCardStarData(id);
    }
    std::vector<CCardStarData*> GetCardStarList() { return cardStarMgr.GetCardStarList(); }
    int GetAllCardStarCount() const { return cardStarMgr.GetAllCardStarCount(); }
    int GetCardStarCount(const std::string& id) const { return cardStarMgr.GetCardStarCount(id); }
    CCardStarMgr::SlotList GetCardStarSlotList() const { return cardStarMgr.GetCardStarSlotList(); }
    CCardStarData* GetSlotCardStar(int slotIndex) { return cardStarMgr.GetSlotCardStar(slotIndex); }
    int GetSlotCardStarCountByType(const std::string& type) const {
        return cardStarMgr.GetSlotCardStarCountByType(type);
    }
    int GetSlotCardStarCount(const std::string& id) const {
        return cardStarMgr.GetSlotCardStarCount(id);
    }
    std::vector<CCardStarData> GetLeftCardStarList() const {
        return cardStarMgr.GetLeftCardStarList();
    }
    bool AddCardStar(const std::string& id) { return cardStarMgr.AddCardStar(id); }
    bool AddCardStar(const std::string& id, int count) {
        return cardStarMgr.AddCardStar(id, count);
    }
    bool RemoveCardStar(const std::string& id, int count) {
        return cardStarMgr.RemoveCardStar(id, count);
    }
    bool IsCanEquipCardStar(const std::string& id) const {
        return cardStarMgr.IsCanEquipCardStar(id);
    }
    int CheckEquipCardStar(const std::string& id) const {
        return cardStarMgr.CheckEquipCardStar(id);
    }
    bool IsAnyCardStarCanEquip() const { return cardStarMgr.IsAnyCardStarCanEquip(); }
    bool EquipCardStar(const std::string& id, int slotIndex) {
        return cardStarMgr.EquipCardStar(id, slotIndex);
    }
    bool UnEquipCardStar(int slotIndex) { return cardStarMgr.UnEquipCardStar(slotIndex); }
    bool IsCanDecomposeCardStar(const std::string& id, int count) const {
        return cardStarMgr.IsCanDecomposeCardStar(id, count);
    }
    bool IsDecomposeInclueSlotCardStar(const std::string& id, int count) const {
        return cardStarMgr.IsDecomposeInclueSlotCardStar(id, count);
    }
    bool DecomposeCardStar(const std::string& id, int count, std::vector<CCardRewardData>& out) {
        return cardStarMgr.DecomposeCardStar(id, count, out);
    }
    void RemoveCardStarFromSlot(const std::string& id) { cardStarMgr.RemoveCardStarFromSlot(id); }
    bool IsCanExchangeCardStar(const std::string& id, int count) const {
        return cardStarMgr.IsCanExchangeCardStar(id, count);
    }
    bool ExchangeCardStar(const CCardStarMgr::ExchangeList& list, std::string& newCardStarDId) {
        return cardStarMgr.ExchangeCardStar(list, newCardStarDId);
    }

    // ---- rewards (CCardRewardMgr) ----
    void SendCardRewards(const std::vector<CCardRewardData>* listReward) {
        cardRewardMgr.SendReward(listReward);
    }
    void SendCardRewards(const std::vector<CCardRewardData>& listReward) {
        cardRewardMgr.SendReward(&listReward);
    }

    // ---- systems (CCardSystemOpenMgr) ----
    bool IsSystemOpen(int systemIndex) const { return cardSystemOpenMgr.IsSystemOpen(systemIndex); }
    std::vector<int> CheckSystemOpen() { return cardSystemOpenMgr.CheckSystemOpen(); }
    void DebugAllSystemOpen();

    // ---- summoner (CCardMasterMgr) ----
    CCardMasterData* GetCardMasterData() { return cardMasterMgr.GetCardMasterData(); }
    bool IsCanUpgradeMaster(int attrId) { return cardMasterMgr.IsCanUpgradeMaster(attrId); }
    bool UpgradeMaster(int attrId) { return cardMasterMgr.UpgradeMaster(attrId); }

    // ---- state (public as the design lists it) ----
    bool isSaveCharData = false;
    const std::string charSaveFileName = "char.dat";
    bool isSaveHistoryData = false;
    const std::string historySaveFileName = "history.dat";
    bool isLoadData = false;

private:
    bool ModifyCurrency(int CCharData::*field, int cap, int delta, bool isUpdateText,
                        CPlayerHubHooks::Currency currency);
    void SetCurrency(int CCharData::*field, int value);

    std::string saveSlot;
    CCharData charData;
    CHistoryData historyData;
    CCardMgr cardMgr;
    CCardStarMgr cardStarMgr;
    CCardRewardMgr cardRewardMgr;
    CCardSystemOpenMgr cardSystemOpenMgr;
    CCardMasterMgr cardMasterMgr;
};
