/*
 * Tests the queue that hands out stage pairs and the runner that plays them. The queue tests walk
 * each way of filling it and then push the range to the limits of int. The runner tests stage
 * three lineups, configure a dialog through Runner and step it until isFinish. A pair takes one
 * frame and consists of twenty battles, and a last frame writes the result, so a run of k pairs
 * ends on frame k + 1. Battles are random, so the tests check totals and rebuild the expected
 * texts from the scores the run produced.
 */
#include "debug_tools/CSpeedDebugDialog_SpeedVS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "tests/debug_tools/SpeedDebugTestScene.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;
using Kind = CSpeedDebugPairQueue::Kind;

// Walks the queue to its end, checking Remaining() against what is left at every step.
Pairs Walk(CSpeedDebugPairQueue& q, size_t cap = 1000) {
    Pairs out;
    // The cap turns a queue that never empties into a failed comparison instead of an endless
    // loop.
    while (q.HasPair() && out.size() < cap) {
        out.push_back(q.Front());
        q.PopFront();
    }
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Names of the staged front-row cards, so the fixtures follow the card table.
std::vector<std::string> FrontCardNames() {
    // Reads the card table as it is now, so the scene has to be staged before this is called.
    std::vector<std::string> names;
    for (const auto& [id, row] : CCardDesignData::GetList())
        if (row->Type == "1") names.push_back(row->Name);
    return names;
}

}  // namespace

// ---- the pair queue ----

TEST(CSpeedDebugPairQueue, WalksEachKindInOrder) {
    struct Case {
        const char* name;
        std::function<void(CSpeedDebugPairQueue&)> fill;
        Pairs expected;
    };
    // Ordered pairs run through the first stage slowly and the second quickly, leaving out an
    // entry paired with itself. Lists compare positions, not values, so {2, 2} still yields two
    // pairs. A range with one stage or a reversed range yields none. SetTens(3) stands for the
    // stages 10, 20 and 30.
    const std::vector<Case> cases = {
        {"range 1..3",
         [](auto& q) { q.SetRange(Kind::Ordered, 1, 3); },
         {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}}},
        {"range of one stage", [](auto& q) { q.SetRange(Kind::Ordered, 4, 4); }, {}},
        {"range end below start", [](auto& q) { q.SetRange(Kind::Ordered, 5, 2); }, {}},
        {"list by position",
         [](auto& q) {
             q.SetList(Kind::Ordered, {7, 3, 9});
         },
         {{7, 3}, {7, 9}, {3, 7}, {3, 9}, {9, 7}, {9, 3}}},
        {"list with a repeated stage",
         [](auto& q) {
             q.SetList(Kind::Ordered, {2, 2});
         },
         {{2, 2}, {2, 2}}},
        {"diagonal", [](auto& q) { q.SetRange(Kind::Diagonal, 2, 4); }, {{2, 2}, {3, 3}, {4, 4}}},
        {"tens",
         [](auto& q) { q.SetTens(Kind::Ordered, 3); },
         {{10, 20}, {10, 30}, {20, 10}, {20, 30}, {30, 10}, {30, 20}}},
        {"explicit",
         [](auto& q) {
             q.SetPairs({{1, 5}, {5, 1}});
         },
         {{1, 5}, {5, 1}}},
    };
    for (const Case& c : cases) {
        CSpeedDebugPairQueue q;
        c.fill(q);
        EXPECT_EQ(q.Remaining(), static_cast<int64_t>(c.expected.size())) << c.name;
        Pairs walked;
        while (q.HasPair() && walked.size() < 100) {
            walked.push_back(q.Front());
            q.PopFront();
            // Remaining must fall by one per pop; for the range 1..3 it goes from 6 down to 0.
            EXPECT_EQ(q.Remaining(), static_cast<int64_t>(c.expected.size() - walked.size()))
                << c.name << " after " << walked.size();
        }
        EXPECT_EQ(walked, c.expected) << c.name;
    }
}

