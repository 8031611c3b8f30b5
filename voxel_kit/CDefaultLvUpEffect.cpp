/*
 * Both effects queue the destruction of their own object at start, on a sequence manager created
 * at wake-up; the 2D one also adds an attach manager then and notifies it when destroyed.
 */
#include "voxel_kit/CDefaultLvUpEffect.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

PLATFORM_COMPONENT(CDefaultLvUpEffect2D, "CDefaultLvUpEffect2D");
PLATFORM_COMPONENT(CDefaultLvUpEffect3D, "CDefaultLvUpEffect3D");

namespace {
// A pause of real seconds (not the animation clock), then the object goes.
void RemoveAfter(CSequenceMgrEx* mgr, platform::Object& object, float seconds) {
    if (!mgr) return;
    // The callback keeps a handle, so an object that has gone during the pause is not destroyed a
    // second time.
    platform::Handle<platform::Object> self(&object);
    mgr->GetSeq(1)->AppendInterval(seconds)->AppendCallback([self] {
        if (platform::Object* o = self.Get()) platform::Scene::Current().Destroy(o);
    });
}
}  // namespace

void CDefaultLvUpEffect2D::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    attachMgr = object().AddComponent<C23DAttachMgr>();
}

void CDefaultLvUpEffect2D::OnStart() {
    RemoveAfter(seqMgr.Get(), object(), kLifeSec);
}

void CDefaultLvUpEffect2D::OnDestroy() {
    if (C23DAttachMgr* mgr = attachMgr.Get()) mgr->SmallOnDestroy();
}

void CDefaultLvUpEffect3D::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void CDefaultLvUpEffect3D::OnStart() {
    RemoveAfter(seqMgr.Get(), object(), kLifeSec);
}
