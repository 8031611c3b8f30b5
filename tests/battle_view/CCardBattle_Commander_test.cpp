// The commander and the dispatcher over the real rules engine: which render commands each
// record type and each change of turn queue on the attached root.
#include "battle_view/CCardBattle_Commander.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_view/CCardBattleA.h"
#include "core/CDebug.h"
#include "platform/scene/Scene.h"
#include "tests/battle_rules/kit/SampleBattleData.h"

namespace {

using Names = std::vector<std::string>;

// Checks which render commands the commander and the dispatcher put on the root's queue, by name
// and in order. A real battle is started for every test, so the branches that depend on round and
// turn see real engine state. The root sits on an inactive object, so commands stay queued instead
// of being played. Tests call the dispatcher or the commander and then use Take to read and empty
// the queue. The commander is attached through static calls, so it must be detached before the
// scene holding the root is reset.
class CommanderTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        platform::Scene::ResetForTests();
        // An inactive object: the root's queue without its wake-up's board and HUD.
        platform::Object* o = platform::Scene::Current().CreateObject("CCardBattleA");
        o->SetActive(false);
        root = o->AddComponent<CCardBattleA>();
        CCardBattle_Commander::Attach(root, nullptr, nullptr);
        // The battle is started through the engine and not through the commander, so the opening
        // commands are not part of the set-up.
        ASSERT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
        CCardBattle::StartCardBattle();
    }
    void TearDown() override {
        CCardBattle_Commander::Detach();
        platform::Scene::ResetForTests();
        SampleBattleTest::TearDown();
    }
    // The names queued since the last call, emptying the queue.
    Names Take() {
        // Only the names are returned, and the parameters are lost when the queue is cleared. A
        // test that needs a parameter has to read it from the queue first.
        Names out;
        for (const auto& c : root->commandQueue) out.push_back(c->cmdStr);
        root->commandQueue.clear();
        return out;
    }
    // A plain pointer to a component of the scene object, valid from SetUp until the scene is
    // reset in TearDown.
    CCardBattleA* root = nullptr;
};

TEST_F(CommanderTest, EveryRecordTypeQueuesItsCommandsInOrder) {
    const Names blink{"OnBlinkBlink"};
    // An empty command list stands for a type without a handler.
    struct Case {
        const char* type;
        Names commands;
    };
    // Order counts as well as content. PlaceCard, for example, blinks before it refreshes the
    // summoner's energy and HP, while HeroSummon blinks last.
    const Case cases[] = {
        {"RoundStepChange", {"OnRoundStepChange"}},
        {"HeroSummon",
         {"OnHeroSummon", "OnRefreshMasterEnergy", "OnRefreshHeroStatAndInfo", "OnBlinkBlink"}},
        {"ErrorTips", {"OnErrorTips"}},
        {"HeroDoAttack", {"OnHeroAttack", "OnBlinkBlink"}},
        {"HeroUpgrade",
         {"OnHeroUpgrade", "OnRefreshMasterEnergy", "OnRefreshHeroStatAndInfo", "OnBlinkBlink"}},
        {"SwitchHero", {"OnSwitchHero", "OnBlinkBlink"}},
        {"EndAction", {"OnEndLogicAction"}},
        {"CardDoAttack", {"OnCardAttack", "OnBlinkBlink"}},
        {"PlaceCard",
         {"OnPlaceCard", "OnRefreshHeroStatAndInfo", "OnBlinkBlink", "OnRefreshMasterEnergy",
          "OnRefreshMasterHp"}},
        {"BattleResult", {"OnBattleResult"}},
        {"SkillTips", {"OnSkillTips"}},
        {"HeroBackDamage", {"OnHeroBackDamage"}},
        {"CardDoAttackNoCard", {"OnCardAttackNoCard", "OnBlinkBlink"}},
        {"DrawCard", {"OnDrawCards", "OnBlinkBlink"}},
        {"HeroRevive", {"OnHeroRevive"}},
        // Blue's placement turn of round 0 ends: the round number is still 0.
        {"TurnFinish", {"OnRefreshHeroStatAndInfo"}},
        // Types are exact texts.
        {"placecard", {}},
        {"PlaceCard ", {}},
        {"Unknown", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new capture for each row keeps messages of earlier rows from satisfying the checks
        // below.
        CDebug::Capture capture;
        // The record is built by hand and sent straight to the dispatcher, so no card is played
        // and the engine's turn does not move between rows.
        CCardBattle_LogicMsgDispatcher::Dispatch(FakeActionData{"blue", c.type, {}});
        EXPECT_EQ(Take(), c.commands);
        EXPECT_TRUE(capture.Contains(std::string("执行Logic行为: ") + c.type));
        // The message about a missing handler must appear exactly when nothing was queued. The
        // line above it expects the execution message for unknown types too, so it is logged
        // whether or not a handler exists.
        EXPECT_EQ(capture.Contains(std::string("没有处理函数 ") + c.type), c.commands.empty());
    }
}

TEST_F(CommanderTest, EveryCommandNameReachesOneOperationOfTheRoot) {
    const char* const names[] = {"OnStartCardBattle",
                                 "OnPrepareBattle3D",
                                 "OnRefreshCardGroupCount",
                                 "OnRefreshMasterEnergy",
                                 "OnRefreshMasterHp",
                                 "OnRandomFirstTurn",
                                 "OnDrawCards",
                                 "OnFlipTurn",
                                 "OnPlaceCard",
                                 "OnCardSpawnHero",
                                 "OnSpawnHeroOnlyWhenStart",
                                 "OnSwitchHero",
                                 "OnHeroAttack",
                                 "OnCardAttack",
                                 "OnCardAttackNoCard",
                                 "OnRefreshHeroStatAndInfo",
                                 "OnHeroUpgrade",
                                 "OnHeroSummon",
                                 "OnBattleResult",
                                 "OnHeroRevive",
                                 "OnHeroBackDamage",
                                 "OnRoundStepChange",
                                 "OnErrorTips",
                                 "OnSkillTips",
                                 "OnEndLogicAction",
                                 "OnExitCardBattle",
                                 "OnBlinkBlink",
                                 "OnBlinkForwardBackward"};
    const platform::MessageTable* table = root->Messages();
    ASSERT_NE(table, nullptr);
    // Together with the lookups below, the equal count shows that the table holds no further
    // commands. A new command has to be added to this list as well.
    EXPECT_EQ(table->entries.size(), std::size(names));
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(table->Find(name), nullptr);
        std::string lower = name;
        // Only the first letter is changed, from OnFlipTurn to onFlipTurn for example, to show
        // that names are matched with their case.
        lower[0] = 'o';
        EXPECT_EQ(table->Find(lower), nullptr);
    }
    // The 4v4 root answers the same table.
    platform::Object* o = platform::Scene::Current().CreateObject("4v4");
    o->SetActive(false);
    // The pointers are compared, so the 4v4 root must share the very same table and not hold an
    // equal copy.
    EXPECT_EQ(o->AddComponent<CCardBattleA4v4>()->Messages(), table);
}

