/*
 * Drives spawned template characters through the skeleton components and reads the results back
 * from the object tree, the components' public fields and the captured log. A test picks game or
 * authoring mode first, then spawns, because the joint chain is completed and the caches are
 * chosen by the mode in force. Lookups feed the later steps: bone and joint keys such as "body.j1"
 * locate the joint, the vox loader resolves a "model.part" name, and LoadAvatar hangs the part
 * there as a skin. Scene, mode and resource cache are shared, so tests that loop over both modes
 * call Reset before switching.
 */
#include "voxel_kit/CEasySkeleton.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/Drawable.h"
#include "platform/scene/Object.h"
#include "tests/voxel_kit/VoxelKitFixture.h"
#include "voxel_kit/CEasySkeletonBone3.h"
#include "voxel_kit/CEasySkeletonFramePlayer.h"
#include "voxel_kit/CEasySkeletonShootItem.h"

namespace {

using platform::Object;

class CEasySkeletonTest : public VoxelKitTest {
protected:
    void Mode(bool authoring) { authoring ? AuthoringMode() : GameMode(); }
    // Keeps the list's own order, so comparing the result also checks the order of the bones. The
    // entries are dereferenced and must not be null.
    static std::vector<std::string> Names(const std::vector<CEasySkeletonBone3*>& bones) {
        std::vector<std::string> out;
        for (auto* b : bones) out.push_back(b->object().name());
        return out;
    }
    static int SkinCount(const Object& root) {
        return static_cast<int>(root.GetComponentsInChildren<CEasySkeletonBoneSkin>(true).size());
    }
};

TEST_F(CEasySkeletonTest, LookupsCacheInGameModeAndRecomputeInAuthoringMode) {
    for (bool authoring : {false, true}) {
        SCOPED_TRACE(authoring ? "authoring" : "game");
        Reset();
        Mode(authoring);
        Object* o = Spawn("character_melee");
        ASSERT_NE(o, nullptr);
        auto* sk = o->GetComponent<CEasySkeleton>();
        ASSERT_NE(sk, nullptr);

        auto bones = sk->GetBones();
        EXPECT_EQ(Names(*bones), (std::vector<std::string>{"body", "arm"}));
        // Compares the returned handle, not the contents: game mode hands back the same list,
        // authoring mode a newly built one. The next line shows that the contents agree either
        // way.
        EXPECT_EQ(sk->GetBones() == bones, !authoring);
        EXPECT_EQ(*sk->GetBones(), *bones);
        EXPECT_EQ(sk->GetBone("arm"), (*bones)[1]);
        EXPECT_EQ(sk->GetBone("leg"), nullptr);
        // Four joints a bone once the arm's chain is completed.
        EXPECT_EQ(sk->GetJoints()->size(), 8u);
        EXPECT_EQ(sk->GetShootItems()->size(), 1u);
        // Both sides are separate calls, so in authoring mode two lists built one after the other
        // meet here and differ.
        EXPECT_EQ(sk->GetShootItems() == sk->GetShootItems(), !authoring);

        // The arm's third joint is made at wake-up and has no authored key: game
        // mode keys joints by hierarchy, authoring mode by autoBoneJointName.
        Object* j3 = o->Find("arm/j1/j2/j3");
        ASSERT_NE(j3, nullptr);
        EXPECT_EQ(sk->GetJoint("arm.j3"), authoring ? nullptr : j3->GetComponent<CEasySkeletonJoint>());
        // This joint was authored with its key, so keying by hierarchy and keying by
        // autoBoneJointName both reach it.
        EXPECT_EQ(sk->GetJoint("arm.j2"), o->Find("arm/j1/j2")->GetComponent<CEasySkeletonJoint>());

        EXPECT_EQ(sk->GetDependSkeleton(), nullptr);
        // The character has an arm of its own, yet the depend lookups return null: without a
        // depend skeleton they do not fall back on the character's own bones and joints.
        EXPECT_EQ(sk->GetDependBone("arm"), nullptr);
        EXPECT_EQ(sk->GetDependJoint("arm.j1"), nullptr);

        // Game-mode caches never see a bone added after the first lookup.
        Object* extra = platform::Scene::Current().CreateObject("tail", o);
        extra->AddComponent<CEasySkeletonBone3>();
        EXPECT_EQ(sk->GetBones()->size(), authoring ? 3u : 2u);
        EXPECT_EQ(sk->GetBone("tail") != nullptr, authoring);

        // The search climbs from the given transform: j3 lies four levels below the character
        // (arm, j1, j2, j3) and still finds its skeleton. An object with no skeleton above it
        // gives null.
        EXPECT_EQ(CEasySkeleton::GetSkeleton(&j3->transform()), sk);
        EXPECT_EQ(CEasySkeleton::GetSkeleton(&platform::Scene::Current().CreateObject("x")->transform()),
                  nullptr);
        Frames(1);
        // Authoring mode turns the character's root half round about y. The angle is read after a
        // frame has run; game mode leaves it at 0.
        EXPECT_EQ(o->transform().localEulerAngles().y, authoring ? 180.0f : 0.0f);
    }
}

TEST_F(CEasySkeletonTest, BorrowerReadsTheDependPrototypeInBothModes) {
    for (bool authoring : {false, true}) {
        SCOPED_TRACE(authoring ? "authoring" : "game");
        Reset();
        Mode(authoring);
        auto* sk = Spawn("character_borrower")->GetComponent<CEasySkeleton>();
        CEasySkeleton* dep = sk->GetDependSkeleton();
        ASSERT_NE(dep, nullptr);
        // The template's own component, dormant: never woken, not in the scene's search.
        EXPECT_FALSE(dep->object().activeInHierarchy());
        EXPECT_EQ(dep->object().name(), "character_melee");
        EXPECT_EQ(platform::Scene::Current().Find("character_melee"), nullptr);
        // The same component comes back in authoring mode too, where the character's own bone
        // lists are rebuilt for a new call.
        EXPECT_EQ(sk->GetDependSkeleton(), dep);
        CEasySkeletonBone3* arm = sk->GetDependBone("arm");
        ASSERT_NE(arm, nullptr);
        // Proves that the arm belongs to the prototype's tree and not to the borrower's.
        EXPECT_EQ(&arm->object(), dep->object().Find("arm"));
        EXPECT_EQ(arm->poss.size(), 8u);
        // Dormant bones never completed their chain.
        EXPECT_EQ(arm->joints.size(), 2u);
        CEasySkeletonJoint* j1 = sk->GetDependJoint("arm.j1");
        ASSERT_NE(j1, nullptr);
        // Positions sit on the bone and rotations on its joints, with eight entries in both here,
        // one for a frame.
        EXPECT_EQ(j1->rots.size(), 8u);
        // The third joint is made when a bone wakes. The prototype stays dormant, so its arm still
        // ends at j2 and this key matches nothing.
        EXPECT_EQ(sk->GetDependJoint("arm.j3"), nullptr);
        EXPECT_EQ(sk->GetDependBone("leg"), nullptr);
    }
}

TEST_F(CEasySkeletonTest, MissingDependInGameModeIsLoggedOnceAndNeverRetried) {
    GameMode();
    auto* sk = Spawn("character_borrower")->GetComponent<CEasySkeleton>();
    // Replaced before the test first asks for the depend skeleton, because game mode keeps the
    // outcome of that lookup, a failed one included.
    sk->dependSkeletonName = "character_none";
    CDebug::Capture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sk->GetDependSkeleton(), nullptr);
    // Goes through the same failed lookup, so it must return null without adding a second log
    // line; the count at the end covers this call and the playback as well.
    EXPECT_EQ(sk->GetDependBone("arm"), nullptr);
    // It plays its own data: its own one-frame stay puts the body at its own frame 0.
    sk->object().GetComponent<CEasySkeletonFramePlayer>()->actStay = "0,0";
    Frames(1);
    sk->DoAction("stay", true, nullptr);
    Frames(30);
    EXPECT_EQ(sk->object().Find("body")->transform().localPosition(), glm::vec3(0));
    std::size_t count = 0;
    // find returns where a match starts, so the search moves one character on after a hit. Without
    // that step it would find the same line again and not end.
    for (std::size_t at = 0; (at = log.Text().find("获取依赖 character_none 失败", at)) != std::string::npos;
         ++at)
        ++count;
    EXPECT_EQ(count, 1u);
}

