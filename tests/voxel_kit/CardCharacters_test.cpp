// The staged game data: a voxel character for every card that plays what the card
// and its skills ask for, and every scenery model.

#include <gtest/gtest.h>

#include <any>
#include <fstream>
#include <set>

#include "design_data/CDesignData.h"
#include "platform/render/Drawable.h"
#include "design_data/CDesignTables.h"
#include "voxel_kit/CEasySkeletonCheck.h"
#include "voxel_kit/CEasySkeletonShootItem.h"
#include "tests/voxel_kit/VoxelKitFixture.h"

namespace {

// Puts the real card tables and the staged models side by side, so that tests can hold what a card
// asks for against what its character can do.
class CardCharactersTest : public VoxelKitTest {
protected:
    void SetUp() override {
        VoxelKitTest::SetUp();
        platform::Assets::SetDataRoot(CARDGAME_TEST_DATA);
        CDesignData::ClearAllTables();
        CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
        CDesignData::LoadDesignData();
        // The staged keys go into a set, which the tests search to see whether a model has a
        // preload line.
        for (const std::string& k : GameModeOnStagedData()) keys.insert(k);
        res = CMain::resources;
    }
    void TearDown() override {
        // The tables are static, so they are emptied here or the next test would start with these
        // rows.
        CDesignData::ClearAllTables();
        VoxelKitTest::TearDown();
    }

    // The actions a card's rows name: its own keyword and its skills'.
    static std::set<std::string> ActionsOf(const CCardDesignDataDetail& card) {
        // Each skill name is looked up by a scan of all skill rows, and each row of that name adds
        // its keyword. The set merges an action that the card and its skills both name.
        std::set<std::string> actions{card.ActionKeyword};
        for (const auto* list : {&card.SkillConf1, &card.SkillConf2, &card.SkillConf3})
            for (const std::string& skill : *list)
                for (const auto& [index, row] : CCardHeroSkillDesignData::arrayDesignData)
                    if (row->SkillName == skill && !row->ActionKeyword.empty())
                        actions.insert(row->ActionKeyword);
        // Empty skill keywords were left out above, but the card's own may be empty; erasing a
        // missing entry does nothing.
        actions.erase("");
        return actions;
    }

