/*
 * Builds engine tweens for transforms, UI elements and sprites and hands them out as registered
 * handles. The factories create the tween and pass it to Wrap, which stores it in a CTweenEx,
 * hooks its kill callback and registers it. From then on the registry's map shares ownership of
 * the handle, and the kill callback is what takes it out again. The forwarders at the end reach
 * the registry through CMain::tweenSafer, so a tween made while that is null is returned but not
 * tracked.
 */
#include "core/CTweenSafe.h"

#include "core/CMain.h"
#include "core/CSequenceEx.h"
#include "core/CTweenSafer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace tw = platform::tweens;

// The common path of the factories. A null tween still yields a handle, but SafeOnKill and the
// registry both skip it, so it is not tracked and its SetEase and SetLoops change nothing. The
// info text is copied into a string, so it must not be null.
CTweenExPtr CTweenSafe::Wrap(platform::TweenPtr tween, const char* info) {
    auto handle = std::make_shared<CTweenEx>();
    handle->tw = std::move(tween);
    handle->info = info;
    // The kill hook is set before registration, so a handle does not enter the registry without
    // its way out.
    SafeOnKill(handle);
    return Reg(handle);
}

// ---- move ----

CTweenExPtr CTweenSafe::SafeDOMove(platform::Transform& t, const glm::vec3& to, float duration) {
    return Wrap(tw::Move(t, to, duration), "DOMove");
}

CTweenExPtr CTweenSafe::SafeDOMoveY(platform::Transform& t, float to, float duration) {
    return Wrap(tw::MoveY(t, to, duration), "DOMoveY");
}

CTweenExPtr CTweenSafe::SafeDOLocalMove(platform::Transform& t, const glm::vec3& to,
                                        float duration) {
    return Wrap(tw::LocalMove(t, to, duration), "DOLocalMove");
}

CTweenExPtr CTweenSafe::SafeDOLocalMoveX(platform::Transform& t, float to, float duration) {
    return Wrap(tw::LocalMoveX(t, to, duration), "DOLocalMoveX");
}

CTweenExPtr CTweenSafe::SafeDOLocalMoveY(platform::Transform& t, float to, float duration) {
    return Wrap(tw::LocalMoveY(t, to, duration), "DOLocalMoveY");
}

CTweenExPtr CTweenSafe::SafeDOShakePosition(platform::Transform& t, float duration,
                                            const glm::vec3& strength, int vibrato,
                                            float randomness, bool snapping, bool fadeOut) {
    return Wrap(tw::ShakePosition(t, duration, strength, vibrato, randomness, snapping, fadeOut),
                "DOShakePosition");
}

// ---- rotate ----

CTweenExPtr CTweenSafe::SafeDORotate(platform::Transform& t, const glm::vec3& euler, float duration,
                                     int rotateMode) {
    // The mode number is cast without a range check, so it must be a value of
    // platform::RotateMode. The ROTATE_MODE constants of this class name 0, 2 and 3.
    return Wrap(tw::Rotate(t, euler, duration, static_cast<platform::RotateMode>(rotateMode)),
                "DORotate");
}

CTweenExPtr CTweenSafe::SafeDOLocalRotate(platform::Transform& t, const glm::vec3& euler,
                                          float duration, int rotateMode) {
    return Wrap(tw::LocalRotate(t, euler, duration, static_cast<platform::RotateMode>(rotateMode)),
                "DOLocalRotate");
}

CTweenExPtr CTweenSafe::SafeDOLocalRotateQuaternion(platform::Transform& t, const glm::quat& to,
                                                    float duration) {
    return Wrap(tw::LocalRotateQuaternion(t, to, duration), "DOLocalRotateQuaternion");
}

// ---- scale ----

CTweenExPtr CTweenSafe::SafeDOScale(platform::Transform& t, const glm::vec3& to, float duration) {
    return Wrap(tw::Scale(t, to, duration), "DOScale");
}

CTweenExPtr CTweenSafe::SafeDOScale(platform::Transform& t, float to, float duration) {
    return Wrap(tw::Scale(t, to, duration), "DOScale");
}

CTweenExPtr CTweenSafe::SafeDOScaleX(platform::Transform& t, float to, float duration) {
    return Wrap(tw::ScaleX(t, to, duration), "DOScaleX");
}

CTweenExPtr CTweenSafe::SafeDOScaleY(platform::Transform& t, float to, float duration) {
    return Wrap(tw::ScaleY(t, to, duration), "DOScaleY");
}

// ---- fade and colour ----

