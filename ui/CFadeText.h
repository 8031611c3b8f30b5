#pragma once
// A label that pulses for ever: one second to minAlpha, one second back to maxAlpha.

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class CSequenceMgrEx;

class CFadeText : public platform::Component {
public:
    float minAlpha = 0.0f;
    float maxAlpha = 1.0f;
    platform::Handle<CSequenceMgrEx> seqMgr;

protected:
    void OnAwake() override;
    // An object without a label gets no pulse.
    void OnStart() override;
};

// A component with nothing to do.
class CText : public platform::Component {
protected:
    void OnStart() override {}
    void OnUpdate() override {}
};
