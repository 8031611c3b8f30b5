#pragma once
// Shared set-up of the design-data tests: a scripted random generator, a log capture at
// the full level, small fixture indexes put straight into CDataTable, and sheets filled
// from a few rows written in code (FillTable).

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "TableTestSupport.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignCatalog.h"
#include "design_data/CDesignData.h"
#include "design_data/CDesignTables.h"
#include "platform/random/Random.h"

// Answers the queued rolls in order; an empty queue fails the test and answers lo.
class ScriptedRandom : public platform::RandomOverride {
public:
    ScriptedRandom() { platform::Random::SetOverride(this); }
    ~ScriptedRandom() override { platform::Random::SetOverride(nullptr); }

    int RangeInt(int lo, int hi) override {
        intCalls.emplace_back(lo, hi);
        if (ints.empty()) {
            ADD_FAILURE() << "unscripted int roll [" << lo << ", " << hi << ")";
            return lo;
        }
        const int v = ints.front();
        ints.pop_front();
        return v;
    }
    float RangeFloat(float lo, float hi) override {
        floatCalls.emplace_back(lo, hi);
        if (floats.empty()) {
            ADD_FAILURE() << "unscripted float roll [" << lo << ", " << hi << "]";
            return lo;
        }
        const float v = floats.front();
        floats.pop_front();
        // A negative entry stands for "the upper end", whatever it is.
        return v < 0.0f ? hi : v;
    }

    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::pair<int, int>> intCalls;
    std::vector<std::pair<float, float>> floatCalls;
};

class DesignDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedLevel_ = CMain::logLevel;
        CMain::logLevel = 3;
        ResetAll();
    }
    void TearDown() override {
        ResetAll();
        CMain::logLevel = savedLevel_;
    }

    static void ResetAll() {
        CDesignData::ClearAllTables();
        CDataTable::ResetForTests();
        CDesignCatalog::dict.clear();
    }

    using Cells = std::map<std::string, std::string>;

    // Fills an empty sheet from rows given by full header text; a column a row leaves
    // out is empty, except the last one, which every sheet fills in every row.
    template <typename Table>
    static void FillTable(const std::vector<Cells>& rows) {
        using Detail = std::remove_const_t<typename Table::DetailPtr::element_type>;
        const std::vector<std::string> header(std::begin(Detail::kColumnHeaders),
                                              std::end(Detail::kColumnHeaders));
        std::vector<std::vector<std::string>> sheet{header};
        for (const Cells& row : rows) {
            for (const auto& cell : row) {
                EXPECT_NE(std::find(header.begin(), header.end(), cell.first), header.end())
                    << Table::kSheet << " has no column " << cell.first;
            }
            std::vector<std::string> cells;
            for (const std::string& h : header) {
                auto it = row.find(h);
                cells.push_back(it != row.end() ? it->second : h == header.back() ? "end" : "");
            }
            sheet.push_back(std::move(cells));
        }
        ASSERT_TRUE(Table::LoadFromXml(tabletest::Sheet(sheet))) << Table::kSheet;
    }

    // A card row.
    static Cells Card(const std::string& id, const std::string& name, const std::string& type,
                      const std::string& quality, const std::string& born = "抽卡",
                      const std::string& catalog = "", const std::string& gkaOpt = "") {
        return {{"CardId", id}, {"Name", name},       {"Type", type},     {"Quality", quality},
                {"Born", born}, {"Catalog", catalog}, {"GkaOpt", gkaOpt}, {"AttrLv1:list", "10,2"}};
    }
    // A star-gem row.
    static Cells Gem(const std::string& id, const std::string& designName, const std::string& type,
                     const std::string& quality, const std::string& gkaOpt = "") {
        return {{"CardStarId", id},
                {"DesignName", designName},
                {"Type", type},
                {"Quality", quality},
                {"GkaOpt", gkaOpt}};
    }
    // A stage row of the stage sheets that share these columns.
    static Cells Stage(int index, const std::string& label, const std::string& cardElements) {
        return {{"gkaIndex", std::to_string(index)},
                {"gkaIndexString", label},
                {"cardElements", cardElements},
                {"diamond", "0"},
                {"gold", "0"},
                {"vitStone", "0"},
                {"soulStone", "0"},
                {"xmangDiam", "0"}};
    }
    // decompose_xmang rows 1..5 with these quality weights.
    static void FillXMangWeights(const std::vector<std::string>& weights) {
        std::vector<Cells> rows;
        for (size_t i = 0; i < weights.size(); ++i) {
            rows.push_back({{"qualityIndex", std::to_string(i + 1)},
                            {"diamond", "0"},
                            {"gold", "0"},
                            {"vitStone", "0"},
                            {"soulStone", "0"},
                            {"xmangDiam", "0"},
                            {"calcValue1", std::to_string(100 * (i + 1))},
                            {"calcValue2", weights[i]}});
        }
        FillTable<CDecomposeXMang>(rows);
    }

    // Card names A, B, 哥布林, 弓手 and star-gem names X, Y, 红宝石, 蓝宝石.
    static void AddNameIndexes() {
        CDataTable::cardCnToCardDid.insert_or_assign("A", "1001");
        CDataTable::cardCnToCardDid.insert_or_assign("B", "1002");
        CDataTable::cardCnToCardDid.insert_or_assign("哥布林", "1003");
        CDataTable::cardCnToCardDid.insert_or_assign("弓手", "2003");
        CDataTable::xmangCnToXMangDid.insert_or_assign("X", "10001");
        CDataTable::xmangCnToXMangDid.insert_or_assign("Y", "10002");
        CDataTable::xmangCnToXMangDid.insert_or_assign("红宝石", "10003");
        CDataTable::xmangCnToXMangDid.insert_or_assign("蓝宝石", "10004");
    }

    // Draw pools: quality 1 has three cards, 2 and 3 one each.
    static void AddDrawPools() {
        CDataTable::cardQualityListForDrawCard.insert_or_assign(
            1, std::vector<std::string>{"1001", "1002", "1003"});
        CDataTable::cardQualityListForDrawCard.insert_or_assign(2,
                                                                std::vector<std::string>{"2001"});
        CDataTable::cardQualityListForDrawCard.insert_or_assign(3,
                                                                std::vector<std::string>{"3001"});
    }

    CDebug::Capture log;

private:
    int savedLevel_ = 0;
};
