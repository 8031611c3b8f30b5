/*
 * Plays skeleton actions on spawned characters in small fixed time steps and compares what
 * happened, and when, with a schedule worked out from the frame times. SpawnCharacter fills the
 * shared pointers, Step advances the clock and the scene, and two sources feed one log: the
 * Recorder callback during a frame, and the trail's state compared before and after it.
 * ExpectedAttack or a hand-written list gives the wanted entries, and ExpectLog compares them
 * within tolerances. A test that runs several cases has to reset the scene, now and log and spawn
 * again for each.
 */
#include "voxel_kit/CEasySkeletonFramePlayer.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/voxel_kit/VoxelKitFixture.h"
#include "voxel_kit/CEasySkeletonBone3.h"
#include "voxel_kit/CEasySkeletonShootItem.h"
#include "voxel_kit/CMeshTrail.h"

namespace {

using platform::Object;

// One line of the playback log: when, what, and the arm's turn (degrees about x)
// with the body's height at that moment.
struct Entry {
    double time;
    std::string event;
    float armAngle;
    float bodyY;
};

// A turn by angle a about x has q.x = sin(a/2) and q.w = cos(a/2), so twice their atan2 gives a
// back: for 90 degrees both are 0.707 and the result is 2 * 45. It holds for turns about x alone.
float AngleAboutX(const glm::quat& q) {
    return glm::degrees(2.0f * std::atan2(q.x, q.w));
}

class FramePlayerTest : public VoxelKitTest {
protected:
    static constexpr double kDt = 1.0 / 240;
    // NaN marks a pose that isn't checked. ExpectLog has to find it with isnan, since NaN compares
    // unequal even to itself.
    static constexpr float kAnyPose = std::numeric_limits<float>::quiet_NaN();

    // Runs one frame so that actions start from a posed character. That frame advances now, so
    // callers take t0 after this call. now isn't set back to zero here; tests that spawn
    // repeatedly do that themselves.
    void SpawnCharacter(const char* key) {
        GameMode();
        root = Spawn(key);
        sk = root->GetComponent<CEasySkeleton>();
        fp = root->GetComponent<CEasySkeletonFramePlayer>();
        stick = root->GetComponentInChildren<CMeshTrailStick>();
        arm = root->Find("arm/j1");
        body = root->Find("body");
        Step(1);  // start: frame 0 posed, "stay" playing, the trail switched off
        log.clear();
    }
    Entry Pose(const std::string& event) const {
        return {now, event, AngleAboutX(arm->transform().localRotation()),
                body->transform().localPosition().y};
    }
    // The pose is logged inside the frame, at the moment of the event. The casts demand exactly
    // std::string and CEasySkeletonShootItem*; any other type in the std::any throws
    // std::bad_any_cast.
    CUtil::NormalCallbackFuncTwoParam Recorder() {
        return [this](std::any event, std::any item) {
            std::string e = std::any_cast<std::string>(event);
            if (e == "OnShootPoint") {
                EXPECT_EQ(std::any_cast<CEasySkeletonShootItem*>(item),
                          root->GetComponentInChildren<CEasySkeletonShootItem>());
            }
            log.push_back(Pose(e));
        };
    }
    // Runs frames, logging the trail's switches as they are seen after each frame.
    void Step(int frames) {
        // now moves before RunFrame so that callbacks fired inside it carry this frame's time. A
        // trail switch is logged after RunFrame, hence behind callbacks of the same frame, which
        // is why ExpectedAttack puts "OnShootPoint" before "trail off". A trail that goes on and
        // off within one frame leaves no entry.
        for (int i = 0; i < frames; ++i) {
            const bool before = stick && stick->IsEnable();
            now += kDt;
            platform::Time::BeginFrame(kDt);
            platform::Scene::Current().RunFrame();
            const bool after = stick && stick->IsEnable();
            if (before != after) log.push_back(Pose(after ? "trail on" : "trail off"));
        }
    }
    // Rounds up to whole frames, so now may pass the wanted time by less than one frame. Zero or
    // negative durations run no frame, which lets callers pass s.end - now without a check.
    void RunFor(double seconds) { Step(static_cast<int>(std::ceil(seconds / kDt))); }

