#pragma once
// The summon shop: diamonds buy one or ten random cards of the pack "all_pack". A draw
// adds the cards at once, can decompose the commonest grade automatically, and hands
// the cards to the result screen after a white flash. A 3D decoration stands behind it
// while it is open.

#include <string>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "ui/CPanel.h"

namespace platform {
class Image;
}
class CCardData;
class CCardRewardData;
class CCardTopTitleUI;
class CSequenceMgrEx;
class DefaultShadowText;

// Marks the summon shop's decoration template.
class CCardShopSummonObject : public platform::Component {};

class CCardShopUI : public CPanel {
public:
    static constexpr const char* kLackText = "钻石不足";

    platform::Handle<CCardShopSummonObject> shopSummonObject;
    platform::Handle<CCardTopTitleUI> cardTopTitleUI;
    platform::Handle<platform::Object> tranSummon;
    platform::Handle<DefaultShadowText> textPrice1;
    platform::Handle<DefaultShadowText> textPrice2;
    platform::Handle<platform::Object> resultPanel;
    platform::Handle<platform::Image> checkImage;
    std::string selectedCardPackId = "all_pack";
    platform::Handle<CSequenceMgrEx> seqMgr;
    int autoDecomposeQualityIndex = 1;

    void OnClickButton(int index) override;
    void BuyCardPack();
    void BuyTenCardPack();
    void InitButton();
    void UpdateBuyButton();
    void UpdateBuyTenButton();
    void SetBuyButtonGray(bool flag);
    void SetBuyTenButtonGray(bool flag);
    void DoOpenCardPack(int count);
    // Decomposes the drawn cards of autoDecomposeQualityIndex, lowering the two counts for
    // each; the gains merged by kind, in the order the kinds first came.
    std::vector<CCardRewardData> DoAutoDecomposeCard(const std::vector<CCardData>& cards,
                                                     int& heroCount, int& magicCount);
    void DoOpenCardAni(const std::vector<CCardData>& cards,
                       const std::vector<CCardRewardData>& rewards);
    void InitSummonPanel();
    void ShowSystemQuestion();
    // The help text with the three grade odds of the card draw.
    static std::string SystemQuestionText();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    // The price column of the pack's row; false (logged) without a row or a number.
    bool ReadPrice(bool ten, int& price, std::string& text) const;
    void UpdateBuy(bool ten);
    void Buy(bool ten);
    void Close();
};
