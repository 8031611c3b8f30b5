#pragma once
// CJumpDamageTextCom: the damage numbers of one screen point, spaced so that hits landing
// together pop one after another, with a growing yellow total from the second number on.
// One object per point while it has numbers queued; it destroys itself when its queue
// drains. The registry holds weak handles: an entry whose object is gone reads as absent
// and is replaced or dropped, so nothing stale outlives the screen. Times are real seconds.

#include <glm/glm.hpp>
#include <map>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class Transform;
}
class CSequenceMgrEx;

class CJumpDamageTextCom : public platform::Component {
public:
    // Points compare exactly, coordinate by coordinate.
    struct PointLess {
        bool operator()(const glm::vec3& a, const glm::vec3& b) const {
            if (a.x != b.x) return a.x < b.x;
            if (a.y != b.y) return a.y < b.y;
            return a.z < b.z;
        }
    };
    static constexpr const char* kTotalTemplate = "CuYuanOutline";
    static constexpr const char* kShout = "闪避";

    // The live object at each world point.
    static std::map<glm::vec3, platform::Handle<CJumpDamageTextCom>, PointLess> existsComs;

    glm::vec3 worldPos{0.0f};
    int fontSize = 72;
    glm::vec3 towards{1.0f, 0.0f, 0.0f};
    float secSpacing = 0.1f;
    bool isCri = false;
    bool isLji = false;
    bool isDod = false;

    // The live object registered at exactly that point, or null.
    static CJumpDamageTextCom* GetJumpDamageObject(const glm::vec3& worldPt);
    // A new object "CJumpDamageTextCom" under tranParent at that world point, registered.
    static CJumpDamageTextCom* NewJumpDamageObject(platform::Transform* tranParent,
                                                   const glm::vec3& worldPt);
    // Adds com at its point unless a live object is registered there.
    static void Register(CJumpDamageTextCom* com);
    // Removes com's entry when the entry is com's, and destroys com's object.
    static void UnRegister(CJumpDamageTextCom* com);

    // Queues one damage number (decimal text); the flags are read when it pops.
    void JumpText(const std::string& str);
    // Queues one dodge shout; it always reads "闪避".
    void JumpShout(const std::string& str);

    int QueuedCount() const { return iQueuing; }
    int SumDamage() const { return sumDmg; }
    // The total on screen, or null.
    platform::Object* SumingObject() const { return sumingGo.Get(); }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    platform::Handle<CSequenceMgrEx> seqMgr;
    int iQueuing = 0;
    int sumDmg = 0;
    platform::Handle<platform::Object> sumingGo;

    void Queue(const std::string& str, bool shout);
    void PopText(const std::string& str);
    void PopShout();
    void CloseAfterSpacing();
    void CloseOne();
    void ShowTotal(int value);
    glm::vec3 PopupPoint() const;
};
