#pragma once
// The list-item clicker, reduced to what screens wire through
// CUI::AddScrollViewClicker: its callback (a click arrives as
// CallCallback("Click")), the press scale and the enabled flag. The list's
// pointer support that presses and cancels it belongs to the full clicker.

#include "core/CCallbacker.h"

class CScrollViewClicker : public CCallbacker {
public:
    float scale = 0.9f;
    bool isEnabled = true;

    CScrollViewClicker* SetScale(float f) {
        scale = f;
        return this;
    }
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool flag) { isEnabled = flag; }
    // A released, uncancelled press: the callback with the type "Click".
    void Click();
};
