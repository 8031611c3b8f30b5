#pragma once
// CTipHook: the hook through which game logic shows a short tip text to the player without
// knowing the UI. The UI framework installs its popup tip here (CResources::popupTips is
// this same hook); unset, a tip shows nowhere.

#include <functional>
#include <string>

struct CTipHook {
    static inline std::function<void(const std::string&)> popupTips;

    static void Show(const std::string& text) {
        if (popupTips) popupTips(text);
    }
};
