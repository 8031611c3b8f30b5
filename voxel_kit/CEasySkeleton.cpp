/*
 * Finds a voxel character's bones, joints and shoot items, and dresses the joints with skins taken
 * from model templates. In game mode each name map is filled together with its list, so a lookup
 * by name first triggers the list call. Depend lookups pass through GetDependSkeleton, which finds
 * the prototype and has both depend maps built before they are read. LoadAvatar matches joint
 * names against the hierarchy and hangs marked instances below the joints; the marker lets a later
 * call clear them. Lists and maps hold plain pointers, so the components must outlive them.
 */
#include "voxel_kit/CEasySkeleton.h"

#include "core/CDebug.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "voxel_kit/CEasySkeletonBone3.h"
#include "voxel_kit/CEasySkeletonFramePlayer.h"
#include "voxel_kit/CEasySkeletonShootItem.h"
#include "voxel_kit/CUtilVox.h"

// Only the depend skeleton's name is registered as a field; the caches and handles are found again
// at run time.
PLATFORM_COMPONENT(CEasySkeleton, "CEasySkeleton",
                   t.Field("dependSkeletonName", &CEasySkeleton::dependSkeletonName));
PLATFORM_COMPONENT(CEasySkeletonVoxLoader, "CEasySkeletonVoxLoader");
PLATFORM_COMPONENT(CEasySkeletonBoneSkin, "CEasySkeletonBoneSkin");
PLATFORM_COMPONENT(CEasySkeletonSkinMgr, "CEasySkeletonSkinMgr");
PLATFORM_COMPONENT(CEasySkeletonAvatar, "CEasySkeletonAvatar", t.Field("strs", &CEasySkeletonAvatar::strs);
                   t.Field("poss", &CEasySkeletonAvatar::poss);
                   t.Field("angs", &CEasySkeletonAvatar::angs);
                   t.Field("scales", &CEasySkeletonAvatar::scales));

namespace {

// "a.b" -> "a", "b"; no separator -> the whole text and "".
std::pair<std::string, std::string> SplitOnce(const std::string& s, char sep) {
    // Only the first separator cuts: "a.b.c" gives "a" and "b.c".
    const auto at = s.find(sep);
    if (at == std::string::npos) return {s, std::string()};
    return {s.substr(0, at), s.substr(at + 1)};
}

}  // namespace

// ---- lookups ----

std::shared_ptr<CBoneList> CEasySkeletonRuntime::GetBones() {
    if (!CUtil::IsVoxAuthoring()) {
        if (runtimeBoneList) return runtimeBoneList;
        // Map and list are created together, so once runtimeBoneList is set, GetBone can rely on
        // the map as well.
        runtimeBones.emplace();
        runtimeBoneList = std::make_shared<CBoneList>();
        for (CEasySkeletonBone3* b : object().GetComponentsInChildren<CEasySkeletonBone3>()) {
            // The first bone of a name wins. A later one is left out of the list too, not just the
            // map, so code walking GetBones does not meet it either.
            if (!runtimeBones->emplace(b->object().name(), b).second) {
                CDebug::LogErrorFormat("骨骼名{0}重复", b->object().name());
                continue;
            }
            runtimeBoneList->push_back(b);
        }
        return runtimeBoneList;
    }
    return std::make_shared<CBoneList>(object().GetComponentsInChildren<CEasySkeletonBone3>());
}

std::shared_ptr<CJointList> CEasySkeletonRuntime::GetJoints() {
    if (!CUtil::IsVoxAuthoring()) {
        if (runtimeJointList) return runtimeJointList;
        runtimeJoints.emplace();
        runtimeJointList = std::make_shared<CJointList>();
        for (CEasySkeletonJoint* j : object().GetComponentsInChildren<CEasySkeletonJoint>()) {
            // The key is built from the present object names, such as "body.j1". Joints without a
            // bone above them share the empty key, so only the first of those is kept.
            const std::string key = j->GetBoneJointName();
            if (!runtimeJoints->emplace(key, j).second) {
                CDebug::LogErrorFormat("关节名{0}重复", key);
                continue;
            }
            runtimeJointList->push_back(j);
        }
        return runtimeJointList;
    }
    return std::make_shared<CJointList>(object().GetComponentsInChildren<CEasySkeletonJoint>());
}

