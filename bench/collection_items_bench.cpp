// A collection screen refilling its list every frame: 200 card list items taken through
// the pool-or-create factory, drawn for their stacks, then all returned to the pool.
// The first iteration instantiates the templates; afterwards every item is a pooled one.
// Reports the cost per item (create + recycle, with the frame that starts them).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/UiStage.h"
#include "collection_ui/CCardCollect_CardListItem.h"
#include "collection_ui/CSomeObjectPoolHelper.h"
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
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "player/CCardData.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CSomeObjectPool.h"
#include "ui/CUI.h"

namespace {

// The staged UI and pool, loaded once.
struct CollectStage {
    CollectStage() {
        StageUiWithPool();
        content = &platform::RectTransform::Create("Content", CUI::canvas->GetLayer(8));
        for (const char* did : {"1001", "2001", "3001", "5001"})
            for (int q = 0; q <= 5; ++q) {
                auto c = std::make_shared<CCardData>(did, q);
                c->count = q + 1;
                stacks.push_back(c);
            }
    }
    platform::RectTransform* content = nullptr;
    std::vector<std::shared_ptr<CCardData>> stacks;
};

void Frame() {
    platform::Time::BeginFrame(1.0 / 60);
    platform::Scene::Current().RunFrame();
}

void BM_ListItemsThroughTheFactories(benchmark::State& state) {
    static CollectStage stage;
    const int n = static_cast<int>(state.range(0));
    std::vector<CCardCollect_CardListItem*> items;
    items.reserve(n);
    for (auto _ : state) {
        items.clear();
        for (int i = 0; i < n; ++i)
            items.push_back(CSomeObjectPoolHelper::CreateCardListItem(
                stage.stacks[i % stage.stacks.size()], &stage.content->transform()));
        Frame();
        for (CCardCollect_CardListItem* item : items)
            if (item)
                CSomeObjectPool::Recycle(CCardCollect_CardListItem::kPoolKey, &item->object());
        Frame();
    }
    state.SetItemsProcessed(state.iterations() * n);
    // Seconds per item (create and recycle), printed with its SI prefix (u = microseconds).
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListItemsThroughTheFactories)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
