/*
 * Works out what a won stage pays, from the design tables and the saved progress, and keeps that
 * progress in one record. A caller first asks for the bundle, which changes no stage number, and
 * then confirms it; confirming moves the progress, so the reverse order would find the first-clear
 * reward already taken. The setters change the shared record in memory and write the whole of it
 * through Save, which holds back while the stored record could not be read. The chapter helpers at
 * the end read the same progress.
 */
#include "player/CRewardManager.h"

#include <algorithm>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CUtil.h"
#include "core/SerializeHelper.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CTextNumber.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace {

float Decimal(const std::string& text) {
    return static_cast<float>(CTextNumber::ToDecimal(text));
}

// Returns float although it parses an integer, so that it has the same signature as Decimal and
// the stage functions can pick either through one function pointer.
float SafeInt(const std::string& text) {
    return static_cast<float>(CUtil::SafeIntPaste(text, 0));
}

// The reward cards and star gems of a row's otherRewards; the first star gem is logged.
void AddOtherRewards(CSheep& sheep, const std::string& otherRewards, bool logStar) {
    sheep.cards = CDataTableHelper::GetGkaEnemyCardGroupByString(otherRewards);
    sheep.xmangs = CDataTableHelper::GetGkaXMangEquipedNyString(otherRewards);
    // The emptiness test has to come before front(), which is undefined on an empty list.
    if (logStar && !sheep.xmangs->empty()) {
        CDebug::LogFormat("奖励星芒{0}", sheep.xmangs->front().did);
    }
}

template <typename Table>
auto StageRow(int systemIndex, int gkaIndex) {
    auto row = Table::GetData(std::to_string(gkaIndex));
    // Callers ask for existing stages only; a missing one gives nothing.
    if (!row)
        CDebug::LogErrorFormat("gka config not exist, system:{0}, gka:{1}", systemIndex, gkaIndex);
    // Handed back even when the lookup failed, so each caller tests it before reading a column.
    return row;
}

// Systems 2, 3 and 4: the five amounts as decimal numbers.
template <typename Table>
CSheep FiveAmounts(int systemIndex, int gkaIndex, bool withDiamond) {
    auto row = StageRow<Table>(systemIndex, gkaIndex);
    if (!row) return CSheep();
    // CSheep takes the amounts by position: diamond, gold, vitStone, soulStone, xmangDiam. A
    // withheld diamond is therefore passed as 0 and not left out, which would shift gold into its
    // place.
    return CSheep(std::vector<float>{withDiamond ? Decimal(row->diamond) : 0.0f, Decimal(row->gold),
                                     Decimal(row->vitStone), Decimal(row->soulStone),
                                     Decimal(row->xmangDiam)});
}

CSheep MainLineSheep(int gkaIndex) {
    auto row = StageRow<CZSystemGka>(1, gkaIndex);
    if (!row) return CSheep();
    CSheep sheep(std::vector<float>{Decimal(row->diamond), Decimal(row->gold),
                                    Decimal(row->vitStone), Decimal(row->soulStone),
                                    Decimal(row->xmangDiam)});
    AddOtherRewards(sheep, row->otherRewards, true);
    return sheep;
}

// System 6; the offered bundle reads its five amounts as decimal numbers.
CSheep StageLine4v4Sheep(int gkaIndex, bool safeAmounts) {
    auto row = StageRow<CZSystem4v4Gka>(6, gkaIndex);
    if (!row) return CSheep();
    // Selects the parser for the first five amounts; exp goes through SafeInt in either mode.
    auto amount = safeAmounts ? SafeInt : Decimal;
    CSheep sheep(std::vector<float>{amount(row->diamond), amount(row->gold), amount(row->vitStone),
                                    amount(row->soulStone), amount(row->xmangDiam),
                                    SafeInt(row->exp)});
    AddOtherRewards(sheep, row->otherRewards, true);
    return sheep;
}

// Differs from system 6 in two ways: exp follows the selected parser too, and the star gem is not
// logged.
CSheep TrialSheep(int gkaIndex, bool safeAmounts) {
    auto row = StageRow<CMatch4v4RewardsDesignData>(7, gkaIndex);
    if (!row) return CSheep();
    auto amount = safeAmounts ? SafeInt : Decimal;
    CSheep sheep(std::vector<float>{amount(row->diamond), amount(row->gold), amount(row->vitStone),
                                    amount(row->soulStone), amount(row->xmangDiam),
                                    amount(row->exp)});
    AddOtherRewards(sheep, row->otherRewards, false);
    return sheep;
}

}  // namespace

// ---- the record ----

void CRewardManager::Init() {
    Load();
}

