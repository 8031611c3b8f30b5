#pragma once
// CCardBattleDefine: the battle's fixed numbers: the action-record type names, the round
// limit, the configuration of the two battle types and the hero and round stages.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class CCardBattleMaster;

class CCardBattleDefine {
public:
    // Side names compare without regard to ASCII case; no copies, as this runs in every
    // query of a battle.
    static constexpr bool SideIs(std::string_view side, std::string_view lowerName) {
        if (side.size() != lowerName.size()) return false;
        if (side == lowerName) return true;  // sides nearly always come spelled this way
        for (std::size_t i = 0; i < side.size(); ++i) {
            char c = side[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != lowerName[i]) return false;
        }
        return true;
    }
    // Sides are a few letters and nearly always spelt alike: the bytes are compared in
    // place, and only a byte that differs is compared without regard to case.
    static constexpr bool SameSide(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i];
            char y = b[i];
            if (x == y) continue;
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
            if (x != y) return false;
        }
        return true;
    }

    // The two sides of a battle; their names ("blue", "red") stay at the edges.
    enum class BattleSide : unsigned char { blue, red };
    // The side a name gives, without regard to ASCII case; none for another name.
    static constexpr std::optional<BattleSide> SideOf(std::string_view side) {
        // Nearly every name comes in lower case: those two are compared at their own length.
        using Traits = std::char_traits<char>;
        if (side.size() == 4 && Traits::compare(side.data(), "blue", 4) == 0) {
            return BattleSide::blue;
        }
        if (side.size() == 3 && Traits::compare(side.data(), "red", 3) == 0) return BattleSide::red;
        if (SideIs(side, "blue")) return BattleSide::blue;
        if (SideIs(side, "red")) return BattleSide::red;
        return std::nullopt;
    }
    static constexpr std::string_view SideName(BattleSide side) {
        return side == BattleSide::blue ? "blue" : "red";
    }

    // A battle id's number: ids are dealt as "1", "2", ..., and a hero's is read once, so
    // looking a hero up compares numbers. 0 for any other text (a leading zero, a sign,
    // more than nine digits, not a number), which is then compared as text.
    static constexpr int IdNumberOf(std::string_view id) {
        const std::size_t size = id.size();
        if (size == 0 || size > 9) return 0;
        unsigned number = static_cast<unsigned char>(id[0]) - unsigned{'0'};
        if (number == 0 || number > 9) return 0;
        for (std::size_t i = 1; i < size; ++i) {
            const unsigned digit = static_cast<unsigned char>(id[i]) - unsigned{'0'};
            if (digit > 9) return 0;
            number = number * 10 + digit;
        }
        return static_cast<int>(number);
    }

    // The round at which the player loses.
    static constexpr int ExpireRoundCount = 50;

    static constexpr const char* ACTION_PLACE_CARD = "PlaceCard";
    static constexpr const char* ACTION_SWITCH_HERO = "SwitchHero";
    static constexpr const char* ACTION_HERO_DO_ATTACK = "HeroDoAttack";
    static constexpr const char* ACTION_CARD_DO_ATTACK = "CardDoAttack";
    static constexpr const char* ACTION_DRAW_CARD = "DrawCard";
    static constexpr const char* ACTION_HERO_UPGRADE = "HeroUpgrade";
    static constexpr const char* ACTION_HERO_SUMMON = "HeroSummon";
    static constexpr const char* ACTION_TURN_FINISH = "TurnFinish";
    static constexpr const char* ACTION_END_ACTION = "EndAction";
    static constexpr const char* ACTION_BATTLE_RESULT = "BattleResult";
    static constexpr const char* ACTION_HERO_REVIVE = "HeroRevive";
    static constexpr const char* ACTION_HERO_BACK_DAMAGE = "HeroBackDamage";
    static constexpr const char* ACTION_ROUND_STEP_CHANGE = "RoundStepChange";
    static constexpr const char* ACTION_ERROR_TIPS = "ErrorTips";
    static constexpr const char* ACTION_SKILL_TIPS = "SkillTips";
    static constexpr const char* ACTION_CARD_DO_ATTACK_NO_CARD = "CardDoAttackNoCard";

    // A hero's status.
    enum CardBattleStatus { Ready = 1, Idle = 2, Finish = 3, Dead = 4 };

    // The field's round stage.
    enum class CardBattleRound { Ready = 1, Action = 2 };

    // Design values of the speed battle (type 1).
    enum class SpeedCardBattleConfig {
        MaxMasterHP = 5,
        MaxMasterEnergy = 1,
        InitMasterHP = 5,
        InitMasterEnergy = 1,
        InitHeroCard = 0,
        InitSkillCard = 0,
        InitEquipCard = 0,
        RandomCard = 5,
        MaxHandCard = 5,
        CardDefeatAddMaxEnergy = 1,
        RoundEnergy = -1,
        PlaceCardUseEnergy = 0,
        UpgardeUseEnergy = 0,
        EnableCharge = 1,
    };

    // Design values of the pro battle (type 2).
    enum class ProCardBattleConfig {
        MaxMasterHP = 10,
        MaxMasterEnergy = 10,
        InitMasterHP = 10,
        InitMasterEnergy = 0,
        RandomCard = 5,
        MaxHandCard = 5,
        RoundDrawCard = 1,
        CardDefeatAddMaxEnergy = 0,
        RoundEnergy = 3,
        PlaceCardUseEnergy = 0,
        UpgardeUseEnergy = 0,
        EnableCharge = 1,
    };

    static int GetRoundDrawCardNum(int battleType);
    // -1 (refill to the maximum) in a speed battle, the side's roundEnergy in a pro battle.
    static int GetRoundEnergy(int battleType, const CCardBattleMaster* cardBattleMaster);
    // The maximum energy a speed side gains when one of its heroes dies of a buff.
    static int GetCardDefeatEnergy(int battleType);
    static int GetPlaceCardUseEnergy(int battleType);
    static int GetUpgradeCardUseEnergy(int battleType);
    static bool IsEnableCharge(int battleType);
    static int GetChargeAttr();
    static int GetMaxHandCardCount(int battleType);
};
