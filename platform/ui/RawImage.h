#pragma once
// Draws a texture over the rectangle with a uv rectangle (default the whole
// texture: x, y, width, height in 0..1, y from the top).

#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    const Texture* mainTexture() const override { return texture.get(); }
    void PopulateMesh(UIMesh& mesh) override;
    // The rectangle takes the texture's pixel size times the uv rectangle.
    void SetNativeSize();
};

}  // namespace platform
