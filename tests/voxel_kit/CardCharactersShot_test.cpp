// Off-screen pictures of the staged voxel data: every card's character at rest and
// mid-attack, each scenery theme under the card battle's camera, lit tops, grey mode.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "core/CUtilCamera.h"
#include "platform/assets/Image.h"
#include "design_data/CDesignData.h"
#include "design_data/CDesignTables.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Light.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"
#include "tests/voxel_kit/VoxelKitFixture.h"
#include "ui/CUtilUI.h"

namespace {

using platform::Object;

// Measure compares pixels with this colour, so a camera whose picture is measured must clear to
// it.
constexpr glm::vec4 kBackground{0.12f, 0.12f, 0.16f, 1.0f};

struct Stats {
    int figure = 0;  // pixels that are not background
    int clear = 0;   // figure pixels of a clear colour (no channel-less dark)
    int grey = 0;    // figure pixels with r = g = b (within 2)
    double lum = 0;  // mean luminance of the figure pixels
};

// Walks the picture four bytes at a time and ignores alpha. The luminance is first a sum and
// becomes a mean at the end, and a picture of bare background gives zero in each field.
Stats Measure(const platform::Texture& t) {
    Stats s;
    // Rounds each channel to the nearest byte: 0.12 * 255 + 0.5 is 31.1 and gives 31, while 0.16
    // gives 41 for blue.
    const int br = static_cast<int>(kBackground.r * 255 + 0.5f), bg = static_cast<int>(kBackground.g * 255 + 0.5f),
              bb = static_cast<int>(kBackground.b * 255 + 0.5f);
    for (std::size_t i = 0; i + 3 < t.pixels.size(); i += 4) {
        const int r = t.pixels[i], g = t.pixels[i + 1], b = t.pixels[i + 2];
        // The differences of the three channels are added up, so (35, 35, 45) is 12 away and still
        // counts as background. A figure's pixels this close to the background are left out too.
        if (std::abs(r - br) + std::abs(g - bg) + std::abs(b - bb) <= 12) continue;
        ++s.figure;
        const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
        if (hi >= 80) ++s.clear;  // not dark or muddy
        if (hi - lo <= 2) ++s.grey;
        s.lum += 0.299 * r + 0.587 * g + 0.114 * b;
    }
    // An empty picture would otherwise divide by zero.
    if (s.figure) s.lum /= s.figure;
    return s;
}

// Stages the game data, a light and a main camera in front of an off-screen renderer. SetUp leaves
// the camera without a pose, so each test has to place and aim it before it draws.
class VoxelDataShotTest : public VoxelKitTest {
protected:
    void SetUp() override {
        VoxelKitTest::SetUp();
        std::string error;
        context_ = platform::OffscreenContext::Create(&error);
        // Skipping here ends SetUp and leaves out the test body, but TearDown still runs, so it
        // has to cope with a renderer that was never made.
        if (!context_) GTEST_SKIP() << "no off-screen GL context: " << error;
        renderer_ = platform::Renderer::Create();
        ASSERT_NE(renderer_, nullptr);
        platform::Light::SetAmbientColor(platform::Light::kDefaultAmbient);
        GameModeOnStagedData();
        // The card battle's sun.
        platform::Scene::Current().CreateObject(CSunLight::kLightName)->AddComponent<platform::Light>();
        glm::vec3 p, e;
        float fov;
        CUtil::CardBattleCamera(p, e, fov);
        cam_ = platform::Scene::Current().CreateObject("Main Camera")->AddComponent<platform::Camera>();
        cam_->isMain = true;
        cam_->backgroundColor = kBackground;
    }
    void TearDown() override {
        // The renderer goes before the context, because releasing GL objects needs the context
        // they were made in.
        renderer_.reset();
        context_.reset();
        // Render changes the global screen size, which would otherwise carry over into later
        // tests.
        platform::Screen::ResetForTests();
        CDesignData::ClearAllTables();
        VoxelKitTest::TearDown();
    }
    // Draws the scene as it stands without moving time on; a test calls Frames first when a pose
    // has to advance. The size is set before the frame begins so that screen and picture agree.
    platform::Texture Render(int w, int h) {
        platform::Screen::SetSize(w, h);
        renderer_->BeginFrame(w, h);
        renderer_->DrawScene();
        renderer_->EndFrame();
        return renderer_->ReadPixels();
    }
    // Copies row by row at four bytes a pixel. Nothing is clipped, so the tile must fit inside the
    // sheet at x0, y0: a tile at x0 = 120 begins 480 bytes into its sheet row.
    static void Paste(platform::Texture& sheet, const platform::Texture& tile, int x0, int y0) {
        for (int y = 0; y < tile.height; ++y)
            std::copy_n(&tile.pixels[static_cast<std::size_t>(y) * tile.width * 4], tile.width * 4,
                        &sheet.pixels[(static_cast<std::size_t>(y0 + y) * sheet.width + x0) * 4]);
    }
    // Starts out opaque white, which is what cells without a picture keep, such as the end of a
    // last row that is not full.
    static platform::Texture Sheet(int w, int h) {
        platform::Texture t;
        t.width = w;
        t.height = h;
        t.pixels.assign(static_cast<std::size_t>(w) * h * 4, 255);
        return t;
    }
    // The name is fixed, so a later run writes to the same path, which is printed for whoever
    // wants to look at the picture.
    static void Save(const platform::Texture& t, const char* name) {
        const std::string path = (std::filesystem::temp_directory_path() / name).string();
        EXPECT_TRUE(platform::WritePng(path, t));
        std::printf("screenshot: %s\n", path.c_str());
    }

