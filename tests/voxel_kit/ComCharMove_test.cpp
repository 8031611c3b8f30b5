// Town-kit walkers on the manual clock: the order queue and history, step
// timing, interrupts and fix points, refused steps and resuming.

#include "voxel_kit/ComCharMove.h"

#include <gtest/gtest.h>

#include <any>
#include <deque>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CTweenSafer.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace {

using glm::vec3;
using platform::Scene;

// Only the newest order counts as a repeat, so a, b, a keeps all three. The comparison allows a
// small tolerance: a point 1e-6 away is taken as the same one.
TEST(CodeCharMove, OrdersQueueWithoutRepeatingTheLastOne) {
    CMain::logLevel = 3;
    const vec3 a(3, 0, 0), b(6, 0, 0);
    struct Case {
        std::vector<vec3> pushed;
        int expected;
    } cases[] = {{{a, a}, 1}, {{a, b, a}, 3}, {{a, a + vec3(1e-6f, 0, 0)}, 1}, {{a, b, b, b}, 2}};
    for (const Case& c : cases) {
        CodeCharMove m;
        for (const vec3& p : c.pushed) m.PushOrder(p);
        EXPECT_EQ(m.GetOrderCount(), c.expected);
    }
    CodeCharMove m;
    m.PushOrder(a);
    m.PushOrder(b);
    // Reading the last order leaves it in the queue, as the two pops show; they take from the
    // front, oldest first.
    EXPECT_EQ(m.GetLastOrder(), b);
    EXPECT_EQ(m.PopOrder(), a);
    EXPECT_EQ(m.PopOrder(), b);
    // An empty queue answers with the invalid position, which callers can tell from a real target.
    EXPECT_EQ(m.PopOrder(), CUtil::InvalidPosition());
    CDebug::Capture log;
    // Here the empty queue gives the origin, which is also a valid target, so a caller has to ask
    // GetOrderCount first, as the logged message says.
    EXPECT_EQ(m.GetLastOrder(), vec3(0.0f));
    EXPECT_TRUE(log.Contains("请先使用GetOrderCount确认有order的存在"));
}

TEST(CodeCharMove, HistoryKeepsTwentyDistinctPoints) {
    CodeCharMove m;
    EXPECT_EQ(m.GetLast(), CUtil::InvalidPosition());
    // Without two points there is no direction to work out, and this one stands in for it.
    EXPECT_EQ(m.GetLastDir(), vec3(0, 0, -1));
    // Of the 21 points 0 to 20 the oldest is pushed out, which leaves 1 at the front.
    for (int i = 0; i < 21; ++i) {
        m.PushHistory(vec3(static_cast<float>(i), 0, 0));
        m.PushHistory(vec3(static_cast<float>(i), 0, 0));  // a repeat is not kept
    }
    ASSERT_EQ(m.history.size(), 20u);
    EXPECT_EQ(m.history.front(), vec3(1, 0, 0));
    EXPECT_EQ(m.GetLast(), vec3(20, 0, 0));
    // The direction runs from the last point but one to the last, here from 19 to 20 along x.
    EXPECT_EQ(m.GetLastDir(), vec3(1, 0, 0));
    EXPECT_EQ(m.GetPrev(vec3(20, 0, 0)), vec3(19, 0, 0));
    // The point 7 is in the history, yet the answer is the newest point and not 6: GetPrev steps
    // back only when it is given the newest point itself.
    EXPECT_EQ(m.GetPrev(vec3(7, 0, 0)), vec3(20, 0, 0));
    CodeCharMove one;
    one.PushHistory(vec3(2, 0, 2));
    // The only point has none before it.
    EXPECT_EQ(one.GetPrev(vec3(2, 0, 2)), CUtil::InvalidPosition());
}

