// 2D followers of 3D objects on the root canvas, and the level-up effects.

#include "voxel_kit/C23DAttachMgr.h"

#include <gtest/gtest.h>

#include "core/CUtil.h"
#include "core/CUtilSpace.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CCanvas.h"
#include "ui/CUtilUI.h"
#include "voxel_kit/CDefaultLvUpEffect.h"

namespace {

using platform::Object;
using platform::Scene;

// A hero's stand-in and its overlays.
class Hero3D : public CMonoBig3D {};
class Overlay2D : public CMonoSmall2D {};

// Every test starts with the root canvas and a main camera at z -10. Expected positions come from
// the same CUtil projection the followers are checked against, so no test holds literal canvas
// numbers.
class FollowTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        // The speed rate is static state shared by all tests. TearDown sets it back too, because a
        // fatal assertion in the level-up test would leave its rate of 3 behind.
        CAniTime::SetSpeedRate(1.0f);
        // The canvas must exist before any helper runs: Layer() and CanvasPointOf() dereference
        // CUI::canvas without a check.
        MakeCanvas();
        Object* cam = Scene::Current().CreateObject("cam");
        cam->AddComponent<platform::Camera>()->isMain = true;
        cam->transform().SetPosition({0, 0, -10});
    }
    void TearDown() override {
        CAniTime::SetSpeedRate(1.0f);
        UITestScene::TearDown();
    }
    Object* Layer() const { return &CUI::canvas->object(); }
    static glm::vec3 CanvasPointOf(const glm::vec3& world) {
        const glm::vec2 p = CUtil::WorldToCanvasPoint(CUI::canvas->canvasCom.Get(), world);
        return {p.x, p.y, 0.0f};
    }
    Hero3D* NewHero(glm::vec3 at) {
        Object* o = Scene::Current().CreateObject("hero");
        o->transform().SetPosition(at);
        return o->AddComponent<Hero3D>();
    }
    // Overlays are created directly under the canvas, so their local position is in the same space
    // as the points CanvasPointOf() gives.
    Overlay2D* NewOverlay(const char* name = "overlay") {
        return Scene::Current().CreateObject(name, Layer())->AddComponent<Overlay2D>();
    }
    static void ExpectAt(const platform::Component* c, const glm::vec3& p) {
        const glm::vec3 got = c->transform().localPosition();
        EXPECT_NEAR(got.x, p.x, 1e-3f);
        EXPECT_NEAR(got.y, p.y, 1e-3f);
        // x and y come out of a projection and get a tolerance; z has to be exactly 0, flat on the
        // canvas.
        EXPECT_EQ(got.z, 0.0f);
    }
};

TEST_F(FollowTest, FollowersSitAtTheirObjectsCanvasPointFromTheLinkFrameOn) {
    Hero3D* hero = NewHero({2, 1, 0});
    ASSERT_NE(hero->AttachBig(), nullptr);
    // The hero's link names itself as its big, while a follower's stays null until it is linked.
    EXPECT_EQ(hero->AttachBig()->big.Get(), hero->AttachBig());
    Overlay2D* a = NewOverlay("a");
    Overlay2D* b = NewOverlay("b");
    EXPECT_EQ(a->AttachSmall()->big.Get(), nullptr);
    hero->OnCreateFollowOK(a);
    // Placed at once, before any frame runs.
    ExpectAt(a, CanvasPointOf({2, 1, 0}));
    // Guards the check above: were the expected point the origin, an overlay that was never placed
    // could pass it.
    EXPECT_NE(CanvasPointOf({2, 1, 0}), glm::vec3(0.0f));
    hero->OnCreateFollowOK(b);
    EXPECT_EQ(a->AttachSmall()->big.Get(), hero->AttachBig());
    ASSERT_EQ(hero->AttachBig()->smalls.size(), 2u);
    // Every frame: the object moves, its followers with it.
    for (glm::vec3 at : {glm::vec3(-3, 0, 2), glm::vec3(0, 4, 5)}) {
        // The position is set before the frame runs, since followers catch up during a frame. The
        // two points also differ in depth: 12 and 15 units from the camera along z.
        hero->transform().SetPosition(at);
        Frames(1);
        ExpectAt(a, CanvasPointOf(at));
        ExpectAt(b, CanvasPointOf(at));
    }
    // An object without followers does nothing each frame.
    Hero3D* lone = NewHero({1, 1, 1});
    Frames(2);
    EXPECT_TRUE(lone->AttachBig()->smalls.empty());
}

TEST_F(FollowTest, TearDownFromEitherSide) {
    Hero3D* hero = NewHero({0, 1, 0});
    Overlay2D* f[3] = {NewOverlay("f0"), NewOverlay("f1"), NewOverlay("f2")};
    for (Overlay2D* o : f) hero->OnCreateFollowOK(o);
    // Linked twice, listed once.
    hero->OnCreateFollowOK(f[1]);
    ASSERT_EQ(hero->AttachBig()->smalls.size(), 3u);

    // A follower alone leaves exactly its entry.
    platform::Handle<Object> f1(&f[1]->object());
    // The raw pointer f[1] must not be used after this frame; only the handle can still tell that
    // the object is gone.
    Scene::Current().Destroy(&f[1]->object());
    Frames(1);
    EXPECT_FALSE(f1);
    ASSERT_EQ(hero->AttachBig()->smalls.size(), 2u);
    // Removing the middle of three keeps the order of the rest: f0 stays at index 0 and f2 moves
    // from 2 to 1.
    EXPECT_EQ(hero->AttachBig()->smalls[0].Get(), f[0]->AttachSmall());
    EXPECT_EQ(hero->AttachBig()->smalls[1].Get(), f[2]->AttachSmall());

    // The object takes the rest with it.
    platform::Handle<Object> f0(&f[0]->object()), f2(&f[2]->object());
    Scene::Current().Destroy(&hero->object());
    Frames(1);
    EXPECT_FALSE(f0);
    EXPECT_FALSE(f2);
}

