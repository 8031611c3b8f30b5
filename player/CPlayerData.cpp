/*
 * Holds the player's records and managers behind one instance and moves them between memory and
 * the files of a save slot. Changes to currencies, settings and counters go into charData or
 * historyData and raise a dirty flag; TrySaveModuleData, run each frame, writes the flagged files
 * and lowers their flags. File names are formed from saveSlot, so a slot must be set before
 * anything is loaded or written. The rest sets up a new player, fills decks and decomposes cards
 * by combining calls to the managers.
 */
#include "player/CPlayerData.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/SerializeHelper.h"
#include "design_data/CTextNumber.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Preferences.h"
#include "player/CCardRewardMgr.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"

// ---- construction and access ----

CPlayerData::CPlayerData() {
    // Records and managers start at their defaults (member initialisers); then the
    // preferences a first run needs, without touching those already set.
    if (!platform::Preferences::HasKey("music")) platform::Preferences::SetInt("music", 1);
    if (!platform::Preferences::HasKey("sound")) platform::Preferences::SetInt("sound", 1);
    if (!platform::Preferences::HasKey("frame")) platform::Preferences::SetInt("frame", 3);
}

CPlayerData* CPlayerData::GetInstance() {
    if (!CMain::playerData) CMain::playerData = new CPlayerData();
    return CMain::playerData;
}

// Pointers and references taken from the old instance dangle after this call, so callers must
// fetch GetInstance again. The new instance has an empty saveSlot, which keeps the autosave idle
// until a slot is set.
void CPlayerData::ClearData() {
    // Whatever the dropped instance had not written yet is lost, as a slot load intends.
    delete CMain::playerData;
    CMain::playerData = new CPlayerData();
}

void CPlayerData::ResetForTests() {
    delete CMain::playerData;
    // Left null rather than rebuilt, so that the constructor runs in the next GetInstance and sees
    // the preferences as the test has set them by then.
    CMain::playerData = nullptr;
    delete CMain::rewardMgr;
    CMain::rewardMgr = new CRewardManager();
    CPlayerHubHooks::Reset();
}

// ---- slots ----

bool CPlayerData::IsSaveSlotText(const std::string& text) {
    // Refused before TryInt is asked, so "+1" is no slot whatever the parser accepts.
    if (text.empty() || text.front() == '+') return false;
    int value = 0;
    return CTextNumber::TryInt(text, value);
}

void CPlayerData::LoadData(const std::string& slot) {
    // 1.
    isLoadData = true;
    // Must come before the loads: they build their file names from saveSlot, and an empty one
    // makes GetSaveFileNamePrefix throw. Nothing in this method resets records or lowers dirty
    // flags; a fresh start comes from ClearData.
    SetSavelot(slot);
    // 2. Each file on its own: a missing or unreadable file leaves its fresh record and
    // the next file still loads.
    LoadCharData();
    CDebug::Log("Char LoadData Succeed!");
    LoadHistoryData();
    CDebug::Log("History LoadData Succeed!");
    cardMgr.LoadData();
    CDebug::Log("Card LoadData Succeed!");
    cardStarMgr.LoadData();
    CDebug::Log("CardStar LoadData Succeed!");
    // This manager takes its file name from GetInstance(), not from this object, so LoadData has
    // to run on the instance held in CMain::playerData.
    cardSystemOpenMgr.LoadData();
    CDebug::Log("CardSystemOpen LoadData Succeed!");
    cardMasterMgr.LoadData();
    CDebug::Log("CardMaster LoadData Succeed!");
}

void CPlayerData::SetSavelot(const std::string& newSavelot) {
    if (IsSaveSlotText(newSavelot)) {
        saveSlot = newSavelot;
    } else {
        // No file name can be formed from such a text; slot 1 keeps the game starting.
        CDebug::LogErrorFormat("saveslot:{0} is not an integer, slot {1} is used instead",
                               newSavelot, defaultSaveSlot);
        saveSlot = defaultSaveSlot;
    }
    // Stored on both paths, so after a refused text the preference holds "1" and not the bad text.
    platform::Preferences::SetString("saveslot", saveSlot);
}

