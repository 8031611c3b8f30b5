#pragma once
// Places active layout children in a grid of equal cells, in sibling order.
//
// Cells fill along startAxis from startCorner; the constraint fixes the column
// or row count, or (Flexible) fits as many columns or rows as the rectangle
// holds. The grid as a whole is aligned in the padded rectangle by
// childAlignment. Its preferred size covers its rows and columns, so a
// ContentSizeFitter can grow the rectangle to the content.

#include <glm/glm.hpp>

#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void AddSettings(LayoutHash& h) const override;

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace platform
