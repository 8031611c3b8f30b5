// cardgame: parses the options, points the platform at its folders and runs
// the one scene the game lives in.
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <charconv>
#include <cstdio>
#include <climits>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/Script.h"
#include "app/script/ScriptRunner.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CRunSeed.h"

#include "battle_view/CCardBattleLauncher.h"
#include "core/SerializeHelper.h"
#include "design_data/CDesignData.h"
#include "platform/app/App.h"
#include "platform/app/CrashReport.h"
#include "platform/app/OffscreenFrames.h"
#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/Window.h"

namespace fs = std::filesystem;

namespace {

// The build stages the data folder beside the executable.
fs::path DefaultDataDir(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0);
    return exe.parent_path() / "data";
}

// What the game needs of its data folder and this one lacks: the scene and every
// enciphered design table. The repository's data/ holds only the sources of the tables.
std::vector<std::string> MissingGameData(const fs::path& data) {
    std::vector<std::string> missing;
    std::error_code ec;
    if (!fs::is_regular_file(data / "Scenes" / "MainScene.json", ec))
        missing.push_back("Scenes/MainScene.json");
    std::vector<std::string> tables = CDesignData::MissingTableResources();
    if (tables.size() > 3) {
        missing.push_back("the enciphered design tables (XmlTables/*.txt)");
    } else {
        missing.insert(missing.end(), tables.begin(), tables.end());
    }
    return missing;
}

// --frames: a whole number, 0 or more.
std::string CheckFrames(const std::string& text) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < 0)
        return "a whole number of frames, 0 or more";
    return {};
}

// Reads and parses a play script; false (reported) when it cannot.
bool LoadScript(const fs::path& file, script::Script& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read the script '%s'\n", file.string().c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    script::ParseError error;
    if (!script::ParseScript(text.str(), out, &error)) {
        std::fprintf(stderr, "%s:%d: %s\n", file.string().c_str(), error.line, error.message.c_str());
        return false;
    }
    return true;
}

// Frames and wall time per stage of a script run, one line each: "stage N FRAMES SECONDS".
void ReportStages(const script::ScriptRunner& runner, const std::string& file) {
    std::ostringstream lines;
    for (const script::ScriptRunner::StageTime& t : runner.stageTimes())
        lines << "stage " << t.stage << ' ' << t.frames << ' ' << t.seconds << '\n';
    std::fprintf(stdout, "script ran %d frames\n%s", runner.frames(), lines.str().c_str());
    if (!file.empty()) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << lines.str();
        if (!out) platform::LogError("cannot write the stage report '{}'", file);
    }
}