    // The playback rule: the steps of "a,b" reach a+1..b then a; the step
    // leaving frame g lasts CAniTime::Sec(frameTimes[g]) / speed.
    struct Step_ {
        int frame;
        double start, end;
    };
    // For 4,7 the count is 4: k = 1 reaches 5 and lasts times[4], k = 4 wraps to 4 and lasts
    // times[7]. For 2,2 the single step reaches 2 again, and a range with b below a yields no
    // steps. Player speed isn't applied, so the schedule fits a player whose speed is 1.
    static std::vector<Step_> Steps(int a, int b, const std::vector<float>& times, double t0) {
        std::vector<Step_> out;
        const int cnt = b - a + 1;
        double t = t0;
        for (int k = 1; k <= cnt; ++k) {
            const double sec = CAniTime::Sec(times[a + (k - 1) % cnt]);
            out.push_back({a + k % cnt, t, t + sec});
            t += sec;
        }
        return out;
    }
    float ArmAngleAt(int frame) const {
        // A borrower is posed from the skeleton it depends on, looked up by the key "arm.j1", so
        // its own joint's entries would give wrong expectations.
        const auto* src = sk->GetDependSkeleton() ? sk->GetDependJoint("arm.j1")
                                                  : arm->GetComponent<CEasySkeletonJoint>();
        return AngleAboutX(src->rots[frame]);
    }
    float BodyYAt(int frame) const {
        const auto* src = sk->GetDependSkeleton() ? sk->GetDependBone("body")
                                                  : body->GetComponent<CEasySkeletonBone3>();
        return src->poss[frame].y;
    }
    // The attack's log by the rule: trail on at the start of the step reaching
    // appearIndex, off and "OnShootPoint" at the end of the one reaching 6, the
    // return to "stay" and "OnAttackFinish" at the end.
    std::vector<Entry> ExpectedAttack(double t0) const {
        // Uses the source player's times, so a borrower is timed by the skeleton it depends on.
        // With range 4,7 the steps reach 5, 6, 7 and 4; the one reaching 7 adds no entry.
        const auto& times = Source().frameTimes;
        std::vector<Entry> out;
        for (const Step_& s : Steps(4, 7, times, t0)) {
            // The first step starts from wherever "stay" had got to: no pose to expect.
            if (s.frame == 5) out.push_back({s.start, "trail on", kAnyPose, kAnyPose});
            if (s.frame == 6) {
                out.push_back({s.end, "OnShootPoint", ArmAngleAt(6), BodyYAt(6)});
                out.push_back({s.end, "trail off", ArmAngleAt(6), BodyYAt(6)});
            }
            if (s.frame == 4) out.push_back({s.end, "OnAttackFinish", ArmAngleAt(4), BodyYAt(4)});
        }
        return out;
    }
    const CEasySkeletonFramePlayer& Source() const {
        CEasySkeleton* dep = sk->GetDependSkeleton();
        return dep ? *dep->object().GetComponent<CEasySkeletonFramePlayer>() : *fp;
    }
    // Times within two frames; poses within what the arm turns in two frames
    // (its fastest swing is 150 degrees in one step).
    void ExpectLog(const std::vector<Entry>& want) const {
        // ASSERT leaves this helper but not the calling test. It has to come first, as the loop
        // indexes log by want's size.
        ASSERT_EQ(log.size(), want.size()) << Dump();
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(want[i].event + " #" + std::to_string(i) + "\n" + Dump());
            EXPECT_EQ(log[i].event, want[i].event);
            EXPECT_NEAR(log[i].time, want[i].time, 2 * kDt + 1e-6);
            if (std::isnan(want[i].armAngle)) continue;
            // A higher rate fits the same swing into fewer frames, so the arm turns further per
            // frame and the allowance grows with the rate.
            EXPECT_NEAR(log[i].armAngle, want[i].armAngle, 8.0f * CAniTime::speedRate);
            EXPECT_NEAR(log[i].bodyY, want[i].bodyY, 0.01f);
        }
    }
    std::string Dump() const {
        std::string s;
        for (const Entry& e : log)
            s += std::to_string(e.time) + " " + e.event + " " + std::to_string(e.armAngle) + " " +
                 std::to_string(e.bodyY) + "\n";
        return s;
    }

    Object* root = nullptr;
    CEasySkeleton* sk = nullptr;
    CEasySkeletonFramePlayer* fp = nullptr;
    CMeshTrailStick* stick = nullptr;
    Object* arm = nullptr;
    Object* body = nullptr;
    double now = 0.0;
    std::vector<Entry> log;
};

TEST_F(FramePlayerTest, AttackLogFollowsThePlaybackRuleAtBattleRates) {
    for (const char* key : {"character_melee", "character_borrower"}) {
        for (float rate : {1.0f, 3.0f}) {
            SCOPED_TRACE(std::string(key) + " rate " + std::to_string(rate));
            Reset();
            now = 0.0;
            log.clear();
            SpawnCharacter(key);
            CAniTime::SetSpeedRate(rate);
            RunFor(0.1);
            const double t0 = now;
            sk->DoAction("attack", false, Recorder());
            RunFor(CAniTime::Sec(0.3f) * 4 + 0.05);
            ExpectLog(ExpectedAttack(t0));
        }
    }
}

