#pragma once
// A scene for the balancing tools' runners: the staged templates and design data, the
// root canvas, and a scratch folder whose stage sheets replace the staged ones at every
// stage-table reload, so a test fights lineups of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignCatalog.h"
#include "design_data/CDesignData.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/random/Random.h"
#include "tests/design_data/TableTestSupport.h"
#include "tests/ui/UITestSupport.h"

class SpeedDebugTestScene : public UITestScene {
protected:
    using Rows = std::vector<std::vector<std::string>>;

    void SetUp() override {
        UITestScene::SetUp();
        savedLogLevel_ = CMain::logLevel;
        CMain::logLevel = 3;
        MakeCanvas();
        CDesignData::ClearAllTables();
        CDataTable::ResetForTests();
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        CDesignData::LoadDesignData();
        CDataTable::Init();
        CDesignCatalog::Init();
        platform::Random::Seed(7);
    }
    void TearDown() override {
        CDesignData::ClearAllTables();
        CDataTable::ResetForTests();
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        CMain::logLevel = savedLogLevel_;
        UITestScene::TearDown();
    }

    // Stage sheets of the test's own: every reload from now on reads them, and a sheet
    // not written reads as empty.
    void UseStages(const std::vector<std::pair<std::string, Rows>>& sheets) {
        for (const auto& [name, rows] : sheets) scratch_.WriteSheet(name, tabletest::Sheet(rows));
        CDesignData::SetDataRoot(scratch_.Root());
        CUtil::ReLoadGkaXMLs();
    }
    // A stage sheet of (key, cardElements) rows under the sheet's own headers.
    static Rows Stages(const std::vector<std::string>& headers,
                       const std::vector<std::pair<std::string, std::string>>& rows) {
        Rows out{headers};
        for (const auto& [key, cards] : rows) {
            std::vector<std::string> row(headers.size());
            for (size_t c = 0; c < headers.size(); ++c) {
                if (headers[c] == "gkaIndex" || headers[c] == "gkaIndexString") row[c] = key;
                if (headers[c] == "cardElements") row[c] = cards;
            }
            out.push_back(std::move(row));
        }
        return out;
    }
    static Rows MainLine(const std::vector<std::pair<std::string, std::string>>& rows) {
        return Stages({"gkaIndex", "gkaIndexString", "designStat", "cardElements", "finish"}, rows);
    }
    static Rows Standard(const std::vector<std::pair<std::string, std::string>>& rows) {
        return Stages({"gkaIndex", "cardElements", "tips"}, rows);
    }
    static Rows Evolution(const std::vector<std::pair<std::string, std::string>>& rows) {
        return Stages({"gkaIndex", "gkaIndexString", "cardElements"}, rows);
    }
    static Rows Design(const std::vector<std::pair<std::string, std::string>>& rows) {
        return Stages({"gkaIndex", "cardElements", "finish"}, rows);
    }

    platform::Object* Layer0() const { return CUI::canvas->GetLayer(0); }
    template <typename T>
    T* Make(const std::string& templ) {
        platform::Object* o = cache->InstantiateResource(templ, &Layer0()->transform());
        EXPECT_NE(o, nullptr) << templ;
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << templ;
        return c;
    }

    static void Step() { Frames(1); }

private:
    tabletest::ScratchData scratch_{
        "speed_debug_" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
    int savedLogLevel_ = 0;
};
