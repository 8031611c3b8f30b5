/*
 * Walks a character through queued points, one tweened step at a time. OnUpdate takes the next
 * order when bLocked is clear, sets the lock and hands the step to DoActionMove, whose final
 * callback records the arrival in the history and clears the lock. An order pushed during a step
 * stops it through StopMove, and CalcFixPoint may put a detour before the new target. Queue and
 * history live in the owner's CodeCharMove, which must be set, along with the callbacks, before
 * OnStart.
 */
#include "voxel_kit/ComCharMove.h"

#include <any>
#include <cmath>

#include "core/CDebug.h"
#include "core/CTweenSafe.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

PLATFORM_COMPONENT(ComCharMove, "ComCharMove", t.Field("positionMode", &ComCharMove::positionMode);
                   t.Field("gridSize", &ComCharMove::gridSize);
                   t.Field("moveSpeedPerSecond", &ComCharMove::moveSpeedPerSecond));

// ---- order queue and history ----

bool CodeCharMove::Same(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

void CodeCharMove::PushOrder(const glm::vec3& pt) {
    // Only the newest order is compared, so a route may come back to a point but not repeat it
    // twice in a row.
    if (!order.empty() && Same(order.back(), pt)) return;
    order.push_back(pt);
}

glm::vec3 CodeCharMove::PopOrder() {
    if (order.empty()) return CUtil::InvalidPosition();
    const glm::vec3 pt = order.front();
    order.erase(order.begin());
    return pt;
}

void CodeCharMove::PushHistory(const glm::vec3& pt) {
    if (history.empty() || !Same(history.back(), pt)) history.push_back(pt);
    // A call adds at most one point, so removing one is enough to hold the limit: the 21st point
    // pushes out the oldest.
    if (static_cast<int>(history.size()) > kHistoryMax) history.erase(history.begin());
}

// Searches from newest to oldest for a point other than exceptPt; OnUpdate uses it as the start of
// a step.
glm::vec3 CodeCharMove::GetPrev(const glm::vec3& exceptPt) const {
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (!Same(*it, exceptPt)) return *it;
    return CUtil::InvalidPosition();
}

glm::vec3 CodeCharMove::GetLast() const {
    return history.empty() ? CUtil::InvalidPosition() : history.back();
}

glm::vec3 CodeCharMove::GetLastDir() const {
    // With fewer than two points there is no direction to derive, so -z is the default. Otherwise
    // PushHistory has kept neighbours apart, so the difference has a length to normalize.
    if (history.size() < 2) return {0.0f, 0.0f, -1.0f};
    const glm::vec3 d = history[history.size() - 1] - history[history.size() - 2];
    return glm::normalize(d);
}

glm::vec3 CodeCharMove::GetLastOrder() const {
    if (order.empty()) {
        // The zero returned here is also a valid point, so callers need to check GetOrderCount
        // first.
        CDebug::LogError("请先使用GetOrderCount确认有order的存在");
        return glm::vec3(0.0f);
    }
    return order.back();
}

// ---- the walker ----

void ComCharMove::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
}

void ComCharMove::OnStart() {
    if (!pMoveLogic) {
        CDebug::LogError("需要CodeCharMove才能正常工作,才能保存/读取位置");
        return;
    }
    if (!playStayFunc || !playWalkFunc || !arrivedCallback || !lookAtFunc || !towardsCallback) {
        CDebug::LogError("委托函数未设置完整,不能正常工作");
        return;
    }
    glm::vec3 pt = pMoveLogic->GetLast();
    // Only an empty history places the walker, at the default point. With a history the transform
    // is left alone and only the facing is taken from it.
    if (pMoveLogic->history.empty()) {
        pt = CodeCharMove::GetDefaultPoint();
        pMoveLogic->PushHistory(pt);
        SetPosition(pt);
    }
    // lookAtFunc takes a point to look at, not a direction, hence the sum.
    lookAtFunc(std::any(pt + pMoveLogic->GetLastDir()));
}