std::string CPlayerData::GetSaveFileNamePrefix(const std::string& slot) {
    if (!IsSaveSlotText(slot)) {
        throw std::invalid_argument("save slot is not an integer: \"" + slot + "\"");
    }
    // Slot "7" gives "sav007", "-5" gives "sav-005" and "1234" gives "sav1234", as three digits
    // are a minimum. The magnitude is taken in 64 bits because negating -2147483648 would overflow
    // an int.
    int number = CTextNumber::ToInt(slot);
    // "D3": at least three digits, the sign before them.
    std::int64_t magnitude = number < 0 ? -static_cast<std::int64_t>(number) : number;
    return fmt::format("sav{0}{1:03d}", number < 0 ? "-" : "", magnitude);
}

std::string CPlayerData::GetSaveFileName(const std::string& slot, const std::string& fileName) {
    return fmt::format("{0}_{1}", GetSaveFileNamePrefix(slot), fileName);
}

std::string CPlayerData::GetSaveFileName(const std::string& fileName) const {
    return GetSaveFileName(saveSlot, fileName);
}

std::string CPlayerData::GetSaveIntroFileName(const std::string& slot) {
    return fmt::format("{0}_intro.dat", GetSaveFileNamePrefix(slot));
}

std::vector<std::string> CPlayerData::GetSaveIntroFiles() {
    // The pattern matches the ending that GetSaveIntroFileName gives, so the two must change
    // together.
    return SerializeHelper::GetSaveFiles("*_intro.dat");
}

// ---- writing ----

void CPlayerData::TrySaveModuleData() {
    // Before the first slot load there is no file to write to.
    if (saveSlot.empty()) return;
    // The files written this frame share one flush of the folder.
    platform::AtomicWriteBatch batch;
    // 1. and 2.
    TrySaveCharData();
    TrySaveHistoryData();
    // 3.
    cardMgr.TrySaveData();
    // Each manager checks its own flag, so a frame without changes writes nothing. cardRewardMgr
    // has no call here because it is not among the six saved files.
    cardStarMgr.TrySaveData();
    cardSystemOpenMgr.TrySaveData();
    cardMasterMgr.TrySaveData();
}

// Saving to another slot also makes it the current one: later autosaves go there too. A text that
// is no integer ends up writing slot 1.
void CPlayerData::SaveData(const std::string& slot) {
    SetSavelot(slot);
    SaveModuleDataImmediate();
}

// Writes whatever the dirty flags say and leaves them raised, so the next TrySaveModuleData writes
// the flagged files once more. Unlike that method it has no check for an empty slot; the first
// file name would throw std::invalid_argument, so a slot must be set.
void CPlayerData::SaveModuleDataImmediate() {
    platform::AtomicWriteBatch batch;  // one flush of the folder for the six files
    SaveCharDataToFile();
    CDebug::Log("Char SaveData Succeed!");
    SaveHistoryDataToFile();
    CDebug::Log("History SaveData Succeed!");
    cardMgr.SaveDataToFile();
    CDebug::Log("Card SaveData Succeed!");
    cardStarMgr.SaveDataToFile();
    CDebug::Log("CardStar SaveData Succeed!");
    cardSystemOpenMgr.SaveDataToFile();
    CDebug::Log("CardSystemOpen SaveData Succeed!");
    cardMasterMgr.SaveDataToFile();
    CDebug::Log("CardMaster SaveData Succeed!");
}

bool CPlayerData::LoadCharData() {
    SerializeHelper::FileToObject(GetSaveFileName(charSaveFileName), charData);
    // True does not tell whether a file was read; the result of FileToObject is not passed on.
    return true;
}

bool CPlayerData::LoadHistoryData() {
    SerializeHelper::FileToObject(GetSaveFileName(historySaveFileName), historyData);
    return true;
}

void CPlayerData::SaveCharDataToFile() {
    SerializeHelper::ObjectToFile(charData, GetSaveFileName(charSaveFileName));
}

void CPlayerData::SaveHistoryDataToFile() {
    SerializeHelper::ObjectToFile(historyData, GetSaveFileName(historySaveFileName));
}

bool CPlayerData::TrySaveCharData() {
    if (!isSaveCharData) return false;
    SaveCharDataToFile();
    // Lowered only after the write returns; if the write throws, the flag stays raised and the
    // next autosave tries again.
    isSaveCharData = false;
    return true;
}

bool CPlayerData::TrySaveHistoryData() {
    if (!isSaveHistoryData) return false;
    SaveHistoryDataToFile();
    isSaveHistoryData = false;
    return true;
}

