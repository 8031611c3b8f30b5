/*
 * Builds small battle records by hand and checks how they are stored and how they read as text.
 * The fixture owns three cards, and the records and their entries only point at them, so the cards
 * must outlive every record. Draw, attack and result steps go in through the Add calls, land in a
 * round looked up by its number, and come back out either through GetRoundData or as log lines.
 * Printing depends on the process-wide log level.
 */
#include "battle_modes/CCardBigBattle_Replay.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle_modes/CCardBigBattle_Logic.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "tests/battle_modes/BigBattleTestSupport.h"

namespace bigbattle_test {
namespace {

using Replay = CCardBigBattle_Replay;

class ReplayTest : public BigBattleTest {
protected:
    // The Rid equals the index in cards. Cards 0 and 1 share Did "1101" with attacks 7 and 8, and
    // card 2 is "2101" with attack 9, so the attack in a printed line tells the two equal ids
    // apart.
    void SetUp() override {
        BigBattleTest::SetUp();
        player_test::PutCard({.id = "1101", .type = "1"});
        player_test::PutCard({.id = "2101", .type = "2"});
        for (int i = 0; i < 3; ++i) {
            auto card = std::make_unique<CCardBigBattle_CardAttr>();
            card->Rid = i;
            card->Did = i == 2 ? "2101" : "1101";
            card->atk = 7 + i;
            cards.push_back(std::move(card));
        }
    }
    // Hands out a borrowed pointer. It stays good when the vector grows, because the vector moves
    // only the owning pointers.
    CCardBigBattle_CardAttr* Card(int i) { return cards[static_cast<std::size_t>(i)].get(); }

    // A hit of card a on card b.
    std::unique_ptr<Replay::ActionData> Hit(int a, int b, int dmg, int before, bool dead,
                                            const std::string& tags) {
        auto ad = std::make_unique<Replay::ActionData>();
        ad->atkData = {a, Card(a)};
        ad->defData = {b, Card(b)};
        ad->dmgData.dmg = dmg;
        ad->dmgData.hpBefore = before;
        // Nothing is clamped and dead is passed separately, so the caller must keep them in step:
        // a kill needs dmg equal to before, as in Hit(1, 2, 4, 4, true, "").
        ad->dmgData.hpAfter = before - dmg;
        ad->dmgData.otherEffect = tags;
        if (dead) ad->deadData = Replay::DeadData{b, Card(b)};
        return ad;
    }

    // Fixture members outlive the locals of a test body, so the records made there do not outlast
    // the cards.
    std::vector<std::unique_ptr<CCardBigBattle_CardAttr>> cards;
};

TEST_F(ReplayTest, RoundsAreFoundByNumberAndAppendedOnePastTheLast) {
    Replay replay;
    EXPECT_TRUE(replay.roundDatas.empty());
    // Asking for a round that is not there creates it. Reading through GetRoundData can therefore
    // make the record longer.
    Replay::RoundData* first = replay.GetRoundData(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->roundIndex, 1);
    EXPECT_TRUE(first->subRoundDatas.empty());
    EXPECT_EQ(replay.GetRoundData(1), first);
    EXPECT_EQ(replay.GetRoundData(2)->roundIndex, 2);
    // A larger number goes to the next free position under its own number.
    Replay::RoundData* far = replay.GetRoundData(9);
    EXPECT_EQ(far->roundIndex, 9);
    EXPECT_EQ(replay.roundDatas.size(), 3u);
    EXPECT_EQ(replay.roundDatas[2].get(), far);
    // Numbers below 1 give null and must not append anything, which the unchanged size of 3
    // confirms.
    EXPECT_EQ(replay.GetRoundData(0), nullptr);
    EXPECT_EQ(replay.GetRoundData(-3), nullptr);
    EXPECT_EQ(replay.roundDatas.size(), 3u);
}

TEST_F(ReplayTest, StepsKeepTheirSideActionAndEntriesInOrder) {
    Replay replay;
    replay.AddDrawCard(1, 1, {Card(2), Card(0)});
    Replay::ActionList hits;
    hits.push_back(Hit(0, 2, 5, 9, false, "暴击"));
    hits.push_back(Hit(1, 2, 4, 4, true, ""));
    // Taken before the list is moved away. Moving a list of owning pointers keeps the entries at
    // their addresses, so the comparison below can prove that no copy was made.
    const Replay::ActionData* firstHit = hits[0].get();
    replay.AddAttack(1, 0, CCardBigBattle_Logic::ACT_MELEE_ATTACK, std::move(hits));
    replay.AddWinLose(1, 0);

    const auto& steps = replay.GetRoundData(1)->subRoundDatas;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]->roundIndex, 1);
    EXPECT_EQ(steps[0]->iSide, 1);
    EXPECT_EQ(steps[0]->action, 1);
    ASSERT_TRUE(steps[0]->list);
    ASSERT_EQ(steps[0]->list->size(), 2u);
    // A cast to a reference throws for the wrong entry type, so a mistake fails the test instead
    // of reading through null.
    EXPECT_EQ(dynamic_cast<Replay::CardData&>(*steps[0]->list->at(0)).card, Card(2));
    EXPECT_EQ(dynamic_cast<Replay::CardData&>(*steps[0]->list->at(1)).card, Card(0));
    EXPECT_EQ(steps[1]->action, 3);
    EXPECT_EQ(steps[1]->list->at(0).get(), firstHit);  // shared, never copied
    EXPECT_EQ(steps[2]->iSide, 0);
    EXPECT_EQ(steps[2]->action, 5);
    // A result step has no list at all, which is different from an empty one; code that walks
    // steps has to test for it.
    EXPECT_FALSE(steps[2]->list);
}

