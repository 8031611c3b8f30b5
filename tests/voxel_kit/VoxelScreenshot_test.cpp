// The fixtures mid-attack, rendered off-screen from the front and from behind:
// lit figures, an arrow in flight and the sword's white trail from both sides.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"
#include "tests/voxel_kit/VoxelKitFixture.h"
#include "voxel_kit/CEasySkeletonShootItem.h"
#include "voxel_kit/CMeshTrail.h"

namespace {

using platform::Object;

class VoxelScreenshotTest : public VoxelKitTest {
protected:
    static constexpr int kW = 360;
    static constexpr int kH = 480;

    // The base set-up comes first because it resets the scene that later steps fill. GTEST_SKIP
    // returns from here, leaving renderer_ null and the test body unrun, but TearDown still runs
    // and copes, since resetting an empty unique_ptr does nothing.
    void SetUp() override {
        VoxelKitTest::SetUp();
        std::string error;
        context_ = platform::OffscreenContext::Create(&error);
        if (!context_) GTEST_SKIP() << "no off-screen GL context: " << error;
        renderer_ = platform::Renderer::Create();
        ASSERT_NE(renderer_, nullptr);
        platform::Screen::SetSize(kW, kH);
        platform::Light::SetAmbientColor(platform::Light::kDefaultAmbient);
    }
    // The renderer goes before the context, because releasing GL objects needs the context they
    // were made in. The base class clears the scene last.
    void TearDown() override {
        renderer_.reset();
        context_.reset();
        platform::Screen::ResetForTests();
        VoxelKitTest::TearDown();
    }
    // Draws the current scene from wherever the main camera stands now and reads the picture back,
    // so each call is a separate snapshot; no time passes between two calls.
    platform::Texture Render() {
        renderer_->BeginFrame(kW, kH);
        renderer_->DrawScene();
        renderer_->EndFrame();
        return renderer_->ReadPixels();
    }
    struct Counts {
        int white = 0;   // trail quads (unlit white)
        int yellow = 0;  // the flying arrow
        std::set<int> blueShades;  // the melee torso's lit faces
    };
    // Sorts pixels by colour alone, reading four bytes each and ignoring the alpha. For example
    // (200, 180, 40) counts as yellow: r - b is 160, g - b is 140 and r - g is 20. White can't
    // also be yellow, as yellow needs blue below 60.
    static Counts Count(const platform::Texture& t) {
        Counts c;
        for (std::size_t i = 0; i + 3 < t.pixels.size(); i += 4) {
            const int r = t.pixels[i], g = t.pixels[i + 1], b = t.pixels[i + 2];
            if (r > 245 && g > 245 && b > 245) ++c.white;
            if (r > 120 && g > 100 && b < 60 && r - b > 90 && g - b > 70 && r - g < 40) ++c.yellow;
            // Dividing by 8 groups near-equal blues: 100 and 103 both fall in band 12, while 104
            // starts band 13. The set's size is thus the number of distinct brightness bands, not
            // of pixels.
            if (b > r + 40 && b > g + 20) c.blueShades.insert(b / 8);
        }
        return c;
    }

