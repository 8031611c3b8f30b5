#pragma once
// A scene on the staged game data: the resource cache (its load clock driven
// by the test), the tween registry, a 720x1280 screen and the root canvas.

#include <gtest/gtest.h>

#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CTweenSafer.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "ui/CGlobalRaycastHit.h"
#include "ui/CUI.h"

class UITestScene : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Scene::ResetForTests();
        platform::TweenEngine::ResetForTests();
        platform::Time::ResetForTests();
        platform::Assets::ResetForTests();
        platform::Screen::ResetForTests();
        platform::EventSystem::ResetForTests();
        CGlobalRaycastHit::ResetForTests();
        platform::Screen::SetSize(720, 1280);
        platform::Assets::SetDataRoot(CARDGAME_TEST_DATA);
        CMain::tweenSafer = nullptr;
        CMain::fps = nullptr;
        auto& scene = platform::Scene::Current();
        scene.CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
        cache = scene.CreateObject("CResources")->AddComponent<CResources>();
        cache->realtime = [] { return 0.0; };
        CMain::resources = cache;
    }
    void TearDown() override {
        platform::TweenEngine::ResetForTests();
        platform::Scene::ResetForTests();
        platform::Assets::ResetForTests();
        platform::Screen::ResetForTests();
        CMain::resources = nullptr;
        CMain::tweenSafer = nullptr;
        CUI::canvas.Reset();
        CGlobalRaycastHit::ResetForTests();
        platform::EventSystem::ResetForTests();
        CResources::popupTips = nullptr;
    }
    // Reads the preload list and loads all of it at once.
    void PreloadEverything() {
        cache->SetCallback(nullptr, nullptr);
        cache->PreloadAll();
        for (int i = 0; i < 5; ++i) cache->LoadSlice();
    }
    // Loads everything and binds the root canvas from its template.
    void MakeCanvas() {
        PreloadEverything();
        CUI::InitCUI();
        ASSERT_NE(CUI::canvas.Get(), nullptr);
    }
    // Runs whole frames of dt seconds each.
    static void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            platform::Time::BeginFrame(dt);
            platform::Scene::Current().RunFrame();
        }
    }
    CResources* cache = nullptr;
};

// Pointer input through the event system, each step routed in one whole frame.
namespace ui_test {
inline void Step() {
    platform::Time::BeginFrame(1.0 / 60);
    platform::Scene::Current().RunFrame();
}
inline void PressAt(glm::vec2 p) {
    platform::EventSystem::PointerDown(p);
    Step();
}
inline void MoveTo(glm::vec2 p) {
    platform::EventSystem::PointerMove(p);
    Step();
}
inline void ReleaseAt(glm::vec2 p) {
    platform::EventSystem::PointerUp(p);
    Step();
}
inline void TapAt(glm::vec2 p) {
    PressAt(p);
    ReleaseAt(p);
}
// The screen point of an object's pivot (UI world positions are screen pixels).
inline glm::vec2 ScreenPointOf(const platform::Object& o) {
    return glm::vec2(o.transform().position());
}
}  // namespace ui_test
