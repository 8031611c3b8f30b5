// The characters' authoring operations: building a character, editing its key
// frames, linking it to a depend skeleton and recording weapon trails.

#include <cmath>
#include <filesystem>

#include "core/CDebug.h"
#include "core/CUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateWriter.h"
#include "platform/ui/Screen.h"
#include "voxel_kit/CEasySkeleton.h"
#include "voxel_kit/CEasySkeletonBone3.h"
#include "voxel_kit/CEasySkeletonFramePlayer.h"
#include "voxel_kit/CEasySkeletonShootItem.h"
#include "voxel_kit/CMeshTrail.h"
#include "voxel_kit/CUtilVox.h"

namespace {

// The list operations bones and joints share, on a list of T with a default entry.
template <typename T>
struct FrameList {
    // A reference to the caller's list, so a temporary FrameList edits the bone's or joint's own
    // data and mustn't be kept beyond that list.
    std::vector<T>& list;
    T def;

    // at may equal the size, which appends: with 3 entries, 3 adds a fourth and 4 is ignored. Bad
    // indexes are dropped silently here and in Del and Copy.
    void Add(int at) {
        if (at < 0 || at > static_cast<int>(list.size())) return;
        list.insert(list.begin() + at, def);
    }
    void Del(int at) {
        if (at < 0 || at >= static_cast<int>(list.size())) return;
        list.erase(list.begin() + at);
    }
    // Growing pads the end with def and shrinking cuts the end off; a negative count changes
    // nothing, while 0 empties the list.
    void Resize(int count) {
        if (count < 0) return;
        list.resize(static_cast<std::size_t>(count), def);
    }
    void Copy(int src, int dst) {
        const int n = static_cast<int>(list.size());
        if (src < 0 || dst < 0 || src >= n || dst >= n || src == dst) return;
        list[dst] = list[src];
    }
    void CloneZero() {
        if (list.empty()) {
            CDebug::LogError("没有第0帧");
            return;
        }
        // The first pass assigns entry 0 to itself, which is harmless, and the later ones
        // overwrite each frame with it.
        for (T& e : list) e = list[0];
    }
    // Frame 0 has no predecessor and is left alone, as is a frame the list doesn't reach.
    void ClonePrev(int c) {
        if (c < 1 || c >= static_cast<int>(list.size())) return;
        list[c] = list[c - 1];
    }
};

// Finds the nearest skeleton through the parents and takes the player from that same object. Null
// when either is absent, so callers must test it.
CEasySkeletonFramePlayer* PlayerAbove(const platform::Component& c) {
    CEasySkeleton* sk = c.object().GetComponentInParent<CEasySkeleton>();
    return sk ? sk->object().GetComponent<CEasySkeletonFramePlayer>() : nullptr;
}

glm::quat FromEuler(const glm::vec3& e) {
    return platform::Transform::QuatFromEuler(e);
}
glm::vec3 ToEuler(const glm::quat& q) {
    return platform::Transform::EulerFromQuat(q);
}

// The frame the authoring player is on when the bone has an entry for it (else -1), and
// the rig's position there (zero without a rig entry).
int BoneEditFrame(const CEasySkeletonBone3& bone, glm::vec3& base) {
    // base is written only on the way to a valid frame. Callers leave it uninitialised, so they
    // must look at the returned index before using it.
    auto* fp = PlayerAbove(bone);
    const int c = fp ? fp->curFrameIndex : -1;
    if (c < 0 || c >= static_cast<int>(bone.poss.size())) return -1;
    CEasySkeleton* sk = bone.object().GetComponentInParent<CEasySkeleton>();
    CEasySkeletonBone3* dep = sk ? sk->GetDependBone(bone.object().name()) : nullptr;
    // A rig whose list is too short counts as no rig, which makes the bone's entry an absolute
    // local position.
    base = dep && c < static_cast<int>(dep->poss.size()) ? dep->poss[c] : glm::vec3(0.0f);
    return c;
}

// The same for a joint: its frame (else -1), and the rig's joint when it has an entry there.
int JointEditFrame(CEasySkeletonJoint& joint, CEasySkeletonJoint*& dep) {
    // Cleared before the first return, so dep is null whenever -1 comes back.
    dep = nullptr;
    CEasySkeleton* sk = joint.EditGetSkeleton();
    if (!sk) {
        CDebug::LogError("无法找到skeleton");
        return -1;
    }
    auto* fp = sk->object().GetComponent<CEasySkeletonFramePlayer>();
    const int c = fp ? fp->curFrameIndex : -1;
    if (c < 0 || c >= static_cast<int>(joint.rots.size())) return -1;
    dep = sk->GetDependJoint(joint.GetBoneJointName());
    // Dropping a rig joint without this frame lets callers index dep->rots[c] with no test of
    // their own.
    if (dep && c >= static_cast<int>(dep->rots.size())) dep = nullptr;
    return c;
}

}  // namespace

