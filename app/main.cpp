// cardgame: starts the platform and the boot scene.
#include <CLI/CLI.hpp>

#include <string>

int main(int argc, char** argv) {
    CLI::App app{"cardgame"};
    std::string dataDir, userDir, screenshot;
    bool headless = false;
    int frames = 0;
    app.add_option("--data", dataDir, "folder of the game data");
    app.add_option("--user-dir", userDir, "per-user folder for saves and preferences");
    app.add_flag("--headless", headless, "run without a window or sound device");
    app.add_option("--frames", frames, "stop after this many frames (0: run until closed)");
    CLI11_PARSE(app, argc, argv);
    return 0;
}
