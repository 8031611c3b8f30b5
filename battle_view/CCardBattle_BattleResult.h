#pragma once
// CCardBattle_BattleResult: a result record a caller may hand to the battle root; the
// root writes the battle's outcome into it when it exits.

#include <glm/glm.hpp>

class CCardBattle_BattleResult {
public:
    static constexpr int kBattleNone = 0;
    static constexpr int kBattleWin = 1;
    static constexpr int kBattleLose = 2;

    int result = kBattleNone;
    glm::vec3 srcCoord{0.0f};
    glm::vec3 dstCoord{0.0f};
};
