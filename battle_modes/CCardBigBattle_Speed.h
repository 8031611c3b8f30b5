#pragma once
// The big battle's playback speed: the animation clock's speedRate while a big battle
// plays. The player's "battle_speed" gem gives it, but only a finite value above 0 can
// scale the view's timings; anything else (0, negative, infinite, not a number) plays at
// the normal rate 1.

class CCardBigBattle_Speed {
public:
    CCardBigBattle_Speed() = delete;

    // The rate for a gem's value.
    static float SpeedRate(double gemSpeed);
    // The rate for the player's equipped gems (CPlayerData::GetCardStarBattleSpeed); a
    // parameter that is not a number is logged and plays at rate 1.
    static float PlayerSpeedRate();
};
