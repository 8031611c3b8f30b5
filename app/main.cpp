// cardgame: parses the options, points the platform at its folders and runs
// the one scene the game lives in.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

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
    CLI11_PARSE(cli, argc, argv);
    config.frames = std::stoi(frames);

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

    if (config.headless) platform::InstallOffscreenScreenshots();
    return platform::App::Run(config);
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
