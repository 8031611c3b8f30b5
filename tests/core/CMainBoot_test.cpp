// The boot followed frame by frame on the staged data: the loading bar, the deferred
// step, the panel's close, the hub, the first run's files and what a second run reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CAudio.h"
#include "core/SerializeHelper.h"
#include "design_data/CDesignTables.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/storage/AtomicFile.h"
#include "platform/ui/RectTransform.h"
#include "player/CRewardManager.h"
#include "tests/core/HeadlessBoot.h"

namespace {

namespace fs = std::filesystem;

class CMainBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("cmain_boot_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        HeadlessBoot::ResetProcess();
        fs::remove_all(dir);
    }
    fs::path dir;
};

// What one frame of the boot showed.
struct FrameView {
    bool panel = false;
    std::string percent;
    float barFraction = -1.0f;
    std::size_t cached = 0;
    bool indexDone = false;  // the derived design indexes are built
    bool stepDone = false;   // the stage progress is read
    double time = 0.0;
    std::vector<std::string> hub;
};

FrameView Look() {
    FrameView v;
    v.time = platform::Time::GameTime();
    v.cached = CMain::resources ? CMain::resources->cachePrefabs.size() : 0;
    v.indexDone = !CDataTable::cardQualityDict.empty();
    v.stepDone = CMain::rewardMgr && CMain::rewardMgr->bInited;
    if (CLoadingUI* p = HeadlessBoot::LoadingPanel()) {
        v.panel = true;
        if (auto* t = p->percentText.Get()) v.percent = t->text;
        if (p->progress.Get() && p->progress100.Get()) {
            const float full = platform::RectTransform::Of(p->progress100->object()).rect().width;
            const float bar = platform::RectTransform::Of(p->progress->object()).rect().width;
            v.barFraction = full > 0 ? bar / full : -1.0f;
        }
    }
    platform::Object* hub = CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER);
    for (std::size_t i = 0; i < hub->childCount(); ++i) v.hub.push_back(hub->child(i)->name());
    return v;
}

TEST_F(CMainBootTest, BootRunsLoadingThenDeferredStepThenCloseThenHub) {
    HeadlessBoot boot(dir);
    ASSERT_TRUE(boot.loaded());
    ASSERT_NE(CUI::canvas.Get(), nullptr);
    // The design tables are loaded at wake-up, before any resource.
    EXPECT_NE(CCardDesignData::GetData("1003"), nullptr);

    std::vector<FrameView> frames;
    for (int i = 0; i < 120; ++i) {
        HeadlessBoot::Frame();
        frames.push_back(Look());
    }
    ASSERT_TRUE(frames.front().panel);
    CLoadingUI* none = HeadlessBoot::LoadingPanel();
    EXPECT_EQ(none, nullptr);

    // The listed resources and the two deferred steps make up the bar's total.
    const int listed = static_cast<int>(frames.back().cached);
    ASSERT_GT(listed, 1);
    const int total = listed + 2;

    std::size_t indexFrame = frames.size(), stepFrame = frames.size(), closeFrame = frames.size();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const FrameView& f = frames[i];
        if (f.indexDone && indexFrame == frames.size()) indexFrame = i;
        if (f.stepDone && stepFrame == frames.size()) stepFrame = i;
        if (!f.panel && closeFrame == frames.size()) closeFrame = i;
        if (!f.panel) continue;
        // The bar shows the reported resources, plus one for each step that ran.
        const int done = static_cast<int>(f.cached) + (f.indexDone ? 1 : 0) + (f.stepDone ? 1 : 0);
        EXPECT_EQ(f.percent, std::to_string(done * 100 / total) + "%") << "frame " << i;
        EXPECT_NEAR(f.barFraction, (done * 100 / total) / 100.0f, 1e-3f) << "frame " << i;
        // The hub waits for the panel to close.
        EXPECT_TRUE(f.hub.empty()) << "frame " << i;
    }
    // The bar starts empty and fills over several frames: one resource in the first
    // frame with work, the rest within the frame budget after it.
    EXPECT_EQ(frames.front().percent, "0%");
    bool partly = false;
    for (const FrameView& f : frames)
        partly = partly || (f.panel && f.cached > 0 && static_cast<int>(f.cached) < listed);
    EXPECT_TRUE(partly);

    // The index step ran once the last resource was reported, the progress step in the
    // next frame, with the panel still up.
    ASSERT_LT(indexFrame, frames.size());
    EXPECT_EQ(frames[indexFrame].cached, static_cast<std::size_t>(listed));
    EXPECT_FALSE(frames[indexFrame].stepDone);
    ASSERT_LT(stepFrame, frames.size());
    EXPECT_EQ(stepFrame, indexFrame + 1);
    EXPECT_FALSE(frames[stepFrame - 1].stepDone);
    EXPECT_EQ(frames[stepFrame].cached, static_cast<std::size_t>(listed));
    EXPECT_TRUE(frames[stepFrame].panel);
    EXPECT_EQ(frames[stepFrame].percent, "100%");

    // The panel closed half a second after the step, and the hub came with its close.
    ASSERT_LT(closeFrame, frames.size());
    const double waited = frames[closeFrame].time - frames[stepFrame].time;
    EXPECT_GE(waited, CLoadingUI::kCloseDelay - 1e-6);
    EXPECT_LE(waited, CLoadingUI::kCloseDelay + 2 * HeadlessBoot::kFrame);
    const std::vector<std::string> hub = {"CCardMainUI", "CCardBottomBarUI", "CCardRightBarUI",
                                          "CCardLeftBarUI", "CCardTopBarUI"};
    EXPECT_EQ(frames[closeFrame].hub, hub);
    EXPECT_EQ(frames.back().hub, hub);
}

