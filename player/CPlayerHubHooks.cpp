/*
 * Passes refresh requests from the player state to callbacks held in static slots that the whole
 * program shares. The forwarding methods test their slot first, because calling an empty
 * std::function throws std::bad_function_call. Installing a callback replaces the one before it,
 * so a slot serves one receiver at a time.
 */
#include "player/CPlayerHubHooks.h"

#include "player/CPlayerData.h"

std::function<void(CPlayerHubHooks::Currency, const std::string&)>
    CPlayerHubHooks::updateTopBarText;
std::function<void(bool)> CPlayerHubHooks::updateUpgradeButtonFlag;
std::function<void(bool)> CPlayerHubHooks::updateEvoButtonFlag;
std::function<void(int)> CPlayerHubHooks::unlockSystemButtons;
// Has no forwarding method here, so a direct caller must test it for empty first.
std::function<void()> CPlayerHubHooks::updateMainStoryTitle;

void CPlayerHubHooks::UpdateTopBarText(Currency currency, const std::string& text) {
    if (updateTopBarText) updateTopBarText(currency, text);
}

void CPlayerHubHooks::UpdateUpgradeButtonFlag(bool flag) {
    if (updateUpgradeButtonFlag) updateUpgradeButtonFlag(flag);
}

void CPlayerHubHooks::UpdateEvoButtonFlag(bool flag) {
    if (updateEvoButtonFlag) updateEvoButtonFlag(flag);
}

void CPlayerHubHooks::CheckSystemOpen() {
    // The systems open in the record even when no hub panel is there to show them.
    for (int systemIndex : CPlayerData::GetInstance()->CheckSystemOpen()) {
        if (unlockSystemButtons) unlockSystemButtons(systemIndex);
    }
}

void CPlayerHubHooks::Reset() {
    // Assigning nullptr also destroys the stored callable with whatever it captured.
    updateTopBarText = nullptr;
    updateUpgradeButtonFlag = nullptr;
    updateEvoButtonFlag = nullptr;
    unlockSystemButtons = nullptr;
    updateMainStoryTitle = nullptr;
}