// ---- settings ----

void CPlayerData::SetBattleSpeedSelectIndex(int index) {
    // Stored as given, without a range check. CCharData::Validate accepts 0 to 2 for both speed
    // choices, so callers must keep to that range.
    charData.battleSpeedSelectIndex = index;
    isSaveCharData = true;
}

void CPlayerData::SetBigBattleSpeedSelectIndex(int index) {
    charData.bigBattleSpeedSelectIndex = index;
    isSaveCharData = true;
}

void CPlayerData::SetAutoBattle(bool flag) {
    charData.isAutoBattle = flag;
    isSaveCharData = true;
}

void CPlayerData::SetAutoDecomposeCard(bool flag) {
    charData.isAutoDecomposeCard = flag;
    isSaveCharData = true;
}

void CPlayerData::SetStoryIndex(int index) {
    charData.storyIndex = index;
    isSaveCharData = true;
}

void CPlayerData::SetRevertZGkaFlag(int flag) {
    charData.revertZGkaFlag = flag;
    isSaveCharData = true;
}

void CPlayerData::SetRevertQGkaFlag(int flag) {
    charData.revertQGkaFlag = flag;
    isSaveCharData = true;
}

void CPlayerData::InitRevertGkaFlag() {
    // Without stage progress nothing is decided: the flags stay 0 and a later call can still set
    // them.
    if (!CMain::rewardMgr) return;
    if (charData.revertZGkaFlag == 0) {
        // Decided once, from the progress at that moment: last stage 82 gives 1, 83 gives 2. A
        // flag that is already 1 or 2 is kept however far the player gets later.
        charData.revertZGkaFlag = CMain::rewardMgr->GetLastGkaIndex(1) < 83 ? 1 : 2;
    }
    if (charData.revertQGkaFlag == 0) {
        charData.revertQGkaFlag = CMain::rewardMgr->GetLastGkaIndex(2) < 5 ? 1 : 2;
    }
    isSaveCharData = true;
}

// ---- currencies ----

bool CPlayerData::ModifyCurrency(int CCharData::*field, int cap, int delta, bool isUpdateText,
                                 CPlayerHubHooks::Currency currency) {
    // 1. In 64 bits, so a gain near the cap is capped instead of wrapping round.
    std::int64_t r = static_cast<std::int64_t>(charData.*field) + delta;
    // Leaves before the balance, the dirty flag or the top bar is touched, so a spend can be tried
    // without asking IsHave* first. With a balance of 100, a delta of -100 passes and leaves 0,
    // while -101 is refused.
    if (r < 0) return false;
    // 2.
    charData.*field = static_cast<int>(r > cap ? cap : r);
    // 3.
    isSaveCharData = true;
    // 4.
    if (isUpdateText) CPlayerHubHooks::UpdateTopBarText(currency, std::to_string(charData.*field));
    // 5. A gain lets the hub's red dots show again.
    if (delta > 0) {
        using C = CPlayerHubHooks::Currency;
        // Tests the sign of the delta, not the stored change, so a gain swallowed by the cap still
        // counts. Gold matches both this test and the next, which is why they are separate ifs;
        // diamond, star stone and master exp match neither.
        if (currency == C::Gold || currency == C::VitStone) {
            CUtil::UpdateUpgradeButtonFlag(false);
        }
        if (currency == C::Gold || currency == C::SoulStone) {
            CUtil::UpdateEvoButtonFlag(false);
        }
    }
    // 6.
    return true;
}

// Overwrites the balance without the cap, the check for negatives, the top bar or the red dots of
// ModifyCurrency. The caller must pass a value from 0 to the cap, the range CCharData::Validate
// accepts.
void CPlayerData::SetCurrency(int CCharData::*field, int value) {
    charData.*field = value;
    isSaveCharData = true;
}

void CPlayerData::SetGold(int value) {
    SetCurrency(&CCharData::gold, value);
}
void CPlayerData::SetDiamond(int value) {
    SetCurrency(&CCharData::diamond, value);
}
void CPlayerData::SetVitStone(int value) {
    SetCurrency(&CCharData::vitStone, value);
}
void CPlayerData::SetSoulStone(int value) {
    SetCurrency(&CCharData::soulStone, value);
}
void CPlayerData::SetStarStone(int value) {
    SetCurrency(&CCharData::starStone, value);
}
void CPlayerData::SetMasterExp(int value) {
    SetCurrency(&CCharData::masterExp, value);
}