TEST_F(CMainBootTest, MainScreenSetsTheCameraTheSunAndTheMusic) {
    HeadlessBoot boot(dir);
    ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
    platform::Camera* cam = platform::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(glm::distance(cam->transform().position(), glm::vec3(0, 48, -42)), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 42.0f);
    ASSERT_TRUE(CSunLight::IsValidInstance());
    ASSERT_NE(CSunLight::instance->sunLight.Get(), nullptr);
    EXPECT_FLOAT_EQ(CSunLight::instance->sunLight->intensity, 1.0f);
    EXPECT_EQ(CAudioHelper::playMusicName, "music_bg2");
}

// Every file a first run leaves, and every one of them is read by the next run.
TEST_F(CMainBootTest, FirstRunWritesEverySlotFileAndTheNextRunReadsThemBack) {
    {
        HeadlessBoot boot(dir);
        ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
        HeadlessBoot::Frame();
        for (const char* f : CMain::kSlotFiles)
            EXPECT_TRUE(fs::exists(dir / (std::string("sav001_") + f))) << f;
        EXPECT_TRUE(fs::exists(dir / CRewardManager::SAV_FILE_NAME));
        // Changes of the first run, each kept by its own file.
        CPlayerData* p = CMain::playerData;
        ASSERT_TRUE(p->ModifyDiamond(25, false));
        p->UpdateDrawCardTimesHistory(3);
        p->GetCardSystemOpenMgr().AddSystemOpen(2);
        p->GetCardSystemOpenMgr().SaveData();
        CMain::rewardMgr->SetGuided("boot_test");
        HeadlessBoot::Frame();  // the autosave
        EXPECT_EQ(p->GetCardMgr().GetAllCardCount(), 4);
    }
    HeadlessBoot again(dir);
    ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
    CPlayerData* p = CMain::playerData;
    EXPECT_EQ(p->GetDiamond(), 25);
    EXPECT_EQ(p->GetHistoryData().drawCardTimes, 3);
    EXPECT_TRUE(p->GetCardSystemOpenMgr().IsSystemOpen(2));
    EXPECT_EQ(CMain::rewardMgr->GetGuided("boot_test"), 1);
    // A returning player is not given the starting cards again.
    EXPECT_EQ(p->GetCardMgr().GetAllCardCount(), 4);
    EXPECT_NE(p->GetCardMasterMgr().GetCardMasterData(), nullptr);
}

TEST_F(CMainBootTest, StoredStageProgressIsNotOverwrittenAtStart) {
    {
        HeadlessBoot boot(dir);
        ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
        CMain::rewardMgr->SetLastGkaIndex(1, 5);
    }
    HeadlessBoot again(dir);
    ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), 5);
}

