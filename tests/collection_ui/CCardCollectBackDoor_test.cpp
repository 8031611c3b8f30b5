// The hidden switch to the debug tools: the equality test against the access code of the
// build (empty and malformed codes never open), and what a match
// does to the flag and the scene's debug canvas.
#include "collection_ui/CCardCollectBackDoor.h"

#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "core/CMain.h"
#include "tests/support/ScreenDriver.h"

namespace {

namespace door = CCardCollectBackDoor;

const std::string kCode = "上上下下左右左右上下左右";

class BackDoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        CMain::backDoor.clear();
        CMain::backDoorOpen = false;
    }
    void TearDown() override {
        door::ResetAccessCodeForTest();
        CMain::backDoor.clear();
        CMain::backDoorOpen = false;
    }
};

TEST_F(BackDoorTest, OnlyTheWholeWellFormedCodeMatches) {
    const struct {
        std::string code;
        std::string entered;
        bool match;
    } cases[] = {
        {kCode, kCode, true},
        {kCode, kCode + "上", false},  // a thirteenth tap: equality, not a suffix
        {kCode, "左" + kCode, false},
        {kCode, kCode.substr(0, kCode.size() - 3), false},  // eleven taps
        {kCode, "", false},
        {kCode, "下上下下左右左右上下左右", false},
        {"", "", false},  // empty never opens
        {"", kCode, false},
        {"上上下", "上上下", false},              // too short to be a code
        {"abcdefghijkl", "abcdefghijkl", false},  // not directions
        {kCode + "上", kCode + "上", false},      // thirteen directions
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + " / " + c.entered);
        door::SetAccessCodeForTest(c.code);
        EXPECT_EQ(door::Matches(c.entered), c.match);
        CMain::backDoor = c.entered;
        EXPECT_EQ(door::CheckAtClose(), c.match);
        EXPECT_EQ(CMain::backDoorOpen, c.match);
        CMain::backDoorOpen = false;
    }
}

TEST_F(BackDoorTest, ADefaultBuildHasNoWayIn) {
    if (std::string(buildsettings::kDebugAccessCode) != "")
        GTEST_SKIP() << "this build sets an access code";
    for (const std::string& entered :
         {std::string(), kCode, std::string("左左左左左左左左左左左左")}) {
        CMain::backDoor = entered;
        EXPECT_FALSE(door::CheckAtClose());
        EXPECT_FALSE(CMain::backDoorOpen);
    }
}

TEST_F(BackDoorTest, AMatchOpensTheSceneDebugCanvasAndLogsNoCode) {
    ScreenDriver driver("backdoor");
    ASSERT_TRUE(driver.Boot()) << driver.Log();
    CMain* main = CMain::GetInstance();
    ASSERT_NE(main, nullptr);
    platform::Object* canvas = main->debugCanvas.Get();
    ASSERT_NE(canvas, nullptr) << "the scene names its debug canvas";
    EXPECT_FALSE(canvas->activeSelf());
    door::SetAccessCodeForTest(kCode);

    CMain::backDoor = kCode + "上";
    EXPECT_FALSE(door::CheckAtClose());
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_FALSE(CMain::backDoorOpen);

    CMain::backDoor = kCode;
    EXPECT_TRUE(door::CheckAtClose());
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(CMain::backDoorOpen);
    EXPECT_EQ(driver.Log().find(kCode), std::string::npos);

    // Without a debug canvas a match only raises the flag.
    canvas->SetActive(false);
    CMain::backDoorOpen = false;
    main->debugCanvas.Reset();
    EXPECT_TRUE(door::CheckAtClose());
    EXPECT_TRUE(CMain::backDoorOpen);
    EXPECT_FALSE(canvas->activeSelf());
}

}  // namespace
