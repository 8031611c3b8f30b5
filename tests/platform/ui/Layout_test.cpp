/*
 * Checks where layout groups put their children and how a fitter sizes the container around them.
 * Each test builds a container at the canvas's upper-left corner, fills it with cells, runs a
 * frame or forces a rebuild, and compares corners measured right and down from the container's
 * upper left. Further tests pin down when a pass runs at all: what makes a group lay out again and
 * what it leaves alone. Group settings are plain fields, written before the frame that has to pick
 * them up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {
namespace {

using uitest::ExpectVec2;

class LayoutTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
    }
    // A container with its upper-left corner at the canvas's upper-left corner.
    RectTransform& Container(glm::vec2 size) {
        // Anchors and pivot all sit at the upper left, so position 0 is the canvas corner. When a
        // fitter changes the height, the container grows downwards and that corner stays put.
        return Child(&canvas->object(), "content", {0, 1}, {0, 1}, {0, 1}, {0, 0}, size);
    }
    // Cells start stacked on the parent's centre, so an expected corner can only come from a
    // layout. Names start again at cell0 on each call; tests tell cells apart by the returned
    // pointers.
    std::vector<RectTransform*> AddCells(RectTransform& parent, int n, glm::vec2 size = {10, 10}) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(&Child(&parent.object(), "cell" + std::to_string(i), {0.5f, 0.5f},
                                 {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size));
        return out;
    }
    // A child's upper-left corner, measured right and down from the parent's upper-left.
    static glm::vec2 TopLeft(const RectTransform& parent, const RectTransform& c) {
        // Works from the two world pivots. Their distance is divided by the scale to get back to
        // canvas units, then each rect's edge is added because rects are measured from their own
        // pivot. For a 100 x 100 cell with its pivot 150 right of and 50 below the container's
        // corner, x is 150 - 50 = 100 and y is 0 - (-50 + 50) = 0. This holds for unrotated
        // parents scaled alike on both axes.
        const glm::vec3 w = c.transform().position();
        const glm::vec3 p = parent.transform().position();
        const Rect pr = parent.rect();
        const Rect r = c.rect();
        const float s = parent.transform().lossyScale().x;
        return {(w.x - p.x) / s + r.xMin() - pr.xMin(), pr.yMax() - ((w.y - p.y) / s + r.yMax())};
    }
    Canvas* canvas = nullptr;
};

// One grid setup with the corners it should give. The test loops over the expected corners and
// indexes the cells with them, so there must not be more corners than children.
struct GridCase {
    const char* what;
    glm::vec2 containerSize;
    glm::vec2 cell, spacing;
    RectOffset padding;
    TextAnchor alignment;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    // The number of columns or rows for the fixed constraints; the flexible cases pass 0.
    int count;
    int children;
    std::vector<glm::vec2> expected;  // upper-left corners of the first cells
};

TEST_F(LayoutTest, GridPlacesCells) {
    using G = GridLayoutGroup;
    // The negative spacing is -25.6, so cells start every 38.4 units. Three of them span 140.8,
    // exactly the width of the first container.
    const float cw = 64, sx = -0.4f * 64;  // digit cells overlapping by 40 %
    // Flexible grids fit as many cells as the width allows: in the tabs case 400 - 6 leaves 394,
    // room for four cells of 80 but not five. The right-aligned case fits three columns, 320 wide
    // with gaps, so they cover 80 to 400 and fill from the right. In the lower-left case four
    // cells need two rows; the first row is the lower one at y = 100 and the fourth cell goes
    // above it.
    const GridCase cases[] = {
        {"digits overlap, middle centre",
         {64 * 3 - 0.4f * 64 * 2, 64},
         {cw, cw},
         {sx, 0},
         {},
         TextAnchor::MiddleCenter,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         0,
         3,
         {{0, 0}, {38.4f, 0}, {76.8f, 0}}},
        {"tabs 80 x 80 with padding 3",
         {400, 200},
         {80, 80},
         {0, 0},
         {3, 3, 3, 3},
         TextAnchor::UpperLeft,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         0,
         6,
         {{3, 3}, {83, 3}, {163, 3}, {243, 3}, {3, 83}, {83, 83}}},
        {"right aligned from the upper right",
         {400, 200},
         {100, 50},
         {10, 10},
         {},
         TextAnchor::UpperRight,
         G::Corner::UpperRight,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         0,
         5,
         {{300, 0}, {190, 0}, {80, 0}, {300, 60}, {190, 60}}},
        {"fixed columns, centred",
         {400, 200},
         {100, 50},
         {0, 0},
         {},
         TextAnchor::MiddleCenter,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         3,
         {{100, 50}, {200, 50}, {100, 100}}},
        {"fixed rows, vertical axis",
         {400, 200},
         {100, 100},
         {0, 0},
         {},
         TextAnchor::UpperLeft,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         G::Constraint::FixedRowCount,
         2,
         5,
         {{0, 0}, {0, 100}, {100, 0}, {100, 100}, {200, 0}}},
        {"lower left corner",
         {300, 300},
         {100, 100},
         {0, 0},
         {},
         TextAnchor::UpperLeft,
         G::Corner::LowerLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         0,
         4,
         {{0, 100}, {100, 100}, {200, 100}, {0, 0}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets an empty scene. The reset discards the old canvas, so the member must be
        // set again before Container uses it.
        Scene::ResetForTests();
        canvas = MakeCanvas();
        RectTransform& content = Container(c.containerSize);
        auto* grid = content.object().AddComponent<GridLayoutGroup>();
        grid->cellSize = c.cell;
        grid->spacing = c.spacing;
        grid->padding = c.padding;
        grid->childAlignment = c.alignment;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        auto cells = AddCells(content, c.children);
        scene.RunFrame();
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectVec2(TopLeft(content, *cells[i]), c.expected[i], "cell corner");
            // The cells were made 10 x 10, so this shows that the grid sets their size as well as
            // their place.
            ExpectVec2(cells[i]->size(), c.cell, "cell size");
        }
    }
}

TEST_F(LayoutTest, GridSkipsInactiveAndIgnoringChildren) {
    RectTransform& content = Container({300, 100});
    auto* grid = content.object().AddComponent<GridLayoutGroup>();
    // Three cells fill the row exactly. If the two skipped children still took slots, the last one
    // would land at x = 200 instead of 0.
    grid->cellSize = {100, 100};
    auto cells = AddCells(content, 3);
    cells[0]->object().SetActive(false);
    cells[1]->object().AddComponent<LayoutElement>()->ignoreLayoutFlag = true;
    scene.RunFrame();
    ExpectVec2(TopLeft(content, *cells[2]), {0, 0}, "first laid-out cell");
    // An ignored child keeps the size it was made with, where the grid would have set 100 x 100.
    ExpectVec2(cells[1]->size(), {10, 10}, "ignored child untouched");
}

TEST_F(LayoutTest, ForcedRebuildGivesTheGrownContentSizeAtOnce) {
    // The width is exactly what three columns need: 5 + 5 padding, 3 x 100 and two gaps of 10. The
    // height starts at 0 and is left to the fitter.
    RectTransform& content = Container({330, 0});
    auto* grid = content.object().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    // The order is left, right, top, bottom, as the last cell's corner at x = 5 and y = 7 + 120
    // shows.
    grid->padding = {5, 5, 7, 3};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* fit = content.object().AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scene.RunFrame();
    EXPECT_FLOAT_EQ(content.size().y, 10.0f - 10.0f);  // padding only, minus one spacing

    // Seven cells in three columns make rows of 3, 3 and 1, so the last cell is alone at the start
    // of the third row.
    auto cells = AddCells(content, 7);
    EXPECT_FLOAT_EQ(content.size().y, 0.0f) << "nothing moves before a layout";
    // No frame runs between adding the cells and reading the size, so this call alone has to
    // measure the grid, resize the container and place the cells.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Three rows of 50 with two gaps of 10, plus 7 + 3 padding.
    EXPECT_FLOAT_EQ(content.size().y, 180.0f);
    EXPECT_FLOAT_EQ(content.size().x, 330.0f) << "horizontal fit is unconstrained";
    ExpectVec2(TopLeft(content, *cells[6]), {5, 7 + 120}, "last cell");
}

TEST_F(LayoutTest, PassLaysOutOnlyWhatChanged) {
    RectTransform& content = Container({300, 100});
    auto* grid = content.object().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    auto cells = AddCells(content, 2);
    scene.RunFrame();
    ExpectVec2(TopLeft(content, *cells[1]), {100, 0}, "laid out");

    // A tween moves a cell: the next pass leaves it, nothing the grid reads changed.
    glm::vec3 p = cells[1]->transform().localPosition();
    // Moving up by 40 shows as -40 in the check, because TopLeft measures downwards.
    cells[1]->transform().SetLocalPosition(p + glm::vec3(0, 40, 0));
    scene.RunFrame();
    ExpectVec2(TopLeft(content, *cells[1]), {100, -40}, "tweened cell stays");

    // A new child, an activation or a settings change lays the grid out again.
    auto more = AddCells(content, 1);
    scene.RunFrame();
    ExpectVec2(TopLeft(content, *cells[1]), {100, 0}, "back in its cell");
    ExpectVec2(TopLeft(content, *more[0]), {200, 0}, "new cell");
    cells[0]->object().SetActive(false);
    scene.RunFrame();
    ExpectVec2(TopLeft(content, *cells[1]), {0, 0}, "moved up after deactivation");
    // The field is written without telling the grid, so the pass itself has to see that a setting
    // differs from the last layout.
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    scene.RunFrame();
    // Two cells in a row of three: the row is two wide, mirrored.
    ExpectVec2(TopLeft(content, *cells[1]), {100, 0}, "new corner");
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndFitsTheirHeights) {
    RectTransform& content = Container({200, 0});
    auto* v = content.object().AddComponent<VerticalLayoutGroup>();
    v->spacing = 5;
    v->padding = {10, 10, 4, 6};
    v->childForceExpandWidth = false;
    v->childForceExpandHeight = false;
    auto* fit = content.object().AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Two calls are needed because each gives all its cells one size. The order of creation is the
    // order in the stack.
    auto a = AddCells(content, 1, {50, 30});
    auto b = AddCells(content, 1, {80, 20});
    v->childAlignment = TextAnchor::UpperCenter;
    scene.RunFrame();
    // The sum is 65: top padding, first child, gap, second child and bottom padding.
    EXPECT_FLOAT_EQ(content.size().y, 4 + 30 + 5 + 20 + 6);
    // Padding leaves 180 of the 200 units, so the 50 wide child starts at 10 + (180 - 50) / 2 = 75
    // and the 80 wide one at 10 + (180 - 80) / 2 = 60.
    ExpectVec2(TopLeft(content, *a[0]), {75, 4}, "first, centred");
    ExpectVec2(TopLeft(content, *b[0]), {60, 39}, "second below it");
}

TEST_F(LayoutTest, HorizontalGroupSharesFreeSpaceByFlexibleSize) {
    RectTransform& content = Container({300, 40});
    auto* h = content.object().AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->childControlHeight = true;
    // Forced expansion is off so that only the flexible widths decide who gets the free space.
    h->childForceExpandWidth = false;
    auto cells = AddCells(content, 2);
    auto* e0 = cells[0]->object().AddComponent<LayoutElement>();
    e0->preferredWidthValue = 100;
    auto* e1 = cells[1]->object().AddComponent<LayoutElement>();
    e1->preferredWidthValue = 50;
    // The preferred widths take 100 + 50 of the 300 units. Only this cell is flexible, so it
    // receives the whole remaining 150 and ends up 200 wide.
    e1->flexibleWidthValue = 1;
    scene.RunFrame();
    ExpectVec2(cells[0]->size(), {100, 40}, "preferred width, full height");
    ExpectVec2(cells[1]->size(), {200, 40}, "takes the free 150");
    ExpectVec2(TopLeft(content, *cells[1]), {100, 0}, "after the first");
}

}  // namespace
}  // namespace platform
