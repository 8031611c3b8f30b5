/*
 * Checks the skill and card look-ups of CBattleDesign against rows that each test adds to the
 * fixture tables. PowAt turns a look-up into the SkillPowAtk text of the row found, so tests give
 * their rows different powers and read from the text which row came back. The look-up remembers
 * rows, and therefore several tests ask, change the sheet and ask again: added rows, a reset sheet
 * and a replaced card row must all show. The later tests read the parsed values that a record or
 * card entry offers beside the raw texts.
 */
#include "battle_rules/CBattleDesign.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "design_data/CSkillSheet.h"
#include "tests/battle_rules/kit/BattleFixtures.h"

namespace {

using battle_test::AttackSkill;
using battle_test::SkillRow;

class BattleDesignTest : public ::testing::Test {
protected:
    battle_test::FixtureTables tables;

    // The SkillPowAtk of the row found at or below the level, "-" for none. The player
    // state's look-up (CSkillSheet) must find the same row.
    static std::string PowAt(const std::string& name, int level) {
        // The two look-ups are compared by row pointer, so a row of equal content elsewhere in the
        // sheet would not pass. The check has to be an EXPECT, because a fatal ASSERT needs a
        // function that returns void.
        const auto* row = CBattleDesign::GetSkillRowAtOrBelow(name, level);
        EXPECT_EQ(CSkillSheet::GetRowAtOrBelow(name, level), row) << "[" << name << "] " << level;
        return row ? row->SkillPowAtk : "-";
    }
};

TEST_F(BattleDesignTest, NamesAreToldApartByEveryByte) {
    // Pairs that agree in length and in their first and last bytes, at every name length
    // the lookup treats in its own way.
    const std::vector<std::string> names = {
        "",
        "a",
        "b",
        "ab",
        "ba",
        "aXb",
        "aYb",
        "abcd",
        "abXd",
        "abcdefg",
        "abcXefg",
        "abcdeXg",
        "斩击",
        "重击",
        "旋风斩",
        "abcdefgh",
        "abcdefgi",
        "abcdefghijkl",
        "abcdXfghijkl",
        "abcdefghijXl",
        "abcdefghijklmnop",
        "abcdefgXijklmnop",
        "abcdefghijklmnXp",
        "abcdefgh-1-ijklmnop",
        "abcdefgh-2-ijklmnop",
        "全体敌方召唤师攻击",
        "全体友方召唤师攻击",
    };
    // Each row's power is its index in the list, so a mix-up names its culprit: "abXd" must give
    // 8, and a 7 would mean that it was taken for "abcd".
    for (std::size_t i = 0; i < names.size(); ++i) {
        tables.Skill(AttackSkill(names[i].c_str(), "1", "normal", "normal_dmg", "melee",
                                 std::to_string(i).c_str()));
    }
    // Twice: the first pass fills the remembered rows, the second reads them.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(PowAt(names[i], 1), std::to_string(i)) << "[" << names[i] << "] " << pass;
        }
        // These names have no row but come close to stored ones: the first differs in one byte
        // from two of them, the second only adds a byte to "abcdefgh". Both passes ask, so a miss
        // must stay a miss after the rows are remembered.
        EXPECT_EQ(PowAt("abcdefgh-3-ijklmnop", 1), "-");
        EXPECT_EQ(PowAt("abcdefghX", 1), "-");
    }
}

TEST_F(BattleDesignTest, ManyNamesStayFindable) {
    for (int i = 0; i < 300; ++i) {
        const std::string name = "技能" + std::to_string(i);
        tables.Skill(AttackSkill(name.c_str(), "2", "normal", "normal_dmg", "melee",
                                 std::to_string(i).c_str()));
        // Asking as the rows come makes the remembered names grow step by step.
        EXPECT_EQ(PowAt(name, 3), std::to_string(i));
    }
    // With all 300 names in, the early ones must still be found. Each name has a single row of
    // level 2, so level 2 hits it, while level 1 lies below it and finds nothing.
    for (int i = 0; i < 300; ++i) {
        const std::string name = "技能" + std::to_string(i);
        EXPECT_EQ(PowAt(name, 2), std::to_string(i)) << name;
        EXPECT_EQ(PowAt(name, 1), "-") << name;
    }
}

TEST_F(BattleDesignTest, RowsAddedLaterAreSeen) {
    tables.Skill(AttackSkill("斩击", "1", "normal", "normal_dmg", "melee", "100"));
    EXPECT_EQ(PowAt("斩击", 3), "100");
    EXPECT_EQ(PowAt("重击", 1), "-");
    // GetFirstSkillRow wants the exact level: the level 1 row, which the at-or-below look-up
    // returns for level 3, is no answer for level 2 here.
    EXPECT_EQ(CBattleDesign::GetFirstSkillRow("斩击", 2), nullptr);

    tables.Skill(AttackSkill("斩击", "2", "normal", "normal_dmg", "melee", "120"))
        .Skill(AttackSkill("重击", "1", "skill", "normal_dmg", "melee", "200"));
    // The same questions as before the rows were added, so an answer kept from then would show.
    // Level 3 now falls to the new level 2 row, level 1 keeps its own row, and the name that had
    // no row has one.
    EXPECT_EQ(PowAt("斩击", 3), "120");
    EXPECT_EQ(PowAt("斩击", 1), "100");
    EXPECT_EQ(PowAt("重击", 1), "200");
    ASSERT_NE(CBattleDesign::GetFirstSkillRow("斩击", 2), nullptr);
    EXPECT_EQ(CBattleDesign::GetFirstSkillRow("斩击", 2)->SkillPowAtk, "120");

    // A second row of a level stays behind the first.
    tables.Skill(AttackSkill("斩击", "2", "normal", "normal_dmg", "melee", "999"));
    EXPECT_EQ(PowAt("斩击", 2), "120");
}

