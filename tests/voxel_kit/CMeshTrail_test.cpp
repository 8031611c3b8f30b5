/*
 * Moves a weapon from frame to frame and checks the quads its trail stick leaves behind, then the
 * playback of recorded trails. The stick samples its two tips in a frame, joins the new sample to
 * the last one and puts a quad under the container; the quad builds its mesh at its start and
 * destroys itself when its seconds are up. The fixture shares one container and the latest weapon
 * between its helpers. A stick's fields must be set before the weapon is activated, because waking
 * up reads them.
 */
#include "voxel_kit/CMeshTrail.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/render/Drawable.h"
#include "tests/voxel_kit/VoxelKitFixture.h"
#include "voxel_kit/CEasySkeletonFramePlayer.h"

namespace {

using platform::Object;

class MeshTrailTest : public VoxelKitTest {
protected:
    void SetUp() override {
        VoxelKitTest::SetUp();
        GameMode();
        container = platform::Scene::Current().CreateObject("container");
    }
    // A weapon with tips at (0,1,0) and (0,3,0), woken after its fields are set.
    template <typename Stick = CMeshTrailStick>
    Stick* MakeStick(float minLength, float maxLength, bool t2Active = true) {
        weapon = platform::Scene::Current().CreateObject("weapon");
        // Keeps the stick from waking as soon as it is added, when t1, t2 and the container are
        // not yet set.
        weapon->SetActive(false);
        Object* t1 = platform::Scene::Current().CreateObject("t1", weapon);
        Object* t2 = platform::Scene::Current().CreateObject("t2", weapon);
        t1->transform().SetLocalPosition({0, 1, 0});
        t2->transform().SetLocalPosition({0, 3, 0});
        platform::Scene::Current().CreateObject("old trail", t1);
        // Must come before the weapon is activated: the stick decides at wake-up whether a tip is
        // in use, and an inactive t2 is replaced by the stick's own origin.
        t2->SetActive(t2Active);
        auto* s = weapon->AddComponent<Stick>();
        s->t1 = t1;
        s->t2 = t2;
        s->minLength = minLength;
        s->maxLength = maxLength;
        s->secDisappear = 0.05f;
        s->trailContainer = container;
        weapon->SetActive(true);
        return s;
    }
    // A destroyed quad can still be a child of the container for a while, so those waiting for
    // destruction are left out.
    std::vector<Object*> Quads() const {
        std::vector<Object*> out;
        for (std::size_t i = 0; i < container->childCount(); ++i)
            if (!container->child(i)->IsDestroyPending()) out.push_back(container->child(i));
        return out;
    }
    Object* container = nullptr;
    Object* weapon = nullptr;
};

TEST_F(MeshTrailTest, EachMovingFrameLeavesOneQuadBetweenTheTipsOldAndNewPositions) {
    // Equal lengths of 1 keep the tips at their authored offsets, so the expected corners are
    // simply the weapon's x with y at 1 and 3.
    auto* stick = MakeStick(1, 1);
    // The tips' children go at wake-up.
    EXPECT_TRUE(weapon->Find("t1/old trail")->IsDestroyPending());
    // The weapon's x, frame by frame: still, moving, still, moving.
    const float xs[] = {0, 0, 1, 3, 3, 3, 4};
    // Handles, not raw pointers: quads die during the loop, and a new one could be given a dead
    // one's address and be taken for already seen.
    std::vector<platform::Handle<Object>> seen;
    const auto isNew = [&](Object* q) {
        for (const auto& h : seen)
            if (h.Get() == q) return false;
        return true;
    };
    for (int frame = 0; frame < 7; ++frame) {
        SCOPED_TRACE(frame);
        weapon->transform().SetPosition({xs[frame], 0, 0});
        Frames(1);
        // Never more than one sample left between frames.
        EXPECT_LE(stick->pt1Arr.size(), 1u);
        EXPECT_LE(stick->pt2Arr.size(), 1u);
        std::vector<Object*> made;
        for (Object* q : Quads())
            if (isNew(q)) made.push_back(q);
        // The first frame has no earlier sample to join to. After it the weapon moves in frames 2,
        // 3 and 6 (0 to 1, 1 to 3, 3 to 4), which makes the three quads counted at the end.
        const bool moved = frame > 0 && xs[frame] != xs[frame - 1];
        ASSERT_EQ(made.size(), moved ? 1u : 0u);
        if (!moved) continue;
        Object* q = made[0];
        seen.emplace_back(q);
        EXPECT_EQ(q->name(), "trail");
        EXPECT_EQ(q->parent(), container);
        auto* full = q->GetComponent<CMeshTrialFull>();
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(full->ptBottomOld, glm::vec3(xs[frame - 1], 1, 0));
        EXPECT_EQ(full->ptBottomNow, glm::vec3(xs[frame], 1, 0));
        EXPECT_EQ(full->ptTopOld, glm::vec3(xs[frame - 1], 3, 0));
        EXPECT_EQ(full->ptTopNow, glm::vec3(xs[frame], 3, 0));
    }
    EXPECT_EQ(seen.size(), 3u);
    Frames(10);
    EXPECT_TRUE(Quads().empty());
    // The live count must come back to zero, so it has to drop when a quad is destroyed.
    EXPECT_EQ(CMeshTrialFull::liveCount, 0);
}

TEST_F(MeshTrailTest, QuadMeshesHaveFourCornersInBothWindingsAndTheWhiteMaterial) {
    MakeStick(1, 1);
    Frames(1);
    weapon->transform().SetPosition({2, 0, 0});
    Frames(1);
    ASSERT_EQ(Quads().size(), 1u);
    Object* quad = Quads()[0];
    Frames(1);  // the quad's start builds its mesh
    auto* renderer = quad->GetComponent<platform::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->mesh, nullptr);
    const auto& v = renderer->mesh->vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], glm::vec3(2, 1, 0));  // bottom now
    EXPECT_EQ(v[1], glm::vec3(0, 1, 0));  // bottom old
    EXPECT_EQ(v[2], glm::vec3(0, 3, 0));  // top old
    EXPECT_EQ(v[3], glm::vec3(2, 3, 0));  // top now
    // Two faces, 0-1-3 and 1-2-3, are each followed by the same corners in reverse order, so the
    // quad shows from both sides under back-face culling.
    EXPECT_EQ(renderer->mesh->triangles(), (std::vector<int>{0, 1, 3, 0, 3, 1, 1, 2, 3, 1, 3, 2}));
    EXPECT_EQ(renderer->mesh->uv(), std::vector<glm::vec2>(4, glm::vec2(0)));
    ASSERT_NE(CMeshTrialFull::whiteMaterial, nullptr);
    // Quads share one static material, so a change to it would show on all of them.
    EXPECT_EQ(renderer->sharedMaterial(), CMeshTrialFull::whiteMaterial);
    EXPECT_EQ(renderer->sharedMaterial()->name, "white_texture_3d");
    EXPECT_NE(CMeshTrialFull::whiteTexture, nullptr);
    // In the quad's own space, which is world space at its creation.
    EXPECT_EQ(quad->transform().position(), glm::vec3(0));
}

