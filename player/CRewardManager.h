#pragma once
// CRewardManager: the stage progress shared by all save slots (CMain::rewardMgr).
//
// Only the progress per stage system is here so far, kept in memory; the record's file,
// the reward rules and the trial and guide counters are not built yet.

#include <vector>

class CRewardManagerData {
public:
    // Entry s: the last stage of system s whose first-clear reward was granted.
    std::vector<int> lastGkaIndexs = std::vector<int>(7, 0);
};

class CRewardManager {
public:
    CRewardManagerData mgrData;

    // Extends the list with zeros up to the entry, then answers it.
    int GetLastGkaIndex(int systemIndex);
    void SetLastGkaIndex(int systemIndex, int gkaIndex);
};
