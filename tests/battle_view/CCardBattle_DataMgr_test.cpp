// The data manager over the real rules engine: its queries agree with the field, its
// replies build the records the engine expects, and without a battle it answers empty.
#include "battle_view/CCardBattle_DataMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_view/CCardBattleA.h"
#include "core/CDebug.h"
#include "platform/scene/Scene.h"
#include "tests/battle_rules/kit/SampleBattleData.h"

namespace {

// Sets the data manager beside a live rules-engine battle and checks traffic both ways: queries
// are compared with the field they read, and sends are caught by a static observer that keeps the
// record and the engine's answer. The two lists grow together, so entry i of both belongs to the
// same send, and the tests find a reply by its place in the order of calls. A battle has to be
// created and started before the queries have anything to return; the test without one pins the
// empty answers instead.
class DataMgrTest : public battle_test::SampleBattleTest {
protected:
    // The base fixture goes first, then the scene is reset, so the manager is added to a fresh
    // scene on top of the sample data.
    void SetUp() override {
        SampleBattleTest::SetUp();
        platform::Scene::ResetForTests();
        mgr = platform::Scene::Current().CreateObject("mgr")->AddComponent<CCardBattle_DataMgr>();
        // The observer is static and captures this fixture, so it outlives the test unless
        // TearDown clears it; a later send would then write into destroyed lists.
        CCardBattle_DataMgr::sendObserver = [this](const FakeActionDataPtr& r, bool ok) {
            sent.push_back(r);
            answers.push_back(ok);
        };
    }
    // Undoes SetUp in reverse order: the observer goes first, so nothing sent while the scene is
    // reset can reach the lists.
    void TearDown() override {
        CCardBattle_DataMgr::sendObserver = nullptr;
        platform::Scene::ResetForTests();
        SampleBattleTest::TearDown();
    }
    // A started main-line battle 1-1 with its opening records drained.
    void StartBattle() {
        ASSERT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
        CCardBattle::StartCardBattle();
        Field()->GetCardBattleAction()->ClearActionList();
    }
    // Points into the scene and is not freed here; it must not be used after the scene reset.
    CCardBattle_DataMgr* mgr = nullptr;
    std::vector<FakeActionDataPtr> sent;
    std::vector<bool> answers;
};

// Expected values come mostly from the field itself, so they follow the sample data. The literals
// state what holds in a freshly started battle: blue has the turn, its index is 0 and neither side
// has a hero.
TEST_F(DataMgrTest, QueriesAnswerWhatTheFieldHolds) {
    StartBattle();
    CCardBattleField* f = Field();
    EXPECT_EQ(mgr->GetRoundTurningSide(), "blue");
    EXPECT_EQ(mgr->GetRoundTurningSideIndex(), 0);
    EXPECT_EQ(mgr->GetRoundCount(), f->roundIndex);
    EXPECT_EQ(mgr->GetTurnCount(), f->turnIndex);
    EXPECT_TRUE(mgr->IsTurn("blue"));
    EXPECT_FALSE(mgr->IsTurn("red"));
    for (const char* side : {"blue", "red"}) {
        SCOPED_TRACE(side);
        EXPECT_EQ(mgr->GetCardGroupCount(side), f->GetCardGroupCount(side));
        const auto hand = mgr->GetCardList(side);
        const auto& engineHand = f->GetCardList(side);
        // Both checks are fatal because the loop indexes the engine's hand by the view's size, and
        // the lines after it read element 0.
        ASSERT_EQ(hand.size(), engineHand.size());
        ASSERT_FALSE(hand.empty());
        for (std::size_t i = 0; i < hand.size(); ++i) {
            EXPECT_EQ(hand[i]->cardId, engineHand[i]->cardId);
            // The view's imageId must match the engine's cardDId, not its cardId; the next check
            // wants the engine's own card behind the view record, not an equal one.
            EXPECT_EQ(hand[i]->imageId, engineHand[i]->cardDId);
            EXPECT_EQ(hand[i]->pLogicCardData, engineHand[i]);
        }
        const auto card = mgr->GetCardData(side, engineHand[0]->cardId);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->pLogicCardData, engineHand[0]);
        // An unknown id gives null, not an empty record.
        EXPECT_EQ(mgr->GetCardData(side, "no such card"), nullptr);
        EXPECT_EQ(mgr->GetMasterData(side)->hp, f->GetMasterBySide(side)->masterHP);
        EXPECT_EQ(mgr->GetHeroCount(side), 0);
        EXPECT_TRUE(mgr->GetHeroList(side).empty());
    }
    // A fresh list on every call.
    EXPECT_NE(mgr->GetCardList("blue")[0], mgr->GetCardList("blue")[0]);
    EXPECT_EQ(mgr->IsPlacable("blue"), f->IsAnyCardCanPlace("blue"));
    // The comparison above would also pass if both sides said false, so the expected answer is
    // pinned here.
    EXPECT_TRUE(mgr->IsPlacable("blue"));
    EXPECT_FALSE(mgr->IsBattleFinish());
    EXPECT_FALSE(mgr->IsAutoAction("blue"));
    EXPECT_TRUE(mgr->IsAutoAction("red"));
    const std::string heroCard = f->GetCardList("blue")[0]->cardId;
    // The manager's call takes no side; its result has to match what the field answers for blue,
    // the side GetMySide returns.
    EXPECT_EQ(mgr->GetCanPlaceGrids(heroCard).size(), f->GetCanPlaceGrids("blue", heroCard).size());
}

