#pragma once
// Shared set-up of the UI tests: a fresh scene and screen, and a root canvas
// scaled from 720 x 1280.

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform::uitest {

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::ResetForTests();
        Screen::ResetForTests();
    }
    void TearDown() override {
        Scene::ResetForTests();
        Screen::ResetForTests();
    }

    // A root canvas matching width (match 0) or height (match 1).
    Canvas* MakeCanvas(float match = 0.0f, std::string name = "Canvas") {
        Object* o = scene.CreateObject(std::move(name));
        o->AddComponent<RectTransform>();
        auto* scaler = o->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = match;
        auto* canvas = o->AddComponent<Canvas>();
        canvas->ApplyScreen();
        return canvas;
    }
    // A child rect transform with anchors, pivot, anchored position and size delta.
    RectTransform& Child(Object* parent, const std::string& name, glm::vec2 amin, glm::vec2 amax,
                         glm::vec2 pivot, glm::vec2 pos, glm::vec2 sizeDelta) {
        RectTransform& rt = RectTransform::Create(name, parent);
        rt.SetAnchors(amin, amax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(sizeDelta);
        rt.SetAnchoredPosition(pos);
        return rt;
    }

    Scene& scene = Scene::Current();
};

inline void ExpectVec2(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace platform::uitest
