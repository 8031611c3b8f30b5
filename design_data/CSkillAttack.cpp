/*
 * Reads a skill row's number columns once and turns a base attack into the final one. The
 * constructor marks a column with bad text as not ok instead of throwing, and the accessor that
 * later needs that column ends in Refused.
 */
#include "design_data/CSkillAttack.h"

#include <cmath>
#include <stdexcept>

CSkillNumbers::CSkillNumbers(const SkillRow& row_) : row(row_) {
    auto read = [](const std::string& text, Number& number) {
        if (text.empty()) return;
        const auto value = CDesignNumber::Int(text);
        number.ok = value.has_value();
        if (value) number.value = *value;
    };
    read(row.SkillPowAtk, powAtk);
    read(row.SkillExtraAtk, extraAtk);
    read(row.SkillAddAtk, addAtk);
    read(row.SkillReplaceAtk, replaceAtk);
    read(row.SkillCost, cost);
    powAtkPercent = static_cast<float>(powAtk.value) * 0.01f;
    roundsUp = row.SkillPowAtkRound == "ceil";
    hasReplaceAtk = !row.SkillReplaceAtk.empty();
    hasCost = !row.SkillCost.empty();
}

int CSkillNumbers::Refused(const std::string& text) {
    throw std::invalid_argument("not an integer: '" + text + "'");
}

int CSkillAttack::FromBase(const CSkillNumbers& skill, int base) {
    // The percentage first, as a float, then the product, both in single precision.
    const float x = skill.PowAtkPercent() * static_cast<float>(base);
    // With 150 in SkillPowAtk, a base of 33 and 5 extra, x is 49.5, so floor leads to 54 and ceil
    // to 55.
    const double rounded = skill.RoundsUp() ? std::ceil(x) : std::floor(x);
    const double result = static_cast<double>(skill.ExtraAtk()) + rounded;
    // The cap precedes the cast because converting a double beyond int's range is undefined.
    return result < 1.0 ? 1 : static_cast<int>(std::fmin(result, 2147483647.0));
}
