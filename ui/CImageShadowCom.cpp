/*
 * Turns one image into two at start and does nothing afterwards: the object's own image becomes
 * the black shadow, and a child made from its former look takes its place.
 */
#include "ui/CImageShadowCom.h"

#include "core/CDebug.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUtilUI.h"

void CImageShadowCom::OnStart() {
    // 1.
    platform::Image* img = object().GetComponent<platform::Image>();
    if (!img) {
        CDebug::LogErrorFormat("CImageShadowCom needs an image: {0}", object().name());
        return;
    }
    // 2. The copy keeps the image's look, so a sliced image stays sliced.
    platform::Image* copy = CUtil::NewImage(img->object().name(), &img->object());
    copy->SetSprite(img->sprite);
    copy->type = img->type;
    copy->color = img->color;
    copy->raycastTarget = false;
    // A child moves with its parent, so the opposite offset cancels the shift below: the image
    // goes 4 down, the copy 4 up from it.
    copy->transform().SetLocalPosition(-shadowOffset);
    copy->rectTransform().SetSize(img->rectTransform().rect().size());
    // 3.
    img->transform().SetLocalPosition(img->transform().localPosition() + shadowOffset);
    img->color = platform::Color::Black();
}

PLATFORM_COMPONENT(CImageShadowCom, "CImageShadowCom",
                   t.Field("shadowOffset", &CImageShadowCom::shadowOffset));
