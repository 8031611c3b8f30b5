/*
 * Drives an object along an arc with one tween that runs from 0 to 1. Move stores the path in the
 * fields and starts the tween, and Step reads those fields on each update. Updates reach the
 * component through a handle, so one that arrives after its destruction does nothing.
 */
#include "battle_view/CParaCurve.h"

#include <algorithm>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tweens.h"

void CParaCurve::Move(const glm::vec3& startPosIn, const glm::vec3& endPosIn, float offsetYIn,
                      float runTimeIn, platform::Ease ease, bool isFaceForwardIn,
                      float speedZRotIn) {
    startPos = startPosIn;
    endPos = endPosIn;
    offsetY = offsetYIn;
    runTime = runTimeIn;
    isFaceForward = isFaceForwardIn;
    speedZRot = speedZRotIn;
    platform::Handle<CParaCurve> self(this);
    auto tween = platform::tweens::To<float>(
        this, [] { return 0.0f; },
        [self](const float& v) {
            if (CParaCurve* c = self.Get()) c->Step(v);
        },
        1.0f, runTime);
    tween->SetEase(ease);
    tr = tween;
}

glm::vec3 CParaCurve::Parabola(const glm::vec3& start, const glm::vec3& end, float offsetY,
                               float t) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    glm::vec3 p = start + (end - start) * k;
    // The arc term is zero at both ends and peaks at a quarter of offsetY: with offsetY 100, t 0.5
    // adds 25. An ease that overshoots to t 1.2 gives -24, while x and z stay at the end.
    p.y += offsetY * t - offsetY * t * t;
    return p;
}

void CParaCurve::Step(float v) {
    // 1. The handle already answered that the component (and its transform) exists.
    platform::Transform& t = object().transform();
    // 2.
    oldPos = t.position();
    // 3.
    t.SetLocalPosition(Parabola(startPos, endPos, offsetY, v));
    // 4.
    const glm::vec3 now = t.position();
    // Without movement there is no direction to face, so the old rotation is kept.
    if (isFaceForward && now != oldPos) t.LookAt(now + (now - oldPos));
    // 5.
    if (speedZRot > 0.0f) {
        glm::vec3 e = t.localEulerAngles();
        e.z += runTime * v * speedZRot;
        t.SetLocalEulerAngles(e);
    }
}

void CParaCurve::OnDestroy() {
    if (tr && tr->IsActive()) tr->Kill();
}

PLATFORM_COMPONENT(CParaCurve, "CParaCurve");
