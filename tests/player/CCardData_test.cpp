/*
 * Checks the figures and kinds a card derives from design tables. Each test puts rows into the
 * card, skill and upgrade tables, builds a CCardData from an id and an upgrade level, and compares
 * its answers. Card attributes depend on the card level, to which the growth from the upgrade
 * level is added, and skill attack is computed from that sum. Missing rows are logged and give
 * neutral answers, while malformed numbers throw.
 */
#include "player/CCardData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CDebug.h"
#include "tests/player/PlayerTestSupport.h"

namespace player_test {
namespace {

// The base set-up runs first, then card "1" and its upgrade values are added for use by every
// test. Each attribute list holds HP, then attack; level 3 has no attack entry, so its attack
// reads as 0.
class CCardDataTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        PutCard({.id = "1",
                 .type = "1",
                 .attr1 = {"100", "20"},
                 .attr2 = {"150", "7"},
                 .attr3 = {"200"},
                 .skill1 = {"slash", "guard"}});
        // The first list is HP and the second attack, each indexed by upgrade level 0 to 5.
        PutQLevel("1", {50, 60, 70, 80, 90, 100}, {10, 12, 16, 25, 30, 40});
    }
};

TEST_F(CCardDataTest, ValuesByLevelAndUpgradeLevel) {
    CCardData card("1", 3);
    // The key joins the id and the upgrade level, so the same card at two upgrade levels has two
    // keys.
    EXPECT_EQ(card.cardKey(), "1_3");
    EXPECT_EQ(card.name(), "card1");
    EXPECT_EQ(card.type(), "1");
    EXPECT_EQ(card.maxLevel(), 3);
    EXPECT_EQ(card.configQuality(), 2);
    EXPECT_EQ(card.count, 0);
    EXPECT_EQ(card.pId, 0);
    // Upgrade level 3 over level 0: attack 25 - 10, HP 80 - 50.
    EXPECT_EQ(card.qAtk(), 15);
    EXPECT_EQ(card.extAtk(), 15);
    // The attack is the level 1 value plus the growth, 20 + 15 = 35; HP works the same way, 100 +
    // 30 = 130.
    EXPECT_EQ(card.atk(), 35);
    EXPECT_EQ(card.qHP(), 30);
    EXPECT_EQ(card.hp(), 130);
    EXPECT_EQ(card.def(), 0);
    EXPECT_EQ(card.crit(), 0);
    EXPECT_EQ(card.dodge(), 0);

    struct Case {
        int level, hp, atk;
    } byLevel[] = {{1, 100, 20}, {2, 150, 7}, {3, 200, 0}, {0, 0, 0}, {4, 0, 0}};
    // Levels 0 and 4 lie outside the row and give 0 from the config getters, yet the combined
    // getters still add the growth, so they return 15 and 30 there and not 0.
    for (const auto& c : byLevel) {
        EXPECT_EQ(card.GetConfigHPByLevel(c.level), c.hp) << c.level;
        EXPECT_EQ(card.GetConfigAtkByLevel(c.level), c.atk) << c.level;
        EXPECT_EQ(card.GetAtkByLevel(c.level), c.atk + 15) << c.level;
        EXPECT_EQ(card.GetHPByLevel(c.level), c.hp + 30) << c.level;
    }
    // Indexes just outside the table, 6 and -1, answer 0 instead of reading beyond the lists.
    struct QCase {
        int quality, hp, atk;
    } byUpgrade[] = {{0, 50, 10}, {2, 70, 16}, {5, 100, 40}, {6, 0, 0}, {-1, 0, 0}};
    for (const auto& c : byUpgrade) {
        EXPECT_EQ(card.GetQLevelConfigHP(c.quality), c.hp) << c.quality;
        EXPECT_EQ(card.GetQLevelConfigAtk(c.quality), c.atk) << c.quality;
    }
    // The difference is the second level minus the first: attack 30 - 25 = 5, and HP 100 - 60 =
    // 40.
    EXPECT_EQ(card.GetQLevelConfigAtkDiffValue(3, 4), 5);
    EXPECT_EQ(card.GetQLevelConfigHPDiffValue(1, 5), 40);
    // An enemy card has the same values without the player's star gems.
    CCardData enemy("1", 3);
    // A pId of -1 marks the card as not the player's; the default of 0 checked above does not.
    enemy.pId = -1;
    EXPECT_FALSE(enemy.IsPlayerCard());
    EXPECT_EQ(enemy.atk(), 35);
    EXPECT_TRUE(enemy.extBuffList().empty());
    EXPECT_TRUE(enemy.extBehaverList().empty());
}

