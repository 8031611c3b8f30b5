/*
 * Builds one flight as a single sequence: a linear move between two world points, then the
 * callback, then removal. Both positions and flySpeed are read once in OnStart, so they must be
 * set before it runs.
 */
#include "battle_modes/CCardBigBattle2D_EffectShoot.h"

#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtilSpace.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"

// Distance over speed, so 1000 units at 2000 give 0.5 before CAniTime::Sec. A zero or negative
// flySpeed falls back to 2000, which keeps the division valid.
float CCardBigBattle2D_EffectShoot::FlySec() const {
    const float speed = flySpeed > 0.0f ? flySpeed : 2000.0f;
    return CAniTime::Sec(glm::length(dstWorldPosition - srcWorldPosition) / speed);
}

void CCardBigBattle2D_EffectShoot::OnStart() {
    seqMgr = CSequenceMgrEx::Create(this);
    platform::Transform& t = transform();
    t.SetPosition(srcWorldPosition);
    t.SetEulerAngles(CUtil::Angle2D(srcWorldPosition, dstWorldPosition));
    platform::Handle<CCardBigBattle2D_EffectShoot> self(this);
    seqMgr->Auto()
        ->Append(CTweenSafe::SafeDOMove(t, dstWorldPosition, FlySec())->SetEase(CTweenSafe::EASE_LINEAR))
        ->AppendCallback([self] {
            CCardBigBattle2D_EffectShoot* s = self.Get();
            if (!s) return;
            if (s->finishCb) s->finishCb();
            platform::Destroy(&s->object());
        });
}

PLATFORM_COMPONENT(CCardBigBattle2D_EffectShoot, "CCardBigBattle2D_EffectShoot",
                   t.Field("img", &CCardBigBattle2D_EffectShoot::img));