TEST(CSpeedDebugPairQueue, AnyRangeCostsNoMemoryOfItsPairs) {
    CSpeedDebugPairQueue q;
    // The last stage is INT_MAX itself, so stepping past the end of the range must not overflow
    // int. Six pairs also prove that the walk stops there.
    q.SetRange(Kind::Ordered, INT_MAX - 2, INT_MAX);
    EXPECT_EQ(Walk(q), (Pairs{{INT_MAX - 2, INT_MAX - 1},
                              {INT_MAX - 2, INT_MAX},
                              {INT_MAX - 1, INT_MAX - 2},
                              {INT_MAX - 1, INT_MAX},
                              {INT_MAX, INT_MAX - 2},
                              {INT_MAX, INT_MAX - 1}}));

    q.SetRange(Kind::Ordered, 1, INT_MAX);
    // Held as int64_t because the product, about 4.6e18, is far beyond int but still below
    // INT64_MAX.
    const int64_t n = INT_MAX;
    EXPECT_EQ(q.Remaining(), n * (n - 1));
    q.PopFront();
    EXPECT_EQ(q.Remaining(), n * (n - 1) - 1);

    // The full int range has 2^32 stages and so 2^64 - 2^32 ordered pairs, which is why Remaining
    // is capped. The fronts show that the walk itself still moves on by one pair.
    q.SetRange(Kind::Ordered, INT_MIN, INT_MAX);
    EXPECT_EQ(q.Remaining(), INT64_MAX) << "more pairs than int64 holds";
    EXPECT_EQ(q.Front(), (std::pair<int, int>{INT_MIN, INT_MIN + 1}));
    q.PopFront();
    EXPECT_EQ(q.Front(), (std::pair<int, int>{INT_MIN, INT_MIN + 2}));
    q.Clear();
    EXPECT_FALSE(q.HasPair());
}

// ---- the runner ----

class SpeedVSTest : public SpeedDebugTestScene {
protected:
    // The base SetUp goes first because the card names are read from the tables it stages. Four
    // names are needed since main_ uses indexes 0 to 3. Standard stage 2 gets an empty lineup on
    // purpose, for the test that skips it.
    void SetUp() override {
        SpeedDebugTestScene::SetUp();
        names_ = FrontCardNames();
        ASSERT_GE(names_.size(), 4u);
        // Three main-line stages of clearly different strength.
        main_ = {{"1", names_[0] + ",0,1"},
                 {"2", names_[1] + ",2,2|" + names_[2] + ",2,2"},
                 {"3", names_[3] + ",3,3|" + names_[1] + ",3,3|" + names_[2] + ",3,3"}};
        UseStages({{"zsystem_gka", MainLine(main_)},
                   {"qsystem_gka", Evolution(main_)},
                   {"jsystem_gka", Evolution(main_)},
                   {"tsystem_gka", Standard({{"1", main_[1].second}, {"2", ""}})}});
    }
    // Sets the fields before any Step, because the first frame already starts the run with them.
    // Returns null if the dialog cannot be made, so callers assert on it.
    CSpeedDebugDialog_SpeedVS* Runner(int start, int end, const std::string& type, int system = 1) {
        auto* r = Make<CSpeedDebugDialog_SpeedVS>(CSpeedDebugDialog_SpeedVS::kTemplate);
        if (!r) return nullptr;
        r->batchVSStartI = start;
        r->batchVSEndI = end;
        r->vsType = type;
        r->systemIndex = system;
        return r;
    }
    // Frames until the runner finished (at most cap); the frames it took.
    static int RunToEnd(CSpeedDebugDialog_SpeedVS* r, int cap = 200) {
        // The finishing frame is included in the count, so a run without pairs returns 1. A run
        // that outlasts the cap returns -1.
        for (int f = 1; f <= cap; ++f) {
            Step();
            if (r->isFinish) return f;
        }
        return -1;
    }
    // Sums won and lost battles over all entries. A pair is credited to its first stage alone, so
    // each pair adds 20, not 40.
    static int Played(const CSpeedDebugDialog_SpeedVS& r) {
        int total = 0;
        for (size_t e = 0; e < r.scores.size(); ++e) total += r.scores[e] + r.scores2[e];
        return total;
    }
    std::string CardsOf(int stage) const { return main_[static_cast<size_t>(stage - 1)].second; }