TEST_F(FramePlayerTest, StayLoopsThroughItsFramesWithoutCallbacks) {
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        Reset();
        now = 0.0;
        log.clear();
        SpawnCharacter("character_melee");
        CAniTime::SetSpeedRate(rate);
        const double t0 = now;
        sk->DoAction("stay", true, Recorder());
        // Twice round: at each step end the body stands at that frame's height.
        std::vector<Step_> steps = Steps(0, 3, fp->frameTimes, t0);
        const auto again = Steps(0, 3, fp->frameTimes, steps.back().end);
        steps.insert(steps.end(), again.begin(), again.end());
        for (const Step_& s : steps) {
            // Measuring from now at each step keeps the rounding from adding up: the overshoot
            // stays below one frame however many steps follow.
            RunFor(s.end - now);
            SCOPED_TRACE(s.frame);
            EXPECT_NEAR(body->transform().localPosition().y, BodyYAt(s.frame), 0.005f);
        }
        EXPECT_TRUE(log.empty()) << Dump();
    }
}

TEST_F(FramePlayerTest, HitReportsOnlyItsFinishAndUnknownNamesPlayFromFrameOne) {
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        Reset();
        now = 0.0;
        log.clear();
        SpawnCharacter("character_melee");
        CAniTime::SetSpeedRate(rate);
        // A shoot item inside the hit range is still never reported for "hit".
        root->GetComponentInChildren<CEasySkeletonShootItem>()->shootFrameIndex = 1;
        double t0 = now;
        sk->DoAction("hit", false, Recorder());
        RunFor(1.0);
        const auto hit = Steps(0, 1, fp->frameTimes, t0);
        ExpectLog({{hit.back().end, "OnAttackFinish", ArmAngleAt(0), BodyYAt(0)}});

        // Any other name plays 1..maxFrameCount-1: the steps reach 2..7 then 1, the
        // trail switching on its frames; it reports nothing.
        log.clear();
        t0 = now;
        sk->DoAction("dance", false, Recorder());
        RunFor(3.0);
        const auto dance = Steps(1, 7, fp->frameTimes, t0);
        ASSERT_EQ(dance.size(), 7u);
        EXPECT_EQ(dance[0].frame, 2);
        EXPECT_EQ(dance.back().frame, 1);
        // dance[3] reaches 5, so the trail comes on at its start, in the pose of frame 4; dance[4]
        // reaches 6 and the trail goes off at its end. An extra finish entry would fail on the
        // log's length.
        ExpectLog({{dance[3].start, "trail on", ArmAngleAt(4), BodyYAt(4)},
                   {dance[4].end, "trail off", ArmAngleAt(6), BodyYAt(6)}});
    }
}

TEST_F(FramePlayerTest, LoopingAttackReportsEachRoundAndStopActionFreezes) {
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        Reset();
        now = 0.0;
        log.clear();
        SpawnCharacter("character_melee");
        CAniTime::SetSpeedRate(rate);
        const double t0 = now;
        sk->DoAction("attack", true, Recorder());
        const auto first = Steps(4, 7, fp->frameTimes, t0);
        RunFor(first.back().end - now + 2 * kDt);
        // The replay begins at once and reports its shoot point again.
        RunFor(CAniTime::Sec(0.6f) + 2 * kDt);
        const std::vector<std::string> want = {"trail on",       "OnShootPoint", "trail off",
                                               "OnAttackFinish", "trail on",     "OnShootPoint",
                                               "trail off"};
        ASSERT_EQ(log.size(), want.size()) << Dump();
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(log[i].event, want[i]);
        // log[3] is the first finish and log[4] the second round's trail, so no gap may lie
        // between rounds. From that finish to the second shoot point are two steps of 0.3 s.
        EXPECT_NEAR(log[4].time, log[3].time, 2 * kDt + 1e-6);
        EXPECT_NEAR(log[5].time - log[3].time, CAniTime::Sec(0.6f), 2 * kDt + 1e-6);

        // Stopped mid-attack: frozen in the reached pose, no finish ever.
        RunFor(CAniTime::Sec(0.1f));
        sk->StopAction();
        const glm::quat frozen = arm->transform().localRotation();
        const glm::vec3 standing = body->transform().localPosition();
        const std::size_t stopped = log.size();
        RunFor(2.0);
        EXPECT_EQ(log.size(), stopped) << Dump();
        EXPECT_EQ(arm->transform().localRotation(), frozen);
        EXPECT_EQ(body->transform().localPosition(), standing);
        EXPECT_FALSE(fp->sequences()->IsBusy());
    }
}

