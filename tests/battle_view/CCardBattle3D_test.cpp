// The 3D board through its real template over a hand-built field: the scenery theme and
// tiles under a scripted generator, the camera fit, the hero registry and its links, the
// spawn commands and the refresh of every hero.
#include "battle_view/CCardBattle3D.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "ui/CCanvas.h"
#include "platform/scene/Scene.h"
#include "tests/battle_rules/kit/ScriptedRandom.h"
#include "tests/battle_view/BoardFixture.h"
#include "ui/CUtilUI.h"
#include "voxel_kit/CEasySkeleton.h"

namespace {

using battle_view_test::BoardTest;
using platform::Object;

class BoardRegistryTest : public BoardTest {
protected:
    // Takes every hero of the side off the board and out of the field.
    void ClearSide(int side) {
        std::vector<platform::Handle<CCardBattle_Hero>> heroes;
        for (const auto& [id, hero] : board->listDictHeros[side]) heroes.push_back(hero);
        for (const auto& hero : heroes) board->RemoveHero(hero.Get());
        (side == 0 ? field->blueBattleMaster : field->redBattleMaster)->fieldCardList.clear();
        h.Frame();
    }
};

// The k of a scenery instance named "<prefix><theme>_<k>(Clone)", or 0.
int NumberOf(const Object* o, const std::string& prefix) {
    if (!o || o->name().rfind(prefix, 0) != 0) return 0;
    const std::string rest = o->name().substr(prefix.size());
    return std::atoi(rest.c_str());
}

TEST_F(BoardRegistryTest, TheStageOrItsChapterPicksTheTheme) {
    struct Case {
        int system;
        int gka;
        const char* theme;
    } cases[] = {
        {2, 1, "green"}, {2, 6, "lava"},  {2, 7, "green"},  {2, 8, "sea"},   {6, 2, "sea"},
        {1, 1, "green"}, {1, 12, "green"}, {1, 13, "sea"},   {1, 25, "desert"}, {1, 37, "rock"},
        // No chapter, or stage 0: the first theme.
        {1, 0, "green"}, {2, 0, "green"}, {0, 0, "green"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.system) + "/" + std::to_string(c.gka));
        root->systemIndex = c.system;
        root->gkaIndex = c.gka;
        EXPECT_EQ(board->SceneryTheme(), c.theme);
    }
}