    // Declared ahead of the renderer, so that the members' own destruction, which runs in reverse,
    // also drops the context last.
    std::unique_ptr<platform::OffscreenContext> context_;
    std::unique_ptr<platform::Renderer> renderer_;
    // Only borrowed: the camera belongs to its object in the scene.
    platform::Camera* cam_ = nullptr;
};

TEST_F(VoxelDataShotTest, EveryCharacterAtRestAndMidAttack) {
    CDesignData::ClearAllTables();
    CDesignData::SetDataRoot(CARDGAME_TEST_DATA);
    CDesignData::LoadDesignData();
    ASSERT_FALSE(CCardDesignData::arrayDesignData.empty());
    constexpr int kW = 120, kH = 150, kCols = 12;
    const int count = static_cast<int>(CCardDesignData::arrayDesignData.size());
    // Rounds up to whole rows: 13 cards give (13 + 11) / 12 = 2.
    const int rows = (count + kCols - 1) / kCols;
    // The sheet has twice the rows, with the figures at rest in the upper half and their strikes
    // at the same places in the lower half.
    platform::Texture sheet = Sheet(kW * kCols, kH * rows * 2);
    // A three-quarter view of the front on the sun's side, framing about 2.5 units.
    const float yaw = 210.0f;
    const glm::vec3 facing(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw)));
    // For 210 degrees facing is about (-0.5, 0, -0.87), which puts the camera near (-3.2, 2.6,
    // -5.5).
    cam_->transform().SetPosition(facing * 6.4f + glm::vec3(0, 2.6f, 0));
    cam_->transform().LookAt({0, 1.1f, 0});
    cam_->fieldOfView = 36;
    int i = 0;
    for (const auto& [id, card] : CCardDesignData::arrayDesignData) {
        const std::string key = CUtil::SafeGetCharacterPrefabName(id);
        SCOPED_TRACE(key);
        Object* o = Spawn(key);
        ASSERT_NE(o, nullptr);
        o->transform().SetLocalEulerAngles({0, yaw, 0});
        Frames(1);
        const platform::Texture rest = Render(kW, kH);
        o->GetComponent<CEasySkeleton>()->DoAction("attack", false, nullptr);
        // Into the strike: past the wind-up frame.
        Frames(static_cast<int>(CAniTime::Sec(0.12f + 0.1f) * 60) + 2);
        const platform::Texture strike = Render(kW, kH);
        for (const auto* t : {&rest, &strike}) {
            const Stats s = Measure(*t);
            // A twelfth of 120 * 150 is 1500 pixels, and of 1500 figure pixels more than 900 would
            // have to be clear.
            EXPECT_GT(s.figure, kW * kH / 12) << "the figure stands out";
            EXPECT_GT(s.clear, s.figure * 6 / 10) << "mostly clear colours";
        }
        EXPECT_NE(rest.pixels, strike.pixels) << "the attack moves the figure";
        // Card 13 goes to column 1 of row 1, and its strike to the same column, rows further down.
        Paste(sheet, rest, (i % kCols) * kW, (i / kCols) * kH);
        Paste(sheet, strike, (i % kCols) * kW, (rows + i / kCols) * kH);
        // Removed at once, so that the next card's pictures show that card alone.
        platform::Scene::Current().DestroyImmediate(o);
        ++i;
    }
    Save(sheet, "voxel_characters.png");
}

