#pragma once
// Scene aids of the authoring scene, driven by its per-frame scene-guide hook
// (CEditSceneAids::OnSceneGuides): a look-at tester, an XZ grid snap and the
// cubeman rigs' mount overlay.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

// Turns its object to look at (0, 0, -15), at start and on every scene-guide pass.
class CEasySkeletonLookAtTester : public platform::Component {
public:
    void OnSceneGuides();

protected:
    void OnAwake() override;
    void OnStart() override { OnSceneGuides(); }
};

// Snaps its object's local x and z to multiples of 1.5 (toward zero) and puts its
// direct children at local x = z = 0, on every scene-guide pass.
class CAutoAlignXZ : public platform::Component {
public:
    void OnSceneGuides();

protected:
    void OnAwake() override;
};

namespace CEditSceneAids {
// The authoring scene's hook, once a frame: every live aid runs its pass.
void OnSceneGuides();
}  // namespace CEditSceneAids
