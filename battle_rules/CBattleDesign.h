#pragma once
// CBattleDesign: the one place where the rules engine reads the design tables (the card
// sheet and the hero-skill sheet card_hero_skill), so the engine depends on the tables
// through these few lookups only.
//
// The rows live in a small store of this class. Tests fill it through the battle test
// kit; while nothing has been added, it takes the rows of the loaded design tables.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "design_data/CDesignTables.h"

// The rows are the design tables' own row classes.
using CBattleCardRow = CCardDesignDataDetail;
using CBattleSkillRow = CCardHeroSkillDesignDataDetail;

class CBattleDesign {
public:
    // The card row of a design id, or null.
    static const CCardDesignDataDetail* GetCardRow(const std::string& cardDId);
    // The rows of one skill at one level, in sheet order, or null when there are none.
    static const std::vector<const CCardHeroSkillDesignDataDetail*>* GetSkillRows(
        const std::string& skillName, const std::string& skillLevel);
    // Every skill row in sheet order (the computer player's pair table walks them).
    static const std::vector<const CCardHeroSkillDesignDataDetail*>& GetAllSkillRows();
    // The card's quality 1 to 3, or 0 when the id is unknown.
    static int GetCardQualityIndex(const std::string& cardDId);

    // The row store: rows are kept for the whole run and never changed once added.
    static void AddCardRow(std::shared_ptr<const CCardDesignDataDetail> row);
    static void AddSkillRow(std::shared_ptr<const CCardHeroSkillDesignDataDetail> row);
    // Empties the store (tests put in their own rows).
    static void ClearRows();
};