TEST_F(BoardRegistryTest, EachSlotGetsATileAndSometimesADecorationOfTheSameNumber) {
    // A strip of four slots; the one at local z -7.5 takes a decoration one time in ten.
    Object* strip = platform::Scene::Current().CreateObject("strip", &board->object());
    const float zs[] = {0.0f, -7.5f, -7.5f, 3.0f};
    for (float z : zs) {
        Object* slot = platform::Scene::Current().CreateObject("slot", strip);
        slot->transform().SetLocalPosition({0, 0, z});
        platform::Scene::Current().CreateObject("old", slot);
    }
    {
        battle_test::ScriptedRandom draws;
        draws.Expect(1001, 1005, 1003).Expect(0, 100, 49);  // z 0: below 50
        draws.Expect(1001, 1005, 1001).Expect(0, 100, 9);   // z -7.5: below 10
        draws.Expect(1001, 1005, 1004).Expect(0, 100, 10);  // z -7.5: not below 10
        draws.Expect(1001, 1005, 1002).Expect(0, 100, 50);  // z 3: not below 50
        board->FillBattleFieldAround(strip, "sea");
    }
    h.Frame();  // the old children go at the end of the frame
    struct Want {
        int tile;
        int item;  // 0: no decoration
    } want[] = {{1003, 1003}, {1001, 1001}, {1004, 0}, {1002, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Object* slot = strip->child(i);
        ASSERT_EQ(slot->childCount(), want[i].item ? 2u : 1u);
        EXPECT_EQ(NumberOf(slot->child(0), "plane_sea_"), want[i].tile);
        EXPECT_EQ(slot->child(0)->transform().localPosition(), glm::vec3(0, 0.15f, 0));
        if (want[i].item) {
            EXPECT_EQ(NumberOf(slot->child(1), "planeitem_sea_"), want[i].item);
        }
    }
}

TEST_F(BoardRegistryTest, AMissingSceneryObjectIsLoggedAndTheSlotStaysBare) {
    Object* strip = platform::Scene::Current().CreateObject("strip", &board->object());
    platform::Scene::Current().CreateObject("slot", strip);
    platform::Scene::Current().CreateObject("slot", strip);
    board->FillBattleFieldAround(strip, "nosuch");
    h.Frame();
    EXPECT_TRUE(h.ErrorLogged("scenery missing: plane_nosuch_"));
    EXPECT_EQ(strip->child(0)->childCount(), 0u);
    EXPECT_EQ(strip->child(1)->childCount(), 0u);
    // Without a scenery root the board still starts its cells.
    platform::Scene::Current().DestroyImmediate(board->object().FindChild("1"));
    board->InitRandBattleFieldAround();
    EXPECT_TRUE(h.Logged("no scenery root"));
    EXPECT_NE(board->GetGrid("red", 2), nullptr);
}

TEST_F(BoardRegistryTest, TheTemplateScenerySurroundsTheBoardInFourStrips) {
    Object* scenery = board->object().FindChild("1");
    ASSERT_NE(scenery, nullptr);
    int slots = 0, farSlots = 0;
    for (const char* name : {"上边", "下边", "左边", "右边"}) {
        SCOPED_TRACE(name);
        Object* strip = scenery->FindChild(name);
        ASSERT_NE(strip, nullptr);
        for (std::size_t i = 0; i < strip->childCount(); ++i) {
            Object* slot = strip->child(i);
            ++slots;
            farSlots += slot->transform().localPosition().z == -7.5f;
            ASSERT_GE(slot->childCount(), 1u);
            const int k = NumberOf(slot->child(0), "plane_green_");
            EXPECT_GE(k, 1001);
            EXPECT_LE(k, 1004);
            if (slot->childCount() == 2) {
                EXPECT_EQ(NumberOf(slot->child(1), "planeitem_green_"), k);
            }
        }
    }
    EXPECT_GT(slots, 20);
    EXPECT_GT(farSlots, 0);
}

TEST_F(BoardRegistryTest, TheCameraNarrowsADegreeAFrameUntilTheBoardSpansTheDesignWidth) {
    platform::Camera* cam = platform::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The opening frames have run the fit: it ended at the first view that spans 720.
    ASSERT_TRUE(board->bIsCameraFixed);
    auto span = [&] {
        auto* canvas = CUI::canvas->canvasCom.Get();
        const glm::vec2 a =
            CUtil::Position3DToPosition2D(cam, canvas, board->cornerBlue->transform().position());
        const glm::vec2 b =
            CUtil::Position3DToPosition2D(cam, canvas, board->cornerRed->transform().position());
        return std::abs(a.x - b.x);
    };
    const float fitted = cam->fieldOfView;
    EXPECT_GE(span(), 720.0f);
    EXPECT_GT(fitted, CCardBattle3D::kMinFieldOfView);
    cam->fieldOfView = fitted + 1;
    EXPECT_LT(span(), 720.0f);

    // Again from 60: one degree a frame, each frame testing anew.
    cam->fieldOfView = 60;
    board->bIsCameraFixed = false;
    for (int i = 1; i <= 3; ++i) {
        h.Frame();
        EXPECT_EQ(cam->fieldOfView, 60.0f - i);
        EXPECT_FALSE(board->bIsCameraFixed);
    }
    ASSERT_GT(RunUntil([&] { return board->bIsCameraFixed; }), 0);
    EXPECT_EQ(cam->fieldOfView, fitted);

    // Corners that can never span the width stop at the floor.
    board->cornerRed->transform().SetPosition(board->cornerBlue->transform().position());
    cam->fieldOfView = 25;
    board->bIsCameraFixed = false;
    ASSERT_GT(RunUntil([&] { return board->bIsCameraFixed; }), 0);
    EXPECT_EQ(cam->fieldOfView, CCardBattle3D::kMinFieldOfView);

    // Without a corner the fit ends at once.
    platform::Scene::Current().DestroyImmediate(board->cornerRed.Get());
    cam->fieldOfView = 40;
    board->bIsCameraFixed = false;
    h.Frame();
    EXPECT_TRUE(board->bIsCameraFixed);
    EXPECT_EQ(cam->fieldOfView, 40.0f);
}

TEST_F(BoardRegistryTest, TheOpeningSpawnPutsEveryHeroOnItsCellFacingTheMiddle) {
    auto* b1 = Place("b1", "1001");
    auto* b2 = Place("b2", "2001");
    auto* r1 = Place("r1", "1002", CCardBattleDefine::Ready);
    auto* r2 = Place("r2", "2002");
    Spawn();
    for (auto* logic : {b1, b2, r1, r2}) {
        SCOPED_TRACE(logic->side + std::to_string(logic->posId));
        CCardBattle_Hero* hero = Hero(logic);
        ASSERT_NE(hero, nullptr);
        CCardBattle_Grid* cell = board->GetGrid(logic->side, logic->posId);
        EXPECT_EQ(hero->pGrid.Get(), cell);
        EXPECT_EQ(cell->pHero.Get(), hero);
        const glm::vec3 p = hero->transform().position();
        const glm::vec3 c = cell->transform().position();
        EXPECT_NEAR(p.x, c.x, 1e-4f);
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_NEAR(p.z, c.z, 1e-4f);
        // Facing the line x = 0: blue looks towards +x, red towards -x.
        const glm::vec3 f = hero->transform().forward();
        EXPECT_NEAR(f.x, logic->side == "blue" ? 1.0f : -1.0f, 1e-3f);
        EXPECT_EQ(hero->transform().localScale(), glm::vec3(1.0f));
        EXPECT_EQ(board->GetHero(logic->cardId), hero);
    }
    // Placed this turn: a card back without character or overlay.
    CCardBattle_Hero* card = Hero(r1);
    EXPECT_TRUE(card->bLikeACard);
    EXPECT_TRUE(card->cardBackGo->activeSelf());
    EXPECT_EQ(card->skeleton.Get(), nullptr);
    EXPECT_EQ(card->root2D.Get(), nullptr);
    CCardBattle_Hero* hunter = Hero(b2);
    EXPECT_FALSE(hunter->cardBackGo->activeSelf());
    ASSERT_NE(hunter->skeleton.Get(), nullptr);
    EXPECT_EQ(hunter->skeleton->transform().localScale(), glm::vec3(0.75f));
    ASSERT_NE(hunter->root2D.Get(), nullptr);

    // Queries that name no side or no cell.
    EXPECT_EQ(board->GetHero("", b1->cardId), nullptr);
    EXPECT_EQ(board->GetHero("red", b1->cardId), nullptr);
    EXPECT_EQ(board->GetHero("purple", b1->cardId), nullptr);
    EXPECT_TRUE(h.ErrorLogged("无法获得阵型方"));
    EXPECT_EQ(board->GetGridWorldPosition("blue", 9), glm::vec3(0.0f));

    // The first round's command turns card backs into characters.
    board->DoAniCardSpawnHero();
    EXPECT_FALSE(card->bLikeACard);
    EXPECT_FALSE(card->cardBackGo->activeSelf());
    EXPECT_NE(card->skeleton.Get(), nullptr);
    EXPECT_NE(card->root2D.Get(), nullptr);
    EXPECT_EQ(card->DoAniCardBoomHero(), 0.0f);
}

TEST_F(BoardRegistryTest, TheOpeningCommandsSpawnTheFieldsHeroesAndTurnCardsIntoCharacters) {
    auto* b1 = Place("b1", "2001");
    auto* r2 = Place("r2", "1002", CCardBattleDefine::Ready);
    const int before = h.CommandCount("OnSpawnHeroOnlyWhenStart");
    root->PushCommand("OnSpawnHeroOnlyWhenStart", std::any());
    ASSERT_TRUE(h.RunUntil(
        [&] { return h.CommandCount("OnSpawnHeroOnlyWhenStart") > before && h.DirectorIdle(); },
        200));
    h.Frames(2);
    ASSERT_NE(Hero(b1), nullptr);
    ASSERT_NE(Hero(r2), nullptr);
    EXPECT_EQ(board->GetGrid("red", 2)->pHero.Get(), Hero(r2));
    EXPECT_TRUE(Hero(r2)->bLikeACard);
    root->PushCommand("OnCardSpawnHero", std::any());
    ASSERT_TRUE(h.RunUntil([&] { return !Hero(r2)->bLikeACard; }, 200));
    EXPECT_NE(Hero(r2)->skeleton.Get(), nullptr);
}

TEST_F(BoardRegistryTest, OnEvolutionStagesOnlyTheEnemyIsLarger) {
    for (int system : {3, 2}) {
        SCOPED_TRACE(system);
        root->systemIndex = system;
        ClearSide(0);
        ClearSide(1);
        auto* b1 = Place("b1", "1001");
        auto* r1 = Place("r1", "1002");
        Spawn();
        EXPECT_EQ(Hero(b1)->transform().localScale(), glm::vec3(1.0f));
        EXPECT_EQ(Hero(r1)->transform().localScale(), glm::vec3(system == 3 ? 1.3f : 1.0f));
    }
}

TEST_F(BoardRegistryTest, ARecordOffTheBoardIsSkipped) {
    auto* b1 = Place("b1", "1001");
    auto* b2 = Place("b2", "2001");
    b2->posId = 3;  // the speed board has two cells a side
    Spawn();
    EXPECT_NE(Hero(b1), nullptr);
    EXPECT_EQ(Hero(b2), nullptr);
    EXPECT_TRUE(h.Logged("stands off the board"));
}

TEST_F(BoardRegistryTest, SelectionRemovalAndDestroyedLinks) {
    auto* b1 = Place("b1", "1001");
    auto* r1 = Place("r1", "1002");
    Spawn();
    EXPECT_FALSE(board->IsSelectHero());
    board->SetSelectHeroId(r1->cardId);
    EXPECT_TRUE(board->IsSelectHero());
    EXPECT_EQ(board->GetSelectHero(), nullptr);  // an enemy hero is never the selected one
    board->SetSelectHeroId(b1->cardId);
    EXPECT_EQ(board->GetSelectHero(), Hero(b1));

    CCardBattle_Grid* cell = board->GetGrid("blue", 1);
    const platform::Handle<CCardBattle_Hero> removed(Hero(b1));
    board->RemoveHero("blue", b1->cardId);
    EXPECT_EQ(board->GetHero("blue", b1->cardId), nullptr);
    EXPECT_FALSE(board->IsSelectHero());
    h.Frame();
    // The cell keeps its link, which reads as none once the hero is gone.
    EXPECT_EQ(removed.Get(), nullptr);
    EXPECT_EQ(cell->pHero.Get(), nullptr);
    // Removing an id that is not there changes nothing.
    board->RemoveHero("blue", b1->cardId);
    board->RemoveHero("red", "no such id");
    EXPECT_NE(Hero(r1), nullptr);
}

TEST_F(BoardRegistryTest, ASideFliesAwayAtOnceAndIsDestroyedAfterItsFlight) {
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        ClearSide(1);
        auto* r1 = Place("r1", "1002");
        auto* r2 = Place("r2", "2002");
        Spawn();
        const platform::Handle<CCardBattle_Hero> a(Hero(r1)), b(Hero(r2));
        const glm::vec3 start = a->transform().position();
        board->FlyAllHero("red");
        EXPECT_TRUE(board->listDictHeros[1].empty());
        const double gone = RunUntil([&] { return !a.Get() && !b.Get(); }, 5);
        // (0.3 + 1) / 1.5 s of animation time, before the 1 s spin ends.
        EXPECT_NEAR(gone, 1.3 / 1.5 / rate, 3 * kDt);
        EXPECT_TRUE(start.x > 0);
    }
}