TEST_F(FollowTest, ADeadLinkIsDroppedWhileTheOthersFollow) {
    Hero3D* hero = NewHero({1, 2, 0});
    Overlay2D* a = NewOverlay("a");
    Overlay2D* b = NewOverlay("b");
    hero->OnCreateFollowOK(a);
    hero->OnCreateFollowOK(b);
    // The follower's link goes without its destruction hook (removed at once).
    Scene::Current().DestroyImmediate(a->AttachSmall());
    // a was linked first, so its dead entry stands ahead of b. The update that drops it must still
    // reach b in the same frame, which the position check below shows.
    hero->transform().SetPosition({-1, 0, 0});
    Frames(1);
    ASSERT_EQ(hero->AttachBig()->smalls.size(), 1u);
    ExpectAt(b, CanvasPointOf({-1, 0, 0}));
}

TEST_F(FollowTest, ImageFollowerAndScreenFollower) {
    Object* o = Scene::Current().CreateObject("icon", Layer());
    auto* img = o->AddComponent<CImageFollow3D>();
    ASSERT_NE(img->GetImage(), nullptr);
    EXPECT_EQ(img->GetImage()->object().name(), "Image");
    EXPECT_EQ(img->GetImage()->object().transform().parent(), &o->transform());
    Hero3D* hero = NewHero({0, 0, 0});
    // The link is made by hand from both sides: the follower learns its big, then the big lists
    // the follower. Destroying the icon has to take its entry out of that list again.
    img->attachMgr->SmallSetBig(hero->AttachBig());
    hero->AttachBig()->BigAddSmall(img->attachMgr.Get());
    Scene::Current().Destroy(o);
    Frames(1);
    EXPECT_TRUE(hero->AttachBig()->smalls.empty());

    Object* target = Scene::Current().CreateObject("target");
    target->transform().SetPosition({1, 2, 3});
    Object* label = Scene::Current().CreateObject("label", Layer());
    label->AddComponent<ComFollowUI>()->SetFollow(&target->transform());
    Frames(1);
    // This follower is given a plain transform and no link, and its world position is compared
    // with the screen point rather than the canvas point.
    const glm::vec3 s = CUtil::WorldPointToScreenPoint({1, 2, 3});
    EXPECT_NEAR(label->transform().position().x, s.x, 1e-3f);
    EXPECT_NEAR(label->transform().position().y, s.y, 1e-3f);
    platform::Handle<Object> h(label);
    Scene::Current().Destroy(target);
    // The label has two frames to notice that its target is gone and to remove itself.
    Frames(2);
    EXPECT_FALSE(h);
}

TEST_F(FollowTest, LevelUpEffectsRemoveThemselvesOnTimeOrWithTheirOwner) {
    struct Case {
        const char* what;
        bool threeD;
        float rate;  // the animation clock does not change their lifetimes
        double life;
    };
    // At rate 3, a lifetime run on the animation clock would end after 0.5 s, about frame 30, long
    // before the first check.
    for (const Case& c : {Case{"2D", false, 1.0f, 1.5}, Case{"2D at rate 3", false, 3.0f, 1.5},
                          Case{"3D", true, 1.0f, 1.0}}) {
        SCOPED_TRACE(c.what);
        CAniTime::SetSpeedRate(c.rate);
        Object* fx = Scene::Current().CreateObject("fx", c.threeD ? nullptr : Layer());
        if (c.threeD) fx->AddComponent<CDefaultLvUpEffect3D>();
        else fx->AddComponent<CDefaultLvUpEffect2D>();
        platform::Handle<Object> h(fx);
        // At 60 frames a second this stops 0.1 s short of the end: 84 frames for a life of 1.5 s,
        // 54 for 1.0 s. The 12 frames after it end 0.1 s past it, at 96 and 66, so the removal is
        // pinned to a window of 0.2 s.
        const int before = static_cast<int>((c.life - 0.1) * 60);
        Frames(before);
        EXPECT_TRUE(h) << "gone too early";
        Frames(12);
        EXPECT_FALSE(h) << "still there";
    }
    CAniTime::SetSpeedRate(1.0f);

    // Linked to a hero destroyed at 0.5 s: it goes with it, its own removal never comes.
    Hero3D* hero = NewHero({0, 1, 0});
    Object* fx = cache->InstantiateResource("DefaultLvUpEffect2D", &Layer()->transform());
    ASSERT_NE(fx, nullptr);
    auto* effect = fx->GetComponent<CDefaultLvUpEffect2D>();
    ASSERT_NE(effect, nullptr);
    effect->attachMgr->SmallSetBig(hero->AttachBig());
    hero->AttachBig()->BigAddSmall(effect->attachMgr.Get());
    Frames(2);
    ExpectAt(effect, CanvasPointOf({0, 1, 0}));
    platform::Handle<Object> h(fx);
    // With the 2 frames above this makes 30, or 0.5 s, a third of the effect's own life.
    Frames(28);
    Scene::Current().Destroy(&hero->object());
    Frames(1);
    EXPECT_FALSE(h);
    // Runs on past frame 90, when the effect's own removal would have fallen due. Nothing is
    // asserted: a leftover timer that touched the destroyed object would show here.
    Frames(90);
}

}  // namespace