// Runs walkers in an empty scene on a clock that moves only through Frames. The callbacks write
// what they are told into the lists below, so a test can compare order, places and times after the
// fact.
class WalkerTest : public ::testing::Test {
protected:
    static constexpr double kDt = 1.0 / 60;
    // Clears the global state that walkers use before it builds anything. One test calls this by
    // hand for each of its cases, so it must bear being run repeatedly.
    void SetUp() override {
        Scene::ResetForTests();
        platform::TweenEngine::ResetForTests();
        platform::Time::ResetForTests();
        CMain::tweenSafer = nullptr;
        // The speed rate is global and a test here changes it, so it goes back to 1 before each
        // test.
        CAniTime::SetSpeedRate(1.0f);
        CMain::logLevel = 3;
        Scene::Current().CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
    }
    void TearDown() override {
        platform::TweenEngine::ResetForTests();
        Scene::ResetForTests();
        CMain::tweenSafer = nullptr;
    }
    // A walker with every callback recording into the journal.
    ComCharMove* NewWalker(CodeCharMove* logic, bool wire = true) {
        auto* w = Scene::Current().CreateObject("walker")->AddComponent<ComCharMove>();
        // The logic has to be in place before the first frame, because that is when the walker
        // starts up and reads its history.
        w->pMoveLogic = logic;
        if (!wire) return w;
        w->playStayFunc = [this] { journal.push_back("stay"); };
        w->playWalkFunc = [this] { journal.push_back("walk"); };
        w->arrivedCallback = [this](std::any p) {
            arrived.push_back(std::any_cast<vec3>(p));
            arrivedAt.push_back(clock);
            journal.push_back("arrive");
        };
        // The walker passes a point to look at, not a direction.
        w->lookAtFunc = [this](std::any p) { lookedAt.push_back(std::any_cast<vec3>(p)); };
        // Asked before a step begins; the answer decides whether the walker sets out or gives up
        // its orders.
        w->towardsCallback = [this](std::any p) -> std::any {
            asked.push_back(std::any_cast<vec3>(p));
            return std::any(refuse ? ComCharMove::kMoveStopImmediate : ComCharMove::kMoveContinue);
        };
        return w;
    }
    // The test's own clock moves on after the scene has run, so an arrival is stamped with the
    // time at which its frame began. The timing checks allow two frames for this.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform::Time::BeginFrame(kDt);
            Scene::Current().RunFrame();
            clock += kDt;
        }
    }
    // Steps until the walker has arrived count times (a generous cap).
    void UntilArrived(std::size_t count) {
        // The count is the total since the list was last emptied, not the number of new arrivals.
        // The cap of 2000 frames is about 33 s.
        for (int i = 0; i < 2000 && arrived.size() < count; ++i) Frames(1);
        ASSERT_EQ(arrived.size(), count);
    }
    static void ExpectNear(const vec3& got, const vec3& want) {
        EXPECT_NEAR(got.x, want.x, 1e-3f);
        EXPECT_NEAR(got.y, want.y, 1e-3f);
        EXPECT_NEAR(got.z, want.z, 1e-3f);
    }
    // Owned by the test past the scene's teardown, as an owner keeps it.
    CodeCharMove& NewLogic() { return logics.emplace_back(); }
    // Adding to the end of a deque leaves references to its elements valid, and walkers keep
    // pointers to them; a vector could move them when it grows.
    std::deque<CodeCharMove> logics;
    std::vector<std::string> journal;
    std::vector<vec3> arrived, lookedAt, asked;
    std::vector<double> arrivedAt;
    double clock = 0;
    // Read at the moment a step is about to begin, so a test can switch it on after the walker has
    // been set up.
    bool refuse = false;
};

TEST_F(WalkerTest, AFreshWalkerStandsAtTheOriginFacingAwayAndStepsOnTheClock) {
    CodeCharMove& logic = NewLogic();
    ComCharMove* w = NewWalker(&logic);
    // This place is overwritten: with an empty history the walker starts at the origin and records
    // that as its first point.
    w->transform().SetLocalPosition({5, 5, 5});
    Frames(1);
    EXPECT_EQ(w->GetPosition(), vec3(0.0f));
    ASSERT_EQ(lookedAt.size(), 1u);
    EXPECT_EQ(lookedAt[0], vec3(0, 0, -1));
    ASSERT_EQ(logic.history.size(), 1u);

    // One cell of 3 at speed 6 is 0.5 s, divided by the clock's speed 1.5.
    w->PushOrder({3, 0, 0});
    // Both orders are given before the next frame, so no step is under way that the second could
    // cut short.
    w->PushOrder({3, 0, 3});
    const double start = clock;
    UntilArrived(2);
    // 0.5 / 1.5 is a third of a second, or 20 frames.
    EXPECT_NEAR(arrivedAt[0] - start, 0.5 / 1.5, 2 * kDt);
    EXPECT_NEAR(arrivedAt[1] - arrivedAt[0], 0.5 / 1.5, 2 * kDt);
    ExpectNear(w->GetPosition(), {3, 0, 3});
    EXPECT_EQ(asked, (std::vector<vec3>{{3, 0, 0}, {3, 0, 3}}));
    // The rest action comes only in a frame that finds the queue empty, so the test runs a little
    // past the arrival.
    Frames(2);
    // Walk starts once, stay comes once the queue is empty.
    EXPECT_EQ(journal, (std::vector<std::string>{"walk", "arrive", "arrive", "stay"}));
    EXPECT_EQ(logic.history.back(), vec3(3, 0, 3));
    EXPECT_EQ(w->LastActionString(), "stay");

    // Twice the battle rate halves the step.
    CAniTime::SetSpeedRate(2.0f);
    w->PushOrder({3, 0, 6});
    const double again = clock;
    UntilArrived(3);
    // At double rate the step takes a sixth of a second, or 10 frames.
    EXPECT_NEAR(arrivedAt[2] - again, 0.5 / 1.5 / 2, 2 * kDt);
    CAniTime::SetSpeedRate(1.0f);
}