// Each Modify* wrapper ties together a field, its cap and its hub currency. The three must name
// the same currency, or the top bar would show one balance under another's label.
bool CPlayerData::ModifyGold(int delta, bool isUpdateText) {
    return ModifyCurrency(&CCharData::gold, CCharData::maxGold, delta, isUpdateText,
                          CPlayerHubHooks::Currency::Gold);
}
bool CPlayerData::ModifyDiamond(int delta, bool isUpdateText) {
    return ModifyCurrency(&CCharData::diamond, CCharData::maxDiamond, delta, isUpdateText,
                          CPlayerHubHooks::Currency::Diamond);
}
bool CPlayerData::ModifyVitStone(int delta, bool isUpdateText) {
    return ModifyCurrency(&CCharData::vitStone, CCharData::maxVitStone, delta, isUpdateText,
                          CPlayerHubHooks::Currency::VitStone);
}
bool CPlayerData::ModifySoulStone(int delta, bool isUpdateText) {
    return ModifyCurrency(&CCharData::soulStone, CCharData::maxSoulStone, delta, isUpdateText,
                          CPlayerHubHooks::Currency::SoulStone);
}
bool CPlayerData::ModifyStarStone(int delta, bool isUpdateText) {
    return ModifyCurrency(&CCharData::starStone, CCharData::maxStarStone, delta, isUpdateText,
                          CPlayerHubHooks::Currency::StarStone);
}
bool CPlayerData::ModifyMasterExp(int delta, bool isUpdateText) {
    return ModifyCurrency(&CCharData::masterExp, CCharData::maxMasterExp, delta, isUpdateText,
                          CPlayerHubHooks::Currency::MasterExp);
}

// ---- history ----

void CPlayerData::UpdateDrawCardTimesHistory(int times) {
    // kMaxCounter is also the upper limit in CHistoryData::Validate, so the cap used for adding
    // and the one used for checking have to stay the same.
    historyData.drawCardTimes =
        CSavedBounds::AddCapped(historyData.drawCardTimes, times, CSavedBounds::kMaxCounter);
    isSaveHistoryData = true;
}

void CPlayerData::UpdateAdTimesHistory(int times) {
    historyData.adTimes =
        CSavedBounds::AddCapped(historyData.adTimes, times, CSavedBounds::kMaxCounter);
    isSaveHistoryData = true;
}

// ---- new player ----

void CPlayerData::SimHeroSystem() {
    // 1.
    CDebug::Log("SimHeroSystem");
    // 2.
    if (cardMgr.GetCardGroupCount() == 0) {
        // The deck comes first, then the cards, then the automatic fill, which needs both. The
        // gift depends on an empty collection as well, so a player who owns cards but has no deck
        // gets the deck without a second gift.
        cardMgr.CreateCardGroup(CCardMgr::defaultCardGroup, "", 1);
        if (cardMgr.GetAllCardCount() == 0) {
            SimCreateCards();
            SimCreateSpeedCardGroup();
        }
        SimCreateCardStars();
    }
    // 3.
    if (!cardMasterMgr.GetCardMasterData()) cardMasterMgr.AddCardMaster();
    // 4.
    int last = CMain::rewardMgr ? CMain::rewardMgr->GetLastGkaIndex(1) : 0;
    // Fills in a story index that was never set from the stages already cleared: with last stage
    // 12, an index of 0 becomes 12, while an index of 5 stays 5.
    if (last > 0 && charData.storyIndex == 0) {
        charData.storyIndex = last;
        isSaveCharData = true;
    }
    // 5.
    CUtil::CheckSystemOpen();
}

void CPlayerData::SimCreateCards() {
    CDebug::Log("SimHeroSystem 赠送初始卡片(新玩家)");
    // Calls cardMgr directly because the last argument is true here, whereas the AddCard of this
    // class passes false, the way for obtained cards that enter the new-card list.
    cardMgr.AddCard("1003", 0, 2, true);
    cardMgr.AddCard("2003", 0, 2, true);
}