    std::vector<std::string> names_;
    // Stage id and lineup, in stage order from 1; CardsOf relies on that order when it turns a
    // stage into an index.
    std::vector<std::pair<std::string, std::string>> main_;
};

TEST_F(SpeedVSTest, RangeRunScoresOnePairAFrameAndEndsWithTheRanking) {
    auto* r = Runner(1, 3, "");
    ASSERT_NE(r, nullptr);
    std::vector<int> played;
    std::string copyBeforeEnd;
    for (int f = 0; f < 50 && !r->isFinish; ++f) {
        Step();
        played.push_back(Played(*r));
        // The finishing frame replaces the pair lines with the ranking, so the last text before it
        // is kept for the checks below.
        if (!r->isFinish) copyBeforeEnd = r->CopyText();
    }
    ASSERT_TRUE(r->isFinish);
    // Six pairs of twenty battles, one pair a frame, then the finishing frame.
    EXPECT_EQ(played, (std::vector<int>{20, 40, 60, 80, 100, 120, 120}));
    ASSERT_EQ(r->scores.size(), 3u);
    // Each stage comes first in two of the six pairs, which makes 2 * 20 battles.
    for (size_t e = 0; e < 3; ++e) EXPECT_EQ(r->scores[e] + r->scores2[e], 40) << e;

    // The per-pair lines while the run went on: both directions add up to the score.
    const std::regex line(
        "第(\\d+)关vs第(\\d+)关的比分是(\\d+):(\\d+) 先手(\\d+):(\\d+) 后手(\\d+):(\\d+)");
    const auto pairLines = Lines(copyBeforeEnd);
    ASSERT_EQ(pairLines.size(), 6u) << copyBeforeEnd;
    const Pairs order{{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};
    std::vector<int> wins(3, 0);
    for (size_t k = 0; k < pairLines.size(); ++k) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(pairLines[k], m, line)) << pairLines[k];
        auto n = [&m](int g) { return std::stoi(m[g].str()); };
        EXPECT_EQ(std::make_pair(n(1), n(2)), order[k]);
        // Groups 3 and 4 are the totals, 5 and 6 the ten battles moving first, 7 and 8 the ten
        // moving second. A line with 6:4 and 3:7 must read 9:11.
        EXPECT_EQ(n(3), n(5) + n(7)) << pairLines[k];
        EXPECT_EQ(n(4), n(6) + n(8)) << pairLines[k];
        EXPECT_EQ(n(5) + n(6), 10) << pairLines[k];
        EXPECT_EQ(n(7) + n(8), 10) << pairLines[k];
        // Only the first stage of the line gets the wins; the second one's share is not added to
        // its score.
        wins[static_cast<size_t>(n(1) - 1)] += n(3);
    }
    EXPECT_EQ(wins, r->scores);

    // The display: one line per stage, then the finish mark.
    std::string display = "积分:\n";
    for (int e = 0; e < 3; ++e)
        display += "[" + std::to_string(e + 1) + "] " + std::to_string(r->scores[e]) + " / 40\n";
    EXPECT_EQ(r->InfoText(), display + "[完成]");

    // The copy field: the stages' lineups, weakest first, ties by stage.
    std::vector<int> stages{1, 2, 3};
    // A stable sort keeps equal scores in stage order, and the index is a - 1 because entry 0 is
    // stage 1.
    std::stable_sort(stages.begin(), stages.end(),
                     [r](int a, int b) { return r->scores[a - 1] < r->scores[b - 1]; });
    std::string ranking;
    for (int s : stages) ranking += CardsOf(s) + "\n";
    EXPECT_EQ(r->CopyText(), ranking);
    EXPECT_TRUE(r->isUpdateDisabled);
}

