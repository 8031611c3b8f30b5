#pragma once
// CCardBigBattle2D_EffectShoot: one projectile of a range volley. At start it turns to its
// target, flies there in a straight line at flySpeed, calls finishCb and destroys itself.
// Its sequence is its own, not the view's: the view waits for the longest flight instead.

#include <glm/glm.hpp>

#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
}
class CSequenceMgrEx;

class CCardBigBattle2D_EffectShoot : public platform::Component {
public:
    platform::Handle<platform::Image> img;
    glm::vec3 srcWorldPosition{0.0f};
    glm::vec3 dstWorldPosition{0.0f};
    CUtil::NormalCallbackFunc finishCb;
    float flySpeed = 2000.0f;
    platform::Handle<CSequenceMgrEx> seqMgr;

    // Flight time through the animation clock.
    float FlySec() const;

protected:
    void OnStart() override;
};
