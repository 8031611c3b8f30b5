// The animator stand-in: clip files, key sampling, timed events by name,
// looping, state changes from an event, and broken or missing clips.

#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/log/Log.h"
#include "platform/scene/Messages.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace {

using platform::AnimationClip;
using platform::Animator;
using platform::Object;
using platform::Scene;

// Records the events it receives; "Switch" plays another state from the handler.
class EventLog : public platform::Component {
public:
    PLATFORM_MESSAGES(EventLog);
    std::vector<std::string> got;
    // Stamped with the time the animator has reached, not the time written in the clip: the event
    // at 0 reads "Ping@25" when the first step is 0.25 s.
    void Ping() { got.push_back("Ping@" + Stamp()); }
    void Pong() { got.push_back("Pong@" + Stamp()); }
    void Switch() {
        got.push_back("Switch@" + Stamp());
        // Changes the state while the animator is still inside the step that sent this event, the
        // case the state change test relies on.
        object().GetComponent<Animator>()->Play("other");
    }

private:
    // The state time in hundredths of a second, rounded, so 0.25 s gives "25" and float noise does
    // not reach the comparisons. It needs an Animator on the same object.
    std::string Stamp() const {
        const Animator* a = object().GetComponent<Animator>();
        return std::to_string(static_cast<int>(a->StateTime() * 100 + 0.5f));
    }
};

}  // namespace

// Ties the method names written in the clip files to the handlers. A new handler needs its entry
// here before a clip can call it by name.
PLATFORM_MESSAGE_TABLE(EventLog, nullptr) {
    return {{"Ping", &EventLog::Ping}, {"Pong", &EventLog::Pong}, {"Switch", &EventLog::Switch}};
}

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene, clock, asset root and clip cache are shared by the whole process. The clip cache
        // matters because each test writes its clips under the same names.
        Scene::ResetForTests();
        platform::Time::ResetForTests();
        platform::Assets::ResetForTests();
        AnimationClip::ResetCacheForTests();
        // The process id keeps test processes running side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("animator_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Animations");
        platform::Assets::SetDataRoot(dir);
        // Events at the very start, the middle and the very end cover both edges of a clip that
        // does not loop. The two key spans turn about different axes, so a pose shows which span
        // was sampled.
        Write("once", R"({"state":"once","duration":1.0,"loop":false,
            "events":[{"t":0,"method":"Ping"},{"t":0.5,"method":"Pong"},{"t":1.0,"method":"Ping"}],
            "keys":{"arm":[{"t":0,"rot":[0,0,0]},{"t":0.5,"rot":[-90,0,0]},{"t":1,"rot":[0,30,0]}]}})");
        Write("round", R"({"state":"round","duration":0.4,"loop":true,
            "events":[{"t":0.1,"method":"Ping"}],"keys":{"arm":[{"t":0,"rot":[0,0,0]},{"t":0.4,"rot":[0,0,40]}]}})");
        // This clip and the next hold only events, which shows that keys may be left out.
        Write("switcher", R"({"state":"switcher","duration":1,"events":[{"t":0.2,"method":"Switch"},{"t":0.3,"method":"Ping"}]})");
        Write("other", R"({"state":"other","duration":1,"events":[{"t":0.1,"method":"Pong"}]})");
        root = Scene::Current().CreateObject("rig");
        // The arm hangs one level below the body, so a key named "arm" must be found among deeper
        // descendants, not just direct children.
        Object* body = Scene::Current().CreateObject("body", root);
        arm = Scene::Current().CreateObject("arm", body);
        animator = root->AddComponent<Animator>();
        log = root->AddComponent<EventLog>();
    }
    void TearDown() override {
        Scene::ResetForTests();
        platform::Assets::ResetForTests();
        AnimationClip::ResetCacheForTests();
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "Animations" / (name + ".anim.json")) << text;
    }
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1. Angles are in degrees.
    static void ExpectAngles(const Object* o, const glm::vec3& deg) {
        const glm::quat want = platform::Transform::QuatFromEuler(deg);
        EXPECT_NEAR(std::abs(glm::dot(o->transform().localRotation(), want)), 1.0f, 1e-4f);
    }
    std::filesystem::path dir;
    Object* root = nullptr;
    Object* arm = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
};

