/*
 * Drives CAutoDelayRelease through a scene in frames of 0.1 s and checks when the object carrying
 * it disappears, children included. The first frame starts the component and the later ones count
 * towards sec. Handles are taken beforehand, since a raw pointer could not be tested once its
 * object is destroyed.
 */
#include <gtest/gtest.h>

#include "core/CSmallComponents.h"
#include "platform/scene/Template.h"
#include "tests/core/TweenTestScene.h"

namespace {

class CAutoDelayReleaseTest : public TweenTestScene {};

// The whole object goes `sec` seconds after the component starts, not before.
TEST_F(CAutoDelayReleaseTest, DestroysItsObjectSecSecondsAfterItStarts) {
    // framesKept is two frames short of sec: for 2.5 s it is 23 of 25. The two further frames
    // below reach sec, so the release may come one frame early through rounding but not late.
    const struct {
        float sec;
        int framesKept;  // frames of 0.1 s after its start frame it is surely still there
    } cases[] = {{1.0f, 8}, {0.3f, 1}, {2.5f, 23}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sec);
        platform::Object* o = platform::Scene::Current().CreateObject("tip");
        platform::Object* child = platform::Scene::Current().CreateObject("label", o);
        auto* release = o->AddComponent<CAutoDelayRelease>();
        ASSERT_NE(release->sm, nullptr);
        release->sec = c.sec;
        platform::Handle<platform::Object> kept = o;
        platform::Handle<platform::Object> keptChild = child;
        Frames(1);  // starts
        Frames(c.framesKept);
        EXPECT_TRUE(kept.Get()) << "gone too early";
        Frames(2);
        EXPECT_FALSE(kept.Get());
        EXPECT_FALSE(keptChild.Get());
    }
}

TEST_F(CAutoDelayReleaseTest, DefaultIsOneSecondAndATemplateMaySetAnother) {
    auto templ = platform::Template::Parse(
        R"({"name": "tip", "components": [{"type": "CAutoDelayRelease", "fields": {"sec": 0.5}}]})",
        "test");
    ASSERT_TRUE(templ);
    platform::Object* o = platform::Instantiate(*templ);
    ASSERT_NE(o, nullptr);
    EXPECT_FLOAT_EQ(o->GetComponent<CAutoDelayRelease>()->sec, 0.5f);
    EXPECT_FLOAT_EQ(CAutoDelayRelease().sec, 1.0f);
    platform::Handle<platform::Object> kept = o;
    Frames(4);  // 0.4 s
    EXPECT_TRUE(kept.Get());
    // Six frames in all: one to start, then five of 0.1 s, which make up the template's 0.5 s.
    Frames(2);
    EXPECT_FALSE(kept.Get());
}

}  // namespace