TEST_F(SpeedVSTest, RangeOfOneStageFinishesAtOnce) {
    auto* r = Runner(2, 2, "");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(RunToEnd(r), 1);
    // A single stage has no opponent but still gets its entry, with 0 battles played.
    EXPECT_EQ(r->InfoText(), "积分:\n[2] 0 / 0\n[完成]");
    EXPECT_EQ(r->CopyText(), CardsOf(2) + "\n");
}

TEST_F(SpeedVSTest, SingleRunScoresBothStagesUnderTheirOwnLabels) {
    // Start lies above end here. A single run takes them as two stages, not as a range, so entry 0
    // is stage 3 and entry 1 is stage 1.
    auto* r = Runner(3, 1, "single");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(RunToEnd(r), 3);
    ASSERT_EQ(r->scores.size(), 2u);
    EXPECT_EQ(r->scores[0] + r->scores2[0], 20);
    EXPECT_EQ(r->scores[1] + r->scores2[1], 20);
    const std::string display = "积分:\n[3] " + std::to_string(r->scores[0]) + " / 20\n[1] " +
                                std::to_string(r->scores[1]) + " / 20\n[完成]";
    EXPECT_EQ(r->InfoText(), display);
    const std::string a = CardsOf(3) + "\n", b = CardsOf(1) + "\n";
    // Strictly less, so a tie keeps stage 3 first, in the order of the entries.
    EXPECT_EQ(r->CopyText(), r->scores[1] < r->scores[0] ? b + a : a + b);
}

TEST_F(SpeedVSTest, DequeRunLabelsEntriesByListPosition) {
    auto* r = Runner(1, 3, "deque");
    ASSERT_NE(r, nullptr);
    // The list decides the entries: two scores result although start and end span three stages.
    r->paramDQ = {3, 1};
    EXPECT_EQ(RunToEnd(r), 3);
    ASSERT_EQ(r->scores.size(), 2u);
    EXPECT_EQ(r->EntryLabel(0), 3);
    EXPECT_EQ(r->EntryLabel(1), 1);
    EXPECT_EQ(r->scores[0] + r->scores2[0], 20);
    EXPECT_EQ(r->scores[1] + r->scores2[1], 20);
    EXPECT_NE(r->InfoText().find("[3] "), std::string::npos) << r->InfoText();
}