    CResources* res = nullptr;
    std::set<std::string> keys;
};

// What one action reported through its callback, started afresh for each action so that counts do
// not add up across them.
struct Played {
    int shots = 0;
    int finishes = 0;
    CEasySkeletonShootItem* item = nullptr;
};

TEST_F(CardCharactersTest, EveryCardsCharacterLoadsPassesTheCheckAndPlaysItsActions) {
    ASSERT_FALSE(CCardDesignData::arrayDesignData.empty());
    int cards = 0;
    for (const auto& [id, card] : CCardDesignData::arrayDesignData) {
        const std::string key = CUtil::SafeGetCharacterPrefabName(id);
        SCOPED_TRACE(key);
        ++cards;
        ASSERT_TRUE(keys.count(key)) << "no preload line";
        auto templ = res->GetPrefabCached(key);
        ASSERT_NE(templ, nullptr);
        // The check answers with a list of complaints; comparing it with an empty list prints them
        // when it fails.
        EXPECT_EQ(CEasySkeletonCheck::Check(key, *CUtil::GetVoxPrototype(templ, key)),
                  std::vector<std::string>{});
        platform::Object* root = Spawn(key);
        ASSERT_NE(root, nullptr);
        Frames(2);
        auto* sk = root->GetComponent<CEasySkeleton>();
        ASSERT_NE(sk, nullptr);
        // Every part of the figure has a mesh to draw.
        int skins = 0;
        for (auto* r : root->GetComponentsInChildren<platform::MeshRenderer>()) {
            EXPECT_NE(r->mesh, nullptr) << r->object().name();
            ++skins;
        }
        EXPECT_GE(skins, 6);

        std::set<std::string> actions = ActionsOf(*card);
        // Tested before "stay" and "hit" join the set, so only the names from the tables are held
        // to these two.
        for (const std::string& a : actions) EXPECT_TRUE(a == "attack" || a == "cost") << a;
        actions.insert("stay");
        actions.insert("hit");
        platform::Transform* arm = &root->Find("armR/j1")->transform();
        ASSERT_NE(arm, nullptr);
        platform::Transform* body = &root->Find("body")->transform();
        for (const std::string& action : actions) {
            SCOPED_TRACE(action);
            Played p;
            float turned = 0.0f, bobbed = 0.0f;
            // Arm and body are compared with the pose they have just before the action starts, not
            // with a fixed one.
            const glm::quat rest = arm->localRotation();
            const float restY = body->localPosition().y;
            // The events come wrapped in std::any, and any_cast throws unless the type is exactly
            // the one that was put in.
            sk->DoAction(action, false, [&p](std::any event, std::any item) {
                const std::string e = std::any_cast<std::string>(event);
                if (e == "OnShootPoint") {
                    ++p.shots;
                    p.item = std::any_cast<CEasySkeletonShootItem*>(item);
                } else if (e == "OnAttackFinish") {
                    ++p.finishes;
                }
            });
            // Stops at the first finish or after 240 frames, which is the 4 s named below at 60
            // frames a second.
            for (int f = 0; f < 240 && p.finishes == 0; ++f) {
                Frames(1);
                bobbed = std::max(bobbed, std::abs(body->localPosition().y - restY));
                // Two rotations are alike when the size of their dot product is near 1, and the
                // sign is dropped because q and -q are the same turn. Below 0.999 means a turn of
                // more than about 5 degrees.
                turned = std::max(turned, std::abs(glm::dot(arm->localRotation(), rest)) < 0.999f ? 1.0f : 0.0f);
            }
            if (action == "stay") {
                // The default action loops and reports nothing; the figure breathes.
                EXPECT_EQ(p.finishes, 0);
                EXPECT_GT(bobbed, 0.01f);
                continue;
            }
            EXPECT_EQ(p.finishes, 1) << "ends within 4 s";
            // A hit only has to finish; shots and the arm are looked at just for these two.
            if (action == "attack" || action == "cost") {
                EXPECT_EQ(p.shots, 1);
                ASSERT_NE(p.item, nullptr);
                // Ranged cards fire something; melee cards strike at once.
                EXPECT_EQ(p.item->shootObject.Get() != nullptr, card->ActionRangeKeyword == "range");
                EXPECT_EQ(turned, 1.0f) << "the arm moves";
            }
        }
        // The frame after Destroy lets the removal happen before the next card's figure is made.
        platform::Scene::Current().Destroy(root);
        Frames(1);
    }
    EXPECT_EQ(cards, static_cast<int>(CCardDesignData::arrayDesignData.size()));
}

TEST_F(CardCharactersTest, SkillRowsNameOnlyActionsTheCharactersHave) {
    ASSERT_FALSE(CCardHeroSkillDesignData::arrayDesignData.empty());
    for (const auto& [index, row] : CCardHeroSkillDesignData::arrayDesignData) {
        SCOPED_TRACE(index);
        // Covers rows that no card uses as well, and an empty keyword fails here although
        // ActionsOf passes over it.
        EXPECT_TRUE(row->ActionKeyword == "attack" || row->ActionKeyword == "cost") << row->ActionKeyword;
    }
}

TEST_F(CardCharactersTest, EveryScenerySetLoadsWithMeshes) {
    // These two do not fit the pattern of theme and number; the loops add 6 * 4 * 2 = 48 more.
    std::vector<std::string> scenery = {"plane_grass_1002", "__test_item__"};
    for (const char* theme : {"green", "sea", "desert", "rock", "snow", "lava"})
        for (int k = 1001; k <= 1004; ++k) {
            scenery.push_back(std::string("plane_") + theme + "_" + std::to_string(k));
            scenery.push_back(std::string("planeitem_") + theme + "_" + std::to_string(k));
        }
    for (const std::string& key : scenery) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(keys.count(key));
        platform::Object* o = CUtil::InstantiateVox(key, nullptr);
        ASSERT_NE(o, nullptr);
        auto renderers = o->GetComponentsInChildren<platform::MeshRenderer>();
        ASSERT_FALSE(renderers.empty());
        for (auto* r : renderers) {
            ASSERT_NE(r->mesh, nullptr);
            EXPECT_GT(r->mesh->bounds().size().x, 0.4f);
        }
        // Floor tiles are 3 by 3 units with their top at y = 0.
        if (key.rfind("plane_", 0) == 0) {
            // The underscore matters in the test above: "planeitem_" keys do not begin with
            // "plane_", so props are not measured as tiles.
            const auto b = renderers[0]->mesh->bounds();
            EXPECT_NEAR(b.size().x, 3.0f, 1e-4f);
            EXPECT_NEAR(b.size().z, 3.0f, 1e-4f);
            // The top is the object's height plus the mesh centre plus half its size: at height 0
            // with a centre of -0.25 and a size of 0.5 it comes to 0.
            EXPECT_NEAR(renderers[0]->object().transform().localPosition().y + b.center.y + b.size().y / 2,
                        0.0f, 1e-4f);
        }
    }
}

}  // namespace
