// The balancing tools on the staged data, one thread: synchronous battles a second for a
// balanced, a lopsided and a stalling lineup (with their mean rounds and the share that
// ran out at round 50), a batch runner over 20 main-line stages played frame by frame
// (each frame scores one pair), stage-generator attempts a second, and the stage-table
// reload the runners do at start and on their buttons.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "debug_tools/CSpeedDebugDialog_SpeedVS.h"
#include "debug_tools/CSpeedDebugDialog_SpeedVSStandaryGka.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "tests/support/ScreenDriver.h"

namespace {

struct Lineup {
    std::vector<CCardElement> cards;
    std::vector<CXMangElement> stars;
};

Lineup FromText(const std::string& text) {
    return {CDataTableHelper::GetGkaEnemyCardGroupByString(text),
            CDataTableHelper::GetGkaXMangEquipedNyString(text)};
}

Lineup MainLine(int stage) {
    return {CDataTableHelper::GetGkaEnemyCardGroup(CDataTable::ZSYSTEMINDEX, stage),
            CDataTableHelper::GetGkaXMangEquiped(CDataTable::ZSYSTEMINDEX, stage)};
}

// One booted game shared by every benchmark of this file.
ScreenDriver& Game() {
    static ScreenDriver* driver = [] {
        auto* d = new ScreenDriver("debug_tools_bench");
        d->Boot();
        CMain::logLevel = 0;
        return d;
    }();
    return *driver;
}

// Synchronous battles of A against B, with the rounds each took.
void RunSyncBattles(benchmark::State& state, const Lineup& a, const Lineup& b) {
    platform::Random::Seed(1);
    int64_t battles = 0, rounds = 0, out = 0;
    for (auto _ : state) {
        CCardBattle* battle =
            CCardBattle::CreateTrainSpeedBattle(a.cards, a.stars, b.cards, b.stars);
        battle->bDebugMode = true;
        CCardBattle::StartCardBattle();
        const CCardBattleField* field = CCardBattle::GetCardBattleField();
        benchmark::DoNotOptimize(field->isWin);
        rounds += field->roundIndex;
        if (field->roundIndex >= 50) ++out;
        CCardBattle::EndCardBattle();
        ++battles;
    }
    state.counters["battles/s"] =
        benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["mean_rounds"] = battles ? static_cast<double>(rounds) / battles : 0.0;
    state.counters["roundOut_share"] = battles ? static_cast<double>(out) / battles : 0.0;
}

void BM_SyncBattle_Balanced(benchmark::State& state) {
    Game();
    const int mid = std::max(1, CDataTable::ZMAXGKA_INDEX / 2);
    const Lineup s = MainLine(mid);
    RunSyncBattles(state, s, s);
    state.SetLabel("main line " + std::to_string(mid) + " against itself");
}
BENCHMARK(BM_SyncBattle_Balanced);

void BM_SyncBattle_Lopsided(benchmark::State& state) {
    Game();
    RunSyncBattles(state, MainLine(CDataTable::ZMAXGKA_INDEX), MainLine(1));
    state.SetLabel("last main-line stage against the first");
}
BENCHMARK(BM_SyncBattle_Lopsided);

// One level-0 tank on each side: neither gets through, the battle runs to round 50.
constexpr const char* kStallA = "盾卫,0,1";
constexpr const char* kStallB = "盾卫,0,1";
void BM_SyncBattle_Stalling(benchmark::State& state) {
    Game();
    RunSyncBattles(state, FromText(kStallA), FromText(kStallB));
    state.SetLabel("a lone tank on each side");
}
BENCHMARK(BM_SyncBattle_Stalling);

// A range run over main-line stages 1..20 driven by frames until it finishes: 380 pairs.
void BM_RangeRun20MainLineStages(benchmark::State& state) {
    Game();
    CCanvas* canvas = CUI::canvas.Get();
    if (!canvas || CDataTable::ZMAXGKA_INDEX < 20) {
        state.SkipWithError("the staged main line has fewer than 20 stages");
        return;
    }
    std::vector<double> frameMs;
    double totalMs = 0;
    for (auto _ : state) {
        auto* r = CMain::resources->InstantiateResource<CSpeedDebugDialog_SpeedVS>(
            CSpeedDebugDialog_SpeedVS::kTemplate,
            &canvas->GetLayer(CUI::LAYER_UI_LAYER1)->transform());
        if (!r) {
            state.SkipWithError("no runner template");
            return;
        }
        r->batchVSStartI = 1;
        r->batchVSEndI = 20;
        const auto runStart = std::chrono::steady_clock::now();
        for (int f = 0; f < 1000 && !r->isFinish; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            HeadlessBoot::Frame();
            const auto t1 = std::chrono::steady_clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        totalMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - runStart)
                .count();
        state.PauseTiming();
        platform::DestroyImmediate(&r->object());
        state.ResumeTiming();
    }
    std::sort(frameMs.begin(), frameMs.end());
    auto at = [&frameMs](double q) {
        return frameMs.empty()
                   ? 0.0
                   : frameMs[static_cast<size_t>(q * static_cast<double>(frameMs.size() - 1))];
    };
    state.counters["run_ms"] = totalMs / static_cast<double>(state.iterations());
    state.counters["frame_median_ms"] = at(0.5);
    state.counters["frame_p99_ms"] = at(0.99);
    state.counters["frame_worst_ms"] = frameMs.empty() ? 0.0 : frameMs.back();
}
BENCHMARK(BM_RangeRun20MainLineStages)->Unit(benchmark::kMillisecond)->Iterations(3);

// Stage-generator attempts: expand the design row, forty battles against two yardsticks.
void BM_GeneratorAttempt(benchmark::State& state) {
    Game();
    CCanvas* canvas = CUI::canvas.Get();
    auto* g = CMain::resources->InstantiateResource<CSpeedDebugDialog_SpeedVSStandaryGka>(
        CSpeedDebugDialog_SpeedVSStandaryGka::kTemplate,
        canvas ? &canvas->GetLayer(CUI::LAYER_UI_LAYER1)->transform() : nullptr);
    if (!g) {
        state.SkipWithError("no generator template");
        return;
    }
    g->standaryGka = 2;
    platform::Random::Seed(3);
    for (auto _ : state) g->RandomGkaVSStandaryGka();
    state.counters["attempts/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["accepted"] = g->bingoCount;
    platform::DestroyImmediate(&g->object());
}
BENCHMARK(BM_GeneratorAttempt)->Unit(benchmark::kMillisecond);

void BM_StageTableReload(benchmark::State& state) {
    Game();
    for (auto _ : state) CUtil::ReLoadGkaXMLs();
}
BENCHMARK(BM_StageTableReload)->Unit(benchmark::kMillisecond);

}  // namespace