TEST_F(CCardDataTest, ACardWithoutARowAnswersNothing) {
    CDebug::Capture log;
    CCardData card("404", 2);
    // The missing row is reported when it is looked up, not by an exception, so the getters below
    // can go on with empty strings and zeros.
    EXPECT_EQ(card.GetConfig(), nullptr);
    EXPECT_TRUE(log.Contains("error: card:404 config not exist"));
    EXPECT_EQ(card.name(), "");
    EXPECT_EQ(card.type(), "");
    EXPECT_EQ(card.maxLevel(), 0);
    EXPECT_EQ(card.configQuality(), 0);
    EXPECT_EQ(card.hp(), 0);
    EXPECT_EQ(card.atk(), 0);
    EXPECT_FALSE(card.IsHeroCard());
    EXPECT_FALSE(card.IsFobbidenUse("1"));
    EXPECT_FALSE(card.IsCanEvo());
    EXPECT_TRUE(card.GetSkillNameList(1).empty());
    // Rows added later are found on the next look-up.
    PutCard({.id = "404", .type = "2"});
    EXPECT_EQ(card.type(), "2");
}

TEST_F(CCardDataTest, SkillNamesAndRows) {
    PutSkill({.name = "slash", .level = 1, .pow = "100"});
    PutSkill({.name = "slash", .level = 2, .pow = "200"});
    CCardData card("1", 0);
    EXPECT_EQ(card.GetSkillNameList(1), (std::vector<std::string>{"slash", "guard"}));
    EXPECT_TRUE(card.GetSkillNameList(2).empty());
    EXPECT_TRUE(card.GetSkillNameList(4).empty());
    ASSERT_NE(card.GetSkillConfig(1), nullptr);
    // The row belongs to the first name in the list, "slash", at the level asked for; "guard" has
    // no row and is not consulted.
    EXPECT_EQ(card.GetSkillConfig(1)->SkillPowAtk, "100");
    EXPECT_EQ(card.GetSkillConfig(2), nullptr);  // no names at level 2
    // A level without a row takes the row of the highest level below it, with the attack
    // of the level asked for: 100 % of 7, plus 9.
    PutSkill({.name = "jab", .level = 1, .pow = "100", .extra = "9"});
    EXPECT_EQ(card.GetSkillAtk("jab", 2), 16);
}

