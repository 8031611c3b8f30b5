#pragma once
// The reward pop-ups on layer 11. CCardRewardUI lists the gains of a grant or a
// decomposition ("CCardRewardUI") and closes every battle ("CCardBattleRewardUI"): a
// won battle with its rewards and the wings, a lost one with suggestions of what to
// improve. A tap on the dark background closes it. CCardRewardItem is one reward
// line: a pooled item icon that pops in after a delay and, for a card or a star gem,
// opens its detail pop-up when tapped; the shops' result screens reuse it.

#include <memory>
#include <string>
#include <vector>

#include "design_data/CCardRewardData.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/ui/Color.h"
#include "ui/CPanel.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform
class CCardBattle_LoseSuggestNode;
class CCardItemIcon;
class CSequenceMgrEx;

class CCardRewardItem : public platform::Component {
public:
    static constexpr const char* kTemplate = "CCardRewardItem";
    // Seconds between the pop-ins of two neighbouring lines of a list.
    static constexpr float kLineDelay = 0.08f;

    // Set by the creator before the start.
    CCardRewardData rewardData;
    float delayAniTime = 0.0f;    // seconds before the line pops in
    bool deepBackground = false;  // the dark icon frame
    platform::Handle<CSequenceMgrEx> seqMgr;

    // The icon of rewardData under the line, laid out to fill it.
    void InitUI();
    // Icon transparent and line at half size; after delayAniTime the item sound plays
    // and both grow back in 0.15 s.
    void DoShowAni();
    // A pooled icon of the item id under the line, laid out and with its count.
    CCardItemIcon* CreateCardItemIcon(const std::string& did, int count);
    // The hero or magic card pop-up of the reward's card on layer 11, buttons hidden;
    // nothing for other kinds and for an id without a card row.
    void ShowCardDetail();
    // The star-gem pop-up of the reward's gem on layer 11, buttons hidden.
    void ShowCardStarDetail();
    // Adds (flag) or removes the line's thin glow frame.
    void ShowGrow(bool flag, platform::Color color);
    // Every item icon under the line goes back to the pool.
    void RecycleCardIconItem();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void LayOut(CCardItemIcon& icon, int count) const;
};

class CCardRewardUI : public CPanel {
public:
    using RewardList = std::vector<std::shared_ptr<CCardRewardData>>;

    // 0 plain rewards, 1 a won battle, 2 a lost one.
    static constexpr int kPlain = 0;
    static constexpr int kWin = 1;
    static constexpr int kLose = 2;
    static constexpr int kSuggestCount = 5;

    platform::Handle<platform::RectTransform> tranEffect;  // the spinning light
    RewardList rewards;
    platform::Handle<platform::RectTransform> contentPanel;
    int winLoseValue = kPlain;
    platform::Handle<platform::RectTransform> winPanel;
    platform::Handle<platform::Image> winImage;  // carries "Wing1" and "Wing2"
    platform::Handle<platform::RectTransform> winEffect;
    platform::Handle<platform::RectTransform> losePanel;
    platform::Handle<platform::Image> loseImage;
    std::vector<platform::Handle<CCardBattle_LoseSuggestNode>> loseSuggestNodes;
    platform::Handle<CSequenceMgrEx> seqMgr;
    int w = 120;
    int h = 120;
    int space = 20;
    int pading = 20;
    int lineCount = 4;
    // Layer 15 was on screen at the start and this pop-up hid it.
    bool isShowTopBar = false;

    // The suggestion of a defeat line: its text, the game system that must be open
    // (0: always offered) and the screen it opens on layer 8. Line 4 is never offered.
    struct Suggestion {
        const char* text;
        int system;
        const char* screen;
    };
    static const Suggestion kSuggestions[kSuggestCount - 1];

    // Copies the lines; called after creation, before the start builds the display.
    void SetRewards(const RewardList& list);
    // Gives the icons back, destroys the pop-up, brings layer 15 back when it hid it,
    // then checks for a newly opened system, refreshes the hub's dots and plays the
    // main music.
    void ExitUI();
    std::vector<std::any> OnScrollViewCreated(int iContainer, int iScrollView) override;
    platform::Transform* OnScrollItemCreated(platform::Transform* tranParent, int iContainer,
                                             int iScrollView, int iItem, std::any p) override;
    // One row of cells, or two and a half when the lines fill more than a row.
    void ResetSize();
    void DoEffectAni();
    void ShowWin();
    void ShowLose();
    void RecycleItems();

protected:
    void OnAwake() override;
    void OnStart() override;
};
