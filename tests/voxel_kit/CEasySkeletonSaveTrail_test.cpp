// Saving recorded trails as templates ("Save刀光") and building them back.

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"
#include "tests/voxel_kit/VoxelKitFixture.h"
#include "voxel_kit/CEasySkeletonFramePlayer.h"
#include "voxel_kit/CMeshTrail.h"

namespace {

namespace fs = std::filesystem;
using platform::Object;

// Each test runs in authoring mode with the static CEasySkeleton::editOutputFolder pointed at a
// temporary folder, which carries the process id so that parallel runs don't share files. The
// setting outlives a test, so TearDown must put the old value back; gtest calls TearDown even
// after a failed ASSERT in the test body.
class SaveTrailTest : public VoxelKitTest {
protected:
    void SetUp() override {
        VoxelKitTest::SetUp();
        AuthoringMode();
        savedFolder_ = CEasySkeleton::editOutputFolder;
        out_ = fs::temp_directory_path() / ("save_trail_test_" + std::to_string(::getpid()));
        // Files left by an earlier run under the same process id would falsify the checks for
        // existing files, so the folder is emptied first.
        fs::remove_all(out_);
        fs::create_directories(out_);
        CEasySkeleton::editOutputFolder = out_.string();
    }
    void TearDown() override {
        CEasySkeleton::editOutputFolder = savedFolder_;
        fs::remove_all(out_);
        VoxelKitTest::TearDown();
    }
    std::string savedFolder_;
    fs::path out_;
};

// Copies of one recorded quad's values. The save destroys the recorded objects, so the comparison
// afterwards can't read them.
struct Quad {
    glm::vec3 pos, euler, scale, top0, top1, bottom0, bottom1;
};

TEST_F(SaveTrailTest, ARecordedTrailSavesAsATrailPlayerOverItsQuadsAndLoadsBack) {
    Object* root = Spawn("character_melee");
    ASSERT_NE(root, nullptr);
    root->SetName("melee");
    Frames(1);
    auto* sk = root->GetComponent<CEasySkeleton>();
    auto* stick = root->GetComponentInChildren<CMeshTrailStick>();
    ASSERT_NE(stick, nullptr);
    // The recording is looked up by a name made of the character's name and these two indices,
    // melee_trail_4_6, and the saved file bears it too. They are set before the button starts the
    // recording.
    stick->appearIndex = 4;
    stick->disappearIndex = 6;
    ASSERT_TRUE(sk->EditPanelPress("Try刀光(attack)"));
    Frames(60 * 10);
    Object* rec = root->FindChild("melee_trail_4_6");
    ASSERT_NE(rec, nullptr);
    ASSERT_GT(rec->childCount(), 3u);
    std::vector<Quad> live;
    for (std::size_t i = 0; i < rec->childCount(); ++i) {
        const Object* q = rec->child(i);
        const auto* f = q->GetComponent<CMeshTrialFull>();
        ASSERT_NE(f, nullptr);
        live.push_back({q->transform().localPosition(), q->transform().localEulerAngles(),
                        q->transform().localScale(), f->ptTopOld, f->ptTopNow, f->ptBottomOld,
                        f->ptBottomNow});
    }

    // Destruction is seen through the handle, which turns false once the object is gone. rec
    // itself may still be read at the recorder check below, but not after the frame that follows
    // it.
    const platform::Handle<Object> recHandle(rec);
    const auto files = sk->EditSaveTrails();
    ASSERT_EQ(files, std::vector<std::string>{"Trails/melee_trail_4_6.json"});
    EXPECT_EQ(rec->GetComponent<CMeshTrailRecorder>(), nullptr) << "the recorder is removed at once";
    Frames(1);
    EXPECT_FALSE(recHandle) << "the saved object is destroyed";
    EXPECT_FALSE(sk->EditPanelPress("Save刀光")) << "nothing is left to save";
    EXPECT_FALSE(fs::exists(out_ / "Trails" / "melee_trail_4_6.json.tmp"));

    auto templ = platform::Template::LoadFile((out_ / files[0]).string());
    ASSERT_TRUE(templ);
    EXPECT_EQ(templ->name(), "melee_trail_4_6");
    Object* back = platform::Instantiate(*templ);
    ASSERT_NE(back, nullptr);
    auto* player = back->GetComponent<CMeshTrailPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->appearIndex, 4);
    EXPECT_EQ(player->disappearIndex, 6);
    EXPECT_EQ(back->GetComponent<CMeshTrailRecorder>(), nullptr);
    ASSERT_EQ(player->trails.size(), live.size()) << "the player runs over every recorded quad";
    for (std::size_t i = 0; i < live.size(); ++i) {
        SCOPED_TRACE(i);
        Object* q = player->trails[i].Get();
        // The player's references must lead to the new copy's own children, in the recorded order.
        ASSERT_EQ(q, back->child(i));
        EXPECT_FALSE(q->activeSelf()) << "hidden until played";
        const auto* f = q->GetComponent<CMeshTrialFull>();
        ASSERT_NE(f, nullptr);
        const Quad& l = live[i];
        for (const auto& [got, want] :
             {std::pair{f->ptTopOld, l.top0}, {f->ptTopNow, l.top1}, {f->ptBottomOld, l.bottom0},
              {f->ptBottomNow, l.bottom1}, {q->transform().localPosition(), l.pos},
              {q->transform().localScale(), l.scale}})
            EXPECT_LT(glm::length(got - want), 1e-4f);
        // Euler angles aren't compared directly, as different triples can mean one rotation, such
        // as 0 and 360 degrees. Both rotations are applied to the same vector and the results
        // compared.
        EXPECT_LT(glm::length(glm::quat(glm::radians(q->transform().localEulerAngles())) *
                                  glm::vec3(1, 2, 3) -
                              glm::quat(glm::radians(l.euler)) * glm::vec3(1, 2, 3)),
                  1e-3f);
    }
    // Played, each quad shows its mesh spanning the recorded corners.
    player->PlayOnce(0.1f);
    Frames(3);
    Object* first = player->trails[0].Get();
    ASSERT_TRUE(first->activeSelf());
    const auto* mr = first->GetComponent<platform::MeshRenderer>();
    ASSERT_NE(mr, nullptr);
    ASSERT_NE(mr->mesh, nullptr);
    ASSERT_EQ(mr->mesh->vertices().size(), 4u);
    // Vertex 2 has to be the ptTopOld corner, so a changed vertex order fails here even if the
    // corners themselves are right.
    EXPECT_LT(glm::length(mr->mesh->vertices()[2] - live[0].top0), 1e-4f);
}

