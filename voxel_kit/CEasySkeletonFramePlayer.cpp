/*
 * Turns a named action into one sequence of tweens and callbacks that carries a skeleton from key
 * frame to key frame. OnAwake fetches the sequence manager and the skeleton, and OnStart poses
 * frame 0 and starts the default action. DoAction resolves the frame range, collects the trails,
 * builds the steps and closes with a callback that calls DoAction again. Ranges, times and speed
 * are read through Source, so they may belong to another skeleton's player. Callbacks run long
 * after the build, so they reach trails and this player through handles that may have become
 * empty.
 */
#include "voxel_kit/CEasySkeletonFramePlayer.h"

#include <cmath>

#include "core/CDebug.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "voxel_kit/CEasySkeletonBone3.h"
#include "voxel_kit/CEasySkeletonShootItem.h"
#include "voxel_kit/CMeshTrail.h"

PLATFORM_COMPONENT(CEasySkeletonFramePlayer, "CEasySkeletonFramePlayer",
                   t.Field("curFrameIndex", &CEasySkeletonFramePlayer::curFrameIndex);
                   t.Field("maxFrameCount", &CEasySkeletonFramePlayer::maxFrameCount);
                   t.Field("frameTimes", &CEasySkeletonFramePlayer::frameTimes);
                   t.Field("defaultAct", &CEasySkeletonFramePlayer::defaultAct);
                   t.Field("actStay", &CEasySkeletonFramePlayer::actStay);
                   t.Field("actWalk", &CEasySkeletonFramePlayer::actWalk);
                   t.Field("actHit", &CEasySkeletonFramePlayer::actHit);
                   t.Field("actAttack", &CEasySkeletonFramePlayer::actAttack);
                   t.Field("actCost", &CEasySkeletonFramePlayer::actCost);
                   t.Field("speed", &CEasySkeletonFramePlayer::speed));

namespace {

// A frame without an authored time lasts what the authoring tools give a new frame.
constexpr float kMissingFrameTime = 1.0f;

// Gates "OnShootPoint" at the step ends. A "hit" passes ReportsFinish but not this test, so it
// reports its finish without ever launching a shot.
bool IsAttackLike(const std::string& a) {
    return a == "attack" || a == "cost";
}
bool ReportsFinish(const std::string& a) {
    return a == "attack" || a == "hit" || a == "cost";
}

}  // namespace

void CEasySkeletonFramePlayer::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    pSkeleton = object().GetComponent<CEasySkeleton>();
}

// Falls back to this player when there is no depend or the depend's object carries no player.
// DoAction uses the reference only while building; no callback keeps it.
const CEasySkeletonFramePlayer& CEasySkeletonFramePlayer::Source(CEasySkeleton* depend) const {
    if (depend)
        if (auto* fp = depend->object().GetComponent<CEasySkeletonFramePlayer>()) return *fp;
    return *this;
}

void CEasySkeletonFramePlayer::CalcActionFrameIndex(const std::string& actionString, int& i1,
                                                    int& i2, int& cnt) {
    // 1.
    i1 = i2 = cnt = 0;
    // 2.
    CEasySkeleton* sk = pSkeleton.Get();
    const CEasySkeletonFramePlayer& src = Source(sk ? sk->GetDependSkeleton() : nullptr);
    std::string range;
    if (actionString == "stay") {
        range = src.actStay;
    } else if (actionString == "walk") {
        range = src.actWalk;
    } else if (actionString == "hit") {
        range = src.actHit;
    } else if (actionString == "attack") {
        range = src.actAttack;
    } else if (actionString == "cost") {
        range = src.actCost;
    } else {
        range = "1," + std::to_string(maxFrameCount - 1);
    }
    // 3.
    const auto comma = range.find(',');
    // Exactly one comma is accepted: "3" and "1,2,3" are both logged, and all three outputs stay
    // 0.
    if (range.empty() || comma == std::string::npos ||
        range.find(',', comma + 1) != std::string::npos) {
        CDebug::LogErrorFormat("动作{0}未配置帧范围", actionString);
        return;
    }
    // 4.
    i1 = CUtil::StrToInt(std::string_view(range).substr(0, comma));
    i2 = CUtil::StrToInt(std::string_view(range).substr(comma + 1));
    // Both ends count: "2,5" gives i1 = 2, i2 = 5 and cnt = 4. For a reversed range such as "5,2"
    // only cnt is reset while i1 and i2 keep the parsed numbers, so callers must test cnt.
    cnt = i2 - i1 + 1;
    // An end below the start is as unusable as no range.
    if (cnt <= 0) {
        cnt = 0;
        CDebug::LogErrorFormat("动作{0}未配置帧范围", actionString);
    }
}

glm::vec3 CEasySkeletonFramePlayer::AdditiveTurnAngles(const glm::quat& rotation,
                                                       const glm::ivec3& counts,
                                                       const glm::vec3& added) {
    glm::vec3 a = platform::Transform::EulerFromQuat(rotation);
    // Whole turns cancel in the fmod, which keeps the sign of its dividend, so a count mainly
    // picks the direction. An angle of -90 with count 1 becomes 270, and 90 with count -1 becomes
    // -270; 90 with count 2 is still 90. An axis with count 0 keeps its angle as it is.
    for (int axis = 0; axis < 3; ++axis)
        if (counts[axis] != 0)
            a[axis] = std::fmod(a[axis] + static_cast<float>(counts[axis]) * 360.0f, 360.0f);
    return a + added;
}