TEST_F(MeshTrailTest, QuadsLiveTheirSecondsOnRealTime) {
    struct Case {
        float rate;
        double dt;
    };
    for (const Case& c : {Case{1, 0.01}, Case{3, 0.01}, Case{1, 0.02}}) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " dt " << c.dt);
        Reset();
        GameMode();
        container = platform::Scene::Current().CreateObject("container");
        CAniTime::SetSpeedRate(c.rate);
        auto* stick = MakeStick(1, 1);
        stick->secDisappear = 0.05f;
        Frames(1, c.dt);
        weapon->transform().SetPosition({1, 0, 0});
        Frames(1, c.dt);
        ASSERT_EQ(Quads().size(), 1u);
        const platform::Handle<Object> quad(Quads()[0]);
        double alive = 0;
        // The one-second cap ends the loop if the quad fails to go.
        while (quad && !quad->IsDestroyPending() && alive < 1) {
            Frames(1, c.dt);
            alive += c.dt;
        }
        // Gone after its 0.05 s, whatever the battle rate.
        EXPECT_GE(alive, 0.05 - 1e-9);
        EXPECT_LE(alive, 0.05 + c.dt + 1e-9);
    }
}

TEST_F(MeshTrailTest, SwitchingOffAndOnSamplesAfreshAndAnUnusedTipIsTheStick) {
    auto* stick = MakeStick(1, 1, /*t2Active=*/false);
    EXPECT_TRUE(stick->b1);
    EXPECT_FALSE(stick->b2);
    Frames(1);
    // Switching off must drop the stored sample. Otherwise the first frame after switching on
    // would draw a quad across the distance covered in the meantime.
    stick->SetTrailDisable();
    EXPECT_FALSE(stick->IsEnable());
    weapon->transform().SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_TRUE(Quads().empty());
    stick->SetTrailEnable();
    weapon->transform().SetPosition({6, 0, 0});
    Frames(1);
    EXPECT_TRUE(Quads().empty());  // the first frame after switching on has one sample
    weapon->transform().SetPosition({7, 0, 0});
    Frames(1);
    ASSERT_EQ(Quads().size(), 1u);
    auto* full = Quads()[0]->GetComponent<CMeshTrialFull>();
    EXPECT_EQ(full->ptBottomNow, glm::vec3(7, 1, 0));
    EXPECT_EQ(full->ptTopNow, glm::vec3(7, 0, 0));  // the stick's own origin
    // The quad spans 6 to 7, the two positions sampled since switching on; neither 0 nor 5 plays a
    // part.
    EXPECT_EQ(full->ptTopOld, glm::vec3(6, 0, 0));
}