TEST_F(CMainBootTest, MusicPreferenceDecidesWhetherTheMainMusicStarts) {
    struct Case {
        const char* name;
        int music;  // -1: absent
        int sound;
        bool plays;
        bool effectsMuted;
    } cases[] = {
        {"first run", -1, -1, true, false},
        {"music on", 1, 1, true, false},
        {"music off", 0, 1, false, false},
        {"sound off", 1, 0, true, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        HeadlessBoot::ResetProcess();
        platform::DataFolder::SetRoot(dir);
        if (c.music >= 0) platform::Preferences::SetInt("music", c.music);
        if (c.sound >= 0) platform::Preferences::SetInt("sound", c.sound);
        platform::Preferences::ResetForTests();
        HeadlessBoot boot(dir);
        ASSERT_TRUE(HeadlessBoot::RunToMainScreen()) << c.name;
        ASSERT_NE(CMain::audios, nullptr);
        EXPECT_EQ(CMain::audios->isMuteMusic, !c.plays) << c.name;
        EXPECT_EQ(CMain::audios->isMuteSound, c.effectsMuted) << c.name;
        auto* rec = platform::Audio::Recorder();
        ASSERT_NE(rec, nullptr);
        int musicPlays = 0;
        for (const auto& r : rec->requests())
            if (r.op == platform::AudioRequest::Op::Play && r.clip == "music_bg2" && r.loop)
                ++musicPlays;
        EXPECT_EQ(musicPlays, c.plays ? 1 : 0) << c.name;
        // Whatever was stored, the three defaults exist after the wake-up.
        EXPECT_EQ(platform::Preferences::GetInt("music"), c.music >= 0 ? c.music : 1) << c.name;
        EXPECT_EQ(platform::Preferences::GetInt("sound"), c.sound >= 0 ? c.sound : 1) << c.name;
        EXPECT_EQ(platform::Preferences::GetInt("frame"), 3) << c.name;
        EXPECT_EQ(platform::Time::TargetFrameRate(), 60) << c.name;
    }
}

TEST_F(CMainBootTest, PreloadListHoldsTheAtlasAndEverySoundClip) {
    HeadlessBoot boot(dir);
    ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
    EXPECT_NE(CMain::resources->GetPrefabCached<CResources::AtlasPtr>(CResources::kAtlasKey),
              nullptr);
    for (const char* clip : CAudioHelper::kMusicClips)
        EXPECT_NE(CResources::SafeGetAudio(clip), nullptr) << clip;
    for (const char* clip : CAudioHelper::kSoundClips)
        EXPECT_NE(CResources::SafeGetAudio(clip), nullptr) << clip;
}

TEST_F(CMainBootTest, HubTemplatesDrawTheirSpritesFromTheAtlas) {
    HeadlessBoot boot(dir);
    ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
    auto atlas = CMain::resources->GetPrefabCached<CResources::AtlasPtr>(CResources::kAtlasKey);
    ASSERT_NE(atlas, nullptr);
    platform::Object* hub = CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER);
    struct Case {
        const char* path;
        const char* sprite;
    } cases[] = {
        {"CCardMainUI/MainStory", "ui2_hub_button"},
        {"CCardMainUI/Help1", "ui2_icon_question"},
        {"CCardBottomBarUI", "ui2_hub_bar_bg"},
        {"CCardTopBarUI", "ui2_hub_bar_bg"},
        {"CCardTopBarUI/Gold/Icon", "ui2_icon_coin"},
        {"CCardTopBarUI/Diamond/Icon", "ui2_icon_diamond_noshadow"},
    };
    for (const Case& c : cases) {
        platform::Object* o = hub->Find(c.path);
        ASSERT_NE(o, nullptr) << c.path;
        auto* img = o->GetComponent<platform::Image>();
        ASSERT_NE(img, nullptr) << c.path;
        EXPECT_EQ(img->sprite, atlas->GetSprite(c.sprite)) << c.path;
    }
}

TEST_F(CMainBootTest, StoredSlotDecidesWhichFilesTheBootReadsAndWrites) {
    struct Case {
        const char* name;
        const char* stored;  // null: absent
        const char* slot;
    } cases[] = {
        {"absent", nullptr, "1"},
        {"empty", "", "1"},
        {"second slot", "2", "2"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        HeadlessBoot::ResetProcess();
        platform::DataFolder::SetRoot(dir);
        if (c.stored) platform::Preferences::SetString("saveslot", c.stored);
        platform::Preferences::ResetForTests();
        HeadlessBoot boot(dir);
        ASSERT_TRUE(HeadlessBoot::RunToMainScreen()) << c.name;
        EXPECT_EQ(CMain::playerData->GetSaveSlot(), c.slot) << c.name;
        const std::string prefix = CPlayerData::GetSaveFileNamePrefix(c.slot) + "_";
        for (const char* f : CMain::kSlotFiles)
            EXPECT_TRUE(fs::exists(dir / (prefix + f))) << c.name;
    }
}

// Deleting the save ends in a clean canvas and a reload of slot "1": the same steps as
// the first load, with the music already playing left alone.
TEST_F(CMainBootTest, ReloadingTheSlotRebuildsTheHubAndKeepsTheMusic) {
    HeadlessBoot boot(dir);
    ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
    auto* rec = platform::Audio::Recorder();
    ASSERT_NE(rec, nullptr);
    const std::size_t requests = rec->requests().size();
    CUI::canvas->CleanCanvasImmediate();
    EXPECT_EQ(CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER)->childCount(), 0u);
    CMain::instance->LoadData("1");
    HeadlessBoot::Frame();
    std::vector<std::string> hub;
    platform::Object* layer = CUI::canvas->GetLayer(CUI::LAYER_ENTRY_LAYER);
    for (std::size_t i = 0; i < layer->childCount(); ++i) hub.push_back(layer->child(i)->name());
    EXPECT_EQ(hub, (std::vector<std::string>{"CCardMainUI", "CCardBottomBarUI", "CCardRightBarUI",
                                             "CCardLeftBarUI", "CCardTopBarUI"}));
    EXPECT_EQ(rec->requests().size(), requests);  // no stop, no restart
    EXPECT_EQ(CAudioHelper::playMusicName, "music_bg2");
    EXPECT_EQ(CMain::playerData->GetCardMgr().GetAllCardCount(), 4);
}

}  // namespace

