// A headless boot on the staged data, from loading the main scene to the main screen,
// first run (empty user folder) and returning run (the first run's save in place).
// Each frame of the boot is timed and charged to the stage it belongs to:
//   wake     loading the scene: design tables, player state, canvas, audio
//   preload  the frames in which the cache loads the listed resources
//   step     the frame in which the deferred step runs (indexes, catalogue, progress)
//   wait     the half second the loading panel waits before it closes
//   hub      the frame the panel closes in: slot load, hub panels, music, new-player
//            set-up and the first run's save
// The counters give each stage's share of the boot and its time per boot (ms).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "player/CRewardManager.h"
#include "tests/core/HeadlessBoot.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

struct Stages {
    double wake = 0, preload = 0, step = 0, wait = 0, hub = 0;
    double total() const { return wake + preload + step + wait + hub; }
};

// One boot to the main screen into boot (its teardown is left to the caller, outside
// the timing); false when it did not get there.
bool TimedBoot(const fs::path& dir, Stages& s, std::unique_ptr<HeadlessBoot>& boot) {
    const auto t0 = Clock::now();
    boot = std::make_unique<HeadlessBoot>(dir);
    const auto t1 = Clock::now();
    s.wake += Seconds(t0, t1);
    if (!boot->loaded()) return false;
    for (int frame = 0; frame < 600; ++frame) {
        const bool stepped = CMain::rewardMgr && CMain::rewardMgr->bInited;
        const auto a = Clock::now();
        HeadlessBoot::Frame();
        const auto b = Clock::now();
        const double t = Seconds(a, b);
        if (HeadlessBoot::OnMainScreen()) {
            s.hub += t;
            return true;
        }
        if (stepped) {
            s.wait += t;
        } else if (CMain::rewardMgr && CMain::rewardMgr->bInited) {
            s.step += t;
        } else {
            s.preload += t;
        }
    }
    return false;
}

void Report(benchmark::State& state, const Stages& s) {
    const double n = static_cast<double>(state.iterations());
    const double total = s.total() > 0 ? s.total() : 1;
    const struct {
        const char* name;
        double value;
    } stages[] = {{"wake", s.wake},
                  {"preload", s.preload},
                  {"step", s.step},
                  {"wait", s.wait},
                  {"hub", s.hub}};
    for (const auto& st : stages) {
        state.counters[std::string(st.name) + "_share"] = st.value / total;
        state.counters[std::string(st.name) + "_ms"] = st.value * 1000.0 / n;
    }
}

fs::path BenchDir(const char* name) {
    return fs::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
}

void BM_BootFirstRun(benchmark::State& state) {
    const fs::path dir = BenchDir("boot_bench_first");
    Stages s;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        fs::create_directories(dir);
        state.ResumeTiming();
        std::unique_ptr<HeadlessBoot> boot;
        const bool ok = TimedBoot(dir, s, boot);
        state.PauseTiming();
        boot.reset();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the boot did not reach the main screen");
            break;
        }
    }
    Report(state, s);
    fs::remove_all(dir);
}
BENCHMARK(BM_BootFirstRun)->Unit(benchmark::kMillisecond);

void BM_BootReturningRun(benchmark::State& state) {
    const fs::path dir = BenchDir("boot_bench_again");
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        Stages first;
        std::unique_ptr<HeadlessBoot> boot;
        if (!TimedBoot(dir, first, boot)) {
            state.SkipWithError("the first run did not reach the main screen");
            return;
        }
    }
    Stages s;
    for (auto _ : state) {
        std::unique_ptr<HeadlessBoot> boot;
        const bool ok = TimedBoot(dir, s, boot);
        state.PauseTiming();
        boot.reset();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the boot did not reach the main screen");
            break;
        }
    }
    Report(state, s);
    fs::remove_all(dir);
}
BENCHMARK(BM_BootReturningRun)->Unit(benchmark::kMillisecond);

}  // namespace
