// Many whole training battles, the computer on both sides, played headless by the debug
// loop over the sample tables: every pairing of stage lineups must reach a result, a
// battle that runs into the loop's pass limit is reported as stuck and never counted,
// and fixed pairings from fixed seeds keep their number of blue wins.

#include <gtest/gtest.h>

#include <cstdint>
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
#include "design_data/CDataTableHelper.h"
#include "platform/random/Random.h"
#include "tests/battle_rules/kit/SampleBattleData.h"

namespace {

// One side's cards and star gems, with a name for reports.
struct Lineup {
    std::string name;
    std::vector<CCardElement> cards;
    std::vector<CXMangElement> stars;
};

std::string CardsText(const std::vector<CCardElement>& cards,
                      const std::vector<CXMangElement>& stars) {
    std::string text;
    for (const auto& c : cards) {
        text += (text.empty() ? "" : " ") + c.did + "*" + std::to_string(c.cnt);
        if (c.star) text += "@" + std::to_string(c.star);
    }
    for (const auto& s : stars) text += " star " + s.did + "*" + std::to_string(s.cnt);
    return text.empty() ? "no cards" : text;
}

std::string Describe(const Lineup& lineup) {
    return lineup.name + " [" + CardsText(lineup.cards, lineup.stars) + "]";
}

// A stage's enemy lineup, or a lineup without cards when the stage has no row.
Lineup StageLineup(const char* line, int systemIndex, int gkaIndex) {
    return {std::string(line) + " " + std::to_string(gkaIndex),
            CDataTableHelper::GetGkaEnemyCardGroup(systemIndex, gkaIndex),
            CDataTableHelper::GetGkaXMangEquiped(systemIndex, gkaIndex)};
}

// The enemy lineups of every stage of the sample stage lines, in line order.
std::vector<Lineup> SampleStageLineups() {
    struct Line {
        const char* name;
        int systemIndex;
    };
    std::vector<Lineup> lineups;
    for (const Line& line :
         {Line{"main", CDataTable::ZSYSTEMINDEX}, Line{"upgrade", CDataTable::QSYSTEMINDEX},
          Line{"evolution", CDataTable::JSYSTEMINDEX}, Line{"big battle", CDataTable::XSYSTEMINDEX},
          Line{"4v4", CDataTable::DZSYSTEMINDEX}}) {
        for (int gka = 1; CDataTableHelper::GetXMLCardElemets(line.systemIndex, gka); ++gka) {
            Lineup lineup = StageLineup(line.name, line.systemIndex, gka);
            if (!lineup.cards.empty()) lineups.push_back(std::move(lineup));
        }
    }
    return lineups;
}

// What one battle came to.
struct Outcome {
    bool finished = false;
    bool win = false;
    bool deadLoopLogged = false;
    int passes = 0;  // passes of the debug loop that found records
    int rounds = 0;
    int blueHp = 0;
    int redHp = 0;
    std::string errors;  // the error log of the battle
};

// Starts the current battle in debug mode, so the loop plays it inside the start, and
// reads what it came to; the battle stays current.
Outcome PlayCurrent() {
    Outcome out;
    CCardBattleField* field = CCardBattle::GetCardBattleField();
    if (!field) {
        ADD_FAILURE() << "no battle";
        return out;
    }
    CCardBattleAction* queue = field->GetCardBattleAction();
    queue->batchObserver = [&out](const FakeActionList&) { ++out.passes; };
    CCardBattle::GetInstance()->bDebugMode = true;
    {
        CDebug::Capture capture;
        CCardBattle::StartCardBattle();
        out.errors = capture.Text();
        out.deadLoopLogged = capture.Contains("死循环");
    }
    queue->batchObserver = nullptr;
    out.finished = field->isFinish;
    out.win = field->isWin;
    out.rounds = field->roundIndex;
    out.blueHp = field->blueBattleMaster ? field->blueBattleMaster->masterHP : 0;
    out.redHp = field->redBattleMaster ? field->redBattleMaster->masterHP : 0;
    return out;
}

Outcome PlayTraining(uint64_t seed, const Lineup& blue, const Lineup& red) {
    platform::Random::Seed(seed);
    CCardBattle* battle =
        CCardBattle::CreateTrainSpeedBattle(blue.cards, blue.stars, red.cards, red.stars);
    if (!battle) {
        ADD_FAILURE() << "no battle for seed " << seed;
        return {};
    }
    Outcome out = PlayCurrent();
    CCardBattle::EndCardBattle();
    return out;
}

// Wins, losses and the battles that never ended, each reported with what replays it.
struct Tally {
    int wins = 0;
    int losses = 0;
    int maxPasses = 0;
    std::vector<std::string> stuck;

