#pragma once
// Nine-way alignment of text and of a layout group's children.

namespace platform {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 top, 0.5 middle, 1 bottom (the order of the values).
inline float VerticalFractionFromTop(TextAnchor a) {
    // NOLINTNEXTLINE(bugprone-integer-division): the row, 0 to 2, is meant
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace platform
