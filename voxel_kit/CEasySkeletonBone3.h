#pragma once
// Bones move, joints turn: a bone (CEasySkeletonBone3) is a child of the
// character root with its local position per key frame, and carries a chain of
// up to four joints ("j1" under the bone, "j2" under "j1", ...) with their local
// rotations per key frame. Skins are rigid meshes under the joints.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

class CEasySkeleton;
class CEasySkeletonBoneSkin;
class CEasySkeletonJoint;

class CEasySkeletonBone3 : public platform::Component {
public:
    static constexpr int kMaxJoints = 4;

    std::vector<platform::Handle<CEasySkeletonJoint>> joints;
    std::vector<glm::vec3> poss;  // local position per key frame

    // Completes the chain to four joints: "j<i+1>" under the bone or the last joint.
    void InitJointObjects();
    void EditCheckJointObjects() { InitJointObjects(); }
    // Fits a copy of model between jointStart and jointEnd: "center" puts the
    // mesh centre midway, "pivot" the model's origin; any other mode leaves it.
    platform::Object* CloneModel(platform::Transform& jointStart, platform::Transform& jointEnd,
                                 platform::Transform& model, const std::string& alignMode);
    // The mesh bounds centre and the size times world scale; (0,0,0) without a mesh.
    static void GetModelCenterAndSize(platform::Transform& tran, glm::vec3& center,
                                      glm::vec3& realSize);
    void InitBoxColliders() {}

    // ---- authoring tools: poss entries (default (0, 0, 0)) ----
    void EditAddData(int insertIndex);
    void EditDelData(int removeIndex);
    void EditSetDataArraySize(int count);
    void EditCheckDataSize();
    void EditCopyData(int srcIndex, int dstIndex);
    void EditCloneZeroFrame();
    void EditClonePrevFrame();
    void EditSaveTransformToData();
    void EditLoadDataToTransform();
    void EditLinkDepend();
    static void EditGetModelCenterAndSize(platform::Transform& tran, glm::vec3& center,
                                          glm::vec3& realSize);
    std::shared_ptr<const platform::Template> EditGetVoxModel(const std::string& key);
    void EditGetModelCenterSize(const std::string& modelName, glm::vec3& center, glm::vec3& size);

protected:
    void OnAwake() override { InitJointObjects(); }
};

class CEasySkeletonJoint : public platform::Component {
public:
    std::vector<glm::quat> rots;            // local rotation per key frame
    std::vector<glm::ivec3> bigArcSetting;  // whole-turn counts per frame; may be shorter
    std::vector<glm::vec3> addAngles;       // degrees added by the additive turn; may be shorter
    std::string fireSettings;               // "start,end;start,end"
    std::string autoBoneJointName;          // "<bone>.<joint>", must equal GetBoneJointName
    std::vector<platform::Handle<CEasySkeletonBoneSkin>> hideSkins;

    // Nearest bone's object name, ".", this object's name; "" without a bone above.
    std::string GetBoneJointName() const;
    bool IsSkinInstalled() const;
    void HideSkins();
    void ShowSkinsHided();
    void CalcFireSetting(std::vector<int>& iFireStarts, std::vector<int>& iFireEnds) const;
    // Poses the joint at the authoring frame (curFrameIndex - 1) when it exists.
    void UpdateDataToTransform();
    void UpdateSkin() {}
    // The character this joint belongs to.
    CEasySkeleton* EditGetSkeleton() const;

    // ---- authoring tools: rots entries (default the identity) ----
    void EditAddData(int insertIndex);
    void EditDelData(int removeIndex);
    void EditSetDataArraySize(int count);
    void EditCheckDataSize();
    void EditCopyData(int srcIndex, int dstIndex);
    void EditCloneZeroFrame();
    void EditClonePrevFrame();
    void EditSaveTransformToData();
    void EditLoadDataToTransform();
    void EditLinkDepend();
    void EditInstallSkin() {}
    void EditUninstallSkin() {}
};
