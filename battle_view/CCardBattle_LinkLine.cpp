/*
 * Draws the two effects from pooled or self-built images. The line works per frame: OnUpdate picks
 * the two ends in screen space and DrawLine lays the points evenly between them, keeping the
 * images from frame to frame and remaking the whole set when the count changes or one is gone. The
 * frame works once: AddBlinker stores shape and spacing, then OnStart reads them, sizes an image
 * from the parent and leaves a looping tween to do the rest.
 */
#include "battle_view/CCardBattle_LinkLine.h"

#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "core/CUtilSpace.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

// The zero z keeps distances and line ends in the screen plane.
glm::vec3 Pointer() {
    return glm::vec3(platform::EventSystem::pointerPosition(), 0.0f);
}

}  // namespace

// ---- link line ----

CCardBattle_LinkLine* CCardBattle_LinkLine::CreateLinkLine() {
    return CUtil::NewSceneObjectWithComponent<CCardBattle_LinkLine>("linkline", nullptr);
}

// The unit is that of the stored points: pixels, or world units in world mode.
float CCardBattle_LinkLine::CalcLineLength() const {
    return glm::length(dstPoint - srcPoint);
}

// oldTouchPoint must be a screen point with z 0 in either mode, since a z value would add to the
// distance.
float CCardBattle_LinkLine::CalcTouchDeltaLength() const {
    return glm::length(oldTouchPoint - Pointer());
}

// The distance is tested anew each frame, and within the radius nothing is placed or moved. In
// world mode both stored points are converted to screen space, and dstPoint gives way to the
// pointer when following is on. In screen mode the end is the pointer.
void CCardBattle_LinkLine::OnUpdate() {
    if (CalcTouchDeltaLength() <= kDeadZone) return;
    glm::vec3 src = srcPoint;
    glm::vec3 dst = Pointer();
    if (bIsWorldPoint) {
        src = CUtil::WorldPointToScreenPoint(srcPoint);
        if (!bIsFollowTouch) dst = CUtil::WorldPointToScreenPoint(dstPoint);
    }
    DrawLine(src, dst);
}

void CCardBattle_LinkLine::RebuildIfCountChanged() {
    if (pointImages.empty() || static_cast<int>(pointImages.size()) == pointCount) return;
    // Immediate destruction takes the old points away before DrawLine makes the new set in the
    // same call.
    for (auto& h : pointImages)
        if (platform::Image* img = h.Get()) platform::DestroyImmediate(&img->object());
    pointImages.clear();
}

void CCardBattle_LinkLine::DrawLine(const glm::vec3& src, const glm::vec3& dst) {
    const int n = pointCount;
    if (n <= 0) return;
    RebuildIfCountChanged();
    // A point destroyed by someone else is made again in its place.
    for (int i = 0; i < static_cast<int>(pointImages.size()); ++i) {
        if (pointImages[i]) continue;
        // One lost point discards the whole set: the loop below only appends, so filling a gap
        // would put a plain point after the arrow and break the rule that the arrow is last.
        for (auto& h : pointImages)
            if (platform::Image* img = h.Get()) platform::DestroyImmediate(&img->object());
        pointImages.clear();
        break;
    }
    while (static_cast<int>(pointImages.size()) < n) {
        // The image that completes the set is the arrow: with n = 20 it is made when 19 points
        // exist.
        const bool arrow = static_cast<int>(pointImages.size()) == n - 1;
        platform::Image* img =
            CUtil::NewImage(arrow ? "yellow_point_arrow" : "yellow_point", &object());
        // The line lies under the pointer, so its images must not catch the touches meant for what
        // is below.
        img->raycastTarget = false;
        img->sprite = CUI::GetSprite(arrow ? "yellow_point_arrow_2d" : "yellow_point_2d");
        img->SetNativeSize();
        img->transform().SetLocalScale(glm::vec3(1.0f));
        pointImages.emplace_back(img);
    }
    for (int i = 0; i < n; ++i) {
        // One point is the arrow alone, at the end.
        const float t = n == 1 ? 1.0f : static_cast<float>(i) / static_cast<float>(n - 1);
        // With n = 5 the points sit at 0, 0.25, 0.5, 0.75 and 1 of the way, so the first covers
        // the source and the arrow the end.
        glm::vec3 p = src + (dst - src) * t;
        p.z = 0.0f;
        platform::Transform& tr = pointImages[i]->transform();
        tr.SetPosition(p);
        if (i == n - 1) tr.SetEulerAngles({0, 0, CUtil::AngleZyanY(src, dst)});
    }
}

// ---- hint frame ----

