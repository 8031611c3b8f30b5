// Whole battles over the sample tables, played headless by the debug loop with the
// computer on both sides, checked through the record stream the loop played.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "design_data/CDataTable.h"
#include "platform/random/Random.h"
#include "player/CRewardManager.h"
#include "tests/battle_rules/kit/RecordPrinter.h"
#include "tests/battle_rules/kit/SampleBattleData.h"

namespace {

struct Played {
    std::vector<FakeActionDataPtr> records;
    std::string text;  // every record as the loop took it, one line each
    std::string log;
    std::set<std::string> summoners;  // "side#id" of the summoner cards of a pro battle
};

class WholeBattleTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        CMain::logLevel = 1;  // errors only: the dead-loop report is one
    }

    // Plays the current battle in debug mode to its end, keeping every record.
    static Played Play(CCardBattle* battle) {
        Played played;
        if (!battle) {
            ADD_FAILURE() << "no battle";
            return played;
        }
        CCardBattleField* field = battle->battleField.get();
        for (auto* side : {field->blueBattleMaster.get(), field->redBattleMaster.get()}) {
            for (const auto& card : side->cardList) {
                if (card->cardDId == "8001")
                    played.summoners.insert(side->side + "#" + card->cardId);
            }
        }
        CCardBattleAction* queue = field->GetCardBattleAction();
        queue->batchObserver = [&played](const FakeActionList& batch) {
            for (const auto& record : batch) {
                played.records.push_back(record);
                played.text += battle_test::RecordText(*record) + "\n";
            }
        };
        battle->bDebugMode = true;
        {
            CDebug::Capture capture;
            CCardBattle::StartCardBattle();
            played.log = capture.Text();
        }
        queue->GetActionList();  // what the last pass left: the result
        queue->batchObserver = nullptr;
        return played;
    }

    // The stream shows every step: the opening, each turn start of each side in turn,
    // every acting hero placed (or summoned) in a record before it acts, and one result
    // at the very end that names the winner.
    static void CheckStream(const Played& played, const CCardBattleField& field) {
        ASSERT_FALSE(played.records.empty());
        EXPECT_EQ(played.log.find("死循环"), std::string::npos) << played.log;
        EXPECT_TRUE(field.isFinish);

        const auto& first = played.records.front();
        EXPECT_EQ(first->type, "RoundStepChange");
        ASSERT_NE(first->GetValue<FakeRoundStepData>(), nullptr);
        EXPECT_EQ(first->GetValue<FakeRoundStepData>()->step, 1);

        // The result comes last; only the computer's request to go on, which the finished
        // battle no longer answers, may follow it.
        size_t resultAt = played.records.size();
        int results = 0;
        for (size_t i = 0; i < played.records.size(); ++i) {
            if (played.records[i]->type != "BattleResult") continue;
            ++results;
            resultAt = i;
        }
        EXPECT_EQ(results, 1);
        ASSERT_LT(resultAt, played.records.size());
        EXPECT_EQ(played.records[resultAt]->side, field.isWin ? "blue" : "red");
        for (size_t i = resultAt + 1; i < played.records.size(); ++i) {
            EXPECT_EQ(played.records[i]->type, "EndAction");
        }

        const CCardBattleMaster& blue = *field.blueBattleMaster;
        const CCardBattleMaster& red = *field.redBattleMaster;
        if (field.isWin) {
            EXPECT_LE(red.masterHP, 0);
            EXPECT_GT(blue.masterHP, 0);
        } else {
            EXPECT_TRUE(blue.masterHP <= 0 ||
                        field.roundIndex >= CCardBattleDefine::ExpireRoundCount);
        }

        std::set<std::string> placed = played.summoners;
        int lastTurn = 0;
        std::string lastTurnSide;
        int turnStarts = 0;
        auto known = [&placed](const std::string& side, const std::string& id) {
            return placed.count(side + "#" + id) != 0;
        };
        for (size_t i = 0; i < played.records.size(); ++i) {
            const FakeActionData& r = *played.records[i];
            SCOPED_TRACE("record " + std::to_string(i) + ": " + battle_test::RecordText(r));
            if (auto p = r.GetValue<FakeRoundStepData>()) {
                EXPECT_GE(p->round, lastTurn);
                if (p->round > lastTurn) {
                    // A new turn starts with step 1 or 2, on the other side than the last.
                    EXPECT_TRUE(p->step == 1 || p->step == 2);
                    if (lastTurn > 0 && p->round > 2) {
                        EXPECT_NE(p->side, lastTurnSide);
                    }
                    lastTurnSide = p->side;
                    ++turnStarts;
                }
                lastTurn = p->round;
            } else if (auto p = r.GetValue<FakePlaceCardOper>()) {
                placed.insert(p->side + "#" + p->cardId);
            } else if (auto p = r.GetValue<FakeHeroSummonOper>()) {
                EXPECT_TRUE(known(p->side, p->heroId));
                if (!p->isConfirm) placed.insert(p->side + "#" + p->supperCardId);
            } else if (auto p = r.GetValue<FakeHeroUpgradeOper>()) {
                EXPECT_TRUE(known(p->side, p->heroId));
            } else if (auto p = r.GetValue<FakeHeroDoAttackOper>()) {
                EXPECT_TRUE(known(p->side, p->heroId)) << "an attacker never placed";
                for (const auto& d : p->dmgs) {
                    EXPECT_TRUE(known(d->side, d->heroId)) << "a target never placed";
                }
            }
        }
        EXPECT_EQ(lastTurn, field.turnIndex);
        EXPECT_EQ(turnStarts, field.turnIndex);
    }
};

