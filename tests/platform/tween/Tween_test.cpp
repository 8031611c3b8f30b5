/*
 * Steps the static TweenEngine by hand and checks how tweens and sequences move values, loop, end
 * and report being killed. Creating a tween registers it with the engine, and TweenEngine::Update
 * then reads its start through a getter and writes progress through a setter. A Sequence takes
 * tweens over as nested elements and plays them, with callbacks and intervals, on its own
 * timeline. The engine and the scene are shared between tests, so the fixture resets both before
 * and after each one.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace platform;

// Teardown clears the tweens before the scene, so that the engine has let go of them by the time
// their target objects disappear.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        TweenEngine::ResetForTests();
    }
    void TearDown() override {
        TweenEngine::ResetForTests();
        Scene::ResetForTests();
    }
    static void Step(float dt, int times = 1) {
        // Passes the same step as scaled and unscaled delta, so a test where the two must differ
        // calls Update itself.
        for (int i = 0; i < times; ++i) TweenEngine::Update(dt, dt);
    }
    // A float tween 0 -> 1 over one second, linear, writing into value.
    std::shared_ptr<ValueTween<float>> Ramp(float& value, float end = 1.0f, float seconds = 1.0f,
                                            const Tracked* target = nullptr) {
        // Both functions hold value by reference, so the caller's variable must outlive every
        // update that runs the tween. A null target ties the tween to no object.
        auto t = tweens::To<float>(
            target, [&value] { return value; }, [&value](const float& v) { value = v; }, end,
            seconds);
        // Linear easing lets the tests read expected values straight off the elapsed time.
        t->SetEase(Ease::Linear);
        return t;
    }
};

TEST_F(TweenTest, NothingMovesUntilTheEngineIsUpdated) {
    Object* o = Scene::Current().CreateObject("o");
    auto t = tweens::LocalMove(o->transform(), {10, 0, 0}, 1.0f);
    t->SetEase(Ease::Linear);
    EXPECT_EQ(o->transform().localPosition().x, 0.0f);
    EXPECT_TRUE(t->IsPlaying());
    Step(0.25f);
    EXPECT_NEAR(o->transform().localPosition().x, 2.5f, 1e-5f);
    Step(0.25f);
    EXPECT_NEAR(o->transform().localPosition().x, 5.0f, 1e-5f);
}

TEST_F(TweenTest, StartValueIsReadAtTheFirstUpdate) {
    float v = 0.0f;
    auto t = Ramp(v, 10.0f);
    v = 4.0f;  // changed after creation, before the first update
    // The start is taken here as 4, giving 4 + (10 - 4) * 0.5 = 7. A start read at creation would
    // have given 5.
    Step(0.5f);
    EXPECT_NEAR(v, 7.0f, 1e-5f);
}

TEST_F(TweenTest, KillCallbackFiresOnceWhenKilled) {
    float v = 0.0f;
    int kills = 0;
    auto t = Ramp(v);
    t->OnKill([&] { ++kills; });
    Step(0.1f);
    t->Kill();
    // A second Kill on a dead tween does nothing, so the callback count stays at one.
    t->Kill();
    Step(0.1f);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_FALSE(t->IsComplete());
    EXPECT_NEAR(v, 0.1f, 1e-5f);  // killed without completing
    EXPECT_EQ(TweenEngine::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillCallbackFiresOnceWhenTheTweenCompletes) {
    float v = 0.0f;
    int kills = 0;
    auto t = Ramp(v);
    t->OnKill([&] { ++kills; });
    // The two steps add up to 1.2 s, past the end. Finishing kills the tween, which is why it is
    // complete yet no longer active.
    Step(0.6f, 2);
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    Step(0.6f, 3);
    t->Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKills) {
    float v = 0.0f;
    int kills = 0;
    auto t = Ramp(v);
    t->OnKill([&] { ++kills; });
    // No update has run yet: Complete itself writes the end value and fires the kill callback
    // before it returns.
    t->Complete();
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, RestartLoopsCountThenEnd) {
    float v = 0.0f;
    auto t = Ramp(v);
    t->SetLoops(3, LoopType::Restart);
    Step(0.5f);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    Step(1.0f);  // 1.5 s: half-way through loop 2
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    EXPECT_EQ(t->LoopIndex(), 1);
    Step(1.25f);  // 2.75 s
    EXPECT_NEAR(v, 0.75f, 1e-5f);
    EXPECT_TRUE(t->IsActive());
    Step(0.5f);  // past 3 s
    // The last loop stays at its end value instead of wrapping round to the start of a fourth.
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ZeroLoopsPlayOnce) {
    float v = 0.0f;
    auto t = Ramp(v);
    // A count of 0 is treated as one pass, not as endless. Endless looping is asked for with -1.
    t->SetLoops(0);
    Step(1.0f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, YoyoLoopsRunBackAndEndAtTheStartOnAnEvenCount) {
    float v = 0.0f;
    auto t = Ramp(v);
    t->SetLoops(2, LoopType::Yoyo);
    Step(0.75f);
    EXPECT_NEAR(v, 0.75f, 1e-5f);
    Step(0.5f);  // 1.25 s: a quarter into the way back
    EXPECT_NEAR(v, 0.75f, 1e-5f);
    Step(0.5f);  // 1.75 s
    EXPECT_NEAR(v, 0.25f, 1e-5f);
    Step(0.5f);
    // At 2.25 s both loops are over. The second ran backwards, so the final value is the start, 0,
    // and the tween still counts as complete.
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(TweenTest, YoyoEasesTheWayBackByTheSameCurve) {
    float v = 0.0f;
    auto t = Ramp(v);
    t->SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Step(1.25f);  // the mirrored point 0.75 of the curve
    // The way back mirrors the time and then eases it: 0.75 squared is 0.5625. Easing the return
    // as a movement of its own would give 1 - 0.25 * 0.25 = 0.9375.
    EXPECT_NEAR(v, 0.75f * 0.75f, 1e-5f);
}

TEST_F(TweenTest, EndlessYoyoNeverEnds) {
    float v = 0.0f;
    int kills = 0;
    auto t = Ramp(v);
    t->SetLoops(-1, LoopType::Yoyo).OnKill([&] { ++kills; });
    // A step of 0.25 is exact in binary, so 404 of them add up to 101 s without rounding.
    Step(0.25f, 4 * 101);  // 101 s: odd loop, going back
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_EQ(kills, 0);
    Step(0.25f);  // 101.25 s: a quarter into a backward loop
    EXPECT_NEAR(v, 0.75f, 1e-3f);
    t->Kill();
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, IncrementalLoopsAddTheWholeChangeEachLoop) {
    float v = 2.0f;
    auto t = Ramp(v, 3.0f);  // change +1 per loop
    // Loop k starts k whole changes later. At 1.5 s the value is 2 + 1 + 0.5 = 3.5, and three
    // loops end at 2 + 3 = 5.
    t->SetLoops(3, LoopType::Incremental);
    Step(0.5f);
    EXPECT_NEAR(v, 2.5f, 1e-5f);
    Step(1.0f);
    EXPECT_NEAR(v, 3.5f, 1e-5f);
    Step(1.0f);
    EXPECT_NEAR(v, 4.5f, 1e-5f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(v, 5.0f);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, PausedTweensHoldAndResume) {
    float v = 0.0f;
    auto t = Ramp(v);
    Step(0.25f);
    t->Pause();
    EXPECT_TRUE(t->IsActive());
    // A paused tween is still active but not playing. The 0.5 s that pass meanwhile are not made
    // up after Play.
    EXPECT_FALSE(t->IsPlaying());
    Step(0.5f);
    EXPECT_NEAR(v, 0.25f, 1e-5f);
    t->Play();
    Step(0.25f);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
}

TEST_F(TweenTest, UnscaledTweensFollowTheUnscaledDelta) {
    float a = 0.0f, b = 0.0f;
    Ramp(a);
    auto u = Ramp(b);
    u->SetUnscaled(true);
    TweenEngine::Update(0.0f, 0.5f);  // time scale 0
    EXPECT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ATweenOnADestroyedObjectIsKilledWithoutTouchingIt) {
    Object* o = Scene::Current().CreateObject("o");
    int writes = 0;
    int kills = 0;
    float v = 0.0f;
    auto t = tweens::To<float>(
        o, [&] { return v; },
        [&](const float& x) {
            ++writes;
            v = x;
        },
        1.0f, 1.0f);
    t->OnKill([&] { ++kills; });
    Step(0.1f);
    EXPECT_EQ(writes, 1);
    // The next update must notice that the target is gone before it calls the setter. The write
    // count therefore stays at 1, while the kill callback still fires.
    Scene::Current().DestroyImmediate(o);
    Step(0.1f);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ATweenOfAComponentDiesWithTheComponent) {
    struct Widget : Component {
        float alpha = 1.0f;
    };
    Object* o = Scene::Current().CreateObject("o");
    auto* w = o->AddComponent<Widget>();
    // The functions hold the raw pointer w, which dangles once the component is destroyed. Passing
    // w as the target as well lets the engine drop the tween without calling them.
    auto t = tweens::Fade(
        w, [w] { return w->alpha; }, [w](const float& a) { w->alpha = a; }, 0.0f, 1.0f);
    Step(0.25f);
    Scene::Current().DestroyImmediate(w);
    Step(0.25f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(o->GetComponent<Widget>() == nullptr);
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateWaitForTheNext) {
    float a = 0.0f, b = 0.0f;
    auto first = Ramp(a, 1.0f, 0.1f);
    std::shared_ptr<ValueTween<float>> second;
    // Runs inside the update that ends first. The new tween gets none of that step's spare time,
    // so b stays 0 until the following update.
    first->OnKill([&] { second = Ramp(b); });
    Step(0.5f);
    ASSERT_TRUE(second);
    EXPECT_EQ(b, 0.0f);
    Step(0.5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

TEST_F(TweenTest, KillAllFiresEveryKillCallback) {
    float a = 0.0f, b = 0.0f;
    int kills = 0;
    // The returned pointer is dropped at once, yet the tween lives on, because the engine holds
    // it.
    Ramp(a)->OnKill([&] { ++kills; });
    Ramp(b)->OnKill([&] { ++kills; });
    EXPECT_EQ(TweenEngine::ActiveCount(), 2u);
    TweenEngine::KillAll();
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(TweenEngine::ActiveCount(), 0u);
}

TEST_F(TweenTest, AThrowingKillCallbackIsContained) {
    float v = 0.0f;
    auto t = Ramp(v);
    t->OnKill([] { throw std::runtime_error("bad cell"); });
    // The exception stops inside Kill, and the tween still ends up inactive.
    EXPECT_NO_THROW(t->Kill());
    EXPECT_FALSE(t->IsActive());
}

// ---------------------------------------------------------------- sequences

TEST_F(TweenTest, SequenceCallbacksRunInOrderAndOnTime) {
    float v = 0.0f;
    std::vector<std::pair<std::string, float>> log;
    float clock = 0.0f;
    auto s = Sequence::Create();
    s->AppendCallback([&] { log.push_back({"start", clock}); });
    s->Append(Ramp(v));
    s->AppendCallback([&] { log.push_back({"moved", clock}); });
    s->AppendInterval(0.5f);
    s->AppendCallback([&] { log.push_back({"waited", clock}); });
    // Inserted at an absolute time inside the existing timeline, so the duration stays 1 + 0.5 =
    // 1.5.
    s->InsertCallback(0.3f, [&] { log.push_back({"inserted", clock}); });
    EXPECT_FLOAT_EQ(s->Duration(), 1.5f);
    for (int i = 0; i < 20; ++i) {
        // Moved before the step, so a callback records the time at the end of the step that
        // reached it.
        clock += 0.1f;
        Step(0.1f);
    }
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].first, "start");
    EXPECT_NEAR(log[0].second, 0.1f, 1e-4f);  // at the first update, not at creation
    EXPECT_EQ(log[1].first, "inserted");
    EXPECT_NEAR(log[1].second, 0.3f, 1e-4f);
    EXPECT_EQ(log[2].first, "moved");
    EXPECT_NEAR(log[2].second, 1.0f, 1e-4f);
    EXPECT_EQ(log[3].first, "waited");
    EXPECT_NEAR(log[3].second, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(s->IsComplete());
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, OneLargeStepRunsEveryPassedCallbackInTimelineOrder) {
    std::vector<int> order;
    auto s = Sequence::Create();
    s->InsertCallback(0.8f, [&] { order.push_back(3); });
    s->InsertCallback(0.0f, [&] { order.push_back(1); });
    s->InsertCallback(0.4f, [&] { order.push_back(2); });
    // The insert at 0.8 has already stretched the sequence, so this lands at 0.8 too. Callbacks at
    // equal times run in the order they were added.
    s->AppendCallback([&] { order.push_back(4); });  // at the end, 0.8, after the first there
    Step(5.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TweenTest, JoinRunsWithTheLastAppendedAndAppendWaitsForAll) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    auto s = Sequence::Create();
    s->Append(Ramp(a, 1.0f, 1.0f));
    // Starts at 0 together with a but lasts 2 s, so the next Append begins at 2 and the total is
    // 3.
    s->Join(Ramp(b, 1.0f, 2.0f));
    s->Append(Ramp(c, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(s->Duration(), 3.0f);
    Step(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_NEAR(b, 0.25f, 1e-5f);
    EXPECT_EQ(c, 0.0f);
    Step(2.0f);  // 2.5 s
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_NEAR(c, 0.5f, 1e-5f);
}

TEST_F(TweenTest, JoinAfterAnAppendedCallbackStartsWithTheCallback) {
    float a = 0.0f, b = 0.0f;
    bool called = false;
    auto s = Sequence::Create();
    s->Append(Ramp(a, 1.0f, 1.0f));
    s->AppendCallback([&] { called = true; });
    // The callback sits at 1.0 and is the last thing appended, so b runs from 1 to 2 rather than
    // alongside a.
    s->Join(Ramp(b, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(s->Duration(), 2.0f);
    Step(0.5f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(called);
    Step(1.0f);  // 1.5 s
    EXPECT_TRUE(called);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ATweenInASequenceReadsItsStartWhenItsTurnComes) {
    Object* o = Scene::Current().CreateObject("o");
    auto s = Sequence::Create();
    auto first = tweens::LocalMoveX(o->transform(), 2.0f, 1.0f);
    auto second = tweens::LocalMoveX(o->transform(), 4.0f, 1.0f);
    first->SetEase(Ease::Linear);
    second->SetEase(Ease::Linear);
    s->Append(first).Append(second);
    EXPECT_TRUE(first->IsNested());
    // A single step crosses both tweens. The first must be finished at 2 before the second reads
    // its start, giving 2 + (4 - 2) * 0.5 = 3. A start read at creation would give 2.
    Step(1.5f);
    EXPECT_NEAR(o->transform().localPosition().x, 3.0f, 1e-5f);
}

TEST_F(TweenTest, ATweenEndingASequenceLandsExactlyOnItsEnd) {
    // Starts whose float sums round: the subtraction alone would stop short of the end.
    for (float delay : {0.08f, 0.16f, 0.24f, 0.32f, 0.7f}) {
        SCOPED_TRACE(delay);
        float v = 0.5f;
        auto s = Sequence::Create();
        auto t = Ramp(v, 1.0f, 0.15f);
        // OutExpo is still about 0.001 short of 1 just before its end, so a tween stopped a
        // rounding error early would leave v near 0.9995 and fail the exact comparison below.
        t->SetEase(Ease::OutExpo);
        s->AppendInterval(delay).Append(t);
        Step(1.0f / 60.0f, 120);
        EXPECT_TRUE(s->IsComplete());
        EXPECT_EQ(v, 1.0f);
    }
}

TEST_F(TweenTest, SequenceRestartLoopsRewindAndRepeatCallbacks) {
    float v = 0.0f;
    int calls = 0;
    auto s = Sequence::Create();
    s->Append(Ramp(v)).AppendCallback([&] { ++calls; });
    s->SetLoops(3, LoopType::Restart);
    // The step crosses the loop's end: the callback at 1.0 runs once, then the tween is rewound
    // and played to 0.25 of the second loop.
    Step(1.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(v, 0.25f, 1e-5f);
    Step(1.0f);
    EXPECT_EQ(calls, 2);
    Step(1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, SequenceYoyoPlaysBackwards) {
    float v = 0.0f;
    auto s = Sequence::Create();
    s->Append(Ramp(v));
    s->SetLoops(-1, LoopType::Yoyo);
    Step(1.25f);
    EXPECT_NEAR(v, 0.75f, 1e-5f);
    // At 2.25 s the third pass is running forwards again, a quarter of the way in.
    Step(1.0f);
    EXPECT_NEAR(v, 0.25f, 1e-5f);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(TweenTest, KillingASequenceKillsItsTweensWithoutRunningItsCallbacks) {
    float v = 0.0f;
    int tweenKills = 0, calls = 0, seqKills = 0;
    auto s = Sequence::Create();
    auto t = Ramp(v);
    t->OnKill([&] { ++tweenKills; });
    s->Append(t).AppendCallback([&] { ++calls; });
    s->OnKill([&] { ++seqKills; });
    Step(0.5f);
    // The callback at 1.0 has not been reached and is dropped, while the nested tween's own kill
    // callback does fire.
    s->Kill();
    Step(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tweenKills, 1);
    EXPECT_EQ(seqKills, 1);
    EXPECT_FALSE(s->IsComplete());
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(TweenTest, ACompletedSequenceKillsItsTweensOnce) {
    float v = 0.0f;
    int tweenKills = 0;
    auto s = Sequence::Create();
    auto t = Ramp(v);
    t->OnKill([&] { ++tweenKills; });
    s->Append(t);
    Step(2.0f);
    // The nested tween's end and the sequence's end fall in the same step, but they must give one
    // kill between them.
    EXPECT_EQ(tweenKills, 1);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, PausedSequenceHoldsUntilPlayed) {
    int calls = 0;
    auto s = Sequence::Create();
    s->AppendInterval(1.0f).AppendCallback([&] { ++calls; });
    Step(0.5f);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->IsActive());
    Step(1.0f);
    EXPECT_EQ(calls, 0);
    s->Play();
    // Playing time is 0.5 + 0.6 = 1.1 s. The second spent paused is not counted.
    Step(0.6f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ElementsAppendedWhilePlayingExtendTheSequence) {
    int calls = 0;
    auto s = Sequence::Create();
    s->AppendInterval(1.0f);
    Step(0.5f);
    // Added at 0.5 s but placed from the current end, 1.0, so the callback falls at 2.0. It is not
    // due at 1.5 s and runs by 2.1 s.
    s->AppendInterval(1.0f).AppendCallback([&] { ++calls; });
    Step(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(s->IsPlaying());
    Step(0.6f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ACallbackThatKillsItsSequenceStopsTheRest) {
    int later = 0;
    SequencePtr s = Sequence::Create();
    // The lambda refers to s without copying it, so the sequence does not own itself. Both
    // callbacks are due at time 0, and the kill must stop the run between them.
    s->AppendCallback([&] { s->Kill(); }).AppendCallback([&] { ++later; });
    Step(0.1f);
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, AnEmptySequenceCompletesAtItsFirstUpdate) {
    auto s = Sequence::Create();
    EXPECT_TRUE(s->IsPlaying());
    // Even a step of zero length completes a sequence that has no duration.
    Step(0.0f);
    EXPECT_TRUE(s->IsComplete());
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, NestedSequencesPlayInsideTheirParent) {
    std::vector<int> order;
    auto inner = Sequence::Create();
    inner->AppendInterval(0.5f).AppendCallback([&] { order.push_back(2); });
    auto outer = Sequence::Create();
    outer->AppendCallback([&] { order.push_back(1); });
    outer->Append(inner);
    outer->AppendCallback([&] { order.push_back(3); });
    Step(0.3f);
    EXPECT_EQ(order, (std::vector<int>{1}));
    // At 0.6 s the inner callback and the outer's last one are both due at 0.5. The nested
    // sequence was appended earlier, so its callback runs first.
    Step(0.3f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