TEST_F(SaveTrailTest, SavingRefusesNamesOutsideTheOutputFolder) {
    Object* o = platform::Scene::Current().CreateObject("trail_ok");
    struct Case {
        std::string objectName, subDir;
        bool ok;
    };
    // Object name and subfolder both become parts of the path, so only plain names pass:
    // separators, ".." and an absolute path are refused, and so is "melee(Clone)" with its
    // parentheses.
    const std::vector<Case> cases = {
        {"trail_ok", "Trails", true}, {"trail_ok", "..", false},     {"trail_ok", "a/b", false},
        {"trail_ok", "", false},      {"../up", "Trails", false},    {"melee(Clone)", "Trails", false},
        {"trail_ok", "/tmp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName + " in " + c.subDir);
        o->SetName(c.objectName);
        // The same object is saved again under new names, so SaveRegularPrefab has to leave it
        // alive, unlike EditSaveTrails with its recording.
        EXPECT_EQ(CEasySkeleton::SaveRegularPrefab(o, c.subDir), c.ok);
    }
    EXPECT_TRUE(fs::exists(out_ / "Trails" / "trail_ok.json"));
    EXPECT_FALSE(fs::exists(out_.parent_path() / "up.json"));
    EXPECT_FALSE(CEasySkeleton::SaveRegularPrefab(nullptr, "Trails"));
}

}  // namespace
