// The packaged sample tables, read as the game reads them (the enciphered resources the
// build writes), checked for the rules the rest of the game relies on.

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/CCardBattleSkillDefine.h"
#include "core/CDebug.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "tests/design_data/TableTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

// Succeeds only when from_chars consumes the whole text as one int. "-5" and "007" pass; "", "+5",
// " 5", "12a" and "30,5" fail, and so does a number too large for int, which from_chars reports
// through ec.
bool IsInt(const std::string& text) {
    if (text.empty()) return false;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size();
}
// A bad number is recorded as a failure but does not stop the test: the caller goes on with 0. The
// IsInt test has already covered form and range, so std::stoi cannot throw here.
int Int(const std::string& text) {
    EXPECT_TRUE(IsInt(text)) << '"' << text << '"';
    return IsInt(text) ? std::stoi(text) : 0;
}
// Converts to int and back and compares the texts. "7" survives the round trip; "007" comes back
// as "7" and fails. The && keeps std::stoi away from text that is not a number.
bool IsCanonicalIndex(const std::string& key) {
    return IsInt(key) && std::to_string(std::stoi(key)) == key;
}

// gtest builds a new fixture for each test, so every test below loads the complete set of tables
// again and starts from the same static state.
class SampleDataTest : public tabletest::TablesTest {
protected:
    // The order matters: the base set-up and the reset come first, the data root must be set
    // before the load, and the capture must exist before the load so that its messages land in it.
    // The name indexes come last because they are built from the loaded rows.
    void SetUp() override {
        TablesTest::SetUp();
        CDataTable::ResetForTests();
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        CDebug::Capture capture;
        CDesignData::LoadDesignData();
        // Copied into the fixture because the capture dies at the end of SetUp, while
        // LoadsEveryTableWithoutAMessage looks at the messages afterwards.
        loadLog = capture.Text();
        // The name indexes the stage-string parsers read.
        for (const auto& [id, card] : CCardDesignData::arrayDesignData) {
            // try_emplace leaves an existing entry alone, so of two cards with one name the first
            // one visited would keep it. The card test requires unique names, which makes the
            // index unambiguous.
            CDataTable::cardCnToCardDid.try_emplace(card->Name, id);
        }
        // Star gems are indexed by DesignName, the column that StarGemsOfEveryTypeAndQuality
        // requires to be unique.
        for (const auto& [id, gem] : CCardStarDesignData::arrayDesignData) {
            CDataTable::xmangCnToXMangDid.try_emplace(gem->DesignName, id);
        }
    }
    // Runs in the reverse order of SetUp. CDataTable's indexes are static and outlive the fixture,
    // so entries left in them would still be there for the next test of the process.
    void TearDown() override {
        CDataTable::ResetForTests();
        TablesTest::TearDown();
    }

    // Every stage string of every sheet, with where it stands.
    std::vector<std::pair<std::string, std::string>> StageStrings() const {
        std::vector<std::pair<std::string, std::string>> all;
        // Builds a label such as "zsystem_gka 12" or "zsystem_gka otherRewards 12" and skips empty
        // cells. EveryStageStringResolves searches these labels for "otherRewards" and "match4v4"
        // to tell rewards from enemies, so renaming one changes which rule its strings must meet.
        auto add = [&](const char* sheet, const std::string& key, const std::string& text) {
            if (!text.empty()) all.emplace_back(std::string(sheet) + " " + key, text);
        };
        for (auto& [k, r] : CZSystemGka::arrayDesignData) {
            add("zsystem_gka", k, r->cardElements);
            add("zsystem_gka otherRewards", k, r->otherRewards);
        }
        for (auto& [k, r] : CQSystemGka::arrayDesignData) add("qsystem_gka", k, r->cardElements);
        for (auto& [k, r] : CJSystemGka::arrayDesignData) add("jsystem_gka", k, r->cardElements);
        for (auto& [k, r] : CXSystemGka::arrayDesignData) add("xsystem_gka", k, r->cardElements);
        for (auto& [k, r] : CTSystemGka::arrayDesignData) add("tsystem_gka", k, r->cardElements);
        for (auto& [k, r] : CZSystem4v4Gka::arrayDesignData) {
            add("zsystem4v4_gka", k, r->cardElements);
            add("zsystem4v4_gka otherRewards", k, r->otherRewards);
        }
        // CXSystemGkaDesign is not collected with the other sheets: its strings start with a star
        // count, and EveryStageStringResolves reads them in a loop of its own.
        for (auto& [k, r] : CZSystemGkaDesign::arrayDesignData) {
            add("zsystem_gka_design", k, r->cardElements);
        }
        for (auto& [k, r] : CMatch4v4RewardsDesignData::arrayDesignData) {
            add("match4v4_rewards", k, r->otherRewards);
        }
        return all;
    }

    std::string loadLog;
};