// ---- character ----

CEasySkeleton* CEasySkeleton::EditCreateSkeleton() {
    // Builds the smallest character: an object with the skeleton, its frame player and its vox
    // loader. The skeleton is added first because the two calls after it are its methods.
    platform::Object* o = platform::Scene::Current().CreateObject("skeleton");
    o->transform().SetLocalPosition({0, 0, 0});
    o->transform().SetLocalScale({1, 1, 1});
    auto* sk = o->AddComponent<CEasySkeleton>();
    sk->EditCreateFramePlayer();
    sk->EditCreateVoxLoader();
    return sk;
}

// The new bone is a direct child of the character at its origin, with unit scale. Its poss list
// isn't sized here; EditCheckDataSize does that.
CEasySkeletonBone3* CEasySkeleton::EditCreateBone3() {
    platform::Object* o = platform::Scene::Current().CreateObject("bone3", &object());
    o->transform().SetLocalPosition({0, 0, 0});
    o->transform().SetLocalScale({1, 1, 1});
    return o->AddComponent<CEasySkeletonBone3>();
}

// Safe to repeat: an existing link ends it, and a component already on the object is linked
// instead of adding a second one. EditCreateVoxLoader follows the same pattern.
void CEasySkeleton::EditCreateFramePlayer() {
    if (framePlayer) return;
    auto* fp = object().GetComponent<CEasySkeletonFramePlayer>();
    framePlayer = fp ? fp : object().AddComponent<CEasySkeletonFramePlayer>();
}

void CEasySkeleton::EditCreateVoxLoader() {
    if (voxLoader) return;
    auto* vl = object().GetComponent<CEasySkeletonVoxLoader>();
    voxLoader = vl ? vl : object().AddComponent<CEasySkeletonVoxLoader>();
}

void CEasySkeleton::EditSaveCurrentFrame() {
    auto* fp = object().GetComponent<CEasySkeletonFramePlayer>();
    if (!fp || fp->curFrameIndex < 1 || fp->curFrameIndex > fp->maxFrameCount) return;
    {
        const auto list = GetBones();  // kept alive over the loop
        for (CEasySkeletonBone3* b : *list) b->EditSaveTransformToData();
    }
    {
        const auto list = GetJoints();  // kept alive over the loop
        for (CEasySkeletonJoint* j : *list) j->EditSaveTransformToData();
    }
}

// The frame player goes first because it takes over the depend's maxFrameCount, and the bones and
// joints then size their lists from this character's player. In the other order they would be
// fitted to the old count.
void CEasySkeleton::EditFindDepend() {
    if (!GetDependSkeleton()) return;
    if (auto* fp = object().GetComponent<CEasySkeletonFramePlayer>()) fp->EditLinkDepend();
    {
        const auto list = GetBones();  // kept alive over the loop
        for (CEasySkeletonBone3* b : *list) b->EditLinkDepend();
    }
    {
        const auto list = GetJoints();  // kept alive over the loop
        for (CEasySkeletonJoint* j : *list) j->EditLinkDepend();
    }
}

