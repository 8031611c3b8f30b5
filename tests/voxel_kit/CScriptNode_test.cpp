// The hand-driven timeline: clock, retirement of the head node, loop restart,
// moves and instant placements, callback order and the builders' edge cases.

#include "voxel_kit/CScriptNode.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "platform/scene/Scene.h"

namespace {

using glm::vec3;
using Journal = std::vector<std::string>;

// Gives each test a fresh scene with a single object to move. The arrange-log flag is static, so
// it is cleared on both sides of a test; left on, it would add messages to captures that count
// them.
class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Scene::ResetForTests();
        CMain::logLevel = 3;
        CScriptNodeList::bDebugLogArrangeInfo = false;
        mover = platform::Scene::Current().CreateObject("mover");
    }
    void TearDown() override {
        CScriptNodeList::bDebugLogArrangeInfo = false;
        platform::Scene::ResetForTests();
    }
    platform::Object* mover = nullptr;
};

// A callback that writes its name and the clock, answering `goOn`.
CScriptNodeContent::ScriptNodeDelegate Note(Journal& j, const std::string& name, const CScriptSequence& seq,
                                            bool goOn = true) {
    // The journal and the sequence are captured by reference and must be alive whenever the
    // callback runs. The name and the answer are copied.
    return [&j, name, &seq, goOn](CScriptNode*) {
        // The clock is read during the call, after the update has advanced it, so a callback due
        // at 1.0 in steps of 0.6 notes 1.2.
        j.push_back(fmt::format("{}@{:.1f}", name, seq.GetPassedSec()));
        return goOn;
    };
}

