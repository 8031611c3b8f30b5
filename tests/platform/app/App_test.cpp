/*
 * Runs the application loop without a window and checks its frame count, its clock, the frame in
 * which pointer events arrive and the exit code of a screenshot run. App, Time and Scene keep
 * state for the whole process, so the fixture resets all three before and after each test. The
 * pointer tests install a sink that notes the current frame index beside each event, which makes
 * the time of delivery visible.
 */
#include "platform/app/App.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

class Counter : public Component {
public:
    int updates = 0;

protected:
    void OnUpdate() override { ++updates; }
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        App::ResetForTests();
        Time::ResetForTests();
    }
    void TearDown() override {
        Scene::ResetForTests();
        App::ResetForTests();
        Time::ResetForTests();
    }
};

TEST_F(AppTest, HeadlessRunsTheGivenFramesWithAFixedDelta) {
    auto* c = Scene::Current().CreateObject("o")->AddComponent<Counter>();
    Time::SetTargetFrameRate(45);
    AppConfig config;
    config.frames = 90;
    EXPECT_EQ(App::Run(config), 0);
    EXPECT_EQ(c->updates, 90);
    // 90 frames at 45 a second make 2 seconds, however long the run really takes.
    EXPECT_NEAR(Time::UnscaledTime(), 2.0, 1e-6);
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 45.0f, 1e-6f);
}

TEST_F(AppTest, ScriptedPointerEventsArriveInTheirFrame) {
    std::vector<std::pair<int, PointerEvent::Kind>> seen;
    App::SetPointerSink(
        [&](const PointerEvent& e) { seen.emplace_back(App::FrameIndex(), e.kind); });
    App::ScriptPointer(2, {PointerEvent::Kind::Down, {10, 20}, 0});
    App::ScriptPointer(4, {PointerEvent::Kind::Up, {10, 20}, 0});
    // Six frames take the loop past frame 4, the later of the two scripted events.
    App::StepHeadless(6);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(2, PointerEvent::Kind::Down));
    EXPECT_EQ(seen[1], std::make_pair(4, PointerEvent::Kind::Up));
}

TEST_F(AppTest, SentPointerEventsArriveAtTheStartOfTheNextFrame) {
    std::vector<std::pair<int, PointerEvent::Kind>> seen;
    App::SetPointerSink(
        [&](const PointerEvent& e) { seen.emplace_back(App::FrameIndex(), e.kind); });
    // Sent after frame 1 (as the script runner does), both arrive in frame 2, in order.
    App::SetAfterFrame([](int frame) {
        // The hook runs after each frame, so this guard sends the pair just once.
        if (frame != 1) return;
        App::SendPointer({PointerEvent::Kind::Down, {10, 20}, 0});
        App::SendPointer({PointerEvent::Kind::Move, {11, 20}, 0});
    });
    App::StepHeadless(4);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(2, PointerEvent::Kind::Down));
    EXPECT_EQ(seen[1], std::make_pair(2, PointerEvent::Kind::Move));
}

TEST_F(AppTest, ScreenshotWithoutRendererFails) {
    AppConfig config;
    config.frames = 1;
    config.screenshot = "x.png";
    // A requested screenshot with nothing to write it turns the exit code non-zero. The same
    // configuration succeeds below once a writer is set.
    EXPECT_NE(App::Run(config), 0);
    bool wrote = false;
    // The writer's result tells Run whether the picture was written, so the lambda both records
    // the match and returns it.
    App::SetScreenshotWriter([&](const std::string& p) { return wrote = (p == "x.png"); });
    EXPECT_EQ(App::Run(config), 0);
    EXPECT_TRUE(wrote);
}

}  // namespace
}  // namespace platform
