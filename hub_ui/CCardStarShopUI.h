#pragma once
// The star-gem shop: star coins buy one or ten draws, each a star gem (one time in ten)
// or an amount of another currency. The draws are credited at once; the result screen
// bursts a shower of item pictures and then lists the lines.

#include <string>
#include <vector>

#include "design_data/CCardRewardData.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

class CCardTopTitleUI;
class CSequenceMgrEx;
class DefaultShadowText;

// Marks the star-gem shop's decoration template.
class CCardStarShopSummonObject : public platform::Component {};

class CCardStarShopUI : public CPanel {
public:
    static constexpr int OPEN_ONE_COST = 300;
    static constexpr int OPEN_TEN_COST = 3000;
    static constexpr const char* kLackText = "星芒币不足";

    platform::Handle<CCardStarShopSummonObject> shopSummonObject;
    platform::Handle<CCardTopTitleUI> cardTopTitleUI;
    platform::Handle<platform::Object> tranSummon;
    platform::Handle<DefaultShadowText> textPrice1;
    platform::Handle<DefaultShadowText> textPrice2;
    platform::Handle<platform::Object> whitePanel;
    platform::Handle<CSequenceMgrEx> seqMgr;

    void OnClickButton(int index) override;
    void BuyCardStar();
    void BuyTenCardStar();
    void InitButton();
    void UpdateBuyButton();
    void UpdateBuyTenButton();
    void SetBuyButtonGray(bool flag);
    void SetBuyTenButtonGray(bool flag);
    void DoOpenCardStarAni(const std::vector<CCardRewardData>& rewards);
    void InitSummonPanel();
    void ShowSystemQuestion();
    // The help text with the five gem-grade weights.
    static std::string SystemQuestionText();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void Buy(int draws, int cost);
    void Close();
};

class CCardStarShopResultUI : public CPanel {
public:
    static constexpr int kMainSlot = 1;
    static constexpr int kPieces = 20;

    platform::Handle<platform::Object> goTips;
    platform::Handle<platform::Object> tranOpenAniPanel;
    platform::Handle<platform::Object> tranBgPanel;
    platform::Handle<platform::Object> tranContentPanel;
    std::vector<CCardRewardData> rewards;
    platform::Handle<CSequenceMgrEx> seqMgr;
    bool openFinish = false;
    bool inOpenAni = false;

    void DoOpenAni();
    void DoCardStarAni();
    void ResetSize();
    void RecycleItems();
    // The three-state tap on the dark background.
    void OnTapBackground();
    // The content size of n lines of a grid: one row below 6, two rows of five otherwise.
    static glm::vec2 ContentSize(int n, glm::vec2 cell, glm::vec2 spacing, int left, int right,
                                 int top, int bottom);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void ShowList();
};