// Action 5, the stored result step, has no name of its own and reads as unknown, just like a
// number outside the range.
TEST(CCardBigBattle_ReplayNames, SideAndActionNames) {
    const std::vector<std::pair<int, const char*>> sides = {
        {0, "我方"}, {1, "敌方"}, {2, "未知阵营"}, {-1, "未知阵营"}};
    for (const auto& [side, name] : sides) EXPECT_EQ(Replay::SideString(side), name) << side;
    const std::vector<std::pair<int, const char*>> actions = {{1, "抽卡"},     {2, "魔法轰炸"},
                                                              {3, "近战突击"}, {4, "远程齐射"},
                                                              {5, "未知动作"}, {0, "未知动作"}};
    for (const auto& [action, name] : actions) {
        EXPECT_EQ(Replay::ActionString(action), name) << action;
    }
}

// The printed health is the one before the hit. The space after the damage stays even when there
// is no tag, so the expected lines end in a blank that an editor must not trim.
TEST_F(ReplayTest, CardListsAndHitLinesAsTheyArePrinted) {
    Replay::TDataList none;
    EXPECT_EQ(Replay::CardListString(none), "");
    Replay::TDataList drawn;
    drawn.push_back(std::make_unique<Replay::CardData>(Card(0)));
    EXPECT_EQ(Replay::CardListString(drawn), "card1101");
    drawn.push_back(std::make_unique<Replay::CardData>(Card(2)));
    EXPECT_EQ(Replay::CardListString(drawn), "card1101|card2101");

    EXPECT_EQ(Replay::ActionString(*Hit(0, 2, 5, 9, false, "暴击连击")),
              "    card1101(atk:7)攻击card2101(hp:9)造成伤害5 暴击连击");
    EXPECT_EQ(Replay::ActionString(*Hit(2, 1, 4, 4, true, "")),
              "    card2101(atk:9)攻击card1101(hp:4)造成伤害4(消灭) ");
    EXPECT_EQ(Replay::ActionString(*Hit(1, 0, 0, 6, false, "闪避")),
              "    card1101(atk:8)攻击card1101(hp:6)造成伤害0 闪避");
}

TEST_F(ReplayTest, ThePrintWalksEveryStepOnlyWhenTheGateIsOpen) {
    Replay replay;
    replay.AddDrawCard(1, 0, {Card(0), Card(1)});
    Replay::ActionList hits;
    hits.push_back(Hit(0, 2, 3, 5, false, ""));
    hits.push_back(Hit(1, 2, 2, 2, true, "暴击"));
    replay.AddAttack(1, 0, 4, std::move(hits));
    replay.AddDrawCard(2, 1, {Card(2)});
    {
        CDebug::Capture capture;
        replay.PlayWithDebugLog();
        EXPECT_EQ(capture.Text(),
                  "info: 第1回合 我方 抽卡 card1101|card1101\n"
                  "info: 第1回合 我方 远程齐射\n"
                  "info:     card1101(atk:7)攻击card2101(hp:5)造成伤害3 \n"
                  "info:     card1101(atk:8)攻击card2101(hp:2)造成伤害2(消灭) 暴击\n"
                  "info: 第2回合 敌方 抽卡 card2101\n");
    }
    for (int level : {0, 1, 2}) {
        CMain::logLevel = level;
        CDebug::Capture capture;
        replay.PlayWithDebugLog();
        // The single-step call is tested as well, since it must respect the log level when it is
        // used without PlayWithDebugLog.
        replay.PrintSubRoundData(*replay.roundDatas[0]->subRoundDatas[1]);
        EXPECT_EQ(capture.Text(), "") << level;
    }
}

}  // namespace
}  // namespace bigbattle_test