// The skill attack of the detail pop-ups, in single precision.
TEST_F(CCardDataTest, SkillAttackRoundsAsTheRowSays) {
    // The base is the card's attack at the skill level plus the add column, or the replace value
    // plus the upgrade bonus when one is given. It is scaled by pow percent, rounded up for "ceil"
    // and down otherwise, then extra is added and the result raised to at least 1. With replace
    // 30, pow 200 and extra 1 the result is 30 * 2 + 1 = 61, and the add of 99 is ignored.
    struct Case {
        const char* name;
        std::string pow, round, extra, add, replace;
        int skillLevel;  // card attack at level 1: 20, at level 2: 7
        int quality;     // extAtk: 0 at level 0, 15 at level 3
        int expected;
    } cases[] = {
        {"150 % of 7, up", "150", "ceil", "0", "0", "", 2, 0, 11},
        {"150 % of 7, down", "150", "", "0", "0", "", 2, 0, 10},
        {"120 % of 5 floors to 5 in single precision", "120", "", "0", "-2", "", 2, 0, 5},
        {"70 % of 10 rounds up to 7 in single precision", "70", "ceil", "0", "3", "", 2, 0, 7},
        {"115 % of 20 rounds up to 23", "115", "ceil", "0", "0", "", 1, 0, 23},
        {"flat amount after rounding", "50", "", "4", "0", "", 2, 0, 7},
        {"the upgrade bonus counts", "100", "", "0", "0", "", 1, 3, 35},
        {"add to the attack of the level", "100", "", "0", "5", "", 1, 0, 25},
        {"replacing the base", "200", "", "1", "99", "30", 1, 0, 61},
        {"replacing keeps the upgrade bonus", "100", "", "0", "0", "30", 2, 3, 45},
        {"never below 1", "0", "", "0", "0", "", 1, 0, 1},
        {"negative flat amount", "100", "", "-50", "0", "", 1, 0, 1},
    };
    for (const auto& c : cases) {
        // The cases reuse the skill name "s", so the table is emptied first; a row left from an
        // earlier case could otherwise be picked up, also through the fallback to lower levels.
        CCardHeroSkillDesignData::Reset();
        PutSkill({.name = "s",
                  .level = c.skillLevel,
                  .pow = c.pow,
                  .round = c.round,
                  .extra = c.extra,
                  .add = c.add,
                  .replace = c.replace});
        CCardData card("1", c.quality);
        EXPECT_EQ(card.GetSkillAtk("s", c.skillLevel), c.expected) << c.name;
        // Both functions must agree on every case, so a change to the formula has to be made for
        // both.
        EXPECT_EQ(card.GetSkillAtk2("s", c.skillLevel), c.expected) << c.name;
    }
}

TEST_F(CCardDataTest, SkillAttackWithoutARowIsLoggedAndAnswersTheFloor) {
    CDebug::Capture log;
    CCardData card("1", 3);
    EXPECT_EQ(card.GetSkillAtk("missing", 2), 1);
    EXPECT_EQ(card.GetSkillAtk2("missing", 2), 1);
    // The floor of 1 belongs to the two finished attack values; the base attack without a row is a
    // plain 0.
    EXPECT_EQ(card.GetBaseSkillAtk("missing", 2), 0);
    EXPECT_TRUE(log.Contains("error: skillName, skillLevel => skillConfig wrong missing 2"));
    // One message for each of the three calls: the lack is logged every time, not just the first.
    EXPECT_EQ(log.Count(), 3);
}

TEST_F(CCardDataTest, BadNumbersInTheSheetsEndTheOperation) {
    PutSkill({.name = "s", .pow = "lots"});
    CCardData card("1", 0);
    EXPECT_THROW(card.GetSkillAtk("s", 1), std::invalid_argument);
    // "1e3" is refused as a whole. A parser that stopped at the first non-digit, as std::stoi
    // does, would quietly read it as 1.
    PutCard({.id = "2", .attr1 = {"1e3", "5"}});
    EXPECT_THROW(CCardData("2", 0).hp(), std::invalid_argument);
}

TEST_F(CCardDataTest, ExtraRoundsFromPassiveSkills) {
    // The passive list names one skill that has no row; it must be passed over without spoiling
    // the sum of the others.
    PutCard({.id = "3", .type = "2", .passive = {"p1", "p2", "p3", "nowhere"}});
    PutSkill({.name = "p1",
              .behaverType = "passive_add_behaver_round",
              .param1 = "burn",
              .param2 = "2"});
    PutSkill({.name = "p2",
              .behaverType = "passive_add_behaver_round",
              .param1 = "burn",
              .param2 = "1"});
    PutSkill({.name = "p3",
              .behaverType = "passive_add_behaver_round",
              .param1 = "freeze",
              .param2 = "5"});
    CCardData card("3", 0);
    // Rounds add up over the passive skills whose param1 matches: 2 + 1 = 3 for "burn". "freeze"
    // has one match, and a name without a match gives 0.
    EXPECT_EQ(card.GetSkillBehaverRound("burn"), 3);
    EXPECT_EQ(card.GetSkillBehaverRound("freeze"), 5);
    EXPECT_EQ(card.GetSkillBehaverRound("other"), 0);
}