// Works out how long a trail takes to fill when the action is recorded at quarter speed. The frame
// range and the times come from the depend's player when there is one, since that is the data
// being played.
float CEasySkeleton::EditTrailFullSeconds(const std::string& action) {
    auto* fp = object().GetComponent<CEasySkeletonFramePlayer>();
    if (!fp) return 0.0f;
    CEasySkeleton* dep = GetDependSkeleton();
    CEasySkeletonFramePlayer* timing = fp;
    if (dep)
        if (auto* dfp = dep->object().GetComponent<CEasySkeletonFramePlayer>()) timing = dfp;
    int i1 = 0, i2 = 0, cnt = 0;
    timing->CalcActionFrameIndex(action, i1, i2, cnt);
    // Stick indexes count from 1 and frames from 0, hence the - 1. A stick with 3 and 5 covers
    // frames 2 to 4; if the action spans them and each lasts 0.1, it adds 0.3.
    float sum = 0.0f;
    for (auto* stick : object().GetComponentsInChildren<CMeshTrailStick>())
        for (int i = i1; i <= i2; ++i)
            if (stick->appearIndex - 1 <= i && i <= stick->disappearIndex - 1 &&
                i < static_cast<int>(timing->frameTimes.size()))
                sum += timing->frameTimes[i];
    // Times 4 matches the speed of 0.25 that EditRecordTrail sets: a sum of 0.3 becomes 1.2 before
    // CAniTime::Sec converts it.
    const float full = CAniTime::Sec(sum * 4) - 0.032f;
    CDebug::LogFormat("动画时间 原始:{0} 4倍速:{1} 总控后:{2}", sum, sum * 4, full);
    return full;
}

// Gives each chosen stick a recorder object and then starts the action so that the sticks can fill
// them. The list is empty without a frame player or a chosen stick, though in the second case the
// action still starts.
std::vector<platform::Object*> CEasySkeleton::EditRecordTrail(const std::string& action) {
    std::vector<platform::Object*> recorders;
    auto* fp = object().GetComponent<CEasySkeletonFramePlayer>();
    if (!fp) return recorders;
    CEasySkeleton* dep = GetDependSkeleton();
    CEasySkeletonFramePlayer* dfp =
        dep ? dep->object().GetComponent<CEasySkeletonFramePlayer>() : nullptr;
    int i1 = 0, i2 = 0, cnt = 0;
    (dfp ? dfp : fp)->CalcActionFrameIndex(action, i1, i2, cnt);
    // Computed once, before the loop, as the result is shared by the sticks of this recording.
    const float full = EditTrailFullSeconds(action);
    for (auto* stick : object().GetComponentsInChildren<CMeshTrailStick>()) {
        if (stick->appearIndex < i1) continue;
        platform::Object* rec = platform::Scene::Current().CreateObject("recorder", &object());
        rec->transform().SetLocalPosition({0, 0, 0});
        rec->transform().SetLocalScale({1, 1, 1});
        auto* r = rec->AddComponent<CMeshTrailRecorder>();
        r->appearIndex = stick->appearIndex;
        r->disappearIndex = stick->disappearIndex;
        // The name doubles as the file name in EditSaveTrails: a character "hero" with a stick
        // from 3 to 5 gives "hero_trail_3_5". Characters that EditOutputPath refuses would stop
        // the save.
        rec->SetName(object().name() + "_trail_" + std::to_string(stick->appearIndex) + "_" +
                     std::to_string(stick->disappearIndex));
        stick->secDisappear = 60.0f;
        stick->secToFull = full;
        // Links the stick to its recorder object, which also holds copies of the stick's indexes
        // for the saving step.
        stick->trailContainer = rec;
        recorders.push_back(rec);
    }
    // A quarter speed while the action starts (its steps are fixed then); the
    // authored speeds come back afterwards.
    const float own = fp->speed;
    // The 0 is a filler for the case without a depend player; it is never written back, because
    // the restore tests dfp again.
    const float depend = dfp ? dfp->speed : 0.0f;
    fp->speed = 0.25f;
    if (dfp) dfp->speed = 0.25f;
    fp->DoAction(action, false, nullptr);
    fp->speed = own;
    if (dfp) dfp->speed = depend;
    return recorders;
}

