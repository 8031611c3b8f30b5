#pragma once
// CCardEvoUI: the screen where magic cards evolve into their target card with gold and
// soul stones. It lists the player's magic cards, shows the chosen card and its target
// with the cost (or a hint why it cannot evolve), and evolves on button 1 with a short
// celebration. Every check and change goes through CPlayerData.

#include <memory>
#include <string>
#include <vector>

#include "collection_ui/CCardGrowthUIBase.h"

class CCardEvoUI : public CCardGrowthUIBase {
public:
    static constexpr const char* kTipsChoose = "选择进阶卡片";
    static constexpr const char* kTipsBySummon = "无法继续进阶，下个等级通过召唤获取";
    static constexpr const char* kTipsTop = "已经进阶到最高等级，无法继续进阶";

    platform::Handle<platform::Object> tranOldCard;
    platform::Handle<platform::Label> textTips;
    glm::vec3 arrowOrgPos{0.0f};
    bool isInEvoAni = false;
    bool isInArrowAni = false;

    void InitUINotCheckItem() override;
    void InitUICheckItem();
    void InitUINotEvoItem();
    void DoArrowAni();
    void StopArrowAni();
    void UpdateCard();
    void UpdateItemText();
    void UpdateTipsText();
    void UpdateEvoButtonStatus();
    void SetEvoButtonStatus(bool flag) { SetActionButtonStatus(flag); }
    void DoEvoEffectAni(CUtil::NormalCallbackFunc cb);
    std::vector<std::shared_ptr<CCardData>> GetDataList() override;
    void UpdateCardList();
    void ShowSystemQuestion() override;
    static std::string SystemQuestionText();
    // The hint for a chosen card that cannot evolve, by the ending of its name.
    static std::string NoEvoTips(const std::string& name);

protected:
    void DressListItem(CCardCollect_CardListItem& item, int iItem) override;
    void OnTapListItem(CCardCollect_CardListItem& item) override;
    void OnClickAction() override;
    void SetBackgroundTint() override;
    void RestoreBackgroundTint() override;
    void PopCostTip(int which, platform::Object* target) override;
    void OnStartBeforeFirstLook() override;

private:
    platform::Handle<CCardCollect_CardListItem> firstItem_;
};