// After the reset the sheet gets one row of the same name again, so neither a row count nor a name
// can reveal the change. An answer still taken from the remembered rows would be 100 instead of
// 300.
TEST_F(BattleDesignTest, ASheetFilledAgainIsReadAgain) {
    tables.Skill(AttackSkill("斩击", "1", "normal", "normal_dmg", "melee", "100"));
    EXPECT_EQ(PowAt("斩击", 1), "100");
    // Same size, same names, other rows.
    CCardHeroSkillDesignData::Reset();
    tables.Skill(AttackSkill("斩击", "1", "normal", "normal_dmg", "melee", "300"));
    EXPECT_EQ(PowAt("斩击", 1), "300");
    CCardHeroSkillDesignData::Reset();
    EXPECT_EQ(PowAt("斩击", 1), "-");
}

TEST_F(BattleDesignTest, LevelsOutsideTheUsualRange) {
    tables.Skill(AttackSkill("斩击", "0", "normal", "normal_dmg", "melee", "10"))
        .Skill(AttackSkill("斩击", "2", "normal", "normal_dmg", "melee", "20"))
        .Skill(AttackSkill("斩击", "70", "normal", "normal_dmg", "melee", "700"))
        .Skill(AttackSkill("斩击", "-1", "normal", "normal_dmg", "melee", "-1"));
    // Here atOrBelow is the expected PowAt text and first the exact look-up's. The rows have
    // levels 0, 2, 70 and -1. Level 69 falls to the row of level 2 and gives 20, and level 100
    // falls to 70 and gives 700. Levels 0 and -1 have rows that only the exact look-up returns;
    // at-or-below answers "-" for both.
    struct Case {
        int level;
        const char* atOrBelow;
        const char* first;
    } cases[] = {
        {-1, "-", "-1"}, {0, "-", "10"},  {1, "-", "-"},      {2, "20", "20"},   {63, "20", "-"},
        {64, "20", "-"}, {69, "20", "-"}, {70, "700", "700"}, {100, "700", "-"},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            EXPECT_EQ(PowAt("斩击", c.level), c.atOrBelow) << c.level;
            const auto* first = CBattleDesign::GetFirstSkillRow("斩击", c.level);
            EXPECT_EQ(first ? first->SkillPowAtk : "-", c.first) << c.level;
        }
    }
}

TEST_F(BattleDesignTest, RecordsReadTheNumbersOnce) {
    tables
        .Skill(AttackSkill("斩击", "1", "normal", "normal_dmg", "melee", "150", "7", "-3", "",
                           "ceil", "4"))
        .Skill(
            AttackSkill("重击", "1", "skill", "normal_dmg", "melee", "", "", "", "25", "floor", ""))
        .Skill(AttackSkill("坏数", "1", "skill", "normal_dmg", "melee", "1x", "+2", "9999999999",
                           "abc", "", "2.5"));

    const auto* a = CBattleDesign::GetSkillRecordAtOrBelow("斩击", 2);
    ASSERT_NE(a, nullptr);
    // The record refers to the sheet's own row and holds no copy, as the equal addresses show.
    // Asking level 2 gives the level 1 record, by the same fall to a lower level as for rows.
    EXPECT_EQ(&a->row, CBattleDesign::GetSkillRowAtOrBelow("斩击", 2));
    // The expected value is written as the product because EXPECT_EQ compares floats exactly, and
    // 1.5f could differ from it in the last bit.
    EXPECT_EQ(a->PowAtkPercent(), 150.0f * 0.01f);
    EXPECT_TRUE(a->RoundsUp());
    EXPECT_EQ(a->AddAtk(), 7);
    EXPECT_EQ(a->ExtraAtk(), -3);
    EXPECT_FALSE(a->HasReplaceAtk());
    EXPECT_TRUE(a->HasCost());
    EXPECT_EQ(a->Cost(), 4);

    const auto* b = CBattleDesign::GetSkillRecordAtOrBelow("重击", 1);
    ASSERT_NE(b, nullptr);
    // Empty columns read as 0 without an exception. HasReplaceAtk and HasCost are what tells an
    // empty column from a number, so callers must ask them before they take a 0 at its word.
    EXPECT_EQ(b->PowAtkPercent(), 0.0f);
    EXPECT_FALSE(b->RoundsUp());
    EXPECT_EQ(b->AddAtk(), 0);
    EXPECT_EQ(b->ExtraAtk(), 0);
    EXPECT_TRUE(b->HasReplaceAtk());
    EXPECT_EQ(b->ReplaceAtk(), 25);
    EXPECT_FALSE(b->HasCost());
    EXPECT_EQ(b->Cost(), 0);

    // Texts that are no integers fail where they are read, as the texts themselves do.
    const auto* c = CBattleDesign::GetSkillRecordAtOrBelow("坏数", 1);
    ASSERT_NE(c, nullptr);
    // Getting the record of a row with bad numbers does not throw; each getter fails by itself.
    // "+2" is a valid integer, 9999999999 does not fit an int, and HasReplaceAtk is true for "abc"
    // because it asks only whether the column holds a text.
    EXPECT_THROW(c->PowAtkPercent(), std::invalid_argument);
    EXPECT_EQ(c->AddAtk(), 2);
    EXPECT_THROW(c->ExtraAtk(), std::invalid_argument);
    EXPECT_TRUE(c->HasReplaceAtk());
    EXPECT_THROW(c->ReplaceAtk(), std::invalid_argument);
    EXPECT_THROW(c->Cost(), std::invalid_argument);
}