TEST_F(MeshTrailTest, TipsGrowAndShrinkOnTheirTimings) {
    struct Sample {
        double time;
        float t2y;  // t2's local y; its authored offset is 3
    };
    struct Case {
        const char* name;
        bool smallToBigToSmall;
        float secToFull, smoothPercent, centerPercent;
        std::vector<Sample> samples;
    };
    // Length is a factor on the tip's authored offset, so 2.5 gives a y of 7.5 and the linear rise
    // reaches 0.02 / 0.1 x 7.5 = 1.5 at the first sample. With a hold, 0.2 x 0.5 = 0.1 s is held,
    // and centerPercent splits the remaining 0.1 s into 0.05 up and 0.05 down.
    const Case cases[] = {
        // 0 -> 2.5 x 3 over 0.1 s, linear.
        {"grow", false, 0.1f, 0, 0.5f, {{0.02, 1.5f}, {0.05, 3.75f}, {0.1, 7.5f}, {0.2, 7.5f}}},
        // F 0.2, S 0.5: up in 0.05, hold 0.1, down in 0.05.
        {"grow hold shrink", true, 0.2f, 0.5f, 0.5f,
         {{0.025, 3.75f}, {0.05, 7.5f}, {0.1, 7.5f}, {0.15, 7.5f}, {0.175, 3.75f}, {0.2, 0.0f}}},
        // Without holding: up in 0.075 (centre 0.75), down in 0.025.
        {"grow shrink", true, 0.1f, 0, 0.75f, {{0.075, 7.5f}, {0.0875, 3.75f}, {0.1, 0.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        GameMode();
        container = platform::Scene::Current().CreateObject("container");
        auto* stick = MakeStick(0, 2.5f);
        // Activating the weapon may already have started the trail, so it is switched off while
        // the timings change. SetTrailEnable then starts the growth afresh with the new values.
        stick->SetTrailDisable();
        stick->smallToBigToSmall = c.smallToBigToSmall;
        stick->secToFull = c.secToFull;
        stick->smoothPercent = c.smoothPercent;
        stick->centerPercent = c.centerPercent;
        Frames(2, 0.0025);
        CDebug::Capture log;
        stick->SetTrailEnable();
        EXPECT_TRUE(log.Contains(c.smallToBigToSmall ? "Small to Big to Small" : "Small to Big"));
        Object* t2 = stick->t2.Get();
        EXPECT_EQ(t2->transform().localPosition().y, 0.0f);  // jumps to minLength
        double t = 0;
        for (const Sample& s : c.samples) {
            // The small margin absorbs rounding in the summed steps, which could otherwise run one
            // frame too many.
            while (t < s.time - 1e-9) {
                Frames(1, 0.0025);
                t += 0.0025;
            }
            EXPECT_NEAR(t2->transform().localPosition().y, s.t2y, 0.02f) << "at " << s.time;
        }
    }
}

TEST_F(MeshTrailTest, EqualLengthsJumpWithoutGrowingAndTheTwinStaysQuiet) {
    auto* stick = MakeStick(2, 2);
    CDebug::Capture log;
    stick->SetTrailEnable();
    // Both lengths are 2, so t2 goes straight to twice its authored offset of 3. There is nothing
    // to grow through, hence no growth message in the log.
    EXPECT_EQ(stick->t2->transform().localPosition(), glm::vec3(0, 6, 0));
    EXPECT_FALSE(log.Contains("Small to Big"));
    // MakeStick overwrites weapon, so the first one is kept here for the last check.
    Object* first = weapon;
    auto* twin = MakeStick<CMeshTrailStick2>(0, 1);
    twin->SetTrailEnable();
    // The lengths 0 and 1 differ, so the twin does have something to grow through, yet it logs
    // nothing.
    EXPECT_FALSE(log.Contains("Small to Big"));
    EXPECT_EQ(first->GetComponent<CMeshTrailStick2>(), nullptr);
}

TEST_F(MeshTrailTest, RecordedTrailsShowTheirQuadsInOrderAndHideThemAfterLifeSec) {
    Object* rec = platform::Scene::Current().CreateObject("character_trail_5_6");
    for (int i = 0; i < 4; ++i) platform::Scene::Current().CreateObject("q" + std::to_string(i), rec);
    auto* player = rec->AddComponent<CMeshTrailPlayer>();
    ASSERT_EQ(player->trails.size(), 4u);
    // The player gathers its children into trails and hides them as soon as it is added, before
    // any playback.
    for (auto& h : player->trails) EXPECT_FALSE(h->activeSelf());
    // The 0.2 s are shared by the four quads, so one appears every 0.05 s: at 0, 0.05, 0.10 and
    // 0.15. They vanish at 0.25, 0.30, 0.35 and 0.40, all within the 0.6 s watched below.
    player->PlayOnce(0.2f);
    // -1 marks a change not seen yet, so just the first showing and the first hiding of a quad are
    // recorded.
    std::vector<double> shown(4, -1), hidden(4, -1);
    const double dt = 0.005;
    for (double t = dt; t < 0.6; t += dt) {
        Frames(1, dt);
        for (int i = 0; i < 4; ++i) {
            const bool on = player->trails[i]->activeSelf();
            if (on && shown[i] < 0) shown[i] = t;
            if (!on && shown[i] >= 0 && hidden[i] < 0) hidden[i] = t;
        }
    }
    // Shown 0.05 s apart from the start; hidden 0.05 s apart from 0.25 s
    // (0.2 s of showing, then lifeSec 0.05).
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The change is noticed at the end of a frame, so two frames of 5 ms are allowed either
        // way.
        EXPECT_NEAR(shown[i], 0.05 * i, 2 * dt + 1e-9);
        EXPECT_NEAR(hidden[i], 0.25 + 0.05 * i, 2 * dt + 1e-9);
    }
}

TEST_F(MeshTrailTest, ACharacterWithARecordedTrailLeavesItsSticksAlone) {
    Object* hero = Spawn("character_melee");
    Object* rec = platform::Scene::Current().CreateObject("character_melee_trail_5_6", hero);
    platform::Scene::Current().CreateObject("q0", rec);
    auto* player = rec->AddComponent<CMeshTrailPlayer>();
    player->appearIndex = 5;
    Frames(1);
    auto* stick = hero->GetComponentInChildren<CMeshTrailStick>();
    // The stick must be off before the attack, or everOn would say nothing about the attack
    // itself.
    ASSERT_FALSE(stick->IsEnable());
    hero->GetComponent<CEasySkeleton>()->DoAction("attack", false, nullptr);
    bool everOn = false, shownQuad = false;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        // Both flags collect over the whole attack, since a stick or a quad could be on for a few
        // frames and off again by the end.
        everOn = everOn || stick->IsEnable();
        shownQuad = shownQuad || player->trails[0]->activeSelf();
    }
    EXPECT_FALSE(everOn);
    EXPECT_TRUE(shownQuad);
    EXPECT_EQ(stick->trailContainer.Get(), hero);
}

}  // namespace
