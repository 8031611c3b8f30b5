#pragma once
// A voxel character: blocky meshes hung on bones and joint chains, played by
// its frame player. The root carries CEasySkeleton, CEasySkeletonFramePlayer and
// CEasySkeletonVoxLoader. A character may borrow every key frame from another
// character template (its depend skeleton), read from that template's dormant
// prototype (CUtil::GetVoxPrototype), never from a live instance.
//
// Game mode (CUtil::IsVoxAuthoring false) caches the lookups on first use and
// never refreshes them; authoring mode recomputes them on every call.

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"

class CEasySkeleton;
namespace platform {
class Camera;
}
class CEasySkeletonBone3;
class CEasySkeletonJoint;
class CEasySkeletonShootItem;
class CEasySkeletonFramePlayer;
class CEasySkeletonVoxLoader;
class CEasySkeletonAvatar;

using CBoneList = std::vector<CEasySkeletonBone3*>;
using CJointList = std::vector<CEasySkeletonJoint*>;
using CShootItemList = std::vector<CEasySkeletonShootItem*>;

class CEasySkeletonRuntime : public platform::Component {
public:
    // ---- game-mode caches ----
    std::optional<std::map<std::string, CEasySkeletonBone3*>> runtimeBones;
    std::shared_ptr<CBoneList> runtimeBoneList;
    std::optional<std::map<std::string, CEasySkeletonJoint*>> runtimeJoints;
    std::shared_ptr<CJointList> runtimeJointList;
    std::shared_ptr<CShootItemList> runtimeShootItems;
    // ---- the depend skeleton (a dormant prototype's component) ----
    platform::Handle<CEasySkeleton> dependSkeleton;
    std::optional<std::map<std::string, CEasySkeletonBone3*>> dependBones;
    std::optional<std::map<std::string, CEasySkeletonJoint*>> dependJoints;
    std::string dependSkeletonName;

    // Bones, joints and shoot items below the root (active only), in hierarchy
    // order. Game mode answers the same list every time.
    std::shared_ptr<CBoneList> GetBones();
    std::shared_ptr<CJointList> GetJoints();
    std::shared_ptr<CShootItemList> GetShootItems();
    CEasySkeletonBone3* GetBone(const std::string& boneName);
    CEasySkeletonJoint* GetJoint(const std::string& boneJointName);
    // Null when dependSkeletonName is empty or its template is missing (logged
    // once; the character then plays its own data and never asks again).
    CEasySkeleton* GetDependSkeleton();
    CEasySkeletonBone3* GetDependBone(const std::string& boneName);
    CEasySkeletonJoint* GetDependJoint(const std::string& boneJointName);

private:
    void BuildDependMaps();
    bool dependMissing_ = false;
};

class CEasySkeleton : public CEasySkeletonRuntime {
public:
    platform::Handle<CEasySkeletonFramePlayer> framePlayer;
    platform::Handle<CEasySkeletonVoxLoader> voxLoader;

    // Forwards to the frame player; cb hears ("OnShootPoint", shoot item) and
    // ("OnAttackFinish", empty).
    void DoAction(const std::string& actionString, bool loop,
                  CUtil::NormalCallbackFuncTwoParam cb);
    // Kills the playing action where it is; no callback follows.
    void StopAction();
    // The character of the transform's object or its nearest ancestor.
    static CEasySkeleton* GetSkeleton(platform::Transform* tran);
    // Replaces every skin by the avatar's entries.
    void LoadAvatar(const CEasySkeletonAvatar& avatar);