void CPlayerData::SimCreateSpeedCardGroup() {
    cardMgr.AutoMakeSpeedCardGroupAll(CCardMgr::defaultCardGroup);
    cardMgr.SortCardGroup(CCardMgr::defaultCardGroup);
}

void CPlayerData::SimCreateProCardGroup() {
    const std::string deck = "pro_01";
    // Works only on a deck that already exists; unlike SimHeroSystem with the default deck, it
    // creates none.
    if (!cardMgr.GetCardGroup(deck)) return;
    cardMgr.AutoMakeProCardGroupAll(deck);
    cardMgr.SortCardGroup(deck);
}

void CPlayerData::AutoMakeCardGroupAll(const std::string& cardGroupId) {
    CCardGroup* group = cardMgr.GetCardGroup(cardGroupId);
    if (!group) return;
    // A deck of any type other than 1 or 2 is not filled, only sorted. The type must match the
    // fill method, since the speed and pro fills are separate methods of cardMgr.
    if (group->cardGroupType == 2) {
        cardMgr.AutoMakeProCardGroupAll(cardGroupId);
    } else if (group->cardGroupType == 1) {
        cardMgr.AutoMakeSpeedCardGroupAll(cardGroupId);
    }
    cardMgr.SortCardGroup(cardGroupId);
}

void CPlayerData::AutoMakeCardGroup(const std::string& cardGroupId) {
    CCardGroup* group = cardMgr.GetCardGroup(cardGroupId);
    if (!group) return;
    if (group->cardGroupType == 2) {
        cardMgr.AutoMakeProCardGroup(cardGroupId);
    } else if (group->cardGroupType == 1) {
        cardMgr.AutoMakeSpeedCardGroup(cardGroupId);
    }
    cardMgr.SortCardGroup(cardGroupId);
}

void CPlayerData::CheckAutoMakeCardGroup(const std::string& cardGroupId) {
    CCardGroup* group = cardMgr.GetCardGroup(cardGroupId);
    if (!group) return;
    // A full deck is left wholly alone, not even sorted: at 8 of 8 cards nothing happens, at 7 of
    // 8 the fill and the sort both run.
    if (group->GetAllCardCount() < group->GetCardGroupMaxCardCount()) {
        AutoMakeCardGroup(cardGroupId);
    }
}

// ---- card growth ----

bool CPlayerData::DecomposeCard(const std::string& cardDId, int quality, int count,
                                CCardRewardMgr::RewardMap& rewards) {
    // Credits go into a local list first, so the caller's map changes only after success and can
    // gather several calls, as DecomposeCardByConfQuality does.
    std::vector<CCardRewardData> credited;
    if (!cardMgr.DecomposeCard(cardDId, quality, count, credited)) return false;
    CCardRewardMgr::MergeRewards(rewards, credited);
    return true;
}

bool CPlayerData::DecomposeCardByConfQuality(int confQuality,
                                             std::vector<CCardRewardData>& outRewards) {
    // 1.
    CCardRewardMgr::RewardMap total;
    // 2. A snapshot: decomposing removes stacks from the collection.
    std::vector<std::pair<std::string, int>> stacks;
    for (const CCardData* stack : cardMgr.GetCardListByConfQuality(confQuality)) {
        // Only level-0 stacks are taken; upgraded ones stay. Id and count are copied because the
        // pointers may not outlive the removal of their stacks.
        if (stack->quality == 0) stacks.emplace_back(stack->cardDId, stack->count);
    }
    // Passes the whole count of each stack. A refused stack adds nothing to the total and the loop
    // goes on with the next one.
    for (const auto& [cardDId, count] : stacks) DecomposeCard(cardDId, 0, count, total);
    // 3.
    outRewards.clear();
    // One entry per kind: credits of 10 and 15 of the same kind come out as a single 25. With no
    // matching stack the list is empty and the result is still true.
    for (const auto& [type, amount] : total) outRewards.emplace_back(type, "", amount, 0, 1);
    return true;
}

// ---- systems ----

void CPlayerData::DebugAllSystemOpen() {
    // System 5 needs no entry, and 1 is skipped by AddSystemOpen because it always counts as open.
    // AddSystemOpen raises no dirty flag, so this call alone does not make the autosave write the
    // list.
    for (int systemIndex : {1, 2, 3, 4, 6}) cardSystemOpenMgr.AddSystemOpen(systemIndex);
}
