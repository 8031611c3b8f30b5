/*
 * Loads each kind of resource from a temporary data folder and checks what comes back for good,
 * broken and absent files. Every test works on its own copy of the fixtures, so it can add files
 * without touching the originals. The loader's root and cache are shared by the process and are
 * reset around each test. A refused load answers null and leaves a log line, so tests that check
 * the message start their capture before the call.
 */
#include "platform/assets/Assets.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Scene.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// A temporary data folder holding a copy of the asset fixtures.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::ResetForTests();
        // Seed and test name together give each test a folder of its own.
        root = fs::temp_directory_path() /
               ("assets_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left, so old files cannot pass for
        // fixtures.
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(fs::path(CARDGAME_TEST_FIXTURES) / "assets", root, fs::copy_options::recursive);
        Assets::SetDataRoot(root);
    }
    void TearDown() override {
        // The loader lets go of its resources before their files are deleted.
        Assets::ResetForTests();
        fs::remove_all(root);
    }
    // Writes a short sine tone as a sound file of the given libsndfile format.
    void WriteTone(const std::string& relative, int format, int frames = 800) {
        fs::create_directories((root / relative).parent_path());
        SF_INFO info{};
        info.channels = 1;
        info.samplerate = 8000;
        info.format = format;
        SNDFILE* f = sf_open((root / relative).string().c_str(), SFM_WRITE, &info);
        // A fatal assertion returns from this helper alone, which is why it has to be void. The
        // calling test goes on.
        ASSERT_TRUE(f) << sf_strerror(nullptr);
        std::vector<short> s(frames);
        // The peak of 8000 stays well inside the range of a 16-bit sample.
        for (int i = 0; i < frames; ++i) s[i] = short(8000 * std::sin(i * 0.3));
        sf_writef_short(f, s.data(), frames);
        sf_close(f);
    }
    fs::path root;
};

TEST_F(AssetsTest, PathsThatLeaveTheDataFolderAreRefused) {
    LogCapture log;
    // Covers an absolute path, climbing out directly, climbing out through a folder, backslashes
    // and a drive letter. "Txts/../../x" goes one level down and two up, so it ends outside the
    // root even though it starts inside.
    for (const char* bad : {"/etc/passwd", "../outside", "Txts/../../x", "a\\..\\b", "C:/x", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Assets::Resolve(bad, ".txt").has_value());
        EXPECT_EQ(Assets::LoadText(bad), nullptr);
    }
    EXPECT_TRUE(log.Contains("refused"));
    // Dots inside names are fine.
    EXPECT_EQ(*Assets::Resolve("Txts/a..b", ".txt"), root / "Txts/a..b.txt");
}

TEST_F(AssetsTest, TextIsReadWhole) {
    auto t = Assets::LoadText("Txts/hello");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, "hello");
    EXPECT_EQ(t->text, "line one\n中文\n");
}

TEST_F(AssetsTest, MissingResourcesAnswerNullWithALog) {
    LogCapture log;
    EXPECT_EQ(Assets::LoadText("Txts/none"), nullptr);
    EXPECT_EQ(Assets::LoadSprite("Sprites/none"), nullptr);
    EXPECT_EQ(Assets::LoadSprite("Sprites/broken"), nullptr);
    EXPECT_EQ(Assets::LoadTemplate("Prefabs/none"), nullptr);
    EXPECT_EQ(Assets::LoadAudioClip("sounds/none"), nullptr);
    EXPECT_EQ(Assets::LoadSpriteAtlas("NoAtlas"), nullptr);
    EXPECT_EQ(Assets::LoadMaterial("Materials/none"), nullptr);
    EXPECT_EQ(Assets::LoadMaterial("Materials/broken"), nullptr);
    EXPECT_TRUE(log.Contains("Txts/none"));
    EXPECT_TRUE(log.Contains("sounds/none"));
    EXPECT_TRUE(log.Contains("Sprites/broken"));
    // Failed loads leave nothing in the cache that counts as loaded.
    EXPECT_EQ(Assets::LoadedCount(), 0u);
}

TEST_F(AssetsTest, SpriteIsTheWholeImage) {
    auto s = Assets::LoadSprite("Sprites/icon");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "icon");
    ASSERT_TRUE(s->texture);
    EXPECT_EQ(s->texture->width, 3);
    EXPECT_EQ(s->texture->height, 2);
    EXPECT_EQ(s->rect, glm::vec4(0, 0, 3, 2));
    // Pixel (2, 1): r = 20, g = 20, b = 30.
    const uint8_t* px = &s->texture->pixels[(1 * 3 + 2) * 4];
    // The offset is (1 * 3 + 2) * 4 = 20: one full row of three pixels, two more pixels, four
    // bytes each.
    EXPECT_EQ(px[0], 20);
    EXPECT_EQ(px[1], 20);
    EXPECT_EQ(px[2], 30);
    EXPECT_EQ(px[3], 255);
}

