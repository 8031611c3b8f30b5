/*
 * Checks the arithmetic that links anchors, pivot, anchored position, size delta and offsets to a
 * rect's size and place. Tests make a child with known values, change one property and verify both
 * what must follow and what must stay. Most read the result without running a frame, so a write
 * has to take effect at once. Unless a test sets another screen size, the canvas is 720 x 1280
 * with one unit per pixel.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

using uitest::ExpectVec2;

class RectTransformTest : public uitest::UITest {};

TEST_F(RectTransformTest, SizeRectAndOffsetsFollowAnchorsPivotAndSizeDelta) {
    Canvas* canvas = MakeCanvas();
    Object* root = &canvas->object();
    RectTransform& rt =
        Child(root, "r", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.0f, 1.0f}, {10, 20}, {-40, 100});
    // 720 * 0.5 - 40 wide, 100 high.
    ExpectVec2(rt.size(), {320, 100}, "size");
    // The rect is relative to the pivot. With the pivot at the upper left it runs right to 320 and
    // down to -100.
    const Rect r = rt.rect();
    EXPECT_FLOAT_EQ(r.xMin(), 0.0f);
    EXPECT_FLOAT_EQ(r.yMin(), -100.0f);
    EXPECT_FLOAT_EQ(r.xMax(), 320.0f);
    EXPECT_FLOAT_EQ(r.yMax(), 0.0f);
    // The lower-left offset is the anchored position minus pivot times size delta: 10 - 0 and 20 -
    // 100. Adding the size delta (-40, 100) gives the upper-right offset (-30, 20).
    ExpectVec2(rt.offsetMin(), {10, -80}, "offsetMin");
    ExpectVec2(rt.offsetMax(), {-30, 20}, "offsetMax");
    // Anchor reference: x at 0.25 of the canvas (from its centre: -180), y at the middle.
    ExpectVec2(glm::vec2(rt.transform().localPosition()), {-170, 20}, "local position");
}

TEST_F(RectTransformTest, OffsetWritesMoveOneCornerOnly) {
    Canvas* canvas = MakeCanvas();
    RectTransform& rt = Child(&canvas->object(), "r", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // This write alone shrinks the rect by 17 and shifts its centre. The opposite write that
    // follows brings the centre back, so the anchored position ends at 0.
    rt.SetOffsetMin({17, 17});
    rt.SetOffsetMax({-17, -17});
    ExpectVec2(rt.size(), {720 - 34, 1280 - 34}, "inset 17");
    ExpectVec2(rt.anchoredPosition(), {0, 0}, "centred");
    // offsetMax alone: the left and bottom offsets stay.
    rt.SetOffsetMax({0, -54});
    // Keeping this corner while the other moves means that size delta and anchored position both
    // have to change in one write.
    ExpectVec2(rt.offsetMin(), {17, 17}, "offsetMin kept");
    ExpectVec2(rt.offsetMax(), {0, -54}, "offsetMax");
}

TEST_F(RectTransformTest, AnchorAndPivotWritesKeepAnchoredPositionAndSize) {
    Canvas* canvas = MakeCanvas();
    RectTransform& rt =
        Child(&canvas->object(), "r", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 40}, {80, 60});
    // The anchors coincide before and after, so the size delta equals the size throughout. What
    // changes is the transform, since the same anchored position is now counted from the canvas's
    // upper-right corner.
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    ExpectVec2(rt.anchoredPosition(), {30, 40}, "anchored position kept");
    ExpectVec2(rt.size(), {80, 60}, "size kept");
    // The pivot lands outside the canvas at (750, 1320); nothing clamps it to the parent.
    ExpectVec2(glm::vec2(rt.transform().position()), {720 + 30, 1280 + 40}, "world = pivot pixel");
}

TEST_F(RectTransformTest, SetSizeKeepsAnchorsAndChildrenKeepTheirAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform& parent =
        Child(&canvas->object(), "p", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    RectTransform& child =
        Child(&parent.object(), "c", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    // Its size delta of -20 is relative to the parent's size, so it is always 20 smaller than the
    // parent on each axis.
    RectTransform& stretch =
        Child(&parent.object(), "s", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    // The parent's lower-left corner stays at (100, 100) because its pivot is there; only the
    // upper-right corner moves, from (300, 300) to (400, 500).
    parent.SetSize({300, 400});
    ExpectVec2(parent.sizeDelta(), {300, 400}, "size delta");
    ExpectVec2(child.anchoredPosition(), {-10, -10}, "anchored position kept");
    // Pinned to the parent's upper-right corner, which moved.
    ExpectVec2(glm::vec2(child.transform().position()), {100 + 300 - 10, 100 + 400 - 10},
               "child world");
    ExpectVec2(stretch.size(), {280, 380}, "stretched child follows");
}

TEST_F(RectTransformTest, AttachingTakesTheLocalPositionAsAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    // With its pivot at the upper left, the parent covers x 100 to 400 and y 500 to 900, so its
    // centre is (250, 700).
    RectTransform& parent =
        Child(&canvas->object(), "p", {0, 0}, {0, 0}, {0, 1}, {100, 900}, {300, 400});
    // A new child sits on its anchor point (the parent's centre), not at the parent's pivot.
    RectTransform& fresh = RectTransform::Create("c", &parent.object());
    ExpectVec2(fresh.anchoredPosition(), {0, 0}, "anchored at 0");
    ExpectVec2(glm::vec2(fresh.transform().position()), {250, 700}, "at the parent's centre");
    Object* plain = scene.CreateObject("plain", &parent.object());
    plain->transform().SetLocalPosition({5, 6, 7});
    // Attaching to an object that already has a transform must not lose its position: x and y
    // become the anchored position and z stays on the transform.
    RectTransform& late = RectTransform::Of(*plain);
    ExpectVec2(late.anchoredPosition(), {5, 6}, "local xy kept as the anchored position");
    EXPECT_FLOAT_EQ(late.transform().localPosition().z, 7.0f);
}

TEST_F(RectTransformTest, TransformMovesAreSeenAsAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform& rt = Child(&canvas->object(), "r", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    // The move is made relative to the current local position, which counts from the canvas's
    // centre and so is not 0 here. The anchored position did start at 0 and therefore shows
    // exactly the shift.
    glm::vec3 lp = rt.transform().localPosition();
    lp.x -= 100000;  // the fake hide
    rt.transform().SetLocalPosition(lp);
    EXPECT_FLOAT_EQ(rt.anchoredPosition().x, -100000.0f);
}

TEST_F(RectTransformTest, ScreenPointsMapThroughScaleAndRotation) {
    // Set before the canvas is made, so that it scales 720 x 1280 units to this screen by 1.5.
    Screen::SetSize(1080, 1920);
    Canvas* canvas = MakeCanvas();
    ASSERT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    RectTransform& rt =
        Child(&canvas->object(), "r", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {40, 20});
    glm::vec2 local;
    // The pivot is at 100 units, or pixel 150. The offset of (15, -7.5) pixels divided by 1.5
    // gives (10, -5).
    ASSERT_TRUE(rt.ScreenPointToLocal({150 + 15, 150 - 7.5f}, local));
    ExpectVec2(local, {10, -5}, "local");
    // 40 units are 60 pixels wide, 30 to each side of the pivot, so 29 is inside and 31 outside.
    EXPECT_TRUE(rt.ContainsScreenPoint({150 + 29, 150}));
    EXPECT_FALSE(rt.ContainsScreenPoint({150 + 31, 150}));
    rt.transform().SetLocalEulerAngles({0, 0, 90});
    // Turned a quarter: now 20 wide and 40 high on screen (x 1.5).
    EXPECT_TRUE(rt.ContainsScreenPoint({150, 150 + 29}));
    EXPECT_FALSE(rt.ContainsScreenPoint({150 + 29, 150}));
    // This is the upright box around the turned rect: 20 x 40 units times 1.5. The tolerance
    // covers rounding in the rotation.
    const Rect wr = rt.WorldRect();
    EXPECT_NEAR(wr.width, 30.0f, 1e-3f);
    EXPECT_NEAR(wr.height, 60.0f, 1e-3f);
}

TEST_F(RectTransformTest, TemplateFieldsApplyInAnyOrder) {
    Canvas* canvas = MakeCanvas();
    // Offsets, anchors and pivot depend on one another. The panel lists its pivot first and the
    // icon lists it after the anchors, and both must come out the same as if set in a fixed order.
    auto t = Template::Parse(R"({"name": "Panel",
        "components": [{"type": "RectTransform", "fields": {
            "pivot": [0.5, 1], "anchorMin": [0, 1], "anchorMax": [1, 1],
            "offsetMin": [17, -100], "offsetMax": [-17, 0]}}],
        "children": [{"name": "Icon", "components": [{"type": "RectTransform", "fields": {
            "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "sizeDelta": [40, 40], "anchoredPosition": [5, 6]}}]}]})",
                             "panel");
    ASSERT_TRUE(t);
    Object* panel = Instantiate(*t, &canvas->object());
    auto* rt = panel->GetComponent<RectTransform>();
    ASSERT_TRUE(rt);
    ExpectVec2(rt->size(), {686, 100}, "panel size");
    ExpectVec2(rt->offsetMin(), {17, -100}, "panel offsetMin");
    ExpectVec2(glm::vec2(rt->transform().position()), {360, 1280}, "panel pivot at the top");
    auto* icon = panel->FindChild("Icon")->GetComponent<RectTransform>();
    // The panel's lower-left corner is at (17, 1180), 100 below the canvas top, and the icon's
    // anchored position is added to it.
    ExpectVec2(glm::vec2(icon->transform().position()), {17 + 5, 1180 + 6}, "icon corner");
}

}  // namespace
}  // namespace platform
