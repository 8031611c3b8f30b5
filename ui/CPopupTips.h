#pragma once
// Popup tips: short texts that rise and fade on the tips layer, spaced at least
// waitSec apart by the one container; and the item tip, a text box shown under
// an object until the dark background around it is touched.

#include <deque>
#include <string>

#include "core/CSequenceMgrEx.h"
#include "platform/scene/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/CPanel.h"

class CPopupTips : public platform::Component {
public:
    platform::Handle<platform::Image> bg;
    platform::Handle<platform::Label> txt;
};

class CPopupTipsContainer : public platform::Component {
public:
    platform::Handle<CSequenceMgrEx> seqMgr;
    float waitSec = 0.1f;
    float moveDistance = 200.0f;
    float moveSec = 1.0f;
    float fadeSec = 0.4f;
    std::deque<std::string> deque;
    float lastCheckDqTime = 0.0f;

    void PopupTips(const std::string& text);

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void RealPopupTips(const std::string& text);
    static float Now();
};

class CItemPopupTips : public CPanel {
public:
    platform::Handle<CSequenceMgrEx> seqMgr;
    platform::Handle<platform::CanvasGroup> canvasGroup;
    platform::Handle<platform::Object> goContent;
    platform::Handle<platform::RichText> textTips;
    bool isHide = false;

    void PopTips(platform::Object* go, const std::string& text);
    void ClearTips();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void HideTips();
};
