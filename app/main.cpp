// cardgame: parses the options, points the platform at its folders and runs
// the one scene the game lives in.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

#include "battle_view/CCardBattleLauncher.h"
#include "design_data/CDesignData.h"
#include "platform/app/App.h"
#include "platform/app/OffscreenFrames.h"
#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"
#include "platform/scene/Template.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/EventSystem.h"

namespace fs = std::filesystem;

namespace {

// The build stages the data folder beside the executable.
fs::path DefaultDataDir(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0);
    return exe.parent_path() / "data";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"cardgame: a card battle game"};
    std::string dataDir, userDir;
    platform::AppConfig config;
    config.headless = false;
    cli.add_option("--data", dataDir,
                   "folder of the game data (default: data beside the executable)");
    cli.add_option("--user-dir", userDir, "per-user folder for saves and preferences");
    cli.add_flag("--headless", config.headless, "run without a window or sound device");
    cli.add_option("--frames", config.frames, "stop after this many frames (0: until closed)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", config.screenshot, "write the last frame to this PNG file");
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
    cli.add_option("--battle-speed", battleOptions.speed, "animation speed 1, 2 or 3 of that battle")
        ->check(CLI::Range(1, 3));
    CLI11_PARSE(cli, argc, argv);

    const fs::path data = dataDir.empty() ? DefaultDataDir(argv[0]) : fs::path(dataDir);
    if (!fs::is_directory(data)) {
        platform::LogError("data folder '{}' does not exist", data.string());
        return 2;
    }
    platform::DataFolder::SetRoot(userDir.empty() ? platform::DataFolder::DefaultRoot()
                                                  : fs::path(userDir));
    if (!platform::DataFolder::EnsureExists()) return 2;
    platform::Preferences::Load();
    CDesignData::SetDataRoot(data.string());
    platform::Assets::SetDataRoot(data.string());
    // Headless runs keep the null audio backend, which only records requests.
    if (!config.headless) platform::Audio::Open(platform::AudioBackendKind::Auto);

    platform::App::SetPointerSink(&platform::EventSystem::Feed);

    // The one scene the game lives in is data; its boot component does the rest.
    auto scene = platform::Template::LoadFile((data / "Scenes" / "MainScene.json").string());
    if (!scene) return 2;
    platform::LoadScene(*scene);
    if (!battle.empty()) CCardBattleLauncher::Install(battleOptions);

    if (config.headless) platform::InstallOffscreenScreenshots();
    return platform::App::Run(config);
}
