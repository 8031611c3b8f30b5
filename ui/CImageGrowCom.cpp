/*
 * Gives its object's image a larger child image at start and keeps that child fading back and
 * forth until the component goes. The tweens run in the component's own sequence manager, which
 * OnStart makes first. The child is remembered in growImg, which OnDestroy uses both to tell
 * whether start got that far and to find what it must remove.
 */
#include "ui/CImageGrowCom.h"

#include <utility>

#include "core/CDebug.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUtilUI.h"

const char* CImageGrowCom::SpriteName(GROW_WIDTH w) {
    switch (w) {
        case GROW_WIDTH::GROW8:
            return "ui2_rect_grow8";
        case GROW_WIDTH::GROW16:
            return "ui2_rect_grow16";
        case GROW_WIDTH::GROW24:
            return "ui2_rect_grow24";
        case GROW_WIDTH::GROW40:
            return "ui2_rect_grow40";
    }
    return "";
}

void CImageGrowCom::OnStart() {
    // 1.
    seqMgr = CSequenceMgrEx::Create(this);
    pImg = object().GetComponent<platform::Image>();
    if (!pImg) {
        CDebug::LogErrorFormat("CImageGrowCom needs an image: {0}", object().name());
        return;
    }
    const glm::vec2 wh = pImg->rectTransform().rect().size();
    // 2.
    platform::Image* glow = CUtil::NewImage("grow", &pImg->object());
    growImg = glow;
    const char* sprite = SpriteName(growWidth);
    if (*sprite) glow->SetSprite(CResources::SafeGetSprite(sprite));
    glow->type = platform::Image::Type::Sliced;
    glow->rectTransform().SetSize(wh + glm::vec2(kMargin));
    glow->color = growColor;
    // The glow reaches past the image, so as a raycast target it would catch taps meant for the
    // image or its neighbours.
    glow->raycastTarget = false;
    // 3.
    CTweenExPtr pulse = CTweenSafe::SafeDOFade(glow, 0.5f, 0.5f);
    pulse->SetEase(CTweenSafe::EASE_LINEAR);
    CSequenceMgrEx::SafeSlowTween(seqMgr.Get(), pulse)->SetLoops(-1, CTweenSafe::LOOPTYPE_YOYO);
    // 4.
    if (growWidth != GROW_WIDTH::GROW40) return;
    platform::Handle<platform::Image> g = glow;
    seqMgr->Auto()
        ->AppendInterval(0.1f)
        ->AppendCallback([g] {
            platform::Image* img = g.Get();
            if (!img) return;
            // Swapping the sides makes up for the quarter turn: a 182 x 282 frame becomes 282 x
            // 182 and, turned by 90 degrees, covers the same area, so just the sprite's pattern
            // moves.
            const glm::vec2 s = img->rectTransform().rect().size();
            img->rectTransform().SetSize({s.y, s.x});
            glm::vec3 e = img->transform().localEulerAngles();
            img->transform().SetLocalEulerAngles({e.x, e.y, e.z + 90.0f});
        })
        ->SetLoops(-1, 0);
}

void CImageGrowCom::OnDestroy() {
    platform::Image* glow = growImg.Get();
    if (!glow) return;
    // The endless tweens are stopped before the image they work on is removed.
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->KillAll();
    CUtil::RemoveChild(&glow->object());
}

PLATFORM_COMPONENT(CImageGrowCom, "CImageGrowCom", t.Field("growWidth", &CImageGrowCom::growWidth);
                   t.Field("growColor", &CImageGrowCom::growColor));
