#include "hub_ui/CCardShopUI.h"

#include <fmt/format.h>

#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CUtil.h"
#include "design_data/CCardRewardData.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDataTable_DrawCardRate.h"
#include "design_data/CDesignTables.h"
#include "hub_ui/CCardShopResultUI.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "hub_ui/CShopParts.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "player/CCardData.h"
#include "player/CCardRewardMgr.h"
#include "player/CPlayerData.h"
#include "player/CUtilHub.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

PLATFORM_COMPONENT(CCardShopSummonObject, "CCardShopSummonObject");

PLATFORM_COMPONENT(CCardShopUI, "CCardShopUI", t.Base<CPanel>();
                   t.Field("cardTopTitleUI", &CCardShopUI::cardTopTitleUI);
                   t.Field("tranSummon", &CCardShopUI::tranSummon);
                   t.Field("textPrice1", &CCardShopUI::textPrice1);
                   t.Field("textPrice2", &CCardShopUI::textPrice2);
                   t.Field("resultPanel", &CCardShopUI::resultPanel);
                   t.Field("checkImage", &CCardShopUI::checkImage));

void CCardShopUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(&object());
}

void CCardShopUI::OnStart() {
    // 1.
    shop_parts::OpenShop();
    // 2.
    InitButton();
    // 3.
    InitSummonPanel();
    // 4.
    if (platform::Image* tick = checkImage.Get())
        tick->object().SetActive(CPlayerData::GetInstance()->IsAutoDecomposeCard());
    if (platform::Object* flash = resultPanel.Get()) flash->SetActive(false);
    // 5.
    if (CImageClicker* back = GetButtonClicker(0))
        if (CClickerSound* sound = back->clickerSound.Get()) sound->SetBackSoundType();
    if (CImageClicker* toggle = GetButtonClicker(3)) toggle->SetScale(1.0f);
    // 6.
    if (CCardTopTitleUI* title = cardTopTitleUI.Get()) {
        platform::Handle<CCardShopUI> self(this);
        title->SetQuestionCallBack([self] {
            if (CCardShopUI* shop = self.Get()) shop->ShowSystemQuestion();
        });
    }
    // 7.
    CNewCommerGuide::Guide("抽卡按钮指引", GetButtonClicker(2));
}

void CCardShopUI::OnClickButton(int index) {
    CPlayerData* p = CPlayerData::GetInstance();
    switch (index) {
        case 0:
            Close();
            break;
        case 1:
        case 2: {
            const bool ten = index == 2;
            int price = 0;
            std::string text;
            if (!ReadPrice(ten, price, text)) return;
            if (p->GetDiamond() < price) {
                CUI::PopupTips(kLackText);
                return;
            }
            ten ? BuyTenCardPack() : BuyCardPack();
            SetBuyButtonGray(true);
            SetBuyTenButtonGray(true);
            break;
        }
        case 3: {
            const bool on = !p->IsAutoDecomposeCard();
            p->SetAutoDecomposeCard(on);
            if (platform::Image* tick = checkImage.Get()) tick->object().SetActive(on);
            break;
        }
        default:
            break;
    }
}

bool CCardShopUI::ReadPrice(bool ten, int& price, std::string& text) const {
    const auto row = CCardPackDesignData::GetData(selectedCardPackId);
    if (!row) {
        CDebug::LogErrorFormat("card_pack: no row {0}", selectedCardPackId);
        return false;
    }
    text = ten ? row->TenPrice : row->Price;
    price = CUtil::SafeIntPaste(text, -1);
    if (price < 0) {
        CDebug::LogErrorFormat("card_pack {0}: price \"{1}\" is no number", selectedCardPackId,
                               text);
        return false;
    }
    return true;
}

void CCardShopUI::InitButton() {
    UpdateBuyButton();
    UpdateBuyTenButton();
}

void CCardShopUI::UpdateBuyButton() {
    UpdateBuy(false);
}
void CCardShopUI::UpdateBuyTenButton() {
    UpdateBuy(true);
}

void CCardShopUI::UpdateBuy(bool ten) {
    int price = 0;
    std::string text;
    if (!ReadPrice(ten, price, text)) return;
    const bool lacking = CPlayerData::GetInstance()->GetDiamond() < price;
    ten ? SetBuyTenButtonGray(lacking) : SetBuyButtonGray(lacking);
    shop_parts::ShowPrice(ten ? textPrice2.Get() : textPrice1.Get(), text, lacking);
}

void CCardShopUI::SetBuyButtonGray(bool flag) {
    shop_parts::SetButtonGray(*this, 1, flag);
}
void CCardShopUI::SetBuyTenButtonGray(bool flag) {
    shop_parts::SetButtonGray(*this, 2, flag);
}

void CCardShopUI::BuyCardPack() {
    Buy(false);
}
void CCardShopUI::BuyTenCardPack() {
    Buy(true);
}

