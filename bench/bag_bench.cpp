// Opening and closing the bag on a collection of 500 stacks: 55 star-gem stacks and 445
// card stacks, every card at every level plus copies of one card's row under new ids to
// make up the count. Opening is the frame that starts the panel (the sorted list and its 500
// placeholders) and the frames that build the visible icons, 5 a frame; closing is the
// frames from the close button until the panel has handed every icon back and gone.
// Each reports the frames it took as a counter.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/UiStage.h"
#include "collection_ui/CCardBagUI.h"
#include "design_data/CDesignTables.h"
#include "player/CPlayerData.h"
#include "ui/CCardItemIcon.h"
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
        for (int extra = 0; stacks < kStacks && extra < kStacks; ++extra) {
            const std::string id = std::to_string(7000 + extra);
            auto row = std::make_shared<CCardDesignDataDetail>(*CCardDesignData::GetData("1001"));
            row->CardId = id;
            CCardDesignData::PutRow(id, row);
            if (p->AddCard(id, 0, 3)) ++stacks;
        }
        total = stacks;
    }
    int total = 0;
};

void Frame() {
    platform::Time::BeginFrame(1.0 / 60);
    platform::Scene::Current().RunFrame();
}

// The icons built so far, or -1 while data still waits to be queued as placeholders.
int Built(CCardBagUI* ui) {
    CScrollViewContainer* c = ui->GetScrollViewContainer(0);
    CScrollView* v = c ? c->GetScrollView(0) : nullptr;
    if (!v || !v->tranScrollContent || !v->addWaiting.empty()) return -1;
    return static_cast<int>(v->tranScrollContent->object().GetComponentsInChildren<CCardItemIcon>().size());
}

// Creates the bag and runs it until a frame builds no further icon (the visible rows are
// done); answers the frames that built something.
int Open(CCardBagUI*& ui) {
    ui = CUI::Create<CCardBagUI>("CCardBagUI", CUI::LAYER_UI_LAYER1);
    int frames = 0;
    int last = -1;
    for (; ui && frames < 1000; ++frames) {
        Frame();
        const int now = Built(ui);
        if (now > 0 && now == last) break;
        last = now;
    }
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