TEST_F(FramePlayerTest, AHitDuringAnAttackDropsTheAttacksCallbacks) {
    SpawnCharacter("character_melee");
    std::vector<std::string> attackEvents;
    sk->DoAction("attack", false, [&](std::any e, std::any) {
        attackEvents.push_back(std::any_cast<std::string>(e));
    });
    // One and a half steps in, the trail is on, but frame 6 is reached only at the end of step
    // two. The attack has therefore reported nothing yet, and any entry in attackEvents would have
    // come after the hit replaced it.
    RunFor(CAniTime::Sec(0.3f) * 1.5);
    sk->DoAction("hit", false, Recorder());
    RunFor(2.0);
    EXPECT_TRUE(attackEvents.empty());
    // The attack's trail went on; hit's first frame lies below its appearIndex and
    // switches it off; then hit finishes alone.
    ASSERT_EQ(log.size(), 3u) << Dump();
    EXPECT_EQ(log[0].event, "trail on");
    EXPECT_EQ(log[1].event, "trail off");
    EXPECT_EQ(log[2].event, "OnAttackFinish");
}

TEST_F(FramePlayerTest, OnlyTheFirstShootItemOfAFrameIsReported) {
    AuthoringMode();
    root = Spawn("character_melee");
    sk = root->GetComponent<CEasySkeleton>();
    // Shares its frame index with the character's own "shoot" item, so two items match when frame
    // 6 is reached.
    Object* second = platform::Scene::Current().CreateObject("shoot2", root);
    second->AddComponent<CEasySkeletonShootItem>()->shootFrameIndex = 6;
    Frames(1);
    std::vector<CEasySkeletonShootItem*> reported;
    sk->DoAction("attack", false, [&](std::any e, std::any item) {
        if (std::any_cast<std::string>(e) == "OnShootPoint")
            reported.push_back(std::any_cast<CEasySkeletonShootItem*>(item));
    });
    Frames(60);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], root->Find("shoot")->GetComponent<CEasySkeletonShootItem>());
}

TEST_F(FramePlayerTest, UnusableRangesLeaveTheActionPlaying) {
    struct Case {
        const char* range;
        bool logged;
    };
    // A usable range has exactly two numbers, the end not below the start. "3,2" would count 2 - 3
    // + 1 = 0 frames and "3,1" would count -1, yet both must come out as 0.
    const Case cases[] = {{"", true}, {"3", true}, {"1,2,3", true}, {"3,2", true}, {"3,1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.range + "\"");
        Reset();
        now = 0.0;
        log.clear();
        SpawnCharacter("character_melee");
        sk->DoAction("attack", false, Recorder());
        RunFor(0.3);
        fp->actHit = c.range;
        CDebug::Capture errors;
        sk->DoAction("hit", false, Recorder());
        EXPECT_EQ(errors.Contains("动作hit未配置帧范围"), c.logged);
        // Preset to -1 so that a cnt of 0 shows the call wrote it.
        int i1 = -1, i2 = -1, cnt = -1;
        fp->CalcActionFrameIndex("hit", i1, i2, cnt);
        EXPECT_EQ(cnt, 0);
        // The attack goes on to its finish; the broken hit reports nothing.
        RunFor(1.0);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().event, "OnAttackFinish") << Dump();
    }
}

