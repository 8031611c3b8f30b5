#include "battle_modes/CCardBigBattle_Speed.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "core/CDebug.h"
#include "player/CPlayerData.h"

namespace {

// Checked in double first: a value beyond the float range has no float rate, and one
// too small for a float would round to 0.
bool IsUsable(double gemSpeed) {
    return std::isfinite(gemSpeed) && gemSpeed > 0 && gemSpeed <= FLT_MAX &&
           static_cast<float>(gemSpeed) > 0.0f;
}

}  // namespace

float CCardBigBattle_Speed::SpeedRate(double gemSpeed) {
    return IsUsable(gemSpeed) ? static_cast<float>(gemSpeed) : 1.0f;
}

float CCardBigBattle_Speed::PlayerSpeedRate() {
    double speed = 1;
    try {
        speed = CPlayerData::GetInstance()->GetCardStarBattleSpeed();
    } catch (const std::invalid_argument& error) {
        CDebug::LogErrorFormat("团战速度星芒参数错误: {0}", error.what());
        return 1.0f;
    }
    if (!IsUsable(speed)) CDebug::LogErrorFormat("团战速度星芒参数{0}无效，按1播放", speed);
    return SpeedRate(speed);
}
