// The batch runner in the whole game booted headless: its battles leave the save files
// as they were, and its screen after a run shows the scores, the copy field and buttons.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "debug_tools/CSpeedDebugDialog_SpeedVS.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "tests/support/ScreenDriver.h"

namespace {

using Files = std::map<std::string, std::string>;

// Every file under the user folder with its bytes.
Files Snapshot(const std::filesystem::path& root) {
    Files files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        // Folders are passed over and appear only through the paths of the files in them.
        if (!e.is_regular_file()) continue;
        // Binary mode keeps line ends untouched, so the comparison is byte for byte.
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[std::filesystem::relative(e.path(), root).string()] = bytes.str();
    }
    return files;
}

// Maps a fraction of the object's rectangle to a screenshot point. fy runs from the bottom edge
// up, while the picture counts from the top of a 1280 high screen: with yMin 100 and height 200,
// fy 1 gives 980 and fy 0 gives 1180.
glm::vec2 PointIn(const platform::Object& o, float fx, float fy) {
    // Brings the layout up to date first, or the rectangle could still be that of an earlier
    // state.
    platform::Canvas::ForceUpdateCanvases();
    const platform::Rect r = platform::RectTransform::Find(o)->WorldRect();
    return {r.xMin() + r.width * fx, 1280.0f - (r.yMin() + r.height * fy)};
}

bool Near(glm::ivec4 p, int rgb, int tolerance) {
    // Takes the colour as 0xRRGGBB: 0xF2E6C8 becomes 242, 230, 200. Alpha is not compared.
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance;
}

// Pixels of the object's rectangle brighter than `level` in every channel.
int BrightPixels(const platform::Texture& frame, const platform::Object& o, int level) {
    // Top left and bottom right corners; since PointIn flips y, a.y is the smaller one and the
    // loop runs downwards.
    const glm::vec2 a = PointIn(o, 0, 1), b = PointIn(o, 1, 0);
    int n = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            const glm::ivec4 p = ScreenDriver::PixelAt(frame, {x, y});
            if (p.r > level && p.g > level && p.b > level) ++n;
        }
    return n;
}

class SpeedDebugBootedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        ScreenDriver::Frames(5);
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    CSpeedDebugDialog_SpeedVS* Runner(int start, int end) {
        CCanvas* canvas = CUI::canvas.Get();
        // The runner hangs under the game's own first UI layer. Its stage range is set straight
        // after creation, before any frame is driven. A null result is passed on for the test to
        // assert.
        auto* r = CMain::resources->InstantiateResource<CSpeedDebugDialog_SpeedVS>(
            CSpeedDebugDialog_SpeedVS::kTemplate,
            &canvas->GetLayer(CUI::LAYER_UI_LAYER1)->transform());
        if (r) {
            r->batchVSStartI = start;
            r->batchVSEndI = end;
        }
        return r;
    }
    // Drives the game frame by frame until the runner reports its end. The limit of 500 frames
    // turns a run that hangs into a failed test. The runner must not be null.
    static bool RunToEnd(CSpeedDebugDialog_SpeedVS* r) {
        for (int f = 0; f < 500 && !r->isFinish; ++f) ScreenDriver::Frames(1);
        return r->isFinish;
    }
    ScreenDriver driver{"speed_debug"};
};

}  // namespace

TEST_F(SpeedDebugBootedTest, TrainingBattlesLeaveTheSaveAsItWas) {
    const Files before = Snapshot(driver.folder());
    // With an empty first snapshot, the loop over the earlier files would check nothing.
    ASSERT_FALSE(before.empty());
    auto* r = Runner(1, 3);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(RunToEnd(r));
    // A lopsided batch too, so side A wins battles as well as losing them.
    const int last = CDataTable::ZMAXGKA_INDEX;
    // Side A gets the last stage's cards and equipment, side B those of stage 1.
    const CSpeedDebugVSResult won = SpeedDebugSyncVS(
        10, CDataTableHelper::GetGkaEnemyCardGroup(1, last),
        CDataTableHelper::GetGkaXMangEquiped(1, last), CDataTableHelper::GetGkaEnemyCardGroup(1, 1),
        CDataTableHelper::GetGkaXMangEquiped(1, 1));
    EXPECT_GT(won.win, 0);
    // Lets the game go on before the second snapshot, so that a write made some time after the
    // battles is caught too.
    ScreenDriver::Run(2.0);
    const Files after = Snapshot(driver.folder());
    // This direction finds files that vanished or changed; the loop after it finds new ones.
    for (const auto& [name, bytes] : before) {
        auto it = after.find(name);
        ASSERT_NE(it, after.end()) << name << " went missing";
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not the whole
        // content of both versions.
        EXPECT_TRUE(it->second == bytes) << name << " changed";
    }
    for (const auto& [name, bytes] : after) EXPECT_TRUE(before.count(name)) << name << " appeared";
}

TEST_F(SpeedDebugBootedTest, RunnerScreenAfterARunShowsScoresCopyFieldAndButtons) {
    auto* r = Runner(1, 3);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(RunToEnd(r));
    // The finish mark must already be in the text, so the picture shows a completed run.
    EXPECT_NE(r->InfoText().find("[完成]"), std::string::npos);
    std::string error;
    auto frame = ScreenDriver::Screenshot("speed_vs_after_run.png", &error);
    if (!frame) GTEST_SKIP() << "no off-screen GL context: " << error;

    // The dark sheet over the hub, the light copy field, both buttons.
    const glm::ivec4 corner = ScreenDriver::PixelAt(*frame, {8, 1272});
    EXPECT_TRUE(Near(corner, 0x141826, 24)) << corner.r << "," << corner.g << "," << corner.b;
    const platform::Object& copy = r->copyAndPaste->object();
    // Probes close to the field's bottom right corner, 98% across and 2% up.
    const glm::ivec4 field = ScreenDriver::PixelAt(*frame, PointIn(copy, 0.98f, 0.02f));
    EXPECT_TRUE(Near(field, 0xF2E6C8, 24)) << field.r << "," << field.g << "," << field.b;
    for (const platform::Image* button : {r->returnButton.Get(), r->againButton.Get()}) {
        ASSERT_NE(button, nullptr);
        const glm::ivec4 p = ScreenDriver::PixelAt(*frame, PointIn(button->object(), 0.08f, 0.5f));
        // Only asks that the button differs from the dark sheet, so its own colour may change
        // without breaking the test.
        EXPECT_FALSE(Near(p, 0x141826, 24)) << p.r << "," << p.g << "," << p.b;
    }
    // The score lines are drawn: white glyphs on the dark sheet.
    EXPECT_GT(BrightPixels(*frame, r->txtInfo->object(), 200), 200);
}