TEST_F(FramePlayerTest, RangesCountTheirFrames) {
    SpawnCharacter("character_melee");
    struct Case {
        const char* action;
        const char* range;
        int i1, i2, cnt;
    };
    const Case cases[] = {{"stay", "0,3", 0, 3, 4},
                          {"walk", "2,2", 2, 2, 1},
                          {"cost", "4,7", 4, 7, 4},
                          {"", nullptr, 1, 7, 7},
                          {"jump", nullptr, 1, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Only the walk case changes the player; the range texts of "stay" and "cost" just state
        // what the character is already set to. "walk" keeps "2,2" after the loop, and the single
        // step played below relies on it.
        if (c.range) fp->actWalk = std::string(c.action) == "walk" ? c.range : fp->actWalk;
        int i1, i2, cnt;
        fp->CalcActionFrameIndex(c.action, i1, i2, cnt);
        EXPECT_EQ(i1, c.i1);
        EXPECT_EQ(i2, c.i2);
        EXPECT_EQ(cnt, c.cnt);
    }
    // A range whose start equals its end plays one step to that frame.
    log.clear();
    sk->DoAction("walk", false, Recorder());
    RunFor(CAniTime::Sec(fp->frameTimes[2]) + 2 * kDt);
    EXPECT_NEAR(body->transform().localPosition().y, BodyYAt(2), 0.005f);
}

TEST_F(FramePlayerTest, SpeedDividesStepsAndANonPositiveSpeedPlaysAtOne) {
    struct Case {
        float speed;
        float factor;
        bool logged;
    };
    // factor scales the whole attack: at speed 2 its 4 * 0.3 = 1.2 s of animation take 0.6 s.
    // Speeds of 0 and -1 play as 1 and log a message.
    const Case cases[] = {{2.0f, 0.5f, false}, {1.0f, 1.0f, false}, {0.0f, 1.0f, true},
                          {-1.0f, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Reset();
        now = 0.0;
        log.clear();
        SpawnCharacter("character_melee");
        fp->speed = c.speed;
        CDebug::Capture errors;
        const double t0 = now;
        sk->DoAction("attack", false, Recorder());
        EXPECT_EQ(errors.Contains("按1播放"), c.logged);
        RunFor(2.0);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().event, "OnAttackFinish");
        EXPECT_NEAR(log.back().time - t0, CAniTime::Sec(0.3f) * 4 * c.factor, 2 * kDt + 1e-6);
    }
}

TEST_F(FramePlayerTest, BorrowerBonesHoldTheRigEntries) {
    SpawnCharacter("character_borrower");
    auto* rigArm = sk->GetDependJoint("arm.j1");
    auto* rigBody = sk->GetDependBone("body");
    ASSERT_NE(rigArm, nullptr);
    // At start the borrower stands in the rig's frame 0, not in its own.
    EXPECT_NEAR(AngleAboutX(arm->transform().localRotation()), AngleAboutX(rigArm->rots[0]), 0.5f);
    EXPECT_NEAR(body->transform().localPosition().y, rigBody->poss[0].y, 0.01f);
    // Without this difference the other checks would pass even if the borrower used its own
    // entries.
    EXPECT_NE(rigBody->poss[0], body->GetComponent<CEasySkeletonBone3>()->poss[0]);
    // Each stay step ends on the rig's entry of that frame.
    for (const Step_& s : Steps(0, 3, Source().frameTimes, now)) {
        RunFor(s.end - now);
        EXPECT_NEAR(body->transform().localPosition().y, rigBody->poss[s.frame].y, 0.005f);
    }
}

TEST_F(FramePlayerTest, AdditiveTurnKeepsPositiveCountsAndShiftsNegativeOnes) {
    struct Case {
        float yaw;
        glm::ivec3 counts;
        glm::vec3 added;
        float wantYaw;
    };
    // A count of 1 or 2 leaves the angle as it is and added comes on top: 30 + 15 = 45. A count of
    // -1 takes off a full turn, 30 - 360 = -330, but an angle of 0 stays 0.
    const Case cases[] = {
        {30, {0, 1, 0}, {0, 0, 0}, 30},
        {30, {0, 2, 0}, {0, 15, 0}, 45},
        {30, {0, -1, 0}, {0, 0, 0}, -330},
        {0, {0, -1, 0}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wantYaw);
        const glm::quat q = platform::Transform::QuatFromEuler({0, c.yaw, 0});
        const glm::vec3 a = CEasySkeletonFramePlayer::AdditiveTurnAngles(q, c.counts, c.added);
        EXPECT_NEAR(a.y, c.wantYaw, 1e-3f);
        EXPECT_NEAR(a.x, 0.0f, 1e-3f);
    }
}

TEST_F(FramePlayerTest, AdditiveTurnAddsToTheCurrentRotation) {
    SpawnCharacter("character_melee");
    // The head's frame 5 turns additively: (its stored yaw 0 + 30) about its own y.
    Object* head = root->Find("body/j1/j2");
    sk->DoAction("attack", false, nullptr);
    const glm::quat before = head->transform().localRotation();
    RunFor(CAniTime::Sec(0.3f) + 2 * kDt);
    // Multiplying on the right turns about the head's own y axis; on the left it would turn about
    // the parent's.
    const glm::quat turned = before * platform::Transform::QuatFromEuler({0, 30, 0});
    // q and -q are the same rotation, so the sign of the dot product is dropped; 1 means the two
    // agree.
    EXPECT_NEAR(std::abs(glm::dot(head->transform().localRotation(), turned)), 1.0f, 1e-3f);
}

}  // namespace
