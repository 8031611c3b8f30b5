/*
 * Builds design rows from (column, text) pairs and files them in the static card and skill tables
 * that the battle code reads. A row request passes through a per-type column map, which turns each
 * column name into a pointer to a row field, and BuildRow writes the text there as it stands,
 * split into a list, or split into a set. FixtureTables then hands finished rows to the tables.
 * Those tables are shared by the whole process, so rows added through one FixtureTables object are
 * seen by all code until a Reset.
 */
#include "tests/battle_rules/kit/BattleFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace battle_test {

namespace {

// Cuts a comma-separated text into pieces. Empty pieces at the front or in the middle are kept,
// because position carries meaning in columns such as "hp,atk", while commas at the end add none:
// "10,3,," gives "10" and "3", but ",3" gives "" and "3".
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> list;
    // An empty text has to give an empty list. Without this return the loop below would push one
    // empty string, which is what a text of commas alone still yields.
    if (text.empty()) return list;
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == ',') trimmed.pop_back();
    size_t start = 0;
    while (true) {
        const size_t comma = trimmed.find(',', start);
        // For the last piece comma is npos, so the count is huge and substr clamps it to the end
        // of the text.
        list.push_back(trimmed.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return list;
}

// Maps column names to pointers to members of Row, one map for each way a text is stored. A name
// belongs in just one of the three maps, since BuildRow stops at the first that has it. The member
// types differ, so a field put in the wrong map does not compile.
template <typename Row>
struct ColumnMap {
    std::map<std::string, std::string Row::*> texts;
    std::map<std::string, std::vector<std::string> Row::*> lists;
    std::map<std::string, std::set<std::string> Row::*> hashes;
};

// Built on the first call and shared afterwards. A new card column must be added here before a
// fixture can name it.
const ColumnMap<CCardDesignDataDetail>& CardColumns() {
    using R = CCardDesignDataDetail;
    static const ColumnMap<R> map{{{"CardId", &R::CardId},
                                   {"Name", &R::Name},
                                   {"Type", &R::Type},
                                   {"CardScore", &R::CardScore},
                                   {"GkaOpt", &R::GkaOpt},
                                   {"Catalog", &R::Catalog},
                                   {"Quality", &R::Quality},
                                   {"Born", &R::Born},
                                   {"Image", &R::Image},
                                   {"MaxLevel", &R::MaxLevel},
                                   {"SupperCard", &R::SupperCard},
                                   {"SkillWeightDValue", &R::SkillWeightDValue},
                                   {"ActionRangeKeyword", &R::ActionRangeKeyword},
                                   {"ActionKeyword", &R::ActionKeyword},
                                   {"ShootSound", &R::ShootSound},
                                   {"HitSound", &R::HitSound},
                                   {"Special", &R::Special},
                                   {"Tips", &R::Tips},
                                   {"Desc", &R::Desc},
                                   {"Finish", &R::Finish}},
                                  {{"AttrLv1", &R::AttrLv1},
                                   {"AttrLv2", &R::AttrLv2},
                                   {"AttrLv3", &R::AttrLv3},
                                   {"SkillConf1", &R::SkillConf1},
                                   {"SkillConf2", &R::SkillConf2},
                                   {"SkillConf3", &R::SkillConf3},
                                   {"SkillWeightRatio", &R::SkillWeightRatio},
                                   {"SkillRandomRatio", &R::SkillRandomRatio},
                                   {"PassiveSkillConf", &R::PassiveSkillConf}},
                                  {{"RuleFobid", &R::RuleFobid}}};
    return map;
}

// Every skill column is plain text, so the list and set maps stay empty and a comma in a skill
// text is kept as written.
const ColumnMap<CCardHeroSkillDesignDataDetail>& SkillColumns() {
    using R = CCardHeroSkillDesignDataDetail;
    static const ColumnMap<R> map{{{"Index", &R::Index},
                                   {"SkillName", &R::SkillName},
                                   {"DesignTips", &R::DesignTips},
                                   {"RangeTips", &R::RangeTips},
                                   {"SkillLevel", &R::SkillLevel},
                                   {"SkillType", &R::SkillType},
                                   {"SkillDamageType", &R::SkillDamageType},
                                   {"SkillAddAtk", &R::SkillAddAtk},
                                   {"SkillPowAtk", &R::SkillPowAtk},
                                   {"SkillPowAtkRound", &R::SkillPowAtkRound},
                                   {"SkillExtraAtk", &R::SkillExtraAtk},
                                   {"SkillReplaceAtk", &R::SkillReplaceAtk},
                                   {"SkillRange", &R::SkillRange},
                                   {"SkillCost", &R::SkillCost},
                                   {"BehaverType", &R::BehaverType},
                                   {"BehaverRound", &R::BehaverRound},
                                   {"BehaverTimes", &R::BehaverTimes},
                                   {"BehaverParam1", &R::BehaverParam1},
                                   {"BehaverParam2", &R::BehaverParam2},
                                   {"BehaverParam3", &R::BehaverParam3},
                                   {"IsDispel", &R::IsDispel},
                                   {"ActionRangeKeyword", &R::ActionRangeKeyword},
                                   {"ActionKeyword", &R::ActionKeyword},
                                   {"ShootEffect", &R::ShootEffect},
                                   {"ShootSound", &R::ShootSound},
                                   {"HitSound", &R::HitSound},
                                   {"BuffSprite", &R::BuffSprite},
                                   {"SkillDesc", &R::SkillDesc},
                                   {"Finish", &R::Finish}},
                                  {},
                                  {}};
    return map;
}

// Starts from a default row and overwrites the named columns only, so a column left out keeps its
// default value. A column named twice ends with the later text. The texts must not be null,
// because they are assigned to std::string.
template <typename Row>
std::shared_ptr<Row> BuildRow(const ColumnMap<Row>& map, Columns columns) {
    auto row = std::make_shared<Row>();
    for (const auto& [name, text] : columns) {
        if (auto t = map.texts.find(name); t != map.texts.end()) {
            (*row).*(t->second) = text;
        } else if (auto l = map.lists.find(name); l != map.lists.end()) {
            (*row).*(l->second) = SplitList(text);
        } else if (auto h = map.hashes.find(name); h != map.hashes.end()) {
            // The set drops duplicates and order: "2,1,2" is stored as 1 and 2.
            const auto pieces = SplitList(text);
            (*row).*(h->second) = std::set<std::string>(pieces.begin(), pieces.end());
        } else {
            // Records a non-fatal failure and goes on, so one run reports every misspelt column
            // and the caller still gets a row.
            ADD_FAILURE() << "fixture row names no column " << name;
        }
    }
    return row;
}

}  // namespace