TEST_F(CCardDataTest, TypeAndGrowthTests) {
    PutCard({.id = "back", .type = "2"});
    PutCard({.id = "super", .type = "5"});
    PutCard({.id = "master", .type = "4"});
    PutCard({.id = "fire", .type = "3", .skill1 = {"fireball"}, .evoTarget = "fire2"});
    PutCard({.id = "heal", .type = "3", .skill1 = {"mend"}});
    PutCard({.id = "buff", .type = "3", .skill1 = {"cheer"}});
    PutCard({.id = "banned", .type = "1", .fobid = {"2"}});
    PutSkill({.name = "fireball", .damageType = "direct_dmg"});
    PutSkill({.name = "mend", .damageType = "heal"});
    PutSkill({.name = "cheer", .damageType = "support"});
    // The type column sets the kind: "1" and "2" are heroes, "5" super, "4" master and "3" magic.
    // Magic cards are divided further by the damage type of their first skill's row, so they need
    // that row as well.
    struct Case {
        std::string id;
        int quality;
        bool hero, super, master, magic, attack, heal, support, evo;
    } cases[] = {
        {"1", 4, true, false, false, false, false, false, false, false},
        {"1", 5, true, false, false, false, false, false, false, true},
        {"back", 5, true, false, false, false, false, false, false, true},
        {"super", 5, false, true, false, false, false, false, false, true},
        {"master", 5, false, false, true, false, false, false, false, false},
        {"fire", 0, false, false, false, true, true, false, false, true},
        {"heal", 0, false, false, false, true, false, true, false, false},
        {"buff", 5, false, false, false, true, false, false, true, false},
    };
    for (const auto& c : cases) {
        CCardData card(c.id, c.quality);
        EXPECT_EQ(card.IsHeroCard(), c.hero) << c.id;
        EXPECT_EQ(card.IsSupperHeroCard(), c.super) << c.id;
        EXPECT_EQ(card.IsMasterHeroCard(), c.master) << c.id;
        EXPECT_EQ(card.IsSkillCard(), c.magic) << c.id;
        EXPECT_EQ(card.IsAttackSkillCard(), c.attack) << c.id;
        EXPECT_EQ(card.IsHealSkillCard(), c.heal) << c.id;
        EXPECT_EQ(card.IsSupportSkillCard(), c.support) << c.id;
        EXPECT_EQ(card.IsCanEvo(), c.evo) << c.id << " " << c.quality;
        // Level 5 is the last entry of the upgrade table, so a card there has nothing further to
        // upgrade to, whatever its kind.
        EXPECT_EQ(card.IsCanUpgrade(), c.quality < 5) << c.id;
    }
    // A magic card whose skill has no row is of no kind, and the lack is logged.
    PutCard({.id = "lost", .type = "3", .skill1 = {"nowhere"}});
    {
        // The capture lives in its own block, so it records just the messages of this one look-up.
        CDebug::Capture log;
        EXPECT_FALSE(CCardData("lost", 0).IsAttackSkillCard());
        EXPECT_TRUE(log.Contains("skillConfig is null,skillName:nowhere,skillLevel:1"));
    }
    // The row lists "2" as forbidden, so "1" is allowed; a card without a row, as tested above,
    // forbids nothing.
    EXPECT_TRUE(CCardData("banned", 0).IsFobbidenUse("2"));
    EXPECT_FALSE(CCardData("banned", 0).IsFobbidenUse("1"));
}

}  // namespace
}  // namespace player_test