std::shared_ptr<CShootItemList> CEasySkeletonRuntime::GetShootItems() {
    if (!CUtil::IsVoxAuthoring()) {
        // Shoot items have no name map, hence no duplicate check: the list holds whatever the
        // search returned on the first call.
        if (!runtimeShootItems)
            runtimeShootItems = std::make_shared<CShootItemList>(
                object().GetComponentsInChildren<CEasySkeletonShootItem>());
        return runtimeShootItems;
    }
    return std::make_shared<CShootItemList>(
        object().GetComponentsInChildren<CEasySkeletonShootItem>());
}

CEasySkeletonBone3* CEasySkeletonRuntime::GetBone(const std::string& boneName) {
    if (!CUtil::IsVoxAuthoring()) {
        // Called for its side effect: in game mode GetBones fills runtimeBones, which makes the
        // dereference on the next line valid.
        if (!runtimeBones) GetBones();
        auto it = runtimeBones->find(boneName);
        return it == runtimeBones->end() ? nullptr : it->second;
    }
    const auto bones = GetBones();  // held: a range over a temporary's target dangles
    for (CEasySkeletonBone3* b : *bones)
        if (b->object().name() == boneName) return b;
    return nullptr;
}

CEasySkeletonJoint* CEasySkeletonRuntime::GetJoint(const std::string& boneJointName) {
    if (!CUtil::IsVoxAuthoring()) {
        if (!runtimeJoints) GetJoints();
        auto it = runtimeJoints->find(boneJointName);
        return it == runtimeJoints->end() ? nullptr : it->second;
    }
    const auto joints = GetJoints();
    // Authoring mode compares the stored autoBoneJointName, while the game-mode map is keyed by
    // GetBoneJointName. Both modes find the same joint only while the stored name matches the
    // object names.
    for (CEasySkeletonJoint* j : *joints)
        if (j->autoBoneJointName == boneJointName) return j;
    return nullptr;
}

// ---- depend skeleton ----

CEasySkeleton* CEasySkeletonRuntime::GetDependSkeleton() {
    // 1.
    if (dependSkeletonName.empty()) return nullptr;
    if (CUtil::IsVoxAuthoring()) {
        // 2. Read again on every call; the maps are built once.
        auto templ = CUtil::SafeGetSkeletonPrefab(dependSkeletonName);
        platform::Object* proto = CUtil::GetVoxPrototype(templ, dependSkeletonName);
        dependSkeleton = proto ? proto->GetComponent<CEasySkeleton>() : nullptr;
        // The handle is renewed on each call but the maps are not, so their pointers stay those of
        // the prototype seen first.
        if (dependSkeleton && !dependBones) BuildDependMaps();
        return dependSkeleton.Get();
    }
    // 3.
    if (CEasySkeleton* known = dependSkeleton.Get()) return known;
    // Without this flag a missing template would be looked up and logged again by each depend
    // lookup, since the handle stays empty after a failure.
    if (dependMissing_) return nullptr;
    auto templ = CUtil::SafeGetSkeletonPrefab(dependSkeletonName);
    platform::Object* proto = CUtil::GetVoxPrototype(templ, dependSkeletonName);
    dependSkeleton = proto ? proto->GetComponent<CEasySkeleton>() : nullptr;
    if (!dependSkeleton) {
        // Logged once; the character plays its own data from now on.
        CDebug::LogErrorFormat("获取依赖 {0} 失败", dependSkeletonName);
        dependMissing_ = true;
        return nullptr;
    }
    BuildDependMaps();
    // 5.
    return dependSkeleton.Get();
}