TEST_F(BoardRegistryTest, RefreshingAllHeroesGraysFinishedOnesAndLetsTheDeadGo) {
    auto* b1 = Place("b1", "1001");
    auto* b2 = Place("b2", "2001");
    auto* r1 = Place("r1", "1002");
    auto* r2 = Place("r2", "2002", CCardBattleDefine::Ready);
    Spawn();
    board->SetSelectHeroId(b1->cardId);
    b1->status = CCardBattleDefine::Finish;
    r1->status = CCardBattleDefine::Dead;
    r1->reviveFlag = true;
    b2->status = CCardBattleDefine::Dead;
    r2->status = CCardBattleDefine::Idle;
    const platform::Handle<CCardBattle_Hero> flying(Hero(b2));
    board->RefreshAllHeroStatAndInfo();
    EXPECT_TRUE(h.Logged("RefreshAllHeroStatAndInfo"));
    EXPECT_TRUE(h.Logged("All refresh dead"));
    EXPECT_TRUE(Hero(b1)->bIsGray);
    EXPECT_FALSE(board->IsSelectHero());  // the selected hero has acted
    // A revivable death hides the hero and its overlay and keeps it registered.
    CCardBattle_Hero* ghost = Hero(r1);
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->object().activeSelf());
    EXPECT_FALSE(ghost->root2D->object().activeSelf());
    // Any other death flies off towards its own side.
    EXPECT_EQ(Hero(b2), nullptr);
    ASSERT_NE(flying.Get(), nullptr);
    Run(0.4);
    EXPECT_LT(flying->transform().position().x, -6.5f);
    // A card back whose hero became active is a character now.
    EXPECT_FALSE(Hero(r2)->bLikeACard);
    EXPECT_NE(Hero(r2)->skeleton.Get(), nullptr);
}

}  // namespace
