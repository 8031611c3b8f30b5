/*
 * Runs CFPS for a set number of frames and checks the texts it passes to its two labels, and that
 * it works without them. Frames of 0.125 s are exact in binary, so twelve of them add up to
 * precisely 1.5 s.
 */
#include "core/CFPS.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "tests/core/TweenTestScene.h"

namespace {

class CFPSLabelTest : public TweenTestScene {};

TEST_F(CFPSLabelTest, LabelsShowTheOverlayTextsAsTheyChange) {
    auto& scene = platform::Scene::Current();
    platform::Object* root = scene.CreateObject("CFPS");
    auto* version = scene.CreateObject("Version", root)->AddComponent<platform::Label>();
    auto* debug = scene.CreateObject("Debug", root)->AddComponent<platform::Label>();
    auto* fps = root->AddComponent<CFPS>();
    fps->versionLabel = version;
    fps->debugLabel = debug;
    Frames(1, 0.125);
    EXPECT_EQ(version->text, "开启中");
    EXPECT_EQ(debug->text, "...");
    EXPECT_FALSE(version->raycastTarget);
    Frames(11, 0.125);  // the 1.5 s window closes
    EXPECT_EQ(version->text, "Version: 1.1.1");
    // Puts the last refresh far in the past, so the next frame passes the spacing check without
    // waiting for real time.
    fps->calcSpacing.lastTime = -10.0f;  // the refresh is due
    Frames(1, 0.125);
    EXPECT_EQ(debug->text, fps->debugText);
    EXPECT_EQ(debug->text.rfind("FPS: ", 0), 0u) << debug->text;
}

TEST_F(CFPSLabelTest, MissingLabelsAreSkipped) {
    auto* fps = platform::Scene::Current().CreateObject("CFPS")->AddComponent<CFPS>();
    // 13 frames make 1.625 s, past the 1.5 s window, so the version text changes with no label to
    // receive it.
    Frames(13, 0.125);
    EXPECT_EQ(fps->showVersionText, "Version: 1.1.1");
}

}  // namespace
