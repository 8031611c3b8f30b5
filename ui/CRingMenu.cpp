/*
 * Adds placing and button hiding to the common panel, whose wake-up has to come first.
 */
#include "ui/CRingMenu.h"

#include "core/CDebug.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "ui/CCanvas.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

void CRingMenu::OnAwake() {
    CPanel::OnAwake();
    SetBlackAsBack();
}

void CRingMenu::Aim3DTransform(platform::Transform* target) {
    platform::RectTransform* panel = floatPanel.Get();
    CCanvas* root = CUI::canvas.Get();
    if (!panel || !target || !root) return;
    // The point is projected once per call, so a ring that should follow a moving target needs a
    // call for each move.
    const glm::vec2 p = CUtil::WorldToCanvasPoint(root->canvasCom.Get(), target->position());
    panel->transform().SetLocalPosition({p.x, p.y, 0.0f});
}

void CRingMenu::SetButtonInvalid(const std::vector<int>& indexes) {
    for (int i : indexes) {
        CImageClicker* clicker = GetButtonClicker(i);
        if (!clicker) {
            CDebug::LogErrorFormat("CRingMenu has no button {0}", i);
            continue;
        }
        // Switches the button's object off; this class has no call that switches it on again.
        clicker->object().SetActive(false);
    }
}

PLATFORM_COMPONENT(CRingMenu, "CRingMenu", t.Base<CPanel>();
                   t.Field("floatPanel", &CRingMenu::floatPanel));