void ComCharMove::OnUpdate() {
    if (!pMoveLogic || bLocked) return;
    if (pMoveLogic->GetOrderCount() > 0) {
        const glm::vec3 dst = pMoveLogic->PopOrder();
        glm::vec3 src = pMoveLogic->GetPrev(dst);
        // With no other point in the history the step starts where the walker
        // stands, not from the invalid sentinel far away.
        if (CodeCharMove::Same(src, CUtil::InvalidPosition())) src = GetPosition();
        const float dist = glm::distance(src, dst);
        // The order has already left the queue, so returning here drops it. The sentinel can still
        // appear when GetPosition does not support the position mode.
        if (dist <= 0.0f || CodeCharMove::Same(src, CUtil::InvalidPosition())) return;
        interruptSrcPt = src;
        interruptDstPt = dst;
        bLocked = true;
        // Duration is distance over speed: 3 units at the default 6 per second take half a second.
        DoActionMove(src, dst, CAniTime::Sec(dist / moveSpeedPerSecond));
        return;
    }
    // Reached only with an empty queue, so walking on from one order to the next does not flash
    // the stay animation.
    if (lastActionString == "walk") {
        lastActionString = "stay";
        if (playStayFunc) playStayFunc();
    }
}

void ComCharMove::OnDestroy() {
    StopMove();
}

void ComCharMove::DoActionMove(const glm::vec3& /*src*/, const glm::vec3& dst, float sec) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    CSequenceExPtr seq = mgr->Seq(0);
    if (lookAtFunc) lookAtFunc(std::any(dst));
    if (towardsCallback) {
        const std::any answer = towardsCallback(std::any(dst));
        // The pointer form of any_cast gives null for an empty or non-int answer, which then
        // counts as permission to go on.
        const int* code = std::any_cast<int>(&answer);
        if (code && *code == kMoveStopImmediate) {
            StopImmediate();
            return;
        }
    }
    // The walk animation is started only when not already playing, so a chain of steps does not
    // restart it.
    if (playWalkFunc && lastActionString != "walk") {
        platform::Handle<ComCharMove> self(this);
        seq->AppendCallback([self] {
            ComCharMove* me = self.Get();
            if (!me) return;
            me->lastActionString = "walk";
            if (me->playWalkFunc) me->playWalkFunc();
        });
    }
    if (positionMode == kPositionModeWorld)
        seq->Append(CTweenSafe::SafeDOMove(transform(), dst, sec)->SetEase(CTweenSafe::EASE_LINEAR));
    else if (positionMode == kPositionModeLocal)
        seq->Append(
            CTweenSafe::SafeDOLocalMove(transform(), dst, sec)->SetEase(CTweenSafe::EASE_LINEAR));
    // The callback holds a handle rather than this, so it can find out that the walker is gone.
    platform::Handle<ComCharMove> self(this);
    seq->AppendCallback([self, dst] {
        ComCharMove* me = self.Get();
        if (!me) return;
        if (me->pMoveLogic) me->pMoveLogic->PushHistory(dst);
        // The lock is still held here: PushOrder called from arrivedCallback takes the
        // interrupting path, while PushOrderNoInterrupt just queues.
        if (me->arrivedCallback) me->arrivedCallback(std::any(dst));
        me->bLocked = false;
    });
}

// Drops all orders and records the stopping point for CalcFixPoint. It plays no animation itself;
// OnUpdate returns to stay if no order follows.
void ComCharMove::StopMove() {
    CDebug::Log("StopMove?????????");
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->KillAll();
    // The killed step never reaches its last callback, so the lock goes here;
    // otherwise a stop alone would leave the walker refusing every order.
    bLocked = false;
    if (!pMoveLogic) return;
    pMoveLogic->CleanOrder();
    const glm::vec3 here = GetPosition();
    pMoveLogic->PushHistory(here);
    bInterrupt = true;
    interruptPt = here;
}

