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
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "tests/support/ScreenDriver.h"

namespace {

constexpr int kSpeedGem = 10033;  // battle_speed 1.5
constexpr int kExtraCopies = 6;   // more copies of every card the player owns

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
    std::vector<std::pair<std::string, int>> owned;
    for (CCardData* c : p->GetCardMgr().GetCardList()) owned.emplace_back(c->cardDId, c->quality);
    for (const auto& [did, quality] : owned) p->AddCard(did, quality, kExtraCopies);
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
        o->GetComponent<CCardBigBattle>()->gkaIndex = 1;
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
