/*
 * Saves a live object tree with WriteTemplateFile, reads it back with Template::LoadFile, builds
 * it again with Instantiate and compares the result with the values set in code. The component
 * types are registered for reading, and those that should appear in the file have a writer
 * registration as well. Objects live in the scene that Scene::Current() returns, which the fixture
 * resets around each test. A further test hands the writer a path whose directory does not exist.
 */
#include "platform/scene/TemplateWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

// The gap in the numbers makes Angry's value 3 differ from its position 1, so a round trip that
// kept the position would not give Angry back.
enum class Mood { Calm = 0, Angry = 3 };

// The test gives each field a value other than its default, so a field lost on the way out or back
// shows up as a mismatch. The link named outside is the exception: it is expected to come back
// empty.
class Saved : public Component {
public:
    int count = 0;
    float speed = 1.0f;
    bool on = false;
    Mood mood = Mood::Calm;
    std::string title;
    glm::vec3 offset{0.0f};
    glm::ivec2 cell{0};
    glm::quat turn{1, 0, 0, 0};
    std::vector<glm::vec3> path;
    Handle<Object> target;
    Handle<Object> outside;
    // The words "class Mark" declare the type here, ahead of its definition further down.
    Handle<class Mark> mark;
    std::vector<Handle<Object>> items;
};

// Registered for templates but not for saving: left out of saved files.
class Helper : public Component {};

class Mark : public Component {
public:
    std::string text;
};

// One list feeds both the reader and the writer registration, so the two cannot name different
// fields. A new member of Saved takes part in the round trip only once it is added here.
#define SAVED_FIELDS                                                             \
    t.Field("count", &Saved::count);                                             \
    t.Field("speed", &Saved::speed);                                             \
    t.Field("on", &Saved::on);                                                   \
    t.Field("mood", &Saved::mood);                                               \
    t.Field("title", &Saved::title);                                             \
    t.Field("offset", &Saved::offset);                                           \
    t.Field("cell", &Saved::cell);                                               \
    t.Field("turn", &Saved::turn);                                               \
    t.Field("path", &Saved::path);                                               \
    t.Field("target", &Saved::target);                                           \
    t.Field("outside", &Saved::outside);                                         \
    t.Field("mark", &Saved::mark);                                               \
    t.Field("items", &Saved::items)

PLATFORM_COMPONENT(Saved, "WriterTestSaved", SAVED_FIELDS);
PLATFORM_COMPONENT_WRITER(Saved, "WriterTestSaved", SAVED_FIELDS);
PLATFORM_COMPONENT(Helper, "WriterTestHelper");
PLATFORM_COMPONENT(Mark, "WriterTestMark", t.Field("text", &Mark::text));
PLATFORM_COMPONENT_WRITER(Mark, "WriterTestMark", t.Field("text", &Mark::text));

class TemplateWriterTest : public ::testing::Test {
protected:
    void SetUp() override { Scene::ResetForTests(); }
    void TearDown() override { Scene::ResetForTests(); }
};

