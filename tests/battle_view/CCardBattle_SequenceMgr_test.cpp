// The main sequence table: what counts as busy, and a slot taken again.
#include "battle_view/CCardBattle_SequenceMgr.h"

#include <gtest/gtest.h>

#include "core/CDebug.h"
#include "tests/core/TweenTestScene.h"

namespace {

// Each test gets a newly built manager of its own, so no sequence slot carries over from one test
// to the next.
class MainSeqMgrTest : public TweenTestScene {
protected:
    void SetUp() override {
        TweenTestScene::SetUp();
        mgr = platform::Scene::Current()
                  .CreateObject("root")
                  ->AddComponent<CCardBattle_SequenceMgr>();
    }
    CCardBattle_SequenceMgr* mgr = nullptr;
};

TEST_F(MainSeqMgrTest, BusyOnlyWhileSomeSequencePlays) {
    EXPECT_TRUE(mgr->IsIdle());
    EXPECT_EQ(mgr->BusyWhat(), 0);

    // Pausing right after creation leaves a sequence that exists but does not advance: IsActive
    // stays true, yet the manager does not count it as busy.
    auto paused = mgr->Seq(CCardBattle_SequenceMgr::kSeqIndexOne)->AppendInterval(5.0f)->Pause();
    EXPECT_TRUE(paused->IsActive());
    EXPECT_TRUE(mgr->IsIdle());

    int done = 0;
    mgr->Seq(CCardBattle_SequenceMgr::kSeqIndexRoundStep)
        ->AppendInterval(0.25f)
        ->AppendCallback([&] { ++done; });
    EXPECT_TRUE(mgr->IsBusy());
    {
        CDebug::Capture capture;
        EXPECT_EQ(mgr->BusyWhat(), CCardBattle_SequenceMgr::kSeqIndexRoundStep);
    }
    // The interval is 0.25 s, so at 0.2 s the slot still plays; the next frame reaches 0.3 s and
    // runs the callback.
    Frames(2);  // 0.2 s
    EXPECT_TRUE(mgr->IsBusy());
    Frames(1);
    EXPECT_EQ(done, 1);
    // Complete, and the paused one still waits: idle.
    EXPECT_TRUE(mgr->IsIdle());
    EXPECT_TRUE(paused->IsActive());
}

TEST_F(MainSeqMgrTest, TakingABusySlotAgainKillsTheOldAnimationUncompleted) {
    int oldDone = 0, newDone = 0;
    auto old = mgr->Seq(CCardBattle_SequenceMgr::kSeqIndexCardAttack)
                   ->AppendInterval(1.0f)
                   ->AppendCallback([&] { ++oldDone; });
    // The old animation is 0.2 s into its 1.0 s when the slot is taken again.
    Frames(2);
    auto fresh = mgr->Seq(CCardBattle_SequenceMgr::kSeqIndexCardAttack)
                     ->AppendInterval(0.35f)
                     ->AppendCallback([&] { ++newDone; });
    EXPECT_FALSE(old->IsActive());
    EXPECT_FALSE(old->IsComplete());
    EXPECT_EQ(mgr->GetSeq(CCardBattle_SequenceMgr::kSeqIndexCardAttack), fresh);
    Frames(3);
    EXPECT_TRUE(mgr->IsBusy());  // only the new one holds, for its own 0.35 s
    // Five frames after the takeover is 0.5 s, past the new 0.35 s. Only 0.7 s have passed in all,
    // so an old sequence still playing would keep the manager busy here.
    Frames(2);
    EXPECT_TRUE(mgr->IsIdle());
    EXPECT_EQ(oldDone, 0);
    EXPECT_EQ(newDone, 1);
}

TEST_F(MainSeqMgrTest, ASequenceKilledFromItsOwnCallbackStopsThere) {
    int before = 0, after = 0;
    auto seq = mgr->Seq(CCardBattle_SequenceMgr::kSeqIndexBattleResult);
    // Both callbacks fall due at 0.1 s, in the same update. The kill in the first must therefore
    // stop the sequence while it is still working through its steps.
    seq->AppendInterval(0.1f)
        ->AppendCallback([&] {
            ++before;
            mgr->KillAll();
        })
        ->AppendCallback([&] { ++after; });
    Frames(3);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_TRUE(mgr->IsIdle());
}

}  // namespace
