/*
 * Checks a single card instance and the constants and error texts that battle rules use. A
 * CCardHeroData is made either from a design id alone, which leaves its attributes at 0, or from
 * an owned stack, whose values it copies; in both cases it reads type and skills from its design
 * row. FixtureTables fills the design tables, and a test that needs special cards or skills adds
 * their rows before it creates the card. The skill attack cases fix the rounding, which depends on
 * single-precision arithmetic.
 */
#include "battle_rules/CCardHeroData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <ostream>

#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardErrorCode.h"
#include "core/CDebug.h"
#include "player/CCardData.h"
#include "tests/battle_rules/kit/BattleFixtures.h"

namespace {

using battle_test::AttackSkill;
using battle_test::CardRow;
using battle_test::HeroCard;

// Gives each test the standard rows, such as 1003, 2003 and 3001; tests add further rows to tables
// on top of them.
class CardInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { tables.Standard(); }
    battle_test::FixtureTables tables;
};

// An id says which design the card has but nothing about quality or owner, so hp and atk stay 0
// even though the row exists and type() can read it.
TEST_F(CardInstanceTest, InstanceOfADesignIdStartsEmpty) {
    CCardHeroData card("", "1003");
    EXPECT_EQ(card.level, 1);
    EXPECT_EQ(card.side, "");
    EXPECT_EQ(card.hp, 0);
    EXPECT_EQ(card.atk, 0);
    EXPECT_EQ(card.def, 0);
    EXPECT_TRUE(card.extBuffList->empty());
    EXPECT_TRUE(card.extBehaverList->empty());
    ASSERT_NE(card.GetConfig(), nullptr);
    EXPECT_EQ(card.type(), "1");
    EXPECT_TRUE(card.IsHeroCard());
    EXPECT_EQ(card.totalAttr(), 0);
}

TEST_F(CardInstanceTest, InstanceOfAnOwnedStackCopiesItsValues) {
    CCardData stack("2003", 3);
    // An owner id below 0 keeps the player's own bonuses out of the stack's values.
    stack.pId = -1;
    stack.count = 1;
    CCardHeroData card("7", stack);
    EXPECT_EQ(card.cardId, "7");
    EXPECT_EQ(card.cardDId, "2003");
    EXPECT_EQ(card.quality, 3);
    EXPECT_EQ(card.level, 1);
    EXPECT_EQ(card.def, 0);
    EXPECT_EQ(card.hp, stack.hp());
    EXPECT_EQ(card.atk, stack.atk());
    // The two checks before this compare the card with the stack and would also pass if both were
    // wrong; the literals 6 and 4 pin the result for quality 3.
    EXPECT_EQ(card.hp, 6);
    EXPECT_EQ(card.atk, 4);
    // The total counts extAtk in addition to atk.
    EXPECT_EQ(card.totalAttr(), card.hp + card.atk + card.extAtk);
}

// The forms that are handed their star-gem lists hold exactly those and are otherwise the
// same instance as the plain forms.
TEST_F(CardInstanceTest, InstanceHandedItsListsHoldsThoseAndTheSameValues) {
    // The contents do not matter, they only have to be recognisable. Both lists are handed to two
    // cards, so the cards end up sharing them.
    auto buffs = std::make_shared<CardExtBuffList>(CardExtBuffList{{"x", "1"}});
    auto behavers = std::make_shared<CardExtBehaverList>();
    behavers->try_emplace("y", std::array<int, 3>{1, 2, 3});
    CCardData stack("2003", 3);
    stack.pId = -1;
    const CCardHeroData plainOfStack("7", stack);
    const CCardHeroData ofStack("7", stack, buffs, behavers);
    const CCardHeroData plainOfId("8", "1003");
    const CCardHeroData ofId("8", "1003", buffs, behavers);
    for (const auto& [card, plain] : {std::pair{&ofStack, &plainOfStack}, {&ofId, &plainOfId}}) {
        // Pointers are compared: the card must hold the very list it was given, not a copy of it.
        EXPECT_EQ(card->extBuffList, buffs);
        EXPECT_EQ(card->extBehaverList, behavers);
        EXPECT_EQ(card->cardId, plain->cardId);
        EXPECT_EQ(card->cardDId, plain->cardDId);
        EXPECT_EQ(card->quality, plain->quality);
        EXPECT_EQ(card->level, plain->level);
        EXPECT_EQ(card->hp, plain->hp);
        EXPECT_EQ(card->atk, plain->atk);
        EXPECT_EQ(card->extAtk, plain->extAtk);
        EXPECT_EQ(card->crit, plain->crit);
        EXPECT_EQ(card->dodge, plain->dodge);
        EXPECT_EQ(card->config, plain->config);
        EXPECT_NE(card->config, nullptr);
    }
    // The loop only shows that the two forms agree, so one literal value guards against both being
    // 0.
    EXPECT_EQ(ofStack.hp, 6);
}