TEST_F(AssetsTest, AtlasFindsSpritesByName) {
    LogCapture log;
    auto a = Assets::LoadSpriteAtlas("SpriteAtlas1001");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "SpriteAtlas1001");
    // Names come in the order of the index. The entry listed twice appears once, and the refused
    // "outside" does not appear.
    EXPECT_EQ(a->names(), (std::vector<std::string>{"red", "green"}));
    auto green = a->GetSprite("green");
    ASSERT_TRUE(green);
    EXPECT_EQ(green->texture, a->page());
    EXPECT_EQ(green->rect, glm::vec4(4, 0, 4, 8));
    EXPECT_EQ(green->border, glm::vec4(1, 2, 1, 2));
    EXPECT_EQ(green->pivot, glm::vec2(0, 1));
    EXPECT_EQ(green->pixelsPerUnit, 50.0f);
    // The rectangle holds a corner and a size, but uv holds two corners. On a page 8 wide, x from
    // 4 to 8 becomes 0.5 to 1.
    EXPECT_EQ(green->uv(), glm::vec4(0.5f, 0, 1, 1));
    EXPECT_EQ(a->GetSprite("red")->rect, glm::vec4(0, 0, 4, 8));  // the first of two entries
    // This name is in the index but was refused with a log line, while "blue" below is simply
    // unknown. Both answer null.
    EXPECT_EQ(a->GetSprite("outside"), nullptr);
    EXPECT_EQ(a->GetSprite("blue"), nullptr);
    EXPECT_TRUE(log.Contains("outside"));
    EXPECT_TRUE(log.Contains("listed twice"));
}

TEST_F(AssetsTest, AtlasIndexThatIsNotJsonIsRefused) {
    LogCapture log;
    EXPECT_EQ(SpriteAtlas::Parse("x", nullptr, "{ nope"), nullptr);
    // Valid JSON, but "sprites" is a number rather than a list, so it is refused like text that
    // does not parse.
    EXPECT_EQ(SpriteAtlas::Parse("x", nullptr, R"({"sprites": 3})"), nullptr);
    EXPECT_TRUE(log.Contains("not valid"));
}

TEST_F(AssetsTest, TemplatesInstantiateFromTheirFile) {
    auto t = Assets::LoadTemplate("Prefabs/box");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name(), "box");
    EXPECT_TRUE(t->Child("lid"));
}

TEST_F(AssetsTest, AudioClipsDecodeAndFollowTheExtensionOrder) {
    // The files have different lengths, so the frame count alone tells which one was decoded.
    WriteTone("sounds/a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 800);
    WriteTone("sounds/a.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1600);
    WriteTone("sounds/b.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 400);
    auto a = Assets::LoadAudioClip("sounds/a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "a");
    EXPECT_EQ(a->frames(), 1600u);  // the .ogg comes first
    EXPECT_EQ(a->sampleRate, 8000);
    // 1600 frames at 8000 a second last 0.2 s.
    EXPECT_NEAR(a->length(), 0.2f, 1e-4f);
    // Empties the cache, so the next request cannot be answered with the .ogg clip loaded above.
    // The root is then set again.
    Assets::ResetForTests();
    Assets::SetDataRoot(root);
    EXPECT_EQ(Assets::LoadAudioClip("sounds/a", ".wav")->frames(), 800u);
    auto b = Assets::LoadAudioClip("sounds/b", ".mp3");  // preferred missing: the others
    ASSERT_TRUE(b);
    EXPECT_EQ(b->frames(), 400u);
}

TEST_F(AssetsTest, MaterialsCarryTheirShaderAndParameters) {
    auto m = Assets::LoadMaterial("Materials/ImagePureColor");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "ImagePureColor");
    EXPECT_EQ(m->shader, "UI/PureColor");
    EXPECT_EQ(m->floats.at("strength"), 0.5f);
    EXPECT_EQ(m->colors.at("tint"), glm::vec4(1, 0, 0, 1));
    // The material carries the texture's resource path, not a loaded image.
    EXPECT_EQ(m->textures.at("main"), "Sprites/icon");
}

TEST_F(AssetsTest, ShadersAreFoundByRegisteredName) {
    LogCapture log;
    // A shader is found only after its name has been registered. No file is read for it here.
    Assets::RegisterShader("UI/PureColor");
    auto s = Assets::FindShader("UI/PureColor");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "UI/PureColor");
    EXPECT_EQ(Assets::FindShader("UI/Unknown"), nullptr);
    EXPECT_TRUE(log.Contains("UI/Unknown"));
}

TEST_F(AssetsTest, LoadsAreSharedAndUnusedOnesUnload) {
    auto first = Assets::LoadSprite("Sprites/icon");
    EXPECT_EQ(Assets::LoadSprite("Sprites/icon"), first);
    auto text = Assets::LoadText("Txts/hello");
    text.reset();
    // Dropping the last outside reference does not unload the text: the cache keeps it until
    // UnloadUnused is called.
    EXPECT_EQ(Assets::LoadedCount(), 2u);
    EXPECT_EQ(Assets::UnloadUnused(), 1u);  // the text; the sprite is still held
    EXPECT_EQ(Assets::LoadedCount(), 1u);
    // The sprite kept its place through the unload, so the same object comes back rather than a
    // second copy.
    EXPECT_EQ(Assets::LoadSprite("Sprites/icon"), first);
}

}  // namespace

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Makes the parent folders first, since a stream cannot create them. Binary mode writes the text
// byte for byte.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST_F(AssetsTest, MeshesLoadWithTheirListsAndBounds) {
    WriteFile(root / "VoxOutput/cube.mesh.json", R"({
        "vertices": [[0,0,0],[2,0,0],[2,4,0],[0,4,0]],
        "triangles": [0,2,1, 0,3,2],
        "colors": [[1,0,0,1],[1,0,0,1],[1,0,0,1],[1,0,0,1]]})");
    auto mesh = Assets::LoadMesh("VoxOutput/cube");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, "cube");
    EXPECT_EQ(mesh->vertices().size(), 4u);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 2, 1, 0, 3, 2}));
    EXPECT_EQ(mesh->colors()[2], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh->normals().size(), 4u);  // computed when the file has none
    // The corners run from 0 to 2 in x and 0 to 4 in y, so the middle is (1, 2, 0) and the size
    // (2, 4, 0).
    EXPECT_EQ(mesh->bounds().center, glm::vec3(1, 2, 0));
    EXPECT_EQ(mesh->bounds().size(), glm::vec3(2, 4, 0));
    EXPECT_EQ(Assets::LoadMesh("VoxOutput/cube"), mesh);  // shared
}