// Unlike StopMove, this leaves the history as it was, requests no detour and plays the stay
// animation at once.
void ComCharMove::StopImmediate() {
    CDebug::Log("StopImmediate?????????");
    bLocked = false;
    if (CSequenceMgrEx* mgr = seqMgr.Get()) mgr->KillAll();
    if (pMoveLogic) pMoveLogic->CleanOrder();
    bInterrupt = false;
    if (playStayFunc) playStayFunc();
}

void ComCharMove::PushOrder(const glm::vec3& pt) {
    if (!pMoveLogic) return;
    if (!bLocked) {
        pMoveLogic->PushOrder(pt);
        return;
    }
    // StopMove empties the queue, so it must come before the pushes below; the detour goes in
    // first and is walked first.
    StopMove();
    if (bInterrupt) {
        const glm::vec3 fix = CalcFixPoint(pt);
        if (!CodeCharMove::Same(fix, pt)) pMoveLogic->PushOrder(fix);
        bInterrupt = false;
    }
    pMoveLogic->PushOrder(pt);
    bLocked = false;
}

// Adds to the end of the queue and lets the current step finish.
void ComCharMove::PushOrderNoInterrupt(const glm::vec3& pt) {
    if (pMoveLogic) pMoveLogic->PushOrder(pt);
}

void ComCharMove::SetPosition(const glm::vec3& pt) {
    switch (positionMode) {
    case kPositionModeLocal: transform().SetLocalPosition(pt); break;
    case kPositionModeWorld: transform().SetPosition(pt); break;
    case kPositionModeScreen: CDebug::LogError("not support 2D SetPosition"); break;
    default: CDebug::LogError("unknow positionMode"); break;
    }
}

glm::vec3 ComCharMove::GetPosition() const {
    switch (positionMode) {
    case kPositionModeLocal: return transform().localPosition();
    case kPositionModeWorld: return transform().position();
    case kPositionModeScreen: CDebug::LogError("not support 2D SetPosition"); break;
    default: CDebug::LogError("unknow positionMode"); break;
    }
    return CUtil::InvalidPosition();
}

glm::vec3 ComCharMove::GetLastPosition() const {
    return pMoveLogic ? pMoveLogic->GetLast() : CUtil::InvalidPosition();
}

glm::vec3 ComCharMove::GetLastOrder() const {
    return pMoveLogic ? pMoveLogic->GetLastOrder() : glm::vec3(0.0f);
}

glm::vec3 ComCharMove::PositionToGridCoord(const glm::vec3& pos) const {
    // Half a cell is added so that cells are centred on multiples of gridSize: with size 3, x from
    // -1.5 up to but not including 1.5 is cell 0, and 1.5 is cell 1. The size must not be zero in
    // x or z.
    return {std::floor((pos.x + gridSize.x * 0.5f) / gridSize.x), 0.0f,
            std::floor((pos.z + gridSize.z * 0.5f) / gridSize.z)};
}

glm::vec3 ComCharMove::GridCoordToPosition(const glm::vec3& g) const {
    return {gridSize.x * g.x, gridSize.y * g.y, gridSize.z * g.z};
}

glm::vec3 ComCharMove::CalcFixPoint(const glm::vec3& next) const {
    const glm::vec3 here = GetPosition();
    // The stored points describe the interrupted step only while the walker still stands where it
    // stopped.
    if (!CodeCharMove::Same(here, interruptPt)) {
        CDebug::Log("GetPosition() != interruptPt");
        return here;
    }
    float best = 999999.0f;
    glm::vec3 pick = here;
    // Picks the point of the broken step nearest the new target. Stopped at (2,0,0) between
    // (0,0,0) and (6,0,0), with next (6,0,6), the distances are about 8.5, 7.2 and 6, so the
    // walker first finishes the step to (6,0,0). On a tie the earlier point wins.
    for (const glm::vec3& c : {interruptSrcPt, interruptPt, interruptDstPt}) {
        const float d = glm::distance(c, next);
        if (d < best) {
            best = d;
            pick = c;
        }
    }
    return pick;
}