TEST_F(VoxelDataShotTest, EachThemeStripWithCharactersUnderTheBattleCamera) {
    glm::vec3 pos, euler;
    float fov;
    // The position and angles are used as they come, while the field of view is replaced below.
    CUtil::CardBattleCamera(pos, euler, fov);
    cam_->transform().SetPosition(pos);
    cam_->transform().SetEulerAngles(euler);
    cam_->fieldOfView = 11;  // narrowed onto the strip, as the board's camera does
    constexpr int kW = 360, kH = 240;
    const char* themes[] = {"green", "sea", "desert", "rock", "snow", "lava"};
    platform::Texture sheet = Sheet(kW * 3, kH * 2);
    int n = 0;
    for (const char* theme : themes) {
        SCOPED_TRACE(theme);
        Object* strip = platform::Scene::Current().CreateObject("Planes");
        for (int t = 0; t < 5; ++t) {
            // Five tiles share four models, so the last one is 1001 again.
            const std::string k = std::to_string(1001 + t % 4);
            Object* tile = CUtil::InstantiateVox(std::string("plane_") + theme + "_" + k, &strip->transform());
            ASSERT_NE(tile, nullptr);
            // The tiles run along a diagonal from (-6, 0, 6) to (6, 0, -6).
            tile->transform().SetLocalPosition({(t - 2) * 3.0f, 0, (t - 2) * -3.0f});
            // Props stand only on the two end tiles, which leaves the middle three to the
            // characters.
            if (t == 0 || t == 4) {
                Object* prop = CUtil::InstantiateVox(std::string("planeitem_") + theme + "_" + k, &strip->transform());
                ASSERT_NE(prop, nullptr);
                prop->transform().SetLocalPosition({(t - 2) * 3.0f, 0, (t - 2) * -3.0f});
            }
        }
        for (int c = 0; c < 3; ++c) {
            const char* keys[] = {"character_1001", "character_2003", "character_5001"};
            // Adding n shifts the line-up with each theme: the second one starts with
            // character_2003.
            Object* hero = Spawn(keys[(c + n) % 3], strip);
            ASSERT_NE(hero, nullptr);
            hero->transform().SetLocalPosition({(c - 1) * 3.0f, 0, (c - 1) * -3.0f});
            hero->transform().SetLocalScale(glm::vec3(0.75f));
            hero->transform().SetLocalEulerAngles({0, 225, 0});  // facing the camera
        }
        Frames(1);
        const platform::Texture shot = Render(kW, kH);
        const Stats s = Measure(shot);
        EXPECT_GT(s.figure, kW * kH / 10);
        EXPECT_GT(s.clear, s.figure * 6 / 10);
        // Six themes fill three columns and two rows, so theme 4 lands in column 1 of row 1.
        Paste(sheet, shot, (n % 3) * kW, (n / 3) * kH);
        // Tiles, props and characters were all made under the strip, so this one call clears the
        // stage for the next theme.
        platform::Scene::Current().DestroyImmediate(strip);
        ++n;
    }
    Save(sheet, "voxel_themes.png");
}

