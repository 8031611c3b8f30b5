/*
 * Checks the numbered-slot sequence managers and the wait queue built on them. Seq replaces what a
 * slot holds, GetSeq reuses it while it is unfinished, and Auto picks a free high slot; the queue
 * starts its next action only while its manager is idle. CSequenceMgrEx also registers its
 * sequences with the tween registry, reached here as safer, whereas the bare CSequenceMgr doesn't.
 * Time moves only through Frames, a tenth of a second per frame by default, and the managers live
 * on an owner object whose destruction must end their sequences.
 */
#include "core/CSequenceMgrEx.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/CSequenceMgr.h"
#include "core/CSequenceWaitDequeEx.h"
#include "platform/random/Random.h"
#include "tests/core/TweenTestScene.h"

namespace {

using platform::Object;
using platform::Scene;

class CSequenceMgrExTest : public TweenTestScene {
protected:
    void SetUp() override {
        TweenTestScene::SetUp();
        owner = Scene::Current().CreateObject("owner");
        mgr = CSequenceMgrEx::Create(owner);
    }
    Object* owner = nullptr;
    CSequenceMgrEx* mgr = nullptr;
};

// Answers scripted integer draws, then falls back to the lower bound.
struct ScriptedDraws : platform::RandomOverride {
    std::deque<int> ints;
    int RangeInt(int lo, int) override {
        // An exhausted script answers the lower bound, so a test that draws more often than
        // planned still gets a value in range.
        if (ints.empty()) return lo;
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    float RangeFloat(float lo, float) override { return lo; }
};

TEST_F(CSequenceMgrExTest, SeqTwiceInOneFrameKillsTheFirstBeforeItPlays) {
    int first = 0, second = 0;
    auto a = mgr->Seq(1)->AppendCallback([&] { ++first; });
    // Seq kills the holder of the slot at once, before any frame has run, so the first callback
    // never gets its turn. Table and registry both stay at one entry.
    auto b = mgr->Seq(1)->AppendCallback([&] { ++second; });
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(mgr->SeqCount(), 1);
    EXPECT_EQ(safer->sequenceCount, 1);
    Frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CSequenceMgrExTest, GetSeqKeepsAnUnfinishedSequence) {
    auto a = mgr->GetSeq(1)->AppendInterval(1.0f);
    // Unlike Seq, GetSeq returns the same sequence while it is unfinished, whether or not it has
    // started playing.
    EXPECT_EQ(mgr->GetSeq(1), a);
    Frames(3);
    EXPECT_EQ(mgr->GetSeq(1), a);
    EXPECT_EQ(mgr->SeqCount(), 1);
}

TEST_F(CSequenceMgrExTest, GetSeqHandsOutAFreshSequenceAfterCompletion) {
    auto a = mgr->GetSeq(1)->AppendInterval(0.1f);
    // The interval is 0.1 s and two frames make 0.2 s, so the sequence is complete but still sits
    // in slot 1.
    Frames(2);
    EXPECT_TRUE(a->IsComplete());
    int calls = 0;
    auto b = mgr->GetSeq(1);
    EXPECT_NE(a, b);
    b->AppendCallback([&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 1);
}

// A killed sequence is over: appending to it would never play.
TEST_F(CSequenceMgrExTest, GetSeqHandsOutAFreshSequenceAfterAKill) {
    auto a = mgr->GetSeq(1)->AppendInterval(1.0f);
    a->Kill();
    // A kill doesn't count as completion. GetSeq therefore has to test for an inactive sequence as
    // well; checking completion alone would hand the dead one out again.
    EXPECT_FALSE(a->IsComplete());
    int calls = 0;
    auto b = mgr->GetSeq(1);
    ASSERT_NE(a, b);
    EXPECT_TRUE(b->IsActive());
    b->AppendCallback([&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mgr->SeqCount(), 1);
}

TEST_F(CSequenceMgrExTest, RenewSeqReplacesTheSlot) {
    auto a = mgr->GetSeq(2)->AppendInterval(1.0f);
    mgr->RenewSeq(2);
    EXPECT_FALSE(a->IsActive());
    // RenewSeq has already put a new sequence in the slot, and it counts as playing though it is
    // still empty.
    auto b = mgr->GetSeq(2);
    EXPECT_NE(a, b);
    EXPECT_TRUE(b->IsPlaying());
}

TEST_F(CSequenceMgrExTest, PausedSequencesLeaveTheManagerIdle) {
    auto a = mgr->Seq(0)->AppendInterval(1.0f);
    EXPECT_TRUE(mgr->IsBusy());
    a->Pause();
    // Busy means that some sequence is playing; a paused one stays in its slot without holding
    // anything up.
    EXPECT_TRUE(mgr->IsIdle());
    a->Play();
    EXPECT_TRUE(mgr->IsBusy());
    // Ten frames make up the one second; the eleventh leaves room for rounding in the summed
    // steps.
    Frames(11);
    EXPECT_TRUE(mgr->IsIdle());
    EXPECT_TRUE(CSequenceMgrEx::Create(Scene::Current().CreateObject("empty"))->IsIdle());
}

TEST_F(CSequenceMgrExTest, AutoTakesAFreeHighSlot) {
    ScriptedDraws draws;
    platform::Random::SetOverride(&draws);
    draws.ints = {950000};
    mgr->Auto()->AppendInterval(1.0f);
    // The first Auto holds 950000. This call draws it twice more, rejects it both times and
    // settles on 912345.
    draws.ints = {950000, 950000, 912345};  // the taken slot is drawn again
    mgr->Auto()->AppendInterval(1.0f);
    // The override is a pointer to a local, so it is removed before the test ends. The 50 calls
    // below use real draws and check the range from 900000 up to, but not including, 1000000.
    platform::Random::SetOverride(nullptr);
    EXPECT_TRUE(mgr->dictSeq.contains(950000));
    EXPECT_TRUE(mgr->dictSeq.contains(912345));
    // Auto cleans the table as it goes, and both entries survive because neither sequence is over.
    EXPECT_EQ(mgr->SeqCount(), 2);
    for (int i = 0; i < 50; ++i) {
        mgr->Auto();
    }
    for (const auto& [slot, s] : mgr->dictSeq) {
        EXPECT_GE(slot, 900000);
        EXPECT_LT(slot, 1000000);
    }
}

TEST_F(CSequenceMgrExTest, CleanFinishedDropsOnlyWhatIsOver) {
    auto done = mgr->Seq(1)->AppendInterval(0.1f);
    auto killed = mgr->Seq(2)->AppendInterval(5.0f);
    auto paused = mgr->Seq(3)->AppendInterval(5.0f);
    auto playing = mgr->Seq(4)->AppendInterval(5.0f);
    Frames(2);
    killed->Kill();
    paused->Pause();
    // Slot 1 has completed and slot 2 was killed, so both leave. Slots 3 and 4 remain, since a
    // paused sequence can still be resumed.
    mgr->CleanFinished();
    EXPECT_EQ(mgr->SeqCount(), 2);
    EXPECT_TRUE(mgr->dictSeq.contains(3));
    EXPECT_TRUE(mgr->dictSeq.contains(4));
    EXPECT_TRUE(paused->IsActive());  // nothing is killed by the clean-up
}

TEST_F(CSequenceMgrExTest, DestroyingTheOwnerKillsEverySequenceEvenPausedOnes) {
    int calls = 0;
    auto playing = mgr->Seq(1)->AppendInterval(0.5f)->AppendCallback([&] { ++calls; });
    auto paused = mgr->Auto()->AppendInterval(0.5f)->AppendCallback([&] { ++calls; });
    paused->Pause();
    mgr->Auto();  // cleans up: the paused one stays in the table
    Frames(1);
    Scene::Current().Destroy(owner);
    // Destroy takes effect by the end of this frame, and the manager kills its sequences as it
    // goes.
    Frames(1);
    EXPECT_FALSE(playing->IsActive());
    EXPECT_FALSE(paused->IsActive());
    // A killed sequence can't be revived: Play has no effect, and the ten frames would otherwise
    // carry it past its 0.5 s to the callback.
    paused->Play();
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(safer->sequenceCount, 0);
}

TEST_F(CSequenceMgrExTest, KillAllEmptiesTheTableWithoutCompleting) {
    int calls = 0;
    auto a = mgr->Seq(1)->AppendCallback([&] { ++calls; });
    mgr->Seq(2)->AppendInterval(1.0f);
    mgr->KillAll();
    EXPECT_EQ(mgr->SeqCount(), 0);
    // The sequences are killed, not run to their end, so no callback fires and none reports
    // completion.
    EXPECT_FALSE(a->IsComplete());
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(safer->sequenceCount, 0);
}

TEST_F(CSequenceMgrExTest, BusyWhatNamesTheFirstBusySlot) {
    CMain::logLevel = 1;
    CDebug::Capture log;
    EXPECT_EQ(mgr->BusyWhat(), 0);
    // Paused, so slot 7 is not busy and the answer must be 5 whichever slot is looked at first.
    // With nothing busy the result is 0.
    mgr->Seq(7)->AppendInterval(0.1f)->Pause();
    mgr->Seq(5)->AppendInterval(1.0f);
    EXPECT_EQ(mgr->BusyWhat(), 5);
    EXPECT_TRUE(log.Contains("BusyWhat函数纯粹拿来调试的,用完记得删除咯"));
    CMain::logLevel = 0;
}

TEST_F(CSequenceMgrExTest, SafeSlowTweenFindsOrAddsTheManager) {
    Object* other = Scene::Current().CreateObject("other");
    // The object has no manager yet, so the call adds one and puts the tween into a sequence
    // there. The later lookup must return that same component, not a second one.
    auto s = CSequenceMgrEx::SafeSlowTween(
        other, CTweenSafe::SafeDOLocalMoveX(other->transform(), 1.0f, 0.2f));
    auto* found = other->GetComponent<CSequenceMgrEx>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(CSequenceMgrEx::SafeSlowGetSequenceMgr(other), found);
    EXPECT_EQ(found->SeqCount(), 1);
    EXPECT_TRUE(found->IsBusy());
    Frames(3);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 1.0f);
    EXPECT_TRUE(s->IsComplete());
}

// ---------------------------------------------------------------- bare sequences

TEST_F(CSequenceMgrExTest, BareManagerWorksAlikeWithoutRegistering) {
    auto* bare = CSequenceMgr::Create(owner);
    int calls = 0;
    auto a = bare->Seq(1);
    a->AppendCallback([&] { ++calls; });
    // The slot's old sequence held a callback; a count of 0 shows that this one is new.
    EXPECT_EQ(bare->Seq(1)->ElementCount(), 0u);
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(safer->sequenceCount, 0);
    auto b = bare->GetSeq(1);
    b->AppendInterval(0.1f);
    b->Kill();
    EXPECT_NE(bare->GetSeq(1), b);
    auto p = bare->Auto();
    p->AppendInterval(1.0f);
    p->Pause();
    bare->CleanFinished();
    // The two left are slot 1, renewed by GetSeq after the kill, and the paused one from Auto.
    EXPECT_EQ(bare->SeqCount(), 2);
    EXPECT_TRUE(bare->IsBusy());  // slot 1 plays an empty sequence until the next update
    Frames(1);
    EXPECT_TRUE(bare->IsIdle());
    Scene::Current().Destroy(owner);
    Frames(1);
    EXPECT_FALSE(p->IsActive());
    EXPECT_EQ(calls, 0);
}

// ---------------------------------------------------------------- wait queue

TEST_F(CSequenceMgrExTest, WaitQueueRunsOneActionPerFrameWhileItsManagerIsIdle) {
    auto* q = CSequenceWaitDequeEx::Create(owner, mgr);
    std::vector<std::pair<std::string, int>> ran;
    int frame = 0;
    auto starts = [&](std::string name) {
        return [&, name] {
            ran.push_back({name, frame});
            // Keeps the manager busy for a second, which holds back the next action in the queue.
            mgr->Seq(0)->AppendInterval(1.0f);
        };
    };
    q->Push(starts("a"));
    q->Push(starts("b"));
    q->Push(starts("c"));
    q->InsertFirst(starts("first"));
    // The actions capture the loop counter by reference and so record the frame they ran in. Four
    // actions at most 11 frames apart fit well within 60.
    for (frame = 1; frame <= 60; ++frame) Frames(1);
    ASSERT_EQ(ran.size(), 4u);
    EXPECT_EQ(ran[0].first, "first");
    EXPECT_EQ(ran[1].first, "a");
    EXPECT_EQ(ran[2].first, "b");
    EXPECT_EQ(ran[3].first, "c");
    // One second of sequence (ten frames) between the actions; one frame more when the
    // queue updates before the registry in the frame the sequence ends.
    for (int i = 1; i < 4; ++i) {
        EXPECT_GE(ran[i].second - ran[i - 1].second, 10) << i;
        EXPECT_LE(ran[i].second - ran[i - 1].second, 11) << i;
    }
}

TEST_F(CSequenceMgrExTest, WaitQueueRunsQuickActionsOnePerFrame) {
    auto* q = CSequenceWaitDequeEx::Create(owner, mgr);
    std::vector<int> frames;
    int frame = 0;
    // These actions start no sequence, so the manager stays idle throughout; the queue must still
    // run one per frame and not empty itself at once.
    for (int i = 0; i < 3; ++i) q->Push([&] { frames.push_back(frame); });
    for (frame = 1; frame <= 5; ++frame) Frames(1);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(frames[2], frames[1] + 1);
}

TEST_F(CSequenceMgrExTest, WaitQueueHoldsItsActionsWithoutAManager) {
    auto* q = CSequenceWaitDequeEx::Create(owner, nullptr);
    int calls = 0;
    q->Push([&] { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(q->funcs.size(), 1u);
    Object* other = Scene::Current().CreateObject("other");
    auto* q2 = CSequenceWaitDequeEx::Create(other, mgr);
    // Pushed before any frame runs, so the action is still waiting when the manager is destroyed.
    q2->Push([&] { ++calls; });
    Scene::Current().DestroyImmediate(mgr);  // the manager goes away: the queue waits
    Frames(3);
    EXPECT_EQ(calls, 0);
}

}  // namespace
