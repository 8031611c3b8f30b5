#include "collection_ui/CCardCollect_CardBlinker.h"

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUtilUI.h"

std::string CCardCollect_CardBlinker::ShapeSprite(const std::string& shape, bool* sliced) {
    if (sliced) *sliced = true;
    if (shape == "rect") return "blink_shape_rect";
    if (shape == "rect_bold") return "blink_shape_rect_bold";
    if (shape == "six_star") return "ui2_xingmang_white_highline";
    if (sliced) *sliced = false;
    return "";
}

CCardCollect_CardBlinker* CCardCollect_CardBlinker::AddBlinker(platform::Transform* parent,
                                                               const std::string& shape,
                                                               float wSpace, float hSpace,
                                                               const platform::Color& color) {
    if (!parent) {
        CDebug::LogError("CCardCollect_CardBlinker::AddBlinker: no parent");
        return nullptr;
    }
    auto* b =
        CUtil::NewSceneObjectWithComponent<CCardCollect_CardBlinker>("blinker", &parent->object());
    platform::RectTransform::Of(b->object());
    b->SetShape(shape);
    b->SetSpace(wSpace, hSpace);
    b->transform().SetLocalScale(glm::vec3(1.0f));
    b->object().SetAsLastSibling();
    b->imgColor = color;
    return b;
}

void CCardCollect_CardBlinker::RemoveAllBlinker(platform::Transform* parent) {
    if (!parent) return;
    for (CCardCollect_CardBlinker* b :
         parent->object().GetComponentsInChildren<CCardCollect_CardBlinker>(true))
        platform::Destroy(&b->object());
}

void CCardCollect_CardBlinker::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardCollect_CardBlinker::OnStart() {
    CreateShapeImage();
}

void CCardCollect_CardBlinker::CreateShapeImage() {
    glm::vec2 parentSize(0.0f), pivot(0.5f);
    if (platform::Object* p = object().parent())
        if (platform::RectTransform* pr = platform::RectTransform::Find(*p)) {
            parentSize = pr->rect().size();
            pivot = pr->pivot();
        }
    // The holder covers the parent exactly, so the frame's pivot sits on the parent's.
    platform::RectTransform& holder = platform::RectTransform::Of(object());
    holder.SetPivot(pivot);
    holder.SetSizeDelta(parentSize);
    transform().SetLocalPosition(glm::vec3(0.0f));

    bool sliced = false;
    const std::string spriteName = ShapeSprite(shapeStr, &sliced);
    platform::Image* img = CUtil::NewImage("blink_shape", &object());
    img->raycastTarget = false;
    if (!spriteName.empty()) {
        CResources* res = CMain::resources;
        img->sprite = res ? res->GetPreloadPng(spriteName) : nullptr;
        if (!img->sprite)
            CDebug::LogErrorFormat("CCardCollect_CardBlinker: preloaded image missing: {0}",
                                   spriteName);
    }
    img->type =
        sliced && img->sprite ? platform::Image::Type::Sliced : platform::Image::Type::Simple;
    img->transform().SetLocalScale(glm::vec3(1.0f));
    img->rectTransform().SetPivot(pivot);
    img->rectTransform().SetSizeDelta({parentSize.x - wSpace, parentSize.y - hSpace});
    img->transform().SetLocalPosition(glm::vec3(0.0f));

    platform::Color c = imgColor;
    if (!isAni) {
        c.a = 1.0f;
        img->color = c;
        return;
    }
    c.a = 0.0f;
    img->color = c;
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    const platform::Handle<platform::Image> hImg(img);
    const platform::Handle<CSequenceMgrEx> hMgr(mgr);
    mgr->Auto()->AppendInterval(delayShowTime)->AppendCallback([hImg, hMgr] {
        platform::Image* i = hImg.Get();
        CSequenceMgrEx* m = hMgr.Get();
        if (!i || !m) return;
        i->color.a = 1.0f;
        m->Seq(kSlotHold)->AppendInterval(0.2f)->AppendCallback([hImg, hMgr] {
            platform::Image* i2 = hImg.Get();
            CSequenceMgrEx* m2 = hMgr.Get();
            if (!i2 || !m2) return;
            m2->Seq(kSlotPulse)
                ->Append(CTweenSafe::SafeDOFade(i2, 0.0f, 0.3f))
                ->AppendInterval(0.1f)
                ->Append(CTweenSafe::SafeDOFade(i2, 1.0f, 0.6f))
                ->SetLoops(-1, 0);
        });
    });
}

PLATFORM_COMPONENT(CCardCollect_CardBlinker, "CCardCollect_CardBlinker",
                   t.Field("shapeStr", &CCardCollect_CardBlinker::shapeStr);
                   t.Field("wSpace", &CCardCollect_CardBlinker::wSpace);
                   t.Field("hSpace", &CCardCollect_CardBlinker::hSpace);
                   t.Field("isAni", &CCardCollect_CardBlinker::isAni);
                   t.Field("delayShowTime", &CCardCollect_CardBlinker::delayShowTime));
