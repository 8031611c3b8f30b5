// The shops' two busiest result frames: the ten-card summon reveal (ten card faces
// flying, turning and glowing) and the star-gem burst (twenty pictures in ballistic
// flight, then ten reward lines popping in). Each iteration is one frame of 1/60 s; a
// result screen that has finished is closed and a new one opened outside the timing.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/UiStage.h"
#include "design_data/CCardRewardData.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardShopResultUI.h"
#include "hub_ui/CCardStarShopUI.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "player/CCardData.h"
#include "player/CCardRewardMgr.h"

namespace {

void Frame() {
    platform::Time::BeginFrame(1.0 / 60);
    platform::Scene::Current().RunFrame();
}

struct ShopStage {
    ShopStage() {
        StageUiWithPool();
        // Seven common cards, two of grade B and one of grade A, as a ten-draw gives.
        std::vector<std::string> byGrade[4];
        for (const auto& [id, row] : CCardDesignData::arrayDesignData) {
            const int g = CDataTableHelper::GetCardQualityIndex(id);
            if (g >= 1 && g <= 3) byGrade[g].push_back(id);
        }
        const int grades[10] = {1, 1, 2, 1, 1, 3, 1, 2, 1, 1};
        for (int i = 0; i < 10; ++i) {
            const auto& pool = byGrade[grades[i]];
            CCardData c(pool.empty() ? "1001" : pool[static_cast<size_t>(i) % pool.size()], 0);
            c.count = 1;
            cards.push_back(c);
        }
        using T = CCardRewardMgr::eRewardType;
        for (int i = 0; i < 10; ++i)
            rewards.emplace_back(i % 2 ? T::Gold : T::SoulStone, i % 2 ? "100" : "105", 100 + i, 0,
                                 0);
    }
    std::vector<CCardData> cards;
    std::vector<CCardRewardData> rewards;
};

ShopStage& Stage() {
    static ShopStage stage;
    return stage;
}

CCardShopResultUI* OpenReveal() {
    auto* r = CUI::Create<CCardShopResultUI>("CCardShopResultUI", CUI::LAYER_UI_LAYER1);
    if (!r) return nullptr;
    r->resultList = Stage().cards;
    r->jumpPos = {360.0f, 800.0f, 0.0f};
    Frame();
    return r;
}

void BM_TenCardRevealFrame(benchmark::State& state) {
    Stage();
    CCardShopResultUI* r = OpenReveal();
    if (!r) {
        state.SkipWithError("CCardShopResultUI can not be created");
        return;
    }
    for (auto _ : state) {
        Frame();
        if (r->openFinish) {
            state.PauseTiming();
            r->OnTapBackground();
            Frame();
            r = OpenReveal();
            state.ResumeTiming();
            if (!r) break;
        }
    }
}
BENCHMARK(BM_TenCardRevealFrame)->Unit(benchmark::kMicrosecond);

CCardStarShopResultUI* OpenBurst() {
    auto* r = CUI::Create<CCardStarShopResultUI>("CCardStarShopResultUI", CUI::LAYER_UI_LAYER1);
    if (!r) return nullptr;
    r->rewards = Stage().rewards;
    Frame();
    return r;
}

bool BurstOver(CCardStarShopResultUI* r) {
    return r->openFinish && r->tranOpenAniPanel && r->tranOpenAniPanel->childCount() == 0;
}

void BM_StarGemBurstFrame(benchmark::State& state) {
    Stage();
    CCardStarShopResultUI* r = OpenBurst();
    if (!r) {
        state.SkipWithError("CCardStarShopResultUI can not be created");
        return;
    }
    for (auto _ : state) {
        Frame();
        if (BurstOver(r)) {
            state.PauseTiming();
            r->OnTapBackground();
            Frame();
            r = OpenBurst();
            state.ResumeTiming();
            if (!r) break;
        }
    }
}
BENCHMARK(BM_StarGemBurstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
