/*
 * Turns an accepted click into one sound through CAudioHelper, unless a stored callback takes
 * over.
 */
#include "core/CClickerSound.h"

#include "core/CAudioHelper.h"
#include "platform/scene/Template.h"

void CClickerSound::PlayClickSound() {
    // The callback wins over every type, even None, so RemoveClickSound silences only the typed
    // sound. Confirm and Click currently play the same clip.
    if (funcSound) {
        funcSound();
        return;
    }
    switch (soundType) {
        case ClickSoundType::Click:
            CAudioHelper::PlayClickButtonSound();
            break;
        case ClickSoundType::Confirm:
            CAudioHelper::PlayConfirmButtonSound();
            break;
        case ClickSoundType::Cancel:
            CAudioHelper::PlayCancelButtonSound();
            break;
        case ClickSoundType::Back:
            CAudioHelper::PlayBackButtonSound();
            break;
        case ClickSoundType::None:
            break;
    }
}

PLATFORM_COMPONENT(CClickerSound, "CClickerSound");
