/*
 * Keeps two star layers of the board turning from start-up on, each on its own endless sequence. A
 * separate, self-repeating chain copies a template, lets the copy drift over the board and
 * destroys it at the end; it starts only when RandomElc is called, and it needs the sequence table
 * made in OnStart to repeat.
 */
#include "battle_modes/CCardBigBattle3D.h"

#include <fmt/format.h>

#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

void CCardBigBattle3D::OnStart() {
    seqMgr = CSequenceMgrEx::Create(this);
    // Plain seconds: the sky turns at its own pace whatever the battle speed.
    const std::pair<const char*, float> layers[] = {{kStar1, 60.0f}, {kStar2, 80.0f}};
    for (const auto& [name, sec] : layers) {
        platform::Object* star = object().FindChild(name);
        if (!star) {
            CDebug::LogErrorFormat("can not find {0}", name);
            continue;
        }
        // A full 360 degrees ends in the pose it began with, so with linear easing the restart of
        // the loop does not show. The speeds come to 6 degrees a second for the first layer and
        // 4.5 for the second.
        seqMgr->Auto()
            ->Append(CTweenSafe::SafeDOLocalRotate(star->transform(), {0, 360, 0}, sec,
                                                  CTweenSafe::ROTATE_MODE_LOCALAXISADD)
                         ->SetEase(CTweenSafe::EASE_LINEAR))
            ->SetLoops(-1, 0);
    }
}

void CCardBigBattle3D::RandomElc() {
    CDebug::LogError("不要用了");
    const std::string name = fmt::format("template_rect{0}", platform::Random::Range(1, 4));
    if (platform::Object* tpl = object().FindChild(name)) {
        platform::Object* copy = platform::InstantiateCopy(*tpl, &object());
        RandomAppear(copy);
    }
    // The callback fires two seconds later, when the board may be gone, so it holds a handle
    // instead of this.
    platform::Handle<CCardBigBattle3D> self(this);
    if (CSequenceMgrEx* mgr = seqMgr.Get())
        mgr->Auto()->AppendInterval(2.0f)->AppendCallback([self] {
            if (CCardBigBattle3D* b = self.Get()) b->RandomElc();
        });
}

void CCardBigBattle3D::RandomAppear(platform::Object* go) {
    CDebug::LogError("不要用了");
    if (!go) return;
    go->SetParent(&object(), false);
    go->transform().SetLocalPosition({-12, 0, -12});
    go->SetActive(true);
    // The copy travels along the diagonal where x equals z. The shift (c, 0, -c) is at right
    // angles to that path while the copy is unrotated, so copies drift in different lanes.
    if (platform::Object* sprite = go->child(0)) {
        const float c = static_cast<float>(platform::Random::Range(-2, 2));
        sprite->transform().SetLocalPosition({c, 0, -c});
    }
    platform::Handle<platform::Object> handle(go);
    CSequenceMgrEx::SafeSlowTween(
        go, CTweenSafe::SafeDOLocalMove(go->transform(), {12, 0, 12}, 30.0f)->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback([handle] {
            if (platform::Object* o = handle.Get()) platform::Destroy(o);
        });
}

PLATFORM_COMPONENT(CCardBigBattle3D, "CCardBigBattle3D");
PLATFORM_COMPONENT(CCardBigBattle2D_XingKongBackground, "CCardBigBattle2D_XingKongBackground");