TEST_F(AssetsTest, BrokenMeshFilesAreNullWithALog) {
    // Beyond the marked cases: index 3 with only vertices 0 to 2, a vertex of two numbers, one
    // normal for three vertices, an index that is not whole, and no triangle list. Each one
    // refuses the whole mesh instead of loading part of it.
    const char* cases[] = {
        R"({"vertices": [[0,0,0],[1,0,0],[1,1,0]], "triangles": [0,1)",    // truncated
        R"({"vertices": [[0,0,0],[1,0,0],[1,1,0]], "triangles": [0,1]})",  // not whole triples
        R"({"vertices": [[0,0,0],[1,0,0],[1,1,0]], "triangles": [0,1,3]})",
        R"({"vertices": [[0,0,0],[1,0],[1,1,0]], "triangles": [0,1,2]})",
        R"({"vertices": [[0,0,0],[1,0,0],[1,1,0]], "triangles": [0,1,2], "normals": [[0,0,1]]})",
        R"({"vertices": [[0,0,0],[1,0,0],[1,1,0]], "triangles": [0,1.5,2]})",
        R"({"vertices": [[0,0,0],[1,0,0],[1,1,0]]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Every case reuses the same file name, so the loader starts afresh each time and reads
        // the new text.
        Assets::ResetForTests();
        Assets::SetDataRoot(root);
        WriteFile(root / "VoxOutput/bad.mesh.json", text);
        // Opened anew for each case, so a message from the case before cannot satisfy the check.
        LogCapture log;
        EXPECT_EQ(Assets::LoadMesh("VoxOutput/bad"), nullptr);
        EXPECT_TRUE(log.Contains("VoxOutput/bad"));
    }
}

TEST_F(AssetsTest, MeshRendererTemplateFieldsNameTheMeshAndMaterialFiles) {
    // The fixture resets only Assets, so a test that creates objects clears the scene itself, here
    // and at its end.
    Scene::ResetForTests();
    WriteFile(root / "VoxOutput/tri.mesh.json",
              R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2]})");
    WriteFile(root / "Materials/vox.mat.json", R"({"shader": "Mobile/Diffuse"})");
    auto t = Template::Parse(R"({"name": "m", "children": [
        {"name": "ok", "components": [{"type": "MeshRenderer",
            "fields": {"mesh": "VoxOutput/tri", "material": "Materials/vox"}}]},
        {"name": "lost", "components": [{"type": "MeshRenderer",
            "fields": {"mesh": "VoxOutput/none", "material": "Materials/none"}}]}]})",
                             "m");
    LogCapture log;
    // The files named in the fields are looked up while the objects are built, so the capture has
    // to be running by now.
    Object* o = Instantiate(*t);
    auto* ok = o->Find("ok")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(ok->mesh);
    // The renderer shares the cached mesh instead of holding a copy of its own.
    EXPECT_EQ(ok->mesh, Assets::LoadMesh("VoxOutput/tri"));
    EXPECT_EQ(ok->meshPath, "VoxOutput/tri");
    EXPECT_EQ(ok->sharedMaterial()->name, "vox");
    auto* lost = o->Find("lost")->GetComponent<MeshRenderer>();
    // A missing file leaves the component in place with an empty mesh. The path from the template
    // is kept, so it still shows what was asked for.
    EXPECT_FALSE(lost->mesh);
    EXPECT_EQ(lost->materialPath, "Materials/none");
    EXPECT_TRUE(log.Contains("VoxOutput/none"));
    EXPECT_TRUE(log.Contains("Materials/none"));
    Scene::ResetForTests();
}

}  // namespace
