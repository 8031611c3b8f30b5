/*
 * Passes hub refreshes on to the static hooks of CPlayerHubHooks and keeps no state of its own.
 * The top bar refresh also reads the balances from the CPlayerData singleton and sends them as
 * text, one call per currency.
 */
#include "player/CUtilHub.h"

#include <string>

#include "player/CPlayerData.h"
#include "player/CPlayerHubHooks.h"

namespace CUtil {

void UpadteTopBarUIResourceText() {
    // Tested first, so without a top bar hook the player data is not even fetched.
    if (!CPlayerHubHooks::updateTopBarText) return;
    using C = CPlayerHubHooks::Currency;
    CPlayerData* p = CPlayerData::GetInstance();
    CPlayerHubHooks::UpdateTopBarText(C::Gold, std::to_string(p->GetGold()));
    CPlayerHubHooks::UpdateTopBarText(C::Diamond, std::to_string(p->GetDiamond()));
    CPlayerHubHooks::UpdateTopBarText(C::VitStone, std::to_string(p->GetVitStone()));
    CPlayerHubHooks::UpdateTopBarText(C::SoulStone, std::to_string(p->GetSoulStone()));
    CPlayerHubHooks::UpdateTopBarText(C::StarStone, std::to_string(p->GetStarStone()));
    CPlayerHubHooks::UpdateTopBarText(C::MasterExp, std::to_string(p->GetMasterExp()));
}

void UpdateMainStoryTitle() {
    // The hook may be empty, so it is tested before the call.
    if (CPlayerHubHooks::updateMainStoryTitle) CPlayerHubHooks::updateMainStoryTitle();
}

void UpdateUpgradeButtonFlag(bool flag) {
    CPlayerHubHooks::UpdateUpgradeButtonFlag(flag);
}

void UpdateEvoButtonFlag(bool flag) {
    CPlayerHubHooks::UpdateEvoButtonFlag(flag);
}

void CheckSystemOpen() {
    CPlayerHubHooks::CheckSystemOpen();
}

}  // namespace CUtil