// An unknown id does not stop the instance from being made. The missing row is logged, and each
// getter then answers with an empty text, false, an empty list or 0, so callers need no check of
// their own for these.
TEST_F(CardInstanceTest, MissingRowIsLoggedAndAnswersEmpty) {
    battle_test::LogLevelScope level(1);
    CDebug::Capture capture;
    CCardHeroData card("1", "4242");
    EXPECT_EQ(card.GetConfig(), nullptr);
    EXPECT_TRUE(capture.Contains("card:4242 config not exist"));
    EXPECT_EQ(card.type(), "");
    EXPECT_FALSE(card.IsHeroCard());
    EXPECT_FALSE(card.IsSkillCard());
    EXPECT_TRUE(card.GetSkillNameList().empty());
    EXPECT_EQ(card.GetConfigHPByLevel(1), 0);
    EXPECT_EQ(card.GetSkillCost(), 0);
}

// Levels run from 1 to 3 in the standard rows, and level 4 stands for one past the end: no skills,
// and 0 for a configured attribute.
TEST_F(CardInstanceTest, SkillsAndAttributesByLevel) {
    CCardHeroData card("1", "1003");
    EXPECT_EQ(card.GetSkillNameList(), (std::vector<std::string>{"斩击"}));
    card.level = 3;
    EXPECT_EQ(card.GetSkillNameList(), (std::vector<std::string>{"斩击", "旋风斩"}));
    card.level = 4;
    EXPECT_TRUE(card.GetSkillNameList().empty());
    // The skill name comes from the card's own level, while the argument picks the level of the
    // skill row. At card level 4 there is no name, so even skill level 1 finds nothing.
    EXPECT_EQ(card.GetFirstSkillConfig(1), nullptr);
    card.level = 1;
    // These take the level as an argument and do not look at the card's own, which is 1 here.
    EXPECT_EQ(card.GetConfigHPByLevel(2), 14);
    EXPECT_EQ(card.GetConfigAtkByLevel(3), 8);
    EXPECT_EQ(card.GetConfigHPByLevel(4), 0);
    // The design attack at level 1 is 3, so an attack of 5 contains a bonus of 2. GetAtkByLevel
    // swaps the level-1 design value for that of level 3 and keeps the bonus.
    card.atk = 5;
    EXPECT_EQ(card.GetAtkByLevel(3), 10);  // 5 + 8 - 3
    ASSERT_NE(card.GetFirstSkillConfig(2), nullptr);
    EXPECT_EQ(card.GetFirstSkillConfig(2)->SkillPowAtk, "120");
}

// The first four fields are text because they go straight into the columns of a skill row. The
// card's extAtk is added to the base before the percentage: 150% of 3 + 1 is 6, where scaling the
// base alone would give 4.5 + 1.
struct SkillAtkCase {
    const char* powAtk;
    const char* round;
    const char* extra;
    const char* replace;  // the base
    int extAtk;
    int expected;
};

// Names each case in test listings by its values.
void PrintTo(const SkillAtkCase& c, std::ostream* os) {
    *os << c.powAtk << "% of " << c.replace << "+" << c.extAtk << " round'" << c.round << "' extra "
        << c.extra << " -> " << c.expected;
}

class CardSkillAtk : public ::testing::TestWithParam<SkillAtkCase> {};

