// The stage list of the system with the most stages, built whole: the panel made as the
// main screen makes it, its frames run until the view holds its data, then every row built
// at once through the panel's row builder (as a view tall enough for all of them would),
// and the frame that takes them in. The game is booted headless on the staged data.
#include <benchmark/benchmark.h>

#include <string>

#include "design_data/CDataTableHelper.h"
#include "hub_ui/CGkaChooseUI.h"
#include "platform/scene/Scene.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CScrollViewContainer.h"

namespace {

void BM_StageListLongestWithEveryRow(benchmark::State& state) {
    ScreenDriver driver("stage_list_bench");
    if (!driver.Boot()) {
        state.SkipWithError("the hub did not come up");
        return;
    }
    CMain::logLevel = 0;
    int system = 1;
    for (int s : {1, 2, 3, 4, 6})
        if (CDataTableHelper::GetGkaMaxIndex(s) > CDataTableHelper::GetGkaMaxIndex(system))
            system = s;
    const int stages = CDataTableHelper::GetGkaMaxIndex(system);
    for (auto _ : state) {
        auto* list = CUI::Create<CGkaChooseUI>("CGkaChooseUI", CUI::LAYER_UI_LAYER1);
        if (!list) {
            state.SkipWithError("no stage list template");
            return;
        }
        list->battleName = "CCardBattleA";
        list->systemIndex = system;
        CScrollViewContainer* c = nullptr;
        CScrollView* view = nullptr;
        for (int i = 0; i < 10 && !(view && view->IsRefreshed() && view->addWaiting.empty()); ++i) {
            HeadlessBoot::Frame();
            c = list->GetScrollViewContainer(0);
            view = c ? c->GetScrollView(0) : nullptr;
        }
        if (!view) {
            state.SkipWithError("the list has no view");
            return;
        }
        platform::Transform* content = &view->tranScrollContent->transform();
        for (int g = 1; g <= stages; ++g) list->OnScrollItemCreated(content, 0, 0, g, g);
        HeadlessBoot::Frame();
        state.PauseTiming();
        platform::DestroyImmediate(&list->object());
        state.ResumeTiming();
    }
    state.SetLabel("system " + std::to_string(system) + ", " + std::to_string(stages) + " rows");
}
BENCHMARK(BM_StageListLongestWithEveryRow)->Unit(benchmark::kMillisecond);

}  // namespace
