// The executable end to end: a headless first run leaves a complete save, and the
// next run starts from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/assets/Image.h"

namespace {

namespace fs = std::filesystem;

class CardgameRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cardgame_run_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(int frames, const std::string& extra = "") const {
        const std::string cmd = std::string("\"") + CARDGAME_EXE + "\" --headless --frames " +
                                std::to_string(frames) + " --data \"" + CARDGAME_TEST_DATA +
                                "\" --user-dir \"" + dir.string() + "\" " + extra + " > \"" +
                                (dir / "out.log").string() + "\" 2>&1";
        const int rc = std::system(cmd.c_str());
        // A failed run shows what the game printed, so a failure elsewhere can be read.
        if (rc != 0) ADD_FAILURE() << "the game ended with " << rc << ":\n" << ReadLog();
        return rc;
    }
    std::string ReadLog() const {
        std::ifstream in(dir / "out.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Prefs() const {
        std::ifstream in(dir / "prefs.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

const char* const kFiles[] = {
    "sav001_char.dat",        "sav001_history.dat",    "sav001_card.dat",   "sav001_cardstar.dat",
    "sav001_cardsysopen.dat", "sav001_cardmaster.dat", "reward_mgr_sav.dat"};

TEST_F(CardgameRun, FirstRunLeavesEverySaveFileAndTheSecondRunKeepsThem) {
    ASSERT_EQ(Run(600), 0);
    for (const char* f : kFiles) {
        ASSERT_TRUE(fs::exists(dir / f)) << f;
        // Enciphered whole blocks, never an empty file.
        EXPECT_GT(fs::file_size(dir / f), 0u) << f;
        EXPECT_EQ(fs::file_size(dir / f) % 16, 0u) << f;
    }
    const std::string prefs = Prefs();
    for (const char* key : {"\"music\": 1", "\"sound\": 1", "\"frame\": 3", "\"saveslot\": \"1\""})
        EXPECT_NE(prefs.find(key), std::string::npos) << key << " in " << prefs;

    // The second run reads the files it finds: an unreadable one would be moved aside.
    ASSERT_EQ(Run(600), 0);
    for (const char* f : kFiles) EXPECT_TRUE(fs::exists(dir / f)) << f;
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".bad-"), std::string::npos) << e.path();
}

// Frames after which the main screen is surely up. Loading spends a per-frame time
// budget, so a slow machine (sanitizers, a loaded CI host) needs many more frames
// than a fast one; past loading the screen is the same at any frame count.
constexpr int kMainScreenFrames = 900;

// Pixels of a screenshot (rows from the top), one colour per probe.
struct Probe {
    const char* what;
    int x, y;
    int r, g, b;
};

void ExpectPixels(const fs::path& png, std::initializer_list<Probe> probes) {
    auto tex = platform::LoadImageFile(png.string(), "shot");
    ASSERT_NE(tex, nullptr) << png;
    ASSERT_EQ(tex->width, 720);
    ASSERT_EQ(tex->height, 1280);
    for (const Probe& p : probes) {
        const std::size_t i = (static_cast<std::size_t>(p.y) * tex->width + p.x) * 4;
        const int got[3] = {tex->pixels[i], tex->pixels[i + 1], tex->pixels[i + 2]};
        const int want[3] = {p.r, p.g, p.b};
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 12) << p.what << " channel " << c;
    }
}

TEST_F(CardgameRun, ScreenshotsShowTheLoadingBarThenTheMainScreen) {
    const fs::path early = dir / "early.png", late = dir / "late.png";
    // Frame 3: the first resources are in (the bar moves in whole percents of a
    // preload list of a few hundred entries), the bar has just begun.
    ASSERT_EQ(Run(3, "--screenshot \"" + early.string() + "\""), 0);
    ExpectPixels(early, {{"loading background", 360, 640, 0x10, 0x10, 0x18},
                         {"bar begun", 64, 1080, 0xF0, 0xC0, 0x40},
                         {"bar still empty", 600, 1080, 0x30, 0x30, 0x40}});
    ASSERT_EQ(Run(kMainScreenFrames, "--screenshot \"" + late.string() + "\""), 0);
    // A new game: the first guide darkens all but the main-line banner (black at 0xB4).
    ExpectPixels(late, {{"scene background under a band", 20, 640, 0x0C, 0x12, 0x1A},
                        {"main-line banner in the hole", 250, 280, 0x3C, 0x6E, 0xA8},
                        {"guide speech panel", 400, 470, 0x2C, 0x3A, 0x5C},
                        {"bottom bar entry under a band", 360, 1230, 0x22, 0x1C, 0x10},
                        {"top bar counter under a band", 150, 55, 0x0C, 0x0C, 0x0C}});
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A new user's first runs that cannot work end at once with one short, true message.
TEST_F(CardgameRun, FirstRunProblemsEndWithOneShortMessage) {
    const fs::path file = dir / "a_file";
    std::ofstream(file) << "x";
    const std::string exe = std::string("\"") + CARDGAME_EXE + "\"";
    const std::string data = std::string(" --data \"") + CARDGAME_TEST_DATA + "\"";
    const std::string user = " --user-dir \"" + (dir / "user").string() + "\"";
    const fs::path sources = fs::path(CARDGAME_TEST_FIXTURES).parent_path().parent_path() / "data";
    struct Case {
        const char* what;
        std::string command;
        bool failed;
        std::string message;
    } cases[] = {
        {"negative frames", exe + " --headless --frames -1" + data + user, true,
         "--frames: a whole number of frames, 0 or more"},
        {"frames not a number", exe + " --headless --frames abc" + data + user, true,
         "--frames: a whole number of frames, 0 or more"},
        {"the sample data folder",
         exe + " --headless --frames 1 --data \"" + sources.string() + "\"" + user, true,
         "lacks the enciphered design tables (XmlTables/*.txt); run the game on the data folder "
         "the build stages"},
        {"a user folder that cannot be made",
         exe + " --headless --frames 1" + data + " --user-dir \"" + (file / "user").string() + "\"",
         true, "cannot be written: "},
        {"a user folder that cannot be written",
         exe + " --headless --frames 1" + data + " --user-dir /sys/kernel", true,
         "user folder '/sys/kernel' cannot be written: "},
        {"no display",
         "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + exe + " --frames 1" + data +
             user,
         true, "no display found (set DISPLAY, or use --headless)\n"},
        {"a screenshot that cannot be written",
         exe + " --headless --frames 2" + data + user + " --screenshot \"" +
             (file / "shot.png").string() + "\"",
         true, "cannot write the PNG '" + (file / "shot.png").string() + "': Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path log = dir / "first_run.log";
        const int rc = std::system((c.command + " > \"" + log.string() + "\" 2>&1").c_str());
        std::string out = ReadText(log);
        // A leak checker's list of the suppressions it used (sanitizer builds) is not ours.
        if (const std::size_t at = out.find("Suppressions used:"); at != std::string::npos) {
            const std::size_t rule = out.rfind("\n---", at);
            out.erase(rule == std::string::npos ? at : rule + 1);
        }
        EXPECT_EQ(rc != 0, c.failed) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // One message of a line or two, nothing before it from libraries.
        EXPECT_LE(std::count(out.begin(), out.end(), '\n'), 2) << out;
        EXPECT_LE(out.size(), 300u) << out;
    }
    // The probe leaves nothing in a folder it could write.
    ASSERT_EQ(Run(1), 0);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".write-probe"), std::string::npos);
}

// The frame-rate overlay is drawn only in development runs.
TEST_F(CardgameRun, FrameRateOverlayOnlyWithTheDevelopmentOption) {
    const fs::path plain = dir / "plain.png", dev = dir / "dev.png";
    // A new game's first guide pulses in real time; both runs start from a folder where
    // it was seen already, so only the option differs.
    ASSERT_EQ(Run(kMainScreenFrames), 0);
    const fs::path seen = dir.parent_path() / (dir.filename().string() + "_seen");
    fs::remove_all(seen);
    fs::copy(dir, seen, fs::copy_options::recursive);
    ASSERT_EQ(Run(kMainScreenFrames, "--screenshot \"" + plain.string() + "\""), 0);
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path() != plain) fs::remove_all(e.path());
    fs::copy(seen, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(seen);
    ASSERT_EQ(Run(kMainScreenFrames, "--dev --screenshot \"" + dev.string() + "\""), 0);
    auto a = platform::LoadImageFile(plain.string(), "plain");
    auto b = platform::LoadImageFile(dev.string(), "dev");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->pixels.size(), b->pixels.size());
    // The overlay's corner (10..270 x 120..200 from the top left) and the rest.
    int inside = 0, outside = 0;
    for (int y = 0; y < a->height; ++y) {
        for (int x = 0; x < a->width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a->width + x) * 4;
            const bool differs = std::abs(a->pixels[i] - b->pixels[i]) > 8 ||
                                 std::abs(a->pixels[i + 1] - b->pixels[i + 1]) > 8 ||
                                 std::abs(a->pixels[i + 2] - b->pixels[i + 2]) > 8;
            if (!differs) continue;
            const bool corner = x >= 10 && x < 270 && y >= 120 && y < 200;
            ++(corner ? inside : outside);
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

// Under a real display the window is titled and sized for it (a 1280 x 1024 screen).
TEST_F(CardgameRun, WindowTitleAndSizeOnAScreen) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xwininfo >/dev/null 2>&1"))
        GTEST_SKIP() << "needs xvfb-run and xwininfo";
    const fs::path tree = dir / "tree.txt";
    const std::string game = std::string("\"") + CARDGAME_EXE + "\" --frames 100000 --data \"" +
                             CARDGAME_TEST_DATA + "\" --user-dir \"" + dir.string() + "\"";
    const std::string script =
        game + " >/dev/null 2>&1 & pid=$!; for i in $(seq 150); do xwininfo -root -tree > \"" +
        tree.string() + "\"; grep -q 549x976 \"" + tree.string() +
        "\" && break; sleep 0.2; done; kill $pid; wait $pid";
    // Its own server number range keeps it off displays other runs start at the same time.
    std::system(("xvfb-run -a -n " + std::to_string(1000 + ::getpid() % 500) +
                 " -s '-screen 0 1280x1024x24' sh -c '" + script + "'")
                    .c_str());
    const std::string text = ReadText(tree);
    EXPECT_NE(text.find("\"卡牌召唤师\""), std::string::npos) << text;
    EXPECT_NE(text.find("549x976"), std::string::npos) << text;
}

// A windowed run on a machine whose sound device cannot be opened prints the game's one
// line, and nothing of the sound libraries before it (OpenAL made to open a missing ALSA
// device, so the run is the same on any machine). Its own server number range keeps the
// run off displays other runs start and stop.
TEST_F(CardgameRun, AMachineWithoutSoundGetsOneLine) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1")) GTEST_SKIP() << "needs xvfb-run";
    const fs::path conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[alsa]\ndevice = no-such-device\n";
    const fs::path log = dir / "sound.log";
    const std::string game = std::string("\"") + CARDGAME_EXE + "\" --frames 3 --data \"" +
                             CARDGAME_TEST_DATA + "\" --user-dir \"" + (dir / "user").string() + "\"";
    // X11 asked for, so a display that goes away fails the run instead of SDL trying others.
    const std::string command =
        "env -u ALSOFT_LOGLEVEL SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=alsa ALSOFT_CONF=\"" +
                                conf.string() + "\" xvfb-run -a -n " +
                                std::to_string(300 + ::getpid() % 600) + " " + game + " > \"" +
                                log.string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(log);
    std::string out = ReadText(log);
    // A leak checker's list of the suppressions it used (sanitizer builds) is not ours.
    if (const std::size_t at = out.find("Suppressions used:"); at != std::string::npos) {
        const std::size_t rule = out.rfind("\n---", at);
        out.erase(rule == std::string::npos ? at : rule + 1);
    }
    EXPECT_EQ(out, "[platform warning] audio: no sound device could be opened; playing silently\n");
}