// Needs no battle, since these answers depend on the text alone. The match is exact: "Blue" gets
// index -1, just like "green" or an empty text. GetOppSide gives "red" only for "blue" and falls
// back to "blue" for the rest.
TEST_F(DataMgrTest, OppositeSideAndSideIndexOfEveryText) {
    struct Case {
        const char* side;
        const char* opp;
        int index;
    };
    const Case cases[] = {
        {"blue", "red", 0}, {"red", "blue", 1},    {"Blue", "blue", -1},
        {"", "blue", -1},   {"green", "blue", -1},
    };
    EXPECT_EQ(mgr->GetMySide(), "blue");
    EXPECT_EQ(mgr->GetOppSide(), "red");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        EXPECT_EQ(mgr->GetOppSide(c.side), c.opp);
        // Created anew for each row and after the GetOppSide call, so only what SideIndex logs for
        // this row counts. The message must appear for -1 and stay away for 0 and 1.
        CDebug::Capture capture;
        EXPECT_EQ(CCardBattleA::SideIndex(c.side), c.index);
        EXPECT_EQ(capture.Contains("无法获得阵型方，究竟是blue还是red？"), c.index < 0);
    }
}

TEST_F(DataMgrTest, WithoutABattleEveryQueryIsEmptyAndNothingIsSent) {
    EXPECT_EQ(mgr->GetRoundTurningSide(), "");
    EXPECT_EQ(mgr->GetRoundCount(), 0);
    // The turning side is also empty here, so a bare comparison of the two texts would say true;
    // the query must say false when there is no battle.
    EXPECT_FALSE(mgr->IsTurn(""));
    EXPECT_TRUE(mgr->GetCardList("blue").empty());
    EXPECT_EQ(mgr->GetMasterData("blue"), nullptr);
    EXPECT_FALSE(mgr->GetRoundActions().has_value());
    EXPECT_FALSE(mgr->IsBattleFinish());
    EXPECT_FALSE(mgr->SendActionRoundStepChange("blue", 1, 1));
    // A refused send still reaches the observer, with the same false that the caller gets.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);
}

TEST_F(DataMgrTest, RoundActionsTakeTheQueueOnceThenNone) {
    // Started by hand because StartBattle clears the very queue this test needs.
    ASSERT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
    CCardBattle::StartCardBattle();
    const std::size_t queued = Field()->GetCardBattleAction()->actionList.size();
    ASSERT_GT(queued, 0u);
    // Read before the manager takes the queue, which leaves it empty. The batch must then begin
    // with this same record, not a copy.
    const FakeActionDataPtr first = Field()->GetCardBattleAction()->actionList.front();
    auto batch = mgr->GetRoundActions();
    ASSERT_TRUE(batch.has_value());
    EXPECT_EQ(batch->size(), queued);
    EXPECT_EQ(batch->front(), first);
    EXPECT_TRUE(Field()->GetCardBattleAction()->actionList.empty());
    // An empty queue gives no value at all instead of an empty batch, the same answer as without a
    // battle.
    EXPECT_FALSE(mgr->GetRoundActions().has_value());
}

