/*
 * Links 3D objects with 2D followers in both directions and moves the followers each frame.
 * OnAwake adds a manager on each side, OnCreateFollowOK joins the two, and LetSmallFollowBig
 * places the listed followers. Either side may be destroyed first: the 3D side takes its followers
 * along, while a follower takes itself off the list. ComFollowUI works without managers and checks
 * its target itself.
 */
#include "voxel_kit/C23DAttachMgr.h"

#include "core/CUtilSpace.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

PLATFORM_COMPONENT(C23DAttachMgr, "C23DAttachMgr");
PLATFORM_COMPONENT(CMonoBig3D, "CMonoBig3D");
PLATFORM_COMPONENT(CMonoSmall2D, "CMonoSmall2D");
PLATFORM_COMPONENT(CImageFollow3D, "CImageFollow3D");
PLATFORM_COMPONENT(ComFollowUI, "ComFollowUI");

// ---- link ----

void C23DAttachMgr::BigAddSmall(C23DAttachMgr* small) {
    if (!small) return;
    const platform::Handle<C23DAttachMgr> h(small);
    for (const auto& s : smalls)
        if (s == h) return;
    smalls.push_back(h);
}

void C23DAttachMgr::BigOnDestroy() {
    // A copy: clearing each follower's big first keeps its own destruction off this list.
    const auto followers = smalls;
    for (const auto& s : followers) {
        C23DAttachMgr* small = s.Get();
        if (!small) continue;
        small->big.Reset();
        platform::Scene::Current().Destroy(&small->object());
    }
    smalls.clear();
}

void C23DAttachMgr::SmallOnDestroy() {
    C23DAttachMgr* b = big.Get();
    if (!b) return;
    const platform::Handle<C23DAttachMgr> me(this);
    for (auto it = b->smalls.begin(); it != b->smalls.end(); ++it)
        if (*it == me) {
            b->smalls.erase(it);
            return;
        }
}

// ---- 3D side ----

void CMonoBig3D::OnAwake() {
    // attachBig is private and set only here, so a derived OnAwake has to call this one; otherwise
    // OnCreateFollowOK returns without linking.
    C23DAttachMgr* mgr = object().AddComponent<C23DAttachMgr>();
    mgr->BigSetBig(mgr);
    attachBig = mgr;
}

void CMonoBig3D::OnDestroy() {
    if (C23DAttachMgr* mgr = attachBig.Get()) mgr->BigOnDestroy();
}

void CMonoBig3D::OnUpdate() {
    LetSmallFollowBig();
}

void CMonoBig3D::OnCreateFollowOK(CMonoSmall2D* small) {
    C23DAttachMgr* mgr = attachBig.Get();
    if (!small || !mgr) return;
    // The follower's manager is added in its OnAwake, so that has to have run by now.
    C23DAttachMgr* link = small->object().GetComponent<C23DAttachMgr>();
    if (!link) return;
    // Both directions are needed: big lets the follower leave the list on its own destruction,
    // smalls lets this object move and destroy it.
    link->SmallSetBig(mgr);
    mgr->BigAddSmall(link);
    LetSmallFollowBig();
}

void CMonoBig3D::LetSmallFollowBig() {
    C23DAttachMgr* mgr = attachBig.Get();
    if (!mgr || mgr->smalls.empty()) return;
    CCanvas* root = CUI::canvas.Get();
    platform::Canvas* canvas = root ? root->canvasCom.Get() : nullptr;
    // Followers destroyed meanwhile leave the list; the live ones are placed.
    auto& list = mgr->smalls;
    for (std::size_t i = 0; i < list.size();) {
        C23DAttachMgr* small = list[i].Get();
        if (!small) {
            // i stays put because the next entry slides into this slot: with the second of three
            // gone, the third is next at index 1.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const glm::vec2 p = CUtil::WorldToCanvasPoint(canvas, transform().position());
        small->transform().SetLocalPosition({p.x, p.y, 0.0f});
        ++i;
    }
}

// ---- 2D side ----

void CMonoSmall2D::OnAwake() {
    attachSmall = object().AddComponent<C23DAttachMgr>();
}

void CMonoSmall2D::OnDestroy() {
    if (C23DAttachMgr* mgr = attachSmall.Get()) mgr->SmallOnDestroy();
}

// This class is not a CMonoSmall2D, so OnCreateFollowOK does not accept it; linking goes through
// SmallSetBig and BigAddSmall.
void CImageFollow3D::OnAwake() {
    attachMgr = object().AddComponent<C23DAttachMgr>();
    image = CUtil::NewSceneObjectWithComponent<platform::Image>("Image", &object());
}

void CImageFollow3D::OnDestroy() {
    if (C23DAttachMgr* mgr = attachMgr.Get()) mgr->SmallOnDestroy();
}

platform::Image* CImageFollow3D::GetImage() const {
    return image.Get();
}

void ComFollowUI::SetFollow(platform::Transform* tran) {
    tran3D = tran ? &tran->object() : nullptr;
}

void ComFollowUI::OnUpdate() {
    platform::Object* target = tran3D.Get();
    // An empty target counts as destroyed, so SetFollow has to come before the first update, and
    // SetFollow(nullptr) ends the follower at the next one.
    if (!target || target->IsDestroyPending()) {
        platform::Scene::Current().Destroy(&object());
        return;
    }
    transform().SetPosition(CUtil::WorldPointToScreenPoint(target->transform().position()));
}
