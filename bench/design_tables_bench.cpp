// Loading the design tables from the packaged resources, whole and stage by stage: read
// the resource files, Base64 and decipher, parse the XML, build the rows.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CMain.h"
#include "core/SerializeHelper.h"
#include "design_data/CDesignData.h"
#include "design_data/CDesignTables.h"
#include "design_data/CXmlTable.h"

namespace {

// The 24 sheets of the load list with a way to fill each table from plain text.
struct Sheet {
    const char* name;
    bool (*fill)(std::string_view);
};

template <typename Table>
Sheet Of() {
    return {Table::kSheet, [](std::string_view text) { return Table::LoadFromXml(text); }};
}

const std::vector<Sheet>& LoadList() {
    static const std::vector<Sheet> sheets = {
        Of<CArtAvatarDesignData>(),
        Of<CCardDesignData>(),
        Of<CCardHeroSkillDesignData>(),
        Of<CCardPackDesignData>(),
        Of<CCardStarDesignData>(),
        Of<CCardQLevelDesignData>(),
        Of<CZSystemGka>(),
        Of<CQSystemGka>(),
        Of<CJSystemGka>(),
        Of<CXSystemGka>(),
        Of<CTSystemGka>(),
        Of<CZSystem4v4Gka>(),
        Of<CZSystem4v4GkaMaster>(),
        Of<CQSystemSpend>(),
        Of<CJSystemSpend>(),
        Of<CDecomposeCard>(),
        Of<CDecomposeXMang>(),
        Of<CZSystemGkaDesign>(),
        Of<CXSystemGkaDesign>(),
        Of<CNewCommerGuideDesignData>(),
        Of<CCardMasterInitDesignData>(),
        Of<CCardMasterUpgradeAttrDesignData>(),
        Of<CCardMasterUpgradeSpendDesignData>(),
        Of<CMatch4v4RewardsDesignData>(),
    };
    return sheets;
}

void UsePackagedData() {
    CMain::logLevel = 0;
    CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
}

std::vector<std::string> ResourceTexts() {
    std::vector<std::string> texts;
    for (const Sheet& sheet : LoadList()) {
        texts.push_back(CDesignData::LoadTextResource(std::string("XmlTables/") + sheet.name)
                            .value_or(std::string()));
    }
    return texts;
}

std::vector<std::string> PlainTexts() {
    std::vector<std::string> plain;
    for (const std::string& text : ResourceTexts()) {
        plain.push_back(SerializeHelper::DecryptString(text).value_or(std::string()));
    }
    return plain;
}

// The whole load as the game's start-up runs it.
void BM_LoadDesignData(benchmark::State& state) {
    UsePackagedData();
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CDesignData::ClearAllTables();
        state.ResumeTiming();
        CDesignData::LoadDesignData();
        rows = CCardDesignData::GetKeys().size() + CCardHeroSkillDesignData::GetKeys().size();
    }
    if (rows == 0) state.SkipWithError("no sample tables (build the gamedata target)");
    CDesignData::ClearAllTables();
}
BENCHMARK(BM_LoadDesignData)->Unit(benchmark::kMillisecond);

// Stage 1: reading the 24 resource files.
void BM_Stage1_ReadResources(benchmark::State& state) {
    UsePackagedData();
    for (auto _ : state) benchmark::DoNotOptimize(ResourceTexts());
}
BENCHMARK(BM_Stage1_ReadResources)->Unit(benchmark::kMillisecond);

// Stage 2: Base64 and AES of the 24 texts.
void BM_Stage2_Decipher(benchmark::State& state) {
    UsePackagedData();
    const std::vector<std::string> texts = ResourceTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(SerializeHelper::DecryptString(text));
        }
    }
}
BENCHMARK(BM_Stage2_Decipher)->Unit(benchmark::kMillisecond);

// Stage 3: parsing the 24 documents into reader tables.
void BM_Stage3_ParseXml(benchmark::State& state) {
    UsePackagedData();
    const std::vector<std::string> plain = PlainTexts();
    for (auto _ : state) {
        for (const std::string& text : plain) {
            CXmlTable table;
            benchmark::DoNotOptimize(table.MakeXmlDocument(text));
        }
    }
}
BENCHMARK(BM_Stage3_ParseXml)->Unit(benchmark::kMillisecond);

// Stages 3 and 4: parsing and building the rows of every table; stage 4 alone is the
// difference to stage 3.
void BM_Stage34_ParseAndBuildRows(benchmark::State& state) {
    UsePackagedData();
    const std::vector<std::string> plain = PlainTexts();
    for (auto _ : state) {
        state.PauseTiming();
        CDesignData::ClearAllTables();
        state.ResumeTiming();
        for (std::size_t i = 0; i < plain.size(); ++i) LoadList()[i].fill(plain[i]);
    }
    CDesignData::ClearAllTables();
}
BENCHMARK(BM_Stage34_ParseAndBuildRows)->Unit(benchmark::kMillisecond);

}  // namespace