bool CEasySkeletonFramePlayer::JoinMoveAndRotate(const CSequenceExPtr& seqIn, const CBoneList& bones,
                                                 const CJointList& joints, int f, float sec,
                                                 CEasySkeleton* dep) {
    // A wrapper whose inner sequence is gone counts as no sequence, so the pose is then set at
    // once.
    const CSequenceExPtr seq = seqIn && seqIn->seq ? seqIn : nullptr;
    // The depend's bones and joints are looked up in this character's depend maps.
    CEasySkeleton* owner = pSkeleton.Get();
    // The depend lookups below go through owner; without one, each bone and joint uses its own key
    // frames.
    if (!owner) dep = nullptr;
    bool joined = false;
    // Every move and turn starts with the element appended last (the step-start
    // callback, at the sequence's end); the platform's Join follows the last
    // appended tween instead, so they are inserted at that time.
    const float at = seq && seq->seq ? seq->seq->Duration() : 0.0f;
    // Each tween goes in at the same time, so they run side by side and the step lasts sec however
    // many there are. Linear easing keeps the motion from slowing at every key frame.
    const auto join = [&](const CTweenExPtr& tw) {
        tw->SetEase(CTweenSafe::EASE_LINEAR);
        seq->seq->Insert(at, tw->tw);
        joined = true;
    };
    // 1.
    for (CEasySkeletonBone3* bone : bones) {
        const CEasySkeletonBone3* src = dep ? owner->GetDependBone(bone->object().name()) : bone;
        if (!src || f < 0 || f >= static_cast<int>(src->poss.size())) continue;
        const glm::vec3 target = src->poss[f];
        if (seq) {
            join(CTweenSafe::SafeDOLocalMove(bone->transform(), target, sec));
        } else {
            bone->transform().SetLocalPosition(target);
        }
    }
    // 2.
    for (CEasySkeletonJoint* joint : joints) {
        const CEasySkeletonJoint* src =
            dep ? owner->GetDependJoint(joint->autoBoneJointName) : joint;
        if (!src || f < 0 || f >= static_cast<int>(src->rots.size())) continue;
        const std::size_t uf = static_cast<std::size_t>(f);
        // Both lists may be shorter than rots; a missing entry counts as zero. The counts alone
        // choose the kind of turn, so added angles have no effect while all three counts are 0.
        const glm::ivec3 counts = uf < src->bigArcSetting.size() ? src->bigArcSetting[uf] : glm::ivec3(0);
        const glm::vec3 added = uf < src->addAngles.size() ? src->addAngles[uf] : glm::vec3(0.0f);
        const glm::quat rotation = src->rots[uf];
        if (!seq) {
            // 3.
            joint->transform().SetLocalRotation(rotation);
        } else if (counts == glm::ivec3(0)) {
            // 4.
            join(CTweenSafe::SafeDOLocalRotateQuaternion(joint->transform(), rotation, sec));
        } else {
            // 5.
            join(CTweenSafe::SafeDOLocalRotate(joint->transform(),
                                               AdditiveTurnAngles(rotation, counts, added), sec,
                                               CTweenSafe::ROTATE_MODE_LOCALAXISADD));
        }
    }
    return joined;
}

