#pragma once
// A scene with the tween registry, stepped frame by frame at a fixed delta.

#include <gtest/gtest.h>

#include "core/CMain.h"
#include "core/CTweenSafer.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

class TweenTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Scene::ResetForTests();
        platform::TweenEngine::ResetForTests();
        platform::Time::ResetForTests();
        CMain::tweenSafer = nullptr;
        CMain::fps = nullptr;
        safer = platform::Scene::Current().CreateObject("CTweenSafer")->AddComponent<CTweenSafer>();
    }
    void TearDown() override {
        platform::TweenEngine::ResetForTests();
        platform::Scene::ResetForTests();
        CMain::tweenSafer = nullptr;
        CMain::fps = nullptr;
    }
    // Runs whole frames of dt seconds each.
    static void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) {
            platform::Time::BeginFrame(dt);
            platform::Scene::Current().RunFrame();
        }
    }
    CTweenSafer* safer = nullptr;
};