TEST_F(AnimatorTest, AClipPlaysItsKeysAndEventsOnceThenHoldsItsEnd) {
    ASSERT_TRUE(animator->Play("once"));
    EXPECT_EQ(animator->CurrentState(), "once");
    // Keys apply at once; the time-0 event waits for the first step.
    ExpectAngles(arm, {0, 0, 0});
    EXPECT_TRUE(log->got.empty());
    animator->Step(0.25f);
    // Halfway through the first span, from 0 to 0.5 s, so half of -90.
    ExpectAngles(arm, {-45, 0, 0});
    animator->Step(0.25f);
    ExpectAngles(arm, {-90, 0, 0});
    animator->Step(0.75f);  // past the end: clamped
    ExpectAngles(arm, {0, 30, 0});
    EXPECT_TRUE(animator->IsFinished());
    animator->Step(1.0f);
    // The step after the end adds nothing. The last Ping reads 100, not 125, because the time is
    // clamped before the event is stamped.
    EXPECT_EQ(log->got, (std::vector<std::string>{"Ping@25", "Pong@50", "Ping@100"}));
    // Played again from its start.
    animator->Play("once");
    animator->Step(0.1f);
    // The fourth entry is the Ping at time 0, sent again because Play rewound the clip.
    EXPECT_EQ(log->got.size(), 4u);
    // 0.1 of the 0.5 s span is a fifth of -90.
    ExpectAngles(arm, {-18, 0, 0});
}

TEST_F(AnimatorTest, ALoopingClipFiresOnEveryRoundEvenInALongFrame) {
    ASSERT_TRUE(animator->Play("round"));
    animator->Step(0.05f);
    EXPECT_TRUE(log->got.empty());
    animator->Step(0.1f);  // 0.15: the first round's event
    EXPECT_EQ(log->got.size(), 1u);
    // 0.15 + 0.3 = 0.45, which is 0.05 into the second round and still short of the event at 0.1.
    animator->Step(0.3f);  // wraps to 0.05
    EXPECT_EQ(log->got.size(), 1u);
    EXPECT_NEAR(animator->StateTime(), 0.05f, 1e-5f);
    // 0.05 of 0.4 s is an eighth of 40 degrees.
    ExpectAngles(arm, {0, 0, 5});
    // Counted from 0.05, the event falls due after 0.05, 0.45 and 0.85 s of this step, so one long
    // step sends it three times.
    animator->Step(1.0f);  // 1.05: three more rounds pass 0.1
    EXPECT_EQ(log->got.size(), 4u);
    EXPECT_FALSE(animator->IsFinished());
}

TEST_F(AnimatorTest, AnEventThatChangesStateEndsTheOldClipsEvents) {
    ASSERT_TRUE(animator->Play("switcher"));
    // Both events, at 0.2 and 0.3, fall inside this step. The first changes the state, so the Ping
    // at 0.3 must not be sent.
    animator->Step(0.5f);
    EXPECT_EQ(animator->CurrentState(), "other");
    ASSERT_EQ(log->got.size(), 1u);
    EXPECT_EQ(log->got[0], "Switch@50");
    // The new state starts from 0 and gets nothing of the earlier step's remainder, so its Pong is
    // stamped 20.
    animator->Step(0.2f);
    ASSERT_EQ(log->got.size(), 2u);
    EXPECT_EQ(log->got[1], "Pong@20");
}

TEST_F(AnimatorTest, TheFrameAdvancesItWithTheScaledDelta) {
    animator->speed = 2.0f;
    animator->Play("once");
    // A frame of 0.125 s at speed 2 moves the clip by 0.25 s, which puts the arm at -45.
    platform::Time::BeginFrame(0.125);
    Scene::Current().RunFrame();
    ExpectAngles(arm, {-45, 0, 0});
}

