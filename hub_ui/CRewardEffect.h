#pragma once
// CRewardEffect: flies a set of objects one after another into a target, the last added
// first and the others 0.15 s apart; each shrinks to half on the way at 1000 units a
// second and is destroyed on arrival, the target pulsing as it lands. When every flight
// is over the effect destroys itself and calls back.

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

class CSequenceMgrEx;
namespace platform {
class Transform;
}

class CRewardEffect : public platform::Component {
public:
    using CompleteCallback = std::function<void()>;

    platform::Handle<platform::Object> targetTransform;
    std::vector<platform::Handle<platform::Object>> transforms;
    CompleteCallback cbFunc;
    platform::Handle<CSequenceMgrEx> seqMgr;

    // A new scene object "CRewardEffect" with the effect; the flights start with its start.
    static CRewardEffect* CreateRewardEffect();
    // Queues an object to fly; null is ignored.
    void AddRewardObject(platform::Transform* tran);
    // Sets the target and moves every queued object under the top layer, in place.
    void MoveTo(platform::Transform* target);
    void SetCompleteCallback(CompleteCallback cb) { cbFunc = std::move(cb); }
    void DestroyAll();
    void OnComplete();

protected:
    void OnAwake() override;
    void OnStart() override;
};
