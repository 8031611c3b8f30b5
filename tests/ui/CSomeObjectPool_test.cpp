/*
 * Checks the static store that keeps used objects for reuse, keyed by class name. Initialisation
 * registers the class names and picks up the pool canvas. Recycling moves an object under that
 * canvas and taking returns the latest one still alive. The canvas therefore has to exist before
 * initialisation, and without it recycling does nothing.
 */
#include "ui/CSomeObjectPool.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::Object;
using platform::Scene;

// The pool is static and outlives a test, so scene, pool and canvas handle are cleared before and
// after each one. No canvas is made here, which lets a test leave it out.
class CSomeObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        CSomeObjectPool::pool = {};
        CSomeObjectPool::objectPoolCanvas.Reset();
    }
    void TearDown() override {
        Scene::ResetForTests();
        CSomeObjectPool::pool = {};
        CSomeObjectPool::objectPoolCanvas.Reset();
    }
    // The scene's pool canvas, inactive as in the main scene.
    Object* MakePoolCanvas() {
        Object* o = Scene::Current().CreateObject("ObjectPoolCanvas");
        o->AddComponent<platform::Canvas>();
        o->SetActive(false);
        return o;
    }
};

TEST_F(CSomeObjectPoolTest, InitRegistersTheSixClassesInOrder) {
    MakePoolCanvas();
    CSomeObjectPool::InitoObjectPool();
    ASSERT_NE(CSomeObjectPool::objectPoolCanvas.Get(), nullptr);
    std::vector<std::string> names;
    for (const auto& [name, list] : CSomeObjectPool::pool) names.push_back(name);
    // The last name breaks alphabetical order, so this also requires the pool to iterate in the
    // order of registration.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "CCardCollect_CardGroupItem", "CCardCollect_CardListItem", "CCardItemIcon",
                         "CCardShop_CardItem", "CCardStarListItem", "CCardBattle_Card"}));
}

TEST_F(CSomeObjectPoolTest, TakesReturnTheLastGivenBackFirst) {
    Object* canvas = MakePoolCanvas();
    CSomeObjectPool::InitoObjectPool();
    Object* screen = Scene::Current().CreateObject("screen");
    Object* a = Scene::Current().CreateObject("A", screen);
    Object* b = Scene::Current().CreateObject("B", screen);
    CSomeObjectPool::Recycle("CCardItemIcon", a);
    CSomeObjectPool::Recycle("CCardItemIcon", b);
    EXPECT_EQ(a->parent(), canvas);
    EXPECT_EQ(b->parent(), canvas);
    // A pooled object keeps its own active flag. It is out of use only because its parent canvas
    // is inactive, so moving it under an active parent brings it back.
    EXPECT_TRUE(a->activeSelf());
    // The list works as a stack: b went in last and comes out first. An emptied list and a
    // registered one that was never filled both give null.
    EXPECT_EQ(CSomeObjectPool::GetFromPool("CCardItemIcon"), b);
    EXPECT_EQ(CSomeObjectPool::GetFromPool("CCardItemIcon"), a);
    EXPECT_EQ(CSomeObjectPool::GetFromPool("CCardItemIcon"), nullptr);
    EXPECT_EQ(CSomeObjectPool::GetFromPool("CCardBattle_Card"), nullptr);
}

TEST_F(CSomeObjectPoolTest, AnUnregisteredClassIsDestroyedNotPooled) {
    MakePoolCanvas();
    CSomeObjectPool::InitoObjectPool();
    platform::Handle<Object> later(Scene::Current().CreateObject("later"));
    platform::Handle<Object> now(Scene::Current().CreateObject("now"));
    CSomeObjectPool::Recycle("CNobody", later.Get());
    CSomeObjectPool::RecycleImmediate("CNobody", now.Get());
    EXPECT_EQ(now.Get(), nullptr);
    // Recycle only queues the destruction, so this object lives until the scene processes its
    // queue. RecycleImmediate has already destroyed the other one.
    EXPECT_NE(later.Get(), nullptr);
    Scene::Current().ProcessDestructions();
    EXPECT_EQ(later.Get(), nullptr);
    EXPECT_EQ(CSomeObjectPool::GetFromPool("CNobody"), nullptr);
}

TEST_F(CSomeObjectPoolTest, WithoutThePoolCanvasThePoolIsInert) {
    CSomeObjectPool::InitoObjectPool();
    EXPECT_EQ(CSomeObjectPool::objectPoolCanvas.Get(), nullptr);
    Object* screen = Scene::Current().CreateObject("screen");
    Object* a = Scene::Current().CreateObject("A", screen);
    CSomeObjectPool::Recycle("CCardItemIcon", a);
    CSomeObjectPool::Recycle("CNobody", a);
    // Run so that a queued destruction would take effect. The object still has its old parent
    // afterwards, which shows that neither call moved or destroyed it.
    Scene::Current().ProcessDestructions();
    EXPECT_EQ(a->parent(), screen);
    EXPECT_EQ(CSomeObjectPool::GetFromPool("CCardItemIcon"), nullptr);
}

TEST_F(CSomeObjectPoolTest, AnObjectDestroyedWhilePooledIsSkipped) {
    MakePoolCanvas();
    CSomeObjectPool::InitoObjectPool();
    Object* a = Scene::Current().CreateObject("A");
    Object* b = Scene::Current().CreateObject("B");
    CSomeObjectPool::Recycle("CCardItemIcon", a);
    CSomeObjectPool::Recycle("CCardItemIcon", b);
    // b would be the next one taken. Its entry stays in the list with a dead handle, and the take
    // must pass over it and return a.
    Scene::Current().DestroyImmediate(b);
    EXPECT_EQ(CSomeObjectPool::GetFromPool("CCardItemIcon"), a);
}

}  // namespace
