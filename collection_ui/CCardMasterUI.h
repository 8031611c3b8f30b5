#pragma once
// CCardMasterUI: the summoner screen, five attribute lines each raising one attribute of
// the player's summoner a level at a time for the cost row of its current level. The
// lines are part of the screen's template; the screen holds no pooled items and goes at
// once when closed.

#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

namespace platform {
class Label;
}  // namespace platform
class CCardMasterData;
class CCardTopTitleUI;
class CSequenceMgrEx;

class CCardMasterUI : public CPanel {
public:
    platform::Handle<CCardTopTitleUI> cardTopTitleUI;
    platform::Handle<CSequenceMgrEx> seqMgr;

    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    void ShowSystemQuestion();
    static std::string SystemQuestionText();

protected:
    void OnAwake() override;
    void OnStart() override;
};

class CCardMasterUI_AttrLine : public CPanel {
public:
    static constexpr int kMaxLevel = 99;

    platform::Handle<platform::Label> txtLevel;
    platform::Handle<platform::Label> txtValue;
    int attrId = 0;
    platform::Handle<CSequenceMgrEx> seqMgr;

    void InitUI();
    void OnClickButton(int index) override;
    using CPanel::OnClickButton;
    // The level label at once; the value label swells, takes the new value, settles.
    void DoValueChangeAni();
    // The cost entries of the dialog for a cost row: [item id, amount, "1" when short].
    static std::vector<std::vector<std::string>> CostItems(int diamond, int gold, int vitStone,
                                                           int soulStone, int exp);
    // A value in general number form (12.5, 300).
    static std::string ValueText(double v);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void RequestUpgrade();
    void Upgrade();
    void GreyButtonAtTop(int level);
};