TEST_P(CardSkillAtk, SinglePrecisionInTheGivenOrder) {
    const auto& c = GetParam();
    battle_test::FixtureTables tables;
    // The design attack is 0, so the base comes from the skill row's replace value and nothing
    // else adds to it.
    tables.Card(
        CardRow({{"CardId", "3001"}, {"Type", "3"}, {"AttrLv1", "0,0"}, {"SkillConf1", "技"}}));
    tables.Skill(AttackSkill("技", "1", "magic", "normal_dmg", "any", c.powAtk, "0", c.extra,
                             c.replace, c.round));
    CCardHeroData card("1", "3001");
    card.extAtk = c.extAtk;
    // With a design attack of 0, atk has to equal extAtk. Otherwise GetSkillAtk and GetSkillAtk2
    // would start from different values.
    card.atk = c.extAtk;
    EXPECT_EQ(card.GetSkillAtk("技", 1), c.expected)
        << c.powAtk << "% of " << c.replace << "+" << c.extAtk << " " << c.round;
    // The second way agrees while the card's attack is its design attack plus extAtk.
    EXPECT_EQ(card.GetSkillAtk2("技", 1), c.expected);
}

// Without a rounding word the product is rounded down: 50% of 3 is 1.5 and gives 1, with "ceil" 2.
// The word is case-sensitive, so "Ceil" rounds down as well. The result is never below 1: 5 with
// an extra of -20 gives 1, and so does 0%. The last case is 4 + 2 at 100% plus 3, which is 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardSkillAtk,
    ::testing::Values(
        SkillAtkCase{"150", "", "0", "3", 1, 6}, SkillAtkCase{"150", "ceil", "0", "3", 1, 6},
        SkillAtkCase{"50", "", "0", "3", 0, 1}, SkillAtkCase{"50", "ceil", "0", "3", 0, 2},
        // 0.3f x 10 lies just below 3 (in double it is just above).
        SkillAtkCase{"30", "", "0", "10", 0, 2}, SkillAtkCase{"30", "ceil", "0", "10", 0, 3},
        SkillAtkCase{"120", "", "0", "5", 0, 5}, SkillAtkCase{"120", "ceil", "0", "5", 0, 6},
        SkillAtkCase{"120", "Ceil", "0", "5", 0, 5}, SkillAtkCase{"100", "", "-20", "5", 0, 1},
        SkillAtkCase{"0", "", "0", "5", 0, 1}, SkillAtkCase{"100", "", "3", "4", 2, 9}));

TEST(CardSkillAtkOrder, DoublePrecisionWouldRoundTheOtherWay) {
    // Guards the case above: the double product floors to 3.
    EXPECT_EQ(std::floor(30 * 0.01 * 10), 3.0);
    // The same for 120% of 5: in double the result is 6, while the cases above expect 5 without
    // "ceil".
    EXPECT_EQ(std::floor(120 * 0.01 * 5), 6.0);
}

TEST_F(CardInstanceTest, BaseSkillAttackFromTheLevelTable) {
    // The skill has a row for level 1 only, at 100% with an extra of 2.
    tables.Skill(AttackSkill("重击", "1", "skill", "normal_dmg", "melee", "100", "2"));
    CCardHeroData card("1", "1003");
    EXPECT_EQ(card.GetBaseSkillAtk("重击", 1), 5);   // attack 3 + 2
    EXPECT_EQ(card.GetBaseSkillAtk("重击", 3), 10);  // falls back to the level-1 row: 8 + 2
    card.extAtk = 1;
    // Design attack 3 plus extAtk 1 at 100%, plus the extra of 2.
    EXPECT_EQ(card.GetSkillAtk("重击", 1), 6);
    battle_test::LogLevelScope level(1);
    // Each of the three failing calls below uses another skill level, so its message cannot be
    // mistaken for that of an earlier call. Note the different answers: GetBaseSkillAtk gives 0,
    // the other two give the minimum of 1.
    CDebug::Capture capture;
    EXPECT_EQ(card.GetBaseSkillAtk("无", 1), 0);
    EXPECT_TRUE(capture.Contains("skillName, skillLevel => skillConfig wrong 无 1"));
    // Without a row the attack is the floor value, as the player's card answers.
    EXPECT_EQ(card.GetSkillAtk("无", 2), 1);
    EXPECT_TRUE(capture.Contains("skillName, skillLevel => skillConfig wrong 无 2"));
    EXPECT_EQ(card.GetSkillAtk2("无", 3), 1);
    EXPECT_TRUE(capture.Contains("skillName, skillLevel => skillConfig wrong 无 3"));
}

