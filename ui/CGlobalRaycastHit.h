#pragma once
// The 3D-touch gate: touches of 3D objects (ComTouch) count only while no image
// clicker is held, code has not closed it, and no window is open.

class CGlobalRaycastHit {
public:
    // False while an image clicker is pressed.
    static bool bEnableFlagClicker;
    // A switch for code.
    static bool bEnableFlagFunc;

    static bool IsEnabled();
    static bool IsDisabled() { return !IsEnabled(); }
    static void Enable() { bEnableFlagFunc = true; }
    static void Disable() { bEnableFlagFunc = false; }
    static void EnableByClicker() { bEnableFlagClicker = true; }
    static void DisableByClicker() { bEnableFlagClicker = false; }
    // Both flags open, as at start-up.
    static void ResetForTests() { bEnableFlagClicker = bEnableFlagFunc = true; }
};
