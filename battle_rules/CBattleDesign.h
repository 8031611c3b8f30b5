#pragma once
// CBattleDesign: the few lookups through which the rules engine reads the card sheet and
// the hero-skill sheet card_hero_skill. Rows are the tables' shared rows, which live for
// the whole run (only stage sheets are ever reloaded), so the engine keeps plain pointers.

#include <string>

#include "design_data/CDesignTables.h"

class CBattleDesign {
public:
    // The card row of a design id, or null.
    static const CCardDesignDataDetail* GetCardRow(const std::string& cardDId);
    // The first row of a skill at exactly that level, or null.
    static const CCardHeroSkillDesignDataDetail* GetFirstSkillRow(const std::string& skillName,
                                                                  int skillLevel);
    // The first row of the highest level of the skill from skillLevel down to 1, or null.
    static const CCardHeroSkillDesignDataDetail* GetSkillRowAtOrBelow(const std::string& skillName,
                                                                      int skillLevel);
    // The card's quality 1 to 3, or 0 when the id is unknown.
    static int GetCardQualityIndex(const std::string& cardDId);

    // While a battle field lives the skill sheet stays as it is, so skill rows found then
    // are remembered; the last field to go drops them (tests and tools reload sheets
    // between battles). Fields call these from their constructor and destructor.
    static void HoldSkillRows();
    static void ReleaseSkillRows();
};
