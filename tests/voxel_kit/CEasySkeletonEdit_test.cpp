// The authoring operations on the voxel fixtures, in authoring mode.

#include <gtest/gtest.h>

#include "tests/voxel_kit/VoxelKitFixture.h"
#include "voxel_kit/CEasySkeletonBone3.h"
#include "voxel_kit/CEasySkeletonFramePlayer.h"
#include "voxel_kit/CEditSceneAids.h"
#include "voxel_kit/CMeshTrail.h"

namespace {

using platform::Object;

// Puts each test in authoring mode and loads characters with the parts that the tests edit.
class SkeletonEditTest : public VoxelKitTest {
protected:
    void SetUp() override {
        VoxelKitTest::SetUp();
        AuthoringMode();
    }
    // The pointers are borrowed from the spawned object and are valid only while it lives.
    struct Character {
        Object* root;
        CEasySkeleton* sk;
        CEasySkeletonFramePlayer* fp;
    };
    // Uses EXPECT_NE because the ASSERT macros need a function that returns void. One frame runs
    // before the components are looked up.
    Character Load(const char* key) {
        Object* o = Spawn(key);
        EXPECT_NE(o, nullptr);
        Frames(1);
        return {o, o->GetComponent<CEasySkeleton>(), o->GetComponent<CEasySkeletonFramePlayer>()};
    }
};

TEST_F(SkeletonEditTest, FrameSelectionWrapsAndInsertOrRemoveKeepEveryListInStep) {
    Character c = Load("character_melee");
    ASSERT_EQ(c.fp->maxFrameCount, 8);
    // The index wraps by the frame count of 8, over more than one turn: -9 + 16 gives 7 and 17 -
    // 16 gives 1. Adding 8 only once would leave -9 at -1.
    for (auto [ask, got] : std::vector<std::pair<int, int>>{{-1, 7}, {8, 0}, {3, 3}, {-9, 7}, {17, 1}}) {
        c.fp->EditSetCurFrameIndex(ask);
        EXPECT_EQ(c.fp->curFrameIndex, got) << ask;
    }
    const auto bones = *c.sk->GetBones();
    const auto joints = *c.sk->GetJoints();
    ASSERT_FALSE(bones.empty());
    ASSERT_FALSE(joints.empty());
    // Copied by value, because the insert below shifts the list and a reference would then show
    // another frame.
    const glm::vec3 bone2 = bones[0]->poss[2];
    std::vector<std::size_t> rotsBefore;
    for (auto* j : joints) rotsBefore.push_back(j->rots.size());
    // The new frame takes index 2 with time 1 and a zero position or identity rotation, and the
    // old frame 2 becomes frame 3. Count, times, bones and joints must all grow together, or
    // playback would pair a time with the wrong pose.
    c.fp->EditInsertFrame(2);
    EXPECT_EQ(c.fp->maxFrameCount, 9);
    ASSERT_EQ(c.fp->frameTimes.size(), 9u);
    EXPECT_EQ(c.fp->frameTimes[2], 1.0f);
    for (auto* b : bones) {
        ASSERT_EQ(b->poss.size(), 9u);
        EXPECT_EQ(b->poss[2], glm::vec3(0));
    }
    EXPECT_EQ(bones[0]->poss[3], bone2) << "later frames move up one";
    int authored = 0;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (rotsBefore[i] < 3) continue;  // a list too short for the index is left alone
        ++authored;
        ASSERT_EQ(joints[i]->rots.size(), rotsBefore[i] + 1);
        EXPECT_EQ(joints[i]->rots[2], glm::quat(1, 0, 0, 0));
    }
    // Guards the loop above, which would also pass if it skipped every joint as too short.
    EXPECT_GE(authored, 2);
    c.fp->EditRemoveFrame(2);
    EXPECT_EQ(c.fp->maxFrameCount, 8);
    EXPECT_EQ(bones[0]->poss[2], bone2);

    // At least one frame stays.
    c.fp->maxFrameCount = 1;
    CDebug::Capture log;
    // Only maxFrameCount was lowered to 1, while frameTimes still holds 8 entries. The refusal
    // therefore follows the count, and the list must stay untouched.
    c.fp->EditRemoveFrame(0);
    EXPECT_TRUE(log.Contains("至少留一帧"));
    EXPECT_EQ(c.fp->frameTimes.size(), 8u);

    c.fp->EditCleanSettings();
    EXPECT_EQ(c.fp->maxFrameCount, 0);
    EXPECT_TRUE(c.fp->frameTimes.empty());
    EXPECT_EQ(c.fp->actAttack, "");
    EXPECT_EQ(c.fp->defaultAct, "");
    EXPECT_EQ(c.fp->speed, 0.0f);
    // With a count of 0 there is nothing to wrap by, so the request for 3 must end at 0.
    c.fp->EditSetCurFrameIndex(3);
    EXPECT_EQ(c.fp->curFrameIndex, 0) << "no frame to select";
}