TEST_F(SpeedVSTest, OtherSystemsKeepThePairLinesUnderAHeading) {
    CDebug::Capture log;
    auto* r = Runner(1, 2, "", 2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(RunToEnd(r), 3);
    const auto lines = Lines(r->CopyText());
    ASSERT_EQ(lines.size(), 3u) << r->CopyText();
    EXPECT_EQ(lines[0], "其他玩法系统比分细节:");
    // Searching backwards from position 0 can only match at the start of the line, so this tests
    // the prefix.
    EXPECT_EQ(lines[1].rfind("第1关vs第2关的比分是", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("第2关vs第1关的比分是", 0), 0u) << lines[2];
    EXPECT_TRUE(log.Contains("其他玩法系统比分细节:"));
}

TEST_F(SpeedVSTest, StandardAgainstEvolutionSkipsAStandardStageWithoutLineup) {
    CDebug::Capture log;
    auto* r = Runner(1, 2, "tVSj", 3);
    ASSERT_NE(r, nullptr);
    // The stages are paired with their own number, 1 with 1 and 2 with 2. The skipped second pair
    // still uses up its frame.
    EXPECT_EQ(RunToEnd(r), 3);
    const auto lines = Lines(r->InfoText());
    ASSERT_EQ(lines.size(), 2u) << r->InfoText();
    EXPECT_EQ(lines[0], "标准关 VS 进阶关 (分数越接近越GOOD)");
    const std::regex line("第1关 (\\d+):(\\d+) 平局:(\\d+)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[1], m, line)) << lines[1];
    // Battles that ran out are already part of the two scores, so the third number is not added to
    // the twenty.
    EXPECT_EQ(std::stoi(m[1].str()) + std::stoi(m[2].str()), 20);
    EXPECT_LE(std::stoi(m[3].str()), 20);
    EXPECT_EQ(r->CopyText(), lines[1] + "\n");
    EXPECT_TRUE(log.Contains("TvsJ 1vs1"));
    EXPECT_TRUE(log.Contains("error: 配置不足"));
    EXPECT_FALSE(log.Contains("TvsJ 2vs2"));
}

TEST_F(SpeedVSTest, AgainRestartsTheRunAndReturnDestroysTheRunner) {
    auto* r = Runner(1, 2, "");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(RunToEnd(r), 3);
    platform::Image* again = r->againButton.Get();
    platform::Image* back = r->returnButton.Get();
    // Both buttons are looked up once and back is used after the restart, so a restart must keep
    // the same button objects.
    ASSERT_NE(again, nullptr);
    ASSERT_NE(back, nullptr);

    ui_test::TapAt(ui_test::ScreenPointOf(again->object()));
    EXPECT_FALSE(r->isFinish);
    // The bound is below 40 instead of exactly 0, which leaves room for a pair played while the
    // tap is handled.
    EXPECT_LT(Played(*r), 40) << "fresh scores";
    EXPECT_GT(RunToEnd(r), 0);
    EXPECT_EQ(Played(*r), 40);

    platform::Handle<CSpeedDebugDialog_SpeedVS> handle(r);
    ui_test::TapAt(ui_test::ScreenPointOf(back->object()));
    Step();
    EXPECT_FALSE(handle.Get());
}

TEST_F(SpeedVSTest, RangeTooWideForScoresIsRefused) {
    CDebug::Capture log;
    // The queue could walk such a range without storing it, but the scores need one entry per
    // stage, over two billion of them. The run ends on its first frame with no entries and an
    // empty score list.
    auto* r = Runner(1, INT_MAX, "");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(RunToEnd(r), 1);
    EXPECT_TRUE(r->scores.empty());
    EXPECT_TRUE(log.Contains("score entries asked"));
    EXPECT_EQ(r->InfoText(), "积分:\n[完成]");
}

// A lone level-0 tank on each side stalls; a battle that reaches round 50 is A's loss.
TEST_F(SpeedVSTest, BattlesThatRunOutAreLossesOfSideA) {
    const auto* tanks = CDesignCatalog::GetList("坦克");
    ASSERT_TRUE(tanks && !tanks->empty());
    const std::string tank = CDataTable::GetCardName(tanks->front()).value_or("");
    const auto cards = CDataTableHelper::GetGkaEnemyCardGroupByString(tank + ",0,1");
    ASSERT_EQ(cards.size(), 1u) << tank;
    // Starting at -1 shows that VS assigns its results. The second call reuses the variables and
    // must again overwrite them, not add to them.
    int win = -1, lose = -1, out = -1;
    CSpeedDebugDialog_SpeedVS::VS(6, cards, {}, cards, {}, win, lose, out);
    EXPECT_EQ(win + lose, 6);
    EXPECT_GT(out, 0) << "the mirror of one tank no longer stalls; pick another stalling lineup";
    // Battles that ran out are counted among the losses, so out can never exceed lose.
    EXPECT_LE(out, lose);

    // A side without cards loses at once, never by running out.
    CSpeedDebugDialog_SpeedVS::VS(4, {}, {}, cards, {}, win, lose, out);
    EXPECT_EQ(win, 0);
    EXPECT_EQ(lose, 4);
    EXPECT_EQ(out, 0);
}
