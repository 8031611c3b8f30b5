#pragma once
// Shared set-up of the design-data tests: a scripted random generator, a log capture at
// the full level, and small fixture indexes put straight into CDataTable. Every test
// fixture row lives here, so the set-up can follow the tables' API in one place.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CDataTable.h"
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
        CDataTable::ResetForTests();
    }
    void TearDown() override {
        CDataTable::ResetForTests();
        CMain::logLevel = savedLevel_;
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
