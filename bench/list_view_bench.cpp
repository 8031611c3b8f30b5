// A list screen of 1,000 item icons: opening it (every id a placeholder in one
// frame) and flinging the list from top to bottom in one second of frames, at
// item budgets of 20 and 5 a frame. Reports the mean and worst frame time and
// the items built per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/UiStage.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CTweenSafer.h"
#include "design_data/CDataTable.h"
#include "design_data/CDesignData.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "tests/ui/ItemListPanel.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CUI.h"

namespace {

// The staged UI and pool, loaded once.
struct ListStage {
    ListStage() {
        StageUiWithPool();
    }
};

void Frame() {
    platform::Time::BeginFrame(1.0 / 60);
    platform::Scene::Current().RunFrame();
}

void BM_ItemListOpenAndFling(benchmark::State& state) {
    static ListStage stage;
    const int budget = static_cast<int>(state.range(0));
    constexpr int kFlingFrames = 60;
    double totalMs = 0, worstMs = 0;
    long frames = 0, built = 0, mostBuilt = 0;
    for (auto _ : state) {
        ui_test::ItemListPanel* panel =
            ui_test::MakeItemListPanel(CUI::canvas->GetLayer(0), {700, 1100});
        panel->data = ui_test::SampleItemIds(1000);
        panel->ShowScrollView(0, 0);
        panel->View()->SetAddOptOnceLimit(budget);
        platform::ScrollRect* scroll = panel->View()->scrollRect.Get();
        for (int i = 0; i <= kFlingFrames + 1; ++i) {
            // Frame 0 makes the placeholders; then the list runs from top to bottom.
            if (i > 0)
                scroll->SetVerticalNormalizedPosition(
                    1.0f - std::min(1.0f, static_cast<float>(i - 1) / kFlingFrames));
            const int before = panel->built;
            const auto t0 = std::chrono::steady_clock::now();
            Frame();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            totalMs += ms;
            worstMs = std::max(worstMs, ms);
            ++frames;
            built += panel->built - before;
            mostBuilt = std::max<long>(mostBuilt, panel->built - before);
        }
        state.PauseTiming();
        // Closing: every item back to the pool, so that the next opening reuses them.
        panel->Close();
        for (int i = 0; i < 40; ++i) Frame();
        state.ResumeTiming();
    }
    state.counters["mean_frame_ms"] = totalMs / static_cast<double>(frames);
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["built_per_frame"] = static_cast<double>(built) / static_cast<double>(frames);
    state.counters["most_built_in_a_frame"] = static_cast<double>(mostBuilt);
}
BENCHMARK(BM_ItemListOpenAndFling)->Arg(20)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
