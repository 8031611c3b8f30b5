#pragma once
// CCardSettingsUI: the settings panel, opened by the top bar's menu. The hub reaches it
// by template name; what it holds here is the resource grant the right bar's hidden
// button shares with it.

#include "ui/CPanel.h"

class CCardSettingsUI : public CPanel {
public:
    // The designers' resource grant; it grants nothing until the debug tools supply it.
    static void GoldFinger1();
};