void CEasySkeleton::EditCleanTrails() {
    for (auto* r : object().GetComponentsInChildren<CMeshTrailRecorder>())
        platform::Scene::Current().Destroy(&r->object());
}

// Turns each recorder into a player, writes the object as a template and removes it from the
// scene. Only files that were written are returned, but the object goes either way, so a failed
// save needs a new recording.
std::vector<std::string> CEasySkeleton::EditSaveTrails() {
    std::vector<std::string> saved;
    for (auto* r : object().GetComponentsInChildren<CMeshTrailRecorder>()) {
        // Taken before the recorder is destroyed: r is unusable after DestroyImmediate, while the
        // object is still needed for saving.
        platform::Object& o = r->object();
        auto* player = o.AddComponent<CMeshTrailPlayer>();
        player->appearIndex = r->appearIndex;
        player->disappearIndex = r->disappearIndex;
        // Removed at once and before the save, with its indexes already copied, so the template
        // holds the player and not the recorder.
        platform::Scene::Current().DestroyImmediate(r);
        if (SaveRegularPrefab(&o, kTrailFolder)) saved.push_back(kTrailFolder + ("/" + o.name()) + ".json");
        platform::Scene::Current().Destroy(&o);
    }
    return saved;
}

// Each press turns the character a quarter turn about y, so four presses bring it round again.
void CEasySkeleton::EditTurnAngle() {
    const glm::vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles(e + glm::vec3(0, -90, 0));
}

// ---- frame player ----

void CEasySkeletonFramePlayer::EditCleanSettings() {
    // Resets the player alone; the bones and joints keep their frames. A count of 0 also makes
    // EditSetCurFrameIndex, EditDelData and EditCheckDataSize do nothing, and the load check
    // rejects a standalone character until count, speed and actions are set again.
    curFrameIndex = maxFrameCount = 0;
    defaultAct.clear();
    actStay.clear();
    actWalk.clear();
    actHit.clear();
    actAttack.clear();
    actCost.clear();
    speed = 0.0f;
    frameTimes.clear();
}

// Inserts the frame into the bones and joints as well, so equal indexes go on meaning the same
// frame. maxFrameCount isn't touched; EditInsertFrame adds that step.
void CEasySkeletonFramePlayer::EditAddData(int insertIndex) {
    if (insertIndex < 0 || insertIndex > static_cast<int>(frameTimes.size())) return;
    auto* sk = object().GetComponent<CEasySkeleton>();
    if (sk) {
        {
            const auto list = sk->GetBones();  // kept alive over the loop
            // A bone or joint whose list is shorter than insertIndex ignores the call and stays
            // short; EditCheckDataSize can pad it later.
            for (CEasySkeletonBone3* b : *list) b->EditAddData(insertIndex);
        }
        {
            const auto list = sk->GetJoints();  // kept alive over the loop
            for (CEasySkeletonJoint* j : *list) j->EditAddData(insertIndex);
        }
    }
    frameTimes.insert(frameTimes.begin() + insertIndex, 1.0f);
}

void CEasySkeletonFramePlayer::EditInsertFrame(int frameIndex) {
    EditAddData(frameIndex);
    // Read back from the list, not incremented, so a refused index can't push the count past the
    // data.
    maxFrameCount = static_cast<int>(frameTimes.size());
}