    void Add(const Outcome& out, const std::string& replay) {
        if (out.passes > maxPasses) maxPasses = out.passes;
        if (!out.finished) {
            stuck.push_back(replay + ": no result after " + std::to_string(out.passes) +
                            " passes, round " + std::to_string(out.rounds) + "\n" + out.errors);
        } else if (out.win) {
            ++wins;
        } else {
            ++losses;
        }
    }
};

std::string Replay(uint64_t seed, const Lineup& blue, const Lineup& red) {
    return "seed " + std::to_string(seed) + ", blue " + Describe(blue) + " against red " +
           Describe(red);
}

// A finished battle has exactly the result its summoners show: blue wins only with the
// red summoner beaten and its own standing; blue loses when beaten or out of rounds.
void CheckResult(const Outcome& out, const std::string& replay) {
    if (!out.finished) return;
    EXPECT_FALSE(out.deadLoopLogged) << replay;
    if (out.win) {
        EXPECT_TRUE(out.redHp <= 0 && out.blueHp > 0)
            << replay << ": won with blue " << out.blueHp << " red " << out.redHp;
    } else {
        EXPECT_TRUE(out.blueHp <= 0 || out.rounds >= CCardBattleDefine::ExpireRoundCount)
            << replay << ": lost with blue " << out.blueHp << " in round " << out.rounds;
    }
}

class ManyBattlesTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        CMain::logLevel = 1;  // errors only: the dead-loop report is one
    }
};

// --- Every pairing comes to a result ---

TEST_F(ManyBattlesTest, ThousandStageLineupBattlesAllFinish) {
    const std::vector<Lineup> lineups = SampleStageLineups();
    ASSERT_GE(lineups.size(), 10u) << "the sample stage lines hold too few lineups";
    // The battles walk the ordered pairs of lineups evenly, each from its own seed.
    constexpr uint64_t kBattles = 1000;
    const uint64_t pairs = lineups.size() * lineups.size();
    Tally tally;
    for (uint64_t k = 0; k < kBattles; ++k) {
        const uint64_t pair = k * pairs / kBattles;
        const Lineup& blue = lineups[pair / lineups.size()];
        const Lineup& red = lineups[pair % lineups.size()];
        const uint64_t seed = 1 + k;
        const std::string replay = Replay(seed, blue, red);
        const Outcome out = PlayTraining(seed, blue, red);
        EXPECT_TRUE(out.finished) << replay << " never ended";
        CheckResult(out, replay);
        // The computer aims only where its target cells allow, so the rules take the aim.
        EXPECT_EQ(out.errors.find("无法被攻击"), std::string::npos) << replay << "\n" << out.errors;
        tally.Add(out, replay);
    }
    EXPECT_EQ(tally.wins + tally.losses + static_cast<int>(tally.stuck.size()),
              static_cast<int>(kBattles));
    for (const std::string& s : tally.stuck) ADD_FAILURE() << "stuck: " << s;
    // Both sides of the pairings win some: a one-sided count means the result is not
    // read from the battle.
    EXPECT_GT(tally.wins, 0);
    EXPECT_GT(tally.losses, 0);
    RecordProperty("blue_wins", tally.wins);
    RecordProperty("most_passes", tally.maxPasses);
}

// --- A battle that never ends is stuck, not won ---

TEST_F(ManyBattlesTest, BattleWithoutTurnsIsReportedStuckAndNotAWin) {
    // A field of no known battle type starts but never opens a turn: neither side can
    // act, so the debug loop spends all its passes. Its win flag is raised beforehand to
    // show the count looks at the end of the battle first.
    const Lineup blue{"fixture swordsmen", {CCardElement("1003", 0, 2)}, {}};
    const Lineup red{"fixture slimes", {CCardElement("1901", 0, 2)}, {}};
    platform::Random::Seed(5);
    CCardBattle* battle =
        CCardBattle::CreateTrainSpeedBattle(blue.cards, blue.stars, red.cards, red.stars);
    ASSERT_NE(battle, nullptr);
    battle->battleField->battleType = 0;
    battle->battleField->isWin = true;
    const Outcome out = PlayCurrent();
    CCardBattle::EndCardBattle();

    EXPECT_FALSE(out.finished);
    EXPECT_TRUE(out.deadLoopLogged) << out.errors;
    Tally tally;
    tally.Add(out, Replay(5, blue, red));
    EXPECT_EQ(tally.wins, 0);
    EXPECT_EQ(tally.losses, 0);
    ASSERT_EQ(tally.stuck.size(), 1u);
    // The report names what replays the battle.
    for (const char* part :
         {"seed 5", "fixture swordsmen", "1003*2", "fixture slimes", "1901*2", "死循环"}) {
        EXPECT_NE(tally.stuck[0].find(part), std::string::npos) << part << " in " << tally.stuck[0];
    }
}