void CCardShopUI::Buy(bool ten) {
    int price = 0;
    std::string text;
    // 1.
    if (!ReadPrice(ten, price, text)) return;
    CPlayerData* p = CPlayerData::GetInstance();
    // 2.
    if (p->GetDiamond() < price) {
        CUI::PopupTips(kLackText);
        return;
    }
    // 3.
    if (!p->ModifyDiamond(-price, true)) return;
    // 4.
    DoOpenCardPack(ten ? 10 : 1);
}

void CCardShopUI::DoOpenCardPack(int count) {
    CPlayerData* p = CPlayerData::GetInstance();
    // 1.
    const std::vector<CCardData> cards = p->OpenCardPack(selectedCardPackId, count);
    // 2.
    int heroCount = 0;
    int magicCount = 0;
    for (const CCardData& card : cards) {
        if (card.IsHeroCard()) ++heroCount;
        if (card.IsSkillCard()) ++magicCount;
    }
    // 3.
    std::vector<CCardRewardData> rewards;
    if (p->IsAutoDecomposeCard()) rewards = DoAutoDecomposeCard(cards, heroCount, magicCount);
    // 4.
    CUtil::UpadteTopBarUIResourceText();
    if (CCardTopTitleUI* title = cardTopTitleUI.Get()) title->ShowDiamond(true);
    // 5.
    if (heroCount > 0) CUtil::UpdateUpgradeButtonFlag(false);
    if (magicCount > 0) CUtil::UpdateEvoButtonFlag(false);
    // 6.
    DoOpenCardAni(cards, rewards);
}

std::vector<CCardRewardData> CCardShopUI::DoAutoDecomposeCard(const std::vector<CCardData>& cards,
                                                              int& heroCount, int& magicCount) {
    CPlayerData* p = CPlayerData::GetInstance();
    CCardRewardMgr::RewardMap gains;
    for (const CCardData& card : cards) {
        if (CDataTableHelper::GetCardQualityIndex(card.cardDId) != autoDecomposeQualityIndex)
            continue;
        if (card.IsHeroCard()) --heroCount;
        if (card.IsSkillCard()) --magicCount;
        p->DecomposeCard(card.cardDId, card.quality, card.count, gains);
    }
    std::vector<CCardRewardData> list;
    for (const auto& [type, amount] : gains) list.emplace_back(type, "", amount, 0, 1);
    return list;
}

void CCardShopUI::DoOpenCardAni(const std::vector<CCardData>& cards,
                                const std::vector<CCardRewardData>& rewards) {
    platform::Handle<CCardShopUI> self(this);
    shop_parts::Flash(seqMgr.Get(), resultPanel.Get(), [self, cards, rewards] {
        CCardShopUI* shop = self.Get();
        if (!shop) return;
        shop->UpdateBuyButton();
        shop->UpdateBuyTenButton();
        auto* result = CUI::Create<CCardShopResultUI>("CCardShopResultUI", CUI::LAYER_UI_LAYER1);
        if (!result) {
            CDebug::LogError("CCardShopResultUI can not be created");
            return;
        }
        result->resultList = cards;
        result->decomposeRewards = rewards;
        glm::vec3 from{0.0f};
        if (platform::Object* point = shop->tranSummon.Get()) from = point->transform().position();
        result->jumpPos = from + glm::vec3(0.0f, 80.0f, 0.0f);
    });
}

void CCardShopUI::InitSummonPanel() {
    platform::Object* o = shop_parts::CreateDecoration("CCardShopSummonObject");
    if (!o) return;
    auto* mark = o->GetComponent<CCardShopSummonObject>();
    shopSummonObject = mark ? mark : o->AddComponent<CCardShopSummonObject>();
}

std::string CCardShopUI::SystemQuestionText() {
    const std::vector<float>& rate = CDataTable_DrawCardRate::dat;
    auto percent = [&rate](size_t grade) {
        const float r = grade < rate.size() ? rate[grade] : 0.0f;
        return static_cast<int>(r * 100.0f);
    };
    std::string msg =
        "1. 可以使用钻石召唤卡片。\n\n2. 卡片可以在背包进行分解，分解后可获得卡片强化、进阶材料。"
        "\n\n3. 不同品质的卡片召唤概率\n";
    msg += fmt::format("     A级卡片  <color=#92CB76>{0}%</color>\n", percent(3));
    msg += fmt::format("     B级卡片  <color=#92CB76>{0}%</color>\n", percent(2));
    msg += fmt::format("     C级卡片  <color=#92CB76>{0}%</color>\n\n", percent(1));
    return msg;
}

void CCardShopUI::ShowSystemQuestion() {
    const CCardTopTitleUI* title = cardTopTitleUI.Get();
    CCardSystemIntroUI::Show(title ? title->titleText : std::string(), SystemQuestionText());
}

void CCardShopUI::Close() {
    CCardShopSummonObject* mark = shopSummonObject.Get();
    shop_parts::CloseShop(*this, mark ? &mark->object() : nullptr);
}
