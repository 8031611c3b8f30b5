#include "core/CMain.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "design_data/CDesignData.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "player/CPlayerData.h"

namespace {

namespace fs = std::filesystem;

class CMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Scene::ResetForTests();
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
        platform::DataFolder::SetRoot({});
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
        EXPECT_EQ(fs::file_size(p) % 16, 0u) << p;
    }
    const auto written = fs::last_write_time(dir / "sav001_card.dat");
    platform::Scene::Current().RunFrame();  // nothing changed: nothing written
    EXPECT_EQ(fs::last_write_time(dir / "sav001_card.dat"), written);
    EXPECT_EQ(CMain::playerData->GetSaveSlot(), "1");
}

}  // namespace
