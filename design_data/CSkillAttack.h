#pragma once
// CSkillAttack: the attack of a card's or a hero's skill, one formula for the player state
// and the battle. CSkillNumbers are a skill row's attack and cost columns read once.

#include <string>

#include "core/CDesignNumber.h"
#include "design_data/CDesignTables.h"

// The number columns of one skill row. An empty column reads as 0. A column whose text is
// no integer is read from the text again where it is used, so it fails there (and only
// there, throwing std::invalid_argument) as the design-number reader fails.
class CSkillNumbers {
public:
    using SkillRow = CCardHeroSkillDesignDataDetail;

    // The row must outlive the numbers.
    explicit CSkillNumbers(const SkillRow& row);

    const SkillRow& row;
    // SkillPowAtk x 0.01 in single precision.
    float PowAtkPercent() const {
        return powAtk.ok ? powAtkPercent : static_cast<float>(Refused(row.SkillPowAtk)) * 0.01f;
    }
    bool RoundsUp() const { return roundsUp; }  // SkillPowAtkRound is "ceil"
    int ExtraAtk() const { return extraAtk.Get(row.SkillExtraAtk); }
    int AddAtk() const { return addAtk.Get(row.SkillAddAtk); }
    bool HasReplaceAtk() const { return hasReplaceAtk; }
    int ReplaceAtk() const { return replaceAtk.Get(row.SkillReplaceAtk); }
    bool HasCost() const { return hasCost; }
    int Cost() const { return cost.Get(row.SkillCost); }
    // Whether a number column holds a text that is no integer.
    bool HasBrokenNumber() const {
        return !powAtk.ok || !extraAtk.ok || !addAtk.ok || !replaceAtk.ok || !cost.ok;
    }

private:
    struct Number {
        int value = 0;
        bool ok = true;
        int Get(const std::string& text) const { return ok ? value : Refused(text); }
    };
    [[noreturn]] static int Refused(const std::string& text);

    Number powAtk, extraAtk, addAtk, replaceAtk, cost;
    float powAtkPercent = 0.0f;
    bool roundsUp = false;
    bool hasReplaceAtk = false;
    bool hasCost = false;
};

class CSkillAttack {
public:
    // The skill attack of a skill without a row (its lack logged by the caller): nothing
    // can be computed, so the floor value stands.
    static constexpr int kWithoutRow = 1;

    // The attack the percentage applies to: the row's replacing attack when it has one,
    // else the card's attack at the skill's level (configAtkAtLevel(), asked only then)
    // plus the row's added attack.
    template <typename ConfigAtk>
    static int Base(const CSkillNumbers& skill, ConfigAtk&& configAtkAtLevel) {
        if (skill.HasReplaceAtk()) return skill.ReplaceAtk();
        return configAtkAtLevel() + skill.AddAtk();
    }
    // The row's percentage of base in single precision, rounded as the row says, plus the
    // flat amount, and never below 1.
    static int FromBase(const CSkillNumbers& skill, int base);
};
