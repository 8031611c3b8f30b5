#pragma once
// CTweenSafe: the only way the game makes tweens. Each factory wraps a new
// engine tween in a CTweenEx, hooks the tween's kill to unregister the handle,
// and registers it with the tween registry (CMain::tweenSafer), so the
// registry always knows every live tween. Durations are seconds.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/CTweenEx.h"
#include "platform/scene/Transform.h"

namespace platform {
class Graphic;
class CanvasGroup;
class RectTransform;
class SpriteRenderer;
}  // namespace platform

class CSequenceEx;

class CTweenSafe {
public:
    // Ease, rotate-mode and loop-type codes the game passes through the handles.
    static constexpr int EASE_LINEAR = 1;
    static constexpr int EASE_INCUBIC = 12;  // the out-quart curve (in-cubic is 8)
    static constexpr int EASE_OUTEXPO = 18;
    static constexpr int EASE_INCIRC = 20;
    static constexpr int EASE_OUTCIRC = 21;
    static constexpr int EASE_INBACK = 26;
    static constexpr int EASE_INFLASH = 33;
    static constexpr int ROTATE_MODE_FAST = 0;
    static constexpr int ROTATE_MODE_WORLDAXISADD = 2;
    static constexpr int ROTATE_MODE_LOCALAXISADD = 3;
    static constexpr int LOOPTYPE_YOYO = 1;

    // The callback type of sequences.
    using CTweenCallback = std::function<void()>;

    // ---- move ----
    static CTweenExPtr SafeDOMove(platform::Transform& t, const glm::vec3& to, float duration);
    static CTweenExPtr SafeDOMoveY(platform::Transform& t, float to, float duration);
    static CTweenExPtr SafeDOLocalMove(platform::Transform& t, const glm::vec3& to, float duration);
    static CTweenExPtr SafeDOLocalMoveX(platform::Transform& t, float to, float duration);
    static CTweenExPtr SafeDOLocalMoveY(platform::Transform& t, float to, float duration);
    static CTweenExPtr SafeDOShakePosition(platform::Transform& t, float duration,
                                           const glm::vec3& strength, int vibrato, float randomness,
                                           bool snapping, bool fadeOut);

    // ---- rotate ----
    static CTweenExPtr SafeDORotate(platform::Transform& t, const glm::vec3& euler, float duration,
                                    int rotateMode);
    static CTweenExPtr SafeDOLocalRotate(platform::Transform& t, const glm::vec3& euler,
                                         float duration, int rotateMode);
    static CTweenExPtr SafeDOLocalRotateQuaternion(platform::Transform& t, const glm::quat& to,
                                                   float duration);

    // ---- scale ----
    static CTweenExPtr SafeDOScale(platform::Transform& t, const glm::vec3& to, float duration);
    static CTweenExPtr SafeDOScale(platform::Transform& t, float to, float duration);
    static CTweenExPtr SafeDOScaleX(platform::Transform& t, float to, float duration);
    static CTweenExPtr SafeDOScaleY(platform::Transform& t, float to, float duration);

    // ---- fade and colour ----
    // Any UI graphic: image, rich-text or plain text label.
    static CTweenExPtr SafeDOFade(platform::Graphic* graphic, float alpha, float duration);
    static CTweenExPtr SafeDOFade(platform::CanvasGroup* group, float alpha, float duration);
    static CTweenExPtr SafeDOFade(platform::SpriteRenderer* sprite, float alpha, float duration);
    static CTweenExPtr SafeDOColor(platform::Graphic* image, const glm::vec4& color,
                                   float duration);

    // ---- jump, look-at, size ----
    static CTweenExPtr SafeDOJump(platform::Transform& t, const glm::vec3& to, float jumpPower,
                                  int numJumps, float duration);
    static CTweenExPtr SafeDOLookAt(platform::Transform& t, const glm::vec3& worldPoint,
                                    float duration);
    static CTweenExPtr SafeDOSizeDelta(platform::RectTransform* rect, const glm::vec2& to,
                                       float duration);

    // Wraps any other engine tween the same way (kinds a subsystem adds itself,
    // such as a sprite renderer's fade).
    static CTweenExPtr Wrap(platform::TweenPtr tween, const char* info);

    // ---- registry forwarders (to CMain::tweenSafer; nothing when there is none) ----
    static CTweenExPtr Reg(const CTweenExPtr& handle);
    static std::shared_ptr<CSequenceEx> Reg(const std::shared_ptr<CSequenceEx>& handle);
    static void Unreg(const CTweenExPtr& handle);
    static void Unreg(const std::shared_ptr<CSequenceEx>& handle);
    // Sets the tween's kill callback to unregister this handle.
    static void SafeOnKill(const CTweenExPtr& handle);
};
