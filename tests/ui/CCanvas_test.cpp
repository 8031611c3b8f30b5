/*
 * Checks how panels on the layered canvas are hidden, counted, cleaned away and searched for.
 * Scene, screen and CUI::canvas are process-wide, so the fixture resets them around each test.
 * Tests that need layers build them with MakeCanvas, and screen settings that affect the layout
 * have to be made before that call. Ordinary cleaning takes effect only at ProcessDestructions,
 * which the tests call by hand in place of the end of a frame.
 */
#include "ui/CCanvas.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "ui/CUI.h"

namespace {

using platform::Object;
using platform::Scene;

// An empty component type of the test's own, so a search for it can find only the objects the test
// marked.
class Marker : public platform::Component {};

class CCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        platform::Screen::ResetForTests();
        platform::Screen::SetSize(720, 1280);
    }
    void TearDown() override {
        Scene::ResetForTests();
        platform::Screen::ResetForTests();
        // The binding is static and would otherwise carry over into a test that never calls
        // MakeCanvas.
        CUI::canvas.Reset();
    }
    // A root canvas object with its 17 stretched layers, bound to CUI.
    CCanvas* MakeCanvas() {
        Object* root = Scene::Current().CreateObject("CCanvas");
        platform::RectTransform::Of(*root);
        root->AddComponent<platform::Canvas>();
        for (int i = 0; i < CCanvas::MAX_LAYER_COUNT; ++i) {
            auto& rt = platform::RectTransform::Create("layer" + std::to_string(i), root);
            // Full anchors with zero offsets make each layer fill the root, so any other offset
            // seen later was set by CCanvas.
            rt.SetAnchors({0, 0}, {1, 1});
            rt.SetOffsetMin({0, 0});
            rt.SetOffsetMax({0, 0});
        }
        // Added last because it binds the layers that exist by then; the tests use c->layers with
        // no further call.
        auto* c = root->AddComponent<CCanvas>();
        CUI::canvas = c;
        return c;
    }
};

TEST_F(CCanvasTest, FakeHideAndShowMoveOnceAndRespectTheLimit) {
    Object* o = Scene::Current().CreateObject("panel");
    struct Step {
        void (*op)(Object*);
        float expected;
    };
    // Each operation runs twice to show that it does not add up: a second hide stays at -100000
    // instead of reaching -200000, and a second show stays at 0.
    const Step steps[] = {{CUI::FakeHideTransform, -100000},
                          {CUI::FakeHideTransform, -100000},
                          {CUI::FakeShowTransform, 0},
                          {CUI::FakeShowTransform, 0}};
    for (const Step& s : steps) {
        s.op(o);
        EXPECT_FLOAT_EQ(o->transform().localPosition().x, s.expected);
    }
    // An x of -90000 lies between the two states and counts as neither shown nor hidden. After a
    // hide and a show it must read -90000 again.
    o->transform().SetLocalPosition({-90000, 5, 0});
    EXPECT_FALSE(CUI::IsFakeShowed(o));
    EXPECT_FALSE(CUI::IsFakeHided(o));
    CUI::FakeHideTransform(o);
    CUI::FakeShowTransform(o);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, -90000);
}

TEST_F(CCanvasTest, LayersBindAndIsNoUILooksOnlyAtSixToTwelve) {
    CCanvas* c = MakeCanvas();
    ASSERT_EQ(c->layers.size(), 17u);
    EXPECT_EQ(c->GetLayer(15)->name(), "layer15");
    // Valid indexes run from 0 to 16, and the first one past them throws instead of returning
    // null.
    EXPECT_THROW(c->GetLayer(17), std::out_of_range);
    // Layers 0, 4 and 14 lie outside the range that is looked at, so their children do not count,
    // while the pop-up on layer 9 does.
    for (int i : {0, 4, 14}) Scene::Current().CreateObject("p", c->GetLayer(i));
    EXPECT_TRUE(CUI::IsNoUI());
    Object* hidden = Scene::Current().CreateObject("popup", c->GetLayer(9));
    CUI::FakeHideTransform(hidden);
    hidden->SetActive(false);
    EXPECT_FALSE(CUI::IsNoUI());  // hidden or inactive still counts
}

TEST_F(CCanvasTest, CleaningIsDeferredAndCanKeepOneChild) {
    CCanvas* c = MakeCanvas();
    Object* kept = Scene::Current().CreateObject("kept", c->GetLayer(8));
    Scene::Current().CreateObject("other", c->GetLayer(8));
    Scene::Current().CreateObject("other9", c->GetLayer(9));
    // A grandchild of layer 8. Passing it must not save its parent either, so layer 8 goes from
    // two children to none.
    Object* deep = Scene::Current().CreateObject("deep", kept);
    c->CleanUILayersWithout(deep);                // not a direct child: keeps nothing
    EXPECT_EQ(c->GetLayer(8)->childCount(), 2u);  // still there this frame
    Scene::Current().ProcessDestructions();
    EXPECT_EQ(c->GetLayer(8)->childCount(), 0u);
    EXPECT_EQ(c->GetLayer(9)->childCount(), 0u);

    Object* k2 = Scene::Current().CreateObject("kept", c->GetLayer(8));
    Scene::Current().CreateObject("other", c->GetLayer(8));
    c->CleanUILayersWithout(k2);
    Scene::Current().ProcessDestructions();
    ASSERT_EQ(c->GetLayer(8)->childCount(), 1u);
    // Compared by pointer, because the earlier object was also named "kept" and a name would not
    // tell them apart.
    EXPECT_EQ(c->GetLayer(8)->child(0), k2);

    // No ProcessDestructions follows, so the child that was just spared has to be gone as soon as
    // the call returns.
    c->CleanCanvasImmediate();
    EXPECT_EQ(c->GetLayer(8)->childCount(), 0u);
}

TEST_F(CCanvasTest, GetUIFindsDepthFirstAndGetUIsAll) {
    CCanvas* c = MakeCanvas();
    Object* a = Scene::Current().CreateObject("a", c->GetLayer(0));
    // Placed one level deeper than b but under the first child. Depth-first order reaches a1
    // before b, while a search level by level would return b's marker.
    Object* a1 = Scene::Current().CreateObject("a1", a);
    Object* b = Scene::Current().CreateObject("b", c->GetLayer(0));
    auto* m1 = a1->AddComponent<Marker>();
    b->AddComponent<Marker>();
    EXPECT_EQ(CUI::GetUI<Marker>(0), m1);
    EXPECT_EQ(CUI::GetUIs<Marker>(0).size(), 2u);
    EXPECT_EQ(CUI::GetUI<Marker>(1), nullptr);
}

TEST_F(CCanvasTest, NotchMovesTheTopOfFourLayers) {
    // Leaves 88 of the 1280 pixels outside the safe area. It is set before MakeCanvas because the
    // layers are adjusted as the canvas is built. The tops are expected to move by 54, so the
    // inset is not simply the 88 pixels.
    platform::Screen::SetSafeArea({0, 0, 720, 1280 - 88});
    ASSERT_TRUE(CCanvas::IsNotchScreen());
    CCanvas* c = MakeCanvas();
    for (int i : {0, 8, 9, 10})
        EXPECT_EQ(c->GetLayer(i)->GetComponent<platform::RectTransform>()->offsetMax(),
                  glm::vec2(0, -54))
            << i;
    // Layer 1 stands for the layers that keep their full height.
    EXPECT_EQ(c->GetLayer(1)->GetComponent<platform::RectTransform>()->offsetMax(),
              glm::vec2(0, 0));
}

}  // namespace