TEST_F(WholeBattleTest, SpeedStageBattleRunsFromCreationToItsResult) {
    platform::Random::Seed(20261226);
    const Played played = Play(CCardBattle::CreateMainStorySpeedBattle(1));
    CCardBattleField* field = Field();
    ASSERT_NE(field, nullptr);
    CheckStream(played, *field);
    EXPECT_TRUE(field->blueBattleMaster->isAutoAction);
    // Only a win clears the stage.
    EXPECT_EQ(CMain::rewardMgr->GetLastGkaIndex(CDataTable::ZSYSTEMINDEX), field->isWin ? 1 : 0);
}

TEST_F(WholeBattleTest, ProStageBattleRunsFromCreationToItsResult) {
    platform::Random::Seed(4242);
    const Played played = Play(CCardBattle::CreateDMainStorySpeedBattle(1));
    CCardBattleField* field = Field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->battleType, CCardBattle::BATTLE_TYPE_PRO);
    CheckStream(played, *field);
    // Both summoners stood on their cell from the start.
    EXPECT_EQ(played.summoners.size(), 2u);
}

TEST_F(WholeBattleTest, TrainingBattlesOfManySeedsAllFinish) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random::Seed(seed);
        const Played played = Play(CCardBattle::CreateTrainSpeedBattle(
            {CCardElement("1003", 0, 2), CCardElement("2003", 0, 2), CCardElement("3001", 0, 1)},
            {}, {CCardElement("1901", 0, 2), CCardElement("2901", 0, 2)}, {}));
        CheckStream(played, *Field());
        CCardBattle::EndCardBattle();
    }
}

TEST_F(WholeBattleTest, AutomaticSummonsShowInTheStream) {
    // "1006" reaches its maximum level after two kills and then calls its super card
    // "5001" from the hand; the enemy offers many weak heroes to kill.
    int summons = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random::Seed(seed);
        const Played played = Play(CCardBattle::CreateTrainSpeedBattle(
            {CCardElement("1006", 0, 2), CCardElement("5001", 0, 2), CCardElement("2003", 0, 2)},
            {}, {CCardElement("1901", 0, 5), CCardElement("2901", 0, 5)}, {}));
        CheckStream(played, *Field());
        for (const auto& r : played.records) {
            if (auto p = r->GetValue<FakeHeroSummonOper>()) summons += !p->isConfirm;
        }
        CCardBattle::EndCardBattle();
    }
    EXPECT_GT(summons, 0);
}