// The game's run; main keeps any exception it lets through from leaving the process
// unlogged.
int Run(int argc, char** argv) {
    CLI::App cli{"cardgame: a card battle game"};
    std::string dataDir, userDir, frames = "0";
    bool development = false;
    platform::AppConfig config;
    config.headless = false;
    config.title = "卡牌召唤师";
    cli.add_option("--data", dataDir,
                   "folder of the game data (default: data beside the executable)");
    cli.add_option("--user-dir", userDir, "per-user folder for saves and preferences");
    cli.add_flag("--headless", config.headless, "run without a window or sound device");
    cli.add_option("--frames", frames, "stop after this many frames (0: until closed)")
        ->check(CLI::Validator(CheckFrames, ""))
        ->type_name("N");
    cli.add_option("--screenshot", config.screenshot, "write the last frame to this PNG file");
    cli.add_flag("--dev", development,
                 "development run: show the frame-rate overlay (it also opens the battle's "
                 "speed and auto choices)");
    std::string battle;
    CCardBattleLauncher::Options battleOptions;
    cli.add_option("--battle", battle, "enter the battle SYSTEM:STAGE once the main screen is up")
        ->check(CLI::Validator(
            [&battleOptions](std::string& text) {
                return CCardBattleLauncher::ParseBattle(text, battleOptions.system,
                                                        battleOptions.stage)
                           ? std::string()
                           : std::string("SYSTEM:STAGE with a system of 1, 2, 3, 6 or 7");
            },
            "SYSTEM:STAGE"));
    cli.add_flag("--battle-auto", battleOptions.autoPlay,
                 "the computer plays the player's side of that battle");
    cli.add_option("--battle-speed", battleOptions.speed,
                   "animation speed 1, 2 or 3 of that battle")
        ->check(CLI::Range(1, 3));
    std::string scriptFile, shotDir, stageReport;
    std::uint64_t seed = 0;
    cli.add_option("--script", scriptFile, "play this script of taps and checks, then quit");
    CLI::Option* seedOption =
        cli.add_option("--seed", seed, "seed of the random generator, so battles and draws repeat");
    cli.add_option("--shots", shotDir,
                   "folder of the script's screenshots (default: screens in the user folder)");
    cli.add_option("--stage-report", stageReport,
                   "write the script's frames and seconds per stage to this file");
    CLI11_PARSE(cli, argc, argv);
    config.frames = std::stoi(frames);
    if (*seedOption) CRunSeed::fixed = seed;
    script::Script play;
    if (!scriptFile.empty() && !LoadScript(scriptFile, play)) return 2;

    const fs::path data = dataDir.empty() ? DefaultDataDir(argv[0]) : fs::path(dataDir);
    if (!fs::is_directory(data)) {
        platform::LogError("data folder '{}' does not exist", data.string());
        return 2;
    }
    CDesignData::SetDataRoot(data.string());
    if (const std::vector<std::string> missing = MissingGameData(data); !missing.empty()) {
        std::string list;
        for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
        platform::LogError(
            "data folder '{}' lacks {}; run the game on the data folder the build stages "
            "(data beside the cardgame executable)",
            data.string(), list);
        return 2;
    }
    platform::DataFolder::SetRoot(userDir.empty() ? platform::DataFolder::DefaultRoot()
                                                  : fs::path(userDir));
    if (std::string why; !platform::DataFolder::EnsureWritable(&why)) {
        platform::LogError(
            "user folder '{}' cannot be written: {} (choose another with --user-dir)",
            platform::DataFolder::Root().string(), why);
        return 2;
    }
    SerializeHelper::SweepStaleTempFiles();
    platform::Preferences::Load();
    platform::Assets::SetDataRoot(data.string());
    // Before the sound device, whose libraries would speak first otherwise.
    if (!config.headless && !platform::Window::DisplayFound()) {
        std::fputs("no display found (set DISPLAY, or use --headless)\n", stderr);
        return 2;
    }
    // Headless runs keep the null audio backend, which only records requests.
    if (!config.headless) platform::Audio::Open(platform::AudioBackendKind::Auto);

    platform::App::SetPointerSink(&platform::EventSystem::Feed);

    // Made before the scene, so that its save checks start from the folder as it was.
    std::unique_ptr<script::ScriptRunner> runner;
    if (!scriptFile.empty()) {
        script::ScriptRunner::Options options;
        options.scriptName = scriptFile;
        options.probeFolder = fs::absolute(scriptFile).parent_path();
        options.shotFolder =
            shotDir.empty() ? platform::DataFolder::Root() / "screens" : fs::path(shotDir);
        options.userFolder = platform::DataFolder::Root();
        script::ScriptRunner::Hooks hooks;
        hooks.pointer = &platform::App::SendPointer;
        hooks.screenshot = &platform::App::RequestScreenshot;
        // Headless waits run on the frame clock, a window's on real time.
        if (config.headless) {
            hooks.clock = [] { return platform::Time::UnscaledTime(); };
        } else {
            hooks.clock = [] { return platform::Time::RealtimeSinceStartup(); };
            hooks.shotNextFrame = true;
        }
        runner = std::make_unique<script::ScriptRunner>(std::move(play), options, hooks);
        // The game's errors and warnings go to standard error, so a failed run can be read.
        if (CMain::logLevel < 2) CMain::logLevel = 2;
        if (runner->commandCount() == 0) {
            std::fprintf(stderr, "%s: no commands to play\n", scriptFile.c_str());
            return 2;
        }
        platform::App::SetAfterFrame([r = runner.get()](int) {
            r->AfterFrame();
            if (r->done()) platform::App::Quit();
        });
        // A headless script runs until it ends (or --frames).
        if (config.headless && config.frames == 0) config.frames = INT_MAX;
    }

    // The one scene the game lives in is data; its boot component does the rest.
    auto scene = platform::Template::LoadFile((data / "Scenes" / "MainScene.json").string());
    if (!scene) return 2;
    platform::LoadScene(*scene);
    // The frame-rate overlay belongs to development runs only.
    if (!development) {
        if (platform::Object* overlay = platform::Scene::Current().Find("FPSCanvas/CFPS"))
            platform::Scene::Current().DestroyImmediate(overlay);
    }
    if (!battle.empty()) CCardBattleLauncher::Install(battleOptions);
    // A headless script loads by count rather than by the machine's speed, so that a
    // run repeats frame for frame.
    if (runner && config.headless && CMain::resources)
        CMain::resources->realtime = [] { return 0.0; };

    if (config.headless) platform::InstallOffscreenScreenshots();
    const int rc = platform::App::Run(config);
    if (!runner) return rc;
    platform::App::SetAfterFrame(nullptr);
    if (!runner->done())
        runner->Abort(fmt::format("the game stopped after {} frames, before the script ended",
                                  runner->frames()));
    ReportStages(*runner, stageReport);
    if (runner->failed()) {
        std::fprintf(stderr, "%s\n", runner->failure().c_str());
        return 3;
    }
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    platform::InstallCrashReport();
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        platform::LogError("fatal: {}", e.what());
    } catch (...) {
        platform::LogError("fatal: an unknown exception ended the game");
    }
    return 1;
}