namespace {

// A copy of the staged design tables with one sheet's plain text changed by `edit`.
void CopyTablesWithEdit(const fs::path& to, const std::string& sheet,
                        const std::function<void(std::string&)>& edit) {
    fs::create_directories(to / "XmlTables");
    fs::copy(fs::path(CARDGAME_TEST_DATA) / "XmlTables", to / "XmlTables",
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    const fs::path file = to / "XmlTables" / (sheet + ".txt");
    std::string cipher;
    ASSERT_TRUE(platform::ReadFile(file, cipher));
    std::optional<std::string> plain = SerializeHelper::DecryptString(cipher);
    ASSERT_TRUE(plain);
    edit(*plain);
    ASSERT_TRUE(platform::WriteFileAtomic(file, SerializeHelper::EncryptString(*plain)));
}

}  // namespace

// A card row with a broken number costs that row only: the boot reaches the main screen
// with the stored progress read, the cleared stages open their system, and progress
// written afterwards keeps every other system's entry.
TEST_F(CMainBootTest, BrokenNumberCellCostsItsRowNotTheStoredProgress) {
    const int opensSecond = 3;  // main-line stage whose clearing opens system 2
    {
        HeadlessBoot boot(dir);
        ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
        CMain::rewardMgr->SetLastGkaIndex(1, opensSecond);
        CMain::rewardMgr->SetLastGkaIndex(3, 4);
        EXPECT_FALSE(CMain::playerData->GetCardSystemOpenMgr().IsSystemOpen(2));
    }
    const fs::path tables = dir.parent_path() / (dir.filename().string() + "_tables");
    fs::remove_all(tables);
    for (const char* broken : {"abc", "", "4294967296"}) {
        SCOPED_TRACE(broken);
        CopyTablesWithEdit(tables, "card", [&](std::string& xml) {
            // Card 1001's Quality cell, right after its Catalog cell.
            const std::string cell = "坦克</Data></Cell><Cell><Data ss:Type=\"Number\">1</Data>";
            const std::size_t at = xml.find(cell);
            ASSERT_NE(at, std::string::npos);
            xml.replace(at, cell.size(),
                        "坦克</Data></Cell><Cell><Data ss:Type=\"Number\">" + std::string(broken) +
                            "</Data>");
        });
        platform::LogCapture log;
        HeadlessBoot boot(dir, tables.string());
        ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
        EXPECT_TRUE(log.Contains("design sheet card: row 1001 left out: column Quality"))
            << log.Text();
        EXPECT_EQ(CCardDesignData::GetData("1001"), nullptr);
        EXPECT_NE(CCardDesignData::GetData("1002"), nullptr);
        ASSERT_TRUE(CMain::rewardMgr->bInited);
        EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(1), opensSecond);
        EXPECT_TRUE(CMain::playerData->GetCardSystemOpenMgr().IsSystemOpen(2));
        CMain::rewardMgr->SetLastGkaIndex(2, 1);
        CRewardManager stored;
        stored.Init();
        EXPECT_EQ(stored.GetLastGkaIndex(1), opensSecond);
        EXPECT_EQ(stored.GetLastGkaIndex(2), 1);
        EXPECT_EQ(stored.GetLastGkaIndex(3), 4);
    }
    fs::remove_all(tables);
}

// Without its progress step the start-up never read the progress; no setter may then
// write a fresh record over it.
TEST_F(CMainBootTest, ProgressThatWasNotReadIsNeverWritten) {
    {
        HeadlessBoot boot(dir);
        ASSERT_TRUE(HeadlessBoot::RunToMainScreen());
        CMain::rewardMgr->SetLastGkaIndex(1, 5);
    }
    platform::DataFolder::SetRoot(dir);
    CRewardManager unread;
    platform::LogCapture log;
    unread.SetLastGkaIndex(1, 1);
    unread.SetGuided("x");
    EXPECT_TRUE(log.Contains("not written")) << log.Text();
    CRewardManager stored;
    stored.Init();
    EXPECT_EQ(stored.GetLastGkaIndex(1), 5);
    EXPECT_EQ(stored.GetGuided("x"), 0);
}
