/*
 * Checks how a model key is turned into a template, an instance or a shared prototype in the two
 * modes of CUtil. Authoring mode reads the packaged resources, while game mode asks the cache in
 * CMain::resources and knows keys only. Unless a mode is forced, the choice depends on whether
 * CMain::instance is null. That pointer and the design tables are static, so the fixture resets
 * both after every test.
 */
#include "voxel_kit/CUtilVox.h"

#include <gtest/gtest.h>

#include "design_data/CDesignData.h"
#include "design_data/CDesignTables.h"
#include "tests/design_data/TableTestSupport.h"
#include "tests/voxel_kit/VoxelKitFixture.h"
#include "voxel_kit/CEasySkeletonBone3.h"
#include "voxel_kit/CEasySkeletonFramePlayer.h"

namespace {

using platform::Object;

class CUtilVoxTest : public VoxelKitTest {
protected:
    void TearDown() override {
        CDesignData::ClearAllTables();
        // The mode test stores a made-up pointer here, so it is cleared before the base class
        // tears down.
        CMain::instance = nullptr;
        VoxelKitTest::TearDown();
    }
};

TEST_F(CUtilVoxTest, TheModeFollowsTheBootComponentUnlessATestForcesIt) {
    CMain::instance = nullptr;
    EXPECT_TRUE(CUtil::IsVoxAuthoring());
    CMain::instance = reinterpret_cast<CMain*>(this);  // only compared with null
    EXPECT_FALSE(CUtil::IsVoxAuthoring());
    // A forced mode wins over the boot component: authoring holds although the instance is set,
    // and game mode below holds although it is null.
    CUtil::voxMode = CUtil::VoxMode::Authoring;
    EXPECT_TRUE(CUtil::IsVoxAuthoring());
    EXPECT_EQ(CUtil::VoxResources(), nullptr);
    CMain::instance = nullptr;
    CUtil::voxMode = CUtil::VoxMode::Game;
    EXPECT_FALSE(CUtil::IsVoxAuthoring());
}

TEST_F(CUtilVoxTest, AuthoringLookupsReadThePackagedResources) {
    AuthoringMode();
    EXPECT_EQ(CUtil::SafeGetVoxPrefab("body_01")->name(), "body_01");
    EXPECT_EQ(CUtil::LoadVox("sword_01")->name(), "sword_01");
    EXPECT_EQ(CUtil::SafeGetSkeletonPrefab("character_ranged")->name(), "character_ranged");
    EXPECT_EQ(CUtil::SafeGetSkeletonPrefab(""), nullptr);
    EXPECT_TRUE(CUtil::IsVoxExists("anything"));

    Object* parent = platform::Scene::Current().CreateObject("parent");
    CDebug::Capture log;
    // "VoxOutput/" + key comes first, then the key itself as a path.
    Object* model = CUtil::SafeInstantiateResource("arrow_01", &parent->transform());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->parent(), parent);
    EXPECT_EQ(model->name(), "arrow_01(Clone)");
    EXPECT_TRUE(log.Contains("非游戏真场景读取资源"));
    EXPECT_NE(CUtil::SafeInstantiateResource("character_melee", nullptr)->GetComponent<CEasySkeleton>(),
              nullptr);
    EXPECT_EQ(CUtil::SafeInstantiateResource("nothing_at_all", nullptr), nullptr);

    EXPECT_EQ(CUtil::InstantiateVox("bow_01", &parent->transform())->parent(), parent);
    EXPECT_EQ(CUtil::InstantiateVox("bow_02", nullptr), nullptr);
    // The failed lookup returns null and logs the path it tried, so a missing model can be traced
    // from its key.
    EXPECT_TRUE(log.Contains("VoxOutput/bow_02"));
}

TEST_F(CUtilVoxTest, GameLookupsComeFromTheResourceCacheByKey) {
    GameMode();
    EXPECT_EQ(CUtil::SafeGetVoxPrefab("body_01"), CMain::resources->GetPrefabCached("body_01"));
    EXPECT_EQ(CUtil::SafeGetSkeletonPrefab("character_melee"),
              CMain::resources->GetPrefabCached("character_melee"));
    // Game mode knows models by key only: a path is no key.
    EXPECT_EQ(CUtil::SafeGetVoxPrefab("VoxOutput/body_01"), nullptr);
    Object* hero = CUtil::SafeInstantiateResource("character_melee", nullptr);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "character_melee(Clone)");
}

TEST_F(CUtilVoxTest, PrototypesAreMadeOncePerTemplateAndNeverWake) {
    GameMode();
    auto templ = CUtil::SafeGetSkeletonPrefab("character_melee");
    Object* proto = CUtil::GetVoxPrototype(templ, "character_melee");
    ASSERT_NE(proto, nullptr);
    // The second call returns the same object, so callers share one prototype and must not change
    // or destroy it as their own.
    EXPECT_EQ(CUtil::GetVoxPrototype(templ, "character_melee"), proto);
    EXPECT_EQ(CUtil::GetVoxPrototype(nullptr, "x"), nullptr);
    Frames(5);
    // Never woken: the arm's chain is as authored and no default action plays.
    EXPECT_EQ(proto->Find("arm")->GetComponent<CEasySkeletonBone3>()->joints.size(), 2u);
    // An awake player would have picked up its sequences during those five frames, so null shows
    // that the prototype stayed asleep.
    EXPECT_EQ(proto->GetComponent<CEasySkeletonFramePlayer>()->sequences(), nullptr);
}

TEST_F(CUtilVoxTest, CharacterTemplateNamesComeFromTheCardImageElseTheId) {
    using tabletest::Sheet;
    std::vector<std::string> header(std::begin(CCardDesignDataDetail::kColumnHeaders),
                                    std::end(CCardDesignDataDetail::kColumnHeaders));
    // Cells are filled by header name, so a row stays valid if the columns are reordered. The last
    // column is closed with "end" and the others stay empty.
    const auto row = [&](const std::string& id, const std::string& image) {
        std::vector<std::string> cells;
        for (const std::string& h : header)
            cells.push_back(h == "CardId" ? id : h == "Image" ? image : h == header.back() ? "end" : "");
        return cells;
    };
    ASSERT_TRUE(CCardDesignData::LoadFromXml(
        Sheet({header, row("1003", "character_knight"), row("2003", "")})));
    struct Case {
        const char* id;
        const char* key;
    };
    // A card's image name is used as it stands. A card with a blank image and an id with no card
    // both fall back to "character_" plus the id, so 2003 gives character_2003.
    for (const Case& c : {Case{"1003", "character_knight"}, Case{"2003", "character_2003"},
                          Case{"9999", "character_9999"}}) {
        EXPECT_EQ(CUtil::SafeGetCharacterPrefabName(c.id), c.key) << c.id;
    }
}

}  // namespace
