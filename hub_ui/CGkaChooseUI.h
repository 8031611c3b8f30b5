#pragma once
// CGkaChooseUI: the stage list of one stage system, opened by the main screen's system
// buttons. The main screen only names the battle template and the system; the list's
// screen is built with the stage lists.

#include <string>

#include "ui/CPanel.h"

class CGkaChooseUI : public CPanel {
public:
    // The battle template the chosen stage starts ("CCardBattleA", "CCardBigBattle").
    std::string battleName;
    int systemIndex = 0;
};
