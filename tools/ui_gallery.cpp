// ui_gallery: shows one page of the widget gallery in a portrait window.
//   ui_gallery PAGE [--data DIR] [--headless --frames N --screenshot FILE]
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/app/App.h"
#include "platform/app/OffscreenFrames.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "tests/ui/WidgetGallery.h"

namespace fs = std::filesystem;

// Fills an AppConfig from the command line, builds the named page in a Gallery and hands control
// to App::Run, whose result becomes the exit code; a data folder or page that fails ends the
// program with 2 before that.
int main(int argc, char** argv) {
    CLI::App cli{"ui_gallery: one page of the widget gallery"};
    std::string page, dataDir;
    platform::AppConfig config;
    config.headless = false;
    config.title = "ui_gallery";
    std::string names;
    for (const std::string& n : gallery::Gallery::PageNames()) names += " " + n;
    cli.add_option("page", page, "the page to show:" + names)->required();
    cli.add_option("--data", dataDir,
                   "folder of the game data (default: data beside this program)");
    cli.add_flag("--headless", config.headless, "no window: draw off-screen");
    cli.add_option("--frames", config.frames, "stop after this many frames (0: until closed)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", config.screenshot, "write the last frame to this PNG file");
    CLI11_PARSE(cli, argc, argv);

    std::error_code ec;
    // With the error_code a failed lookup does not throw: exe stays empty, and the default folder
    // becomes the relative path "data".
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    const fs::path data = dataDir.empty() ? exe.parent_path() / "data" : fs::path(dataDir);
    // A local of main, so the gallery outlives the Run call that shows it.
    gallery::Gallery g(data.string());
    if (!g.ready()) {
        platform::LogError("the UI could not start on the data folder '{}'", data.string());
        return 2;
    }
    if (!g.Build(page)) {
        std::cerr << "no such page '" << page << "'; pages:" << names << "\n";
        return 2;
    }
    // Run is the last call here, so the pointer sink and the off-screen screenshots have to be in
    // place before it.
    platform::App::SetPointerSink(&platform::EventSystem::Feed);
    if (config.headless) platform::InstallOffscreenScreenshots();
    return platform::App::Run(config);
}
