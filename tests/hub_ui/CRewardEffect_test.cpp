// The fly-to effect in the booted game on the tween clock: objects move under the top
// layer in place, fly into the target at 1000 units a second shrinking to half, leave
// last-added first 0.15 s apart, vanish on arrival while the target pulses, and the
// effect ends and calls back; with nothing to fly or no target it just goes.
#include "hub_ui/CRewardEffect.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "platform/scene/Scene.h"
#include "tests/support/ScreenDriver.h"
#include "ui/CUI.h"

namespace {

using platform::Handle;
using platform::Object;

constexpr double kTol = 2.5 / 60;  // two and a half frames

Object* Image(glm::vec3 world) {
    Object* o = CUI::Create("CImage", CUI::LAYER_UI_LAYER1);
    o->transform().SetPosition(world);
    return o;
}

bool EffectAlive() {
    return platform::Scene::Current().Find("CRewardEffect") != nullptr;
}

class RewardEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Boot()) << driver.Log();
        ScreenDriver::SkipGuide();
        target = Image({360, 900, 0});
        ASSERT_NE(target, nullptr);
    }
    void TearDown() override {
        if (HasFailure()) std::cerr << "---- game log ----\n" << driver.Log() << "\n";
    }
    // The effect over objects, its callback counting into calls.
    CRewardEffect* Launch(const std::vector<Object*>& objects, Object* to) {
        CRewardEffect* e = CRewardEffect::CreateRewardEffect();
        for (Object* o : objects) e->AddRewardObject(o ? &o->transform() : nullptr);
        e->MoveTo(to ? &to->transform() : nullptr);
        e->SetCompleteCallback([this] { ++calls; });
        return e;
    }
    ScreenDriver driver{"reward_effect"};
    Object* target = nullptr;
    int calls = 0;
};

TEST_F(RewardEffectTest, ObjectsMoveUnderTheTopLayerWhereTheyStand) {
    Object* a = Image({100, 200, 0});
    CRewardEffect* e = Launch({a}, target);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->object().name(), "CRewardEffect");
    EXPECT_EQ(a->parent(), CUI::canvas->GetLayer(CUI::LAYER_TOP));
    EXPECT_NEAR(glm::distance(a->transform().position(), glm::vec3(100, 200, 0)), 0.0f, 0.01f);
}

TEST_F(RewardEffectTest, OneObjectArrivesAfterItsDistanceThenTheTargetPulsesAndItEnds) {
    const glm::vec3 end = target->transform().position();
    Handle<Object> a(Image(end + glm::vec3(500, 0, 0)));
    Launch({a.Get()}, target);
    double t = 0, arrived = -1, peak = -1, ended = -1;
    float peakScale = 0, lastScale = 0, halfwayDistance = 0;
    // The flight starts with the component, in the next frame.
    ScreenDriver::Frames(1);
    for (int frame = 0; frame < 120 && ended < 0; ++frame) {
        ScreenDriver::Frames(1);
        t += ScreenDriver::kFrame;
        if (a.Get() && std::abs(t - 0.25) < 0.5 / 60)
            halfwayDistance = glm::distance(a->transform().position(), end);
        if (a.Get()) lastScale = a->transform().localScale().x;
        if (!a.Get() && arrived < 0) arrived = t;
        const float s = target->transform().localScale().x;
        if (s > peakScale) {
            peakScale = s;
            peak = t;
        }
        if (calls > 0 && ended < 0) ended = t;
    }
    EXPECT_NEAR(arrived, 0.5, kTol);
    EXPECT_NEAR(halfwayDistance, 250.0f, 20.0f);
    // Linear: half the way in half the time; half its size on arrival.
    EXPECT_NEAR(lastScale, 0.5f, 0.03f);
    EXPECT_NEAR(peakScale, 1.3f, 0.01f);
    EXPECT_NEAR(peak, 0.6, kTol);
    EXPECT_NEAR(ended, 0.65, kTol);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(target->transform().localScale().x, 1.0f, 1e-4f);
    ScreenDriver::Frames(1);
    EXPECT_FALSE(EffectAlive());
}

TEST_F(RewardEffectTest, TheLastAddedLeavesFirstAndTheOthersFollowAFractionOfASecondApart) {
    const glm::vec3 end = target->transform().position();
    std::vector<Handle<Object>> objs;
    std::vector<Object*> raw;
    for (int i = 0; i < 3; ++i) {
        Object* o = Image(end + glm::vec3(-300 + 300 * i, -400, 0));
        objs.emplace_back(o);
        raw.push_back(o);
    }
    std::vector<glm::vec3> from;
    for (Object* o : raw) from.push_back(o->transform().position());
    Launch(raw, target);
    ScreenDriver::Frames(1);
    std::vector<double> left(3, -1), gone(3, -1);
    double t = 0;
    for (int frame = 0; frame < 180 && calls == 0; ++frame) {
        ScreenDriver::Frames(1);
        t += ScreenDriver::kFrame;
        for (int i = 0; i < 3; ++i) {
            if (!objs[i].Get()) {
                if (gone[i] < 0) gone[i] = t;
                continue;
            }
            if (left[i] < 0 && glm::distance(objs[i]->transform().position(), from[i]) > 0.5f)
                left[i] = t;
        }
    }
    ASSERT_EQ(calls, 1);
    // Departures: the third at once, the second 0.15 s later, the first 0.3 s.
    EXPECT_NEAR(left[2], 0.0, kTol);
    EXPECT_NEAR(left[1], 0.15, kTol);
    EXPECT_NEAR(left[0], 0.30, kTol);
    // Distances 500, 400 and 500 at 1000 a second.
    EXPECT_NEAR(gone[2], 0.5, kTol);
    EXPECT_NEAR(gone[1], 0.55, kTol);
    EXPECT_NEAR(gone[0], 0.8, kTol);
}

TEST_F(RewardEffectTest, WithNothingToFlyOrNoTargetTheEffectGoesWithoutCallingBack) {
    struct Case {
        const char* name;
        bool withObject;
        bool withTarget;
    } cases[] = {{"no objects", false, true}, {"no target", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        Object* a = c.withObject ? Image({10, 10, 0}) : nullptr;
        // A missing object is ignored rather than queued.
        CRewardEffect* e = Launch({nullptr}, c.withTarget ? target : nullptr);
        if (a) e->AddRewardObject(&a->transform());
        EXPECT_EQ(e->transforms.size(), c.withObject ? 1u : 0u);
        ScreenDriver::Frames(3);
        EXPECT_FALSE(EffectAlive());
        EXPECT_EQ(calls, 0);
        if (a) {
            ScreenDriver::Run(1.0);
            EXPECT_EQ(glm::distance(a->transform().position(), glm::vec3(10, 10, 0)), 0.0f);
        }
    }
}

TEST_F(RewardEffectTest, DestroyAllEndsTheFlightsWithoutTheCallback) {
    Handle<Object> a(Image(target->transform().position() + glm::vec3(0, 600, 0)));
    CRewardEffect* e = Launch({a.Get()}, target);
    ScreenDriver::Run(0.2);
    e->DestroyAll();
    ScreenDriver::Run(1.0);
    EXPECT_FALSE(EffectAlive());
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(a.Get());
    EXPECT_GT(glm::distance(a->transform().position(), target->transform().position()), 100.0f);
}

}  // namespace
