#pragma once
// The button clicker, reduced to what panels wire: its callback (a click
// arrives as CallCallback("Click")), the press scale and the click sound.
// Pointer handling and the press animation belong to the full clicker.

#include "core/CCallbacker.h"
#include "core/CClickerSound.h"
#include "platform/scene/Handle.h"

class CImageClicker : public CCallbacker {
public:
    float scale = 0.75f;
    bool isEnabled = true;
    platform::Handle<CClickerSound> clickerSound;

    CImageClicker* SetScale(float v) {
        scale = v;
        return this;
    }
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool flag) { isEnabled = flag; }
    // A full click: the sound, then the callback with the type "Click".
    void Click();

protected:
    void OnAwake() override;
};
