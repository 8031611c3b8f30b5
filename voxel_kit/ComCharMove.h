#pragma once
// Town-kit walkers: CodeCharMove is the owner's order queue and position history
// (it outlives the component, so a walker made again resumes where it stood);
// ComCharMove plays the orders one straight step at a time as tweens.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/CSequenceMgrEx.h"
#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class CodeCharMove {
public:
    static constexpr int kHistoryMax = 20;

    std::vector<glm::vec3> history;  // oldest first; no two equal neighbours
    std::vector<glm::vec3> order;    // first to walk first; no two equal neighbours

    // The platform's vector equality: squared distance below 1e-10.
    static bool Same(const glm::vec3& a, const glm::vec3& b);

    void PushOrder(const glm::vec3& pt);
    glm::vec3 PopOrder();
    void CleanOrder() { order.clear(); }
    void PushHistory(const glm::vec3& pt);
    glm::vec3 GetPrev(const glm::vec3& exceptPt) const;
    glm::vec3 GetLast() const;
    static glm::vec3 GetDefaultPoint() { return glm::vec3(0.0f); }
    glm::vec3 GetLastDir() const;
    int GetOrderCount() const { return static_cast<int>(order.size()); }
    glm::vec3 GetLastOrder() const;
};

class ComCharMove : public platform::Component {
public:
    static constexpr int kMoveContinue = 0;
    static constexpr int kMoveStopImmediate = 1;
    static constexpr int kPositionModeLocal = 1;
    static constexpr int kPositionModeWorld = 2;
    static constexpr int kPositionModeScreen = 3;
    static constexpr int kGridModeNone = 1;
    static constexpr int kGridModeWithSize = 2;

    CodeCharMove* pMoveLogic = nullptr;  // owned by the owner
    int positionMode = kPositionModeLocal;
    glm::vec3 gridSize{3.0f, 3.0f, 3.0f};
    float moveSpeedPerSecond = 6.0f;
    CUtil::NormalCallbackFunc playStayFunc;
    CUtil::NormalCallbackFunc playWalkFunc;
    CUtil::NormalCallbackFuncOneParam arrivedCallback;  // boxed glm::vec3
    CUtil::NormalCallbackFuncOneParam lookAtFunc;       // boxed glm::vec3
    // Asked with the next target (boxed glm::vec3); answers a boxed int.
    CUtil::NormalCallbackFuncOneParamOneReturn towardsCallback;

    void PushOrder(const glm::vec3& pt);
    void PushOrderNoInterrupt(const glm::vec3& pt);
    void StopMove();
    void StopImmediate();
    void SetPosition(const glm::vec3& pt);
    glm::vec3 GetPosition() const;
    int GetOrderCount() const { return pMoveLogic ? pMoveLogic->GetOrderCount() : 0; }
    glm::vec3 GetLastPosition() const;
    glm::vec3 GetLastOrder() const;
    glm::vec3 PositionToGridCoord(const glm::vec3& pos) const;
    glm::vec3 GridCoordToPosition(const glm::vec3& gridPos) const;
    void DoActionMove(const glm::vec3& src, const glm::vec3& dst, float sec);
    glm::vec3 CalcFixPoint(const glm::vec3& nextOrderPt) const;

    bool IsLocked() const { return bLocked; }
    const std::string& LastActionString() const { return lastActionString; }

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool bLocked = false;
    std::string lastActionString = "stay";
    platform::Handle<CSequenceMgrEx> seqMgr;
    bool bInterrupt = false;
    glm::vec3 interruptPt{0.0f};
    glm::vec3 interruptSrcPt{0.0f};
    glm::vec3 interruptDstPt{0.0f};
};