TEST_F(SkeletonEditTest, BoneAndJointListOperations) {
    Character c = Load("character_melee");
    CEasySkeletonBone3* bone = (*c.sk->GetBones())[0];
    CEasySkeletonJoint* joint = (*c.sk->GetJoints())[0];
    const auto saved = bone->poss;
    // The list grows or shrinks at the end to the frame count; authored frames keep their place.
    for (std::size_t start : {0u, 3u, 11u}) {
        SCOPED_TRACE(start);
        // Start 0 gives eight zeros, start 3 keeps three sevens and adds five zeros, and start 11
        // loses its last three entries.
        bone->poss.assign(start, glm::vec3(7));
        bone->EditCheckDataSize();
        ASSERT_EQ(bone->poss.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(bone->poss[i], i < start ? glm::vec3(7) : glm::vec3(0)) << i;
    }
    // The authored positions are put back because the copy checks below compare against saved.
    bone->poss = saved;
    bone->EditCopyData(1, 5);
    EXPECT_EQ(bone->poss[5], saved[1]);
    bone->EditCopyData(1, 99);  // outside: nothing
    EXPECT_EQ(bone->poss.size(), 8u);
    // The bone takes its target frame from the player's current index, so this must be set before
    // cloning: frame 3 is copied onto frame 4.
    c.fp->curFrameIndex = 4;
    bone->EditClonePrevFrame();
    EXPECT_EQ(bone->poss[4], bone->poss[3]);
    // Overwrites the whole list with frame 0, including the frames changed just above.
    bone->EditCloneZeroFrame();
    for (const glm::vec3& p : bone->poss) EXPECT_EQ(p, saved[0]);
    // This sets the length as asked, without regard to the 8 frames of the player;
    // EditCheckDataSize is the call that goes back to the frame count.
    bone->EditSetDataArraySize(2);
    EXPECT_EQ(bone->poss.size(), 2u);

    joint->EditSetDataArraySize(10);
    // New joint entries are the identity rotation, written with w first in glm; a quaternion of
    // all zeros would be no rotation.
    EXPECT_EQ(joint->rots.back(), glm::quat(1, 0, 0, 0));
    joint->EditCheckDataSize();
    EXPECT_EQ(joint->rots.size(), 8u);

    // A pose stored and loaded at the current frame; frame 0 is never stored by the character.
    bone->EditSetDataArraySize(8);
    bone->transform().SetLocalPosition({0.5f, 1.5f, -0.25f});
    c.fp->curFrameIndex = 0;
    const glm::vec3 before0 = bone->poss[0];
    c.sk->EditSaveCurrentFrame();
    EXPECT_EQ(bone->poss[0], before0);
    c.fp->curFrameIndex = 3;
    joint->transform().SetLocalEulerAngles({0, 0, 30});
    c.sk->EditSaveCurrentFrame();
    EXPECT_EQ(bone->poss[3], glm::vec3(0.5f, 1.5f, -0.25f));
    // The angle passes through a quaternion and back, so it is compared with a tolerance, unlike
    // the position.
    EXPECT_NEAR(platform::Transform::EulerFromQuat(joint->rots[3]).z, 30.0f, 1e-3f);
    // Moved away first, so that the next check can only pass if the load really restores the
    // stored pose.
    bone->transform().SetLocalPosition({0, 0, 0});
    bone->EditLoadDataToTransform();
    EXPECT_EQ(bone->transform().localPosition(), glm::vec3(0.5f, 1.5f, -0.25f));
}

TEST_F(SkeletonEditTest, ABorrowerStoresOffsetsFromItsDependAndLinksToItsFrameCount) {
    Character c = Load("character_borrower");
    ASSERT_NE(c.sk->GetDependSkeleton(), nullptr);
    // Linking takes the frame count of 8 from the depend and pads the borrower's own shorter lists
    // to it.
    c.sk->EditFindDepend();
    EXPECT_EQ(c.fp->maxFrameCount, 8);
    ASSERT_EQ(c.fp->frameTimes.size(), 8u);
    EXPECT_EQ(c.fp->frameTimes[0], 9.0f) << "the own entry stays";
    EXPECT_EQ(c.fp->frameTimes[7], 0.0f) << "padded with 0";
    CEasySkeletonBone3* bone = (*c.sk->GetBones())[0];
    ASSERT_EQ(bone->poss.size(), 8u);
    EXPECT_EQ(bone->poss[7], glm::vec3(0));
    CEasySkeletonBone3* dep = c.sk->GetDependBone(bone->object().name());
    ASSERT_NE(dep, nullptr);
    c.fp->curFrameIndex = 2;
    // The pose is the depend's frame 2 plus 0.1 on x, so saving must store just (0.1, 0, 0).
    // Loading adds the depend's position again, which the last check confirms.
    bone->transform().SetLocalPosition(dep->poss[2] + glm::vec3(0.1f, 0, 0));
    bone->EditSaveTransformToData();
    EXPECT_NEAR(bone->poss[2].x, 0.1f, 1e-5f);
    EXPECT_NEAR(bone->poss[2].y, 0.0f, 1e-5f);
    bone->transform().SetLocalPosition({9, 9, 9});
    bone->EditLoadDataToTransform();
    EXPECT_NEAR(glm::length(bone->transform().localPosition() - dep->poss[2] - glm::vec3(0.1f, 0, 0)), 0.0f,
                1e-5f);
}

TEST_F(SkeletonEditTest, TrailRecordingCountsItsFramesAndRestoresTheSpeeds) {
    Character c = Load("character_melee");
    auto* stick = c.root->GetComponentInChildren<CMeshTrailStick>();
    ASSERT_NE(stick, nullptr);
    // The worked case: frames 0..8 of 0.2 s, a stick from 4 to 6 covers frames 3, 4 and 5.
    c.fp->actAttack = "0,8";
    // Nine entries match the range "0,8", whose end index is included.
    c.fp->frameTimes.assign(9, 0.2f);
    c.fp->maxFrameCount = 9;
    stick->appearIndex = 4;
    stick->disappearIndex = 6;
    EXPECT_NEAR(c.sk->EditTrailFullSeconds("attack"), 1.568f, 1e-4f);

    // A speed other than 1 tells restoring the authored value apart from simply resetting it to 1.
    c.fp->speed = 1.25f;  // authored, not 1
    const auto recs = c.sk->EditRecordTrail("attack");
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0]->name(), c.root->name() + "_trail_4_6");
    EXPECT_EQ(recs[0]->transform().parent(), &c.root->transform());
    EXPECT_EQ(c.fp->speed, 1.25f) << "the authored speed comes back";
    EXPECT_EQ(stick->secDisappear, 60.0f);
    EXPECT_EQ(stick->trailContainer.Get(), recs[0]);
    Frames(60 * 10);
    const auto* rec = recs[0]->GetComponent<CMeshTrailRecorder>();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->appearIndex, 4);
    EXPECT_GT(recs[0]->childCount(), 3u) << "the quads collect under the recorder and stay";
    // The handle is taken while the object lives and turns false once it is destroyed, which a raw
    // pointer could not show. The frame after the clean-up gives the removal time to happen.
    platform::Handle<Object> h(recs[0]);
    c.sk->EditCleanTrails();
    Frames(1);
    EXPECT_FALSE(h);

    const float y = c.root->transform().localEulerAngles().y;
    c.sk->EditTurnAngle();
    // Adding 720 keeps the difference positive before fmod: a turn from 0 to -90 gives 630, and so
    // 270, the same as a turn from 0 to 270.
    EXPECT_NEAR(std::fmod(c.root->transform().localEulerAngles().y - y + 720.0f, 360.0f), 270.0f, 1e-3f);
}