TEST_F(CommanderTest, PlaceCardPassesBoxedZeroToTheSummonerRefreshes) {
    CCardBattle_Commander::PlaceCard();
    ASSERT_EQ(root->commandQueue.size(), 5u);
    // Positions 3 and 4 are OnRefreshMasterEnergy and OnRefreshMasterHp, the last two of the five
    // commands.
    for (std::size_t i : {3u, 4u}) {
        // The pointer form of any_cast gives null for any other stored type, so a zero boxed as a
        // long or a bool would fail here instead of throwing.
        const int* zero = std::any_cast<int>(&root->commandQueue[i]->cmdParam);
        ASSERT_NE(zero, nullptr) << root->commandQueue[i]->cmdStr;
        EXPECT_EQ(*zero, 0);
    }
    EXPECT_FALSE(root->commandQueue[0]->cmdParam.has_value());
}

TEST_F(CommanderTest, StartBattleQueuesTheOpeningCommandsOnlyWhenAttached) {
    CCardBattle_Commander::StartBattle();
    EXPECT_EQ(Take(), (Names{"OnStartCardBattle", "OnPrepareBattle3D", "OnRefreshCardGroupCount",
                             "OnRefreshMasterEnergy", "OnRefreshMasterHp",
                             "OnSpawnHeroOnlyWhenStart", "OnBlinkBlink"}));
    CCardBattle_Commander::Detach();
    EXPECT_TRUE(CCardBattle_Commander::Invalid());
    // The root is still alive after detaching, so its queue can show that neither call reached it.
    CCardBattle_Commander::StartBattle();
    CCardBattle_Commander::NextTurn("blue");
    EXPECT_TRUE(Take().empty());
    // Nothing reached the engine either: blue's turn still runs.
    EXPECT_EQ(Field()->GetRoundTurnSide(), "blue");
}

TEST_F(CommanderTest, ChangeOfTurnBranchesOnTheRoundAndTheFirstMover) {
    // accepted says whether the engine took the request, which is seen by turnIndex growing.
    // turningAfter is the side to move afterwards.
    struct Step {
        const char* side;
        bool accepted;
        const char* turningAfter;
        Names commands;
    };
    // The steps form one continuous battle and cannot be reordered. Each one starts from the turn
    // that the previous one left.
    const Step steps[] = {
        // Red may not end blue's turn: nothing reaches the queue.
        {"red", false, "blue", {}},
        // Round 0, blue's placement turn: the round number is still 0.
        {"blue", true, "red", {"OnRefreshHeroStatAndInfo"}},
        // Red ends round 0: round 1 opens with its first mover, blue.
        {"red",
         true,
         "blue",
         {"OnCardSpawnHero", "OnFlipTurn", "OnRefreshMasterEnergy", "OnRefreshMasterHp",
          "OnRefreshHeroStatAndInfo"}},
        // The second half of round 1.
        {"blue",
         true,
         "red",
         {"OnFlipTurn", "OnRefreshMasterEnergy", "OnRefreshMasterHp", "OnRefreshHeroStatAndInfo"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.side);
        const int turnBefore = Field()->turnIndex;
        CCardBattle_Commander::NextTurn(s.side);
        // The side carried by OnFlipTurn is read before Take empties the queue. It stays empty for
        // steps that queue no flip.
        std::string flipSide;
        for (const auto& c : root->commandQueue)
            if (c->cmdStr == "OnFlipTurn") flipSide = std::any_cast<std::string>(c->cmdParam);
        EXPECT_EQ(Take(), s.commands);
        EXPECT_EQ(Field()->GetRoundTurnSide(), s.turningAfter);
        EXPECT_EQ(Field()->turnIndex > turnBefore, s.accepted);
        if (!flipSide.empty()) {
            // The flip names the side that now moves and not the one that ended its turn: when red
            // ends round 0, the parameter is blue.
            EXPECT_EQ(flipSide, s.turningAfter);
        }
    }
    // Three of the four requests were accepted: two ended the halves of round 0 and one ended the
    // first half of round 1, so round 1 is still running.
    EXPECT_EQ(Field()->roundIndex, 1);
}

}  // namespace