// Sends pile up in one list and are checked by fixed index, from 0 for the first placement to 10
// for the position switch. A send added in the middle shifts the later indexes.
TEST_F(DataMgrTest, RepliesBuildTheRecordsTheEngineExpects) {
    StartBattle();
    const std::string card = Field()->GetCardList("blue")[0]->cardId;

    // A player action's side is the turning side, whoever's cell it names.
    mgr->SendActionPlaceCard(card, "red", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->type, "PlaceCard");
    EXPECT_EQ(sent[0]->side, "blue");
    auto place = sent[0]->GetValue<FakePlaceCardOper>();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->side, "blue");
    EXPECT_EQ(place->cardId, card);
    EXPECT_EQ(place->pos->side, "red");
    EXPECT_EQ(place->pos->index, 1);
    // The engine placed the card: it is no longer in the hand.
    EXPECT_EQ(answers[0], Field()->GetCard("blue", card) == nullptr);

    // Only the number of sends matters here, not the answer. This call fills index 1, so the card
    // attacks below start at 2.
    mgr->SendActionPlaceCard(card, "blue", 1);
    ASSERT_EQ(sent.size(), 2u);

    // An empty hero id means no target and gives an empty damage list, while "h7" gives exactly
    // one entry. These ids are made up; the test reads the records and not the engine's verdict on
    // them.
    mgr->SendActionCardAttack("c1", "red", "");
    mgr->SendActionCardAttack("c1", "red", "h7");
    auto noTarget = sent[2]->GetValue<FakeCardDoAttackOper>();
    auto target = sent[3]->GetValue<FakeCardDoAttackOper>();
    ASSERT_NE(noTarget, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(sent[2]->type, "CardDoAttack");
    EXPECT_TRUE(noTarget->dmgs.empty());
    ASSERT_EQ(target->dmgs.size(), 1u);
    EXPECT_EQ(target->dmgs[0]->side, "red");
    EXPECT_EQ(target->dmgs[0]->heroId, "h7");

    mgr->SendActionHeroAttack("h1", "red", "h2", "skill_a");
    auto attack = sent[4]->GetValue<FakeHeroDoAttackOper>();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(sent[4]->type, "HeroDoAttack");
    // The attacker's side is filled in from the turn, as the call names only the target's side.
    EXPECT_EQ(attack->side, "blue");
    EXPECT_EQ(attack->heroId, "h1");
    EXPECT_EQ(attack->skillName, "skill_a");
    ASSERT_EQ(attack->dmgs.size(), 1u);
    EXPECT_EQ(attack->dmgs[0]->heroId, "h2");

    // Answers carry the question's side and hero with the confirmation set.
    mgr->SendActionHeroUpgrade("red", "h3");
    mgr->SendActionHeroSummon("red", "h4");
    auto upgrade = sent[5]->GetValue<FakeHeroUpgradeOper>();
    auto summon = sent[6]->GetValue<FakeHeroSummonOper>();
    ASSERT_NE(upgrade, nullptr);
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(sent[5]->side, "red");
    EXPECT_EQ(upgrade->heroId, "h3");
    EXPECT_TRUE(upgrade->isConfirm);
    EXPECT_EQ(sent[6]->side, "red");
    EXPECT_EQ(summon->heroId, "h4");
    EXPECT_TRUE(summon->isConfirm);

    mgr->SendActionHeroRevive("red", "h5");
    auto revive = sent[7]->GetValue<FakeHeroReviveOper>();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(sent[7]->type, "HeroRevive");
    EXPECT_EQ(revive->side, "red");
    EXPECT_EQ(revive->heroId, "h5");

    mgr->SendActionRoundStepChange("blue", 3, 1);
    auto step = sent[8]->GetValue<FakeRoundStepData>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(sent[8]->type, "RoundStepChange");
    EXPECT_EQ(step->round, 3);
    EXPECT_EQ(step->step, 1);

    // This record is built beforehand and handed over whole, so the observer must receive the same
    // pointer; the other sends let the manager build theirs.
    auto back = CCardBattleAction::CreateHeroBackDamageOper("red", "h6", "skill_b", {}, "");
    mgr->SendActionHeroBackDamage(back);
    EXPECT_EQ(sent[9], back);

    // Opened just before the switch, so the two messages searched for below can only come from
    // this send.
    CDebug::Capture capture;
    // The first position is built from the side and index arguments, the second is passed
    // ready-made. The log joins side and index, hence "blue1 blue2".
    mgr->SendActionSwitchHeroPosition("blue", 1, FakeGridPosition("blue", 2));
    auto sw = sent[10]->GetValue<FakeSwitchHeroOper>();
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sent[10]->side, "blue");
    EXPECT_EQ(sw->pos1->index, 1);
    EXPECT_EQ(sw->pos2->side, "blue");
    EXPECT_EQ(sw->pos2->index, 2);
    EXPECT_TRUE(capture.Contains("发送换位置请求 blue1 blue2"));
    EXPECT_TRUE(capture.Contains("DoAction SwitchHero 返回值"));
}

}  // namespace