TEST_F(AnimatorTest, MissingAndBrokenClipsAreLoggedAndTheStateGoesOn) {
    std::vector<std::string> errors;
    // The sink holds a reference to the local vector, so it has to be taken off again before the
    // test returns.
    platform::SetLogSink([&](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error) errors.emplace_back(text);
    });
    animator->Play("round");
    EXPECT_FALSE(animator->Play("nowhere"));
    EXPECT_EQ(animator->CurrentState(), "round");
    EXPECT_FALSE(animator->HasState("nowhere"));
    EXPECT_TRUE(animator->HasState("once"));
    // One report for the missing file however often it is asked for.
    const std::size_t missingReports =
        std::count_if(errors.begin(), errors.end(), [](const std::string& e) { return e.find("not found") != std::string::npos; });
    EXPECT_EQ(missingReports, 1u);

    // Each text breaks one rule and is paired with a fragment of the expected reason. An event at
    // 2 s, for example, lies outside a clip 1 s long.
    struct Case {
        const char* text;
        const char* reason;
    } broken[] = {
        {"[1,2]", "not a JSON object"},
        {"{\"state\":\"x\",\"duration\":1", "not a JSON object"},
        {"{\"duration\":1}", "no state name"},
        {"{\"state\":\"x\",\"duration\":0}", "duration"},
        {"{\"state\":\"x\",\"duration\":\"1\"}", "duration"},
        {"{\"state\":\"x\",\"duration\":1,\"events\":[{\"t\":2,\"method\":\"Ping\"}]}", "event"},
        {"{\"state\":\"x\",\"duration\":1,\"events\":[{\"t\":0.5}]}", "event"},
        {"{\"state\":\"x\",\"duration\":1,\"events\":{}}", "events"},
        {"{\"state\":\"x\",\"duration\":1,\"keys\":{\"arm\":[]}}", "non-empty"},
        {"{\"state\":\"x\",\"duration\":1,\"keys\":{\"arm\":[{\"t\":0,\"rot\":[1,2]}]}}", "rot"},
        {"{\"state\":\"x\",\"duration\":1,\"keys\":[1]}", "keys"},
    };
    for (const Case& c : broken) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(AnimationClip::Parse(c.text, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The file exists but its negative duration is refused, so Play fails as it does for an absent
    // clip, and the last error names the state.
    Write("bad", "{\"state\":\"bad\",\"duration\":-1}");
    EXPECT_FALSE(animator->Play("bad"));
    EXPECT_NE(errors.back().find("no state 'bad'"), std::string::npos);
    platform::SetLogSink(nullptr);
}

TEST_F(AnimatorTest, KeysOfAMissingChildAreSkipped) {
    // The rig has no "tail". The arm's key still applies, so one unmatched name does not stop the
    // rest of the clip.
    Write("ghost", R"({"state":"ghost","duration":1,"keys":{"tail":[{"t":0,"rot":[0,90,0]}],"arm":[{"t":0,"rot":[10,0,0]}]}})");
    ASSERT_TRUE(animator->Play("ghost"));
    ExpectAngles(arm, {10, 0, 0});
    // Times outside the keys hold the nearest end. Two keys share time 1, and from there on the
    // later one counts, which allows a jump in the pose.
    const std::vector<AnimationClip::Key> keys{{0.0f, {0, 0, 0}}, {1.0f, {10, 20, 30}}, {1.0f, {50, 0, 0}}};
    EXPECT_EQ(AnimationClip::Sample(keys, -1.0f), glm::vec3(0, 0, 0));
    EXPECT_EQ(AnimationClip::Sample(keys, 0.5f), glm::vec3(5, 10, 15));
    EXPECT_EQ(AnimationClip::Sample(keys, 2.0f), glm::vec3(50, 0, 0));
}

}  // namespace
