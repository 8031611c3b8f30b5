/*
 * Exercises the asset cache from list parsing to lookup: PreloadAll turns a text list into pending
 * key and path pairs, LoadSlice loads some of them per frame under a time budget, and the getters
 * answer from what was cached. The fixture copies the asset fixtures into a folder of its own, so
 * tests can add lists and sounds freely. It also replaces the cache's clock and listens to its
 * load callback, which makes the number of loads per slice exact and repeatable.
 */
#include "core/CResources.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "platform/scene/Scene.h"

namespace {

namespace fs = std::filesystem;
using platform::Scene;

// A data folder with the asset fixtures, a preload list per test, and a cache
// whose load clock the test drives.
class CResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        platform::Assets::ResetForTests();
        // Each test's folder carries the test's name, so tests don't see each other's lists or
        // sounds.
        root = fs::temp_directory_path() /
               (std::string("cresources_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::copy(fs::path(CARDGAME_TEST_FIXTURES) / "assets", root, fs::copy_options::recursive);
        platform::Assets::SetDataRoot(root);
        cache = Scene::Current().CreateObject("CResources")->AddComponent<CResources>();
        // Set by hand because no CMain runs in these tests; TearDown clears it before the scene
        // that owns the cache is reset.
        CMain::resources = cache;
        // The clock stands still unless a test sets loadCost. At cost 0 the time budget is never
        // used up and only the cap on loads per frame ends a slice.
        cache->realtime = [this] { return now; };
        cache->SetCallback(
            [this](std::any type, std::vector<std::any>&) {
                reported.push_back(std::any_cast<std::string>(type));
                // The callback comes once per loaded entry, so advancing the clock here makes
                // every load appear to take loadCost seconds.
                now += loadCost;
            },
            nullptr);
        // Several tests read captured log text, which needs the level raised. It is static, so
        // TearDown puts it back to 0.
        CMain::logLevel = 3;
    }
    void TearDown() override {
        CMain::logLevel = 0;
        CMain::resources = nullptr;
        CResources::popupTips = nullptr;
        Scene::ResetForTests();
        platform::Assets::ResetForTests();
        fs::remove_all(root);
    }
    void WriteList(const std::string& text) {
        fs::create_directories(root / "Txts");
        // Binary mode keeps the line endings exactly as the test wrote them, which the CR check
        // relies on.
        std::ofstream(root / "Txts/prefabsList.txt", std::ios::binary) << text;
    }
    // Writes a mono 16-bit file of constant samples. Each caller picks a different frame count, so
    // a loaded clip can be told apart by its length.
    void WriteWav(const std::string& relative, int frames) {
        fs::create_directories((root / relative).parent_path());
        SF_INFO info{};
        info.channels = 1;
        info.samplerate = 8000;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open((root / relative).string().c_str(), SFM_WRITE, &info);
        ASSERT_TRUE(f);
        std::vector<short> s(frames, 1000);
        sf_writef_short(f, s.data(), frames);
        sf_close(f);
    }
    // Runs slices until the list is empty; answers how many loaded in each.
    std::vector<int> LoadAll() {
        std::vector<int> perFrame;
        // The cap of 1000 slices turns a list that never drains into a failed comparison instead
        // of a hang.
        while (!cache->cacheKeyToPath.empty() && perFrame.size() < 1000) {
            const std::size_t before = reported.size();
            cache->LoadSlice();
            perFrame.push_back(static_cast<int>(reported.size() - before));
        }
        return perFrame;
    }

    fs::path root;
    CResources* cache = nullptr;
    double now = 100.0;
    double loadCost = 0.0;
    std::vector<std::string> reported;
};

TEST_F(CResourcesTest, PreloadListIsParsedAndEachKeyLoadsByItsKind) {
    // Seven lines give five entries: the blank line and the one with three fields are dropped. The
    // last line ends in CR LF.
    WriteList(
        "a.png,Sprites/icon\nb,Prefabs/box\n\nx,y,z\nc.txt,Txts/hello\nSpriteAtlas1001,"
        "SpriteAtlas1001\nd.png,Sprites/icon\r\n");
    EXPECT_EQ(cache->PreloadAll(), 5);
    EXPECT_EQ(cache->cacheKeyToPath.at("d.png"), "Sprites/icon\r");  // the CR stays in the path
    // The first slice takes a single entry; with the clock standing still, the second takes the
    // remaining four.
    EXPECT_EQ(LoadAll(), (std::vector<int>{1, 4}));
    EXPECT_EQ(reported,
              (std::vector<std::string>{"a.png", "b", "c.txt", "SpriteAtlas1001", "d.png"}));
    // The getter adds the ending itself, so "a" finds the key "a.png". The sprite's own name comes
    // from the asset path, hence "icon".
    EXPECT_TRUE(cache->GetPreloadPng("a"));
    EXPECT_EQ(cache->GetPreloadPng("a")->name, "icon");
    EXPECT_TRUE(cache->GetPrefabCached("b"));
    EXPECT_EQ(cache->GetPrefabCached("b")->name(), "box");
    EXPECT_EQ(cache->GetPrefabCached<CResources::TextPtr>("c.txt")->text, "line one\n中文\n");
    EXPECT_TRUE(cache->GetPrefabCached<CResources::AtlasPtr>("SpriteAtlas1001"));
    // A path that loads nothing is cached as empty.
    EXPECT_TRUE(cache->cachePrefabs.contains("d.png"));
    EXPECT_FALSE(cache->GetPreloadPng("d"));
    // Lookups of another kind or of unknown keys are empty and load nothing.
    EXPECT_FALSE(cache->GetPrefabCached("a.png"));
    // The key "b" is cached, but as a template. A lookup asks for key and type together, and a
    // wrong type gives an empty result rather than a conversion.
    EXPECT_FALSE(cache->GetPrefabCached<CResources::SpritePtr>("b"));
    EXPECT_FALSE(cache->GetPrefabCached("CCardMainUI"));
}

TEST_F(CResourcesTest, KindsByKeyInTheirOrder) {
    using K = CResources::Kind;
    EXPECT_EQ(CResources::KindOfKey("SpriteAtlas1001"), K::Atlas);
    // The atlas prefix is tested before the endings, so this key is an atlas although it ends in
    // .png.
    EXPECT_EQ(CResources::KindOfKey("SpriteAtlas.png"), K::Atlas);
    EXPECT_EQ(CResources::KindOfKey("list.txt"), K::Text);
    EXPECT_EQ(CResources::KindOfKey("a.png"), K::Sprite);
    for (const char* k : {"a.wav", "a.ogg", "a.mp3"}) EXPECT_EQ(CResources::KindOfKey(k), K::Audio);
    EXPECT_EQ(CResources::KindOfKey("CCardMainUI"), K::Template);
    // Only the end of the key counts; ".png" in the middle doesn't make it a sprite.
    EXPECT_EQ(CResources::KindOfKey("a.png.bak"), K::Template);
}

TEST_F(CResourcesTest, QuickEntriesLoadOneThenAHundredAFrame) {
    std::string list;
    std::vector<std::string> keys;
    for (int i = 0; i < 250; ++i) {
        keys.push_back("k" + std::to_string(i));
        list += keys.back() + ",Prefabs/box\n";
    }
    WriteList(list);
    EXPECT_EQ(cache->PreloadAll(), 250);
    // 1 + 100 + 100 + 49 = 250: one entry in the first slice, then the cap of 100 until the rest
    // runs out.
    EXPECT_EQ(LoadAll(), (std::vector<int>{1, 100, 100, 49}));
    EXPECT_EQ(reported, keys);
    EXPECT_EQ(cache->cachePrefabs.size(), 250u);
    EXPECT_FALSE(cache->first);
}

TEST_F(CResourcesTest, SlowEntriesLoadOneAFrame) {
    std::string list;
    for (int i = 0; i < 5; ++i) list += "k" + std::to_string(i) + ",Prefabs/box\n";
    WriteList(list);
    cache->PreloadAll();
    // 0.02 s is more than 1/60 s (about 0.0167), so the budget is gone after one load. A slice
    // still loads one entry, otherwise the list would never empty.
    loadCost = 0.02;  // each load takes longer than a frame's budget
    EXPECT_EQ(LoadAll(), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(CResourcesTest, AFrameStopsAfterTheLoadThatPassesTheBudget) {
    std::string list;
    for (int i = 0; i < 7; ++i) list += "k" + std::to_string(i) + ",Prefabs/box\n";
    WriteList(list);
    cache->PreloadAll();
    // After one load 0.01 s has passed, which is within budget, so a second follows; at 0.02 s the
    // slice stops. Seven entries therefore split as 1 + 2 + 2 + 2.
    loadCost = 0.01;  // two loads pass 1/60 s
    EXPECT_EQ(LoadAll(), (std::vector<int>{1, 2, 2, 2}));
}

TEST_F(CResourcesTest, TheSceneUpdateLoadsTheList) {
    WriteList("a.png,Sprites/icon\nb.png,Sprites/icon\n");
    cache->PreloadAll();
    // Goes through the scene instead of calling LoadSlice, to show that the component's own update
    // does the loading. The clock stands still, yet the first frame still takes only one entry.
    Scene::Current().RunFrame();
    EXPECT_EQ(reported.size(), 1u);
    Scene::Current().RunFrame();
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_TRUE(cache->cacheKeyToPath.empty());
}

TEST_F(CResourcesTest, AudioPrefersOggThenWavThenMp3) {
    WriteWav("sounds/ogg_one.wav", 10);
    WriteWav("sounds/wav_one.wav", 20);
    WriteWav("sounds/mp3_one.wav", 30);
    // The keys' endings make the preference; the files behind them are all wav here.
    WriteList(
        "both.wav,sounds/wav_one\nboth.ogg,sounds/ogg_one\nlate.mp3,sounds/mp3_one\nlate.wav,"
        "sounds/wav_one\nonly.mp3,sounds/mp3_one\nbroken.ogg,sounds/none\nbroken.wav,sounds/"
        "wav_one\n");
    cache->PreloadAll();
    LoadAll();
    ASSERT_TRUE(cache->GetPreloadAudio("both"));
    EXPECT_EQ(cache->GetPreloadAudio("both")->name, "ogg_one");
    EXPECT_EQ(cache->GetPreloadAudio("late")->name, "wav_one");
    EXPECT_EQ(cache->GetPreloadAudio("only")->name, "mp3_one");
    // 30 frames is the length written to mp3_one, so this is that file's content and not just its
    // name.
    EXPECT_EQ(CResources::SafeGetAudio("only")->frames(), 30u);
    // The first cached key decides, even when it loaded nothing.
    EXPECT_FALSE(cache->GetPreloadAudio("broken"));
    EXPECT_FALSE(cache->GetPreloadAudio("missing"));
}

TEST_F(CResourcesTest, SafeGetSpriteFallsBackToLooseImagesThenThePlaceholder) {
    WriteList("SpriteAtlas1001,SpriteAtlas1001\nicon.png,Sprites/icon\n");
    cache->PreloadAll();
    LoadAll();
    // The search goes atlas, then loose image, then placeholder. "green" is found in the atlas and
    // its rect is its region there, "icon" is only a loose image, and "nowhere" is in neither.
    auto green = CResources::SafeGetSprite("green");
    ASSERT_TRUE(green);
    EXPECT_EQ(green->rect, glm::vec4(4, 0, 4, 8));
    EXPECT_EQ(CResources::SafeGetSprite("icon")->name, "icon");
    auto miss = CResources::SafeGetSprite("nowhere");
    ASSERT_TRUE(miss);
    EXPECT_EQ(miss->name, "miss_texture");
}

TEST_F(CResourcesTest, AMissingAtlasIsToldToThePlayerAndGivesThePlaceholder) {
    std::vector<std::string> tips;
    // Refers to a local of this test, so TearDown has to clear the static hook. No list is written
    // or loaded here, which is why the atlas is absent.
    CResources::popupTips = [&](const std::string& t) { tips.push_back(t); };
    CDebug::Capture log;
    auto s = CResources::SafeGetSprite("green");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "miss_texture");
    EXPECT_EQ(tips, (std::vector<std::string>{"SpriteAtlas1001 is null"}));
    EXPECT_TRUE(log.Contains("error: SpriteAtlas1001 is null"));
}

TEST_F(CResourcesTest, InstantiatingAnUnlistedTemplateLoadsItDirectlyAndSaysSo) {
    CDebug::Capture log;
    platform::Object* parent = Scene::Current().CreateObject("parent");
    platform::Object* a = cache->InstantiateResource("Prefabs/box", &parent->transform());
    platform::Object* b = cache->InstantiateResource("Prefabs/box", nullptr);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(b->parent(), nullptr);
    // One message per call: the direct load isn't put in the cache, so the second call finds
    // nothing there and reports again.
    EXPECT_EQ(log.Count(), 2);
    EXPECT_TRUE(log.Contains("资源 Prefabs/box 未在 CLoadingUI 界面预加载"));
    EXPECT_FALSE(cache->cachePrefabs.contains("Prefabs/box"));
}

TEST_F(CResourcesTest, InstantiatingAListedTemplateUsesTheCache) {
    WriteList("CBox,Prefabs/box\n");
    cache->PreloadAll();
    LoadAll();
    CDebug::Capture log;
    platform::Object* o = cache->InstantiateResource("CBox", nullptr);
    ASSERT_TRUE(o);
    // The instance keeps the template's own position and children when it is created without a
    // parent.
    EXPECT_EQ(o->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(o->FindChild("lid"));
    EXPECT_EQ(log.Count(), 0);
    // The typed form looks for that component on the new instance and answers null when the box
    // has none.
    EXPECT_EQ(cache->InstantiateResource<CResources>("CBox", nullptr), nullptr);
}

TEST_F(CResourcesTest, LoadingACachedKeyAgainKeepsTheFirst) {
    auto first = cache->LoadResource<CResources::SpritePtr>("x.png", "Sprites/icon");
    CDebug::Capture log;
    // The new path is ignored: the key is taken, so the first sprite comes back and the clash is
    // logged.
    auto again = cache->LoadResource<CResources::SpritePtr>("x.png", "Sprites/miss_texture");
    EXPECT_EQ(again, first);
    EXPECT_TRUE(log.Contains("资源名冲突:x.png"));
    // The key holds a sprite, so asking for text gives nothing; the existing file behind the path
    // doesn't replace the entry.
    EXPECT_FALSE(cache->LoadResource<CResources::TextPtr>("x.png", "Txts/hello"));
}

TEST_F(CResourcesTest, AtlasLoadsAreLogged) {
    CDebug::Capture log;
    cache->LoadResource<CResources::AtlasPtr>("SpriteAtlas1001", "SpriteAtlas1001");
    EXPECT_TRUE(log.Contains("加载图集SpriteAtlas1001 SpriteAtlas1001 结果:"));
}

TEST_F(CResourcesTest, AMissingPreloadListListsNothing) {
    // Deletes only from the test's copy, and does no harm if the fixtures bring no list.
    fs::remove(root / "Txts/prefabsList.txt");
    EXPECT_EQ(cache->PreloadAll(), 0);
    cache->LoadSlice();
    EXPECT_TRUE(reported.empty());
}

TEST_F(CResourcesTest, RegistersItselfOnWakeUp) {
    EXPECT_EQ(CResources::GetInstance(), cache);
}

}  // namespace
