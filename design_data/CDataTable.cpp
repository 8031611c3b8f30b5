/*
 * Builds the lookup maps and last stage indexes from the loaded design tables, then checks the
 * data and logs what it finds. Init drives it all: names come first because evolutions are
 * resolved through them, and the stage indexes come before the coin check that walks up to them.
 * The results are static and shared, and the checks only log, so bad data does not stop Init.
 */
#include "design_data/CDataTable.h"

#include <fmt/format.h>

#include <unordered_set>

#include "core/CDebug.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDataTable_ExchangeTable.h"
#include "design_data/CDesignTables.h"

std::string CDataTable::version = "1.0.0";
platform::OrderedMap<std::string, std::string> CDataTable::cardCnToCardDid;
platform::OrderedMap<std::string, int> CDataTable::cardQualityDict;
platform::OrderedMap<int, std::vector<std::string>> CDataTable::cardQualityList;
platform::OrderedMap<int, std::vector<std::string>> CDataTable::cardQualityListForDrawCard;
platform::OrderedMap<std::string, std::string> CDataTable::cardEvoDict;
platform::OrderedMap<std::string, std::string> CDataTable::xmangCnToXMangDid;
int32_t CDataTable::ZMINGKA_INDEX = 1;
int32_t CDataTable::ZMAXGKA_INDEX = 1;
int32_t CDataTable::QMINGKA_INDEX = 1;
int32_t CDataTable::QMAXGKA_INDEX = 1;
int32_t CDataTable::JMINGKA_INDEX = 1;
int32_t CDataTable::JMAXGKA_INDEX = 1;
int32_t CDataTable::XMINGKA_INDEX = 1;
int32_t CDataTable::XMAXGKA_INDEX = 1;
int32_t CDataTable::DZMINGKA_INDEX = 1;
int32_t CDataTable::DZMAXGKA_INDEX = 1;

// The two parts add up to the star count, and the two types differ only at 4 stars: type "1" gives
// 3 HP and 1 attack, type "2" gives 2 and 2. Another type, or a count outside 1..5, leaves both
// results at 0.
void CDataTable::SplitStar(const std::string& sType, int star, int& hpStar, int& atkStar) {
    hpStar = 0;
    atkStar = 0;
    // (HP stars, attack stars) for 1..5 stars.
    static const int kType1[5][2] = {{1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}};
    static const int kType2[5][2] = {{1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}};
    const int(*table)[2] = sType == "1" ? kType1 : sType == "2" ? kType2 : nullptr;
    if (!table || star < 1 || star > 5) return;
    hpStar = table[star - 1][0];
    atkStar = table[star - 1][1];
}

// Empties what Init fills and puts the ten indexes back to their starting value 1; version is left
// alone.
void CDataTable::ResetForTests() {
    cardCnToCardDid.clear();
    cardQualityDict.clear();
    cardQualityList.clear();
    cardQualityListForDrawCard.clear();
    cardEvoDict.clear();
    xmangCnToXMangDid.clear();
    for (int32_t* i :
         {&ZMINGKA_INDEX, &ZMAXGKA_INDEX, &QMINGKA_INDEX, &QMAXGKA_INDEX, &JMINGKA_INDEX,
          &JMAXGKA_INDEX, &XMINGKA_INDEX, &XMAXGKA_INDEX, &DZMINGKA_INDEX, &DZMAXGKA_INDEX})
        *i = 1;
}

namespace {

// The key of the last row before the first row without enemies; 0 when the line has no
// playable first row, so that its stage list offers nothing.
template <typename Table>
int32_t LastPlayableIndex() {
    int32_t last = 0;
    for (const auto& [key, row] : Table::arrayDesignData) {
        // Stops at the first gap: with rows 1 to 4 where row 3 has no enemies the result is 2, and
        // row 4 is not looked at.
        if (row->cardElements.empty()) break;
        last = CDataTableHelper::ParseInt(key);
    }
    return last;
}

// Sums and stage counts share one index per currency, in the order given below; AddCoins and the
// coin report both rely on that order.
struct CoinTotals {
    // diamond, gold, vitStone, soulStone, xmangDiam
    long long total[5] = {};
    int stages[5] = {};
};

template <typename Table>
void AddCoins(int32_t first, int32_t last, CoinTotals& t) {
    // Both ends are included. A table without a playable first row has last = 0, so starting from
    // 1 the loop does not run. Keys without a row are skipped.
    for (int32_t i = first; i <= last; ++i) {
        const auto row = Table::GetData(std::to_string(i));
        if (!row) continue;
        const std::string* cells[5] = {&row->diamond, &row->gold, &row->vitStone, &row->soulStone,
                                       &row->xmangDiam};
        for (int c = 0; c < 5; ++c) {
            const int v = CDataTableHelper::ParseInt(*cells[c]);
            t.total[c] += v;
            // A stage counts for a currency only when it gives some of it, so the average is taken
            // over the giving stages and not over the whole table.
            if (v > 0) ++t.stages[c];
        }
    }
}

// A total per stage that gives the currency; 0 when no stage gives it.
float PerStage(float value, int stages) {
    return stages > 0 ? value / static_cast<float>(stages) : 0.0f;
}

}  // namespace

