/*
 * Builds the joint chain of a bone, fits model copies between two joints and lets each joint
 * manage its skins, fire ranges and stored rotations. A joint knows its bone and character only
 * through its ancestors, so its name and its current frame depend on where it hangs. Skins are
 * recognised by the CEasySkeletonBoneSkin marker on direct children, which CloneModel adds to its
 * copies.
 */
#include "voxel_kit/CEasySkeletonBone3.h"

#include <fmt/format.h>

#include "core/CDebug.h"
#include "core/CUtil.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "voxel_kit/CEasySkeleton.h"
#include "voxel_kit/CEasySkeletonFramePlayer.h"

PLATFORM_COMPONENT(CEasySkeletonBone3, "CEasySkeletonBone3",
                   t.Field("joints", &CEasySkeletonBone3::joints);
                   t.Field("poss", &CEasySkeletonBone3::poss));
PLATFORM_COMPONENT(CEasySkeletonJoint, "CEasySkeletonJoint",
                   t.Field("rots", &CEasySkeletonJoint::rots);
                   t.Field("bigArcSetting", &CEasySkeletonJoint::bigArcSetting);
                   t.Field("addAngles", &CEasySkeletonJoint::addAngles);
                   t.Field("fireSettings", &CEasySkeletonJoint::fireSettings);
                   t.Field("autoBoneJointName", &CEasySkeletonJoint::autoBoneJointName));

