#pragma once
// A ring of buttons floating over a 3D object; a tap beside it closes it.

#include <vector>

#include "platform/scene/Handle.h"
#include "ui/CPanel.h"

namespace platform {
class RectTransform;
class Transform;
}

class CRingMenu : public CPanel {
public:
    platform::Handle<platform::RectTransform> floatPanel;

    // Puts the ring at the object's point on the root canvas.
    void Aim3DTransform(platform::Transform* target);
    // Hides the listed buttons; an index that names no button is logged and skipped.
    void SetButtonInvalid(const std::vector<int>& indexes);

protected:
    void OnAwake() override;
};