void CEasySkeletonFramePlayer::EditDelData(int removeIndex) {
    // The last frame is protected through maxFrameCount, not the list size, so the count has to be
    // kept current between direct calls.
    if (maxFrameCount < 2) {
        CDebug::Log("至少留一帧");
        return;
    }
    // Tested before the bones and joints are touched; otherwise they could lose a frame that the
    // player keeps.
    if (removeIndex < 0 || removeIndex >= static_cast<int>(frameTimes.size())) return;
    if (auto* sk = object().GetComponent<CEasySkeleton>()) {
        {
            const auto list = sk->GetBones();  // kept alive over the loop
            for (CEasySkeletonBone3* b : *list) b->EditDelData(removeIndex);
        }
        {
            const auto list = sk->GetJoints();  // kept alive over the loop
            for (CEasySkeletonJoint* j : *list) j->EditDelData(removeIndex);
        }
    }
    frameTimes.erase(frameTimes.begin() + removeIndex);
}

// Sets the count from frameTimes even when the deletion was refused, which also brings a differing
// count back in line.
void CEasySkeletonFramePlayer::EditRemoveFrame(int frameIndex) {
    EditDelData(frameIndex);
    maxFrameCount = static_cast<int>(frameTimes.size());
}

void CEasySkeletonFramePlayer::EditSetCurFrameIndex(int frameIndex) {
    if (maxFrameCount <= 0) return;
    // Wraps in both directions. % keeps the sign in C++, so with 8 frames -1 gives -1, then 7
    // after the addition, and the second % keeps it at 7; 8 wraps to 0.
    curFrameIndex = ((frameIndex % maxFrameCount) + maxFrameCount) % maxFrameCount;
}

void CEasySkeletonFramePlayer::EditLinkDepend() {
    auto* sk = object().GetComponent<CEasySkeleton>();
    CEasySkeleton* dep = sk ? sk->GetDependSkeleton() : nullptr;
    auto* dfp = dep ? dep->object().GetComponent<CEasySkeletonFramePlayer>() : nullptr;
    if (!dfp) return;
    maxFrameCount = dfp->maxFrameCount;
    // Only the length is matched: times already here are kept and new ones are 0, as playback
    // takes its times from the depend. max() keeps a negative count from becoming a huge unsigned
    // size.
    frameTimes.resize(static_cast<std::size_t>(std::max(0, maxFrameCount)), 0.0f);
}

// ---- bone ----

void CEasySkeletonBone3::EditAddData(int i) {
    // The default is a zero offset. For a bone that borrows, this means exactly the rig's position
    // on that frame.
    FrameList<glm::vec3>{poss, glm::vec3(0)}.Add(i);
}
void CEasySkeletonBone3::EditDelData(int i) {
    FrameList<glm::vec3>{poss, glm::vec3(0)}.Del(i);
}
void CEasySkeletonBone3::EditSetDataArraySize(int n) {
    FrameList<glm::vec3>{poss, glm::vec3(0)}.Resize(n);
}
void CEasySkeletonBone3::EditCopyData(int s, int d) {
    FrameList<glm::vec3>{poss, glm::vec3(0)}.Copy(s, d);
}
void CEasySkeletonBone3::EditCloneZeroFrame() {
    FrameList<glm::vec3>{poss, glm::vec3(0)}.CloneZero();
}
void CEasySkeletonBone3::EditClonePrevFrame() {
    if (auto* fp = PlayerAbove(*this))
        FrameList<glm::vec3>{poss, glm::vec3(0)}.ClonePrev(fp->curFrameIndex);
}
void CEasySkeletonBone3::EditCheckDataSize() {
    // Padded or trimmed at the end, so the authored frames keep their indexes.
    auto* fp = PlayerAbove(*this);
    // A count of 0 or less is taken as not set up yet, so the authored positions aren't wiped.
    if (!fp || fp->maxFrameCount <= 0 || static_cast<int>(poss.size()) == fp->maxFrameCount) return;
    EditSetDataArraySize(fp->maxFrameCount);
}
void CEasySkeletonBone3::EditLinkDepend() {
    // Unlike EditCheckDataSize this accepts a count of 0, which empties the list, because the
    // count has just been taken from the depend.
    if (auto* fp = PlayerAbove(*this)) EditSetDataArraySize(fp->maxFrameCount);
}

