/*
 * Draws the texture as one quad and can size the rectangle to the part of the texture shown.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::PopulateMesh(UIMesh& mesh) {
    const Rect r = rectTransform().rect();
    // v counts from the top, so the lower corner gets y + height: the default uvRect gives {0, 1,
    // 1, 0}.
    mesh.AddQuad(r.min(), r.max(), {uvRect.x, uvRect.y + uvRect.w, uvRect.x + uvRect.z, uvRect.y},
                 color);
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    rectTransform().SetSize({static_cast<float>(texture->width) * uvRect.z,
                             static_cast<float>(texture->height) * uvRect.w});
}

}  // namespace platform