TEST_F(CardInstanceTest, SkillCardKinds) {
    // A card's kind follows from the row of its first skill, so each card here gets a skill with
    // its own mix of effect and target. Card 3001 comes from the standard rows.
    tables.Card(CardRow({{"CardId", "3002"}, {"Type", "3"}, {"SkillConf1", "治愈"}}))
        .Card(CardRow({{"CardId", "3003"}, {"Type", "3"}, {"SkillConf1", "护盾"}}))
        .Card(CardRow({{"CardId", "3004"}, {"Type", "3"}, {"SkillConf1", "群雷"}}))
        .Card(CardRow({{"CardId", "3005"}, {"Type", "3"}, {"SkillConf1", "群疗"}}))
        .Card(CardRow({{"CardId", "1004"}, {"Type", "1"}, {"SkillConf1", "治愈"}}))
        .Skill(AttackSkill("治愈", "1", "magic", "heal", "any_self", "100", "0", "0", "", "", ""))
        .Skill(AttackSkill("护盾", "1", "magic", "support", "self_master"))
        .Skill(AttackSkill("群雷", "1", "magic", "direct_dmg", "all"))
        .Skill(AttackSkill("群疗", "1", "magic", "heal", "all_self_not"));
    // The flags overlap. A healing card counts as attack-or-heal but not as attack, a support card
    // as neither. Target "all" sets all and allEnemy, while "all_self_not" sets all and allSelf.
    struct Case {
        const char* id;
        bool attackOrHeal, attack, heal, support, master, all, allEnemy, allSelf;
    } cases[] = {
        {"3001", true, true, false, false, false, false, false, false},
        {"3002", true, false, true, false, false, false, false, false},
        {"3003", false, false, false, true, true, false, false, false},
        {"3004", true, true, false, false, false, true, true, false},
        {"3005", true, false, true, false, false, true, false, true},
        // A hero card is no skill card whatever its skill.
        {"1004", false, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        CCardHeroData card("1", c.id);
        EXPECT_EQ(card.IsAttackOrHealSkillCard(), c.attackOrHeal) << c.id;
        EXPECT_EQ(card.IsAttackSkillCard(), c.attack) << c.id;
        EXPECT_EQ(card.IsHealSkillCard(), c.heal) << c.id;
        EXPECT_EQ(card.IsSupportSkillCard(), c.support) << c.id;
        EXPECT_EQ(card.IsMasterSkillCard(), c.master) << c.id;
        EXPECT_EQ(card.IsAllTargetSkillCard(), c.all) << c.id;
        EXPECT_EQ(card.IsAllEnemyTargetSkillCard(), c.allEnemy) << c.id;
        EXPECT_EQ(card.IsAllSelfTargetSkillCard(), c.allSelf) << c.id;
    }
}

TEST_F(CardInstanceTest, CardTypesAndCost) {
    EXPECT_TRUE(CCardHeroData("1", "8001").IsMasterHeroCard());
    EXPECT_TRUE(CCardHeroData("1", "5001").IsSupperHeroCard());
    EXPECT_TRUE(CCardHeroData("1", "3001").IsSkillCard());
    EXPECT_TRUE(CCardHeroData("1", "2003").IsHeroCard());
    EXPECT_EQ(CCardHeroData("1", "3001").GetSkillCost(), 1);
    EXPECT_EQ(CCardHeroData("1", "1003").GetSkillCost(), 0);  // an empty SkillCost
    // The column is a list with a trailing comma. Battle type "2" is forbidden, and the empty
    // piece after the comma must not forbid others.
    tables.Card(CardRow({{"CardId", "1010"}, {"Type", "1"}, {"RuleFobid", "2,"}}));
    CCardHeroData banned("1", "1010");
    EXPECT_TRUE(banned.IsFobbidenUse("2"));
    EXPECT_FALSE(banned.IsFobbidenUse("1"));
}

TEST(CCardBattleDefine, ConstantsByBattleType) {
    EXPECT_EQ(CCardBattleDefine::ExpireRoundCount, 50);
    EXPECT_STREQ(CCardBattleDefine::ACTION_CARD_DO_ATTACK_NO_CARD, "CardDoAttackNoCard");
    EXPECT_STREQ(CCardBattleDefine::ACTION_ROUND_STEP_CHANGE, "RoundStepChange");
    // One row per battle type, 1 to 3. Type 3 draws nothing, gives no energy, allows no hand cards
    // and has no charging.
    struct Case {
        int type, drawNum, defeatEnergy, maxHand;
        bool charge;
    } cases[] = {{1, 0, 1, 5, true}, {2, 1, 0, 5, true}, {3, 0, 0, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CCardBattleDefine::GetRoundDrawCardNum(c.type), c.drawNum) << c.type;
        EXPECT_EQ(CCardBattleDefine::GetCardDefeatEnergy(c.type), c.defeatEnergy) << c.type;
        EXPECT_EQ(CCardBattleDefine::GetMaxHandCardCount(c.type), c.maxHand) << c.type;
        EXPECT_EQ(CCardBattleDefine::IsEnableCharge(c.type), c.charge) << c.type;
        EXPECT_EQ(CCardBattleDefine::GetPlaceCardUseEnergy(c.type), 0);
        EXPECT_EQ(CCardBattleDefine::GetUpgradeCardUseEnergy(c.type), 0);
    }
    // For types 1 and 3 the answer does not depend on the second argument, so null may be passed.
    EXPECT_EQ(CCardBattleDefine::GetRoundEnergy(1, nullptr), -1);
    EXPECT_EQ(CCardBattleDefine::GetRoundEnergy(3, nullptr), 0);
    EXPECT_EQ(CCardBattleDefine::GetChargeAttr(), 1);
    // The same limit of 5 that caps the master HP of speed battles in the creation tests.
    EXPECT_EQ(static_cast<int>(CCardBattleDefine::SpeedCardBattleConfig::MaxMasterHP), 5);
    EXPECT_EQ(static_cast<int>(CCardBattleDefine::ProCardBattleConfig::RoundEnergy), 3);
}

TEST(CCardErrorCode, CodesAndTexts) {
    // The code is written out next to the constant, so a changed constant is noticed even if its
    // text still matches.
    struct Case {
        int field;
        int code;
        const char* text;
    } cases[] = {
        {CCardErrorCode::NOT_ENOUGH_HERO_TIPS, -10001, "场上无英雄,扣除1生命"},
        {CCardErrorCode::NOT_ENOUGH_ENERGY, -90001, "能量不足"},
        {CCardErrorCode::CANT_ATTACK_TARGET, -90002, "无法攻击该目标"},
        {CCardErrorCode::CARD_INVALID_USE_ON_TARGET, -90003, "该英雄状态下,魔法卡不起作用"},
        {CCardErrorCode::CARD_CANT_ATTACK_TARGET, -90004, "魔法卡不能对该目标使用"},
        {CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF, -90005, "目标已存在相同类型的效果"},
        {CCardErrorCode::HERO_ATTACK_OUT_OF_RANGE, -90006, "超出射程"},
        {CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF2, -90007, "已存在"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.field, c.code);
        EXPECT_EQ(CCardErrorCode::GetErrorMsg(c.code), c.text) << c.code;
    }
    // Codes without a text, including 0 and a plain -1, answer with an empty string instead of
    // failing.
    EXPECT_EQ(CCardErrorCode::GetErrorMsg(0), "");
    EXPECT_EQ(CCardErrorCode::GetErrorMsg(-1), "");
    // Equals the number of rows above, so a message added to the table without a case here makes
    // the test fail.
    EXPECT_EQ(CCardErrorCode::arrayErrorMsg().size(), 8u);
}

}  // namespace
