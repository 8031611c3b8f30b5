#pragma once
// CCardSettingsUI: the settings panel, opened by the top bar's menu on layer 8. It
// switches music and sound effects, chooses the frame rate, deletes the save and starts
// a new game, and shows the version and the contact line. The choices live in the
// preferences "music", "sound" and "frame", shared by every save slot.
//
// Buttons in template order: 0 back, 1 music on, 2 music off, 3 sound on, 4 sound off,
// 5 delete save, 6 none, 7 30 fps, 8 45 fps (inactive on an iPhone), 9 60 fps,
// 10 version text, 11 contact line.

#include <string>

#include "platform/scene/Handle.h"
#include "ui/CPanel.h"

class CSequenceMgrEx;
class DefaultShadowText;
namespace platform {
class Image;
}

class CCardSettingsUI : public CPanel {
public:
    static constexpr int kVersionTapsForGrant = 5;

    // Taps on the version text since the panel opened.
    int clickVersionCount = 0;
    platform::Handle<DefaultShadowText> versionStr;
    platform::Handle<CSequenceMgrEx> seqMgr;
    // The check boxes of 30, 45 and 60 fps.
    platform::Handle<platform::Image> imgLow;
    platform::Handle<platform::Image> imgMid;
    platform::Handle<platform::Image> imgHigh;

    void OnClickButton(int index) override;
    // Shows the stored music and sound states and the chosen frame rate.
    void InitButtonStatus();
    void OpenMusic(bool flag);
    void OpenSound(bool flag);
    void SelectLowFrame();
    void SelectMidFrame();
    void SelectHighFrame();
    // The chosen rate's box selected, the other two not; another "frame" value leaves them.
    void UpdateFrameButtonStatus();
    void OnDebugShowFPS() {}

    // The designers' resource grant: a million of every currency and summoner experience,
    // a few cards and star gems shown in the reward pop-up, then every card twice and
    // every star gem once. Reached only once the debug switch has been used.
    static void GoldFinger1();
    // Deletes slot 1's files and the stage progress and builds a new game's hub. It reads
    // nothing of the panel or dialog that asked for it: both are gone once the canvas is
    // cleaned.
    static void DeleteSave();
    // The contact text: four spaces, "邮箱:" and the build's contact address.
    static std::string ContactText();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    // The alpha of button index's image colour.
    void SetButtonAlpha(int index, float alpha);
    // Fades the "on" button to onAlpha and the "off" button to the other, in one sequence.
    void FadeToggle(int onButton, int offButton, float onAlpha);
    void SelectFrame(int frame);
    void CountVersionTap();
    void ShowContactTip();
};
