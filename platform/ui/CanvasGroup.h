#pragma once
// Settings for a whole subtree: alpha multiplies the colours of every graphic
// below (and on) its object; blocksRaycasts off makes the subtree transparent
// to the pointer; interactable off makes its sliders and input fields ignore
// the pointer. Alpha 0 does not stop hits.

#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Starts a new chain: groups above do not apply.
    bool ignoreParentGroups = false;

    void SetAlpha(float a) { alpha = a; }
};

}  // namespace platform
