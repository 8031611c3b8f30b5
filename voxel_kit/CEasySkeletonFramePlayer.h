#pragma once
// Plays a character's named actions. An action "a,b" is cnt = b - a + 1 steps
// reaching frames a+1, ..., b and then a; the step leaving frame g lasts
// CAniTime::Sec(frameTimes[g]) / speed. Each step is one callback at its start
// (trails on), the bones' moves and joints' turns joined to it, and one callback
// at its end (trails off, "OnShootPoint"); the action ends with a replay or a
// return to a looping "stay". Everything plays in slot 0 of seqMgr.
//
// With a depend skeleton, ranges, default action, frame count, times, speed and
// all key frames are the depend's; this character's own bones and joints move.

#include <string>
#include <vector>

#include "core/CSequenceMgrEx.h"
#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "voxel_kit/CEasySkeleton.h"

class CEasySkeletonFramePlayer : public platform::Component {
public:
    int curFrameIndex = 0;  // the authoring tools' frame; playing never reads it
    int maxFrameCount = 0;
    std::vector<float> frameTimes;
    std::string defaultAct = "stay";
    std::string actStay;
    std::string actWalk;
    std::string actHit;
    std::string actAttack;
    std::string actCost;
    float speed = 1.0f;  // divisor of every step

    // Replaces the playing action unless the range is unusable (logged).
    void DoAction(const std::string& actionString, bool loop, CUtil::NormalCallbackFuncTwoParam cb);
    void StopAction();

    // ---- authoring tools ----
    void EditCleanSettings();
    void EditInsertFrame(int frameIndex);
    void EditAddData(int insertIndex);
    void EditRemoveFrame(int frameIndex);
    void EditDelData(int removeIndex);
    void EditSetCurFrameIndex(int frameIndex);
    void EditLinkDepend();
    // First and last frame and the frame count; cnt 0 (logged) for an unusable range.
    void CalcActionFrameIndex(const std::string& actionString, int& i1, int& i2, int& cnt);
    // Moves and turns the skeleton toward frame f: joined to seq over sec, or at
    // once without seq. A bone or joint lacking frame f (or a depend counterpart)
    // holds its pose. Answers whether any tween was joined.
    bool JoinMoveAndRotate(const CSequenceExPtr& seq, const CBoneList& bones,
                           const CJointList& joints, int frameIndex, float sec,
                           CEasySkeleton* pDependSkeleton);
    // The additive turn's Euler angles toward a stored rotation (degrees).
    static glm::vec3 AdditiveTurnAngles(const glm::quat& rotation, const glm::ivec3& counts,
                                        const glm::vec3& added);

    CSequenceMgrEx* sequences() const { return seqMgr; }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    // This player, or the depend skeleton's one when the character borrows.
    const CEasySkeletonFramePlayer& Source(CEasySkeleton* depend) const;

    platform::Handle<CEasySkeleton> pSkeleton;
    CSequenceMgrEx* seqMgr = nullptr;
};