// Stores the offset from the rig: with the rig at x = 2 and the bone at x = 5 the entry becomes 3.
// Loading adds the rig's 2 again and gets 5.
void CEasySkeletonBone3::EditSaveTransformToData() {
    glm::vec3 base;
    const int c = BoneEditFrame(*this, base);
    if (c >= 0) poss[c] = transform().localPosition() - base;
}

void CEasySkeletonBone3::EditLoadDataToTransform() {
    glm::vec3 base;
    const int c = BoneEditFrame(*this, base);
    if (c >= 0) transform().SetLocalPosition(base + poss[c]);
}

// The centre stays in the mesh's own space, unscaled, while the size is multiplied by the world
// scale. Both are zero without a mesh.
void CEasySkeletonBone3::EditGetModelCenterAndSize(platform::Transform& tran, glm::vec3& center,
                                                   glm::vec3& realSize) {
    center = glm::vec3(0.0f);
    realSize = glm::vec3(0.0f);
    auto* r = tran.object().GetComponent<platform::MeshRenderer>();
    if (!r || !r->mesh) return;
    center = r->mesh->bounds().center;
    realSize = r->mesh->bounds().size() * tran.lossyScale();
}

std::shared_ptr<const platform::Template> CEasySkeletonBone3::EditGetVoxModel(
    const std::string& key) {
    return CUtil::SafeGetVoxPrefab(key);
}

void CEasySkeletonBone3::EditGetModelCenterSize(const std::string& modelName, glm::vec3& center,
                                                glm::vec3& size) {
    // Marks the result as invalid until a model is found, so a failed lookup can be told from a
    // model centred on the origin.
    center = CUtil::InvalidPosition();
    size = glm::vec3(0.0f);
    if (modelName.empty()) return;
    CEasySkeleton* sk = object().GetComponentInParent<CEasySkeleton>();
    CEasySkeletonVoxLoader* loader = sk ? sk->voxLoader.Get() : nullptr;
    auto model = loader ? loader->GetModel(modelName) : nullptr;
    if (!model) {
        CDebug::LogErrorFormat("无法找到模型 {0}", modelName);
        return;
    }
    // A template has no transform to measure, so a dormant copy is made for the purpose and
    // removed at once; it must not stay behind in the scene.
    platform::Object* probe = platform::InstantiateDormant(*model);
    EditGetModelCenterAndSize(probe->transform(), center, size);
    platform::Scene::Current().DestroyImmediate(probe);
}

// ---- joint ----

