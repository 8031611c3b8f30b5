#pragma once
// An image: a sprite drawn over the rectangle, tinted by the colour.
//
// Simple stretches the sprite over the rectangle; Sliced keeps the sprite's
// borders (9-slice) at their size and stretches the middle; Filled draws only
// fillAmount of it, horizontally, vertically or as a radial sweep. Without a
// sprite the rectangle is drawn in plain colour. Templates name the sprite;
// the name is resolved through the sprite lookup installed by the asset side.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Rect.h"

namespace platform {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    using SpriteLookup = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;
    // Installs how sprite names (templates, sprite sets) become sprites.
    static void SetSpriteLookup(SpriteLookup lookup);
    // The sprite of that name, or null when there is no lookup or no such sprite.
    static std::shared_ptr<const Sprite> FindSprite(std::string_view name);

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool fillCenter = true;

    void SetSprite(std::shared_ptr<const Sprite> s) { sprite = std::move(s); }
    // The rectangle takes the sprite's own size (anchors kept).
    void SetNativeSize();

    const Texture* mainTexture() const override;
    void PopulateMesh(UIMesh& mesh) override;

    // The sprite's size is the preferred size.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

private:
    void Sliced(UIMesh& mesh, const Rect& r, glm::vec4 uv);
    void Filled(UIMesh& mesh, const Rect& r, glm::vec4 uv);
};

}  // namespace platform