// Expects empty maps: the quality lists are appended to, so a second call without clearing them
// would list the cards twice. In the name and id maps try_emplace keeps the first entry, so the
// first of two rows with the same name wins.
void CDataTable::Init() {
    // 1. Card names, all of them first: an evolution may name a card further down.
    for (const auto& [key, row] : CCardDesignData::arrayDesignData)
        cardCnToCardDid.try_emplace(row->Name, key);

    // 2. Qualities, draw pool and evolutions.
    std::string evoReport;
    for (const auto& [key, row] : CCardDesignData::arrayDesignData) {
        const int q = CDataTableHelper::ParseInt(row->Quality);
        cardQualityDict.try_emplace(key, q);
        cardQualityList[q].push_back(key);
        // The quality maps take in every card, while the draw list takes only cards whose Born
        // text is exactly this word.
        const bool drawable = row->Born == "抽卡";
        if (drawable) cardQualityListForDrawCard[q].push_back(key);
        // For a type "3" card that is not drawable, Born names the card it evolves from. Removing
        // each "进阶" leaves the bare name, so "火球进阶" is looked up as "火球".
        if (row->Type == "3" && !drawable) {
            std::string baseName = row->Born;
            for (size_t at; (at = baseName.find("进阶")) != std::string::npos;)
                baseName.erase(at, std::string_view("进阶").size());
            const std::string* baseDid = cardCnToCardDid.get(baseName);
            // An unknown base card costs only the evolution entry; the card's quality was already
            // recorded above.
            if (!baseDid) {
                CDebug::LogErrorFormat("无法找到卡片Name为{0}的卡片did", baseName);
                continue;
            }
            // Maps the id of the base card to the id of the evolved one. When several rows name
            // the same base, the first stays.
            cardEvoDict.try_emplace(*baseDid, key);
            evoReport += fmt::format("{0} 可以进阶至=> {1}\n", baseName, row->Name);
        }
    }
    CDebug::Log("【魔法卡进阶表】>>>> 点击查看详细\n" + evoReport);

    // 3. Star-gem names.
    for (const auto& [key, row] : CCardStarDesignData::arrayDesignData)
        xmangCnToXMangDid.try_emplace(row->DesignName, key);

    // 4. Last stage indexes.
    ZMAXGKA_INDEX = LastPlayableIndex<CZSystemGka>();
    QMAXGKA_INDEX = LastPlayableIndex<CQSystemGka>();
    JMAXGKA_INDEX = LastPlayableIndex<CJSystemGka>();
    XMAXGKA_INDEX = LastPlayableIndex<CXSystemGka>();
    DZMAXGKA_INDEX = LastPlayableIndex<CZSystem4v4Gka>();

    // 5. Index report.
    CDebug::Log(
        fmt::format("【关卡最大索引】>>>> "
                    "点击查看详细\n主线:{0}关\n强化:{1}关\n进阶:{2}关\n星芒:{3}关\n大秘境:{4}关\n",
                    ZMAXGKA_INDEX, QMAXGKA_INDEX, JMAXGKA_INDEX, XMAXGKA_INDEX, DZMAXGKA_INDEX));

    // 6.
    CDebug::Log("CDataTable Init successed.");

    // 7.
    Check_Card_XML_CardHeroSkill_XML();
    // Has to follow the index step, because it sums each stage table from its first to its last
    // index; with the starting values it would cover stage 1 alone.
    Check_Five_Coin_Balance();
}

std::optional<std::string> CDataTable::GetCardName(const std::string& cardDid) {
    const auto row = CCardDesignData::GetData(cardDid);
    // An id without a row gives nullopt, which callers can tell from a card whose name is empty.
    if (!row) return std::nullopt;
    return row->Name;
}

