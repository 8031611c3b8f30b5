// Opening and closing the bag on a collection of 500 stacks (445 card stacks and 55 star
// gem stacks). Opening is the frame that starts the panel (the sorted list and its 500
// placeholders) and the frames that build the visible icons, 5 a frame; closing is the
// frames from the close button until the panel has handed every icon back and gone.
// Each reports the frames it took as a counter.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/UiStage.h"
#include "collection_ui/CCardBagUI.h"
#include "design_data/CDesignTables.h"
#include "player/CPlayerData.h"
#include "ui/CScrollViewContainer.h"
#include "ui/CUI.h"

namespace {

constexpr int kStacks = 500;

struct BagStage {
    BagStage() {
        StageUiWithPool();
        CPlayerData::ResetForTests();
        CPlayerData* p = CPlayerData::GetInstance();
        p->DebugAllSystemOpen();
        int stacks = 0;
        for (const std::string& id : CCardStarDesignData::GetKeys()) {
            if (stacks >= kStacks) break;
            if (p->AddCardStar(id, 2)) ++stacks;
        }
        for (int level = 0; level <= 5 && stacks < kStacks; ++level)
            for (const std::string& id : CCardDesignData::GetKeys()) {
                if (stacks >= kStacks) break;
                if (p->AddCard(id, level, 3)) ++stacks;
            }
        total = stacks;
    }
    int total = 0;
};

void Frame() {
    platform::Time::BeginFrame(1.0 / 60);
    platform::Scene::Current().RunFrame();
}

bool Building(CCardBagUI* ui) {
    CScrollViewContainer* c = ui->GetScrollViewContainer(0);
    CScrollView* v = c ? c->GetScrollView(0) : nullptr;
    if (!v || !v->tranScrollContent) return false;
    if (!v->addWaiting.empty()) return true;
    // The first screenful is built once its last visible placeholder is.
    platform::Object& content = v->tranScrollContent->object();
    const std::size_t visible = std::min<std::size_t>(content.childCount(), 35);
    for (std::size_t i = 0; i < visible; ++i)
        if (auto* ph = content.child(i)->GetComponent<lazy_grid::Placeholder>(); ph && !ph->bFinish)
            return true;
    return false;
}

// Creates the bag and runs it until its first screenful is built; answers the frames.
int Open(CCardBagUI*& ui) {
    ui = CUI::Create<CCardBagUI>("CCardBagUI", CUI::LAYER_UI_LAYER1);
    int frames = 0;
    do {
        Frame();
        ++frames;
    } while (ui && Building(ui) && frames < 1000);
    return frames;
}

int Close(CCardBagUI* ui) {
    ui->OnClickButton(0);
    int frames = 0;
    while (CUI::GetUI<CCardBagUI>(CUI::LAYER_UI_LAYER1) && frames < 1000) {
        Frame();
        ++frames;
    }
    return frames;
}

void BM_BagOpen(benchmark::State& state) {
    static BagStage stage;
    int frames = 0;
    for (auto _ : state) {
        CCardBagUI* ui = nullptr;
        frames = Open(ui);
        state.PauseTiming();
        if (ui) Close(ui);
        state.ResumeTiming();
    }
    state.counters["stacks"] = stage.total;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BagOpen)->Unit(benchmark::kMillisecond);

void BM_BagClose(benchmark::State& state) {
    static BagStage stage;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CCardBagUI* ui = nullptr;
        Open(ui);
        state.ResumeTiming();
        if (ui) frames = Close(ui);
    }
    state.counters["stacks"] = stage.total;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BagClose)->Unit(benchmark::kMillisecond);

}  // namespace
