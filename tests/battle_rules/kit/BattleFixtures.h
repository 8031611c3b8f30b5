#pragma once
// Fixture tables of the battle test kit: card and skill rows built in code by column
// name, put into the card and skill tables for the life of a FixtureTables object (both
// tables are emptied before and after), so a test reads exactly the rows it shows.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle_rules/CBattleDesign.h"
#include "core/CMain.h"

namespace battle_test {

using Columns = std::initializer_list<std::pair<const char*, const char*>>;

// A card row from (column, text) pairs; ":list" columns ("AttrLv1", "SkillConf1", ...)
// take comma-separated texts. An unknown column name fails the test.
std::shared_ptr<CCardDesignDataDetail> CardRow(Columns columns);
// A skill row from (column, text) pairs.
std::shared_ptr<CCardHeroSkillDesignDataDetail> SkillRow(Columns columns);

// A hero card: id, type, max level, "hp,atk" per level and the skill names per level.
std::shared_ptr<CCardDesignDataDetail> HeroCard(const char* id, const char* type,
                                                const char* maxLevel, const char* attr1,
                                                const char* attr2, const char* attr3,
                                                const char* skills1, const char* skills2 = "",
                                                const char* skills3 = "");
// A skill row with the columns every attack reads; the rest are empty.
std::shared_ptr<CCardHeroSkillDesignDataDetail> AttackSkill(
    const char* name, const char* level, const char* skillType, const char* damageType,
    const char* range, const char* powAtk = "100", const char* addAtk = "0",
    const char* extraAtk = "0", const char* replaceAtk = "", const char* round = "",
    const char* cost = "");

class FixtureTables {
public:
    FixtureTables();
    ~FixtureTables();
    FixtureTables(const FixtureTables&) = delete;
    FixtureTables& operator=(const FixtureTables&) = delete;

    FixtureTables& Card(std::shared_ptr<CCardDesignDataDetail> row);
    FixtureTables& Skill(std::shared_ptr<CCardHeroSkillDesignDataDetail> row);

    // A small standard set: a front hero "1003" (levels 1-3, skills "斩击"), a back hero
    // "2003" (skills "射击", "连射" from level 2), a magic card "3001" ("火球"), a
    // summoner card "8001" ("召唤师攻击"), a super card "5001" and the front hero "9005".
    FixtureTables& Standard();
};

// Keeps CMain::logLevel at a level for a scope (errors are captured at 1 and above).
class LogLevelScope {
public:
    explicit LogLevelScope(int level) : saved_(CMain::logLevel) { CMain::logLevel = level; }
    ~LogLevelScope() { CMain::logLevel = saved_; }

private:
    int saved_;
};

}  // namespace battle_test
