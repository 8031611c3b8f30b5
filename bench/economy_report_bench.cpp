// Economy reports of the balancing console on the sample tables: the whole
// report for main-line stage 299 (the sums of four stage systems, the draws,
// the reference counts and the random reference lineup), in layout mode "A"
// without icons.

#include <benchmark/benchmark.h>

#include <string>

#include "core/CMain.h"
#include "debug_tools/CSpeedDebugDialog.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "design_data/CDesignTables.h"
#include "platform/random/Random.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace {

void BM_EconomyReport(benchmark::State& state) {
    CMain::logLevel = 0;
    CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
    CDesignData::ClearAllTables();
    CDesignData::LoadDesignData();
    CDataTable::ResetForTests();
    CDataTable::Init();
    if (CZSystemGka::GetKeys().empty()) {
        state.SkipWithError("no sample tables (build the gamedata target)");
        return;
    }
    platform::Scene::ResetForTests();
    platform::Object* o = platform::Scene::Current().CreateObject("CSpeedDebugDialog");
    auto* console = o->AddComponent<CSpeedDebugDialog>();
    console->text =
        platform::Scene::Current().CreateObject("text", o)->AddComponent<platform::Text>();
    console->mode = "A";
    console->PreCalcQSystemCostTable();
    console->PreCalcJSystemCostTable();
    console->PreCalcXSystemCostTable();
    platform::Random::Seed(7);
    const int stage = static_cast<int>(state.range(0));
    for (auto _ : state) {
        console->GoGoGo_MakeCanKao(stage);
        benchmark::DoNotOptimize(console->outputString1);
    }
    state.counters["reports/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    platform::Scene::ResetForTests();
}
BENCHMARK(BM_EconomyReport)->Arg(299)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