TEST_F(CEasySkeletonTest, JointChainIsCompletedToFourAtWakeUp) {
    GameMode();
    Object* o = Spawn("character_melee");
    auto* arm = o->Find("arm")->GetComponent<CEasySkeletonBone3>();
    // An assertion rather than an expectation, because the loop below indexes joints up to 3. The
    // arm is authored with two joints, so j3 and j4 were added at wake-up.
    ASSERT_EQ(arm->joints.size(), 4u);
    const char* paths[] = {"arm/j1", "arm/j1/j2", "arm/j1/j2/j3", "arm/j1/j2/j3/j4"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(paths[i]);
        ASSERT_NE(o->Find(paths[i]), nullptr);
        // The list must follow the chain from top to bottom: joints[0] is j1, the outermost, and
        // joints[3] is j4, the deepest.
        EXPECT_EQ(&arm->joints[i]->object(), o->Find(paths[i]));
    }
    // Made at the world origin and kept there when put under the chain.
    EXPECT_NEAR(glm::length(o->Find("arm/j1/j2/j3")->transform().position()), 0.0f, 1e-5f);
    // A bone with its four joints gets nothing more.
    auto* body = o->Find("body")->GetComponent<CEasySkeletonBone3>();
    EXPECT_EQ(body->joints.size(), 4u);
    EXPECT_EQ(o->Find("body/j1/j2/j3/j4")->childCount(), 0u);
    // A repeated call must change nothing, since the chain is already at four.
    arm->EditCheckJointObjects();
    EXPECT_EQ(arm->joints.size(), 4u);
}

