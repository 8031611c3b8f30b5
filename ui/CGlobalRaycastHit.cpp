/*
 * Keeps two separate flags, so reopening one never overrides the other's block.
 */
#include "ui/CGlobalRaycastHit.h"

#include "ui/CUI.h"

bool CGlobalRaycastHit::bEnableFlagClicker = true;
bool CGlobalRaycastHit::bEnableFlagFunc = true;

bool CGlobalRaycastHit::IsEnabled() {
    return bEnableFlagClicker && bEnableFlagFunc && CUI::IsNoUI();
}
