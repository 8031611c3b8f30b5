#pragma once
// CPlayerHubHooks: how the player state reaches the hub screens (the top bar's currency
// texts, the right bar's visited marks, the buttons of newly opened systems).
//
// The CUtil names the design gives these refreshes are in player/CUtilHub.h.
// The hub panels install these hooks while they exist; an empty hook stands for a panel
// that is not on canvas layer 0, and the call then does nothing. So the model runs and is
// tested with no screen at all.

#include <functional>
#include <string>

class CPlayerHubHooks {
public:
    enum class Currency { Gold, Diamond, VitStone, SoulStone, StarStone, MasterExp };

    // CCardTopBarUI::Update<currency>Text: sets one currency counter of the top bar.
    static std::function<void(Currency, const std::string&)> updateTopBarText;
    // CUtil::UpdateUpgradeButtonFlag: sets the right bar's mark isInUpgrade.
    static std::function<void(bool)> updateUpgradeButtonFlag;
    // CUtil::UpdateEvoButtonFlag: sets the right bar's mark isInEvo.
    static std::function<void(bool)> updateEvoButtonFlag;
    // Unlocks the hub buttons of one newly opened system (main panel and bars present).
    static std::function<void(int)> unlockSystemButtons;
    // Refreshes the main panel's main-story title.
    static std::function<void()> updateMainStoryTitle;

    static void UpdateTopBarText(Currency currency, const std::string& text);
    static void UpdateUpgradeButtonFlag(bool flag);
    static void UpdateEvoButtonFlag(bool flag);
    // CUtil::CheckSystemOpen: asks CPlayerData::CheckSystemOpen and unlocks the buttons of
    // every system it opened.
    static void CheckSystemOpen();

    // Removes every hook (no panel present).
    static void Reset();
};
