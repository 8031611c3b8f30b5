#pragma once
// CClickerSound: decides which button sound a clicker plays when a click is
// accepted: a stored sound callback, or the cue of its type.

#include "core/CCallbacker.h"
#include "core/CUtil.h"

class CClickerSound : public CCallbacker {
public:
    enum class ClickSoundType { None = 0, Click = 1, Confirm = 2, Cancel = 3, Back = 4 };

    ClickSoundType soundType = ClickSoundType::None;
    CUtil::NormalCallbackFunc funcSound;  // replaces the typed sound when set

    ClickSoundType GetSoundType() const { return soundType; }
    void SetSoundType(ClickSoundType type) { soundType = type; }
    void SetConfirmSoundType() { soundType = ClickSoundType::Confirm; }
    void SetCancelSoundType() { soundType = ClickSoundType::Cancel; }
    void SetBackSoundType() { soundType = ClickSoundType::Back; }
    void RemoveClickSound() { soundType = ClickSoundType::None; }
    void SetSoundFunc(CUtil::NormalCallbackFunc func) { funcSound = std::move(func); }
    void PlayClickSound();

protected:
    void OnAwake() override { soundType = ClickSoundType::Click; }
};