TEST_F(CEasySkeletonTest, ModelsAndPartsAreFoundAndTheAuthoringCacheServesRepeats) {
    AuthoringMode();
    Object* o = Spawn("character_melee");
    Frames(1);
    auto* loader = o->GetComponent<CEasySkeletonVoxLoader>();
    ASSERT_TRUE(loader->cacheVoxModels.has_value());
    EXPECT_EQ(loader->GetModel(""), nullptr);
    // The name splits at the dot into a model and one of its parts, so this returns the child
    // "head" of body_01.
    auto head = loader->GetModel("body_01.head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->name(), "head");
    // body_01 has no wing. The loader then falls back to the whole model instead of returning
    // null, which the returned name shows.
    auto whole = loader->GetModel("body_01.wing");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->name(), "body_01");
    // The cache is keyed by model, not by the full request: "body_01.head" and "body_01.wing"
    // share one entry.
    ASSERT_EQ(loader->cacheVoxModels->size(), 1u);
    EXPECT_EQ((*loader->cacheVoxModels)[0].name, "body_01");

    Object* made = loader->CreateModel("body_01.head");
    ASSERT_NE(made, nullptr);
    // The new object comes back without a parent, so placing it in the tree is left to the caller.
    EXPECT_EQ(made->parent(), nullptr);
    EXPECT_NE(made->GetComponent<platform::MeshRenderer>()->mesh, nullptr);
    EXPECT_EQ(loader->CreateModel("nothing"), nullptr);
    // The failed request for "nothing" must not leave an entry behind.
    ASSERT_EQ(loader->cacheVoxModels->size(), 1u);

    // With the packaged files out of reach the cache still answers.
    platform::Assets::ResetForTests();
    platform::Assets::SetDataRoot(std::filesystem::temp_directory_path() / "no_voxel_data_here");
    EXPECT_EQ(loader->GetModel("body_01.torso")->name(), "torso");
    CDebug::Capture log;
    // sword_01 is not among the cached models (the cache holds just body_01), so it needs the
    // files and fails with a log line, whereas body_01.torso above was still served.
    EXPECT_EQ(loader->GetModel("sword_01"), nullptr);
    EXPECT_TRUE(log.Contains("sword_01"));

}

