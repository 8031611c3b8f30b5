// The detail pop-ups' texts from tables of skill rows: the magic card's effect and
// duration lines, the skill pop-up's power and main texts, the hero pop-up's passive
// text, and the detail item's type, effect, duration and support sentences. Every damage
// type, the whole support vocabulary and the round and use bounds are covered.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "collection_ui/CCardCollect_CardDetail2.h"
#include "collection_ui/CCardCollect_SkillCardDetail.h"
#include "collection_ui/CCardCollect_SkillCardDetailItem.h"
#include "collection_ui/CCardCollect_SkillDetail.h"
#include "core/CDebug.h"
#include "core/CMain.h"

namespace {

using Row = CCardHeroSkillDesignDataDetail;
using Item = CCardCollect_SkillCardDetailItem;

// Builds a row with neutral values so that a case sets just the field it tests. BehaverRound,
// BehaverTimes and SkillDesc keep the row type's own defaults until WithRounds or the test fills
// them in.
Row Skill(const std::string& damage, const std::string& range, const std::string& behaver = "",
          const std::string& p1 = "", const std::string& p2 = "") {
    Row r;
    r.SkillName = "测试技能";
    r.SkillType = "skill";
    r.SkillLevel = "1";
    r.SkillDamageType = damage;
    r.SkillRange = range;
    r.BehaverType = behaver;
    r.BehaverParam1 = p1;
    r.BehaverParam2 = p2;
    // Power 100 with zero addition and zero extra is what makes the power text plain "100%" plus
    // 攻击力. The main-text cases build their expected strings on that, so a change here changes them
    // too.
    r.SkillPowAtk = "100";
    r.SkillAddAtk = "0";
    r.SkillExtraAtk = "0";
    return r;
}

// Takes the row by value and returns the changed copy, so several cases can be derived from one
// shared base or heal row without affecting each other.
Row WithRounds(Row r, const std::string& rounds, const std::string& times) {
    r.BehaverRound = rounds;
    r.BehaverTimes = times;
    return r;
}

// The tag pair that the pop-ups put round highlighted numbers and duration lines. The detail
// item's texts further down are expected without it.
const std::string G = "<color=#139115>";
const std::string E = "</color>";

// ---- the magic card pop-up ----

TEST(SkillCardDetailTexts, EffectLineByDamageType) {
    // The placeholder [BehaverParam1] in the description is replaced by the parameter plus the
    // first entry of ext: -3 + 0 prints -3, and -3 + 1 prints -2. A support row also gets its
    // target phrase in front, here 对全体敌方目标使用.
    Row support = Skill("support", "all_enemy", "hero_m_atk", "-3");
    support.SkillDesc = "使目标攻击力减少[BehaverParam1]";
    // Run with the master flag set, where the result is the description alone, without the target
    // phrase that the hero support row gets.
    Row masterSupport = Skill("support", "enemy_master", "master_m_energy", "-2");
    masterSupport.SkillDesc = "行动点减少[BehaverParam1]";
    // atk is the number printed in the damage and heal sentences, ext holds the bonuses for the
    // behaviour parameters, and master picks the form without a target. An unknown or empty damage
    // type gives an empty text.
    struct Case {
        Row row;
        int atk;
        std::array<int, 3> ext;
        bool master;
        std::string want;
    } cases[] = {
        {Skill("normal_dmg", "any_enemy"), 12, {}, false, "对任意敌方目标造成攻击力为12的伤害"},
        {Skill("direct_dmg", "all_enemy"), 7, {}, false, "对全体敌方目标造成7点伤害"},
        {Skill("heal", "all_self"), 30, {}, false, "为全体友方目标回复30点HP"},
        {support, 0, {0, 0, 0}, false, "对全体敌方目标使用,使目标攻击力减少-3"},
        // The star-gem bonus of the behaviour is added to the parameter.
        {support, 0, {1, 0, 0}, false, "对全体敌方目标使用,使目标攻击力减少-2"},
        {masterSupport, 0, {0, 0, 0}, true, "行动点减少-2"},
        {Skill("curse", "all"), 5, {}, false, ""},
        {Skill("", "all"), 5, {}, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCardCollect_SkillCardDetail::EffectText(c.row, c.atk, c.ext, c.master), c.want)
            << c.row.SkillDamageType << " " << c.row.SkillRange;
    }
}

// The bounds apply to the row's own rounds, before extra is added. So 998 with extra 1 passes and
// prints 999, while a row that already says 999 prints nothing, and -1 with extra 5 stays hidden
// although the sum would be 4.
TEST(SkillCardDetailTexts, DurationLineKeepsItsBoundsAndTrimsTheLastLineFeed) {
    const Row base = Skill("support", "all_self");
    struct Case {
        const char* rounds;
        const char* times;
        int extra;
        std::string want;
    } cases[] = {
        {"", "", 0, ""},
        {"0", "0", 0, ""},
        {"3", "", 0, G + "·效果持续 3回合" + E},
        {"3", "", 2, G + "·效果持续 5回合" + E},
        {"99", "", 0, G + "·效果持续 99回合" + E},
        {"998", "", 1, G + "·效果持续 999回合" + E},
        {"999", "", 0, ""},
        {"-1", "", 5, ""},
        {"", "2", 0, G + "·效果只生效 2次" + E},
        {"", "-1", 0, ""},
        {"2", "1", 0, G + "·效果持续 2回合" + E + "\n" + G + "·效果只生效 1次" + E},
    };
    // With rounds 2 and times 1 both lines appear, joined by a single line feed and with none at
    // the end. With one line alone there is no line feed at all.
    for (const Case& c : cases) {
        EXPECT_EQ(CCardCollect_SkillCardDetail::TimeText(WithRounds(base, c.rounds, c.times), c.extra),
                  c.want)
            << c.rounds << "/" << c.times << "+" << c.extra;
    }
}

// ---- the skill pop-up ----

TEST(SkillDetailTexts, PowerTextWithItsAdditionAndExtra) {
    // An addition that is zero or empty leaves the bare word 攻击力, and any other value puts it in
    // brackets with its sign. The extra percentage follows in a colour span of its own: 80, 5 and
    // -10 give 80%, then (攻击力+5), then -10%.
    struct Case {
        const char* pow;
        const char* add;
        const char* extra;
        std::string want;
    } cases[] = {
        {"150", "0", "0", G + "150%" + E + "攻击力"},
        {"150", "", "", G + "150%" + E + "攻击力"},
        {"150", "20", "0", G + "150%" + E + "(攻击力+20)"},
        {"150", "-20", "0", G + "150%" + E + "(攻击力-20)"},
        {"80", "0", "15", G + "80%" + E + "攻击力" + G + "+15%" + E},
        {"80", "5", "-10", G + "80%" + E + "(攻击力+5)" + G + "-10%" + E},
    };
    for (const Case& c : cases) {
        Row r = Skill("normal_dmg", "melee");
        r.SkillPowAtk = c.pow;
        r.SkillAddAtk = c.add;
        r.SkillExtraAtk = c.extra;
        EXPECT_EQ(CCardCollect_SkillDetail::PowerText(r), c.want) << c.add << " " << c.extra;
    }
}

// The sentence is put together from the range phrase, the power text, the behaviour's description
// and the round and use clauses, and closes with a full stop. The cases switch these parts on one
// by one or in pairs.
TEST(SkillDetailTexts, MainTextByDamageTypeWithClauses) {
    // Equals PowerText for the defaults set by Skill, so a change to the power format shows up
    // here as well.
    const std::string p = G + "100%" + E + "攻击力";
    Row sleep = Skill("normal_dmg", "melee", "hero_sleep", "1");
    sleep.SkillDesc = "使目标沉睡";
    // This behaviour replaces the description by a multiplication with the target's level. The
    // description is filled with a marker text so that the comparison fails if it ever leaks into
    // the sentence.
    Row levelDamage = Skill("normal_dmg", "melee", "hero_level_damage", "2");
    levelDamage.SkillDesc = "不应出现";
    // Covers a description with a placeholder together with a round limit: the parameter 5 is
    // filled in first, then the clause for 2 rounds is appended.
    Row shield = WithRounds(Skill("support", "all_self", "hero_m_dmg_reduce", "5"), "2", "");
    shield.SkillDesc = "抵消[BehaverParam1]点伤害";
    // Apart from its name this is an ordinary direct damage row, so the name is what brings in the
    // bracketed note that the summoner can't be targeted.
    Row reaper = Skill("direct_dmg", "any_enemy");
    reaper.SkillName = "死神收割";
    // The round clause has a lower ceiling here than on the magic card: 98 is still printed and 99
    // counts as unlimited. Zero and negative values print no clause, for rounds and for uses
    // alike.
    struct Case {
        Row row;
        std::string want;
    } cases[] = {
        {Skill("normal_dmg", "melee"), "攻击近战目标，对目标造成" + p + "的伤害。"},
        {Skill("direct_dmg", "line"),
         "攻击直线目标(中间无障碍可隔1格攻击)，对目标造成" + p + "的直接伤害。"},
        {Skill("heal", "all_self"), "治疗全体友方目标，回复" + p + "的生命值。"},
        {Skill("support", "self"), "对自身使用。"},
        {sleep, "攻击近战目标，对目标造成" + p + "的伤害，使目标沉睡。"},
        {levelDamage,
         "攻击近战目标，对目标造成" + p + "乘以" + G + "目标等级" + E + "的伤害。"},
        {shield, "对全体友方目标使用，抵消5点伤害，持续 2回合。"},
        {WithRounds(Skill("support", "self"), "98", "3"), "对自身使用，持续 98回合，只生效 3次。"},
        {WithRounds(Skill("support", "self"), "99", "0"), "对自身使用。"},
        {WithRounds(Skill("support", "self"), "0", "-2"), "对自身使用。"},
        {reaper, "攻击任意1个敌方目标，对目标造成" + p + "的直接伤害(无法对召唤师使用)。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCardCollect_SkillDetail::InfoText(c.row), c.want) << c.row.SkillDamageType
                                                                     << " " << c.row.BehaverType;
    }
}

// ---- the hero pop-up's passive ----

TEST(CardDetailTexts, PassiveTextWithItsRoundAndUseClauses) {
    // The stored description contains 使目标 but the expected text does not: the passive text drops
    // those words, because the hero is its own target, and then fills in 30 for the parameter.
    Row heal = WithRounds(Skill("support", "self", "passive_revive", "30"), "3", "");
    heal.SkillDesc = "死亡时使目标复活并回复[BehaverParam1]点HP";
    // The row has no passive behaviour, so its description is left out and the title and colon
    // stand alone.
    Row plain = Skill("support", "self");
    plain.SkillDesc = "不显示";
    // As with the magic card, the limit is checked on the row's own rounds and extra is added
    // afterwards: 3 + 1 prints 4, 99 prints no clause even with extra 1, and 0 prints none even
    // with extra 4.
    struct Case {
        Row row;
        int extra;
        std::string want;
    } cases[] = {
        {heal, 0, "[被]复活：死亡时复活并回复30点HP，被动只生效3回合"},
        {heal, 1, "[被]复活：死亡时复活并回复30点HP，被动只生效4回合"},
        {WithRounds(heal, "99", ""), 1, "[被]复活：死亡时复活并回复30点HP"},
        {WithRounds(heal, "98", "2"), 0, "[被]复活：死亡时复活并回复30点HP，被动只生效98回合，被动只生效2次"},
        {WithRounds(heal, "0", "0"), 4, "[被]复活：死亡时复活并回复30点HP"},
        {plain, 0, "[被]复活："},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CCardCollect_CardDetail2::PassiveText("[被]复活", &c.row, c.extra), c.want)
            << c.row.BehaverRound << "+" << c.extra;
    }
    // A hero without a passive row is a valid input. The result is then the word for "none", and
    // the title passed in is not used.
    EXPECT_EQ(CCardCollect_CardDetail2::PassiveText("[被]复活", nullptr, 0), "无");
}

// The names have to be matched closely: passive_round_use_card shares a long prefix with
// passive_round_use_skill, yet must not be openable. An empty behaviour counts as not openable
// too.
TEST(CardDetailTexts, OnlyPassivesThatCastASkillCanBeOpened) {
    for (const char* type : {"passive_round_use_skill", "passive_under_attack_heal_front"})
        EXPECT_TRUE(CCardCollect_CardDetail2::IsSkillBearingPassive(Skill("support", "self", type)));
    for (const char* type : {"passive_revive", "passive_round_use_card", ""})
        EXPECT_FALSE(CCardCollect_CardDetail2::IsSkillBearingPassive(Skill("support", "self", type)));
}

// A result of 0 alone doesn't reveal bad data, since the text "0" is a proper number and stays
// silent. The log line is what tells it apart from "三" or an empty text.
TEST(CardDetailTexts, MaxLevelThatIsNoNumberCountsZeroAndIsLogged) {
    // The log level is a static shared with the other tests in this process, so it is kept here
    // and put back at the end. The checks between are EXPECTs, which don't leave the function
    // early and so can't skip the restore.
    const int savedLevel = CMain::logLevel;
    CMain::logLevel = 3;
    CDebug::Capture capture;
    struct Case {
        const char* text;
        int want;
        bool logged;
    } cases[] = {{"3", 3, false}, {"2", 2, false}, {"0", 0, false}, {"三", 0, true}, {"", 0, true}};
    for (const Case& c : cases) {
        CCardDesignDataDetail card;
        card.CardId = "9999";
        card.MaxLevel = c.text;
        // Without this the message logged for "三" would still be in the capture and would make the
        // check for the empty text pass by itself.
        capture.Clear();
        EXPECT_EQ(CCardCollect_CardDetail2::MaxLevelOf(card), c.want) << c.text;
        EXPECT_EQ(capture.Text().find("MaxLevel") != std::string::npos, c.logged) << c.text;
    }
    CMain::logLevel = savedLevel;
}

// ---- the detail item ----

TEST(SkillCardDetailItemTexts, RangeAndStatusNames) {
    // The item has its own range names, separate from the skill pop-up's phrases. A range such as
    // melee, which the pop-up can word, yields an empty name here.
    const std::pair<const char*, const char*> ranges[] = {
        {"all", "全体英雄"},          {"all_enemy", "敌方全体英雄"},   {"enemy_master", "敌方"},
        {"any", "任意1名英雄"},        {"any_enemy", "敌方任意1名英雄"}, {"any_self", "己方任意1名英雄"},
        {"all_self", "己方全体英雄"},   {"self_master", "己方"},        {"melee", ""},
        {"all_self_not", ""},         {"", ""}};
    for (const auto& [range, name] : ranges) EXPECT_EQ(Item::GetSkillRangeName(range), name) << range;
    // Status codes 1 to 4 have names and others give an empty one. The hero_c_status sentence in
    // the vocabulary test is filled from these same names.
    const std::pair<const char*, const char*> statuses[] = {
        {"1", "准备中"}, {"2", "可行动"}, {"3", "行动结束"}, {"4", "已阵亡"}, {"5", ""}, {"", ""}};
    for (const auto& [status, name] : statuses) EXPECT_EQ(Item::GetStatusName(status), name) << status;
}

TEST(SkillCardDetailItemTexts, TypeEffectAndDurationByDamageType) {
    struct Case {
        const char* damage;
        const char* type;
        std::string desc;
    } cases[] = {
        {"normal_dmg", "[攻击魔法]", "对敌方全体英雄造成攻击力为14的伤害"},
        {"direct_dmg", "[攻击魔法]", "对敌方全体英雄造成14点伤害"},
        {"heal", "[回复魔法]", "为敌方全体英雄回复14点HP"},
        {"support", "[辅助魔法]", "使敌方全体英雄无法攻击"},
        {"curse", "[]", ""},
    };
    for (const Case& c : cases) {
        // The same behaviour is set for each damage type, although just the support sentence shows
        // it. The "14" in turn appears in the damage and heal sentences and is left out of the
        // support one.
        const Row r = Skill(c.damage, "all_enemy", "hero_not_allow_attack");
        EXPECT_EQ(Item::TypeText(r), c.type) << c.damage;
        EXPECT_EQ(Item::DescText(r, "14"), c.desc) << c.damage;
    }
    // These lines differ from the magic card's: no colour tags, 999 rounds still printed, and the
    // line feed after the round line kept even when no use line follows.
    const Row base = Skill("support", "all");
    EXPECT_EQ(Item::TimeText(WithRounds(base, "", "")), "");
    EXPECT_EQ(Item::TimeText(WithRounds(base, "999", "")), "·效果持续 999回合\n");
    EXPECT_EQ(Item::TimeText(WithRounds(base, "2", "3")), "·效果持续 2回合\n·效果只生效 3次");
    EXPECT_EQ(Item::TimeText(WithRounds(base, "0", "1")), "·效果只生效 1次");
}

// "T" stands in for the target's name, so a wanted text without it marks a behaviour whose
// sentence doesn't mention the target, such as drawing cards. The sign of the parameter picks the
// verb while the number is printed with its minus; master_rm_energy is the exception, turning -1
// and -3 into 1~3. A zero percentage takes the decreasing verb.
TEST(SkillCardDetailItemTexts, TheSupportVocabulary) {
    struct Case {
        const char* type;
        const char* p1;
        // Filled in for two behaviours: the upper end of the random energy range and the new
        // status of hero_c_status.
        const char* p2;
        std::string want;
    } cases[] = {
        {"hero_m_skill_cost", "2", "", "使T技能消耗增加2"},
        {"hero_m_skill_cost", "-2", "", "使T技能消耗减少-2"},
        {"hero_m_skill_cost_per", "50", "", "使T技能消耗增加50%"},
        {"hero_m_skill_cost_per", "0", "", "使T技能消耗减少0%"},
        {"master_rm_energy", "1", "3", "使T行动点随机增加1~3"},
        {"master_rm_energy", "-1", "-3", "使T行动点随机减少1~3"},
        {"hero_not_allow_move", "", "", "使T无法移动位置"},
        {"hero_m_dmg_reduce", "5", "", "使T受到攻击时抵消5点伤害"},
        {"hero_m_dmg_reduce_per", "30", "", "使T受到攻击时抵消30%伤害"},
        {"master_remove_and_draw_card", "", "", "丢弃手牌后抽取相同数量的手牌"},
        {"hero_level", "3", "", "使T等级变为3"},
        {"hero_c_charge", "true", "", "使T进入蓄力状态"},
        {"hero_c_charge", "false", "", "使T取消蓄力状态"},
        {"master_m_hp", "10", "", "使THP增加10"},
        {"master_m_hp", "-10", "", "使THP减少-10"},
        {"master_hero_escape", "", "", "使T场上的英雄逃跑"},
        {"hero_m_skill_range", "all_enemy", "", "使T攻击范围变为「敌方全体英雄」"},
        {"hero_m_skill_range", "melee", "", "使T攻击范围变为「」"},
        {"master_draw_card", "5", "", "抽取手牌到5张为止"},
        {"hero_not_allow_escape", "", "", "使T无法逃走"},
        {"hero_m_level", "1", "", "使T等级上升1"},
        {"hero_m_level", "-1", "", "使T等级下降-1"},
        {"master_c_hero_hero", "", "", "使T场上的英雄位置互换"},
        {"master_c_handcard_hero", "", "", "使T场上的英雄和手牌中的英雄交换"},
        {"master_energy", "6", "", "使T行动点变为6"},
        {"master_m_draw_card", "2", "", "抽取2张手牌"},
        {"master_m_draw_card", "-2", "", "丢弃-2张手牌"},
        {"master_removecard_to_top", "", "", "使T已阵亡的英雄回到到卡组上方"},
        {"hero_atk", "9", "", "使T攻击力变为9"},
        {"hero_m_atk", "4", "", "使T攻击力增加4"},
        {"hero_m_atk", "-4", "", "使T攻击力减少-4"},
        {"hero_not_allow_change_level", "", "", "使T无法被改变等级"},
        {"master_rotate_wood_horse", "", "", "使T场上所有英雄位置回转1格"},
        {"master_redraw_card", "", "", "将手牌放回卡组洗牌后重新抽取"},
        {"master_readyhero_to_bottom", "", "", "使T场上准备中的英雄回到卡组底部"},
        {"master_m_energy", "2", "", "使T行动点增加2"},
        {"master_m_energy", "-2", "", "使T行动点减少-2"},
        {"master_m_energy_per", "20", "", "使T行动点增加20%"},
        {"master_m_energy_per", "-20", "", "使T行动点减少-20%"},
        {"hero_not_allow_attack", "", "", "使T无法攻击"},
        {"hero_rm_level", "2", "", "使T等级随机升降2"},
        {"hero_c_status", "1", "4", "使T由「准备中」状态转为「已阵亡」状态"},
        {"hero_c_status", "2", "9", "使T由「可行动」状态转为「」状态"},
        {"hero_not_allow_underattack", "", "", "使T不会受到攻击"},
        {"hero_sleep", "1", "", "使T"},
    };
    // A type outside the vocabulary, here hero_sleep, ends as the bare opening "使T". Unknown
    // ranges and statuses leave empty brackets in the sentence instead of dropping it.
    for (const Case& c : cases) {
        const Row r = Skill("support", "all", c.type, c.p1, c.p2);
        EXPECT_EQ(Item::SupportSkillDesc(r, "T"), c.want) << c.type << " " << c.p1;
    }
}

}  // namespace