TEST_F(WholeBattleTest, SameSeedGivesTheSameStreamAndResult) {
    auto run = [](uint64_t seed) {
        platform::Random::Seed(seed);
        const Played played = Play(CCardBattle::CreateTrainSpeedBattle(
            {CCardElement("1003", 1, 2), CCardElement("2003", 0, 2), CCardElement("3001", 0, 2)},
            {CXMangElement("10001", 1)},
            {CCardElement("1903", 0, 2), CCardElement("2903", 0, 2), CCardElement("3002", 0, 1)},
            {}));
        const bool win = Field()->isWin;
        CCardBattle::EndCardBattle();
        return played.text + (win ? "won" : "lost");
    };
    for (uint64_t seed : {7u, 99u}) {
        SCOPED_TRACE(seed);
        const std::string once = run(seed);
        EXPECT_GT(once.size(), 100u);
        EXPECT_EQ(run(seed), once);
    }
}

}  // namespace

namespace {

// The first hero attack of a skill in a stream, or null.
std::shared_ptr<FakeHeroDoAttackOper> FirstAttackOf(const Played& played,
                                                    const std::string& skill) {
    for (const auto& record : played.records) {
        auto attack = record->GetValue<FakeHeroDoAttackOper>();
        if (attack && record->type == "HeroDoAttack" && attack->skillName == skill &&
            !attack->dmgs.empty()) {
            return attack;
        }
    }
    return nullptr;
}

TEST_F(WholeBattleTest, ASkillRowChangedInTheMiddleOfItsSheetIsSeenByTheNextBattle) {
    auto run = [] {
        platform::Random::Seed(7);
        Played played = Play(CCardBattle::CreateTrainSpeedBattle(
            {CCardElement("1012", 0, 2), CCardElement("2009", 0, 2)}, {},
            {CCardElement("1009", 1, 2), CCardElement("2004", 1, 2)}, {}));
        CCardBattle::EndCardBattle();
        return played;
    };
    const Played before = run();
    const auto attack = FirstAttackOf(before, "重拳");
    ASSERT_NE(attack, nullptr) << before.text;
    const int damage = attack->dmgs.front()->dmg;
    ASSERT_GT(damage, 0);

    // The sheet is read anew with the same rows in the same order, but for the punch's
    // rows, which now strike three times as hard; the sheet keeps its size.
    const auto rows = CCardHeroSkillDesignData::arrayDesignData;
    const std::size_t size = rows.size();
    CCardHeroSkillDesignData::Reset();
    int changed = 0;
    std::size_t at = 0;
    std::size_t firstChangedAt = 0;
    for (const auto& [key, row] : rows) {
        auto copy = std::make_shared<CCardHeroSkillDesignDataDetail>(*row);
        if (copy->SkillName == "重拳") {
            copy->SkillPowAtk = std::to_string(3 * std::stoi(copy->SkillPowAtk));
            if (changed++ == 0) firstChangedAt = at;
        }
        CCardHeroSkillDesignData::AddRow(key, std::move(copy));
        ++at;
    }
    ASSERT_GT(changed, 0);
    ASSERT_GT(firstChangedAt, 0u) << "the changed row is not the sheet's first";
    ASSERT_LT(firstChangedAt + static_cast<std::size_t>(changed), size)
        << "the changed rows are not in the middle";
    ASSERT_EQ(CCardHeroSkillDesignData::arrayDesignData.size(), size);

    const Played after = run();
    const auto stronger = FirstAttackOf(after, "重拳");
    ASSERT_NE(stronger, nullptr) << after.text;
    EXPECT_GT(stronger->dmgs.front()->dmg, damage) << after.text;
}

}  // namespace
