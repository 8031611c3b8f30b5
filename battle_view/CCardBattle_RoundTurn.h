#pragma once
// Whose turn it is. CCardBattle_RoundTurn: the banner that sweeps "你的回合" or
// "对方的回合" across the screen, flashes a line twice and removes itself.
// CCardBattle_RoundTurnLine: three fixed places with up to three turn points
// (CCardBattle_RoundTurnPoint) that enter on the right, shift left and fade out of
// the leftmost place; tapping its cover ends the player's turn.

#include <string>
#include <vector>

#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class RectTransform;
class RichText;
class Transform;
}  // namespace platform
class CImageClicker;
class CSequenceMgrEx;
class DefaultShadowText;

class CCardBattle_RoundTurn : public platform::Component {
public:
    static constexpr int kSlotSweep = 1;
    static constexpr int kSlotFlash = 2;

    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<platform::RectTransform> transLine;
    platform::Handle<DefaultShadowText> textRoundTurn;

    void SetRoundTurnText(const std::string& str);

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CCardBattle_RoundTurnPoint : public platform::Component {
public:
    platform::Handle<platform::Image> imgAddi;
    platform::Handle<platform::RectTransform> imgAddiContainer;
    platform::Handle<platform::RichText> ttxt;
    platform::Handle<platform::Image> ttxtBg;

    void CreateBlueTurnImage();
    void CreateRedTurnImage();
    void SetText(const std::string& str);
    void SetGray();

private:
    void CreateTurnImage(const char* png);
};

class CCardBattle_RoundTurnLine : public platform::Component {
public:
    static constexpr int kMaxPoints = 3;
    static constexpr int kSlotGrow = 100;
    static constexpr int kSlotLeave = 200;
    static constexpr const char* kPointTemplate = "CCardBattle_RoundTurnPoint";
    static constexpr const char* kStaticPointTemplate = "CCardBattle_RoundTurnStaticPoint";

    std::vector<platform::Handle<platform::Image>> staticPoints;
    std::vector<platform::Handle<CCardBattle_RoundTurnPoint>> dynamicPoints;
    platform::Handle<CSequenceMgrEx> seqMgr;
    float W = 0.0f;
    platform::Handle<platform::RectTransform> tranStaticPoints;
    platform::Handle<platform::RectTransform> tranDynamicPoints;
    platform::Handle<CImageClicker> coverClicker;
    // What a tap on the cover does; the HUD links its next-turn operation here, and
    // until then the tap ends the player's turn through the commander.
    CUtil::NormalCallbackFunc coverAction;

    void AddRoundTurn(const std::string& tips);
    platform::Transform* GetSpawnPointTransform() const;

protected:
    void OnAwake() override;
    void OnStart() override;
};