void CEasySkeletonRuntime::BuildDependMaps() {
    // 4. The prototype is inactive: look below it with inactive objects included.
    const platform::Object& root = dependSkeleton->object();
    // emplace drops earlier contents, so a second build starts from empty maps and keeps no old
    // pointers.
    dependBones.emplace();
    dependJoints.emplace();
    for (CEasySkeletonBone3* b : root.GetComponentsInChildren<CEasySkeletonBone3>(true))
        dependBones->emplace(b->object().name(), b);
    // Keyed by the name stored in the template, not by one computed from the hierarchy. Of several
    // joints with the same stored name the first stays, without a log.
    for (CEasySkeletonJoint* j : root.GetComponentsInChildren<CEasySkeletonJoint>(true))
        dependJoints->emplace(j->autoBoneJointName, j);
}

CEasySkeletonBone3* CEasySkeletonRuntime::GetDependBone(const std::string& boneName) {
    // GetDependSkeleton must run first, because it is what builds dependBones. A null answer
    // covers both a missing depend skeleton and an unknown bone.
    if (!GetDependSkeleton() || !dependBones) return nullptr;
    auto it = dependBones->find(boneName);
    return it == dependBones->end() ? nullptr : it->second;
}

CEasySkeletonJoint* CEasySkeletonRuntime::GetDependJoint(const std::string& boneJointName) {
    if (!GetDependSkeleton() || !dependJoints) return nullptr;
    auto it = dependJoints->find(boneJointName);
    return it == dependJoints->end() ? nullptr : it->second;
}

// ---- the character ----

void CEasySkeleton::OnAwake() {
    // The three root components sit on one object.
    framePlayer = object().GetComponent<CEasySkeletonFramePlayer>();
    voxLoader = object().GetComponent<CEasySkeletonVoxLoader>();
}

void CEasySkeleton::DoAction(const std::string& actionString, bool loop,
                             CUtil::NormalCallbackFuncTwoParam cb) {
    // The handle can still be empty when OnAwake has not run or the player was added after it, so
    // it is looked up again here.
    if (!framePlayer) framePlayer = object().GetComponent<CEasySkeletonFramePlayer>();
    // Without a frame player the call does nothing and cb is dropped unheard.
    if (CEasySkeletonFramePlayer* fp = framePlayer.Get())
        fp->DoAction(actionString, loop, std::move(cb));
}

void CEasySkeleton::StopAction() {
    if (!framePlayer) framePlayer = object().GetComponent<CEasySkeletonFramePlayer>();
    if (CEasySkeletonFramePlayer* fp = framePlayer.Get()) fp->StopAction();
}

CEasySkeleton* CEasySkeleton::GetSkeleton(platform::Transform* tran) {
    return tran ? tran->object().GetComponentInParent<CEasySkeleton>() : nullptr;
}

// Old skins go first, inactive ones included, and joints are collected only afterwards, so none
// from a destroyed skin gets into the list. The root object is spared even if it carries the
// marker, since destroying it would take the character along.
void CEasySkeleton::LoadAvatar(const CEasySkeletonAvatar& avatar) {
    // 1.
    for (CEasySkeletonBoneSkin* skin : object().GetComponentsInChildren<CEasySkeletonBoneSkin>(true))
        if (&skin->object() != &object()) platform::DestroyImmediate(&skin->object());
    // 2.
    const std::vector<CEasySkeletonJoint*> joints =
        object().GetComponentsInChildren<CEasySkeletonJoint>(true);
    // 3.
    for (std::size_t i = 0; i < avatar.strs.size(); ++i) {
        // Two cuts take an entry apart: "body.j1=hero.arm" gives joint "body.j1" and model name
        // "hero.arm", which is cut below into model "hero" and part "arm".
        const auto [jointKey, modelName] = SplitOnce(avatar.strs[i], '=');
        CEasySkeletonJoint* joint = nullptr;
        for (CEasySkeletonJoint* j : joints)
            if (j->GetBoneJointName() == jointKey) {
                joint = j;
                break;
            }
        // An entry for a joint this character lacks is skipped without a log; the index still
        // moves on, so the parallel lists stay aligned.
        if (!joint) continue;
        const auto [modelKey, part] = SplitOnce(modelName, '.');
        auto model = CUtil::SafeGetVoxPrefab(modelKey);
        auto partTemplate = model ? model->Child(part) : nullptr;
        // Stricter than GetModel: a missing part does not fall back to the whole model, and the
        // joint gets no skin from this entry.
        if (!partTemplate) {
            CDebug::LogErrorFormat("avatar {0}: 模型 {1} 没有部件 {2}", avatar.strs[i], modelKey, part);
            continue;
        }
        platform::Object* skin = platform::Instantiate(*partTemplate, &joint->object());
        // The instance takes the full "model.part" name, the text after "=" in its entry.
        skin->SetName(modelName);
        platform::Transform& t = skin->transform();
        // Shorter lists leave the instance's own values.
        if (i < avatar.poss.size()) t.SetLocalPosition(avatar.poss[i]);
        if (i < avatar.angs.size()) t.SetLocalEulerAngles(avatar.angs[i]);
        if (i < avatar.scales.size()) t.SetLocalScale(avatar.scales[i]);
        // The marker is what step 1 of the next LoadAvatar searches for, and what the joint's
        // IsSkinInstalled and HideSkins look at.
        skin->AddComponent<CEasySkeletonBoneSkin>();
    }
}