std::optional<std::string> CDataTable::GetXMangName(const std::string& xmangDid) {
    const auto row = CCardStarDesignData::GetData(xmangDid);
    if (!row) return std::nullopt;
    // DesignName is also the column Init uses as key for the star-gem map, so name and id convert
    // both ways through the same text.
    return row->DesignName;
}

void CDataTable::Check_Card_XML_CardHeroSkill_XML() {
    CDebug::Log("【检查】卡片表和卡片技能表,检测是否有漏掉的配置");

    // The vector keeps the order in which names are first met, so the log follows the card table;
    // the set only filters out repeats.
    std::vector<std::string> cardSkills;
    std::unordered_set<std::string> cardSkillSet;
    for (const auto& [key, row] : CCardDesignData::arrayDesignData) {
        for (const auto* list :
             {&row->SkillConf1, &row->SkillConf2, &row->SkillConf3, &row->PassiveSkillConf}) {
            for (const std::string& name : *list)
                if (cardSkillSet.insert(name).second) cardSkills.push_back(name);
        }
    }
    for (const std::string& name : cardSkills) {
        // The rows are looked up under index "1", so a skill that has rows only under other
        // indexes is reported as missing too.
        const auto* rows = CCardHeroSkillDesignData::GetListByIndex(name, "1");
        if (!rows || rows->empty()) CDebug::LogErrorFormat("缺少技能[{0}]的配置", name);
    }

    // The second pass looks the other way, for skill rows nobody uses. A skill named in
    // BehaverParam1 of any row counts as used even if no card lists it.
    std::unordered_set<std::string> calledSkills;
    for (const auto& [key, row] : CCardHeroSkillDesignData::arrayDesignData)
        if (!row->BehaverParam1.empty()) calledSkills.insert(row->BehaverParam1);
    for (const auto& [key, row] : CCardHeroSkillDesignData::arrayDesignData) {
        const std::string& name = row->SkillName;
        if (cardSkillSet.count(name) || calledSkills.count(name)) continue;
        // Names containing either of these words are left out of the report even when no card or
        // skill row refers to them.
        if (name.find("专属:") != std::string::npos || name.find("星芒") != std::string::npos)
            continue;
        // The loop goes over rows, so an unused skill with three rows is reported three times.
        CDebug::LogErrorFormat("多余的技能配置[{0}]", name);
    }
}

void CDataTable::Check_Five_Coin_Balance() {
    CoinTotals t;
    AddCoins<CZSystemGka>(ZMINGKA_INDEX, ZMAXGKA_INDEX, t);
    AddCoins<CQSystemGka>(QMINGKA_INDEX, QMAXGKA_INDEX, t);
    AddCoins<CJSystemGka>(JMINGKA_INDEX, JMAXGKA_INDEX, t);
    AddCoins<CXSystemGka>(XMINGKA_INDEX, XMAXGKA_INDEX, t);
    AddCoins<CZSystem4v4Gka>(DZMINGKA_INDEX, DZMAXGKA_INDEX, t);

    // The list must hold at least five entries by now, since operator[] does not check. The rate
    // index is one above the index in the totals: gold is total[1] and ex[2].
    const std::vector<float>& ex = CDataTable_ExchangeTable::dat;
    const float diamond = static_cast<float>(t.total[0]);
    // Gold, vit and soul are divided by their rate to be comparable with diamonds; diamonds and
    // the last currency are taken as they are. With a rate of 10, 5000 gold counts as 500, and if
    // 50 stages give gold the average shown is 10.
    const float gold = static_cast<float>(t.total[1]) / ex[2];
    const float vit = static_cast<float>(t.total[2]) / ex[3];
    const float soul = static_cast<float>(t.total[3]) / ex[4];
    const float star = static_cast<float>(t.total[4]);
    std::string text = "【检查】5种资源产出配置是否正常>>>> 点击查看详细\n";
    text += fmt::format("钻钻钻: {0} 战掉值:{1}\n", diamond, PerStage(diamond, t.stages[0]));
    text +=
        fmt::format("金金币: {0} 战掉值:{1} (按钻价值兑换了)\n", gold, PerStage(gold, t.stages[1]));
    text +=
        fmt::format("活力石: {0} 战掉值:{1} (按钻价值兑换了)\n", vit, PerStage(vit, t.stages[2]));
    text +=
        fmt::format("灵魂石: {0} 战掉值:{1} (按钻价值兑换了)\n", soul, PerStage(soul, t.stages[3]));
    text += fmt::format("星芒币: {0} 战掉值:{1} (与钻同价值)\n", star, PerStage(star, t.stages[4]));
    CDebug::Log(text);
}