TEST_F(SampleDataTest, LoadsEveryTableWithoutAMessage) {
    EXPECT_EQ(loadLog, "");
    // Already implied by the empty log above, but EXPECT_EQ does not stop the test, so on failure
    // these two lines tell a column the sheet does not have from a row that ends before the wanted
    // column.
    EXPECT_EQ(loadLog.find("can not get row"), std::string::npos);
    EXPECT_EQ(loadLog.find("记得在xml表格的最后加一列字段(必填字段)"), std::string::npos);

    // A clean log does not show that a table has rows, since CXmlTable accepts a sheet with
    // nothing but a header. The key counts close that gap, and the map's key names the sheet in
    // the failure message.
    const std::map<std::string, std::size_t> sizes = {
        {"art_avatar", CArtAvatarDesignData::GetKeys().size()},
        {"card", CCardDesignData::GetKeys().size()},
        {"card_hero_skill", CCardHeroSkillDesignData::GetKeys().size()},
        {"card_pack", CCardPackDesignData::GetKeys().size()},
        {"card_star", CCardStarDesignData::GetKeys().size()},
        {"card_qlevel", CCardQLevelDesignData::GetKeys().size()},
        {"zsystem_gka", CZSystemGka::GetKeys().size()},
        {"qsystem_gka", CQSystemGka::GetKeys().size()},
        {"jsystem_gka", CJSystemGka::GetKeys().size()},
        {"xsystem_gka", CXSystemGka::GetKeys().size()},
        {"tsystem_gka", CTSystemGka::GetKeys().size()},
        {"zsystem4v4_gka", CZSystem4v4Gka::GetKeys().size()},
        {"zsystem4v4_gka_master", CZSystem4v4GkaMaster::GetKeys().size()},
        {"qsystem_spend", CQSystemSpend::GetKeys().size()},
        {"jsystem_spend", CJSystemSpend::GetKeys().size()},
        {"decompose_card", CDecomposeCard::GetKeys().size()},
        {"decompose_xmang", CDecomposeXMang::GetKeys().size()},
        {"zsystem_gka_design", CZSystemGkaDesign::GetKeys().size()},
        {"xsystem_gka_design", CXSystemGkaDesign::GetKeys().size()},
        {"new_commer_guide", CNewCommerGuideDesignData::GetKeys().size()},
        {"card_master_attr_init", CCardMasterInitDesignData::GetKeys().size()},
        {"card_master_attr_upgrade_table", CCardMasterUpgradeAttrDesignData::GetKeys().size()},
        {"card_master_attr_upgrade_spend", CCardMasterUpgradeSpendDesignData::GetKeys().size()},
        {"match4v4_rewards", CMatch4v4RewardsDesignData::GetKeys().size()},
    };
    for (const auto& [sheet, size] : sizes) EXPECT_GT(size, 0u) << sheet;
    EXPECT_TRUE(CCardArtsDesignData::GetKeys().empty());  // packaged, never loaded
}

