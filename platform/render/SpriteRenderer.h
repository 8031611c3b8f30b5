#pragma once
// A sprite drawn in the world as a quad of its rectangle, sized by its pixels
// per unit and placed by its pivot, tinted by a colour; both faces show.

#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/render/Drawable.h"

namespace platform {

class SpriteRenderer : public Drawable {
public:
    SpriteRenderer();

    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;

    // Local corners (bottom-left, bottom-right, top-right, top-left) in object units.
    void LocalCorners(glm::vec3 out[4]) const;
    Bounds bounds() const override;
};

}  // namespace platform