TEST_F(SkeletonEditTest, BuildingACharacterAndMeasuringModels) {
    CEasySkeleton* sk = CEasySkeleton::EditCreateSkeleton();
    ASSERT_NE(sk, nullptr);
    EXPECT_EQ(sk->object().name(), "skeleton");
    EXPECT_NE(sk->framePlayer.Get(), nullptr);
    EXPECT_NE(sk->voxLoader.Get(), nullptr);
    sk->EditCreateFramePlayer();  // already there: kept
    EXPECT_EQ(sk->object().GetComponents<CEasySkeletonFramePlayer>().size(), 1u);
    CEasySkeletonBone3* bone = sk->EditCreateBone3();
    Frames(1);
    EXPECT_EQ(bone->object().name(), "bone3");
    EXPECT_NE(bone->object().FindChild("j1"), nullptr);
    EXPECT_EQ(bone->joints.size(), 4u);

    // CUtil::InvalidPosition() in center is the sign that nothing was measured, both for an empty
    // name and for an unknown model. The real model below must give something else.
    glm::vec3 center, size;
    bone->EditGetModelCenterSize("", center, size);
    EXPECT_EQ(center, CUtil::InvalidPosition());
    {
        CDebug::Capture log;
        bone->EditGetModelCenterSize("no_such_model", center, size);
        EXPECT_TRUE(log.Contains("无法找到模型 no_such_model"));
        EXPECT_EQ(center, CUtil::InvalidPosition());
    }
    bone->EditGetModelCenterSize("sword_01", center, size);
    EXPECT_NE(center, CUtil::InvalidPosition());
    EXPECT_GT(size.y + size.z, 0.5f);
    EXPECT_NE(bone->EditGetVoxModel("sword_01"), nullptr);
}

