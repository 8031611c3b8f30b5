// List items in a scroll list of 30, tapped and dragged through the event system.
#include "ui/CScrollViewClicker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/ui/UITestSupport.h"
#include "tests/ui/WidgetGallery.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CNewCommerGuide.h"

namespace {

using platform::Object;
using namespace ui_test;

// Lays out 30 clickers and gives each a callback and a sound function that write to one shared
// events list. A test can therefore check in one comparison which item reacted, how often, and
// that the click comes before the sound.
class ListClickerTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        MakeCanvas();
        list = gallery::BuildClickerList(CUI::canvas->GetLayer(0), 30, {400, 600}, {0, 0});
        for (int i = 0; i < 30; ++i) {
            CScrollViewClicker* c = list.items[i];
            c->SetCallback(
                [this, i](std::any type, std::vector<std::any>&) {
                    // The callback receives its event type as a std::any holding a std::string.
                    // The cast throws if any other type is passed.
                    events.push_back(std::to_string(i) + " " + std::any_cast<std::string>(type));
                },
                nullptr);
            c->clickerSound->SetSoundFunc(
                [this, i] { events.push_back(std::to_string(i) + " sound"); });
        }
        Frames(1);
    }
    // Read from the item's present position, so a point taken before the list scrolls or an item
    // moves no longer matches it afterwards.
    glm::vec2 At(int i) const { return ScreenPointOf(list.items[i]->object()); }
    gallery::ClickerList list;
    std::vector<std::string> events;
};