namespace {

std::string Vec(const glm::vec3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

// Empty pieces are kept: "1,5;" split at ";" gives "1,5" and "", and an empty text gives one empty
// piece.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

}  // namespace

// ---- bone ----

void CEasySkeletonBone3::InitJointObjects() {
    // 1.
    const int n = static_cast<int>(joints.size());
    // A full chain is left alone, so calling this again adds nothing; a partial one is completed
    // from its end.
    if (n >= kMaxJoints) return;
    // 2.
    for (int i = n; i < kMaxJoints; ++i) {
        platform::Object* o = platform::Scene::Current().CreateObject(fmt::format("j{}", i + 1));
        auto* joint = o->AddComponent<CEasySkeletonJoint>();
        platform::Object* parent = &object();
        // Each joint hangs below the one before it. With one joint stored, the loop starts at i =
        // 1 and creates "j2" under joints[0]; if that handle is empty, the bone itself becomes the
        // parent.
        if (i > 0) {
            if (CEasySkeletonJoint* last = joints[i - 1].Get()) parent = &last->object();
        }
        o->SetParent(parent, true);
        // Must happen before the next round, which reads this joint as joints[i - 1].
        joints.emplace_back(joint);
    }
}

void CEasySkeletonBone3::GetModelCenterAndSize(platform::Transform& tran, glm::vec3& center,
                                               glm::vec3& realSize) {
    center = glm::vec3(0.0f);
    realSize = glm::vec3(0.0f);
    auto* filter = tran.object().GetComponent<platform::MeshRenderer>();
    // Without a renderer the local position stands in for the centre and the size stays zero.
    if (!filter) {
        center = tran.localPosition();
        CDebug::LogFormat("Vox预制体{0} 本地位置作为中心点 {1}", tran.object().name(), Vec(center));
        return;
    }
    if (!filter->mesh) return;
    center = filter->mesh->bounds().center;
    // Only the size is scaled: bounds of (2, 4, 2) at scale 0.5 give (1, 2, 1), while center stays
    // in the mesh's own space.
    realSize = filter->mesh->bounds().size() * tran.lossyScale();
    CDebug::LogFormat("模型{0} 本地位置 {1} 世界坐标 {2} 中心点 {3}", tran.object().name(),
                      Vec(tran.localPosition()), Vec(tran.position()), Vec(center));
}

platform::Object* CEasySkeletonBone3::CloneModel(platform::Transform& jointStart,
                                                 platform::Transform& jointEnd,
                                                 platform::Transform& model,
                                                 const std::string& alignMode) {
    // 1.
    glm::vec3 center, size;
    GetModelCenterAndSize(model, center, size);
    // 2.
    platform::Object* copy = platform::InstantiateCopy(model.object(), &jointStart.object());
    if (!copy) return nullptr;
    copy->AddComponent<CEasySkeletonBoneSkin>();
    // 3.
    if (alignMode == "center") {
        // Puts the mesh's centre halfway to jointEnd, whose local position must be relative to
        // jointStart. With jointEnd at (0, 4, 0) and center (0, 1, 0) the copy sits at (0, 1, 0)
        // and its centre at (0, 2, 0).
        copy->transform().SetLocalPosition(jointEnd.localPosition() * 0.5f - center);
    } else if (alignMode == "pivot") {
        // Here the copy's origin goes to the midpoint instead; any other mode keeps the position
        // the copy came with.
        copy->transform().SetLocalPosition(jointEnd.localPosition() * 0.5f);
    }
    // 4.
    copy->transform().SetLocalEulerAngles({0, 0, 0});
    // The offset for "center" is unscaled and unrotated, so it only fits with unit scale and zero
    // rotation.
    copy->transform().SetLocalScale({1, 1, 1});
    return copy;
}

// ---- joint ----

std::string CEasySkeletonJoint::GetBoneJointName() const {
    // The search climbs past the joints in between, so "j2" below "j1" of bone "body" still
    // answers "body.j2".
    auto* bone = object().GetComponentInParent<CEasySkeletonBone3>();
    if (!bone) return std::string();
    return bone->object().name() + "." + object().name();
}

bool CEasySkeletonJoint::IsSkinInstalled() const {
    // The next joint is a child too, but its skins lie one level deeper and do not count for this
    // one.
    for (std::size_t i = 0; i < object().childCount(); ++i)
        if (object().child(i)->GetComponent<CEasySkeletonBoneSkin>()) return true;
    return false;
}

void CEasySkeletonJoint::HideSkins() {
    for (std::size_t i = 0; i < object().childCount(); ++i)
        if (auto* skin = object().child(i)->GetComponent<CEasySkeletonBoneSkin>())
            hideSkins.emplace_back(skin);
    for (const auto& h : hideSkins)
        if (CEasySkeletonBoneSkin* skin = h.Get()) skin->object().SetActive(false);
}

void CEasySkeletonJoint::ShowSkinsHided() {
    for (const auto& h : hideSkins)
        if (CEasySkeletonBoneSkin* skin = h.Get()) skin->object().SetActive(true);
}

void CEasySkeletonJoint::CalcFireSetting(std::vector<int>& iFireStarts,
                                         std::vector<int>& iFireEnds) const {
    // 1.
    iFireStarts.clear();
    // Clearing both first means that reused vectors keep no old ranges, even when the setting is
    // empty.
    iFireEnds.clear();
    // 2.
    if (fireSettings.empty()) return;
    for (const std::string& piece : Split(fireSettings, ';')) {
        const auto parts = Split(piece, ',');
        // "3,5;10,12" gives starts 3, 10 and ends 5, 12. Dropping pieces without exactly two
        // parts, such as the empty one after a final ";", keeps both lists equally long.
        if (parts.size() != 2) continue;
        iFireStarts.push_back(CUtil::StrToInt(parts[0]));
        iFireEnds.push_back(CUtil::StrToInt(parts[1]));
    }
}

CEasySkeleton* CEasySkeletonJoint::EditGetSkeleton() const {
    return object().GetComponentInParent<CEasySkeleton>();
}

void CEasySkeletonJoint::UpdateDataToTransform() {
    CEasySkeleton* sk = EditGetSkeleton();
    auto* fp = sk ? sk->object().GetComponent<CEasySkeletonFramePlayer>() : nullptr;
    if (!fp) return;
    // curFrameIndex counts from 1 and rots from 0: frame 1 reads rots[0]. Frame 0, or one past the
    // stored rotations, leaves the transform as it is.
    const int f = fp->curFrameIndex - 1;
    if (f < 0 || f >= static_cast<int>(rots.size())) return;
    transform().SetLocalRotation(rots[f]);
}
