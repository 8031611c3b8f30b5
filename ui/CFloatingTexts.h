#pragma once
// Self-destroying widgets built from code: the status text that pops over a 3D
// object, jumps and fades; the attribute tip that rises or sinks in two steps
// and fades; and the touch effect, a star and a ring flashing where the screen
// was touched.

#include <string>

#include "core/CSequenceMgrEx.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

class CStatusInfo : public platform::Component {
public:
    platform::Color buffColor{106 / 255.0f, 212 / 255.0f, 254 / 255.0f, 1.0f};
    platform::Color debuffColor{240 / 255.0f, 62 / 255.0f, 82 / 255.0f, 1.0f};
    std::string value;
    platform::Handle<platform::Object> status;
    bool isBuff = true;
    float delayTime = 0.0f;

    // A status text over the object's point, on the root canvas itself.
    static void PopupTips(platform::Transform& target, const std::string& value, bool isBuff,
                          float delayTime);

protected:
    void OnStart() override;
};

class CAttrTips : public platform::Component {
public:
    std::string value;
    float delayTime = 0.0f;
    std::string textPrebab;
    platform::Color fontColor{1.0f, 1.0f, 1.0f, 1.0f};
    int fontSize = 32;
    bool isBuff = true;
    platform::Handle<platform::Object> status;
    platform::Handle<CSequenceMgrEx> seqMgr;

    // A rising tip in the rich template over the object's point, on the scene-effect
    // layer; colour and size may still be set before its start.
    static CAttrTips* PopupTips(platform::Transform& target, const std::string& value,
                                float delayTime);
    // The same in the plain template, rising (isBuff) or sinking.
    static CAttrTips* PopupTips2(platform::Transform& target, const std::string& value,
                                 bool isBuff, float delayTime);
    void SetDamageColor() { fontColor = {1.0f, 1.0f, 1.0f, 1.0f}; }
    void SetHealColor() { fontColor = {0.0f, 1.0f, 0.0f, 1.0f}; }
    void SetBuffColor() { fontColor = {106 / 255.0f, 212 / 255.0f, 254 / 255.0f, 1.0f}; }
    void SetDebuffColor() { fontColor = {240 / 255.0f, 62 / 255.0f, 82 / 255.0f, 1.0f}; }
    void SetFontSize(int size) { fontSize = size; }

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CTouchClickEffect : public platform::Component {
public:
    platform::Handle<platform::Image> imageRound;
    platform::Handle<platform::Image> imageStar;
    platform::Handle<CSequenceMgrEx> seqm;
    float frameSec = 0.032f;
    int frameCnt = 4;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
};
