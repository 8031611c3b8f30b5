#pragma once
// The four bars around the main screen. The top bar shows the currencies and opens the
// settings; the bottom bar opens the shops, the deck editor, the bag and the summoner
// screen; the right bar opens the growth screens once their systems are open; the left
// bar opens the daily trial once the 4v4 stage line is open. Each screen they open is
// created by template name on layer 8.

#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/Messages.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class CSequenceMgr;

class CCardTopBarUI : public platform::Component {
public:
    PLATFORM_MESSAGES(CCardTopBarUI);

    platform::Handle<platform::Object> goMenu;
    platform::Handle<platform::Object> goGold;
    platform::Handle<platform::Image> imgGold;
    platform::Handle<platform::Label> textGold;
    platform::Handle<platform::Object> goDiamond;
    platform::Handle<platform::Image> imgDiamond;
    platform::Handle<platform::Label> textDiamond;
    platform::Handle<platform::Object> goVitStone;
    platform::Handle<platform::Image> imgVitStone;
    platform::Handle<platform::Label> textVitStone;
    platform::Handle<platform::Object> goSoulStone;
    platform::Handle<platform::Image> imgSoulStone;
    platform::Handle<platform::Label> textSoulStone;
    platform::Handle<platform::Object> goStarStone;
    platform::Handle<platform::Image> imgStarStone;
    platform::Handle<platform::Label> textStarStone;
    platform::Handle<platform::Object> goMasterExp;
    platform::Handle<platform::Image> imgMasterExp;
    platform::Handle<platform::Label> textMasterExp;
    platform::Handle<platform::Image> imgAd;

    void ShowMenu(bool flag);
    void ShowGold(bool flag);
    void ShowDiamond(bool flag);
    void ShowVitStone(bool flag);
    void ShowSoulStone(bool flag);
    void ShowStarStone(bool flag);
    void ShowMasterExp(bool flag);
    // All six counters from the player state, shown or not.
    void UpdateResourceText();
    void UpdateGoldText(std::string text);
    void UpdateDiamondText(std::string text);
    void UpdateVitStoneText(std::string text);
    void UpdateSoulStoneText(std::string text);
    void UpdateStarStoneText(std::string text);
    void UpdateMasterExpText(std::string text);
    void OnFakeShow() {}
    // The advert offer: a dialog whose OK pops a tip and counts one view.
    void ShowAd();

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CCardBottomBarUI : public CPanel {
public:
    PLATFORM_MESSAGES(CCardBottomBarUI);

    platform::Handle<platform::Object> goTips;
    platform::Handle<platform::Label> textTips;

    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    void UpdateButtonRedPoint();
    void UpadteUINewPoint();
    void OnFakeShow();
    void InitButton() {}
    void UpdateButtonLock(int openSystemIndex) { (void)openSystemIndex; }

protected:
    void OnStart() override;
};

class CCardRightBarUI : public CPanel {
public:
    PLATFORM_MESSAGES(CCardRightBarUI);

    bool isInUpgrade = false;
    bool isInEvo = false;
    platform::Handle<CSequenceMgr> seqMgr;

    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    void InitButton();
    void UpdateButtonRedPoint();
    void UpdateButtonLock(int openSystemIndex);
    void OnFakeShow();
    void UpdateUpgradeButtonFlag(bool flag) { isInUpgrade = flag; }
    void UpdateEvoButtonFlag(bool flag) { isInEvo = flag; }

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CCardLeftBarUI : public CPanel {
public:
    PLATFORM_MESSAGES(CCardLeftBarUI);

    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    void InitButton();
    void UpdateButtonLock(int openSystemIndex);
    void OnFakeShow() {}

protected:
    void OnStart() override;
};

namespace CUtil {
// The dot rules of the hub bars over the player's state.
bool IsSummonShopRedPoint();
bool IsStarShopRedPoint();
}  // namespace CUtil