// The README's table of options names exactly the options the executable takes.
TEST_F(CardgameRun, ReadmeOptionsTableMatchesTheHelp) {
    const fs::path root = fs::path(CARDGAME_TEST_FIXTURES).parent_path().parent_path();
    const std::string readme = ReadText(root / "README.md");
    const fs::path help = dir / "help.txt";
    ASSERT_EQ(std::system(
                  ("\"" + std::string(CARDGAME_EXE) + "\" --help > \"" + help.string() + "\" 2>&1")
                      .c_str()),
              0);
    const std::string text = ReadText(help);
    std::set<std::string> documented, offered;
    for (std::size_t at = readme.find("| `--"); at != std::string::npos;
         at = readme.find("| `--", at + 1)) {
        const std::size_t end = readme.find_first_of(" `", at + 3);
        documented.insert(readme.substr(at + 3, end - at - 3));
    }
    for (std::size_t at = text.find("  --"); at != std::string::npos;
         at = text.find("  --", at + 1)) {
        const std::size_t end = text.find_first_of(" \n", at + 2);
        const std::string name = text.substr(at + 2, end - at - 2);
        if (name != "--help") offered.insert(name);
    }
    EXPECT_EQ(documented, offered) << text;
    EXPECT_TRUE(documented.count("--dev"));
}

// The staged data folder holds what the game reads: the enciphered tables, not their
// spreadsheet sources, and the drawn atlas, not the list it was drawn from.
TEST(StagedData, HoldsOnlyWhatTheGameReads) {
    const fs::path staged = CARDGAME_TEST_DATA;
    const fs::path sources = fs::path(CARDGAME_TEST_FIXTURES).parent_path().parent_path() / "data";
    EXPECT_FALSE(fs::exists(staged / "tables"));
    EXPECT_FALSE(fs::exists(staged / "art"));
    int sheets = 0;
    for (const auto& e : fs::directory_iterator(sources / "tables")) {
        ++sheets;
        EXPECT_TRUE(fs::is_regular_file(staged / "XmlTables" / (e.path().stem().string() + ".txt")))
            << e.path();
    }
    EXPECT_EQ(sheets, 25);
    for (const char* kept :
         {"Scenes/MainScene.json", "Txts/prefabsList.txt", "sprites/SpriteAtlas1001.atlas.json"})
        EXPECT_TRUE(fs::is_regular_file(staged / kept)) << kept;
}

}  // namespace
