// The headless road: the whole end-to-end script played by the game executable from a
// fresh user folder with a fixed seed, timed by the runner stage by stage. Reports the
// run's wall time, and per stage its frames and seconds (counters stageN_frames and
// stageN_s; stage 0 is what comes before the first stage mark).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_HeadlessRoad(benchmark::State& state) {
    const fs::path script = CARDGAME_ROAD_SCRIPT;
    if (!fs::exists(script)) {
        state.SkipWithError(("no road script at " + script.string()).c_str());
        return;
    }
    const fs::path dir = fs::temp_directory_path() / ("road_bench_" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path report = dir / "stages.txt";
        const std::string cmd = std::string("\"") + CARDGAME_EXE + "\" --headless --seed 1 --script \"" +
                                script.string() + "\" --user-dir \"" + (dir / "user").string() +
                                "\" --shots \"" + (dir / "shots").string() + "\" --stage-report \"" +
                                report.string() + "\" > \"" + (dir / "log.txt").string() + "\" 2>&1";
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = std::system(cmd.c_str());
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(wall);
        if (rc != 0) {
            std::ifstream log(dir / "log.txt");
            std::stringstream text;
            text << log.rdbuf();
            state.SkipWithError(("the road failed:\n" + text.str()).c_str());
            break;
        }
        std::ifstream in(report);
        std::string word;
        int stage = 0, frames = 0, total = 0;
        double seconds = 0.0;
        while (in >> word >> stage >> frames >> seconds) {
            const std::string key = "stage" + std::to_string(stage);
            state.counters[key + "_frames"] = frames;
            state.counters[key + "_s"] = seconds;
            total += frames;
        }
        state.counters["frames"] = total;
        state.counters["wall_s"] = wall;
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessRoad)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