TEST_F(BattleDesignTest, RecordsReadTheTextFactsOnce) {
    using Range = CCardBattlePosDefine::CardBattleRange;
    struct Case {
        const char* name;
        const char* type;
        const char* damage;
        const char* range;
        std::optional<Range> parsed;
        bool normal, skill, attack, support;
    };
    // The type column decides normal and skill, the damage column attack and support,
    // independently of each other. A type or damage of "heal" sets none of the four, "Normal" with
    // a capital is not "normal", and an unknown range name gives no value.
    const Case cases[] = {
        {"斩击", "normal", "normal_dmg", "melee", Range::melee, true, false, true, false},
        {"重击", "skill", "direct_dmg", "all", Range::all, false, true, true, false},
        {"治愈", "skill", "support", "one", Range::one, false, true, false, true},
        {"回复", "heal", "heal", "two", Range::two, false, false, false, false},
        {"怪招", "Normal", "", "nowhere", std::nullopt, false, false, false, false},
    };
    for (const Case& c : cases) tables.Skill(AttackSkill(c.name, "1", c.type, c.damage, c.range));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* record = CBattleDesign::GetSkillRecordAtOrBelow(c.name, 1);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Range(), c.parsed);
        EXPECT_EQ(record->IsNormalType(), c.normal);
        EXPECT_EQ(record->IsSkillType(), c.skill);
        EXPECT_EQ(record->IsAttackDamage(), c.attack);
        EXPECT_EQ(record->IsSupportDamage(), c.support);
    }
}

// A card row's choice numbers, read once into its entry; a row put in its place is read
// again, and a row the sheet no longer holds has no entry.
TEST_F(BattleDesignTest, CardEntriesReadTheChoiceNumbersAndFollowTheSheet) {
    auto card = [](const char* weights, const char* spread, const char* rates) {
        return battle_test::CardRow({{"CardId", "7001"},
                                     {"Type", "1"},
                                     {"SkillConf1", "斩击"},
                                     {"SkillWeightRatio", weights},
                                     {"SkillWeightDValue", spread},
                                     {"SkillRandomRatio", rates}});
    };
    tables.Skill(AttackSkill("斩击", "1", "normal", "normal_dmg", "melee", "100"));
    // A bad number keeps its place in both lists, so later numbers stay with their skill: the
    // weight "x" becomes nullopt, while the rate "y" becomes 0.
    tables.Card(card("1.5,x,2", "30", "0.25,y"));
    const auto first = CCardDesignData::GetData("7001");
    ASSERT_NE(first, nullptr);
    const CBattleDesign::CardRecord* entry = CBattleDesign::GetCardRecord(*first);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->skillWeights, (std::vector<std::optional<float>>{1.5f, std::nullopt, 2.0f}));
    EXPECT_EQ(entry->weightSpread, 30.0f);
    EXPECT_EQ(entry->randomRates, (std::vector<float>{0.25f, 0.0f}));
    ASSERT_EQ(entry->skills[0].size(), 1u);
    EXPECT_EQ(CBattleDesign::GetSkillRecordAtOrBelow(entry->skills[0][0], 1)->row.SkillPowAtk,
              "100");

    CCardDesignData::PutRow("7001", card("0.5", "bad", ""));
    const auto second = CCardDesignData::GetData("7001");
    ASSERT_NE(second, nullptr);
    entry = CBattleDesign::GetCardRecord(*second);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->skillWeights, (std::vector<std::optional<float>>{0.5f}));
    EXPECT_EQ(entry->weightSpread, 0.0f) << "no number reads as 0";
    EXPECT_TRUE(entry->randomRates.empty());
    // Entries belong to the row object and not to the card id: the replaced row still carries id
    // 7001 but no longer has an entry.
    EXPECT_EQ(CBattleDesign::GetCardRecord(*first), nullptr);
}

}  // namespace
