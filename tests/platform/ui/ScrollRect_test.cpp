/*
 * Checks scrolling through simulated presses, moves and releases, through the normalised position
 * and through direct calls of the drag handlers. The fixture builds a list with 600 units of
 * hidden content and steps time by a fixed sixtieth of a second, which makes coasting and
 * springing back repeatable. The content's y is 0 at the top and grows to 600 at the bottom, while
 * the normalised position runs from 1 down to 0.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

namespace platform {
namespace {

// A list view: a 300 x 400 viewport with its pivot at the top and a content of
// the given height anchored and pivoted at its top.
class ScrollRectTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Pointer and clock state outlive a single test, so both are reset before the scene is
        // built and again in TearDown.
        EventSystem::ResetForTests();
        Time::ResetForTests();
        canvas = MakeCanvas();
        // On screen the list covers x 100 to 400 and y 500 to 900. The points where drags begin
        // must lie inside this area.
        RectTransform& root =
            Child(&canvas->object(), "list", {0, 0}, {0, 0}, {0, 1}, {100, 900}, {300, 400});
        root.object().AddComponent<Image>();
        scroll = root.object().AddComponent<ScrollRect>();
        RectTransform& vp =
            Child(&root.object(), "viewport", {0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        vp.object().AddComponent<Mask>();
        vp.object().AddComponent<Image>();
        content = &Child(&vp.object(), "content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
        scroll->viewport = &vp;
        scroll->content = content;
        scroll->horizontal = false;
    }
    void TearDown() override {
        EventSystem::ResetForTests();
        Time::ResetForTests();
        UITest::TearDown();
    }
    void Frame() {
        // The clock advances before the scene runs, so that the frame sees this step's time.
        Time::BeginFrame(1.0 / 60.0);
        scene.RunFrame();
    }
    // Drags from a point by a screen offset in steps, then releases.
    void Drag(glm::vec2 from, glm::vec2 by, int steps = 5, bool release = true) {
        // The press gets a frame of its own, so the list handles it before the first move arrives.
        EventSystem::PointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // Each position is computed from the starting point, so rounding does not add up and
            // the last step ends exactly at the release point.
            EventSystem::PointerMove(from + by * (float(i) / steps));
            Frame();
        }
        if (release) {
            EventSystem::PointerUp(from + by);
            Frame();
        }
    }
    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionOneIsTheTop) {
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3f) << "hidden 600: scrolled down";
    scroll->SetVerticalNormalizedPosition(0.25f);
    // The offset is (1 - 0.25) x 600 = 450.
    EXPECT_NEAR(content->anchoredPosition().y, 450.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
}

TEST_F(ScrollRectTest, HiddenLengthOfZeroOrLessGivesPositionZero) {
    // The view is 400 high, so these heights hide 0, -150 and -400. Dividing by the first would
    // give NaN, and the negative ones would turn the direction round.
    for (float h : {400.0f, 250.0f, 0.0f}) {
        SCOPED_TRACE(h);
        content->SetSizeDelta({0, h});
        content->SetAnchoredPosition({0, 0});
        const float v = scroll->verticalNormalizedPosition();
        EXPECT_FALSE(std::isnan(v));
        EXPECT_EQ(v, 0.0f);
        scroll->SetVerticalNormalizedPosition(0.5f);
        EXPECT_FALSE(std::isnan(content->anchoredPosition().y));
        EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f) << "nothing to scroll";
        // The content is as wide as the viewport, so the hidden width is 0 as well.
        EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    }
}

TEST_F(ScrollRectTest, DragMovesTheContentAndClampedStopsAtTheEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content stays where the drag left it, which allows exact positions.
    scroll->inertia = false;
    // Up by 150 px in five steps; the drag begins at the first step past the
    // threshold and the content follows from there: 120. x is off for this list.
    Drag({250, 700}, {40, 150});
    EXPECT_NEAR(content->anchoredPosition().y, 120.0f, 1e-3f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 120.0f / 600.0f, 1e-4f);
    // The pointer leaves the list on the way, yet the drag goes on. After the first step of 200
    // the remaining 800 would carry the content from 120 to 920, so it is held at 600.
    Drag({250, 600}, {0, 1000});
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3f) << "held at the bottom";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
    Drag({250, 600}, {0, -2000});
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f) << "held at the top";
}

TEST_F(ScrollRectTest, ElasticOverdragSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->inertia = false;
    // The pointer stays down so that the stretched position can be read before the spring pulls it
    // back.
    Drag({250, 700}, {0, -200}, 5, false);
    const float over = content->anchoredPosition().y;
    EXPECT_LT(over, 0.0f);
    EXPECT_GT(over, -200.0f) << "overstretching is damped";
    EventSystem::PointerUp({250, 500});
    // Two seconds of frames give the spring time to settle; it approaches the end gradually, hence
    // the tolerance of half a unit.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, InertiaCoastsAfterAFastDrag) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Four steps of 50 pixels, one per frame, leave the content moving fast at release and still
    // far from its end at 600.
    Drag({250, 500}, {0, 200}, 4);
    // Drag has already run one frame after the release, so the frames below must carry the content
    // further still.
    const float atRelease = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    Frame();
    Frame();
    EXPECT_GT(content->anchoredPosition().y, atRelease);
    // A press stops the coasting.
    EventSystem::PointerDown({250, 500});
    Frame();
    EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, DragEntryPointsWorkFromCode) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    PointerEventData e;
    e.position = {250, 700};
    scroll->OnBeginDrag(e);
    e.position = {250, 760};
    scroll->OnDrag(e);
    scroll->OnEndDrag(e);
    // The handlers are called without the event system, so no drag threshold applies and the full
    // 60 counts, unlike in Drag, where the first step is lost.
    EXPECT_NEAR(content->anchoredPosition().y, 60.0f, 1e-3f);
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, ValueChangedReportsTheNormalisedPosition) {
    std::vector<float> seen;
    scroll->onValueChanged.push_back([&](glm::vec2 v) { seen.push_back(v.y); });
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Setting the same position again must not report a change, so the listener is called once in
    // total. No frame runs, so the report comes from within the setter.
    scroll->SetVerticalNormalizedPosition(0.5f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.5f, 1e-4f);
}

}  // namespace
}  // namespace platform
