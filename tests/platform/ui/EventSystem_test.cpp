/*
 * Checks how pointer input finds its target and which handlers then run, in which order. A test
 * builds overlapping images, attaches handlers that write to a shared journal, queues pointer
 * events and runs a scene frame, which routes them; the journal is then compared as a whole, so
 * order and absence both count. Hit tests through RaycastObject need neither events nor a frame.
 * The event system and the journal are static and outlive a single test, so the fixture resets
 * both before each one.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerListener.h"

namespace platform {
namespace {

using K = PointerEventKind;

// One list for the whole process, held in a function static so that listeners and DragProbe can
// reach it without the fixture. It keeps growing until cleared, hence the clears between the
// phases of a test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// A component taking the drag kinds through the interfaces.
class DragProbe : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override {
        // The cast drops the fraction, so a drag begun at x = 160.5 is journaled as begin@160.
        Journal().push_back(object().name() + ":begin@" + std::to_string(int(e.position.x)));
    }
    void OnDrag(PointerEventData& e) override {
        Journal().push_back(object().name() + ":drag@" + std::to_string(int(e.position.x)));
    }
    void OnEndDrag(PointerEventData&) override { Journal().push_back(object().name() + ":end"); }
};

class EventSystemTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Pointer state and journal entries left by an earlier test would show up in this one, so
        // both are emptied before the canvas is made.
        EventSystem::ResetForTests();
        Journal().clear();
        canvas = MakeCanvas();
    }
    void TearDown() override {
        // Runs in the reverse order of SetUp: the event system is reset first, while the base
        // fixture is still set up.
        EventSystem::ResetForTests();
        UITest::TearDown();
    }
    // An image with its lower-left corner at a screen point.
    Image* Box(Object* parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        // Anchors and pivot all sit at (0, 0), so the position counts from the parent's lower-left
        // corner. At scale 1 this equals the screen point for a child of the canvas; a box at (10,
        // 10) inside a parent at (100, 100) starts at (110, 110).
        RectTransform& rt = Child(parent, name, {0, 0}, {0, 0}, {0, 0}, at, size);
        return rt.object().AddComponent<Image>();
    }
    // Journals every kind the object receives through its listener.
    static void Listen(Object& o, std::initializer_list<K> kinds) {
        // Indexed by the numeric value of the kind, so the names have to stay in the order of the
        // PointerEventKind values, and a kind inserted among them needs its name here. The lambda
        // holds the object by reference, so the object has to outlive its listener, while the kind
        // is copied because the loop variable ends with each pass.
        static const char* names[] = {"down", "up", "click", "exit", "begin", "drag", "end"};
        for (K k : kinds) {
            PointerListener::Of(o).Add(k, [&o, k](PointerEventData&) {
                Journal().push_back(o.name() + ":" + names[static_cast<int>(k)]);
            });
        }
    }
    // Queues the event and then runs one frame to route it. Each helper call is thus a frame of
    // its own, and the journal is complete when the helper returns.
    void Press(glm::vec2 p) {
        EventSystem::PointerDown(p);
        scene.RunFrame();
    }
    void MoveTo(glm::vec2 p) {
        EventSystem::PointerMove(p);
        scene.RunFrame();
    }
    void Release(glm::vec2 p) {
        EventSystem::PointerUp(p);
        scene.RunFrame();
    }
    using J = std::vector<std::string>;
    Canvas* canvas = nullptr;
};

TEST_F(EventSystemTest, ClickReachesTheTopmostTargetThroughLabelsButNotThroughBlockingGroups) {
    Object* root = &canvas->object();
    Image* back = Box(root, "back", {0, 0}, {400, 400});
    Image* button = Box(root, "button", {100, 100}, {100, 100});
    RectTransform& labelRt =
        Child(&button->object(), "label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* label = labelRt.object().AddComponent<Text>();
    // The label is stretched over the whole button and drawn above it, so a label that took hits
    // would be found first at every point of the button.
    label->raycastTarget = false;
    Listen(back->object(), {K::Down, K::Up, K::Click});
    Listen(button->object(), {K::Down, K::Up, K::Click});

    Press({150, 150});
    Release({150, 150});
    EXPECT_EQ(Journal(), (J{"button:down", "button:up", "button:click"}));

    // The label on top covers the point but takes no hits; a hit-testing label
    // without handlers passes the press on to its parent.
    Journal().clear();
    label->raycastTarget = true;
    Press({150, 150});
    Release({150, 150});
    EXPECT_EQ(Journal(), (J{"button:down", "button:up", "button:click"}));

    // A group that blocks no raycasts makes the button transparent.
    Journal().clear();
    auto* group = button->object().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    // With the button out of the way the same point finds back, which spans 0 to 400 on both axes.
    // Nothing bubbles here, since back is a sibling of the button and not its parent.
    Press({150, 150});
    Release({150, 150});
    EXPECT_EQ(Journal(), (J{"back:down", "back:up", "back:click"}));

    // Alpha 0 does not stop hits.
    Journal().clear();
    group->blocksRaycasts = true;
    group->alpha = 0;
    button->color.a = 0;
    Press({150, 150});
    Release({150, 150});
    EXPECT_EQ(Journal(), (J{"button:down", "button:up", "button:click"}));
}

// An image with a hole in its middle: points there pass through.
class HoleImage : public Image {
public:
    bool IsRaycastLocationValid(glm::vec2 p) const override {
        glm::vec2 local;
        rectTransform().ScreenPointToLocal(p, local);
        // Both points are in the rectangle's local space, so the pivot cancels out. For the 200 x
        // 200 image below, screen point (100, 100) is at distance 0 and is refused, while (10, 10)
        // is about 127 away and is accepted.
        return glm::length(local - rectTransform().rect().center()) > 20.0f;
    }
};

TEST_F(EventSystemTest, SubclassesMayRefuseHitsInsideTheirRectangle) {
    Image* back = Box(&canvas->object(), "back", {0, 0}, {200, 200});
    RectTransform& rt =
        Child(&canvas->object(), "hole", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200});
    auto* hole = rt.object().AddComponent<HoleImage>();
    // The hole image is the later sibling and would win everywhere; a refused hit lets the search
    // go on to the image behind it.
    EXPECT_EQ(EventSystem::RaycastObject({100, 100}), &back->object());
    EXPECT_EQ(EventSystem::RaycastObject({10, 10}), &hole->object());
    EXPECT_FALSE(hole->Raycast({100, 100}));
    EXPECT_TRUE(hole->Raycast({10, 10}));
}

TEST_F(EventSystemTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
    Image* a = Box(&canvas->object(), "a", {0, 0}, {100, 100});
    Image* b = Box(&canvas->object(), "b", {50, 50}, {100, 100});
    EXPECT_EQ(EventSystem::RaycastObject({75, 75}), &b->object());
    // The point (75, 75) lies in the overlap of both images, 50 to 100 on each axis, so the
    // sibling order alone decides who is hit.
    b->object().SetAsFirstSibling();
    EXPECT_EQ(EventSystem::RaycastObject({75, 75}), &a->object());
    EXPECT_EQ(EventSystem::RaycastObject({500, 500}), nullptr);

    Canvas* top = MakeCanvas(0, "top");
    top->sortingOrder = 10;
    Image* over = Box(&top->object(), "over", {0, 0}, {60, 60});
    EXPECT_EQ(EventSystem::RaycastObject({30, 30}), &over->object());
    top->SetEnabled(false);
    // Here a is found and not b, because b starts at 50 and does not cover (30, 30).
    EXPECT_EQ(EventSystem::RaycastObject({30, 30}), &a->object()) << "a disabled canvas is not hit";
}

TEST_F(EventSystemTest, PressBubblesToTheNearestHandlerAndAllItsHandlersRun) {
    Image* list = Box(&canvas->object(), "list", {0, 0}, {400, 400});
    Image* item = Box(&list->object(), "item", {10, 10}, {100, 100});
    // The icon covers 10 to 60 on the screen and takes the hit at (20, 20). Neither it nor the
    // item has a handler, so the press climbs two levels to the list.
    Box(&item->object(), "icon", {0, 0}, {50, 50});
    Listen(list->object(), {K::Down, K::Up});
    Listen(list->object(), {K::Down});  // appended: both entries stay
    Press({20, 20});
    Release({20, 20});
    EXPECT_EQ(Journal(), (J{"list:down", "list:down", "list:up"}));
    EXPECT_EQ(PointerListener::Of(list->object()).entries().size(), 3u);
}

TEST_F(EventSystemTest, DragPastTheThresholdStartsADragAndTheReleaseStillReachesThePress) {
    Image* page = Box(&canvas->object(), "page", {0, 0}, {600, 600});
    page->object().AddComponent<DragProbe>();
    Image* card = Box(&page->object(), "card", {100, 100}, {100, 100});
    // Click is listened for only so that its absence from the journal after the drag means
    // something.
    Listen(card->object(), {K::Down, K::Up, K::Exit, K::Click});

    Press({150, 150});
    MoveTo({159.9f, 150});  // under the 10 px threshold
    EXPECT_EQ(Journal(), (J{"card:down"}));
    // The distance counts from the press at x = 150, not from the previous move. The card has no
    // drag handler, so its parent page gets the drag, and the move that crosses the threshold
    // delivers both the begin and a first drag.
    MoveTo({160.5f, 150});  // 10.5 px
    EXPECT_EQ(Journal(), (J{"card:down", "page:begin@160", "page:drag@160"}));
    // The card ends at x = 200, so this move leaves it: the exit is journaled before the drag of
    // the same move. The page reaches to 600 and still gets the drag.
    MoveTo({400, 150});  // off the card
    Release({400, 150});
    EXPECT_EQ(Journal(), (J{"card:down", "page:begin@160", "page:drag@160", "card:exit",
                            "page:drag@400", "card:up", "page:end"}))
        << "release to the pressed card first, then the end of the drag; no click";
    EXPECT_FALSE(EventSystem::pointerPressed());
}

TEST_F(EventSystemTest, ExitGoesToObjectsThePointerLeftWhilePressed) {
    Image* outer = Box(&canvas->object(), "outer", {0, 0}, {300, 300});
    Image* inner = Box(&outer->object(), "inner", {0, 0}, {100, 100});
    Listen(outer->object(), {K::Exit});
    Listen(inner->object(), {K::Down, K::Up, K::Exit});
    MoveTo({50, 50});  // not pressed: no exits tracked
    MoveTo({500, 500});
    EXPECT_TRUE(Journal().empty());
    Press({50, 50});
    MoveTo({60, 60});  // still inside both
    // The inner box ends at 100 and the outer at 300, so (200, 200) leaves only the inner one.
    // Coming back to (50, 50) arms the inner box again, and the jump to (500, 500) then leaves
    // both, the child being told before its parent. That gives two inner exits and one outer exit.
    MoveTo({200, 200});
    MoveTo({50, 50});  // back in: tracked again
    MoveTo({500, 500});
    Release({500, 500});
    EXPECT_EQ(Journal(), (J{"inner:down", "inner:exit", "inner:exit", "outer:exit", "inner:up"}));
}

TEST_F(EventSystemTest, MaskClipsHits) {
    Image* back = Box(&canvas->object(), "back", {0, 0}, {500, 500});
    Image* viewport = Box(&canvas->object(), "viewport", {100, 100}, {100, 100});
    viewport->object().AddComponent<Mask>()->showMaskGraphic = false;
    Image* inner = Box(&viewport->object(), "portraitMask", {0, 0}, {60, 60});
    inner->object().AddComponent<Mask>();
    // Unclipped, the row would cover x from 100 to 400. The inner mask cuts it at 160 and the
    // viewport ends at 200, so the probes at x = 120, 180 and 250 fall in three different zones.
    Image* row = Box(&inner->object(), "row", {0, 0}, {300, 40});
    EXPECT_EQ(EventSystem::RaycastObject({120, 120}), &row->object());
    EXPECT_EQ(EventSystem::RaycastObject({180, 120}), &viewport->object())
        << "outside the inner mask the row is clipped; the hidden mask graphic is still hit";
    EXPECT_EQ(EventSystem::RaycastObject({250, 120}), &back->object())
        << "outside the viewport nothing of the list is hit";
}

TEST_F(EventSystemTest, FailingHandlersAreContained) {
    Image* b = Box(&canvas->object(), "b", {0, 0}, {100, 100});
    // Added before the journaling handlers, so that b:down in the journal proves the exception did
    // not stop the next handler of the same event, and b:up that later events still arrive.
    PointerListener::Of(b->object()).Add(K::Down, [](PointerEventData&) {
        throw std::runtime_error("bad cell");
    });
    Listen(b->object(), {K::Down, K::Up});
    LogCapture capture;
    Press({10, 10});
    Release({10, 10});
    EXPECT_EQ(Journal(), (J{"b:down", "b:up"}));
}

TEST_F(EventSystemTest, AppPointerEventsAreFed) {
    Image* b = Box(&canvas->object(), "b", {0, 0}, {100, 100});
    Listen(b->object(), {K::Down, K::Up});
    EventSystem::Feed({PointerEvent::Kind::Down, {10, 10}, 0});
    // Three events wait for a single frame and are routed in the order they were fed. The move is
    // about 10.2 px long, past the drag threshold, yet the release still reaches the pressed
    // image.
    EventSystem::Feed({PointerEvent::Kind::Move, {20, 12}, 0});
    EventSystem::Feed({PointerEvent::Kind::Up, {20, 12}, 0});
    scene.RunFrame();
    EXPECT_EQ(Journal(), (J{"b:down", "b:up"}));
    EXPECT_EQ(EventSystem::pointerPosition(), glm::vec2(20, 12));
}

TEST_F(EventSystemTest, InactiveObjectsAndHandlersAreSkipped) {
    Image* back = Box(&canvas->object(), "back", {0, 0}, {100, 100});
    Image* front = Box(&canvas->object(), "front", {0, 0}, {100, 100});
    Listen(back->object(), {K::Down});
    Listen(front->object(), {K::Down});
    front->object().SetActive(false);
    Press({10, 10});
    Release({10, 10});
    front->object().SetActive(true);
    // The object is active again and only its listener is off, so unlike in the first press the
    // image itself still takes the hit.
    PointerListener::Of(front->object()).SetEnabled(false);
    Press({10, 10});
    Release({10, 10});
    // The second press hits front, whose only handler is disabled; it bubbles to
    // the canvas, which has none, and never reaches the image behind.
    EXPECT_EQ(Journal(), (J{"back:down"}));
}

// Polling code (3D touches) sees a press only in the frame whose input routed it,
// over UI or not.
TEST_F(EventSystemTest, AButtonWentDownOnlyInThePressFrame) {
    Box(&canvas->object(), "b", {0, 0}, {100, 100});
    // Queues at most one event, null meaning no input, and reads the flag after the scene has
    // routed it. Time::BeginFrame opens a new time frame on each call, which Press and Release do
    // not do, so the flag can be followed from frame to frame.
    const auto frame = [&](void (*queue)(glm::vec2), glm::vec2 at) {
        if (queue) queue(at);
        Time::BeginFrame(1.0 / 60);
        scene.RunFrame();
        return EventSystem::pointerWentDownThisFrame();
    };
    const glm::vec2 onBox{50, 50}, onNothing{300, 300};
    EXPECT_FALSE(frame(nullptr, onBox));
    EXPECT_TRUE(frame(&EventSystem::PointerDown, onBox));
    EXPECT_FALSE(frame(nullptr, onBox));  // still held
    EXPECT_FALSE(frame(&EventSystem::PointerUp, onBox));
    EXPECT_TRUE(frame(&EventSystem::PointerDown, onNothing));
    EXPECT_FALSE(frame(&EventSystem::PointerUp, onNothing));
}

// A release is seen only in the frame whose input routed it; a press and its release
// queued for one frame are both seen in it.
TEST_F(EventSystemTest, AButtonWentUpOnlyInTheReleaseFrame) {
    Box(&canvas->object(), "b", {0, 0}, {100, 100});
    // Takes a list, so that several events can share one frame; they are queued in list order at
    // the same point. The pair holds the press flag first and the release flag second.
    const auto frame = [&](std::initializer_list<void (*)(glm::vec2)> queue, glm::vec2 at) {
        for (auto q : queue) q(at);
        Time::BeginFrame(1.0 / 60);
        scene.RunFrame();
        return std::pair{EventSystem::pointerWentDownThisFrame(),
                         EventSystem::pointerWentUpThisFrame()};
    };
    using P = std::pair<bool, bool>;
    const glm::vec2 onBox{50, 50}, onNothing{300, 300};
    EXPECT_EQ(frame({}, onBox), P(false, false));
    // A release that has no press before it does not count as going up.
    EXPECT_EQ(frame({&EventSystem::PointerUp}, onBox), P(false, false));  // nothing held
    EXPECT_EQ(frame({&EventSystem::PointerDown}, onNothing), P(true, false));
    EXPECT_EQ(frame({}, onNothing), P(false, false));
    EXPECT_EQ(frame({&EventSystem::PointerUp}, onNothing), P(false, true));
    EXPECT_EQ(frame({}, onNothing), P(false, false));
    // The release does not wipe out the press: code that polls once a frame would otherwise miss a
    // tap shorter than a frame.
    EXPECT_EQ(frame({&EventSystem::PointerDown, &EventSystem::PointerUp}, onBox), P(true, true));
}

}  // namespace
}  // namespace platform