// Checks each card on its own and collects names, types and magic classes on the way. The sets are
// compared after the loop, so the sheet must both stay within the permitted values and use each of
// them.
TEST_F(SampleDataTest, CardsFollowTheRulesOfTheCardSheet) {
    // The new player's deck.
    for (const char* id : {"1003", "2003"}) {
        auto card = CCardDesignData::GetData(id);
        // ASSERT rather than EXPECT, because the next lines dereference the row. It ends the whole
        // test, not just this round of the loop.
        ASSERT_TRUE(card) << id;
        EXPECT_EQ(card->RuleFobid.count("1"), 0u) << id;
        EXPECT_TRUE(card->Type == "1" || card->Type == "2") << id;
    }
    auto summoner = CCardDesignData::GetData("8001");
    ASSERT_TRUE(summoner);
    EXPECT_EQ(summoner->Type, "4");

    const std::set<std::string> heroClasses = {"坦克", "战士", "游侠", "法师", "辅助"};
    const std::set<std::string> magicClasses = {"伤害魔法", "治疗魔法", "护盾魔法", "增益魔法",
                                                "减益魔法", "战术魔法", "蓄能魔法"};
    std::set<std::string> names, types, magicUsed;
    for (const auto& [id, card] : CCardDesignData::arrayDesignData) {
        SCOPED_TRACE("card " + id);
        // Card ids stay below 10000 and star-gem ids start at 10000, so an id belongs to one kind
        // only. std::stoi runs only after the canonical check has passed.
        EXPECT_TRUE(IsCanonicalIndex(id) && std::stoi(id) < 10000);
        EXPECT_TRUE(names.insert(card->Name).second) << "repeated name " << card->Name;
        types.insert(card->Type);
        const int quality = Int(card->Quality);
        EXPECT_TRUE(quality >= 1 && quality <= 3);
        const int maxLevel = Int(card->MaxLevel);
        EXPECT_TRUE(maxLevel >= 1 && maxLevel <= 3);
        for (const Strings* attr : {&card->AttrLv1, &card->AttrLv2, &card->AttrLv3}) {
            // The size is asserted because both entries are indexed next. A cell "30,5" gives the
            // two entries "30" and "5"; Strength below also reads entries 0 and 1 of AttrLv1.
            ASSERT_EQ(attr->size(), 2u);
            EXPECT_GE(Int((*attr)[0]), 0);
            EXPECT_GE(Int((*attr)[1]), 0);
        }
        // Type "3" takes its Catalog from the magic classes and needs a skill at level 1; the
        // other types take theirs from the hero classes.
        if (card->Type == "3") {
            EXPECT_EQ(magicClasses.count(card->Catalog), 1u) << card->Catalog;
            EXPECT_FALSE(card->SkillConf1.empty());
            magicUsed.insert(card->Catalog);
            if (card->Born != "抽卡") {
                // rfind with position 0 can match only at the start, so this is a prefix test:
                // Born is either exactly the draw text or begins with the evolution word.
                EXPECT_EQ(card->Born.rfind("进阶", 0), 0u) << card->Born;
            }
        } else {
            EXPECT_EQ(heroClasses.count(card->Catalog), 1u) << card->Catalog;
        }
        if (!card->SupperCard.empty()) {
            auto super = CCardDesignData::GetData(card->SupperCard);
            ASSERT_TRUE(super) << card->SupperCard;
            EXPECT_EQ(super->Type, "5");
        }
        // Every listed skill has a row at level 1, and every level the card reaches has
        // a row at or below it.
        const Strings* levels[] = {&card->SkillConf1, &card->SkillConf2, &card->SkillConf3};
        // All three levels are visited whatever MaxLevel says; an empty list simply adds no
        // checks. Level 1 is asked for by itself because GetCardSkillConfig may answer with the
        // row of a lower level.
        for (int level = 1; level <= 3; ++level) {
            for (const std::string& name : *levels[level - 1]) {
                EXPECT_TRUE(CCardHeroSkillDesignData::GetListByIndex(name, "1")) << name;
                EXPECT_TRUE(CCardBattleSkillDefine::GetCardSkillConfig(name, level)) << name;
                auto row = CCardBattleSkillDefine::GetCardSkillConfig(name, level);
                // The missing row has already been reported above; skipping it here avoids a null
                // dereference and lets the remaining skills be checked.
                if (!row) continue;
                if (card->Type == "3") {
                    EXPECT_EQ(row->SkillType, "magic") << name;
                } else if (name == (*levels[level - 1])[0]) {
                    // For a card that is not magic, the first name of the list must be a "normal"
                    // row and the others "skill" rows: a list a, b, c needs normal, skill, skill.
                    // The comparison is by name, not by position.
                    EXPECT_EQ(row->SkillType, "normal") << name;
                } else {
                    EXPECT_EQ(row->SkillType, "skill") << name;
                }
            }
        }
        // Passive skills are looked up at level 1 only, and their SkillType is not restricted.
        for (const std::string& name : card->PassiveSkillConf) {
            EXPECT_TRUE(CCardHeroSkillDesignData::GetListByIndex(name, "1")) << name;
        }
        // The computer player takes no action when this list disagrees with its choices.
        EXPECT_TRUE(card->SkillRandomRatio.empty());
        for (const std::string& rule : card->RuleFobid) EXPECT_TRUE(rule == "1" || rule == "2");
    }
    EXPECT_EQ(types, (std::set<std::string>{"1", "2", "3", "4", "5"}));
    // Every magic card that is not drawn is the evolution of a card of the sheet.
    for (const auto& [id, card] : CCardDesignData::arrayDesignData) {
        // This needs a second pass: names is complete only after the first loop, and a base card
        // may stand after its evolution in the sheet.
        if (card->Type != "3" || card->Born == "抽卡") continue;
        std::string base = card->Born;
        // Removes every occurrence, not just the first, so both "进阶X" and "进阶进阶X" lead back to
        // "X". size() counts bytes, which is also the unit of find and erase.
        for (auto at = base.find("进阶"); at != std::string::npos; at = base.find("进阶")) {
            base.erase(at, std::string("进阶").size());
        }
        EXPECT_EQ(names.count(base), 1u) << id << " evolves from " << base;
    }
    // The draw pool has cards of every quality.
    for (const char* quality : {"1", "2", "3"}) {
        bool found = false;
        for (const auto& [id, card] : CCardDesignData::arrayDesignData) {
            // Only cards whose Born is exactly the draw text count; a quality held by evolved
            // cards alone fails.
            found = found || (card->Born == "抽卡" && card->Quality == quality);
        }
        EXPECT_TRUE(found) << "no drawable card of quality " << quality;
    }
    EXPECT_EQ(magicUsed, magicClasses);
}