void CRewardManager::Load() {
    // The read must come before the file listing below: an unreadable file that the reader has
    // moved aside is then no longer found, counts as absent, and the fresh record may be written.
    std::optional<CRewardManagerData> read = LoadData();
    // A file that is still there but was not read (an I/O error) stays not read: the
    // record is then never written, so that it cannot replace the stored progress.
    bInited = read.has_value() || SerializeHelper::GetSaveFiles(SAV_FILE_NAME).empty();
    if (!bInited) platform::LogError("{}: stage progress could not be read", SAV_FILE_NAME);
    mgrData = read ? std::move(*read) : CreateData();
}

std::optional<CRewardManagerData> CRewardManager::LoadData() {
    CRewardManagerData data;
    // An unreadable file is logged and moved aside by the reader: start-up goes on with a
    // fresh record instead of ending, and the next write cannot destroy the old file.
    if (!SerializeHelper::FileToObject(SAV_FILE_NAME, data)) return std::nullopt;
    CDebug::Log("读取奖励管理器存储文件成功");
    return data;
}

void CRewardManager::SaveData(const CRewardManagerData& dat) {
    SerializeHelper::ObjectToFile(dat, SAV_FILE_NAME);
}

void CRewardManager::Save() {
    if (!bInited) {
        platform::LogError("{}: not written, the stored stage progress was not read",
                           SAV_FILE_NAME);
        return;
    }
    SaveData(mgrData);
}

void CRewardManager::Reset() {
    // The save deletion replaces the progress on purpose, read or not.
    mgrData = CreateData();
    // Lifts the block in Save, so that later setters write again even after a failed read.
    bInited = true;
    SaveData(mgrData);
}

// ---- progress ----

int CRewardManager::GetLastGkaIndex(int systemIndex) {
    // An out-of-range system answers 0, the same as one with no progress, and the list doesn't
    // grow. The upper limit also keeps the list at a size that Validate accepts on the next load.
    if (systemIndex < 0 || systemIndex >= CSavedBounds::kMaxStageSystems) return 0;
    auto& list = mgrData.lastGkaIndexs;
    if (list.size() <= static_cast<std::size_t>(systemIndex)) list.resize(systemIndex + 1, 0);
    return list[systemIndex];
}

void CRewardManager::SetLastGkaIndex(int systemIndex, int gkaIndex) {
    // Refuses what Validate would reject, since one bad entry makes the whole record invalid.
    if (systemIndex < 0 || systemIndex >= CSavedBounds::kMaxStageSystems ||
        !CSavedBounds::Within(gkaIndex, 0, CSavedBounds::kMaxStageIndex)) {
        platform::LogError("{}: stage {} of system {} refused: out of range", SAV_FILE_NAME,
                           gkaIndex, systemIndex);
        return;
    }
    // Called only for its side effect: it extends the list so that the entry written next exists.
    GetLastGkaIndex(systemIndex);
    mgrData.lastGkaIndexs[systemIndex] = gkaIndex;
    Save();
}

// With last = 5, systems 1 and 6 pay for stage 6 only. Systems 2 to 4 pay for stage 6 with
// diamonds, for stage 5 or lower without them, and give an empty bundle for stage 7. System 7 pays
// whatever the progress; other numbers give an empty bundle.
CSheep CRewardManager::GetRewardSheep(int systemIndex, int gkaIndex) {
    const int last = GetLastGkaIndex(systemIndex);
    switch (systemIndex) {
        case 1:
            CDebug::LogFormat("领取Z奖励,最后通关{0},申请奖励{1}", last, gkaIndex);
            return gkaIndex == last + 1 ? MainLineSheep(gkaIndex) : CSheep();
        case 2:
            if (gkaIndex > last + 1) return CSheep();
            return FiveAmounts<CQSystemGka>(2, gkaIndex, gkaIndex == last + 1);
        case 3:
            if (gkaIndex > last + 1) return CSheep();
            return FiveAmounts<CJSystemGka>(3, gkaIndex, gkaIndex == last + 1);
        case 4:
            if (gkaIndex > last + 1) return CSheep();
            return FiveAmounts<CXSystemGka>(4, gkaIndex, gkaIndex == last + 1);
        case 6:
            return gkaIndex == last + 1 ? StageLine4v4Sheep(gkaIndex, true) : CSheep();
        case 7:
            return TrialSheep(gkaIndex, true);
        default:
            return CSheep();
    }
}

CSheep CRewardManager::GetRewardSheepConf(int systemIndex, int gkaIndex) {
    switch (systemIndex) {
        case 1:
            return MainLineSheep(gkaIndex);
        case 2:
            return FiveAmounts<CQSystemGka>(2, gkaIndex, true);
        case 3:
            return FiveAmounts<CJSystemGka>(3, gkaIndex, true);
        case 4:
            return FiveAmounts<CXSystemGka>(4, gkaIndex, true);
        case 6:
            return StageLine4v4Sheep(gkaIndex, false);
        case 7:
            return TrialSheep(gkaIndex, false);
        default:
            return CSheep();
    }
}