    // ---- authoring tools (nothing in the game calls them) ----
    // A new root "skeleton" with its frame player and vox loader.
    static CEasySkeleton* EditCreateSkeleton();
    // A new bone "bone3" under the character; its wake-up builds the joint chain.
    CEasySkeletonBone3* EditCreateBone3();
    void EditCreateFramePlayer();
    void EditCreateVoxLoader();
    // Every bone, then every joint, stores its pose into curFrameIndex (1..maxFrameCount).
    void EditSaveCurrentFrame();
    // Trims or pads every list to the depend skeleton's frame count.
    void EditFindDepend();
    // Trail recording of an action: a recorder per stick collects its quads, the
    // action plays at a quarter speed; the authored speeds come back afterwards.
    // Answers the recorders made.
    std::vector<platform::Object*> EditRecordTrail(const std::string& action);
    // How long a recording's sticks grow: the frames they cover, 4 times slower, less 0.032 s.
    float EditTrailFullSeconds(const std::string& action);
    // Destroys every recorder below the character with its quads.
    void EditCleanTrails();
    // Turns the character a quarter to the left.
    void EditTurnAngle();

    // Each recorder below the character becomes a trail player over its quads, is
    // saved with SaveRegularPrefab into kTrailFolder and destroyed. Answers the
    // files written, relative to editOutputFolder.
    std::vector<std::string> EditSaveTrails();
    static constexpr const char* kTrailFolder = "Trails";

    // The authoring panel's buttons in their order (each 100 by 40; a gap of 15
    // after "受击"), and what a press does. Answers false for an unknown label, and
    // when the press had nothing to act on (no frame player, no trail recorded or saved).
    static const std::vector<std::string>& EditPanelButtons();
    bool EditPanelPress(const std::string& label);

    // The one folder the authoring tools write into (set by the tool's option).
    static std::string editOutputFolder;
    // name inside editOutputFolder, or "" when name is not a plain file name (only
    // letters, digits, "_", "-" and "."; no "..", separators, absolute paths or NUL).
    static std::string EditOutputPath(const std::string& name);
    // Writes the object and everything below it as a template file
    // "<subDir>/<object name>.json" inside editOutputFolder (both names plain, as
    // EditOutputPath asks), through a temporary file. False on a bad name or a failed write.
    static bool SaveRegularPrefab(platform::Object* object, const std::string& subDir);
    // A PNG of the scene seen by camera (made the main camera for the shot), at
    // the screen's size, written through a temporary file. False on a bad name or
    // a failed write. Needs a current GL context.
    static bool TakeShot(platform::Camera* camera, const std::string& filePath);
    // TakeShot of the main camera with the character in view.
    static bool CutScreen(CEasySkeleton* skeleton, const std::string& filePath);

protected:
    void OnAwake() override;
    void OnStart() override;
};

// One voxel model template found by its object name (renamed to its key).
struct CVoxModelEntry {
    std::string name;
    std::shared_ptr<const platform::Template> model;
};

class CEasySkeletonVoxLoader : public platform::Component {
public:
    // Authoring-mode cache of models already fetched; absent in game mode.
    std::optional<std::vector<CVoxModelEntry>> cacheVoxModels;

    // "key" gives the model, "key.part" its direct child part (the model when it
    // lacks that part); null for an empty name or a missing model (logged).
    std::shared_ptr<const platform::Template> GetModel(const std::string& luaStyleModelName);
    // A new root instance of what GetModel answers; null when it answers null.
    platform::Object* CreateModel(const std::string& luaStyleModelName);

protected:
    void OnStart() override;
};

// Marks a skin object (a voxel mesh under a joint).
class CEasySkeletonBoneSkin : public platform::Component {};

// The skins of a character as parallel lists, one entry per skin:
// "<bone>.<jN>=<modelKey>.<part>", local position, Euler angles and scale.
class CEasySkeletonAvatar : public platform::Component {
public:
    std::vector<std::string> strs;
    std::vector<glm::vec3> poss;
    std::vector<glm::vec3> angs;
    std::vector<glm::vec3> scales;

    void AddSkinInfo(const std::string& str, const platform::Transform& tran);
    void DumpString() const;
};

class CEasySkeletonSkinMgr : public platform::Component {};