TEST_F(WalkerTest, AnOrderWhereTheWalkerStandsIsUsedUpWithoutAStep) {
    CodeCharMove& logic = NewLogic();
    ComCharMove* w = NewWalker(&logic);
    Frames(1);
    // The history holds only the origin: the step starts where the walker stands.
    w->PushOrder({0, 0, 0});
    // Nothing is being walked yet, so this order queues up instead of interrupting.
    w->PushOrder({0, 0, 3});
    Frames(1);
    // One frame uses up one order: the first is gone without the callback being asked, and the
    // second has to wait for the next frame.
    EXPECT_FALSE(w->IsLocked());
    EXPECT_EQ(w->GetOrderCount(), 1);
    EXPECT_TRUE(asked.empty());
    Frames(1);
    EXPECT_TRUE(w->IsLocked());
    UntilArrived(1);
    EXPECT_EQ(arrived[0], vec3(0, 0, 3));
    EXPECT_LT(arrivedAt[0], 1.0);
}

TEST_F(WalkerTest, ANewOrderDuringAStepWalksBackOverTheNearestFixPoint) {
    // One target for each of the three points a cut step can leave by. The stop lies between x =
    // 0.5 and 3, so for the last target it is at most 2.5 away, against 3 to either end.
    struct Case {
        vec3 target;
        std::vector<vec3> expectedArrivals;
        bool viaStoppingPoint;  // a step in place onto the stopping point comes first
    } cases[] = {
        // Nearest is the cut step's start.
        {{0, 0, 3}, {{0, 0, 0}, {0, 0, 3}}, false},
        // Nearest is the cut step's end.
        {{6, 0, 3}, {{6, 0, 0}, {6, 0, 3}}, false},
        // Nearest is where it stopped.
        {{3, 0, 0}, {{3, 0, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.x + c.target.z * 10);
        // Each case gets a fresh scene by hand, and the lists are emptied because SetUp leaves
        // them alone.
        SetUp();
        arrived.clear();
        journal.clear();
        CodeCharMove& logic = NewLogic();
        ComCharMove* w = NewWalker(&logic);
        Frames(1);
        w->PushOrder({6, 0, 0});
        // 0.444 s for the whole step: stop at about a third of it.
        Frames(10);
        ASSERT_TRUE(w->IsLocked());
        const vec3 stoppedAt = w->GetPosition();
        EXPECT_GT(stoppedAt.x, 0.5f);
        EXPECT_LT(stoppedAt.x, 3.0f);
        w->PushOrder(c.target);
        // The interrupt records the stopping point at once, before another frame has run.
        EXPECT_EQ(logic.history.back(), stoppedAt);
        std::vector<vec3> expected = c.expectedArrivals;
        if (c.viaStoppingPoint) expected.insert(expected.begin(), stoppedAt);
        UntilArrived(expected.size());
        for (std::size_t i = 0; i < arrived.size(); ++i) ExpectNear(arrived[i], expected[i]);
        ExpectNear(w->GetPosition(), c.target);
        // A few more frames show that no further arrival follows the target.
        Frames(3);
        EXPECT_EQ(arrived.size(), expected.size());
        TearDown();
    }
}

TEST_F(WalkerTest, FixPointIsTheNearestOfStartStopAndEnd) {
    CodeCharMove& logic = NewLogic();
    ComCharMove* w = NewWalker(&logic);
    Frames(1);
    w->PushOrder({6, 0, 0});
    Frames(10);
    // Stopping in mid-step keeps the start, the stop and the end of that step, which CalcFixPoint
    // then chooses from.
    w->StopMove();
    const vec3 here = w->GetPosition();
    ExpectNear(w->CalcFixPoint({-1, 0, 0}), {0, 0, 0});
    ExpectNear(w->CalcFixPoint(here + vec3(0, 0, 1)), here);
    // From (9, 0, 0) the end is 3 away, nearer than the stop or the start.
    ExpectNear(w->CalcFixPoint({9, 0, 0}), {6, 0, 0});
    // Moved away from the stopping point: its own position, logged.
    w->transform().SetLocalPosition({1, 1, 1});
    CDebug::Capture log;
    ExpectNear(w->CalcFixPoint({9, 0, 0}), {1, 1, 1});
    EXPECT_TRUE(log.Contains("GetPosition() != interruptPt"));
}

TEST_F(WalkerTest, ARefusedStepEmptiesTheQueueAndRests) {
    CodeCharMove& logic = NewLogic();
    ComCharMove* w = NewWalker(&logic);
    Frames(1);
    refuse = true;
    w->PushOrder({3, 0, 0});
    w->PushOrder({6, 0, 0});
    Frames(20);
    // The second order is dropped without being asked about, since one refusal clears the queue.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(w->GetOrderCount(), 0);
    EXPECT_FALSE(w->IsLocked());
    EXPECT_TRUE(arrived.empty());
    EXPECT_EQ(w->GetPosition(), vec3(0.0f));
    // There is no "walk" in the journal, because the question comes before the walking action; and
    // resting for many frames still plays "stay" only once.
    EXPECT_EQ(journal, (std::vector<std::string>{"stay"}));
}

TEST_F(WalkerTest, StopMoveThenAQueuedOrderStillWalks) {
    CodeCharMove& logic = NewLogic();
    ComCharMove* w = NewWalker(&logic);
    Frames(1);
    w->PushOrder({6, 0, 0});
    Frames(10);
    w->StopMove();
    const vec3 stoppedAt = w->GetPosition();
    EXPECT_FALSE(w->IsLocked());
    // The order being walked had already left the queue when its step began, so nothing is left
    // after the stop.
    EXPECT_EQ(w->GetOrderCount(), 0);
    Frames(5);
    EXPECT_EQ(w->GetPosition(), stoppedAt);
    w->PushOrderNoInterrupt({0, 0, 6});
    UntilArrived(1);
    // The first arrival is the target itself: this way of ordering does not go back over a fix
    // point as an interrupt does.
    ExpectNear(arrived[0], {0, 0, 6});
}

TEST_F(WalkerTest, PushOrderNoInterruptQueuesBehindTheStep) {
    CodeCharMove& logic = NewLogic();
    ComCharMove* w = NewWalker(&logic);
    Frames(1);
    w->PushOrder({3, 0, 0});
    // Three frames are well inside the 20 that a step of one cell takes.
    Frames(3);
    w->PushOrderNoInterrupt({3, 0, 3});
    EXPECT_TRUE(w->IsLocked());
    UntilArrived(2);
    EXPECT_EQ(arrived, (std::vector<vec3>{{3, 0, 0}, {3, 0, 3}}));
}

TEST_F(WalkerTest, StopImmediateForgetsEverythingAndRests) {
    CodeCharMove& logic = NewLogic();
    ComCharMove* w = NewWalker(&logic);
    Frames(1);
    w->PushOrder({6, 0, 0});
    w->PushOrder({6, 0, 6});
    Frames(5);
    w->StopImmediate();
    // The second order, still waiting, is thrown away together with the step.
    EXPECT_EQ(w->GetOrderCount(), 0);
    EXPECT_FALSE(w->IsLocked());
    const vec3 at = w->GetPosition();
    Frames(30);
    EXPECT_EQ(w->GetPosition(), at);
    EXPECT_TRUE(arrived.empty());
    // Stay from the stop, and once more since the last action still read "walk".
    EXPECT_EQ(journal, (std::vector<std::string>{"walk", "stay", "stay"}));
}

TEST_F(WalkerTest, AWalkerMadeAgainResumesFromTheRememberedHistory) {
    CodeCharMove& logic = NewLogic();
    ComCharMove* w = NewWalker(&logic);
    Frames(1);
    w->PushOrder({6, 0, 0});
    Frames(10);
    const vec3 before = w->GetPosition();
    // The object is taken from the walker first, since Destroy works on the object and not on the
    // component.
    platform::Object* o = &w->object();
    Scene::Current().Destroy(o);
    // The removal takes effect during this frame, and on its way out the walker writes its
    // position into the history.
    Frames(1);
    // Where it stood when it went: one more frame of walking at most.
    const vec3 at = logic.history.back();
    EXPECT_GE(at.x, before.x);
    EXPECT_LT(at.x, before.x + 0.2f);
    EXPECT_EQ(at.z, 0.0f);
    lookedAt.clear();
    // The new walker shares nothing with the old one but the logic, so what it knows of place and
    // direction comes from there.
    ComCharMove* again = NewWalker(&logic);
    again->transform().SetLocalPosition(at);
    Frames(1);
    EXPECT_EQ(again->GetPosition(), at);
    ASSERT_EQ(lookedAt.size(), 1u);
    // The last two points lie along x, so it looks one unit ahead of where it stands.
    ExpectNear(lookedAt[0], at + vec3(1, 0, 0));
}

TEST_F(WalkerTest, StartWithoutLogicOrCallbacksIsLogged) {
    CDebug::Capture log;
    ComCharMove* bare = NewWalker(nullptr);
    Frames(1);
    EXPECT_TRUE(log.Contains("需要CodeCharMove才能正常工作,才能保存/读取位置"));
    // Without logic there is nowhere to keep an order, and the walker just stays where it is.
    bare->PushOrder({3, 0, 0});
    Frames(3);
    EXPECT_EQ(bare->GetPosition(), vec3(0.0f));

    CodeCharMove& logic = NewLogic();
    ComCharMove* unwired = NewWalker(&logic, false);
    Frames(1);
    EXPECT_TRUE(log.Contains("委托函数未设置完整,不能正常工作"));
    // Orders still play, skipping the missing callbacks.
    unwired->PushOrder({3, 0, 0});
    for (int i = 0; i < 200 && logic.history.size() < 1; ++i) Frames(1);
    // Forty frames are twice what a step of one cell needs.
    Frames(40);
    ASSERT_FALSE(logic.history.empty());
    EXPECT_EQ(logic.history.back(), vec3(3, 0, 0));
}

TEST_F(WalkerTest, PositionModesAndGridConversions) {
    CodeCharMove& logic = NewLogic();
    ComCharMove* w = NewWalker(&logic);
    platform::Object* parent = Scene::Current().CreateObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    w->object().SetParent(parent, false);
    // The walker starts in local mode, where the parent's offset of 10 plays no part.
    w->SetPosition({1, 2, 3});
    EXPECT_EQ(w->transform().localPosition(), vec3(1, 2, 3));
    w->positionMode = ComCharMove::kPositionModeWorld;
    ExpectNear(w->GetPosition(), {11, 2, 3});
    w->SetPosition({0, 0, 0});
    // World 0 under a parent at 10 is local -10.
    ExpectNear(w->transform().localPosition(), {-10, 0, 0});
    struct Mode {
        int mode;
        const char* message;
    } modes[] = {{ComCharMove::kPositionModeScreen, "not support 2D SetPosition"}, {7, "unknow positionMode"}};
    for (const Mode& m : modes) {
        w->positionMode = m.mode;
        CDebug::Capture log;
        w->SetPosition({5, 5, 5});
        EXPECT_EQ(w->GetPosition(), CUtil::InvalidPosition());
        EXPECT_TRUE(log.Contains(m.message));
        // The refused set and the refused get log one message each.
        EXPECT_EQ(log.Count(), 2);
    }
    // Cells are 3 wide and centred on multiples of 3, so 1.49 is still cell 0, 1.5 goes up to 1,
    // and -4.6 / 3 = -1.53 goes to -2. Height is ignored: y = 5 gives 0.
    struct Grid {
        vec3 pos, cell;
    } grids[] = {{{0, 5, 0}, {0, 0, 0}},    {{1.49f, 0, -1.49f}, {0, 0, 0}}, {{1.5f, 0, 1.5f}, {1, 0, 1}},
                 {{-1.6f, 0, 4.4f}, {-1, 0, 1}}, {{-4.6f, 0, 9}, {-2, 0, 3}}};
    for (const Grid& g : grids) EXPECT_EQ(w->PositionToGridCoord(g.pos), g.cell);
    w->gridSize = {2, 4, 3};
    // The way back multiplies each axis by its own size and keeps the height: 1 * 2, 2 * 4 and -3
    // * 3.
    EXPECT_EQ(w->GridCoordToPosition({1, 2, -3}), vec3(2, 8, -9));
}

}  // namespace
