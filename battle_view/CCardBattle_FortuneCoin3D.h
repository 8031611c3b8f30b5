#pragma once
// CCardBattle_FortuneCoin3D: a coin that drops onto the board, spins and comes to
// rest showing which side moves first ("blue" a whole number of turns, "red" half
// a turn more), then vanishes. Further forms fly it into a HUD point afterwards or
// flip it into one.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform
class CCardBattleA;
class CSequenceEx;
class CSequenceMgrEx;

class CCardBattle_FortuneCoin3D : public platform::Component {
public:
    static constexpr int kSlotCoin = 1;
    static constexpr float kTurns = 5.0f;

    platform::Handle<CCardBattleA> pCardBattle;
    platform::Handle<platform::Object> coin;
    platform::Handle<platform::Object> coin3DObj;
    platform::Handle<CSequenceMgrEx> seqMgr;
    bool bEnableRot = false;
    float quan = 0.0f;
    float t = 0.0f;
    float dt = 0.0f;
    std::string side;

    void StartDropCoin(const std::string& side);
    void StartDropCoin(const std::string& side, glm::vec2 uiPosition, glm::vec2 sideD);
    void StartDropCoin(const std::string& side, platform::Transform* uiTran);
    void FlipCoin(glm::vec2 uiPosition, glm::vec2 sideD, platform::Image* coinImage2d);
    void FlipCoin(platform::Transform* uiTran);
    void StartRot(float paramQuan, float paramSec);
    static glm::vec3 UIPosToFake2DPos(glm::vec2 p) { return {p.x, p.y, 10.0f}; }
    static glm::vec3 UIPosToFake2DPos(const glm::vec3& p) { return {p.x, p.y, 10.0f}; }
    static float Scale3DTo2D() { return 0.1f; }
    // The spin's angle about the vertical axis after dt of a spin of q turns over t.
    static float SpinAngle(float quan, float t, float dt);

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    // Steps 1 to 3 of the drop up to its pause; answers the sequence.
    std::shared_ptr<CSequenceEx> Drop(const std::string& side);
};
