#pragma once
// Self-removing level-up bursts: the 2D one follows a 3D object on the HUD and
// goes after 1.5 s (or with its object); the 3D one goes after 1 s.

#include "core/CSequenceMgrEx.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "voxel_kit/C23DAttachMgr.h"

class CDefaultLvUpEffect2D : public platform::Component {
public:
    static constexpr float kLifeSec = 1.5f;
    platform::Handle<C23DAttachMgr> attachMgr;

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    platform::Handle<CSequenceMgrEx> seqMgr;
};

class CDefaultLvUpEffect3D : public platform::Component {
public:
    static constexpr float kLifeSec = 1.0f;

    void OnAwake() override;
    void OnStart() override;

private:
    platform::Handle<CSequenceMgrEx> seqMgr;
};