// Each row is checked by its own columns first, then by the parameters its BehaverType gives a
// meaning to. The sets gathered on the way show at the end that the sheet uses every kind, range
// and buff type.
TEST_F(SampleDataTest, SkillsCoverEveryKindRangeAndBuffType) {
    std::set<std::string> kinds, damageTypes, ranges, buffs;
    for (const auto& [key, row] : CCardHeroSkillDesignData::arrayDesignData) {
        SCOPED_TRACE("skill row " + key + " " + row->SkillName);
        kinds.insert(row->SkillType);
        damageTypes.insert(row->SkillDamageType);
        ranges.insert(row->SkillRange);
        EXPECT_TRUE(CCardBattleSkillDefine::DamageTypeFromName(row->SkillDamageType));
        EXPECT_TRUE(CCardBattlePosDefine::RangeFromName(row->SkillRange));
        EXPECT_GE(Int(row->SkillLevel), 1);
        for (const std::string* number :
             {&row->SkillAddAtk, &row->SkillPowAtk, &row->SkillExtraAtk}) {
            // These three columns are required in every row, so an empty cell fails. The four in
            // the next loop may be empty but must be whole numbers when filled.
            EXPECT_TRUE(IsInt(*number)) << *number;
        }
        for (const std::string* optional :
             {&row->SkillReplaceAtk, &row->SkillCost, &row->BehaverRound, &row->BehaverTimes}) {
            EXPECT_TRUE(optional->empty() || IsInt(*optional)) << *optional;
        }
        // A row without a BehaverType ends here, so its parameters are not checked.
        if (row->BehaverType.empty()) continue;
        buffs.insert(row->BehaverType);
        EXPECT_TRUE(CCardBattleSkillDefine::BuffTypeFromName(row->BehaverType)) << row->BehaverType;
        const std::string& type = row->BehaverType;
        // Parameters that name other rows of the game.
        if (type == "passive_hp_curse" || type == "passive_under_attack_heal_front" ||
            type == "passive_round_use_skill") {
            EXPECT_TRUE(CCardHeroSkillDesignData::GetListByIndex(row->BehaverParam1, "1"))
                << row->BehaverParam1;
        }
        if (type == "passive_round_use_card" || type == "master_passive_round_use_card") {
            auto card = CCardDesignData::GetData(row->BehaverParam1);
            ASSERT_TRUE(card) << row->BehaverParam1;
            EXPECT_EQ(card->Type, "3");
        }
        if (type == "passive_blade_and_sword") {
            // Parameters 1 and 2 are card ids here, and parameter 3 is the name of a range.
            EXPECT_TRUE(CCardDesignData::GetData(row->BehaverParam1));
            EXPECT_TRUE(CCardDesignData::GetData(row->BehaverParam2));
            EXPECT_TRUE(CCardBattlePosDefine::RangeFromName(row->BehaverParam3));
        }
        // This type is checked in two places: parameter 1 as a skill name above, parameters 2 and
        // 3 here as a whole number and a range name.
        if (type == "passive_round_use_skill") {
            EXPECT_TRUE(IsInt(row->BehaverParam2));
            EXPECT_TRUE(CCardBattlePosDefine::RangeFromName(row->BehaverParam3));
        }
        if (type == "hero_m_skill_range") {
            EXPECT_TRUE(CCardBattlePosDefine::RangeFromName(row->BehaverParam1));
        }
    }
    // No skill row that nothing uses: every name is listed by a card, called by another
    // skill, or a star gem's own.
    std::set<std::string> used;
    for (const auto& [id, card] : CCardDesignData::arrayDesignData) {
        for (const Strings* list :
             {&card->SkillConf1, &card->SkillConf2, &card->SkillConf3, &card->PassiveSkillConf}) {
            used.insert(list->begin(), list->end());
        }
    }
    for (const auto& [key, row] : CCardHeroSkillDesignData::arrayDesignData) {
        // BehaverParam1 goes in whatever its meaning is. Numbers and card ids land in the set too,
        // but it is only ever searched for skill names.
        if (!row->BehaverParam1.empty()) used.insert(row->BehaverParam1);
    }
    for (const auto& [key, row] : CCardHeroSkillDesignData::arrayDesignData) {
        // These name marks exempt a star gem's skills from the use check. The star-gem test
        // requires the second mark in the Param1 of a battle_skill gem.
        const bool own = row->SkillName.find("专属:") != std::string::npos ||
                         row->SkillName.find("星芒") != std::string::npos;
        EXPECT_TRUE(own || used.count(row->SkillName)) << "unused skill " << row->SkillName;
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"normal", "skill", "magic"}));
    EXPECT_EQ(damageTypes, (std::set<std::string>{"normal_dmg", "direct_dmg", "heal", "support"}));
    // A size comparison is enough only together with the RangeFromName check above, which reports
    // names the game does not know. The buff types on the next line work the same way.
    EXPECT_EQ(ranges.size(), static_cast<std::size_t>(CCardBattlePosDefine::kRangeCount));
    EXPECT_EQ(buffs.size(), static_cast<std::size_t>(CCardBattleSkillDefine::kBuffTypeCount));
    // Names the missing buff type, which the size comparison cannot do. The cast relies on the
    // enum values running from 0 to kBuffTypeCount - 1.
    for (int i = 0; i < CCardBattleSkillDefine::kBuffTypeCount; ++i) {
        const char* name = CCardBattleSkillDefine::BuffTypeName(
            static_cast<CCardBattleSkillDefine::CardBattleBuffType>(i));
        EXPECT_EQ(buffs.count(name), 1u) << name;
    }
}

