// Cost of advancing many live tweens in one frame.
#include <benchmark/benchmark.h>

#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace {

void BM_AdvanceLiveTweens(benchmark::State& state) {
    using namespace platform;
    Scene::ResetForTests();
    TweenEngine::ResetForTests();
    const int count = static_cast<int>(state.range(0));
    std::vector<Object*> objects;
    for (int i = 0; i < count; ++i) {
        Object* o = Scene::Current().CreateObject("t");
        // Endless loops keep every tween alive for the whole run.
        tweens::LocalMove(o->transform(), {float(i), 1, 0}, 1.0f)
            ->SetEase(Ease::OutQuart)
            .SetLoops(-1, LoopType::Yoyo);
        objects.push_back(o);
    }
    for (auto _ : state) TweenEngine::Update(1.0f / 60.0f, 1.0f / 60.0f);
    // Seconds per advanced tween (shown in ns).
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    TweenEngine::ResetForTests();
    Scene::ResetForTests();
}
BENCHMARK(BM_AdvanceLiveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