TEST_F(ManyBattlesTest, PlayedBattleIsCountedByItsResult) {
    // The same count over battles that do end: each lands in wins or losses as its field
    // says, none in stuck.
    const Lineup strong{
        "fixture giants", {CCardElement("1006", 2, 2), CCardElement("2011", 2, 2)}, {}};
    const Lineup weak{"fixture slimes", {CCardElement("1901", 0, 1)}, {}};
    struct Case {
        const Lineup* blue;
        const Lineup* red;
        bool blueWins;
    };
    for (const Case& c : {Case{&strong, &weak, true}, Case{&weak, &strong, false}}) {
        const std::string replay = Replay(3, *c.blue, *c.red);
        SCOPED_TRACE(replay);
        const Outcome out = PlayTraining(3, *c.blue, *c.red);
        ASSERT_TRUE(out.finished);
        CheckResult(out, replay);
        Tally tally;
        tally.Add(out, replay);
        EXPECT_TRUE(tally.stuck.empty());
        EXPECT_EQ(tally.wins, c.blueWins ? 1 : 0);
        EXPECT_EQ(tally.losses, c.blueWins ? 0 : 1);
    }
}

// --- Golden win counts ---

struct GoldenRow {
    const char* name;
    Lineup blue;
    Lineup red;
    uint64_t firstSeed;
    int battles;
    int blueWins;  // the pinned count
};

Lineup Deck(const char* name, std::vector<CCardElement> cards,
            std::vector<CXMangElement> stars = {}) {
    return {name, std::move(cards), std::move(stars)};
}

TEST_F(ManyBattlesTest, FixedPairingsKeepTheirWinCounts) {
    const Lineup swordsmen =
        Deck("swordsmen and archers",
             {CCardElement("1003", 0, 2), CCardElement("2003", 0, 2), CCardElement("3001", 0, 1)});
    const Lineup berserkers =
        Deck("berserkers and apprentices",
             {CCardElement("1004", 0, 2), CCardElement("2002", 0, 2), CCardElement("3001", 0, 2)});
    const Lineup assassins =
        Deck("paired assassins",
             {CCardElement("2007", 0, 2), CCardElement("2008", 0, 2), CCardElement("1001", 0, 1)});
    const Lineup skeletons =
        Deck("skeleton warriors and druids",
             {CCardElement("1007", 1, 2), CCardElement("2010", 1, 2), CCardElement("3008", 0, 1)});
    const Lineup werewolves =
        Deck("werewolves and frost witches",
             {CCardElement("1009", 1, 2), CCardElement("2004", 1, 2), CCardElement("3006", 0, 1)});
    const Lineup monks =
        Deck("monks and necromancers with a star gem",
             {CCardElement("1012", 0, 2), CCardElement("2009", 0, 2), CCardElement("3007", 0, 1)},
             {CXMangElement("10008", 1)});
    const std::vector<GoldenRow> rows = {
        {"mirror of swordsmen and archers", swordsmen, swordsmen, 1, 40, 22},
        {"swordsmen against berserkers", swordsmen, berserkers, 1, 40, 24},
        {"assassins against monks", assassins, monks, 1, 40, 22},
        {"skeleton warriors against assassins", skeletons, assassins, 1, 40, 17},
        {"skeleton warriors against werewolves", skeletons, werewolves, 1, 40, 12},
        {"mirror of monks with star gems", monks, monks, 1, 40, 25},
        {"main 7 against main 10", StageLineup("main", CDataTable::ZSYSTEMINDEX, 7),
         StageLineup("main", CDataTable::ZSYSTEMINDEX, 10), 1000, 40, 37},
        {"main 19 against main 14", StageLineup("main", CDataTable::ZSYSTEMINDEX, 19),
         StageLineup("main", CDataTable::ZSYSTEMINDEX, 14), 1000, 40, 20},
        {"big battle 4 against upgrade 6", StageLineup("big battle", CDataTable::XSYSTEMINDEX, 4),
         StageLineup("upgrade", CDataTable::QSYSTEMINDEX, 6), 1000, 40, 16},
        {"main 22 against big battle 6", StageLineup("main", CDataTable::ZSYSTEMINDEX, 22),
         StageLineup("big battle", CDataTable::XSYSTEMINDEX, 6), 1000, 40, 24},
    };
    for (const GoldenRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.blue.cards.empty()) << row.blue.name;
        ASSERT_FALSE(row.red.cards.empty()) << row.red.name;
        Tally tally;
        for (int i = 0; i < row.battles; ++i) {
            const uint64_t seed = row.firstSeed + static_cast<uint64_t>(i);
            const std::string replay = Replay(seed, row.blue, row.red);
            const Outcome out = PlayTraining(seed, row.blue, row.red);
            CheckResult(out, replay);
            tally.Add(out, replay);
        }
        for (const std::string& s : tally.stuck) ADD_FAILURE() << "stuck: " << s;
        EXPECT_EQ(tally.wins, row.blueWins)
            << "\"" << row.name << "\": blue won " << tally.wins << " of " << row.battles
            << " battles from seeds " << row.firstSeed << " to "
            << row.firstSeed + static_cast<uint64_t>(row.battles) - 1 << ", pinned at "
            << row.blueWins << ".\n"
            << "This count is a golden value: it moves only when the battle rules, the computer "
               "player, the random generator or the sample tables change how these battles "
               "play. If such a change is on purpose, set this row's count to "
            << tally.wins
            << " in the same commit and name there the rule that changed; if nothing was meant "
               "to change how battles play, the new count is a fault to find.";
    }
}

}  // namespace