// Builds the whole action up front. Speed, frame times and key frames are read here, so a change
// to them shows only at the next DoAction, which for a loop is its next round.
void CEasySkeletonFramePlayer::DoAction(const std::string& actionString, bool loop,
                                        CUtil::NormalCallbackFuncTwoParam cb) {
    // 1.
    CEasySkeleton* sk = pSkeleton.Get();
    // Without a skeleton, or before OnAwake has set seqMgr, nothing plays and cb is not called.
    if (!sk || !seqMgr) return;
    CEasySkeleton* dep = sk->GetDependSkeleton();
    const std::shared_ptr<CBoneList> bones = sk->GetBones();
    const std::shared_ptr<CJointList> joints = sk->GetJoints();
    // The step-end callbacks share this list and keep it alive while the sequence plays; bones and
    // joints are needed only during the build.
    const std::shared_ptr<CShootItemList> shootItems = sk->GetShootItems();
    // 2.
    int i1 = 0, i2 = 0, cnt = 0;
    CalcActionFrameIndex(actionString, i1, i2, cnt);
    const CEasySkeletonFramePlayer& src = Source(dep);
    float playSpeed = src.speed;
    // Written as a negation so that NaN is caught along with zero and negative speeds, since every
    // step length is divided by this value.
    if (!(playSpeed > 0.0f)) {
        CDebug::LogErrorFormat("动作{0}的速度{1}无效, 按1播放", actionString, playSpeed);
        playSpeed = 1.0f;
    }
    // 3.
    if (cnt == 0) return;
    // 4.
    std::vector<platform::Handle<CMeshTrailPlayer>> players;
    // Sticks are collected only when no enabled trail player exists, so the two kinds never run in
    // the same action.
    std::vector<platform::Handle<CMeshTrailStick>> sticks;
    for (CMeshTrailPlayer* p : object().GetComponentsInChildren<CMeshTrailPlayer>())
        if (p->enabled()) players.emplace_back(p);
    if (players.empty())
        for (CMeshTrailStick* s : object().GetComponentsInChildren<CMeshTrailStick>())
            if (s->enabled()) sticks.emplace_back(s);
    // 5.
    CSequenceExPtr seq = seqMgr->Seq(0);
    const platform::Handle<CEasySkeletonFramePlayer> self(this);
    // 6.
    for (int b = 1; i1 + b <= i2 + 1; ++b) {
        // For "2,5" the steps reach f = 3, 4, 5, 2 and leave g = 2, 3, 4, 5. The modulo leads the
        // last step back to the first frame, so a loop joins without a jump. A single-frame range
        // "3,3" gives one step with f = g = 3.
        const int f = i1 + (b % cnt);
        const int g = i1 + ((b - 1) % cnt);
        const float ft = g >= 0 && g < static_cast<int>(src.frameTimes.size())
                             ? src.frameTimes[static_cast<std::size_t>(g)]
                             : kMissingFrameTime;
        const float sec = CAniTime::Sec(ft) / playSpeed;
        // 6.3 step start
        seq->AppendCallback([sticks, players, f, sec] {
            for (const auto& h : sticks) {
                CMeshTrailStick* s = h.Get();
                if (!s) continue;
                // A trail still on from earlier is cut while the action heads for frames before
                // its start: with appearIndex 4, the steps reaching 2 and 3 turn it off.
                if (f < s->appearIndex && s->IsEnable()) s->SetTrailDisable();
                if (s->appearIndex == f && !s->IsEnable()) s->SetTrailEnable();
            }
            for (const auto& h : players)
                if (CMeshTrailPlayer* p = h.Get(); p && p->appearIndex == f) p->PlayOnce(sec);
        });
        // 6.4
        if (!JoinMoveAndRotate(seq, *bones, *joints, f, sec, dep)) seq->AppendInterval(sec);
        // 6.5 step end
        seq->AppendCallback([sticks, shootItems, actionString, cb, f] {
            // Trails go off before the shot is reported, because the callback below may replace
            // this sequence.
            for (const auto& h : sticks)
                if (CMeshTrailStick* s = h.Get(); s && s->disappearIndex == f) s->SetTrailDisable();
            if (!IsAttackLike(actionString) || !cb) return;
            for (CEasySkeletonShootItem* item : *shootItems) {
                // The match is on the frame just reached. In "2,5" an item with index 2 therefore
                // shoots at the end of the last step, not at the beginning.
                if (item->shootFrameIndex != f) continue;
                // The caller may start another action, which frees this closure.
                const CUtil::NormalCallbackFuncTwoParam call = cb;
                call(std::string("OnShootPoint"), item);
                // Only the first matching item shoots. Leaving at once also matters because the
                // captured list may be gone after the call.
                break;
            }
        });
    }
    // 7.
    seq->AppendCallback([self, actionString, loop, cb] {
        // Starting the next action kills this sequence and frees this closure:
        // work on copies from here on.
        const std::string action = actionString;
        const CUtil::NormalCallbackFuncTwoParam call = cb;
        const bool again = loop;
        CEasySkeletonFramePlayer* me = self.Get();
        if (!me) return;
        if (again) {
            // The report comes before the replay, and the player is looked up again because the
            // callback may have destroyed it.
            if (ReportsFinish(action) && call) call(std::string("OnAttackFinish"), std::any());
            if (CEasySkeletonFramePlayer* still = self.Get()) still->DoAction(action, true, call);
        } else {
            // "stay" starts before the report, so an action begun inside the callback replaces
            // "stay" instead of being replaced by it.
            me->DoAction("stay", true, nullptr);
            if (ReportsFinish(action) && call) call(std::string("OnAttackFinish"), std::any());
        }
    });
}

void CEasySkeletonFramePlayer::StopAction() {
    if (seqMgr) seqMgr->KillAll();
}

// Tweens start from wherever the bones stand, not from the range's first frame, so frame 0 is set
// directly to give the default action a known starting pose. Without a skeleton only the trails
// are reset.
void CEasySkeletonFramePlayer::OnStart() {
    // 1.
    for (CMeshTrailStick* s : object().GetComponentsInChildren<CMeshTrailStick>()) {
        s->SetTrailDisable();
        s->trailContainer = &object();
    }
    // 2.
    CEasySkeleton* sk = pSkeleton.Get();
    if (!sk) return;
    CEasySkeleton* dep = sk->GetDependSkeleton();
    const auto bones = sk->GetBones();
    const auto joints = sk->GetJoints();
    sk->GetShootItems();
    // 3.
    JoinMoveAndRotate(nullptr, *bones, *joints, 0, 0.0f, dep);
    // 4.
    DoAction(Source(dep).defaultAct, true, nullptr);
}
