// The cubeman design scene off-screen: the grass floor, the archer mid-attack
// with its bow trail, and the editor's yellow mount overlay.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"
#include "tests/voxel_kit/VoxelKitFixture.h"
#include "voxel_kit/CAnimation.h"
#include "voxel_kit/CEditSceneAids.h"

namespace {

using platform::Object;

struct Counts {
    int grass = 0;   // green-dominant floor pixels
    int yellow = 0;  // the overlay's plain yellow
    int white = 0;   // near-white: the trail
};

// Walks the pixels four bytes at a time and ignores alpha. The three tests are independent, so one
// pixel can count twice: (210, 240, 20) is both grass and yellow.
Counts Count(const platform::Texture& t) {
    Counts c;
    for (std::size_t i = 0; i + 3 < t.pixels.size(); i += 4) {
        const int r = t.pixels[i], g = t.pixels[i + 1], b = t.pixels[i + 2];
        if (g > r + 25 && g > b + 25) ++c.grass;
        if (r > 200 && g > 180 && b < 60) ++c.yellow;
        if (r > 225 && g > 225 && b > 225) ++c.white;
    }
    return c;
}

class CubemanShotTest : public VoxelKitTest {
protected:
    void SetUp() override {
        VoxelKitTest::SetUp();
        std::string error;
        context_ = platform::OffscreenContext::Create(&error);
        // The skip leaves SetUp at once and the test body does not run, but TearDown still does,
        // with both pointers null.
        if (!context_) GTEST_SKIP() << "no off-screen GL context: " << error;
        renderer_ = platform::Renderer::Create();
        ASSERT_NE(renderer_, nullptr);
        platform::Light::SetAmbientColor(platform::Light::kDefaultAmbient);
        platform::Assets::SetDataRoot(CARDGAME_TEST_DATA);
        // Clips are cached across tests, so the cache is emptied once the data root is set, and
        // again in TearDown so that none loaded here reach a later test.
        platform::AnimationClip::ResetCacheForTests();
        AuthoringMode();
    }
    void TearDown() override {
        // The renderer goes before the GL context it was created under. The members are declared
        // in the order that gives the same sequence on plain destruction.
        renderer_.reset();
        context_.reset();
        platform::Screen::ResetForTests();
        platform::AnimationClip::ResetCacheForTests();
        VoxelKitTest::TearDown();
    }
    // Draws the scene as it stands without advancing time, so a shot shows the state the last
    // ToolFrames() left.
    platform::Texture Render(int w, int h) {
        platform::Screen::SetSize(w, h);
        renderer_->BeginFrame(w, h);
        renderer_->DrawScene();
        renderer_->EndFrame();
        return renderer_->ReadPixels();
    }
    // One frame of the authoring tool: the scene guides, then the frame itself.
    static void ToolFrames(int n) {
        for (int i = 0; i < n; ++i) {
            CEditSceneAids::OnSceneGuides();
            Frames(1);
        }
    }
    std::unique_ptr<platform::OffscreenContext> context_;
    std::unique_ptr<platform::Renderer> renderer_;
};

TEST_F(CubemanShotTest, TheArcherAttacksWithATrailOnTheGrass) {
    ASSERT_FALSE(AnimationDesignScene::Open().empty());
    // The floor and the archer's dress need these frames before the resting shot is taken.
    ToolFrames(2);
    auto* a = platform::Scene::Current().Find("cubeman")->GetComponent<CAnimation>();
    ASSERT_NE(a, nullptr);
    constexpr int kW = 360, kH = 480;
    const platform::Texture rest = Render(kW, kH);
    a->DoActionAttack({0, 0, -8}, "");
    // Between the bow's trail start (0.2 s) and the shot (0.55 s).
    ToolFrames(27);
    // 27 frames are 0.45 s, inside that span, so the trail is on and the phase is still the
    // wind-up.
    ASSERT_NE(a->trail2.Get(), nullptr);
    EXPECT_TRUE(a->trail2->IsEnable());
    EXPECT_EQ(a->attackStat, "QianYao");
    const platform::Texture strike = Render(kW, kH);

    const Counts r = Count(rest), s = Count(strike);
    // A quarter of the picture is 360 * 480 / 4 = 43200 pixels.
    EXPECT_GT(r.grass, kW * kH / 4) << "the floor fills the lower view";
    EXPECT_GT(r.yellow, 20) << "the mount overlay shows";
    // Measured against the resting shot, so near-white pixels already in the scene do not pass for
    // the trail.
    EXPECT_GT(s.white, r.white + 150) << "the bow's trail shows mid-attack";
    EXPECT_NE(rest.pixels, strike.pixels);

    platform::Texture sheet;
    sheet.width = kW * 2;
    sheet.height = kH;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * kH * 4, 255);
    for (int y = 0; y < kH; ++y)
        for (int part = 0; part < 2; ++part) {
            const platform::Texture& t = part == 0 ? rest : strike;
            // Copied row by row because a sheet row is twice as wide as a shot's. For y = 1 and
            // part = 1 the source starts at byte 360 * 4 = 1440 and the target at (720 + 360) * 4
            // = 4320.
            std::copy_n(&t.pixels[static_cast<std::size_t>(y) * kW * 4], kW * 4,
                        &sheet.pixels[(static_cast<std::size_t>(y) * sheet.width + part * kW) * 4]);
        }
    const std::string path = (std::filesystem::temp_directory_path() / "cubeman_design_scene.png").string();
    EXPECT_TRUE(platform::WritePng(path, sheet));
    std::printf("screenshot: %s\n", path.c_str());
}

}  // namespace