// Card names and classes are collected first, because a gem's Target may refer to either. What
// Param1 must contain then depends on BattleType and, after that, on EffectType.
TEST_F(SampleDataTest, StarGemsOfEveryTypeAndQuality) {
    std::set<std::pair<int, int>> typeQuality;
    std::set<int> openQualities;
    std::set<std::string> designNames, effects, bigBattle;
    std::set<std::string> cardNames, classes;
    for (const auto& [id, card] : CCardDesignData::arrayDesignData) {
        cardNames.insert(card->Name);
        classes.insert(card->Catalog);
    }
    for (const auto& [id, gem] : CCardStarDesignData::arrayDesignData) {
        SCOPED_TRACE("star gem " + id);
        EXPECT_TRUE(IsCanonicalIndex(id) && std::stoi(id) >= 10000);
        EXPECT_TRUE(designNames.insert(gem->DesignName).second);
        const int type = Int(gem->Type), quality = Int(gem->Quality);
        EXPECT_TRUE(type >= 1 && type <= 7);
        EXPECT_TRUE(quality >= 1 && quality <= 5);
        typeQuality.emplace(type, quality);
        // Gems barred from stage generation are left out, so the comparison after the loop demands
        // at least one permitted gem in each quality.
        if (gem->GkaOpt != "关卡生成禁止") openQualities.insert(quality);
        effects.insert(gem->EffectType);
        EXPECT_TRUE(gem->ActivateStrengthen.empty() || IsInt(gem->ActivateStrengthen));
        const auto yes = [](const std::string& flag) { return flag == "Y" || flag == "y"; };
        if (yes(gem->ActivateWithCard)) {
            EXPECT_EQ(cardNames.count(gem->Target), 1u);
        }
        if (yes(gem->ActivateWithJob)) {
            EXPECT_EQ(classes.count(gem->Target), 1u);
        }
        // Must be tested before EffectType: in these battles Param1 is one of the effect names
        // listed at the end of the test, which the number check in the last branch would reject.
        if (gem->BattleType == "团战") {
            bigBattle.insert(gem->Param1);
            EXPECT_EQ(gem->Target, "召唤师");  // acts on no card in a card battle
        } else if (gem->EffectType == "battle_skill") {
            // Param1 is a skill name and Param2 the level it is fetched at.
            EXPECT_TRUE(CCardBattleSkillDefine::GetCardSkillConfig(gem->Param1, Int(gem->Param2)))
                << gem->Param1;
            EXPECT_NE(gem->Param1.find("星芒"), std::string::npos);
        } else if (gem->EffectType == "skill_param") {
            EXPECT_TRUE(CCardBattleSkillDefine::BuffTypeFromName(gem->Param1));
        } else if (gem->EffectType == "battle_speed") {
            // A speed may have a fraction, so it is read as a float instead of going through Int.
            EXPECT_GT(std::stof(gem->Param1), 0.0f);
        } else {
            EXPECT_TRUE(IsInt(gem->Param1)) << gem->Param1;
        }
    }
    for (int type = 1; type <= 7; ++type) {
        for (int quality = 1; quality <= 5; ++quality) {
            // With 7 types and 5 qualities, all 35 pairs must occur; the message shows the missing
            // one, such as 3/4.
            EXPECT_EQ(typeQuality.count({type, quality}), 1u) << type << "/" << quality;
        }
    }
    EXPECT_EQ(openQualities, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(effects, (std::set<std::string>{"attr_atk", "attr_hp_atk", "attr_hp", "attr_magic",
                                              "attr_crit", "attr_dodge", "skill_param",
                                              "battle_skill", "battle_speed", "battle_reward"}));
    EXPECT_EQ(bigBattle, (std::set<std::string>{"暴击", "闪避", "减伤", "连击", "魔法卡效果I",
                                                "魔法卡效果II"}));
}

TEST_F(SampleDataTest, EveryStageStringResolves) {
    const auto all = StageStrings();
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(all.empty());
    for (const auto& [where, text] : all) {
        SCOPED_TRACE(where + ": " + text);
        // A new capture for each string, so a message is blamed on the string that caused it.
        CDebug::Capture log;
        // Both parsers get the whole text, so each must pass over the parts meant for the other
        // without logging.
        auto cards = CDataTableHelper::GetGkaEnemyCardGroupByString(text);
        auto gems = CDataTableHelper::GetGkaXMangEquipedNyString(text);
        EXPECT_EQ(log.Text(), "");
        for (const CCardElement& card : cards) {
            EXPECT_TRUE(CCardDesignData::GetData(card.did));
            // Strength uses star as an index into arrays of six entries, so 0 to 5 is also the
            // limit that keeps it inside them.
            EXPECT_TRUE(card.star >= 0 && card.star <= 5);
            EXPECT_GE(card.cnt, 1);
        }
        for (const CXMangElement& gem : gems) {
            EXPECT_TRUE(CCardStarDesignData::GetData(gem.did));
            EXPECT_GE(gem.cnt, 1);
        }
        // An enemy has cards; a reward has cards or star gems.
        if (where.find("otherRewards") == std::string::npos &&
            where.find("match4v4") == std::string::npos) {
            EXPECT_FALSE(cards.empty());
        } else {
            EXPECT_FALSE(cards.empty() && gems.empty());
        }
    }
    // The star-sky designs: "<n>星#" and a star-gem part the generator takes over.
    for (const auto& [key, row] : CXSystemGkaDesign::arrayDesignData) {
        SCOPED_TRACE("xsystem_gka_design " + key);
        EXPECT_GE(Int(row->avgCnt), 1);
        const std::string& text = row->cardElements;
        const auto hash = text.find("星#");
        ASSERT_NE(hash, std::string::npos);
        // hash is the position where the mark begins, so "3星#..." gives "3". Any other text before
        // the mark fails.
        EXPECT_TRUE(IsInt(text.substr(0, hash)));
        CDebug::Capture log;
        EXPECT_FALSE(CDataTableHelper::GetGkaXMangEquipedNyString(text).empty());
        EXPECT_EQ(log.Text(), "");
    }
}

// Keys "1".."N" in order, all playable, labels and whole-number rewards.
template <typename Table>
void CheckStageLine(const char* sheet, int minimum, bool chaptered) {
    SCOPED_TRACE(sheet);
    int expected = 1;
    bool ended = false;
    for (const auto& entry : Table::arrayDesignData) {
        const std::string& key = entry.first;
        const auto& row = entry.second;
        SCOPED_TRACE(key);
        // Relies on the table iterating in numeric order. In plain text order "10" would follow
        // "1" and fail at the second row.
        EXPECT_EQ(key, std::to_string(expected));
        ++expected;
        // An empty cardElements marks the end of the line. Its labels and rewards are not checked
        // here, and no playable stage may come after it.
        if (row->cardElements.empty()) {
            ended = true;
            continue;
        }
        EXPECT_FALSE(ended) << "a playable stage after the end of the line";
        // Decided at compile time, so one template serves sheets with and without this column; the
        // reward columns below are handled the same way.
        if constexpr (requires { row->gkaIndexString; }) {
            if (chaptered) {
                const auto dash = row->gkaIndexString.find('-');
                ASSERT_NE(dash, std::string::npos) << row->gkaIndexString;
                // Splits at the first dash: "1-2" gives "1" and "2". "1-2-3" fails because "2-3"
                // is not a number, and "1-" fails because the rest is empty.
                EXPECT_TRUE(IsInt(row->gkaIndexString.substr(0, dash)));
                EXPECT_TRUE(IsInt(row->gkaIndexString.substr(dash + 1)));
            } else {
                EXPECT_FALSE(row->gkaIndexString.empty());
            }
        }
        if constexpr (requires { row->diamond; }) {
            for (const std::string* cell :
                 {&row->diamond, &row->gold, &row->vitStone, &row->soulStone, &row->xmangDiam}) {
                EXPECT_GE(Int(*cell), 0);
            }
        }
    }
    // expected ends one past the last key. With 31 rows of which the last is the end row, it is
    // 32, and 32 - 1 - 1 leaves 30 playable stages.
    EXPECT_GE(expected - 1 - (ended ? 1 : 0), minimum);
}

TEST_F(SampleDataTest, StageLinesArePlayableFromTheFirstStageToTheLast) {
    CheckStageLine<CZSystemGka>("zsystem_gka", 30, true);
    CheckStageLine<CQSystemGka>("qsystem_gka", 10, false);
    CheckStageLine<CJSystemGka>("jsystem_gka", 10, false);
    CheckStageLine<CXSystemGka>("xsystem_gka", 10, false);
    CheckStageLine<CZSystem4v4Gka>("zsystem4v4_gka", 10, true);
    CheckStageLine<CTSystemGka>("tsystem_gka", 10, false);
    CheckStageLine<CZSystemGkaDesign>("zsystem_gka_design", 10, false);

    // Each currency is given by some stage (the balance report divides by that count).
    std::map<std::string, int> given;
    // Adds 1 for each row with a positive amount. operator[] creates the entry even when nothing
    // is added, so a currency no stage gives stays in the map as 0 and fails below. End rows are
    // counted too, so their reward cells need numbers as well.
    auto count = [&](const auto& row) {
        given["diamond"] += Int(row->diamond) > 0;
        given["gold"] += Int(row->gold) > 0;
        given["vitStone"] += Int(row->vitStone) > 0;
        given["soulStone"] += Int(row->soulStone) > 0;
        given["xmangDiam"] += Int(row->xmangDiam) > 0;
    };
    for (const auto& [k, r] : CZSystemGka::arrayDesignData) count(r);
    for (const auto& [k, r] : CQSystemGka::arrayDesignData) count(r);
    for (const auto& [k, r] : CJSystemGka::arrayDesignData) count(r);
    for (const auto& [k, r] : CXSystemGka::arrayDesignData) count(r);
    for (const auto& [k, r] : CZSystem4v4Gka::arrayDesignData) count(r);
    for (const auto& [currency, stages] : given) EXPECT_GT(stages, 0) << currency;

    // The 4v4 line: an enemy summoner per stage, at levels the summoner sheets define.
    for (const auto& [key, stage] : CZSystem4v4Gka::arrayDesignData) {
        if (stage->cardElements.empty()) continue;
        SCOPED_TRACE("zsystem4v4 " + key);
        EXPECT_GE(Int(stage->exp), 0);
        // The stage and its summoner share a key across the two sheets.
        auto master = CZSystem4v4GkaMaster::GetData(key);
        ASSERT_TRUE(master);
        for (const std::string* level :
             {&master->masterHpLevel, &master->masterEngryLevel, &master->masterEngryRecoverLevel,
              &master->masterAtkLevel, &master->masterDefLevel}) {
            // Going through Int and to_string turns a level written "03" into the key "3".
            EXPECT_TRUE(CCardMasterUpgradeAttrDesignData::GetData(std::to_string(Int(*level))));
        }
    }
}

TEST_F(SampleDataTest, CostsSummonerGuideAndTrialRows) {
    // A generic lambda, usable for any row type that has these five columns. It dereferences the
    // row, so callers assert that it exists first.
    auto wholeNumbers = [](const auto& row) {
        for (const std::string* cell :
             {&row->diamond, &row->gold, &row->vitStone, &row->soulStone, &row->xmangDiam}) {
            EXPECT_GE(Int(*cell), 0);
        }
    };
    for (int level = 1; level <= 5; ++level) {
        auto row = CQSystemSpend::GetData(std::to_string(level));
        ASSERT_TRUE(row) << level;
        wholeNumbers(row);
        EXPECT_GT(Int(row->gold), 0);
    }
    ASSERT_TRUE(CJSystemSpend::GetData("1"));
    wholeNumbers(CJSystemSpend::GetData("1"));
    for (int quality = 1; quality <= 3; ++quality) {
        auto row = CDecomposeCard::GetData(std::to_string(quality));
        ASSERT_TRUE(row) << quality;
        wholeNumbers(row);
    }
    int chance = 0;
    for (int quality = 1; quality <= 5; ++quality) {
        auto row = CDecomposeXMang::GetData(std::to_string(quality));
        ASSERT_TRUE(row) << quality;
        wholeNumbers(row);
        EXPECT_GT(Int(row->calcValue1), 0);
        // The five calcValue2 cells are shares of one whole and must add up to exactly 100.
        chance += Int(row->calcValue2);
    }
    EXPECT_EQ(chance, 100);

    auto init = CCardMasterInitDesignData::GetData("1");
    ASSERT_TRUE(init);
    EXPECT_GT(std::stof(init->hp), 0.0f);
    EXPECT_TRUE(CCardMasterUpgradeAttrDesignData::GetData("1"));
    for (const auto& [key, row] : CCardMasterUpgradeSpendDesignData::arrayDesignData) {
        // Spending at a level leads to the next one: a spend row "4" needs an attribute row "5".
        EXPECT_TRUE(CCardMasterUpgradeAttrDesignData::GetData(std::to_string(Int(key) + 1)))
            << "raising level " << key << " reaches a level without values";
        EXPECT_GE(Int(row->exp), 0);
        EXPECT_GE(Int(row->gold), 0);
    }

    const Strings keywords = {
        "首次进入游戏",     "挑战关卡1-2",       "挑战关卡1-3",      "再战强化1",
        "主线奖励英雄卡1",  "主线奖励英雄卡2",   "抽卡提醒1",        "抽卡按钮指引",
        "占星指引1",        "占星指引2",         "卡册更多按钮指引", "卡册更多按钮指引2",
        "卡册自动按钮指引", "卡册自动按钮指引2", "强化功能指引1",    "强化功能指引2",
        "强化功能指引3",    "进阶功能指引1",     "进阶功能指引2",    "进阶功能指引3",
        "星芒功能指引1",    "星芒功能指引2",     "星芒功能指引3"};
    for (const std::string& keyword : keywords) {
        auto row = CNewCommerGuideDesignData::GetData(keyword);
        ASSERT_TRUE(row) << keyword;
        for (const std::string* cell : {&row->zgkaIndex, &row->dzgkaIndex, &row->qgkaIndex,
                                        &row->jgkaIndex, &row->xgkaIndex, &row->diamond}) {
            EXPECT_TRUE(cell->empty() || IsInt(*cell)) << keyword;
        }
    }
    int lastOpening = 0;
    for (const char* opening : {"首次强化开启", "首次进阶开启", "首次星芒开启", "首次大秘境开启"}) {
        auto row = CNewCommerGuideDesignData::GetData(opening);
        ASSERT_TRUE(row) << opening;
        const int stage = Int(row->zgkaIndex);
        // Strictly greater, so two systems cannot open at the same stage; with lastOpening at 0,
        // the first must open at stage 1 or later.
        EXPECT_GT(stage, lastOpening) << opening;  // the systems open one after another
        auto main = CZSystemGka::GetData(std::to_string(stage));
        // The opening stage must be a playable row of the main line, not its end row.
        EXPECT_TRUE(main && !main->cardElements.empty()) << opening;
        lastOpening = stage;
    }

    for (int index = 1; index <= 10; ++index) {
        auto row = CMatch4v4RewardsDesignData::GetData(std::to_string(index));
        ASSERT_TRUE(row) << index;
        wholeNumbers(row);
        EXPECT_GE(Int(row->exp), 0);
    }
    auto pack = CCardPackDesignData::GetData("all_pack");
    ASSERT_TRUE(pack);
    EXPECT_GT(Int(pack->Price), 0);
    EXPECT_GT(Int(pack->TenPrice), Int(pack->Price));

    // Every card the game can own or meet has its upgrade levels.
    for (const auto& [id, card] : CCardDesignData::arrayDesignData) {
        auto q = CCardQLevelDesignData::GetData(id);
        // Strength skips a card without this row, so the gap has to be caught here. Only levels 0
        // and 5 are compared; the levels between may vary.
        ASSERT_TRUE(q) << id;
        EXPECT_GE(Int(q->Level5_Atk), Int(q->Level0_Atk)) << id;
        EXPECT_GE(Int(q->Level5_Hp), Int(q->Level0_Hp)) << id;
    }
}

// Total HP plus attack of a stage enemy at its star levels (level-1 values plus the
// upgrade bonus of its star), the crude measure the checks below compare.
int Strength(const std::vector<CCardElement>& cards) {
    int total = 0;
    for (const CCardElement& e : cards) {
        auto card = CCardDesignData::GetData(e.did);
        auto q = CCardQLevelDesignData::GetData(e.did);
        // An element with a missing row adds nothing to the total instead of failing.
        if (!card || !q) continue;
        const std::string* hp[] = {&q->Level0_Hp, &q->Level1_Hp, &q->Level2_Hp,
                                   &q->Level3_Hp, &q->Level4_Hp, &q->Level5_Hp};
        const std::string* atk[] = {&q->Level0_Atk, &q->Level1_Atk, &q->Level2_Atk,
                                    &q->Level3_Atk, &q->Level4_Atk, &q->Level5_Atk};
        // Takes the gain over level 0, so star 0 adds nothing. With HP going from 10 to 16 and
        // attack from 2 to 5, the bonus is 9; for level-1 values 30 and 5 and two copies the
        // element adds 2 * (35 + 9) = 88.
        const int bonus = Int(*hp[e.star]) - Int(*hp[0]) + Int(*atk[e.star]) - Int(*atk[0]);
        total += e.cnt * (Int(card->AttrLv1[0]) + Int(card->AttrLv1[1]) + bonus);
    }
    return total;
}

TEST_F(SampleDataTest, TheMainLineGrowsFromTheStartingDeck) {
    // The starting deck: two copies each of 1003 and 2003.
    const int start = Strength({{"1003", 0, 2}, {"2003", 0, 2}});
    int previous = 0;
    long diamonds = 0;
    // No upper bound: the loop ends at the first missing or empty stage, so the line may grow
    // without a change here.
    for (int index = 1;; ++index) {
        auto row = CZSystemGka::GetData(std::to_string(index));
        if (!row || row->cardElements.empty()) break;
        const int strength =
            Strength(CDataTableHelper::GetGkaEnemyCardGroupByString(row->cardElements));
        if (index == 1) {
            EXPECT_LT(strength, start) << "the first stage must be winnable";
        }
        // Equal strength is allowed; only a drop from one stage to the next fails.
        EXPECT_GE(strength, previous) << "stage " << index << " is easier than the one before";
        previous = strength;
        // If the loop stops before stage 1, the sum stays 0 and the price check below fails, as
        // long as TenPrice is positive.
        diamonds += Int(row->diamond);
    }
    // The main line pays for at least one ten-card summon.
    EXPECT_GE(diamonds, Int(CCardPackDesignData::GetData("all_pack")->TenPrice));
}

}  // namespace
