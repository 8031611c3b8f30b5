#pragma once
// An axis-aligned rectangle given by its minimum corner and its size, and the
// four insets of a padding.

#include <algorithm>
#include <glm/glm.hpp>

#include "platform/scene/Template.h"

namespace platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Bounds included.
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // The overlap; empty (zero size) when the two do not meet.
    Rect Intersect(const Rect& o) const {
        const glm::vec2 lo = glm::max(min(), o.min());
        const glm::vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return MinMax(lo, hi);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Padding of a layout group, in whole canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Template form: [left, right, top, bottom] or {"left":..,"right":..,"top":..,"bottom":..}.
template <>
struct FieldCodec<RectOffset> {
    static bool Read(const Json& j, RectOffset& out, LinkContext&) {
        int* slots[4] = {&out.left, &out.right, &out.top, &out.bottom};
        if (j.is_array()) {
            if (j.size() != 4) return false;
            for (int i = 0; i < 4; ++i) {
                if (!j[i].is_number()) return false;
                *slots[i] = static_cast<int>(j[i].get<double>());
            }
            return true;
        }
        if (!j.is_object()) return false;
        const char* keys[4] = {"left", "right", "top", "bottom"};
        for (int i = 0; i < 4; ++i) {
            auto it = j.find(keys[i]);
            if (it == j.end()) continue;
            if (!it->is_number()) return false;
            *slots[i] = static_cast<int>(it->get<double>());
        }
        return true;
    }
};

}  // namespace platform
