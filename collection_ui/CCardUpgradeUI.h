#pragma once
// CCardUpgradeUI: the screen where hero and master-hero cards are upgraded one level at a
// time with gold and vitality stones. It lists the player's upgradable stacks, shows the
// chosen card before and after the step with the step's cost, and upgrades on button 1
// with a short celebration. Every check and change goes through CPlayerData.

#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCardGrowthUIBase.h"

class CCardUpgradeUI : public CCardGrowthUIBase {
public:
    static constexpr int kMaxLevel = 5;
    static constexpr int kGainTextSize = 36;
    static constexpr float kGainTextDrop = 50.0f;
    static constexpr float kAtkGainDelay = 0.25f;

    bool isInUpgradeAni = false;

    void InitUINotCheckItem() override;
    void InitUICheckItem();
    void UpdateCard(const std::shared_ptr<CCardData>& cardData);
    void UpdateItemText(int upLevel);
    void UpdateUpgradeButtonStatus();
    void SetUpgradeButtonStatus(bool flag) { SetActionButtonStatus(flag); }
    void UpdateNewCardData(const std::shared_ptr<CCardData>& outCardData);
    void DoArrowAni();
    void DoUpgradeEffectAni(CUtil::NormalCallbackFunc cb);
    std::vector<std::shared_ptr<CCardData>> GetDataList() override;
    void UpdateCardList();
    void ShowSystemQuestion() override;
    // The help text, verbatim.
    static std::string SystemQuestionText();
    // The gain tips of a step to newLevel ("生命+{0}", "攻击力+{0}"), only positive gains.
    static std::vector<std::string> GainTexts(const CCardData& card, int newLevel);

protected:
    void DressListItem(CCardCollect_CardListItem& item, int iItem) override;
    void OnTapListItem(CCardCollect_CardListItem& item) override;
    void OnClickAction() override;
    void SetBackgroundTint() override;
    void RestoreBackgroundTint() override;
    void PopCostTip(int which, platform::Object* target) override;

private:
    void OnUpgraded(const std::shared_ptr<CCardData>& newStack);
    void PopGainTips(const CCardData& newStack);
    platform::Handle<CCardCollect_CardListItem> firstItem_;
};
