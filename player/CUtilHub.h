#pragma once
// The hub refreshes the model calls by their CUtil names. Each reaches its panel through
// CPlayerHubHooks and does nothing when that panel is not on canvas layer 0.

#include <memory>
#include <vector>

class CCardRewardData;

namespace CUtil {

// When the top bar exists, shows the six balances of the player on it.
void UpadteTopBarUIResourceText();
// When the main panel exists, refreshes its main-story title.
void UpdateMainStoryTitle();
// When the right bar exists, sets its mark isInUpgrade (the upgrade screen was visited).
void UpdateUpgradeButtonFlag(bool flag);
// When the right bar exists, sets its mark isInEvo (the evolution screen was visited).
void UpdateEvoButtonFlag(bool flag);
// Opens at most one newly reached game system (CPlayerData::CheckSystemOpen) and unlocks
// its buttons on the hub panels that exist.
void CheckSystemOpen();

// The hub's covering and dots, carried out by the UI framework (ui/CUtilHubUI.cpp).
// Covers layers 0 and 15 (moved out of sight, alpha 0); the panels stay alive.
void HideMainUI();
// Uncovers layers 0 and 15 and sends "OnFakeShow" to every direct child of layer 0.
void ShowMainUI();
// The bottom bar's red and new dots, then the right bar's red dots, when they exist.
void UpadteUIRedNewPoint();

// Opens the reward pop-up "CCardRewardUI" on layer 11 with the reward lines
// (hub_ui/CCardRewardUI.cpp).
void ShowRewardUI(std::shared_ptr<std::vector<std::shared_ptr<CCardRewardData>>> listRewad);
// Opens the battle reward pop-up "CCardBattleRewardUI" on layer 11 with the win value
// (1 won, 2 lost) and, when a list is given, its reward lines (hub_ui/CCardRewardUI.cpp).
void ShowBattleRewardUI(std::shared_ptr<std::vector<std::shared_ptr<CCardRewardData>>> listRewad,
                        int winLoseValue);

}  // namespace CUtil
