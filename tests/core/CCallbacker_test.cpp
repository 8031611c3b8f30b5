/*
 * Checks three small components: a callback holder that keeps its own parameters, a real-time gate
 * that accepts again only after a given spacing, and a dumper that logs when its object is
 * destroyed. The fixture resets just the scene, so the test that changes the log level and the
 * sink sets them again itself.
 */
#include "core/CCallbacker.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CSmallComponents.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace {

class CallbackerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Scene::ResetForTests(); }
    void TearDown() override { platform::Scene::ResetForTests(); }
};

TEST_F(CallbackerTest, CachedParametersAreACopyAndSecondSetReplacesBoth) {
    auto* cb = platform::Scene::Current().CreateObject("o")->AddComponent<CCallbacker>();
    cb->CallCallback(std::string("nobody bound"));  // no-op
    std::vector<std::any> params{1, 2};
    std::string got;
    std::size_t count = 0;
    cb->SetCallback(
        [&](std::any type, std::vector<std::any>& p) {
            got = std::any_cast<std::string>(type);
            count = p.size();
        },
        params);
    params.push_back(3);  // does not reach the cache
    cb->CallCallback(std::string("key"));
    EXPECT_EQ(got, "key");
    EXPECT_EQ(count, 2u);

    int second = 0;
    // With nullptr the callback gets an empty vector and writes 0 + 100. The offset tells a call
    // without parameters from no call at all, which would leave 0.
    cb->SetCallback(
        [&](std::any, std::vector<std::any>& p) { second = static_cast<int>(p.size()) + 100; },
        nullptr);
    cb->CallCallback({});
    EXPECT_EQ(second, 100);
    EXPECT_EQ(got, "key");
}

TEST(TimeSpacing, StrictlyMoreThanTheSpacing) {
    platform::Time::ResetForTests();
    CTimeSpacing gate;
    // Real time is the wall clock; drive lastTime around it instead.
    const float now = static_cast<float>(platform::Time::RealtimeSinceStartup());
    gate.lastTime = now - 1.0f;
    EXPECT_FALSE(gate.Ok(1.5f));
    // A gap of 2.0 s exceeds 1.5 s. Accepting also moves lastTime up to the present, so the same
    // question right after is refused.
    gate.lastTime = now - 2.0f;
    EXPECT_TRUE(gate.Ok(1.5f));
    EXPECT_FALSE(gate.Ok(1.5f));  // just accepted
}

TEST_F(CallbackerTest, DestroyDumperLogsOnlyAtLevelThree) {
    std::vector<std::string> lines;
    CDebug::SetSink([&](CDebug::Channel, std::string_view t) { lines.emplace_back(t); });
    CMain::logLevel = 3;
    platform::Object* o = platform::Scene::Current().CreateObject("dumped");
    // The second AddCom returns the component already there, so destroying the object logs one
    // line, not two.
    EXPECT_EQ(CDestroyDumper::AddCom(o), CDestroyDumper::AddCom(o));
    platform::Scene::Current().DestroyImmediate(o);
    CMain::logLevel = 0;
    // The sink refers to the local vector, so it has to go before this test returns.
    CDebug::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "dumped onDestroy");
}

}  // namespace