const char* CCardBattle_Blinker::ShapeSprite(const std::string& shape, bool* sliced) {
    // sliced may be null. An unknown shape name falls through to the rectangle, the one sprite
    // drawn sliced so that its border keeps its thickness at any widget size.
    if (sliced) *sliced = false;
    if (shape == "diamond") return "blink_shape_diamond";
    if (shape == "circle") return "ui2_act_icon_highline";
    if (shape == "endturn") return "ui2_act_icon_endturn_highline";
    if (sliced) *sliced = true;
    return "blink_shape_rect_bold";
}

CCardBattle_Blinker* CCardBattle_Blinker::AddBlinker(platform::Transform* parent,
                                                     const std::string& shapeStr, float wspace,
                                                     float hspace) {
    if (!parent) {
        CDebug::LogError("CCardBattle_Blinker::AddBlinker: no parent");
        return nullptr;
    }
    // Shape and spacing are set after creation but before OnStart builds the image; changing them
    // after that does not alter a built frame.
    auto* b = CUtil::NewSceneObjectWithComponent<CCardBattle_Blinker>("blinker", &parent->object());
    platform::RectTransform::Of(b->object());
    b->SetShape(shapeStr);
    b->SetSpace(wspace, hspace);
    b->transform().SetLocalScale(glm::vec3(1.0f));
    return b;
}

void CCardBattle_Blinker::RemoveAllBlinker(platform::Transform* parent) {
    if (!parent) return;
    for (CCardBattle_Blinker* b :
         parent->object().GetComponentsInChildren<CCardBattle_Blinker>(false))
        platform::Destroy(&b->object());
}

void CCardBattle_Blinker::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardBattle_Blinker::OnStart() {
    glm::vec2 parentSize(0.0f);
    if (platform::Object* p = object().parent())
        if (platform::RectTransform* pr = platform::RectTransform::Find(*p))
            parentSize = pr->rect().size();
    // The spacing is taken off once in total, not per side: a parent 100 wide with wSpace 5 gives
    // a frame 95 wide. The parent is measured only here, so a later resize is not followed.
    const glm::vec2 size(parentSize.x - wSpace, parentSize.y - hSpace);

    bool sliced = false;
    const std::string spriteName = ShapeSprite(shapeStr, &sliced);
    platform::Image* img = CUtil::NewImage("blink_shape", &object());
    img->raycastTarget = false;
    CResources* res = CMain::resources;
    img->sprite = res ? res->GetPreloadPng(spriteName) : nullptr;
    // A missing resource manager ends up here too, and the frame then shows the placeholder
    // sprite.
    if (!img->sprite) {
        CDebug::LogErrorFormat("CCardBattle_Blinker: preloaded image missing: {0}", spriteName);
        img->sprite = CResources::SafeGetSprite("miss_texture");
    }
    img->type = sliced ? platform::Image::Type::Sliced : platform::Image::Type::Simple;
    img->rectTransform().SetSizeDelta(size);
    img->transform().SetLocalPosition(glm::vec3(0.0f));
    img->transform().SetLocalScale(glm::vec3(0.8f));
    // Starts transparent and at 0.8 scale, the state each round of the pulse begins from.
    img->color = platform::Color(1, 1, 1, 0);

    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // The callback holds handles, not pointers, because the looping sequence may fire after the
    // image or this object is gone.
    const platform::Handle<platform::Image> hImg(img);
    const platform::Handle<platform::Object> self(&object());
    // With oneRoundSec = 1 the frame fades in and grows for 0.66 s, then fades out for 0.33 s. The
    // callback restores scale and size at the end of a round, when the image is invisible, so the
    // jump is not seen.
    mgr->Seq(kSlotPulse)
        ->Append(CTweenSafe::SafeDOFade(img, 1.0f, CAniTime::Sec(oneRoundSec * 0.66f)))
        ->Join(CTweenSafe::SafeDOScale(img->transform(), 1.0f, CAniTime::Sec(oneRoundSec * 0.66f)))
        ->Append(CTweenSafe::SafeDOFade(img, 0.0f, CAniTime::Sec(oneRoundSec * 0.33f)))
        ->AppendCallback([hImg, self, size] {
            if (platform::Object* o = self.Get()) o->transform().SetLocalScale(glm::vec3(1.0f));
            if (platform::Image* i = hImg.Get()) {
                i->transform().SetLocalScale(glm::vec3(0.8f));
                i->rectTransform().SetSizeDelta(size);
            }
        })
        ->SetLoops(-1, 0);
}

PLATFORM_COMPONENT(CCardBattle_LinkLine, "CCardBattle_LinkLine",
                   t.Field("pointCount", &CCardBattle_LinkLine::pointCount));
PLATFORM_COMPONENT(CCardBattle_Blinker, "CCardBattle_Blinker",
                   t.Field("oneRoundSec", &CCardBattle_Blinker::oneRoundSec);
                   t.Field("shapeStr", &CCardBattle_Blinker::shapeStr);
                   t.Field("wSpace", &CCardBattle_Blinker::wSpace);
                   t.Field("hSpace", &CCardBattle_Blinker::hSpace));
