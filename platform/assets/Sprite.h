#pragma once
// A named rectangle of a texture (a loose image or an atlas entry).

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace platform {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};    // x, y, width, height in texture pixels, y from the top
    glm::vec4 border{0.0f};  // left, bottom, right, top in pixels, for sliced drawing
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 100.0f;

    glm::vec2 size() const { return {rect.z, rect.w}; }
    // Normalised texture coordinates of the rectangle's corners (v from the top).
    glm::vec4 uv() const {
        if (!texture || texture->width == 0 || texture->height == 0) return {0, 0, 1, 1};
        return {rect.x / static_cast<float>(texture->width), rect.y / static_cast<float>(texture->height),
                (rect.x + rect.z) / static_cast<float>(texture->width), (rect.y + rect.w) / static_cast<float>(texture->height)};
    }
};

}  // namespace platform
