#pragma once
// CTweenSafer: the tween registry, one in the scene (CMain::tweenSafer). It
// holds every live CTweenEx and CSequenceEx, counts them, and advances the
// tween engine by hand once per frame: nothing else moves tweens.

#include <memory>
#include <unordered_map>

#include "core/CSmallComponents.h"
#include "core/CTweenEx.h"
#include "platform/scene/Component.h"

class CSequenceEx;

class CTweenSafer : public platform::Component {
public:
    int tweenCount = 0;
    int sequenceCount = 0;
    int historyMaxTweenCount = 0;
    int historyMaxSequenceCount = 0;
    CTimeSpacing timeSpacing;  // kept with the registry; not consulted
    std::unordered_map<platform::Tween*, CTweenExPtr> safeStoreTweens;
    std::unordered_map<platform::Tween*, std::shared_ptr<CSequenceEx>> safeStoreSequences;

    CTweenExPtr Reg(const CTweenExPtr& handle);
    std::shared_ptr<CSequenceEx> Reg(const std::shared_ptr<CSequenceEx>& handle);
    void Unreg(const CTweenExPtr& handle);
    void Unreg(const std::shared_ptr<CSequenceEx>& handle);

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
