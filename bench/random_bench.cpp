/*
 * Times single draws from the shared platform::Random state, as raw 32-bit values, integers and
 * floats; each benchmark reseeds with 42 first, so its sequence does not depend on which
 * benchmarks ran before it.
 */
#include <benchmark/benchmark.h>

#include "platform/random/Random.h"

namespace {

void BM_RandomNextU32(benchmark::State& state) {
    platform::Random::Seed(42);
    for (auto _ : state) benchmark::DoNotOptimize(platform::Random::NextU32());
}
BENCHMARK(BM_RandomNextU32);

void BM_RandomRangeInt(benchmark::State& state) {
    platform::Random::Seed(42);
    for (auto _ : state) benchmark::DoNotOptimize(platform::Random::Range(0, 37));
}
BENCHMARK(BM_RandomRangeInt);

void BM_RandomRangeFloat(benchmark::State& state) {
    platform::Random::Seed(42);
    for (auto _ : state) benchmark::DoNotOptimize(platform::Random::Range(-1.0f, 1.0f));
}
BENCHMARK(BM_RandomRangeFloat);

}  // namespace