TEST_F(CEasySkeletonTest, GameModeModelsComeFromTheResourceCache) {
    GameMode();
    Object* o = Spawn("character_ranged");
    Frames(1);
    auto* loader = o->GetComponent<CEasySkeletonVoxLoader>();
    EXPECT_FALSE(loader->cacheVoxModels.has_value());
    EXPECT_EQ(loader->GetModel("body_02.head")->name(), "head");
    // The pointers are equal, so the loader returns the cached prefab itself and no copy. Code
    // that altered the result would alter what later lookups get.
    EXPECT_EQ(loader->GetModel("body_02"), CMain::resources->GetPrefabCached("body_02"));
}

TEST_F(CEasySkeletonTest, AvatarsReplaceEverySkin) {
    GameMode();
    Object* o = Spawn("character_melee");
    auto* sk = o->GetComponent<CEasySkeleton>();
    auto* avatar = o->GetComponent<CEasySkeletonAvatar>();
    EXPECT_EQ(SkinCount(*o), 4);  // torso, head, arm and sword
    // The avatar's arrays run in parallel, and index 1 is the head entry. Values unlike the
    // defaults show below that position, angles and scale all reach the head's skin.
    avatar->poss[1] = {0, 0.1f, 0};
    avatar->angs[1] = {0, 90, 0};
    avatar->scales[1] = {2, 2, 2};
    sk->LoadAvatar(*avatar);
    // The old skins are removed on joints the avatar does not mention too: arm and sword go, and
    // just the avatar's torso and head remain.
    EXPECT_EQ(SkinCount(*o), 2);
    // The skin is named after its model and part and hangs on the keyed joint. Joints nest, so the
    // key "body.j1" means the path body/j1 and "body.j2" means body/j1/j2.
    Object* torso = o->Find("body/j1/body_02.torso");
    Object* head = o->Find("body/j1/j2/body_02.head");
    ASSERT_NE(torso, nullptr);
    ASSERT_NE(head, nullptr);
    EXPECT_NE(torso->GetComponent<CEasySkeletonBoneSkin>(), nullptr);
    EXPECT_NE(head->GetComponent<platform::MeshRenderer>()->mesh, nullptr);
    EXPECT_NEAR(head->transform().localPosition().y, 0.1f, 1e-6f);
    EXPECT_NEAR(head->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(head->transform().localScale(), glm::vec3(2, 2, 2));

    // Reloading gives the same skins again, not twice as many.
    sk->LoadAvatar(*avatar);
    EXPECT_EQ(SkinCount(*o), 2);

    // A missing part is logged and left out; an unknown joint key is skipped.
    CEasySkeletonAvatar odd;
    // Of the three entries one survives. body_02 has no wing, and here the whole model is not used
    // in its place; there is no bone "leg"; only the arm entry has both a joint and a part, hence
    // the count of 1.
    odd.strs = {"body.j1=body_02.wing", "leg.j1=body_02.head", "arm.j1=body_01.arm"};
    // The value arrays need as many entries as strs, because an entry's values are found by its
    // index.
    odd.poss = odd.angs = {glm::vec3(0), glm::vec3(0), glm::vec3(0)};
    odd.scales = {glm::vec3(1), glm::vec3(1), glm::vec3(1)};
    CDebug::Capture log;
    sk->LoadAvatar(odd);
    EXPECT_TRUE(log.Contains("wing"));
    EXPECT_EQ(SkinCount(*o), 1);
    EXPECT_NE(o->Find("arm/j1/body_01.arm"), nullptr);

    CEasySkeletonAvatar none;
    // An avatar with no entries still clears the old skins, so loading it strips the character
    // bare.
    sk->LoadAvatar(none);
    EXPECT_EQ(SkinCount(*o), 0);
}

TEST_F(CEasySkeletonTest, AvatarRecordsAndDumpsItsEntries) {
    GameMode();
    Object* o = Spawn("character_melee");
    CEasySkeletonAvatar record;
    {
        // The inner block ends this capture before the second one starts, which keeps the two
        // dumps' texts apart.
        CDebug::Capture log;
        record.DumpString();
        EXPECT_TRUE(log.Contains("没有任何avatar信息"));
    }
    Object* head = o->Find("body/j1/j2/body_01.head");
    head->transform().SetLocalPosition({0, 0.5f, 0});
    head->transform().SetLocalScale({1, 2, 1});
    // Appends one entry whose position and scale are read from the transform's local values. The
    // two were set to different vectors so that a mix-up would show.
    record.AddSkinInfo("body.j2=body_01.head", head->transform());
    ASSERT_EQ(record.poss.size(), 1u);
    EXPECT_EQ(record.poss[0], glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(record.scales[0], glm::vec3(1, 2, 1));
    CDebug::Capture log;
    record.DumpString();
    EXPECT_TRUE(log.Contains("body.j2=body_01.head (0.00, 0.50, 0.00)"));
}

TEST_F(CEasySkeletonTest, ModelsAreMeasuredAndFittedBetweenJoints) {
    GameMode();
    Object* o = Spawn("character_melee");
    // The scale tells the two results apart. The centre stays (0, 0.4, 0), in the unscaled space
    // of the parent, while the size comes out scaled: 0.8 x 0.75 = 0.6 in x and y, and 0.5 x 0.75
    // = 0.375 in z.
    o->transform().SetLocalScale(glm::vec3(0.75f));
    Object* torso = o->Find("body/j1/body_01.torso");
    glm::vec3 center, size;
    CEasySkeletonBone3::GetModelCenterAndSize(torso->transform(), center, size);
    EXPECT_NEAR(glm::length(center - glm::vec3(0, 0.4f, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(size - glm::vec3(0.8f, 0.8f, 0.5f) * 0.75f), 0.0f, 1e-5f);

    // Without a mesh renderer the model's local position is its centre.
    Object* j2 = o->Find("body/j1/j2");
    CDebug::Capture log;
    // center and size still hold the torso's values here, so the zero size below shows that this
    // path overwrites both.
    CEasySkeletonBone3::GetModelCenterAndSize(j2->transform(), center, size);
    EXPECT_EQ(center, glm::vec3(0, 0.8f, 0));
    EXPECT_EQ(size, glm::vec3(0));
    EXPECT_TRUE(log.Contains("本地位置作为中心点"));

    auto* bone = o->Find("body")->GetComponent<CEasySkeletonBone3>();
    Object* j1 = o->Find("body/j1");
    struct Case {
        const char* mode;
        glm::vec3 position;
    };
    // j2 sits at (0, 0.8, 0) in j1, so the midpoint between the joints is (0, 0.4, 0). "center"
    // puts the model's centre there, giving midpoint minus centre = 0; "pivot" puts the model's
    // origin there; another word leaves the copy at j1's origin.
    const Case cases[] = {{"center", glm::vec3(0, 0.4f, 0) - glm::vec3(0, 0.4f, 0)},
                          {"pivot", glm::vec3(0, 0.4f, 0)},
                          {"other", glm::vec3(0, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Copies pile up under j1 during the loop, but the measurements come from the original
        // torso, so the cases do not affect one another.
        Object* copy = bone->CloneModel(j1->transform(), j2->transform(), torso->transform(), c.mode);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->parent(), j1);
        EXPECT_NE(copy->GetComponent<CEasySkeletonBoneSkin>(), nullptr);
        EXPECT_NEAR(glm::length(copy->transform().localPosition() - c.position), 0.0f, 1e-5f);
        EXPECT_EQ(copy->transform().localScale(), glm::vec3(1));
    }
}

TEST_F(CEasySkeletonTest, FireSettingsParseRangePairs) {
    struct Case {
        const char* text;
        std::vector<int> starts, ends;
    };
    // Groups are split at ";" and a group counts only with exactly two numbers. "2,5;7" gives the
    // range 2 to 5 and drops the lone 7; "1,2,3;4,6" drops the group of three and keeps 4 to 6.
    const Case cases[] = {
        {"2,5;7,9", {2, 7}, {5, 9}},
        {"2,5;7", {2}, {5}},
        {"", {}, {}},
        {"1,2,3;4,6", {4}, {6}},
    };
    CEasySkeletonJoint joint;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        joint.fireSettings = c.text;
        // Filled beforehand to show that the outputs are cleared, even when the text is empty.
        std::vector<int> starts{99}, ends{99};
        joint.CalcFireSetting(starts, ends);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(ends, c.ends);
    }
    joint.fireSettings = "a,2";
    std::vector<int> s, e;
    // A group that is not numeric is not dropped like one of the wrong length: the exception
    // reaches the caller.
    EXPECT_THROW(joint.CalcFireSetting(s, e), std::invalid_argument);
}

TEST_F(CEasySkeletonTest, SkinsHideAndShowAndJointKeysNeedABone) {
    GameMode();
    Object* o = Spawn("character_melee");
    auto* j1 = o->Find("body/j1")->GetComponent<CEasySkeletonJoint>();
    EXPECT_TRUE(j1->IsSkinInstalled());
    EXPECT_FALSE(o->Find("body/j1/j2/j3")->GetComponent<CEasySkeletonJoint>()->IsSkinInstalled());
    j1->HideSkins();
    j1->HideSkins();
    EXPECT_EQ(j1->hideSkins.size(), 2u);
    Object* torso = o->Find("body/j1/body_01.torso");
    EXPECT_FALSE(torso->activeSelf());
    j1->ShowSkinsHided();
    EXPECT_TRUE(torso->activeSelf());
    // ShowSkinsHided switches the skins back on but leaves the list as it was, so hideSkins does
    // not tell whether skins are hidden at the moment.
    EXPECT_EQ(j1->hideSkins.size(), 2u);

    EXPECT_EQ(j1->GetBoneJointName(), "body.j1");
    auto* loose = platform::Scene::Current().CreateObject("j1")->AddComponent<CEasySkeletonJoint>();
    // The key is the bone's name, a dot and the joint's name. With no bone above it a joint
    // returns an empty key, not a bare "j1".
    EXPECT_EQ(loose->GetBoneJointName(), "");
}

TEST_F(CEasySkeletonTest, JointsPoseAtTheAuthoringFrameWhenItExists) {
    GameMode();
    Object* o = Spawn("character_melee");
    auto* fp = o->GetComponent<CEasySkeletonFramePlayer>();
    auto* arm = o->Find("arm/j1")->GetComponent<CEasySkeletonJoint>();
    struct Case {
        int curFrameIndex;
        int wantFrame;  // -1: the joint stays as it is
    };
    // The player counts frames from 1 and rots from 0, so 6 selects rots[5] and 1 selects rots[0].
    // 0 would give -1 and 9 would give 8, past the eight stored rotations, and both must leave the
    // joint alone.
    for (const Case& c : {Case{6, 5}, Case{1, 0}, Case{0, -1}, Case{9, -1}}) {
        SCOPED_TRACE(c.curFrameIndex);
        // Set again in each pass, so a joint left untouched can be told from one posed by an
        // earlier case.
        const glm::quat marker = platform::Transform::QuatFromEuler({0, 0, 33});
        arm->transform().SetLocalRotation(marker);
        fp->curFrameIndex = c.curFrameIndex;
        arm->UpdateDataToTransform();
        const glm::quat want = c.wantFrame < 0 ? marker : arm->rots[c.wantFrame];
        // q and -q are the same rotation, so the absolute dot product is compared with 1. The
        // wanted value is normalised first because a stored rotation need not have unit length
        // exactly.
        EXPECT_NEAR(std::abs(glm::dot(arm->transform().localRotation(), glm::normalize(want))), 1.0f,
                    1e-5f);
    }
}

}  // namespace
