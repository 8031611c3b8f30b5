// The executable end to end: a headless first run leaves a complete save, and the
// next run starts from it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        return std::system(cmd.c_str());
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
    ASSERT_EQ(Run(120, "--screenshot \"" + late.string() + "\""), 0);
    ExpectPixels(late, {{"main screen", 360, 400, 0x24, 0x36, 0x50},
                        {"main-line button", 300, 700, 0x7A, 0x64, 0x38},
                        {"bottom bar entry", 360, 1230, 0x7A, 0x64, 0x38},
                        {"top bar counter", 150, 55, 0x2A, 0x2A, 0x2A}});
}

}  // namespace
