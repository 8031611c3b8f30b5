// A big battle played on screen from its start frame to its result pop-up, headless on the
// staged data, with a collection of many cards and a "battle_speed" gem equipped. Each
// frame is timed; the counters give the median and the worst frame (ms) and the frames
// from the start to the result.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "battle_modes/CCardBigBattle.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "design_data/CDesignTables.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"

namespace {

constexpr int kSpeedGem = 10033;  // battle_speed 1.5
constexpr int kCopies = 5;        // the most copies of one card the big battle takes
constexpr int kStage = 12;       // the last sample stage, with all six big-battle gems

using Clock = std::chrono::steady_clock;

CCardBigBattle* Battle() {
    platform::Object* o = platform::Scene::Current().Find("CCardBigBattle");
    return o && !o->IsDestroyPending() ? o->GetComponent<CCardBigBattle>() : nullptr;
}

void BM_BigBattleOnScreenManyCardsSpeedGem(benchmark::State& state) {
    ScreenDriver driver("big_battle_screen_bench");
    if (!driver.Boot()) {
        state.SkipWithError("the hub did not come up");
        return;
    }
    CMain::logLevel = 0;
    CPlayerData* p = CPlayerData::GetInstance();
    p->GetCardSystemOpenMgr().AddSystemOpen(4);
    // Every fighting card of the catalogue, as many copies as the big battle takes.
    for (const std::string& did : CCardDesignData::GetKeys()) {
        auto row = CCardDesignData::GetData(did);
        if (row && (row->Type == "1" || row->Type == "2" || row->Type == "3")) p->AddCard(did, 0, kCopies);
    }
    if (!p->AddCardStar(std::to_string(kSpeedGem)) ||
        !p->GetCardStarMgr().EquipCardStar(std::to_string(kSpeedGem), 1)) {
        state.SkipWithError("the speed gem could not be equipped");
        return;
    }
    std::vector<double> frameMs;
    int framesToResult = 0, cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Random::Seed(3);
        platform::Object* o = CMain::resources->InstantiateResource("CCardBigBattle", nullptr);
        if (!o) {
            state.SkipWithError("no battle template");
            return;
        }
        o->SetName("CCardBigBattle");
        o->GetComponent<CCardBigBattle>()->gkaIndex = kStage;
        state.ResumeTiming();
        int frames = 0;
        for (; frames < 60 * 900 && Battle(); ++frames) {
            const auto a = Clock::now();
            ScreenDriver::Frames(1);
            frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
            if (CCardBigBattle* b = Battle(); b && b->pLogic) cards = static_cast<int>(b->pLogic->allCards.size());
        }
        framesToResult = frames;
        if (Battle()) {
            state.SkipWithError("the battle did not end");
            return;
        }
        state.PauseTiming();
        ScreenDriver::Frames(2);
        state.ResumeTiming();
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_frame_ms"] = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
    state.counters["worst_frame_ms"] = frameMs.empty() ? 0 : frameMs.back();
    state.counters["frames_to_result"] = framesToResult;
    state.counters["cards"] = cards;
}
BENCHMARK(BM_BigBattleOnScreenManyCardsSpeedGem)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
