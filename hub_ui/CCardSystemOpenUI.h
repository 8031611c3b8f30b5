#pragma once
// The hub's announcement of newly opened game systems, and the help pop-up of a screen
// or stage system.
//
// CCardSystemOpenUI plays its queue of (button, message) pairs, 1.5 s each: the message
// over a light burst, a copy of the button fading in at the middle and flying to the
// button, which then shows in its place. It destroys itself when the queue is done.
//
// CCardSystemIntroUI shows a title and a text; its dark background and button 0 close it.

#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

namespace platform {
class Label;
class RectTransform;
}  // namespace platform
class CSequenceMgrEx;

class CCardSystemOpenUI : public platform::Component {
public:
    static constexpr float kAniSeconds = 1.5f;
    static constexpr float kTailSeconds = 0.2f;
    static constexpr int kEffectSlot = 2;

    platform::Handle<platform::RectTransform> tranEffect;
    platform::Handle<platform::Object> goBg;
    platform::Handle<platform::Label> textMsg;
    platform::Handle<platform::Label> textMsg2;
    // The queue: entry i is the button and message of announcement i. A missing button
    // is allowed.
    std::vector<platform::Handle<platform::Object>> goObjects;
    std::vector<std::string> msgs;
    platform::Handle<CSequenceMgrEx> seqMgr;

    void AddAni(platform::Object* go, const std::string& strMsg);
    void DoEffectAni();
    void DoAni(platform::Object* goObject, const std::string& strMsg);

    // Pairs queued so far and pairs already handed to the playing sequence.
    int QueuedCount() const { return static_cast<int>(msgs.size()); }
    int PlayedCount() const { return scheduled_; }

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    // Plays the pairs from scheduled_ to the end of the queue, 1.5 s apart, then the tail.
    void ScheduleRest();
    // After the last pair: a pair queued meanwhile plays next, else the panel goes.
    void Tail();
    int awakeFrame_ = 0;
    bool started_ = false;
    int scheduled_ = 0;
};

class CCardSystemIntroUI : public CPanel {
public:
    platform::Handle<platform::Label> textTitle;
    platform::Handle<platform::Label> textMsg;

    // Every screen's "?" help: the panel on layer 2 titled "<systemName>说明". A missing
    // template is logged and nothing opens.
    static void Show(const std::string& systemName, const std::string& msg);

    void SetTitle(const std::string& text);
    void SetMsg(const std::string& text);
    void OnClickButton(int index) override;
    using CPanel::OnClickButton;

protected:
    void OnStart() override;
};

namespace CUtil {
// Queues (go, strMsg) on the celebration panel of layer 0, creating the panel from its
// template when there is none. A missing template is logged and the button is shown.
void AddSystemOpenAni(platform::Object* go, const std::string& strMsg);
}  // namespace CUtil
