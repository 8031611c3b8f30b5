// The command-line battle: parsing its option, and the executable playing a whole
// automatic battle headless and ending on the main screen with the result in its log.
#include "battle_view/CCardBattleLauncher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <glm/glm.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/assets/Image.h"

namespace {

namespace fs = std::filesystem;

// Runs the parser over accepted and refused texts. Systems 0, 4 and 5 are refused, the stage must
// be at least 1, and nothing may follow it, so "1:1x" and "1:1:1" fail.
TEST(CCardBattleLauncher, ParsesSystemAndStage) {
    struct Case {
        const char* text;
        bool ok;
        int system, stage;
    };
    const Case cases[] = {
        {"1:1", true, 1, 1},  {"6:12", true, 6, 12}, {"7:3", true, 7, 3},    {"2:5", true, 2, 5},
        {"0:1", false, 0, 0}, {"4:1", false, 0, 0},  {"5:1", false, 0, 0},   {"1:0", false, 0, 0},
        {"1", false, 0, 0},   {"1:", false, 0, 0},   {":1", false, 0, 0},    {"1:1x", false, 0, 0},
        {"a:1", false, 0, 0}, {"1:-2", false, 0, 0}, {"1:1:1", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both start at -1, which no case expects, so a parser that reports success without
        // filling them in is caught. After a refusal their values are not checked.
        int system = -1, stage = -1;
        EXPECT_EQ(CCardBattleLauncher::ParseBattle(c.text, system, stage), c.ok);
        if (c.ok) {
            EXPECT_EQ(system, c.system);
            EXPECT_EQ(stage, c.stage);
        }
    }
}

// Runs the real executable in a child process, with a user folder of its own. The process id in
// the folder's name keeps test processes running side by side apart, and the folder is emptied
// before each test and removed after it.
class CommandLineBattle : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cardgame_battle_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Builds one shell command and returns the status from std::system, of which the tests only
    // compare zero with nonzero. Paths are quoted here, but args goes in as it is, so callers
    // quote their own. Both output streams land in out.log, which each run overwrites.
    int Run(const std::string& args) const {
        const std::string cmd = std::string("\"") + CARDGAME_EXE + "\" --headless --data \"" +
                                CARDGAME_TEST_DATA + "\" --user-dir \"" + dir.string() + "\" " +
                                args + " > \"" + (dir / "out.log").string() + "\" 2>&1";
        return std::system(cmd.c_str());
    }
    // Returns the whole log of the latest run, or an empty string if the file cannot be opened.
    std::string Output() const {
        std::ifstream in(dir / "out.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

TEST_F(CommandLineBattle, AnAutomaticBattleEndsOnTheMainScreenWithItsResultLogged) {
    const fs::path shot = dir / "end.png";
    ASSERT_EQ(
        Run("--battle 1:1 --battle-auto --frames 4000 --screenshot \"" + shot.string() + "\""), 0)
        << Output();
    const std::string out = Output();
    EXPECT_NE(out.find("battle 1:1 entered"), std::string::npos) << out;
    EXPECT_TRUE(out.find("battle 1:1 result: win") != std::string::npos ||
                out.find("battle 1:1 result: lose") != std::string::npos)
        << out;
    // The battle's reward pop-up over its own background: the victory title on blue, or
    // the defeat title on gray purple.
    const bool won = out.find("battle 1:1 result: win") != std::string::npos;
    auto tex = platform::LoadImageFile(shot.string(), "shot");
    ASSERT_NE(tex, nullptr);
    ASSERT_EQ(tex->width, 720);
    // Four bytes per pixel, row by row, with no bounds check. At a width of 720, pixel(250, 300)
    // starts at byte (300 * 720 + 250) * 4 = 865000.
    auto pixel = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * tex->width + x) * 4;
        return glm::ivec3(tex->pixels[i], tex->pixels[i + 1], tex->pixels[i + 2]);
    };
    const glm::ivec3 title = pixel(250, 300);
    const glm::ivec3 want = won ? glm::ivec3(0xD8, 0x9A, 0x20) : glm::ivec3(0x5A, 0x54, 0x70);
    // Each channel may be off by 30, so the winning title's red, 0xD8 or 216, passes from 186 to
    // 246.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(title[c], want[c], 30) << (won ? "win" : "lose");
    // A point near the lower left, away from the title, tells the backgrounds apart: blue must
    // exceed red by more than 60 after a win and stay within 60 of it after a defeat.
    const glm::ivec3 corner = pixel(20, 1260);
    if (won) {
        EXPECT_GT(corner.b, corner.r + 60);
    } else {
        EXPECT_LT(std::abs(corner.r - corner.b), 60);
    }
}

TEST_F(CommandLineBattle, ABadBattleOptionIsRefused) {
    EXPECT_NE(Run("--battle 4:1 --frames 2"), 0);
    // 1:1 is a valid battle, as the test above shows, so here it is the speed value that gets the
    // run refused.
    EXPECT_NE(Run("--battle 1:1 --battle-speed 5 --frames 2"), 0);
}

}  // namespace