void CEasySkeletonJoint::EditAddData(int i) {
    // glm's constructor takes w first, so (1, 0, 0, 0) is the identity: no turn of its own, or the
    // rig's rotation unchanged for a joint that borrows.
    FrameList<glm::quat>{rots, glm::quat(1, 0, 0, 0)}.Add(i);
}
void CEasySkeletonJoint::EditDelData(int i) {
    FrameList<glm::quat>{rots, glm::quat(1, 0, 0, 0)}.Del(i);
}
void CEasySkeletonJoint::EditSetDataArraySize(int n) {
    FrameList<glm::quat>{rots, glm::quat(1, 0, 0, 0)}.Resize(n);
}
void CEasySkeletonJoint::EditCopyData(int s, int d) {
    FrameList<glm::quat>{rots, glm::quat(1, 0, 0, 0)}.Copy(s, d);
}
void CEasySkeletonJoint::EditCloneZeroFrame() {
    FrameList<glm::quat>{rots, glm::quat(1, 0, 0, 0)}.CloneZero();
}
void CEasySkeletonJoint::EditClonePrevFrame() {
    // Looks the character up through EditGetSkeleton and logs when there is none, where the bone's
    // version returns silently.
    CEasySkeleton* sk = EditGetSkeleton();
    if (!sk) {
        CDebug::LogError("无法找到skeleton");
        return;
    }
    if (auto* fp = sk->object().GetComponent<CEasySkeletonFramePlayer>())
        FrameList<glm::quat>{rots, glm::quat(1, 0, 0, 0)}.ClonePrev(fp->curFrameIndex);
}
void CEasySkeletonJoint::EditCheckDataSize() {
    auto* fp = PlayerAbove(*this);
    if (!fp || fp->maxFrameCount <= 0 || static_cast<int>(rots.size()) == fp->maxFrameCount) return;
    EditSetDataArraySize(fp->maxFrameCount);
}
void CEasySkeletonJoint::EditLinkDepend() {
    CEasySkeleton* sk = EditGetSkeleton();
    if (!sk) {
        CDebug::LogError("无法找到skeleton");
        return;
    }
    if (auto* fp = sk->object().GetComponent<CEasySkeletonFramePlayer>())
        EditSetDataArraySize(fp->maxFrameCount);
}

// Against a rig the Euler angles are subtracted axis by axis, not the quaternions combined: the
// rig at 30 degrees and the joint at 50 on the same axis store 20. Loading must add in the same
// way, or a saved pose wouldn't come back.
void CEasySkeletonJoint::EditSaveTransformToData() {
    CEasySkeletonJoint* dep = nullptr;
    const int c = JointEditFrame(*this, dep);
    if (c < 0) return;
    if (dep)
        rots[c] = FromEuler(ToEuler(transform().localRotation()) - ToEuler(dep->rots[c]));
    else
        rots[c] = transform().localRotation();
}

void CEasySkeletonJoint::EditLoadDataToTransform() {
    CEasySkeletonJoint* dep = nullptr;
    const int c = JointEditFrame(*this, dep);
    if (c < 0) return;
    if (dep)
        transform().SetLocalRotation(FromEuler(ToEuler(dep->rots[c]) + ToEuler(rots[c])));
    else
        transform().SetLocalRotation(rots[c]);
}

// ---- output files ----

std::string CEasySkeleton::editOutputFolder = ".";

// Builds a path directly inside editOutputFolder from one plain name, or returns "" when the name
// is refused. Slashes, spaces and non-ASCII letters fail, and so does ".." anywhere, even in
// "a..b". Callers must test for the empty result before they use it.
std::string CEasySkeleton::EditOutputPath(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return std::string();
    for (char ch : name) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.';
        if (!ok) return std::string();
    }
    return (std::filesystem::path(editOutputFolder) / name).string();
}