TEST_F(ListClickerTest, ATapClicksTheItemUnderItOnceAndLeavesTheGateAlone) {
    CScrollViewClicker* item = list.items[2];
    PressAt(At(2));
    // The press alone only shrinks the item to 0.9 and marks it down. The click and the sound wait
    // for the release, which also restores the scale and clears the support's record of the
    // pressed item.
    EXPECT_TRUE(item->isDown);
    EXPECT_EQ(item->transform().localScale(), glm::vec3(0.9f));
    EXPECT_TRUE(CGlobalRaycastHit::bEnableFlagClicker);
    ReleaseAt(At(2));
    EXPECT_EQ(events, (std::vector<std::string>{"2 Click", "2 sound"}));
    EXPECT_EQ(item->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(list.support->isDown);
    EXPECT_EQ(list.support->lastClicker.Get(), nullptr);
}

// Moves from the press point before the release; more than 10 on an axis cancels.
TEST_F(ListClickerTest, MovingMoreThanTenPixelsOnAnAxisCancels) {
    struct Case {
        glm::vec2 move;
        bool clicks;
    } cases[] = {
        {{0, 10}, true},      {{10, 0}, true}, {{0, 10.5f}, false},
        {{-10.5f, 0}, false}, {{8, 8}, true},  // 11.3 away, yet no axis beyond 10
    };
    for (const Case& c : cases) {
        events.clear();
        const glm::vec2 p = At(1);
        PressAt(p);
        // The limit is tested per axis and 10 itself still clicks: {0, 10} passes while {0, 10.5}
        // cancels. The scale must return to 1 in both outcomes.
        MoveTo(p + c.move);
        ReleaseAt(p + c.move);
        EXPECT_EQ(!events.empty(), c.clicks) << c.move.x << "," << c.move.y;
        EXPECT_EQ(list.items[1]->transform().localScale(), glm::vec3(1.0f));
        // A move may have scrolled the list. Stopping its motion and putting the content back
        // keeps one case from shifting the item for the next.
        list.scroll->StopMovement();
        list.scroll->content->SetAnchoredPosition({0, 0});
        Frames(1);
    }
}

TEST_F(ListClickerTest, AScrollingDragClicksNothingAndScrolls) {
    const glm::vec2 p = At(3);
    const float before = list.scroll->content->anchoredPosition().y;
    PressAt(p);
    // The first step of 20 is already over the limit of 10, so the click is lost at once while the
    // remaining steps go on scrolling.
    for (int i = 1; i <= 10; ++i) MoveTo(p + glm::vec2(0, 20.0f * i));
    ReleaseAt(p + glm::vec2(0, 200));
    EXPECT_TRUE(events.empty());
    EXPECT_GT(list.scroll->content->anchoredPosition().y, before + 150);
    for (CScrollViewClicker* c : list.items) EXPECT_FALSE(c->isDown);
}

TEST_F(ListClickerTest, ADisabledItemHandsThePressToTheOneBeneath) {
    // Item 5 laid over item 4: item 4 comes first in hierarchy order.
    list.items[5]->transform().SetPosition(list.items[4]->transform().position());
    // Both items lie under this point. The first tap goes to item 4 alone, and the same tap
    // reaches item 5 once item 4 is disabled.
    PressAt(At(4));
    ReleaseAt(At(4));
    list.items[4]->SetEnabled(false);
    PressAt(At(4));
    ReleaseAt(At(4));
    EXPECT_EQ(events, (std::vector<std::string>{"4 Click", "4 sound", "5 Click", "5 sound"}));
    // With both disabled the press finds no item and the list still scrolls.
    list.items[5]->SetEnabled(false);
    events.clear();
    TapAt(At(4));
    EXPECT_TRUE(events.empty());
}

TEST_F(ListClickerTest, TheGuideOnAnItemGoesWithItsClickNotWithACancel) {
    Object* guide = platform::Scene::Current().CreateObject("guide");
    list.items[0]->guideSupport = guide->AddComponent<CNewCommerGuide>();
    platform::Handle<Object> g(guide);
    const glm::vec2 p = At(0);
    PressAt(p);
    MoveTo(p + glm::vec2(0, 30));
    // A move of 30 cancels the click, so the guide object must survive this release. The plain tap
    // further down clicks the item and destroys the guide.
    ReleaseAt(p + glm::vec2(0, 30));
    EXPECT_TRUE(g);
    list.scroll->StopMovement();
    list.scroll->content->SetAnchoredPosition({0, 0});
    Frames(1);
    TapAt(At(0));
    EXPECT_FALSE(g);
    EXPECT_EQ(events, (std::vector<std::string>{"0 Click", "0 sound"}));
}

// The hit area is the local rectangle at the world position, scaled by the root canvas.
TEST_F(ListClickerTest, HitAreaIsTheLocalRectScaledByTheRootCanvasBoundsIncluded) {
    CScrollViewClicker* item = list.items[0];
    struct Case {
        float scale;
        glm::vec2 offset;
        bool hit;
    } cases[] = {
        {1.0f, {150, 30}, true}, {1.0f, {150.5f, 0}, false}, {1.0f, {0, -30}, true},
        {0.5f, {75, 15}, true},  {0.5f, {76, 0}, false},     {0.5f, {0, 16}, false},
    };
    for (const Case& c : cases) {
        CUI::canvas->transform().SetLocalScale({c.scale, c.scale, 1});
        // Read again after each change of canvas scale, since scaling the root moves the item in
        // the world.
        const glm::vec3 p = item->transform().position();
        // The item is 300 by 60, so it reaches 150 and 30 from its centre. At scale 0.5 that
        // becomes 75 and 15: {75, 15} lies on the corner and hits, while 76 across or 16 up
        // misses.
        EXPECT_EQ(item->HitTest(p + glm::vec3(c.offset, 0)), c.hit)
            << c.scale << " " << c.offset.x << "," << c.offset.y;
    }
    // A disabled item refuses even its own centre, which is how a press can pass on to an item
    // beneath.
    item->SetEnabled(false);
    EXPECT_FALSE(item->HitTest(item->transform().position()));
}

TEST_F(ListClickerTest, PositionAndRectForTheGuide) {
    glm::vec3 pos(0.0f);
    platform::Rect rect;
    list.items[3]->GetPosAndRect(pos, rect);
    // The position is the world one but the rectangle is local, with its origin at the item's
    // centre: -150 to 150 across and -30 to 30 up.
    EXPECT_EQ(pos, list.items[3]->transform().position());
    EXPECT_EQ(rect, platform::Rect(-150, -30, 300, 60));
}

}  // namespace
