#pragma once
// Small components of the designers' test scenes. None of them is part of a game screen;
// they exist so that the test scenes' templates load and behave as the designers expect.

#include <string>

#include "platform/scene/Component.h"

// Marks the designers' scratch object; it has no behaviour.
class CGameDesignerDirtyHardWork : public platform::Component {};

// Three stacked buttons in the immediate-mode GUI pass: create a test item under
// "Center", clear "Center", and unload unused resources.
class TestScene : public platform::Component {
public:
    static constexpr float kButtonWidth = 150.0f;
    static constexpr float kButtonHeight = 40.0f;
    static constexpr const char* kCenter = "Center";
    static constexpr const char* kItemTemplate = "VoxOutput/__test_item__";

    // The create button's caption: "创建" and the engine's word for a scene object.
    static std::string CreateCaption();
    // Lays out the three buttons; call inside an immediate-mode GUI frame.
    void OnGUI();
    // What the three buttons do.
    static void CreateItem();
    static void ClearCenter();
    static void ClearMemory();

protected:
    // While enabled the buttons are drawn in every GUI pass (a window only).
    void OnEnable() override;
    void OnDisable() override;

private:
    int guiKey_ = 0;
};

// Slides along local x at 10 units a second, back to 0 on reaching 10.
class TestSceneCube : public platform::Component {
protected:
    void OnUpdate() override;
};

// Binds the UI root: creates it from its template when no "CCanvas" object exists,
// otherwise takes that object's canvas.
class Test_CBaseElement : public platform::Component {
public:
    void Test1() {}

protected:
    void OnStart() override;
};

// Marks a sequence test scene; it has no behaviour.
class TestSequenceScene : public platform::Component {};

// An empty scene component; its callbacks do nothing.
class SampleScene : public platform::Component {};