bool CEasySkeleton::SaveRegularPrefab(platform::Object* object, const std::string& subDir) {
    if (!object) return false;
    const std::string folder = EditOutputPath(subDir);
    const std::string file = object->name() + ".json";
    // The second call only checks the file name; its path isn't used, since the file belongs in
    // the subfolder.
    if (folder.empty() || EditOutputPath(file).empty()) {
        CDebug::LogErrorFormat("文件名不合法: {0}", subDir + "/" + file);
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories returns false for a folder that already exists, so the error code is what
    // tells a real failure.
    if (ec) {
        CDebug::LogErrorFormat("无法创建目录: {0}", folder);
        return false;
    }
    return platform::WriteTemplateFile(*object, (std::filesystem::path(folder) / file).string());
}

// Renders one frame through the given camera at screen size and writes it as a PNG. For that time
// this camera replaces the main one, and the flags are put back on success and on failure alike.
bool CEasySkeleton::TakeShot(platform::Camera* camera, const std::string& filePath) {
    const std::string path = EditOutputPath(filePath);
    if (path.empty()) {
        CDebug::LogErrorFormat("文件名不合法: {0}", filePath);
        return false;
    }
    if (!camera) return false;
    const bool wasMain = camera->isMain;
    std::vector<platform::Camera*> others;
    // The present main camera has to give up its flag, or two cameras would claim to be main while
    // drawing. It is noted so that it can be restored.
    if (platform::Camera* m = platform::Camera::main(); m && m != camera && m->isMain) {
        m->isMain = false;
        others.push_back(m);
    }
    camera->isMain = true;
    auto renderer = platform::Renderer::Create();
    bool ok = false;
    if (renderer) {
        const int w = platform::Screen::width(), h = platform::Screen::height();
        renderer->BeginFrame(w, h);
        renderer->DrawScene();
        renderer->EndFrame();
        // Written under a temporary name and then renamed, so a failed write leaves an earlier
        // picture at path as it was.
        const std::string temp = path + ".tmp";
        ok = platform::WritePng(temp, renderer->ReadPixels());
        std::error_code ec;
        if (ok) std::filesystem::rename(temp, path, ec);
        // ec can be set only by the rename, which runs after a good write. Either failure ends in
        // removing the temporary file.
        if (ec) ok = false;
        if (!ok) std::filesystem::remove(temp, ec);
    }
    camera->isMain = wasMain;
    for (platform::Camera* m : others) m->isMain = true;
    return ok;
}

// The skeleton is only tested for null; the picture shows whatever the main camera sees. Without a
// main camera TakeShot returns false.
bool CEasySkeleton::CutScreen(CEasySkeleton* skeleton, const std::string& filePath) {
    if (!skeleton) return false;
    return TakeShot(platform::Camera::main(), filePath);
}

// ---- the authoring panel ----

const std::vector<std::string>& CEasySkeleton::EditPanelButtons() {
    // EditPanelPress compares these texts literally, so a label changed here must be changed there
    // too. The list is static, so the returned reference stays valid.
    static const std::vector<std::string> buttons = {
        "攻击",          "施法",      "受击",     "Try刀光(attack)",
        "Try刀光(cost)", "Clean刀光", "Save刀光", "转角度"};
    return buttons;
}

bool CEasySkeleton::EditPanelPress(const std::string& label) {
    auto* fp = object().GetComponent<CEasySkeletonFramePlayer>();
    // "攻击" and "施法" fire each shot at the point ahead of the character's stage.
    const auto testShot = [](std::any event, std::any item) {
        // The pointer form of any_cast gives null on another type instead of throwing, so events
        // that aren't strings are passed over, and the value cast after it can't throw.
        if (std::any_cast<std::string>(&event) == nullptr ||
            std::any_cast<std::string>(event) != "OnShootPoint")
            return;
        // any_cast needs the exact stored type, so the sender must have put in a
        // CEasySkeletonShootItem*; anything else gives null and no shot.
        auto** shoot = std::any_cast<CEasySkeletonShootItem*>(&item);
        if (shoot && *shoot) (*shoot)->Shoot({0, 0, -8}, nullptr, nullptr);
    };
    // For the three action buttons the result tells whether a frame player exists, not whether the
    // action could start.
    if (label == "攻击" || label == "施法") {
        if (fp) fp->DoAction(label == "攻击" ? "attack" : "cost", false, testShot);
        return fp != nullptr;
    }
    if (label == "受击") {
        if (fp) fp->DoAction("hit", false, nullptr);
        return fp != nullptr;
    }
    // True means that at least one recorder was created; the recording itself is still to run when
    // this returns.
    if (label == "Try刀光(attack)") return !EditRecordTrail("attack").empty();
    if (label == "Try刀光(cost)") return !EditRecordTrail("cost").empty();
    if (label == "Clean刀光") {
        EditCleanTrails();
        return true;
    }
    // False both when there was no recording to save and when none of the files could be written.
    if (label == "Save刀光") return !EditSaveTrails().empty();
    if (label == "转角度") {
        EditTurnAngle();
        return true;
    }
    return false;
}
