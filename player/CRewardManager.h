#pragma once
// CRewardManager: the stage progress shared by all save slots (CMain::rewardMgr): the last
// stage of each stage system whose first-clear reward was granted, the trial's rewarded
// tries of the day and the new-player guide counters. Its record lives in the global
// file "reward_mgr_sav.dat", written at once by every setter.

#include <optional>
#include <string>
#include <vector>

#include "design_data/CSheep.h"
#include "platform/serial/OrderedMap.h"
#include "platform/time/Calendar.h"
#include "player/CSavedBounds.h"

class CRewardManagerData {
public:
    static constexpr const char* kRecordType = "CRewardManagerData";

    int32_t lastGkaIndex = 0;  // kept in the record, unused
    float tikTokSum = 0;
    std::vector<CSheep> rewardPools = std::vector<CSheep>(6);
    // Entry s: the last stage of system s whose first-clear reward was granted.
    std::vector<int32_t> lastGkaIndexs = std::vector<int32_t>(7, 0);
    platform::OrderedMap<std::string, int32_t> guided;  // guide keyword to times shown
    platform::DateTime lastRefreshRewardDateTime4v4 = platform::Calendar::Now();
    int32_t todayRewardCnt4v4 = 0;

    template <typename V>
    void Reflect(V& v) {
        v("lastGkaIndex", lastGkaIndex);
        v("tikTokSum", tikTokSum);
        v("rewardPools", rewardPools);
        v("lastGkaIndexs", lastGkaIndexs);
        v("guided", guided);
        v("lastRefreshRewardDateTime4v4", lastRefreshRewardDateTime4v4);
        v("todayRewardCnt4v4", todayRewardCnt4v4);
    }
    // A valid date, and every index and counter within what the rules reach.
    bool Validate() const {
        constexpr auto kMaxSystems = static_cast<std::size_t>(CSavedBounds::kMaxStageSystems);
        if (!lastRefreshRewardDateTime4v4.IsValid() || lastGkaIndexs.size() > kMaxSystems ||
            rewardPools.size() > kMaxSystems ||
            guided.size() > static_cast<std::size_t>(CSavedBounds::kMaxGuides) ||
            !(tikTokSum >= 0 && tikTokSum <= 1e12f) ||
            !CSavedBounds::Within(lastGkaIndex, 0, CSavedBounds::kMaxStageIndex) ||
            !CSavedBounds::Within(todayRewardCnt4v4, 0, CSavedBounds::kMaxCounter)) {
            return false;
        }
        for (int32_t index : lastGkaIndexs) {
            if (!CSavedBounds::Within(index, 0, CSavedBounds::kMaxStageIndex)) return false;
        }
        for (const auto& [keyword, times] : guided) {
            if (!CSavedBounds::Within(times, 0, CSavedBounds::kMaxCounter)) return false;
        }
        for (const CSheep& pool : rewardPools) {
            for (int v : {pool.diamond, pool.gold, pool.vitStone, pool.soulStone, pool.xmangDiam,
                          pool.blackHole, pool.masterExp}) {
                if (!CSavedBounds::Within(v, 0, CSavedBounds::kMaxCounter)) return false;
            }
        }
        return true;
    }
};

class CRewardManager {
public:
    static constexpr const char* SAV_FILE_NAME = "reward_mgr_sav.dat";

    // A fresh record until Init has read the file.
    CRewardManagerData mgrData;
    // Whether the stored record was read (or there was none); until then nothing is
    // written, so a start-up that never read the progress cannot overwrite it.
    bool bInited = false;

    // The last deferred start-up step: reads the record (or keeps a fresh one).
    void Init();
    void Load();
    // The record in the file; false for a missing file, and for an unreadable one, which
    // is logged and moved aside so that start-up goes on with a fresh record.
    static std::optional<CRewardManagerData> LoadData();
    static CRewardManagerData CreateData() { return CRewardManagerData(); }
    static void SaveData(const CRewardManagerData& dat);
    // Writes the record; refused (logged) while the stored one was not read.
    void Save();
    // A fresh record, written at once (the save deletion).
    void Reset();

    // ---- progress ----
    // Extends the list with zeros up to the entry, then answers it.
    int GetLastGkaIndex(int systemIndex);
    void SetLastGkaIndex(int systemIndex, int gkaIndex);
    // The bundle a won stage yields now (the first-clear rule).
    CSheep GetRewardSheep(int systemIndex, int gkaIndex);
    // The bundle the stage offers, whatever the progress.
    CSheep GetRewardSheepConf(int systemIndex, int gkaIndex);
    // Confirms a granted reward: the trial counts a try, other systems move on one stage.
    void ApplyRewardSheep(int systemIndex, int gkaIndex, const CSheep& sheepRewarded);

    // ---- the trial ----
    int GetTodayRewardCount4v4() const { return mgrData.todayRewardCnt4v4; }
    void SetTodayRewardCount4v4(int cnt);
    platform::DateTime GetLastRefreshRewardDay4v4() const {
        return mgrData.lastRefreshRewardDateTime4v4;
    }
    void SetLastRefreshRewardDay4v4(const platform::DateTime& dateTime);
    // The trial panel's daily reset: count 0 and date now when the stored year is before
    // the current one, or else its day of the year is before the current one. True when
    // it reset.
    bool CheckRefreshRewardDay4v4();

    // ---- guides ----
    int GetGuided(const std::string& keyword) const;
    void SetGuided(const std::string& keyword);

    // ---- kept operations that nothing in the game calls ----
    void TikTok();
    float GetGuaJiSec() const { return mgrData.tikTokSum; }
    CSheep GetRewardXMangDiam(int gkaIndex);
    std::vector<std::string> RunRandomRewardXMang(int gkaIndex);
    void RemoveRewardFromPool(int systemIndex, const CSheep& sheepRewarded);
    void ApplyRewardXMang();
};

namespace CUtil {
// The chapter of the next main-line (dungeon-line) stage to play: the stage after the
// last rewarded one, stage 1 before the progress exists.
int GetZSystemChapter();
int GetDZSystemChapter();
}  // namespace CUtil