void CRewardManager::ApplyRewardSheep(int systemIndex, int gkaIndex, const CSheep&) {
    if (systemIndex == 7) {
        SetTodayRewardCount4v4(
            CSavedBounds::AddCapped(GetTodayRewardCount4v4(), 1, CSavedBounds::kMaxCounter));
        return;
    }
    // Progress moves one stage at a time: with 5 stored, only 6 is accepted. Confirming a repeated
    // win of an earlier stage just logs and leaves the record as it is.
    if (gkaIndex == GetLastGkaIndex(systemIndex) + 1) {
        SetLastGkaIndex(systemIndex, gkaIndex);
        CDebug::LogFormat("确认领取系统{0}关卡{1}奖励", systemIndex, gkaIndex);
    } else {
        CDebug::LogFormat("【错误】不能确认领取系统{0}关卡{1}奖励", systemIndex, gkaIndex);
    }
}

// ---- the trial ----

void CRewardManager::SetTodayRewardCount4v4(int cnt) {
    // Adding 0 uses AddCapped purely for its limit, the highest count Validate accepts.
    mgrData.todayRewardCnt4v4 = CSavedBounds::AddCapped(cnt, 0, CSavedBounds::kMaxCounter);
    Save();
}

void CRewardManager::SetLastRefreshRewardDay4v4(const platform::DateTime& dateTime) {
    mgrData.lastRefreshRewardDateTime4v4 = dateTime;
    Save();
}

bool CRewardManager::CheckRefreshRewardDay4v4() {
    const platform::DateTime now = platform::Calendar::Now();
    const platform::DateTime& last = mgrData.lastRefreshRewardDateTime4v4;
    // The year test covers the turn of the year: from 31 December (day 365) to 1 January (day 1)
    // the day number falls, yet the year has grown.
    bool moved = last.year < now.year || last.DayOfYear() < now.DayOfYear();
    if (!moved) return false;
    // The count is written before the date. If the program stopped between the two writes, the old
    // date would remain and the next check would reset again.
    SetTodayRewardCount4v4(0);
    SetLastRefreshRewardDay4v4(now);
    return true;
}

// ---- guides ----

int CRewardManager::GetGuided(const std::string& keyword) const {
    // Uses find because operator[] would add an entry for a keyword that was merely asked about.
    auto it = mgrData.guided.find(keyword);
    return it == mgrData.guided.end() ? 0 : it->second;
}

void CRewardManager::SetGuided(const std::string& keyword) {
    // Inserts 0 for a new keyword and leaves a known one alone, so the first call ends at 1 and
    // the next at 2.
    auto [it, added] = mgrData.guided.try_emplace(keyword, 0);
    it->second = CSavedBounds::AddCapped(it->second, 1, CSavedBounds::kMaxCounter);
    Save();
}

// ---- kept operations ----

void CRewardManager::TikTok() {
    // Not saved here, as a file write per call would be costly; the sum reaches the file with the
    // next Save.
    if (bInited) mgrData.tikTokSum += platform::Time::DeltaTime();
}

CSheep CRewardManager::GetRewardXMangDiam(int) {
    return CSheep();
}

std::vector<std::string> CRewardManager::RunRandomRewardXMang(int) {
    return {};
}

void CRewardManager::RemoveRewardFromPool(int systemIndex, const CSheep& sheep) {
    if (systemIndex < 0 || static_cast<std::size_t>(systemIndex) >= mgrData.rewardPools.size()) {
        return;
    }
    CSheep& pool = mgrData.rewardPools[systemIndex];
    // Each amount stops at zero, which Validate requires: 30 gold less 50 leaves 0. The change
    // stays in memory until something calls Save.
    pool.diamond = std::max(0, pool.diamond - sheep.diamond);
    pool.gold = std::max(0, pool.gold - sheep.gold);
    pool.vitStone = std::max(0, pool.vitStone - sheep.vitStone);
    pool.soulStone = std::max(0, pool.soulStone - sheep.soulStone);
    pool.xmangDiam = std::max(0, pool.xmangDiam - sheep.xmangDiam);
    pool.blackHole = std::max(0, pool.blackHole - sheep.blackHole);
}

void CRewardManager::ApplyRewardXMang() {
    // The size test is needed because a loaded record may hold fewer pools than a fresh one. Save
    // runs either way, so it also writes earlier changes to the pools.
    if (mgrData.rewardPools.size() > 4) mgrData.rewardPools[4].xmangDiam = 0;
    Save();
}

namespace CUtil {

namespace {
int NextStage(int systemIndex) {
    // With no manager the last stage counts as 0, which makes stage 1 the next one.
    return (CMain::rewardMgr ? CMain::rewardMgr->GetLastGkaIndex(systemIndex) : 0) + 1;
}
}  // namespace

int GetZSystemChapter() {
    // Calls the overload that takes a stage number, not itself.
    return GetZSystemChapter(NextStage(CDataTable::ZSYSTEMINDEX));
}

int GetDZSystemChapter() {
    return GetDZSystemChapter(NextStage(CDataTable::DZSYSTEMINDEX));
}

}  // namespace CUtil
