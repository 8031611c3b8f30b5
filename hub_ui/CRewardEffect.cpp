/*
 * Plays a staggered flight of queued objects into a target as one combined sequence, then destroys
 * itself and calls back. The objects and the target have to be set before OnStart, which reads the
 * handles once and builds every flight from them. The sequence callbacks hold handles rather than
 * pointers, so whatever was destroyed on the way is skipped.
 */
#include "hub_ui/CRewardEffect.h"

#include <glm/geometric.hpp>

#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {
constexpr float kGap = 0.15f;      // between two departures
constexpr float kSpeed = 1000.0f;  // units a second
constexpr float kEndScale = 0.5f;
constexpr float kPulseDelay = 0.05f;
constexpr float kPulseTime = 0.05f;  // each way
constexpr float kPulseScale = 1.3f;
}  // namespace

CRewardEffect* CRewardEffect::CreateRewardEffect() {
    platform::Object* o = platform::Scene::Current().CreateObject("CRewardEffect");
    return o ? o->AddComponent<CRewardEffect>() : nullptr;
}

void CRewardEffect::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void CRewardEffect::AddRewardObject(platform::Transform* tran) {
    if (tran) transforms.emplace_back(&tran->object());
}

void CRewardEffect::MoveTo(platform::Transform* target) {
    // A null target clears the handle, and OnStart then removes the effect without any flight.
    targetTransform = target ? platform::Handle<platform::Object>(&target->object())
                             : platform::Handle<platform::Object>();
    CCanvas* canvas = CUI::canvas.Get();
    platform::Object* top = canvas ? canvas->GetLayer(CUI::LAYER_TOP) : nullptr;
    if (!top) return;
    for (const auto& h : transforms)
        if (platform::Object* o = h.Get()) o->SetParent(top, true);
}

void CRewardEffect::OnStart() {
    platform::Object* target = targetTransform.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    std::vector<platform::Object*> objects;
    for (const auto& h : transforms)
        if (platform::Object* o = h.Get()) objects.push_back(o);
    // This path skips OnComplete, so cbFunc isn't called when there is nothing to fly.
    if (objects.empty() || !target || !mgr) {
        DestroyAll();
        return;
    }
    platform::Transform& to = target->transform();
    const glm::vec3 end = to.position();
    auto main = mgr->Auto();
    int k = 0;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it, ++k) {
        platform::Transform& t = (*it)->transform();
        // Constant speed, so far objects take longer: 500 units last 0.5 s. The shrink uses the
        // same time and ends on arrival.
        const float seconds = glm::distance(t.position(), end) / kSpeed;
        platform::Handle<platform::Object> obj(*it);
        auto flight = FreshRegisteredSequence();
        // All flights start together in main, so each carries its own wait: the third leaves after
        // 2 * 0.15 = 0.3 s.
        flight->AppendInterval(static_cast<float>(k) * kGap);
        flight->Append(CTweenSafe::SafeDOMove(t, end, seconds)->SetEase(CTweenSafe::EASE_LINEAR));
        flight->Join(CTweenSafe::SafeDOScale(t, kEndScale, seconds));
        // end is copied, so the click effect still has its place if the target is gone by then.
        flight->AppendCallback([obj, end] {
            if (platform::Object* o = obj.Get()) platform::Destroy(o);
            CUtil::ShowClickEffectOnce(end);
        });
        flight->AppendInterval(kPulseDelay);
        flight->Append(CTweenSafe::SafeDOScale(to, kPulseScale, kPulseTime));
        flight->Append(CTweenSafe::SafeDOScale(to, 1.0f, kPulseTime));
        main->Join(flight);
    }
    platform::Handle<CRewardEffect> self(this);
    // Runs after the longest flight, since the joined flights run side by side.
    main->AppendCallback([self] {
        if (CRewardEffect* e = self.Get()) e->OnComplete();
    });
}

void CRewardEffect::DestroyAll() {
    platform::Destroy(&object());
}

void CRewardEffect::OnComplete() {
    DestroyAll();
    if (cbFunc) cbFunc();
}

PLATFORM_COMPONENT(CRewardEffect, "CRewardEffect",
                   t.Field("targetTransform", &CRewardEffect::targetTransform));
