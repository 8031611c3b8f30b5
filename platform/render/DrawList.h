#pragma once
// What the UI canvas hands the renderer each frame: screen-space triangles in
// hierarchy order, grouped into commands that share a texture, material and
// clip rectangle. Canvas-group alpha is already multiplied into the colours.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

struct UIVertex {
    glm::vec2 position;  // screen pixels, origin bottom-left, y up
    glm::vec2 uv;        // v from the top of the texture
    glm::vec4 color;     // RGBA 0..1
};

struct UIDrawCommand {
    const Texture* texture = nullptr;  // null draws plain colour
    std::string material;              // "" default; e.g. "Materials/image_gray_texture_2d"
    bool clip = false;
    glm::vec4 clipRect{0.0f};          // x, y, width, height in screen pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct UIDrawList {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UIDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace platform
