#pragma once
// CCharData: the currencies and battle settings of a save slot, saved as "char.dat".

#include "player/CSavedBounds.h"

class CCharData {
public:
    static constexpr const char* kRecordType = "CCharData";

    // Every currency is capped here; the caps are not stored.
    static constexpr int maxGold = 999999999;
    static constexpr int maxDiamond = 999999999;
    static constexpr int maxVitStone = 999999999;
    static constexpr int maxSoulStone = 999999999;
    static constexpr int maxStarStone = 999999999;
    static constexpr int maxMasterExp = 999999999;

    int gold = 1000;
    int diamond = 0;
    int vitStone = 0;
    int soulStone = 0;
    int starStone = 0;  // star coins
    int masterExp = 0;  // summoner experience
    int storyIndex = 0;
    int battleSpeedSelectIndex = 0;  // 0 normal, 1 double, 2 triple
    int bigBattleSpeedSelectIndex = 0;
    bool isAutoBattle = false;
    bool isAutoDecomposeCard = false;
    int revertZGkaFlag = 0;
    int revertQGkaFlag = 0;

    template <typename V>
    void Reflect(V& v) {
        v("gold", gold);
        v("diamond", diamond);
        v("vitStone", vitStone);
        v("soulStone", soulStone);
        v("starStone", starStone);
        v("masterExp", masterExp);
        v("storyIndex", storyIndex);
        v("battleSpeedSelectIndex", battleSpeedSelectIndex);
        v("bigBattleSpeedSelectIndex", bigBattleSpeedSelectIndex);
        v("isAutoBattle", isAutoBattle);
        v("isAutoDecomposeCard", isAutoDecomposeCard);
        v("revertZGkaFlag", revertZGkaFlag);
        v("revertQGkaFlag", revertQGkaFlag);
    }

    // Every balance within 0 and its cap; the story stage, the speed choices (0 to 2) and
    // the stage-line flags (0 unset, 1 or 2) within what the game sets.
    bool Validate() const {
        for (int v : {gold, diamond, vitStone, soulStone, starStone, masterExp}) {
            if (v < 0 || v > maxGold) return false;
        }
        return CSavedBounds::Within(storyIndex, 0, CSavedBounds::kMaxStageIndex) &&
               CSavedBounds::Within(battleSpeedSelectIndex, 0, 2) &&
               CSavedBounds::Within(bigBattleSpeedSelectIndex, 0, 2) &&
               CSavedBounds::Within(revertZGkaFlag, 0, 2) &&
               CSavedBounds::Within(revertQGkaFlag, 0, 2);
    }

    friend bool operator==(const CCharData&, const CCharData&) = default;
};
