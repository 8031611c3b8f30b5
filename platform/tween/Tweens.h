#pragma once
// Factories of the tween kinds the game animates. Each returns a live tween
// (playing from the next TweenEngine::Update) whose target is the object or
// component it changes, so destroying that kills the tween.
//
// Transform tweens read their start at the first update. Values are never
// snapped to whole numbers unless asked (the shake's snapping flag).
// Colour, alpha and size tweens go through getter and setter functions, so any
// component (UI image, label, canvas group, sprite renderer) can plug in.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace platform {

// How a rotation tween reads its target angles.
enum class RotateMode {
    Fast = 0,           // shortest turn to the target angles (never beyond 360 degrees)
    FastBeyond360 = 1,  // turn by the plain difference of the angles, which may exceed 360
    WorldAxisAdd = 2,   // the angles are added around the world axes
    LocalAxisAdd = 3,   // the angles are added around the object's own axes
};

namespace tweens {

// ---- move ----
TweenPtr Move(Transform& t, const glm::vec3& end, float duration);
TweenPtr MoveX(Transform& t, float end, float duration);
TweenPtr MoveY(Transform& t, float end, float duration);
TweenPtr MoveZ(Transform& t, float end, float duration);
TweenPtr LocalMove(Transform& t, const glm::vec3& end, float duration);
TweenPtr LocalMoveX(Transform& t, float end, float duration);
TweenPtr LocalMoveY(Transform& t, float end, float duration);
TweenPtr LocalMoveZ(Transform& t, float end, float duration);

// ---- rotate ----
// Euler degrees, composed as Transform composes them.
TweenPtr Rotate(Transform& t, const glm::vec3& endEuler, float duration,
                RotateMode mode = RotateMode::Fast);
TweenPtr LocalRotate(Transform& t, const glm::vec3& endEuler, float duration,
                     RotateMode mode = RotateMode::Fast);
TweenPtr LocalRotateQuaternion(Transform& t, const glm::quat& end, float duration);
// Turns the object so that its forward axis faces a world point (up kept near worldUp).
TweenPtr LookAt(Transform& t, const glm::vec3& worldPoint, float duration,
                const glm::vec3& worldUp = {0, 1, 0});

// ---- scale (local) ----
TweenPtr Scale(Transform& t, const glm::vec3& end, float duration);
TweenPtr Scale(Transform& t, float end, float duration);
TweenPtr ScaleX(Transform& t, float end, float duration);
TweenPtr ScaleY(Transform& t, float end, float duration);
TweenPtr ScaleZ(Transform& t, float end, float duration);

// ---- jump and shake ----
// Moves to a world point in `jumps` hops of height `power` above the straight line.
TweenPtr Jump(Transform& t, const glm::vec3& end, float power, int jumps, float duration);
// Shakes the local position around its start and comes back to it: about
// `vibrato` moves a second, each of up to `strength` per axis, each turned from
// the last by up to `randomness` degrees; fadeOut shrinks the moves to zero.
TweenPtr ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                       float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

// ---- values through functions ----
template <typename T>
std::shared_ptr<ValueTween<T>> To(const Tracked* target, std::function<T()> get,
                                  std::function<void(const T&)> set, const T& end, float duration) {
    auto tw = MakeTween<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    tw->SetTarget(target);
    return tw;
}
// A colour is r, g, b, a in [0, 1].
inline TweenPtr Color(const Tracked* target, std::function<glm::vec4()> get,
                      std::function<void(const glm::vec4&)> set, const glm::vec4& end,
                      float duration) {
    return To<glm::vec4>(target, std::move(get), std::move(set), end, duration);
}
inline TweenPtr Fade(const Tracked* target, std::function<float()> get,
                     std::function<void(const float&)> set, float end, float duration) {
    return To<float>(target, std::move(get), std::move(set), end, duration);
}
inline TweenPtr SizeDelta(const Tracked* target, std::function<glm::vec2()> get,
                          std::function<void(const glm::vec2&)> set, const glm::vec2& end,
                          float duration) {
    return To<glm::vec2>(target, std::move(get), std::move(set), end, duration);
}

}  // namespace tweens
}  // namespace platform