TEST_F(SkeletonEditTest, SceneAidsSnapAndLook) {
    Object* o = platform::Scene::Current().CreateObject("aligned");
    o->transform().SetLocalPosition({2.9f, 1, -2.9f});
    Object* kid = platform::Scene::Current().CreateObject("kid", o);
    kid->transform().SetLocalPosition({0.7f, 2, 0.3f});
    o->AddComponent<CAutoAlignXZ>();
    Object* eye = platform::Scene::Current().CreateObject("eye");
    eye->transform().SetPosition({0, 0, 5});
    eye->AddComponent<CEasySkeletonLookAtTester>();
    Frames(1);
    CEditSceneAids::OnSceneGuides();
    // Only x and z snap, and y keeps its value. 2.9 goes to 1.5 and -2.9 to -1.5, so both move
    // towards zero, and the child is snapped in its local position.
    EXPECT_EQ(o->transform().localPosition(), glm::vec3(1.5f, 1, -1.5f));
    EXPECT_EQ(kid->transform().localPosition(), glm::vec3(0, 2, 0));
    // Local +z counts as forward. The eye stands at z = 5, so facing the origin means a forward z
    // of -1.
    const glm::vec3 fwd = eye->transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(fwd.z, -1.0f, 1e-4f);
}

}  // namespace

namespace {

TEST(SkeletonEditOutputTest, SavedNamesStayInsideTheOutputFolder) {
    // The output folder is static and shared with other tests, so it is saved here and put back at
    // the end.
    const std::string saved = CEasySkeleton::editOutputFolder;
    CEasySkeleton::editOutputFolder = "out";
    struct Case {
        std::string name;
        bool ok;
    };
    // Names holding separators, spaces or non-ASCII characters are refused, as are "." and "..",
    // although dots inside a name are accepted. The entry with a NUL passes its length of 3, since
    // a plain literal would end at "x".
    const std::vector<Case> cases = {
        {"shot_1.png", true},       {"trail-04.v2.json", true}, {"../up.png", false},
        {"a/b.png", false},         {"/etc/passwd", false},     {"", false},
        {"..", false},              {".", false},               {"a\\b.png", false},
        {std::string("x\0y", 3), false}, {"名字.png", false},   {"with space.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = CEasySkeleton::EditOutputPath(c.name);
        if (c.ok) EXPECT_EQ(path, "out/" + c.name);
        else EXPECT_EQ(path, "");
    }
    CEasySkeleton::editOutputFolder = saved;
}

}  // namespace

namespace {

class SkeletonPanelTest : public VoxelKitTest {};

TEST_F(SkeletonPanelTest, AttackFiresTheProjectileAtThePointAheadAndTheTurnButtonTurns) {
    AuthoringMode();
    Object* root = Spawn("character_ranged");
    ASSERT_NE(root, nullptr);
    Frames(1);
    auto* sk = root->GetComponent<CEasySkeleton>();
    ASSERT_TRUE(sk->EditPanelPress("攻击"));
    // The flying copy is a root object of its own.
    float nearest = 1e9f;
    bool flew = false;
    for (int f = 0; f < 240; ++f) {
        Frames(1);
        // Looked up afresh each frame, because the copy may not exist yet or may already be gone.
        // The smallest distance is kept, so a projectile that passes the point also counts.
        if (Object* o = platform::Scene::Current().Find("arrow(Clone)")) {
            flew = true;
            nearest = std::min(nearest, glm::length(o->transform().position() - glm::vec3(0, 0, -8)));
        }
    }
    EXPECT_TRUE(flew) << "a copy of the projectile flew";
    EXPECT_LT(nearest, 1.0f) << "towards (0, 0, -8)";
    // Both names return false on this character, while the attack and turn buttons return true.
    EXPECT_FALSE(sk->EditPanelPress("Save刀光"));
    EXPECT_FALSE(sk->EditPanelPress("dance"));
    const float y = root->transform().localEulerAngles().y;
    EXPECT_TRUE(sk->EditPanelPress("转角度"));
    EXPECT_NEAR(std::fmod(root->transform().localEulerAngles().y - y + 720.0f, 360.0f), 270.0f, 1e-3f);
    EXPECT_EQ(CEasySkeleton::EditPanelButtons().front(), "攻击");
    EXPECT_EQ(CEasySkeleton::EditPanelButtons().size(), 8u);
}

}  // namespace