TEST_F(VoxelDataShotTest, TopsAreLighterThanSidesAndGreyModeIsGrey) {
    // One white cube of the test marker's grid format, seen from above and from each side.
    Object* cube = CUtil::InstantiateVox("__test_item__", nullptr);
    ASSERT_NE(cube, nullptr);
    Frames(1);
    constexpr int kS = 64;
    cam_->fieldOfView = 20;
    cam_->transform().SetPosition({0, 6, 0});
    cam_->transform().LookAt({0, 0.25f, 0});
    const Stats top = Measure(Render(kS, kS));
    // A mean over a handful of pixels would say little, so the reference picture needs more than
    // 50 before the sides are compared with it.
    ASSERT_GT(top.figure, 50);
    // Each camera is level with the point it looks at, so it sees a side straight on.
    for (glm::vec3 side : {glm::vec3(6, 0.25f, 0), glm::vec3(-6, 0.25f, 0), glm::vec3(0, 0.25f, 6),
                           glm::vec3(0, 0.25f, -6)}) {
        // Gives 6, -6, 60 and -60, a different number for each side in a failure message.
        SCOPED_TRACE(side.x + side.z * 10);
        cam_->transform().SetPosition(side);
        cam_->transform().LookAt({0, 0.25f, 0});
        const Stats s = Measure(Render(kS, kS));
        ASSERT_GT(s.figure, 50) << "the side face is drawn (its front looks out)";
        EXPECT_GT(top.lum, s.lum + 5);
    }
    // The cube has to go before the character is measured, or its pixels would count as part of
    // the figure.
    platform::Scene::Current().DestroyImmediate(cube);

    // Grey mode on a character: every figure pixel has r = g = b.
    Object* hero = Spawn("character_1005");
    ASSERT_NE(hero, nullptr);
    Frames(1);
    hero->transform().SetLocalEulerAngles({0, 210, 0});
    cam_->transform().SetPosition({-3, 2, -5.2f});
    cam_->transform().LookAt({0, 1.1f, 0});
    cam_->fieldOfView = 36;
    const Stats colour = Measure(Render(96, 128));
    // Shows that the character has colour to lose; if it were grey from the start, the check after
    // SetGray would prove nothing.
    EXPECT_LT(colour.grey, colour.figure / 2);
    // As the battle greys a hero: every mesh renderer object under it.
    for (auto* r : hero->GetComponentsInChildren<platform::MeshRenderer>()) CUtil::SetGray(&r->object(), true);
    const Stats grey = Measure(Render(96, 128));
    // Guards the equality below, which a picture without a figure would pass as 0 == 0.
    ASSERT_GT(grey.figure, 500);
    EXPECT_EQ(grey.grey, grey.figure);
}

TEST_F(VoxelDataShotTest, ShotsGoIntoTheOutputFolderThroughATemporaryFile) {
    // The process id keeps test runs going on at the same time out of each other's folder, and a
    // leftover folder with the same id is emptied first.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vox_author_out_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The output folder is a static shared by the whole process, so the old value is kept and put
    // back at the end.
    const std::string saved = CEasySkeleton::editOutputFolder;
    CEasySkeleton::editOutputFolder = dir.string();
    platform::Screen::SetSize(64, 48);
    Object* hero = Spawn("character_1001");
    ASSERT_NE(hero, nullptr);
    Frames(1);
    cam_->transform().SetPosition({-3, 2, -5.2f});
    cam_->transform().LookAt({0, 1.1f, 0});
    EXPECT_TRUE(CEasySkeleton::TakeShot(cam_, "shot.png"));
    EXPECT_TRUE(CEasySkeleton::CutScreen(hero->GetComponent<CEasySkeleton>(), "cut.png"));
    // Joined to the folder, this name would land one level above it; the call has to report
    // failure, and the parent folder is checked below.
    EXPECT_FALSE(CEasySkeleton::TakeShot(cam_, "../escape.png"));
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) files.insert(e.path().filename().string());
    // Comparing the whole set also shows that no temporary file stays behind.
    EXPECT_EQ(files, (std::set<std::string>{"cut.png", "shot.png"}));
    auto shot = platform::LoadImageFile((dir / "shot.png").string(), "shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width, 64);
    EXPECT_GT(Measure(*shot).figure, 50);
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.png"));
    CEasySkeleton::editOutputFolder = saved;
    std::filesystem::remove_all(dir);
}

}  // namespace
