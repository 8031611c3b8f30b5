/*
 * Turns a sprite into a flat quad: LocalCorners derives its rectangle from the sprite's size and
 * pivot, and bounds carries that rectangle through the object's transform.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/assets/Assets.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace platform {

PLATFORM_COMPONENT(SpriteRenderer, "SpriteRenderer", t.Field("color", &SpriteRenderer::color);
                   t.Field("flipX", &SpriteRenderer::flipX);
                   t.Field("flipY", &SpriteRenderer::flipY);
                   t.Field("layer", &SpriteRenderer::layer);
                   t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
                   // "sprite" names a loose image by its resource path.
                   t.Setter("sprite", [](SpriteRenderer& r, const Json& j, LinkContext&) {
                       if (!j.is_string()) return false;
                       const std::string path = j.get<std::string>();
                       // An empty path clears the sprite without asking Assets for one.
                       r.sprite = path.empty() ? nullptr : Assets::LoadSprite(path);
                       return true;
                   }));

SpriteRenderer::SpriteRenderer() : Drawable(std::make_shared<RenderMaterial>("Sprites/Default")) {}

void SpriteRenderer::LocalCorners(glm::vec3 out[4]) const {
    glm::vec2 size{0.0f}, pivot{0.5f};
    // With no sprite, or pixelsPerUnit not above zero, size stays zero and all four corners meet
    // at the origin.
    if (sprite && sprite->pixelsPerUnit > 0.0f) {
        size = sprite->size() / sprite->pixelsPerUnit;
        pivot = sprite->pivot;
    }
    // A sprite size of 200 by 100 at 100 pixels per unit with pivot (0.5, 0.5) gives lo (-1, -0.5)
    // and hi (1, 0.5).
    const glm::vec2 lo = -pivot * size, hi = lo + size;
    out[0] = {lo.x, lo.y, 0};
    out[1] = {hi.x, lo.y, 0};
    out[2] = {hi.x, hi.y, 0};
    out[3] = {lo.x, hi.y, 0};
}

Bounds SpriteRenderer::bounds() const {
    glm::vec3 c[4];
    LocalCorners(c);
    return TransformBounds(Bounds::FromMinMax(c[0], c[2]), transform().LocalToWorld());
}

}  // namespace platform