void CEasySkeleton::OnStart() {
    if (CUtil::IsVoxAuthoring()) transform().SetLocalEulerAngles({0, 180, 0});
}

// ---- models ----

void CEasySkeletonVoxLoader::OnStart() {
    if (CUtil::IsVoxAuthoring()) {
        CDebug::Log("未运行CMain,增加cacheVoxModels辅助加载模型");
        // The cache's presence is the switch GetModel tests; until this runs, and throughout game
        // mode, each request goes straight to CUtil.
        cacheVoxModels.emplace();
    }
}

std::shared_ptr<const platform::Template> CEasySkeletonVoxLoader::GetModel(
    const std::string& luaStyleModelName) {
    // 2.
    if (luaStyleModelName.empty()) return nullptr;
    const auto [key, part] = SplitOnce(luaStyleModelName, '.');
    // 3.
    std::shared_ptr<const platform::Template> model;
    if (cacheVoxModels) {
        // Entries are stored under the key without its part, so "hero.arm" and "hero.leg" share
        // one cached model.
        for (const CVoxModelEntry& e : *cacheVoxModels)
            if (e.name == key) {
                model = e.model;
                break;
            }
    }
    // 4.
    if (!model) {
        model = CUtil::SafeGetVoxPrefab(key);
        if (!model) CDebug::LogErrorFormat("体素模型 {0} 不存在", key);
        // Only models that were found are cached, so a missing one is searched for and logged
        // again on the next request.
        if (cacheVoxModels && model) cacheVoxModels->push_back({key, model});
    }
    // 5.
    if (!part.empty() && model) {
        if (auto child = model->Child(part)) return child;
    }
    return model;
}

platform::Object* CEasySkeletonVoxLoader::CreateModel(const std::string& luaStyleModelName) {
    auto model = GetModel(luaStyleModelName);
    return model ? platform::Instantiate(*model, nullptr) : nullptr;
}

// ---- avatar ----

void CEasySkeletonAvatar::AddSkinInfo(const std::string& str, const platform::Transform& tran) {
    // The four lists grow together, which keeps index i the same skin in each of them. The pose is
    // local to the parent, matching how LoadAvatar applies it below the joint.
    strs.push_back(str);
    poss.push_back(tran.localPosition());
    angs.push_back(tran.localEulerAngles());
    scales.push_back(tran.localScale());
}

void CEasySkeletonAvatar::DumpString() const {
    if (strs.empty()) {
        CDebug::Log("没有任何avatar信息");
        return;
    }
    // A list shorter than strs prints as (0.00, 0.00, 0.00), although LoadAvatar would then keep
    // the instance's own value. Zeros in the log can therefore mean "no entry".
    const auto v = [](const std::vector<glm::vec3>& list, std::size_t i) {
        const glm::vec3 p = i < list.size() ? list[i] : glm::vec3(0.0f);
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
    };
    for (std::size_t i = 0; i < strs.size(); ++i)
        CDebug::LogFormat("{0} {1} {2} {3}", strs[i], v(poss, i), v(angs, i), v(scales, i));
}
