#pragma once
// Player statistics kept for analysis; nothing in the game records or reads them yet.

#include <string>
#include <vector>

class CPlayerStat {
public:
    static bool IsNewCommer() { return true; }
};

class CPlayerStatCalc {
public:
    // There is no shared instance.
    static CPlayerStatCalc* GetInstance() { return nullptr; }

    std::vector<std::string> enterTownHistory;      // area id + "|" + town id
    std::vector<std::string> enterCrossingHistory;  // area id + "|" + crossing id
    int noTaskWalkCount = 0;
    int taskWalkCount = 0;
    int battleCount = 0;
    int battleWinCount = 0;
    int battleLoseCount = 0;
    int battleSurrenderCount = 0;

    void Init() {}
    void RecordEnterTown(const std::string& areaId, const std::string& townId) {
        enterTownHistory.push_back(areaId + "|" + townId);
    }
    void RecordEnterCrossing(const std::string& areaId, const std::string& crossingId) {
        enterCrossingHistory.push_back(areaId + "|" + crossingId);
    }
    void RecordAddWalkStep(bool isCarryTask) { ++(isCarryTask ? taskWalkCount : noTaskWalkCount); }
    void RecordAddBattleWin(int count) {
        battleCount += count;
        battleWinCount += count;
    }
    void RecordAddBattleLose(int count) {
        battleCount += count;
        battleLoseCount += count;
    }
    void RecordAddBattleSurrender(int count) {
        battleCount += count;
        battleSurrenderCount += count;
    }
};
