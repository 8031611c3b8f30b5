// A frame of the hub with the scene background drifting and a celebration playing: the
// game booted headless on the staged data, every system's button queued for its
// announcement (the queue is refilled whenever the panel finishes), frames timed.
#include <benchmark/benchmark.h>

#include <string>

#include "hub_ui/CCardSystemOpenUI.h"
#include "tests/support/ScreenDriver.h"

namespace {

void QueueAll() {
    for (const char* b : {"CCardRightBarUI/Upgrade", "CCardRightBarUI/Evo", "CCardRightBarUI/Star",
                          "CCardRightBarUI/StarExchange", "CCardLeftBarUI/Trial"})
        CUtil::AddSystemOpenAni(ScreenDriver::Find(b), "「强化」系统开放！");
}

void BM_HubFrameWithDriftAndCelebration(benchmark::State& state) {
    ScreenDriver driver("hub_bench");
    if (!driver.Boot()) {
        state.SkipWithError("the hub did not come up");
        return;
    }
    CMain::logLevel = 0;
    QueueAll();
    for (auto _ : state) {
        if (!CUI::GetUI<CCardSystemOpenUI>(CUI::LAYER_ENTRY_LAYER)) QueueAll();
        HeadlessBoot::Frame();
    }
    state.SetLabel("one frame at 60 fps");
}
BENCHMARK(BM_HubFrameWithDriftAndCelebration)->Unit(benchmark::kMicrosecond);

}  // namespace