std::shared_ptr<CCardDesignDataDetail> CardRow(Columns columns) {
    auto row = BuildRow(CardColumns(), columns);
    // A card without a name gets one derived from its id, for example "card1003", so names differ
    // wherever ids do.
    if (row->Name.empty()) row->Name = "card" + row->CardId;
    return row;
}

std::shared_ptr<CCardHeroSkillDesignDataDetail> SkillRow(Columns columns) {
    return BuildRow(SkillColumns(), columns);
}

// Quality and Finish are fixed at "1"; a card that needs another value goes through CardRow
// directly. A level the hero does not have is passed as "", which becomes an empty list.
std::shared_ptr<CCardDesignDataDetail> HeroCard(const char* id, const char* type,
                                                const char* maxLevel, const char* attr1,
                                                const char* attr2, const char* attr3,
                                                const char* skills1, const char* skills2,
                                                const char* skills3) {
    return CardRow({{"CardId", id},
                    {"Type", type},
                    {"Quality", "1"},
                    {"MaxLevel", maxLevel},
                    {"AttrLv1", attr1},
                    {"AttrLv2", attr2},
                    {"AttrLv3", attr3},
                    {"SkillConf1", skills1},
                    {"SkillConf2", skills2},
                    {"SkillConf3", skills3},
                    {"Finish", "1"}});
}

// The parameters follow their own order, not that of the column map, and all are strings, so two
// swapped arguments still compile. Index is not set here, which leaves the table key to
// FixtureTables::Skill.
std::shared_ptr<CCardHeroSkillDesignDataDetail> AttackSkill(
    const char* name, const char* level, const char* skillType, const char* damageType,
    const char* range, const char* powAtk, const char* addAtk, const char* extraAtk,
    const char* replaceAtk, const char* round, const char* cost) {
    return SkillRow({{"SkillName", name},
                     {"SkillLevel", level},
                     {"SkillType", skillType},
                     {"SkillDamageType", damageType},
                     {"SkillRange", range},
                     {"SkillPowAtk", powAtk},
                     {"SkillAddAtk", addAtk},
                     {"SkillExtraAtk", extraAtk},
                     {"SkillReplaceAtk", replaceAtk},
                     {"SkillPowAtkRound", round},
                     {"SkillCost", cost},
                     {"Finish", "1"}});
}

