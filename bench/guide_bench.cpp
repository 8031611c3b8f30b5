// The new-player guide's cost per frame: a hub frame with the first overlay of a new game
// pulsing over the main-line button, beside the same hub with the overlay skipped, and
// one layout of the mask around its target.
#include <benchmark/benchmark.h>

#include "tests/support/ScreenDriver.h"
#include "ui/CNewCommerGuide.h"

namespace {

void HubFrame(benchmark::State& state, bool withGuide) {
    ScreenDriver driver("guide_bench");
    if (!driver.Boot() || !CNewCommerGuide::pGuiding) {
        state.SkipWithError("the hub did not come up with its first guide");
        return;
    }
    CMain::logLevel = 0;
    if (!withGuide) {
        ScreenDriver::Tap(CNewCommerGuide::pGuiding->skipButton->object());
        ScreenDriver::Frames(1);
    }
    for (auto _ : state) HeadlessBoot::Frame();
    state.SetLabel(withGuide ? "one frame at 60 fps, overlay shown" : "one frame, no overlay");
}

void BM_HubFrameWithGuide(benchmark::State& state) {
    HubFrame(state, true);
}
BENCHMARK(BM_HubFrameWithGuide)->Unit(benchmark::kMicrosecond);

void BM_HubFrameWithoutGuide(benchmark::State& state) {
    HubFrame(state, false);
}
BENCHMARK(BM_HubFrameWithoutGuide)->Unit(benchmark::kMicrosecond);

void BM_GuideMaskLayout(benchmark::State& state) {
    ScreenDriver driver("guide_bench");
    if (!driver.Boot() || !CNewCommerGuide::pGuiding) {
        state.SkipWithError("the hub did not come up with its first guide");
        return;
    }
    CMain::logLevel = 0;
    CNewCommerGuide* guide = CNewCommerGuide::pGuiding.Get();
    for (auto _ : state) {
        guide->UpdateFakeMask();
        platform::Canvas::ForceUpdateCanvases();
    }
    state.SetLabel("mask laid out and the canvas updated");
}
BENCHMARK(BM_GuideMaskLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
