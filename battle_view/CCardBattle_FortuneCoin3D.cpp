/*
 * Animates a coin by two means at once: tween sequences move and scale it, while a frame update
 * turns it about the vertical axis. Drop builds the part the StartDropCoin forms share, a fall, a
 * callback that starts the spin and a wait sized for it, and each form then appends its own
 * ending. The result is settled beforehand by the number of turns. OnAwake has to come first,
 * because Drop and FlipCoin give up without the sequence manager it creates.
 */
#include "battle_view/CCardBattle_FortuneCoin3D.h"

#include <algorithm>

#include "battle_view/CCardBattleA.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Handle;
using platform::Object;

float Sec(float s) {
    return CAniTime::Sec(s);
}

}  // namespace

void CCardBattle_FortuneCoin3D::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    if (Object* c = coin.Get()) c->transform().SetPosition({0, 5, 0});
    if (Object* m = coin3DObj.Get()) {
        const platform::Camera* cam = platform::Camera::main();
        const float yaw = cam ? cam->transform().eulerAngles().y : 0.0f;
        m->transform().SetLocalEulerAngles({0, yaw, 0});
    }
}

// The spin starts at full speed and slows evenly to a stop at dt = t. With quan 5.5 and t 1, q is
// 3960: at dt 0.5 the angle is 1980 - 495 = 1485 degrees, at dt 1 it is 3960 - 1980 = 1980, which
// is five turns and 180 degrees.
float CCardBattle_FortuneCoin3D::SpinAngle(float quan, float t, float dt) {
    // A spin without length goes straight to its final angle, and the division below never sees a
    // zero t.
    if (t <= 0.0f) return 360.0f * quan;
    const float q = quan * 720.0f / (t * t);
    return q * t * dt - 0.5f * q * dt * dt;
}

void CCardBattle_FortuneCoin3D::OnUpdate() {
    if (!bEnableRot) return;
    // The clamp makes the last frame use exactly t, so the coin rests on the exact final angle at
    // any frame rate.
    dt = std::min(t, dt + platform::Time::DeltaTime());
    if (Object* c = coin.Get())
        c->transform().SetRotation(
            platform::Transform::QuatFromEuler({0, SpinAngle(quan, t, dt), 0}));
    if (dt >= t) bEnableRot = false;
}

void CCardBattle_FortuneCoin3D::StartRot(float paramQuan, float paramSec) {
    bEnableRot = true;
    quan = paramQuan;
    t = paramSec;
    dt = 0.0f;
}

CSequenceExPtr CCardBattle_FortuneCoin3D::Drop(const std::string& s) {
    // 1.
    side = s;
    const float turns = s == "red" ? kTurns + 0.5f : kTurns;
    // 2.
    Object* c = coin.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!c || !mgr) return nullptr;
    c->transform().SetPosition({0, 20, 0});
    c->transform().SetLocalScale(glm::vec3(1.0f));
    // 3.
    const Handle<CCardBattle_FortuneCoin3D> self(this);
    const float spin = Sec(1.0f);
    CSequenceExPtr seq = mgr->Seq(kSlotCoin);
    seq->Append(CTweenSafe::SafeDOMove(c->transform(), {0, 2, 0}, Sec(0.3f))
                    ->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback([self, turns, spin] {
            if (CCardBattle_FortuneCoin3D* x = self.Get()) x->StartRot(turns, spin);
        })
        ->AppendInterval(Sec(1.0f) + Sec(0.5f));
    // Steps a caller appends run after the spin and the half-second pause.
    return seq;
}

void CCardBattle_FortuneCoin3D::StartDropCoin(const std::string& s) {
    CSequenceExPtr seq = Drop(s);
    if (!seq) return;
    const Handle<Object> self(&object());
    seq->AppendCallback([self] {
        if (Object* o = self.Get()) platform::Destroy(o);
    });
}