// Clears rows that earlier code may have left behind. Two objects alive at once would share the
// same tables, and the end of either would empty them for both, so keep one per test.
FixtureTables::FixtureTables() {
    CCardDesignData::Reset();
    CCardHeroSkillDesignData::Reset();
}

FixtureTables::~FixtureTables() {
    CCardDesignData::Reset();
    CCardHeroSkillDesignData::Reset();
}

// Rows go in as the sheet reader puts them: keyed in order, the first of a key kept, and
// grouped by the tables' own group keys.
FixtureTables& FixtureTables::Card(std::shared_ptr<CCardDesignDataDetail> row) {
    std::shared_ptr<const CCardDesignDataDetail> shared = std::move(row);
    // The key is copied out first because the next statement moves the pointer away. The row must
    // not be null.
    const std::string key = shared->CardId;
    CCardDesignData::AddRow(key, std::move(shared));
    return *this;
}

FixtureTables& FixtureTables::Skill(std::shared_ptr<CCardHeroSkillDesignDataDetail> row) {
    std::shared_ptr<const CCardHeroSkillDesignDataDetail> shared = std::move(row);
    // Skill rows are found by name and level only; a fixture may leave the key out.
    std::string key = shared->Index;
    // The key comes from the number of rows already stored, so a table holding 7 rows gives "#7".
    // This keeps rows without an Index from meeting under one empty key, where only the first
    // would stay.
    if (key.empty()) key = "#" + std::to_string(CCardHeroSkillDesignData::arrayDesignData.size());
    CCardHeroSkillDesignData::AddRow(key, std::move(shared));
    return *this;
}

// Attribute and skill texts line up by level: "1003" at level 3 has "20,8", stored as "20" and
// "8", and the skills "斩击" and "旋风斩". Tests may depend on these numbers, so a changed value can
// shift expected results elsewhere.
FixtureTables& FixtureTables::Standard() {
    Card(HeroCard("1003", "1", "3", "10,3", "14,5", "20,8", "斩击", "斩击", "斩击,旋风斩"));
    Card(HeroCard("2003", "2", "2", "6,4", "9,6", "", "射击", "射击,连射", ""));
    Card(HeroCard("9005", "1", "1", "8,2", "", "", "斩击"));
    // Built with CardRow because its Quality is "2", which HeroCard cannot express.
    Card(CardRow({{"CardId", "3001"},
                  {"Type", "3"},
                  {"Quality", "2"},
                  {"MaxLevel", "1"},
                  {"AttrLv1", "0,5"},
                  {"SkillConf1", "火球"},
                  {"Finish", "1"}}));
    Card(HeroCard("8001", "4", "1", "1,1", "", "", "召唤师攻击"));
    Card(HeroCard("5001", "5", "1", "30,12", "", "", "斩击"));
    // The level 1 row takes the default SkillPowAtk of "100"; the level 2 row below differs from
    // it only in level and in its "120".
    Skill(AttackSkill("斩击", "1", "normal", "normal_dmg", "melee"));
    Skill(AttackSkill("斩击", "2", "normal", "normal_dmg", "melee", "120"));
    // The "0", "0", "", "" repeat the defaults only to reach the last parameter, the cost of "2".
    Skill(AttackSkill("旋风斩", "3", "skill", "normal_dmg", "all_enemy", "80", "0", "0", "", "",
                      "2"));
    Skill(AttackSkill("射击", "1", "normal", "normal_dmg", "line"));
    Skill(AttackSkill("连射", "2", "skill", "direct_dmg", "one_two", "150", "0", "0", "", "ceil",
                      "3"));
    Skill(
        AttackSkill("火球", "1", "magic", "normal_dmg", "any_enemy", "100", "2", "0", "", "", "1"));
    Skill(AttackSkill("召唤师攻击", "1", "normal", "direct_dmg", "melee"));
    return *this;
}

}  // namespace battle_test