TEST_F(TimelineTest, ATableOfListsPlayedOnTheClock) {
    using Build = std::function<void(CScriptSequence&, Journal&)>;
    // One timeline with its step size and its full expected journal. In the expected lines P
    // counts pending nodes and D played ones, so a node that retires moves from P to D.
    struct Case {
        const char* what;
        Build build;
        float dt;
        int updates;
        Journal expected;  // callbacks, then after each update: clock, pending, played, x, z
    } cases[] = {
        {"a move then a callback: snap, call, then both retire",
         [](CScriptSequence& s, Journal& j) {
             // At 0.5 the move is halfway, x = 1. At 1.0 it reaches its target and the callback
             // runs in the same update, yet both nodes retire only at 1.5. The update after that
             // puts the clock back to 0 even without a loop, and the nodes stay played.
             s.Append(vec3(2, 0, 0), 1.0f);
             s.Append("cb", Note(j, "cb", s));
         },
         0.5f, 4,
         {"0.5 P2 D0 x1.00 z0.00", "cb@1.0", "1.0 P2 D0 x2.00 z0.00", "1.5 P0 D2 x2.00 z0.00",
          "0.0 P0 D2 x2.00 z0.00"}},
        {"a callback answering false holds the rest until the next update",
         [](CScriptSequence& s, Journal& j) {
             // False ends the pass for that update, so b runs at 0.2 although it shares a's start.
             s.Append("a", Note(j, "a", s, false));
             s.Join("b", Note(j, "b", s));
             s.Append(0.2f);
         },
         0.1f, 3,
         {"a@0.1", "0.1 P2 D0 x0.00 z0.00", "b@0.2", "0.2 P2 D0 x0.00 z0.00", "0.3 P0 D2 x0.00 z0.00"}},
        {"a looping delay retires past its end and restarts at 0",
         [](CScriptSequence& s, Journal&) {
             // At exactly 1.0 the delay is not over yet; the clock has to be past its end. The
             // restart takes an update of its own, which reads 0.0 instead of advancing by 0.5.
             s.Append(1.0f);
             s.SetLoop(true);
         },
         0.5f, 5,
         {"0.5 P1 D0 x0.00 z0.00", "1.0 P1 D0 x0.00 z0.00", "1.5 P0 D1 x0.00 z0.00", "0.0 P1 D0 x0.00 z0.00",
          "0.5 P1 D0 x0.00 z0.00"}},
        {"a node inserted after another plays once and is gone on the loop",
         [](CScriptSequence& s, Journal& j) {
             // At 1.2 the delay retires while mid and end run. At 1.8 all three are gone from the
             // pending list but only two count as played, because the inserted node is thrown
             // away. The second round therefore has no mid.
             CScriptNodePtr first = s.Append(1.0f);
             s.Append("end", Note(j, "end", s));
             s.AppendAfter(first, "mid", Note(j, "mid", s));
             s.SetLoop(true);
         },
         0.6f, 6,
         {"0.6 P3 D0 x0.00 z0.00", "mid@1.2", "end@1.2", "1.2 P2 D1 x0.00 z0.00", "1.8 P0 D2 x0.00 z0.00",
          "0.0 P2 D0 x0.00 z0.00", "0.6 P2 D0 x0.00 z0.00", "end@1.2", "1.2 P1 D1 x0.00 z0.00"}},
        {"a placement, then a timed move from where it left off",
         [](CScriptSequence& s, Journal&) {
             // The placement has no length, so the move starts at 0 too and runs in the same
             // update, from the position just set: z = 4 * 0.5 / 2 = 1.
             s.Append(vec3(1, 0, 0), 0.0f);
             s.Append(vec3(1, 0, 4), 2.0f);
         },
         0.5f, 5,
         {"0.5 P2 D0 x1.00 z1.00", "1.0 P1 D1 x1.00 z2.00", "1.5 P1 D1 x1.00 z3.00", "2.0 P1 D1 x1.00 z4.00",
          "2.5 P0 D2 x1.00 z4.00"}},
        {"a later node that finished first waits for the head",
         [](CScriptSequence& s, Journal& j) {
             s.Append(1.0f);
             // Nodes retire from the front only. q has run by 0.4 but stays pending behind the 1 s
             // delay until 1.2, when both go together.
             CScriptNodePtr quick = s.Append("q", Note(j, "q", s));
             quick->SetStartSec(0.0f);  // out of order until arranged
         },
         0.4f, 4,
         {"q@0.4", "0.4 P2 D0 x0.00 z0.00", "0.8 P2 D0 x0.00 z0.00", "1.2 P0 D2 x0.00 z0.00",
          "0.0 P0 D2 x0.00 z0.00"}},
        {"joined moves and callbacks share their node's start",
         [](CScriptSequence& s, Journal& j) {
             // The joined move starts with the delay at 0, so at 0.5 it is halfway, z = 1. It also
             // stretches the node from 0.5 s to 1 s, which puts the appended callback at 1.0.
             s.Append(0.5f);
             s.Join(vec3(0, 0, 2), 1.0f);
             s.Join("with", Note(j, "with", s));
             s.Append("after", Note(j, "after", s));
         },
         0.5f, 4,
         {"with@0.5", "0.5 P2 D0 x0.00 z1.00", "after@1.0", "1.0 P2 D0 x0.00 z2.00", "1.5 P0 D2 x0.00 z2.00",
          "0.0 P0 D2 x0.00 z2.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one mover, so it goes back to the origin before the next timeline starts
        // from its position.
        mover->transform().SetPosition(vec3(0.0f));
        CScriptSequence seq(mover->transform());
        Journal j;
        c.build(seq, j);
        for (int i = 0; i < c.updates; ++i) {
            seq.ManualUpdate(c.dt);
            const vec3 p = mover->transform().position();
            j.push_back(fmt::format("{:.1f} P{} D{} x{:.2f} z{:.2f}", seq.GetPassedSec(), seq.snl->Pending().size(),
                                    seq.snl->Played().size(), p.x, p.z));
        }
        EXPECT_EQ(j, c.expected);
    }
}

TEST_F(TimelineTest, BuildersEdgeCases) {
    CScriptNodeList list;
    // Join on an empty list adds nothing.
    list.JoinMove(vec3(1, 0, 0), 1.0f);
    list.JoinCallback("x", [](CScriptNode*) { return true; });
    EXPECT_EQ(list.GetLastNode(), nullptr);
    // An AppendMove on an empty list starts at the current clock.
    list.passedSec = 2.5f;
    CScriptNodePtr move = list.AppendMove(vec3(1, 0, 0), 1.5f);
    // The start is the clock and the finish adds the length, 2.5 + 1.5 = 4.0, which is where the
    // next node begins.
    EXPECT_EQ(move->GetStartSec(), 2.5f);
    EXPECT_EQ(move->GetFinishSec(), 4.0f);
    CScriptNodePtr next = list.AppendDelay(0.5f);
    EXPECT_EQ(next->GetStartSec(), 4.0f);
    // After-node forms: null for a node not in the list.
    auto stranger = std::make_shared<CScriptNode>();
    // A node from elsewhere gives null and leaves the list as it was, so callers have to check the
    // result.
    EXPECT_EQ(list.AppendDelayAfterNode(stranger, 1.0f), nullptr);
    EXPECT_EQ(list.Pending().size(), 2u);
    CScriptNodePtr inserted = list.AppendCallbackAfterNode(move, "i", [](CScriptNode*) { return true; });
    ASSERT_NE(inserted, nullptr);
    // This flag marks a node made by one of the after-node forms. The loop case above shows such a
    // node being left out of the next round.
    EXPECT_TRUE(inserted->bCreateInRuntime);
    EXPECT_EQ(list.Pending()[1], inserted);
    // The callback has no length, so it starts at 4.0, where the move ends, and the delay behind
    // it keeps that same start.
    EXPECT_EQ(inserted->GetStartSec(), 4.0f);
    // A node's length is its longest content and never drops.
    list.JoinMove(next, vec3(0, 0, 0), 3.0f);
    list.AddScriptDelay(next, 1.0f);
    // The length went from 0.5 to 3 with the longer move, and the shorter delay of 1 s did not
    // bring it back down.
    EXPECT_EQ(next->maxSec, 3.0f);
    list.ArrangeNodes();
    EXPECT_EQ(list.Pending()[2]->GetStartSec(), 4.0f);
    // Null nodes drop their content.
    CScriptNodeList::AddScriptMove(nullptr, vec3(0.0f), 1.0f);
    // The not-yet-written insert forms only log.
    CDebug::Capture log;
    list.InsertMove(1.0f, vec3(0.0f), 1.0f);
    list.InsertCallback(1.0f, nullptr);
    list.InsertDelay(1.0f, 1.0f);
    EXPECT_EQ(log.Count(), 3);
    EXPECT_TRUE(log.Contains("not impl."));
    EXPECT_EQ(list.Pending().size(), 3u);

    CScriptNodeList fresh;
    CScriptNodePtr made = fresh.GetLastNodeIfNullCreateIt();
    ASSERT_EQ(made->GetContents().size(), 1u);
    EXPECT_EQ(made->GetContents()[0]->opt, "d");
    // A second call finds the node made by the first one and adds nothing.
    EXPECT_EQ(fresh.GetLastNodeIfNullCreateIt(), made);
    // A "d" of 0 s is done once the clock passes its start.
    EXPECT_FALSE(made->GetContents()[0]->IsFinish(0.0f));
    EXPECT_TRUE(made->GetContents()[0]->IsFinish(0.01f));
    // Appending behind a finished last node is a logic fault, logged.
    log.Clear();
    // Moving the clock by hand skips the update that would have retired the zero-length node, so
    // it is finished but still last in the list.
    fresh.passedSec = 1.0f;
    fresh.AppendDelay(1.0f);
    EXPECT_TRUE(log.Contains("完成了,但是没有再ManualUpdate中移除"));
}

TEST_F(TimelineTest, PauseClearAndTheMillisecondForms) {
    CScriptSequence seq(mover->transform());
    seq.Append(vec3(4, 0, 0), 1.0f);
    seq.ManualUpdate(0.25f);
    seq.Pause();
    EXPECT_TRUE(seq.IsPause());
    seq.ManualUpdate(0.25f);
    // Quarters are exact in binary floating point, so the clock can be compared without a
    // tolerance.
    EXPECT_EQ(seq.GetPassedSec(), 0.25f);
    EXPECT_NEAR(mover->transform().position().x, 1.0f, 1e-5f);
    seq.snl->TogglePause();
    seq.ManualUpdate(0.25f);
    EXPECT_EQ(seq.GetPassedSec(), 0.5f);
    EXPECT_FALSE(seq.snl->IsFinish());
    seq.ResetPassedSec();
    EXPECT_EQ(seq.GetPassedSec(), 0.0f);
    seq.Pause();
    seq.Clear();
    // Clear lifts the pause as well as emptying the list, so a reused sequence runs at once.
    EXPECT_FALSE(seq.IsPause());
    EXPECT_TRUE(seq.snl->Pending().empty());
    // An emptied list does not count as finished.
    EXPECT_FALSE(seq.snl->IsFinish());
    // Nothing for a null node.
    seq.Join(nullptr, vec3(0.0f), 1.0f);
    EXPECT_EQ(seq.AppendAfter(nullptr, 1.0f), nullptr);
    // A sequence whose object is gone does nothing.
    seq.Append(1.0f);
    // The sequence is not paused and has a pending delay, so only the missing object can keep the
    // clock at 0.
    platform::Scene::Current().DestroyImmediate(mover);
    seq.ManualUpdate(0.5f);
    EXPECT_EQ(seq.GetPassedSec(), 0.0f);

    struct Ms {
        float sec;
        int ms;
    } table[] = {{0.0f, 0}, {1.5f, 1500}, {0.0019f, 1}, {-0.0019f, -1}, {2.9999f, 2999}};
    // The conversion cuts towards zero: 1.9 ms becomes 1 and -1.9 ms becomes -1, where rounding
    // down would give -2.
    for (const Ms& m : table) EXPECT_EQ(CScriptNodeList::FloatToMS(m.sec), m.ms) << m.sec;
    EXPECT_EQ(CScriptNodeList::MSToFloat(1250), 1.25f);
}

TEST_F(TimelineTest, DebugDumpsDescribeEveryContent) {
    CScriptNodeList list;
    CScriptNodePtr n = list.AppendMove(vec3(1, 2, 3), 1.5f);
    list.JoinMove(vec3(0, 0, 0), 0.0f);
    list.JoinCallback("开门", [](CScriptNode*) { return true; });
    CScriptNodeList::AddScriptDelay(n, 0.5f);
    // Content built from a node alone keeps the kind "n", which the dump prints as a faulty entry.
    auto odd = std::make_shared<CScriptNodeContent>(n.get());
    n->AddContent(odd);
    CDebug::Capture quiet;
    list.ArrangeNodes();
    // With the flag off, arranging writes nothing, so the single message counted below comes from
    // the flag.
    EXPECT_EQ(quiet.Count(), 0);
    CScriptNodeList::bDebugLogArrangeInfo = true;
    CDebug::Capture log;
    list.ArrangeNodes();
    // The whole list goes into one message. Its length is 1.5, the longest of the four timed
    // entries, not their sum.
    EXPECT_EQ(log.Count(), 1);
    for (const char* part : {"整理后] 开始:0 持续:1.5", "[移动节点] (1.00, 2.00, 3.00) 时间:1.5", "[设位节点] (0.00, 0.00, 0.00)",
                             "[回调节点] 开门", "[延时节点]  时间:0.5", "[错误节点] opt:n, 时间:0", " ##"})
        EXPECT_TRUE(log.Contains(part)) << part;
    // The player reports its steps too.
    log.Clear();
    CScriptNodeListPlayer player;
    // One step of 0.1 s is enough for the zero-length move and the callback, as both are due at 0.
    player.ManualUpdate(0.1f, mover->transform(), list);
    EXPECT_TRUE(log.Contains("执行: 瞬间移动"));
    EXPECT_TRUE(log.Contains("执行函数: 开门"));
}

}  // namespace
