/*
 * Computes the size a grid of equal cells asks for and then places the children in it. The
 * horizontal steps have to come before the vertical ones: a flexible grid derives its row count
 * from the width the rectangle has by then. SetCellsAlongAxis sets only anchors and sizes for axis
 * 0 and does all positioning for axis 1, when both lengths are known.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// Rounds up: 7 children in rows of 3 give 3 rows. A divisor of zero or less returns n instead of
// dividing.
int CeilDiv(int n, int d) {
    return d <= 0 ? n : n / d + (n % d > 0 ? 1 : 0);
}
// How many cells of this size fit along an axis of the given free length.
int FitCount(float length, float cell, float space) {
    if (cell + space <= 0) return INT_MAX;
    // n cells have n - 1 gaps, so one gap is added to the length first: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The small addend keeps a rounding error from losing a cell
    // that fits exactly. At least one cell is reported, even if it overflows.
    return std::max(1, static_cast<int>(std::floor((length + space + 0.001f) / (cell + space))));
}
}  // namespace

void GridLayoutGroup::AddSettings(LayoutHash& h) const {
    h.Add(cellSize.x);
    h.Add(cellSize.y);
    h.Add(spacing.x);
    h.Add(spacing.y);
    h.Add(static_cast<int>(startCorner));
    h.Add(static_cast<int>(startAxis));
    h.Add(static_cast<int>(constraint));
    h.Add(constraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, std::max(1, constraintCount));
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children prefer 4 columns, which with cells of 100 and
        // gaps of 10 ask for 4 * 110 - 10 = 430 plus padding.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, std::max(1, constraintCount));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = std::max(1, constraintCount);
    } else {
        // Uses the present width, not the preferred one, so the height matches the columns that
        // really fit. A width of 320 holds 3 columns of 100 with gaps of 10, so 7 children need 3
        // rows.
        const float width = rectTransform().size().x;
        const int columns =
            FitCount(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        minRows = CeilDiv(n, columns);
    }
    const float h =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical step.
        for (RectTransform* c : children) {
            // Both anchors sit on one point, the top-left corner, so the size delta is the cell
            // size itself whatever the parent measures.
            c->SetAnchors({0, 1}, {0, 1});
            c->SetSizeDelta(cellSize);
        }
        return;
    }
    const glm::vec2 size = rectTransform().size();
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = std::max(1, constraintCount);
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = std::max(1, constraintCount);
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = FitCount(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellsY = FitCount(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // Corner values are bit-coded: the remainder tells left (0) from right (1), the quotient upper
    // (0) from lower (1). Renumbering the enum would break this.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the columns and rows in use rather than those that would fit. With 2 children and
        // room for 5 columns, the block to align is 2 columns wide, so centring works on the
        // visible cells.
        actualX = std::clamp(cellsX, 1, std::max(1, n));
        actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(n, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, n));
        actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(n, perMainAxis)));
    }
    const glm::vec2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>((actualX - 1)) * spacing.x,
                             static_cast<float>(actualY) * cellSize.y + static_cast<float>((actualY - 1)) * spacing.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 gets column 1 of row 1; with a vertical start axis the
            // two roles swap.
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Mirrors the position within the used cells: of 3 columns, column 0 becomes column 2 when
        // starting on the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

}  // namespace platform