    // Declared before the renderer so that default destruction, which goes in reverse order, also
    // drops the renderer first.
    std::unique_ptr<platform::OffscreenContext> context_;
    std::unique_ptr<platform::Renderer> renderer_;
};

TEST_F(VoxelScreenshotTest, FixturesMidAttackFromBothSides) {
    GameMode();
    Object* board = platform::Scene::Current().CreateObject("Board");
    Object* light = platform::Scene::Current().CreateObject("Directional Light");
    light->transform().SetEulerAngles({40, 200, 0});
    light->AddComponent<platform::Light>()->intensity = 1.0f;
    Object* cam = platform::Scene::Current().CreateObject("Main Camera");
    auto* camera = cam->AddComponent<platform::Camera>();
    camera->isMain = true;
    camera->backgroundColor = {0.12f, 0.12f, 0.16f, 1};

    const struct {
        const char* key;
        float x;
    } heroes[] = {{"character_melee", -2.2f}, {"character_ranged", 0.0f}, {"character_borrower", 2.2f}};
    std::vector<CEasySkeleton*> skeletons;
    for (const auto& h : heroes) {
        Object* o = Spawn(h.key, board);
        o->transform().SetLocalPosition({h.x, 0, 0});
        o->transform().SetLocalEulerAngles({0, -25, 0});
        skeletons.push_back(o->GetComponent<CEasySkeleton>());
    }
    Frames(1);
    // The archer first, so its arrow is out while the swords swing.
    int landed = 0;
    // The item is cast only once the event's name has matched, since any_cast throws on a wrong
    // type. The lambdas hold landed by reference, so it must outlive the attack.
    skeletons[1]->DoAction("attack", false, [&](std::any event, std::any item) {
        if (std::any_cast<std::string>(event) != "OnShootPoint") return;
        std::any_cast<CEasySkeletonShootItem*>(item)->Shoot({6, 2, -2}, [&] { ++landed; },
                                                             &board->transform());
    });
    // The two waits are tuned together. If Sec(0.3f) gives 0.3 at speed rate 1, this one is 36 -
    // 16 = 20 frames and the next is 18 + 8 = 26, which puts the archer 46 frames into the attack
    // and the swords 26. Changing either moves the moment the pictures show.
    Frames(static_cast<int>(CAniTime::Sec(0.3f) * 2 / kFrame) - 16);
    skeletons[0]->DoAction("attack", false, nullptr);
    skeletons[2]->DoAction("attack", false, nullptr);
    Frames(static_cast<int>(CAniTime::Sec(0.3f) / kFrame) + 8);
    // Both guards stop the test before rendering if the moment was missed: with the arrow landed
    // or no trail quad alive, the colour counts below would say nothing about drawing.
    ASSERT_EQ(landed, 0);
    ASSERT_GT(CMeshTrialFull::liveCount, 0);

    // From the front, then from behind.
    cam->transform().SetPosition({0, 3.0f, 10.5f});
    // Turned by 180 to face the heroes from positive z; the view from negative z needs no turn.
    // Over 10.5 units a tilt of 10 degrees drops about 1.85, so from height 3 the centre of the
    // view passes the heroes at about 1.15.
    cam->transform().SetEulerAngles({10, 180, 0});
    const platform::Texture front = Render();
    cam->transform().SetPosition({0, 3.0f, -10.5f});
    cam->transform().SetEulerAngles({10, 0, 0});
    const platform::Texture back = Render();

    platform::Texture both;
    both.width = kW * 2;
    both.height = kH;
    both.pixels.resize(static_cast<std::size_t>(both.width) * kH * 4);
    // Joins the pictures row by row, front on the left. A joined row is 720 pixels, so the back
    // half starts 360 pixels, or 1440 bytes, into each row; row 1 of the back picture lands at
    // byte (720 + 360) * 4 = 4320.
    for (int y = 0; y < kH; ++y) {
        std::copy_n(&front.pixels[static_cast<std::size_t>(y) * kW * 4], kW * 4,
                    &both.pixels[static_cast<std::size_t>(y) * both.width * 4]);
        std::copy_n(&back.pixels[static_cast<std::size_t>(y) * kW * 4], kW * 4,
                    &both.pixels[(static_cast<std::size_t>(y) * both.width + kW) * 4]);
    }
    const std::string path =
        (std::filesystem::temp_directory_path() / "voxel_mid_attack.png").string();
    // Written before the colour checks, so a run that fails them still leaves a picture to look
    // at. The name is fixed, and a later run replaces it.
    EXPECT_TRUE(platform::WritePng(path, both));
    std::printf("screenshot: %s\n", path.c_str());

    const Counts f = Count(front), b = Count(back);
    EXPECT_GT(f.white, 30) << "trail from the front";
    EXPECT_GT(b.white, 30) << "trail from behind";
    EXPECT_GT(f.yellow, 10) << "arrow in flight";
    EXPECT_GE(f.blueShades.size(), 3u) << "lit faces differ in brightness";
}

}  // namespace