CTweenExPtr CTweenSafe::SafeDOFade(platform::Graphic* graphic, float alpha, float duration) {
    // The fade works through a getter and a setter, so the engine needs no knowledge of the
    // graphic's type. Both lambdas hold the plain pointer and do not keep the graphic alive. The
    // pointer must not be null once they run.
    return Wrap(tw::Fade(
                    graphic, [graphic] { return graphic->alpha(); },
                    [graphic](const float& a) { graphic->SetAlpha(a); }, alpha, duration),
                "DOFade");
}

CTweenExPtr CTweenSafe::SafeDOFade(platform::CanvasGroup* group, float alpha, float duration) {
    // Reads the alpha field directly but writes through SetAlpha, so whatever the group does on a
    // change still happens at each step.
    return Wrap(tw::Fade(
                    group, [group] { return group->alpha; },
                    [group](const float& a) { group->SetAlpha(a); }, alpha, duration),
                "DOFade");
}

CTweenExPtr CTweenSafe::SafeDOFade(platform::SpriteRenderer* sprite, float alpha, float duration) {
    // Only the alpha channel is written, so the sprite's red, green and blue can be changed by
    // other code while the fade runs.
    return Wrap(tw::Fade(
                    sprite, [sprite] { return sprite->color.a; },
                    [sprite](const float& a) { sprite->color.a = a; }, alpha, duration),
                "DOFade");
}

CTweenExPtr CTweenSafe::SafeDOColor(platform::Graphic* image, const glm::vec4& color,
                                    float duration) {
    // Animates all four channels, alpha included. A fade running on the same graphic at the same
    // time would write the same alpha, and the later write of a frame would win.
    return Wrap(tw::Color(
                    image, [image] { return image->color.vec(); },
                    [image](const glm::vec4& c) {
                        // The graphic has its own colour type, so the vector is taken apart on
                        // writing, just as vec() converts it on reading.
                        image->color = {c.r, c.g, c.b, c.a};
                    },
                    color, duration),
                "DOColor");
}

// ---- jump, look-at, size ----

CTweenExPtr CTweenSafe::SafeDOJump(platform::Transform& t, const glm::vec3& to, float jumpPower,
                                   int numJumps, float duration) {
    return Wrap(tw::Jump(t, to, jumpPower, numJumps, duration), "DOJump");
}

CTweenExPtr CTweenSafe::SafeDOLookAt(platform::Transform& t, const glm::vec3& worldPoint,
                                     float duration) {
    return Wrap(tw::LookAt(t, worldPoint, duration), "DOLookAt");
}

CTweenExPtr CTweenSafe::SafeDOSizeDelta(platform::RectTransform* rect, const glm::vec2& to,
                                        float duration) {
    // The size is read and written through the rect's accessors, with the same plain-pointer
    // capture as the fades, so the rect has to outlive the tween's use of it.
    return Wrap(tw::SizeDelta(
                    rect, [rect] { return rect->sizeDelta(); },
                    [rect](const glm::vec2& s) { rect->SetSizeDelta(s); }, to, duration),
                "DOSizeDelta");
}

// ---- registry forwarders ----

CTweenExPtr CTweenSafe::Reg(const CTweenExPtr& handle) {
    // Without a registry the handle comes back unchanged, so callers can chain on the result
    // either way. The caller then holds the only lasting reference to it.
    if (CMain::tweenSafer) CMain::tweenSafer->Reg(handle);
    return handle;
}

std::shared_ptr<CSequenceEx> CTweenSafe::Reg(const std::shared_ptr<CSequenceEx>& handle) {
    if (CMain::tweenSafer) CMain::tweenSafer->Reg(handle);
    return handle;
}

void CTweenSafe::Unreg(const CTweenExPtr& handle) {
    if (CMain::tweenSafer) CMain::tweenSafer->Unreg(handle);
}

void CTweenSafe::Unreg(const std::shared_ptr<CSequenceEx>& handle) {
    if (CMain::tweenSafer) CMain::tweenSafer->Unreg(handle);
}

void CTweenSafe::SafeOnKill(const CTweenExPtr& handle) {
    if (!handle || !handle->tw) return;
    // The tween stores this callback and the handle owns the tween, so a shared pointer here would
    // form a cycle and neither would be freed. The weak pointer breaks it.
    std::weak_ptr<CTweenEx> weak = handle;
    handle->tw->OnKill([weak] {
        // Locking keeps the handle alive through Unreg, even when the registry's entry was its
        // last other owner. If the handle is already gone, there is nothing left to unregister.
        if (auto h = weak.lock()) CTweenSafe::Unreg(h);
    });
}
