// Lairs and mines with their titles, the mine item's tap, and the road table.

#include "voxel_kit/CMapObjects.h"

#include <gtest/gtest.h>

#include "core/CDebug.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "tests/ui/UITestSupport.h"
#include "ui/CCanvas.h"
#include "voxel_kit/CSceneChar.h"

namespace {

using platform::Handle;
using platform::Object;
using platform::Scene;

// Supplies a canvas and a main camera, which these tests need because titles are placed by
// projecting a world point onto the canvas and taps are aimed through the camera.
class MapObjectsTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        CMain::logLevel = 3;
        MakeCanvas();
        Object* cam = Scene::Current().CreateObject("cam");
        camera = cam->AddComponent<platform::Camera>();
        camera->isMain = true;
        cam->transform().SetPosition({0, 2, -12});
    }
    // Matches a text as a whole, not as a part of a longer one. The canvas must already exist.
    static bool TipShown(const std::string& text) {
        for (auto* t : CUI::canvas->GetLayer(CUI::LAYER_TIPS)->GetComponentsInChildren<platform::Text>(true))
            if (t->text == text) return true;
        return false;
    }
    template <typename Owner, typename Title>
    void ExpectTitleLifecycle(const char* templ);
    platform::Camera* camera = nullptr;
};

// Works for any owner with Attach3D and Create2DUI. It expects exactly one title on the layer, so
// a run must leave none behind for the next; templ serves just as the trace label.
template <typename Owner, typename Title>
void MapObjectsTest::ExpectTitleLifecycle(const char* templ) {
    SCOPED_TRACE(templ);
    Object* o = Scene::Current().CreateObject("site");
    o->transform().SetPosition({1, 0, 2});
    auto* owner = o->AddComponent<Owner>();
    Frames(1);
    auto titles = CUI::GetUIs<Title>(CUI::LAYER_SCENE_UI);
    ASSERT_EQ(titles.size(), 1u);
    Object& title = titles[0]->object();
    EXPECT_EQ(title.parent(), CUI::canvas->GetLayer(CUI::LAYER_SCENE_UI));
    // The title belongs two units above the object: (1, 0, 2) becomes (1, 2, 2) before it is
    // projected onto the canvas.
    const glm::vec3 p = SceneCharLink::CanvasPoint({1, 2, 2});
    EXPECT_NEAR(title.transform().localPosition().x, p.x, 1e-3f);
    EXPECT_NEAR(title.transform().localPosition().y, p.y, 1e-3f);
    ASSERT_EQ(owner->Attach3D()->smalls.size(), 1u);
    // The link runs both ways: the object lists its titles in smalls, and a title points back
    // through big.
    EXPECT_EQ(titles[0]->attach2D->big.Get(), owner->Attach3D());
    // Placed once: the title stays when the object moves.
    o->transform().SetPosition({-3, 0, 0});
    Frames(2);
    EXPECT_NEAR(title.transform().localPosition().x, p.x, 1e-3f);
    // A second title; one destroyed alone leaves the list, the other dies with the object.
    Object* second = owner->Create2DUI();
    ASSERT_NE(second, nullptr);
    Scene::Current().Destroy(&title);
    Frames(1);
    ASSERT_EQ(owner->Attach3D()->smalls.size(), 1u);
    // A handle turns false once its object is destroyed, where a raw pointer would be left
    // dangling.
    Handle<Object> left(second);
    Scene::Current().Destroy(o);
    Frames(1);
    EXPECT_FALSE(left);
    EXPECT_TRUE(CUI::GetUIs<Title>(CUI::LAYER_SCENE_UI).empty());
}

TEST_F(MapObjectsTest, TitlesArePlacedOverTheirObjectsAndDieWithThem) {
    ExpectTitleLifecycle<CLair3DO, CLair2DTitle>("CLair2DTitle");
    ExpectTitleLifecycle<CMine3DO, CMine2DTitle>("CMine2DTitle");
}

TEST_F(MapObjectsTest, AMineItemsTapRaisesItsTipWhicheverStartsFirst) {
    struct Case {
        const char* what;
        bool itemFirst;
    } cases[] = {{"controller first", false}, {"item first", true}};
    float x = -3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object* mine = Scene::Current().CreateObject("mine");
        mine->transform().SetPosition({x, 0, 0});
        Object* item = Scene::Current().CreateObject("item", mine);
        int own = 0;
        if (c.itemFirst) {
            item->AddComponent<CMineItem3DO>();
            Frames(1);
            // Set after the item has started, so this function replaces the item's. The second
            // item component added below starts later and puts the item's function back.
            mine->AddComponent<CSceneCharClickController>()->SetOnClickFunc([&] { ++own; });
            // A function set later by code wins; the item's is back after a new start.
            item->AddComponent<CMineItem3DO>();
        } else {
            mine->AddComponent<CSceneCharClickController>()->SetOnClickFunc([&] { ++own; });
            // Lets the controller start before the item exists.
            Frames(1);
            item->AddComponent<CMineItem3DO>();
        }
        Frames(1);
        EXPECT_FALSE(TipShown("!!!!"));
        ui_test::TapAt(glm::vec2(camera->WorldToScreenPoint({x, 1, 0})));
        bool shown = false;
        // The tip may take some frames to appear, so the test waits for up to 30 and stops at the
        // first sight of it.
        for (int i = 0; i < 30 && !shown; ++i) {
            Frames(1);
            shown = TipShown("!!!!");
        }
        EXPECT_TRUE(shown);
        // The item's function replaces the one set by code; the two are not chained, so the
        // counter stays at 0.
        EXPECT_EQ(own, 0);
        Scene::Current().Destroy(mine);
        // Leaves time for the tip to go, since the next case begins by checking that none is
        // shown.
        Frames(200);
        // Puts the mines at x = -3 and x = 3, so the second tap lands well away from the first
        // spot.
        x += 6;
    }
}

TEST(CMapLink, RoadTableRefusesARepeatedMapAndLogsTheCells) {
    CMain::logLevel = 3;
    // The table is static and outlives a test, so it is emptied before use and again afterwards.
    CMapLink::GetLink().clear();
    CDebug::Capture log;
    EXPECT_TRUE(CMapLink::AddRoadGridIds("m1", {"3_4", "5_6"}));
    // A bar follows every cell, the last one included.
    EXPECT_TRUE(log.Contains("[这个功能已经没用了] 城镇m1刷怪点:3_4|5_6|"));
    log.Clear();
    EXPECT_TRUE(CMapLink::AddRoadGridIds("m2", {}));
    EXPECT_TRUE(log.Contains("[这个功能已经没用了] 城镇m2刷怪点:\n") || log.Text().ends_with("城镇m2刷怪点:"));
    EXPECT_FALSE(CMapLink::AddRoadGridIds("m1", {"9_9"}));
    // A map with no cells still takes an entry, so m1 and m2 make two. The refused repeat neither
    // adds one nor overwrites m1's cells, as the next line shows.
    ASSERT_EQ(CMapLink::GetLink().size(), 2u);
    EXPECT_EQ(CMapLink::GetLink().at("m1"), (std::vector<std::string>{"3_4", "5_6"}));
    CMapLink::GetLink().clear();
    CTransportProfit p;
    EXPECT_EQ(p.transportProfit, 0);
    EXPECT_TRUE(p.townToTownPaths.empty() && p.townToTownProfits.empty());
}

}  // namespace
