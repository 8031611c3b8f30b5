/*
 * Makes sure a mask's object has a rect transform and takes the clip box from it.
 */
#include "platform/ui/Mask.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Mask::OnAwake() {
    RectTransform::Of(object());
}

Rect Mask::ScreenClipRect() const {
    return RectTransform::Of(object()).WorldRect();
}

}  // namespace platform