// A live tree made in code is saved, read back and built again: every field,
// transform, flag and link inside the tree comes back as it was.
TEST_F(TemplateWriterTest, ASavedTreeBuildsBackWithItsFieldsTransformsAndLinks) {
    Scene& s = Scene::Current();
    // A root of its own, not a child of "trail", so a link to it leaves the tree being saved.
    Object* elsewhere = s.CreateObject("elsewhere");
    Object* root = s.CreateObject("trail");
    root->transform().SetLocalPosition({1, 2, 3});
    root->transform().SetLocalEulerAngles({0, 90, 0});
    root->transform().SetLocalScale({2, 2, 2});
    Object* arm = s.CreateObject("arm", root);
    Object* tip = s.CreateObject("tip", arm);
    tip->transform().SetLocalPosition({0, 0.5f, -0.25f});
    Object* hidden = s.CreateObject("hidden", root);
    hidden->SetActive(false);
    auto* mark = tip->AddComponent<Mark>();
    mark->text = "刀光";
    // Disables the component while its object stays active, so the component's own flag has to be
    // stored apart from the object's.
    mark->SetEnabled(false);
    root->AddComponent<Helper>();
    auto* saved = root->AddComponent<Saved>();
    saved->count = -7;
    saved->speed = 0.25f;
    saved->on = true;
    saved->mood = Mood::Angry;
    saved->title = "加载中";
    saved->offset = {4, 5.5f, -6};
    saved->cell = {2, -1};
    saved->turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    saved->path = {{0, 0, 0}, {1, 2, 3}};
    saved->target = tip;
    saved->outside = elsewhere;
    saved->mark = mark;
    // Includes root itself, so a link from a component to its own object is covered along with
    // links to a child and a grandchild.
    saved->items = {root, arm, tip};

    const std::string file = (std::filesystem::temp_directory_path() / "writer_test.json").string();
    ASSERT_TRUE(WriteTemplateFile(*root, file));
    auto templ = Template::LoadFile(file);
    ASSERT_TRUE(templ);
    // The file can go as soon as it is loaded, since the checks below use only templ and the
    // objects built from it.
    std::filesystem::remove(file);

    const Json& node = templ->root();
    // Stops the test on a mismatch because the next check indexes the first entry. Helper was
    // added before Saved, yet with Helper left out entry 0 is Saved.
    ASSERT_EQ(node["components"].size(), 1u) << "the helper without a writer is left out";
    EXPECT_FALSE(node["components"][0]["fields"].contains("outside"))
        << "a link out of the tree is not kept";

    // The source tree is still alive at this point, so the checks below can tell a link to a
    // rebuilt object from one to its original.
    Object* back = Instantiate(*templ);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponent<Helper>(), nullptr);
    auto* b = back->GetComponent<Saved>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->count, -7);
    EXPECT_EQ(b->speed, 0.25f);
    EXPECT_TRUE(b->on);
    EXPECT_EQ(b->mood, Mood::Angry);
    EXPECT_EQ(b->title, "加载中");
    EXPECT_EQ(b->offset, glm::vec3(4, 5.5f, -6));
    EXPECT_EQ(b->cell, glm::ivec2(2, -1));
    // The dot product of two unit quaternions is 1 when they are equal and -1 when one is the
    // negated other, so this checks the sign as well as the rotation.
    EXPECT_NEAR(glm::dot(b->turn, saved->turn), 1.0f, 1e-6f);
    EXPECT_EQ(b->path, saved->path);
    // The object "elsewhere" still exists, so the handle is empty because the link was not saved,
    // not because its target is gone.
    EXPECT_FALSE(b->outside);

    Object* bArm = back->FindChild("arm");
    ASSERT_NE(bArm, nullptr);
    Object* bTip = bArm->FindChild("tip");
    ASSERT_NE(bTip, nullptr);
    // Must be the new tip below back, not the tip that the source component points to.
    EXPECT_EQ(b->target.Get(), bTip);
    ASSERT_EQ(b->items.size(), 3u);
    EXPECT_EQ(b->items[0].Get(), back);
    EXPECT_EQ(b->items[1].Get(), bArm);
    EXPECT_EQ(b->items[2].Get(), bTip);
    auto* bMark = bTip->GetComponent<Mark>();
    ASSERT_NE(bMark, nullptr);
    EXPECT_EQ(b->mark.Get(), bMark);
    EXPECT_EQ(bMark->text, "刀光");
    EXPECT_FALSE(bMark->enabled());

    EXPECT_EQ(back->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(back->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(back->transform().localScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(bTip->transform().localPosition(), glm::vec3(0, 0.5f, -0.25f));
    Object* bHidden = back->FindChild("hidden");
    ASSERT_NE(bHidden, nullptr);
    EXPECT_FALSE(bHidden->activeSelf());
    // Only "hidden" was switched off, so its flag must not spread to the sibling.
    EXPECT_TRUE(bArm->activeSelf());
}

TEST_F(TemplateWriterTest, AnUnwritablePathIsRefusedAndLeavesNoFile) {
    Object* root = Scene::Current().CreateObject("x");
    const auto dir = std::filesystem::temp_directory_path() / "writer_test_missing_dir";
    // Clears what an earlier run may have left, so the directory is certain to be missing.
    // Removing a path that does not exist is no error.
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(WriteTemplateFile(*root, (dir / "x.json").string()));
    // Without the directory there can be no file in it either. This also shows that the writer
    // does not create missing parent directories.
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
}  // namespace platform
