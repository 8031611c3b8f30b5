/*
 * Drives a CMain component through wake-up, first frame, slot load and deferred step, and checks
 * what it leaves in statics, preferences, scene objects and files. CMain wakes inside
 * AddComponent, so some tests assert right after it, while others need RunFrame to reach the later
 * steps. Because CMain and the player data publish their state in statics that outlive a test, the
 * fixture resets them on both sides and gives each test an emptied data folder.
 */
#include "core/CMain.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "design_data/CDesignData.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"

namespace {

namespace fs = std::filesystem;

class CMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Scene::ResetForTests();
        // The process id keeps test processes running at the same time apart. Tests within one
        // process share the path, so it is wiped before use.
        dir = fs::temp_directory_path() / ("cmain_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::DataFolder::SetRoot(dir);
        platform::Preferences::ResetForTests();
        CDesignData::ClearAllTables();
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        CPlayerData::ResetForTests();
    }
    void TearDown() override {
        platform::Scene::ResetForTests();
        CPlayerData::ResetForTests();
        CDesignData::ClearAllTables();
        // Unset before the folder goes, so that the storage root doesn't outlive the directory it
        // names.
        platform::DataFolder::SetRoot({});
        platform::Time::ResetForTests();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(CMainTest, WakeUpCreatesThePlayerStateWithItsDefaultPreferences) {
    auto* main = platform::Scene::Current().CreateObject("CMain")->AddComponent<CMain>();
    EXPECT_EQ(CMain::instance, main);
    ASSERT_NE(CMain::playerData, nullptr);
    EXPECT_NE(CMain::rewardMgr, nullptr);
    EXPECT_NE(CMain::dropMgr, nullptr);
    EXPECT_EQ(platform::Preferences::GetInt("music"), 1);
    EXPECT_EQ(platform::Preferences::GetInt("sound"), 1);
    EXPECT_EQ(platform::Preferences::GetInt("frame"), 3);
}

TEST_F(CMainTest, EditorGroupsAreHiddenAtWakeUp) {
    auto& s = platform::Scene::Current();
    // Must exist before CMain is added, because the hiding happens during wake-up and no frame is
    // run afterwards.
    platform::Object* g = s.CreateObject("====UI编辑====");
    s.CreateObject("CMain")->AddComponent<CMain>();
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(CMainTest, SlotLoadSetsUpANewPlayerAndTheFrameAutosaveWritesIt) {
    auto* main = platform::Scene::Current().CreateObject("CMain")->AddComponent<CMain>();
    main->OnLoadingFinish();  // "saveslot" absent: slot "1"
    platform::Scene::Current().RunFrame();
    // The new player's deck, cards and summoner were set up, so their files are dirty.
    for (const char* f : {"card", "cardmaster"}) {
        const fs::path p = dir / (std::string("sav001_") + f + ".dat");
        ASSERT_TRUE(fs::exists(p)) << p;
        // Saved files come out in whole 16-byte blocks, so any remainder means a broken write.
        EXPECT_EQ(fs::file_size(p) % 16, 0u) << p;
    }
    const auto written = fs::last_write_time(dir / "sav001_card.dat");
    platform::Scene::Current().RunFrame();  // nothing changed: nothing written
    EXPECT_EQ(fs::last_write_time(dir / "sav001_card.dat"), written);
    EXPECT_EQ(CMain::playerData->GetSaveSlot(), "1");
}

}  // namespace

namespace {

TEST_F(CMainTest, StartSetsTheFrameRateFromThePreference) {
    struct Case {
        int frame;
        // 7 is outside the known choices and gets the same 45 as choice 2.
        int expected;
    } cases[] = {{1, 30}, {2, 45}, {3, 60}, {7, 45}};
    for (const Case& c : cases) {
        platform::Scene::ResetForTests();
        // Set before CMain wakes, so the case also shows that the wake-up default of 3 doesn't
        // replace a stored value.
        platform::Preferences::SetInt("frame", c.frame);
        platform::Scene::Current().CreateObject("CMain")->AddComponent<CMain>();
        platform::Scene::Current().RunFrame();
        EXPECT_EQ(platform::Time::TargetFrameRate(), c.expected) << c.frame;
        EXPECT_TRUE(platform::Time::NeverSleep());
    }
}

TEST_F(CMainTest, DeferredStepLoadsTheStageProgressFile) {
    platform::Scene::Current().CreateObject("CMain")->AddComponent<CMain>();
    CMain::RunDeferredStartUpStep();
    // No frame runs in this test, so the file can't come from the frame autosave.
    CMain::rewardMgr->SetLastGkaIndex(1, 3);  // every setter writes the file at once
    EXPECT_TRUE(fs::exists(dir / "reward_mgr_sav.dat"));
}

}  // namespace
