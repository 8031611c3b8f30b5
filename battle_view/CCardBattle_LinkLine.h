#pragma once
// Two small HUD effects. CCardBattle_LinkLine: a dotted line of yellow points ending
// in an arrow, from a source point to the pointer (or a second point), drawn once the
// pointer has left a 10-pixel circle around where the touch began.
// CCardBattle_Blinker: a pulsing frame laid over a widget that can be used now.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class Transform;
}  // namespace platform
class CSequenceMgrEx;

class CCardBattle_LinkLine : public platform::Component {
public:
    // The pointer must move further than this from the touch start before a line shows.
    static constexpr float kDeadZone = 10.0f;

    std::vector<platform::Handle<platform::Image>> pointImages;  // the arrow last
    glm::vec3 srcPoint{0.0f};
    glm::vec3 dstPoint{0.0f};
    glm::vec3 oldTouchPoint{0.0f};
    bool bIsFollowTouch = false;
    bool bIsWorldPoint = false;
    int pointCount = 20;

    // A new root object "linkline" with the component.
    static CCardBattle_LinkLine* CreateLinkLine();

    void SetSrcPoint(const glm::vec3& p) { srcPoint = p; }
    void SetDstPoint(const glm::vec3& p) { dstPoint = p; }
    void SetOldTouchPoint(const glm::vec3& p) { oldTouchPoint = p; }
    void SetPointCount(int cnt) { pointCount = cnt; }
    void SetFollowTouch(bool flag) { bIsFollowTouch = flag; }
    void SetWorldPointMode(bool flag) { bIsWorldPoint = flag; }

    float CalcLineLength() const;
    float CalcTouchDeltaLength() const;

    // Places the points from src to dst (screen points); made or rebuilt as needed.
    void DrawLine(const glm::vec3& src, const glm::vec3& dst);

protected:
    void OnUpdate() override;

private:
    void RebuildIfCountChanged();
};

class CCardBattle_Blinker : public platform::Component {
public:
    static constexpr int kSlotPulse = 1;

    platform::Handle<CSequenceMgrEx> seqMgr;
    float oneRoundSec = 1.0f;
    std::string shapeStr = "rect";
    float wSpace = 5.0f;
    float hSpace = 5.0f;

    // A new "blinker" under parent; the frame builds itself at its start.
    static CCardBattle_Blinker* AddBlinker(platform::Transform* parent, const std::string& shapeStr,
                                           float wspace, float hspace);
    // Destroys every active hint frame at any depth under parent.
    static void RemoveAllBlinker(platform::Transform* parent);

    void SetShape(const std::string& str) { shapeStr = str; }
    void SetSpace(float wspace, float hspace) {
        wSpace = wspace;
        hSpace = hspace;
    }
    // The preloaded image and whether it is sliced, for a shape.
    static const char* ShapeSprite(const std::string& shape, bool* sliced);

protected:
    void OnAwake() override;
    void OnStart() override;
};