void CCardBattle_FortuneCoin3D::StartDropCoin(const std::string& s, glm::vec2 uiPosition,
                                              glm::vec2 sideD) {
    CSequenceExPtr seq = Drop(s);
    Object* c = coin.Get();
    if (!seq || !c) return;
    const glm::vec3 target = CUtil::UIWorldPosTo3DWorldPos(UIPosToFake2DPos(uiPosition));
    // The smaller side decides, so the coin fits the box: 200 by 150 gives min(2, 1.5) * 0.1 =
    // 0.15.
    const float scale = std::min(sideD.x / 100.0f, sideD.y / 100.0f) * Scale3DTo2D();
    const Handle<Object> self(&object());
    seq->Append(CTweenSafe::SafeDOMove(c->transform(), target, Sec(0.2f)))
        ->Join(CTweenSafe::SafeDOScale(c->transform(), scale, Sec(0.2f)))
        ->AppendCallback([self] {
            if (Object* o = self.Get()) platform::Destroy(o);
        });
}

void CCardBattle_FortuneCoin3D::StartDropCoin(const std::string& s, platform::Transform* uiTran) {
    if (!uiTran) {
        StartDropCoin(s);
        return;
    }
    platform::RectTransform* rt = platform::RectTransform::Find(uiTran->object());
    const glm::vec2 size = rt ? rt->rect().size() : glm::vec2(0.0f);
    StartDropCoin(s, glm::vec2(uiTran->position()), size);
}

// Any side but "blue", the empty one included, turns to "blue", and this happens even when the
// coin is missing and nothing moves.
void CCardBattle_FortuneCoin3D::FlipCoin(glm::vec2 uiPosition, glm::vec2 /*sideD*/,
                                         platform::Image* coinImage2d) {
    // 1.
    side = side == "blue" ? "red" : "blue";
    Object* c = coin.Get();
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!c || !mgr) return;
    // 2.
    platform::Transform& ct = c->transform();
    const glm::vec3 target = CUtil::UIWorldPosTo3DWorldPos({uiPosition.x, uiPosition.y, 10.0f});
    // The first jump lands a little below and beside the halfway point: from (0, 2, 0) to (4, 4,
    // 2) the middle (2, 3, 1) becomes about (1.85, 2.86, 0.85).
    const glm::vec3 mid = (ct.position() + target) / 2.0f - glm::vec3(0.15f, 1.0f / 7.0f, 0.15f);
    // The yaw is read while the sequence is built, so the half turn is relative to the coin's
    // rotation at the call.
    const float yaw = ct.eulerAngles().y;
    // 3.
    const Handle<platform::Image> img(coinImage2d);
    mgr->Seq(kSlotCoin)
        ->Append(
            CTweenSafe::SafeDOJump(ct, mid, 0.2f, 1, Sec(0.3f))->SetEase(CTweenSafe::EASE_LINEAR))
        ->Append(CTweenSafe::SafeDOLocalRotate(ct, {0, yaw + 180.0f, 0}, Sec(0.2f),
                                               CTweenSafe::ROTATE_MODE_FAST))
        ->Append(CTweenSafe::SafeDOJump(ct, target, 0.2f, 1, Sec(0.3f))
                     ->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback([img] {
            if (platform::Image* i = img.Get()) i->color = platform::Color::White();
        });
}

void CCardBattle_FortuneCoin3D::FlipCoin(platform::Transform* uiTran) {
    if (!uiTran) return;
    FlipCoin(glm::vec2(uiTran->position()), glm::vec2(0.0f),
             uiTran->object().GetComponent<platform::Image>());
}

PLATFORM_COMPONENT(CCardBattle_FortuneCoin3D, "CCardBattle_FortuneCoin3D",
                   t.Field("coin", &CCardBattle_FortuneCoin3D::coin);
                   t.Field("coin3DObj", &CCardBattle_FortuneCoin3D::coin3DObj));
