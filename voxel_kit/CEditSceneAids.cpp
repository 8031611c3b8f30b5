/*
 * Keeps lists of scene helper components and lets each live one adjust its transform whenever
 * CEditSceneAids::OnSceneGuides is called. Components add themselves in OnAwake and are not
 * removed on destruction; the next call drops their empty handles. CAnimation draws its guides
 * last, after the helpers have moved.
 */
#include "voxel_kit/CEditSceneAids.h"

#include <cmath>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "voxel_kit/CAnimation.h"

PLATFORM_COMPONENT(CEasySkeletonLookAtTester, "CEasySkeletonLookAtTester");
PLATFORM_COMPONENT(CAutoAlignXZ, "CAutoAlignXZ");

namespace {
std::vector<platform::Handle<CEasySkeletonLookAtTester>>& Testers() {
    static std::vector<platform::Handle<CEasySkeletonLookAtTester>> list;
    return list;
}
std::vector<platform::Handle<CAutoAlignXZ>>& Aligners() {
    static std::vector<platform::Handle<CAutoAlignXZ>> list;
    return list;
}
// Truncates toward zero: 2.9 becomes 1.5 and -2.9 becomes -1.5, while anything between -1.5 and
// 1.5 becomes 0.
float Snap(float v) {
    return std::trunc(v / 1.5f) * 1.5f;
}
}  // namespace

void CEasySkeletonLookAtTester::OnAwake() {
    Testers().push_back(this);
}

void CEasySkeletonLookAtTester::OnSceneGuides() {
    transform().LookAt({0, 0, -15});
}

void CAutoAlignXZ::OnAwake() {
    Aligners().push_back(this);
}

void CAutoAlignXZ::OnSceneGuides() {
    const glm::vec3 p = transform().localPosition();
    transform().SetLocalPosition({Snap(p.x), p.y, Snap(p.z)});
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        platform::Transform& c = object().child(i)->transform();
        c.SetLocalPosition({0, c.localPosition().y, 0});
    }
}

namespace CEditSceneAids {
void OnSceneGuides() {
    auto run = [](auto& list) {
        std::erase_if(list, [](const auto& h) { return !h; });
        // Iterates over a copy, so a helper registered during the loop cannot invalidate it.
        const auto copy = list;
        for (const auto& h : copy)
            if (auto* c = h.Get()) c->OnSceneGuides();
    };
    run(Testers());
    run(Aligners());
    CAnimation::DrawSceneGuides();
}
}  // namespace CEditSceneAids
