#pragma once
// CParaCurve: moves its object along a parabolic arc between two local positions
// in a given time, optionally facing along the motion and spinning about local z.
// The battle's damage numbers use it to arc sideways and down.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

class CParaCurve : public platform::Component {
public:
    // The running tween of the latest move (none before the first). A plain engine
    // tween: the move belongs to this component and dies with it.
    platform::TweenPtr tr;

    // The state of the move, read by the tween's updates.
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    float offsetY = 0.0f;
    float runTime = 0.0f;
    bool isFaceForward = false;
    float speedZRot = 0.0f;
    glm::vec3 oldPos{0.0f};  // world position before the latest update

    // Starts a move over runTime seconds. A move still running keeps running (it
    // reads the new state); tr holds the newer tween.
    void Move(const glm::vec3& startPos, const glm::vec3& endPos, float offsetY, float runTime,
              platform::Ease ease, bool isFaceForward, float speedZRot);

    // The arc at t: x, y and z of the line clamped to the two ends, plus the arc
    // term offsetY * t - offsetY * t * t, which is not clamped.
    static glm::vec3 Parabola(const glm::vec3& start, const glm::vec3& end, float offsetY, float t);

protected:
    void OnDestroy() override;

private:
    void Step(float v);
};
