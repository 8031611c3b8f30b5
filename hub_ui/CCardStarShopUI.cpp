/*
 * Runs a shop where star coins buy one or ten draws, and the screen that shows what was drawn. A
 * purchase takes the coins, makes the draws and credits the rewards in one go; the same reward
 * list then passes through a white flash to the result panel. That panel bursts item pictures,
 * lists the rewards line by line and then accepts the tap that closes it, with inOpenAni and
 * openFinish marking the stage. Delayed callbacks hold handles and test them, because a panel can
 * be gone when they run.
 */
#include "hub_ui/CCardStarShopUI.h"

#include <fmt/format.h>

#include "core/CAudioHelper.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CSequenceMgrEx.h"
#include "core/CUtil.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CDesignTables.h"
#include "design_data/CSheep.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "hub_ui/CCardTopTitleUI.h"
#include "hub_ui/CShopParts.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardRewardMgr.h"
#include "player/CPlayerData.h"
#include "player/CUtilHub.h"
#include "ui/CIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"
#include "voxel_kit/CEasySkeletonShootItem.h"

PLATFORM_COMPONENT(CCardStarShopSummonObject, "CCardStarShopSummonObject");

PLATFORM_COMPONENT(CCardStarShopUI, "CCardStarShopUI", t.Base<CPanel>();
                   t.Field("cardTopTitleUI", &CCardStarShopUI::cardTopTitleUI);
                   t.Field("tranSummon", &CCardStarShopUI::tranSummon);
                   t.Field("textPrice1", &CCardStarShopUI::textPrice1);
                   t.Field("textPrice2", &CCardStarShopUI::textPrice2);
                   t.Field("whitePanel", &CCardStarShopUI::whitePanel));

PLATFORM_COMPONENT(CCardStarShopResultUI, "CCardStarShopResultUI", t.Base<CPanel>();
                   t.Field("goTips", &CCardStarShopResultUI::goTips);
                   t.Field("tranOpenAniPanel", &CCardStarShopResultUI::tranOpenAniPanel);
                   t.Field("tranBgPanel", &CCardStarShopResultUI::tranBgPanel);
                   t.Field("tranContentPanel", &CCardStarShopResultUI::tranContentPanel));

namespace {

void SetActive(const platform::Handle<platform::Object>& o, bool active) {
    if (platform::Object* p = o.Get()) p->SetActive(active);
}

}  // namespace

// ---- the shop ----

void CCardStarShopUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(&object());
}

void CCardStarShopUI::OnStart() {
    shop_parts::OpenShop();
    InitButton();
    InitSummonPanel();
    if (platform::Object* flash = whitePanel.Get()) flash->SetActive(false);
    if (CCardTopTitleUI* title = cardTopTitleUI.Get()) {
        // The title keeps this callback, so it holds a handle instead of a bare this and does
        // nothing once the shop is destroyed.
        platform::Handle<CCardStarShopUI> self(this);
        title->SetQuestionCallBack([self] {
            if (CCardStarShopUI* shop = self.Get()) shop->ShowSystemQuestion();
        });
    }
    // Button 0 leaves the shop, hence its back sound; 1 buys one draw and is handed to the guide,
    // 2 buys ten.
    if (CImageClicker* back = GetButtonClicker(0))
        if (CClickerSound* sound = back->clickerSound.Get()) sound->SetBackSoundType();
    CNewCommerGuide::Guide("占星指引2", GetButtonClicker(1));
}

void CCardStarShopUI::OnClickButton(int index) {
    if (index == 0) {
        Close();
        return;
    }
    if (index != 1 && index != 2) return;
    const int cost = index == 1 ? OPEN_ONE_COST : OPEN_TEN_COST;
    if (CPlayerData::GetInstance()->GetStarStone() < cost) {
        CUI::PopupTips(kLackText);
        return;
    }
    index == 1 ? BuyCardStar() : BuyTenCardStar();
    // Both buttons go gray until the flash callback sets them again from the coins that are left.
    SetBuyButtonGray(true);
    SetBuyTenButtonGray(true);
}

void CCardStarShopUI::InitButton() {
    UpdateBuyButton();
    UpdateBuyTenButton();
}

void CCardStarShopUI::UpdateBuyButton() {
    const bool lacking = CPlayerData::GetInstance()->GetStarStone() < OPEN_ONE_COST;
    SetBuyButtonGray(lacking);
    shop_parts::ShowPrice(textPrice1.Get(), std::to_string(OPEN_ONE_COST), lacking);
}

void CCardStarShopUI::UpdateBuyTenButton() {
    const bool lacking = CPlayerData::GetInstance()->GetStarStone() < OPEN_TEN_COST;
    SetBuyTenButtonGray(lacking);
    shop_parts::ShowPrice(textPrice2.Get(), std::to_string(OPEN_TEN_COST), lacking);
}

void CCardStarShopUI::SetBuyButtonGray(bool flag) {
    shop_parts::SetButtonGray(*this, 1, flag);
}
void CCardStarShopUI::SetBuyTenButtonGray(bool flag) {
    shop_parts::SetButtonGray(*this, 2, flag);
}

void CCardStarShopUI::BuyCardStar() {
    Buy(1, OPEN_ONE_COST);
}
void CCardStarShopUI::BuyTenCardStar() {
    Buy(10, OPEN_TEN_COST);
}

// The two callers pass 1 with 300 and 10 with 3000, so ten draws bring no discount. The order
// matters: the coins must be gone before the draws are made, and the rewards credited before the
// animation starts, so that leaving the shop midway loses just the display.
void CCardStarShopUI::Buy(int draws, int cost) {
    // The balance is tested again below because BuyCardStar and BuyTenCardStar are public and can
    // be called without OnClickButton.
    CPlayerData* p = CPlayerData::GetInstance();
    // 1.
    if (p->GetStarStone() < cost) {
        CUI::PopupTips(kLackText);
        return;
    }
    // 2.
    if (!p->ModifyStarStone(-cost, true)) return;
    // 3.
    p->UpdateDrawCardTimesHistory(draws);
    // 4.
    if (CCardTopTitleUI* title = cardTopTitleUI.Get()) title->ShowStarStone(true);
    // 5.
    std::vector<CCardRewardData> list;
    // A ten-draw purchase also passes the single price, 300, for each draw; the total would hand
    // over 3000 ten times.
    for (int i = 0; i < draws; ++i)
        list.push_back(CDataTableHelper::PlayerDrawXMang(OPEN_ONE_COST).ToRewardData());
    // 6.
    p->SendCardRewards(list);
    CUtil::UpadteTopBarUIResourceText();
    // 7.
    DoOpenCardStarAni(list);
}

void CCardStarShopUI::DoOpenCardStarAni(const std::vector<CCardRewardData>& rewards) {
    platform::Handle<CCardStarShopUI> self(this);
    shop_parts::Flash(seqMgr.Get(), whitePanel.Get(), [self, rewards] {
        CCardStarShopUI* shop = self.Get();
        if (!shop) return;
        CAudioHelper::PlayRewardSound2();
        // The coins were spent before the flash, so the new balance counts here: 3200 less one
        // draw leaves 2900, which lights the single button and keeps the ten-draw one gray.
        shop->UpdateBuyButton();
        shop->UpdateBuyTenButton();
        auto* result =
            CUI::Create<CCardStarShopResultUI>("CCardStarShopResultUI", CUI::LAYER_UI_LAYER1);
        if (!result) {
            CDebug::LogError("CCardStarShopResultUI can not be created");
            return;
        }
        // Assigning after Create is in time, because the result panel reads rewards when it builds
        // its list, after the burst or on a tap that cuts it short.
        result->rewards = rewards;
    });
}

void CCardStarShopUI::InitSummonPanel() {
    platform::Object* o = shop_parts::CreateDecoration("CCardStarShopSummonObject");
    if (!o) return;
    // A template without the marker gets one added, so that Close can find the decoration through
    // shopSummonObject.
    auto* mark = o->GetComponent<CCardStarShopSummonObject>();
    shopSummonObject = mark ? mark : o->AddComponent<CCardStarShopSummonObject>();
}

std::string CCardStarShopUI::SystemQuestionText() {
    // The percentages come from the design table by grade, 5 for S down to 1 for D. A missing row
    // shows as 0.
    auto weight = [](const char* grade) {
        const auto row = CDecomposeXMang::GetData(grade);
        return row ? CUtil::SafeIntPaste(row->calcValue2, 0) : 0;
    };
    std::string msg =
        "1. 可以使用星芒币进行占星，通过占星可获得星芒、钻石、卡片强化或进阶材料等奖励。\n\n"
        "2. 星芒可以在背包进行分解，分解后可获得卡片强化、进阶材料。\n\n"
        "3. 占星有<color=#92CB76>10%</color>的概率出现星芒，出现星芒时不同品质的星芒概率\n";
    msg += fmt::format("     S级星芒      <color=#92CB76>{0}%</color>\n", weight("5"));
    msg += fmt::format("     A级星芒      <color=#92CB76>{0}%</color>\n", weight("4"));
    msg += fmt::format("     B级星芒      <color=#92CB76>{0}%</color>\n", weight("3"));
    msg += fmt::format("     C级星芒      <color=#92CB76>{0}%</color>\n", weight("2"));
    msg += fmt::format("     D级星芒      <color=#92CB76>{0}%</color>\n\n", weight("1"));
    return msg;
}

void CCardStarShopUI::ShowSystemQuestion() {
    const CCardTopTitleUI* title = cardTopTitleUI.Get();
    CCardSystemIntroUI::Show(title ? title->titleText : std::string(), SystemQuestionText());
}

void CCardStarShopUI::Close() {
    CCardStarShopSummonObject* mark = shopSummonObject.Get();
    shop_parts::CloseShop(*this, mark ? &mark->object() : nullptr);
}

// ---- the result screen ----

void CCardStarShopResultUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(&object());
    SetActive(goTips, false);
    SetActive(tranBgPanel, false);
}

void CCardStarShopResultUI::OnStart() {
    platform::Handle<CCardStarShopResultUI> self(this);
    SetBlackAs([self] {
        if (CCardStarShopResultUI* ui = self.Get()) ui->OnTapBackground();
    });
    DoOpenAni();
}

// Throws 20 pieces from below the centre and shows the list 0.65 seconds later. Their pictures are
// picked at random and say nothing about the rewards. A missing burst panel skips the pieces, but
// the list still follows.
void CCardStarShopResultUI::DoOpenAni() {
    // 1.
    inOpenAni = true;
    // 2.
    std::vector<std::string> sprites = CUtil::GetCardStarSpriteNameList();
    sprites.push_back(CUtil::GetGoldItemSpriteName());
    sprites.push_back(CUtil::GetDiamondItemSpriteName());
    sprites.push_back(CUtil::GetVitStoneItemSpriteName());
    sprites.push_back(CUtil::GetSoulStoneItemSpriteName());
    // 3.
    const glm::vec3 launch{0.0f, -200.0f, 0.0f};
    // 4.
    platform::Object* panel = tranOpenAniPanel.Get();
    if (!panel) CDebug::LogError("CCardStarShopResultUI: no burst panel");
    for (int i = 0; panel && i < kPieces; ++i) {
        CImage* piece = CUI::Create<CImage>("CImage", &panel->transform());
        if (!piece) {
            CDebug::LogError("CImage can not be created");
            break;
        }
        piece->SetImage(CUtil::RandomGetItem(sprites));
        // The first ten pieces aim left and the other ten right, so both sides are filled whatever
        // the random numbers are.
        const int x =
            i < kPieces / 2 ? platform::Random::Range(-350, 0) : platform::Random::Range(0, 350);
        auto* flight = piece->object().AddComponent<CPhysicalCom2D_G>();
        const int srcX = platform::Random::Range(-20, 20);
        flight->srcPosition = launch + glm::vec3(static_cast<float>(srcX), 0.0f, 0.0f);
        const int dstY = platform::Random::Range(-200, 50);
        const int dstZ = platform::Random::Range(-50, 50);
        flight->dstPosition = launch + glm::vec3(static_cast<float>(x), static_cast<float>(dstY),
                                                 static_cast<float>(dstZ));
        flight->g = 6000.0f;
        flight->xSpeed = 400.0f;
        platform::Handle<platform::Object> pieceH(&piece->object());
        flight->finishCb = [pieceH] {
            if (platform::Object* o = pieceH.Get()) platform::Destroy(o);
        };
    }
    // 5.
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    platform::Handle<CCardStarShopResultUI> self(this);
    // A tap may have shown the list before the interval ends. ShowList has then cleared inOpenAni,
    // and this callback must stop or the lines would be built twice.
    mgr->Auto()->AppendInterval(0.65f)->AppendCallback([self] {
        CCardStarShopResultUI* ui = self.Get();
        if (!ui || !ui->inOpenAni) return;
        ui->ShowList();
    });
}

void CCardStarShopResultUI::ShowList() {
    inOpenAni = false;
    SetActive(tranBgPanel, true);
    DoCardStarAni();
}

void CCardStarShopResultUI::DoCardStarAni() {
    using T = CCardRewardMgr::eRewardType;
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // 1.
    auto main = mgr->Seq(kMainSlot);
    // 2.
    platform::Object* content = tranContentPanel.Get();
    if (!content) CDebug::LogError("CCardStarShopResultUI: no content panel");
    // Lines are staggered by 0.08 seconds: index 3 gets a delay of 0.24 and, if it is a star gem
    // with a design row, glows at 0.32.
    for (size_t i = 0; content && i < rewards.size(); ++i) {
        const CCardRewardData& reward = rewards[i];
        const float delay = static_cast<float>(i) * 0.08f;
        platform::Object* line = shop_parts::CreateRewardLine(&content->transform(), reward, delay);
        if (!line) continue;
        shop_parts::AddDetailClicker(line, reward);
        if (reward.type == T::CardStar && CCardStarDesignData::GetData(reward.id)) {
            platform::Handle<platform::Object> lineH(line);
            mgr->Auto()->AppendInterval(static_cast<float>(i + 1) * 0.08f)->AppendCallback([lineH] {
                shop_parts::GlowRewardLine(lineH.Get());
            });
        }
    }
    // 3.
    platform::Handle<CCardStarShopResultUI> self(this);
    // The wait is one step per reward, 0.8 seconds for ten, before openFinish lets a tap close the
    // panel. It is scheduled even without a content panel, so the screen can still be closed.
    main->AppendInterval(static_cast<float>(rewards.size()) * 0.08f);
    main->AppendCallback([self] {
        CCardStarShopResultUI* ui = self.Get();
        if (!ui) return;
        ui->openFinish = true;
        SetActive(ui->goTips, true);
    });
    // 4.
    ResetSize();
}

// Gaps lie between cells, so there is one fewer than columns or rows. With cells of 100 by 120,
// spacing 10 by 20 and padding 5 on each side, 3 lines give 330 by 130 and 10 lines give 550 by
// 270.
glm::vec2 CCardStarShopResultUI::ContentSize(int n, glm::vec2 cell, glm::vec2 spacing, int left,
                                             int right, int top, int bottom) {
    const float h = static_cast<float>(left + right);
    const float v = static_cast<float>(top + bottom);
    if (n < 6) {
        const float cols = static_cast<float>(n);
        return {cols * cell.x + (cols - 1.0f) * spacing.x + h, cell.y + v};
    }
    return {5.0f * cell.x + 4.0f * spacing.x + h, 2.0f * cell.y + spacing.y + v};
}

void CCardStarShopResultUI::ResetSize() {
    platform::Object* content = tranContentPanel.Get();
    auto* grid = content ? content->GetComponent<platform::GridLayoutGroup>() : nullptr;
    if (!grid) {
        CDebug::LogError("CCardStarShopResultUI: no grid layout on the content panel");
        return;
    }
    const platform::RectOffset& pad = grid->padding;
    platform::RectTransform::Of(*content).SetSizeDelta(
        ContentSize(static_cast<int>(rewards.size()), grid->cellSize, grid->spacing, pad.left,
                    pad.right, pad.top, pad.bottom));
}

void CCardStarShopResultUI::RecycleItems() {
    if (platform::Object* content = tranContentPanel.Get())
        shop_parts::RecycleRewardLines(&content->transform());
}

// During the burst a tap jumps to the list. While the lines are still arriving neither flag is set
// and the tap does nothing; after that it closes the panel.
void CCardStarShopResultUI::OnTapBackground() {
    if (openFinish) {
        // The lines are children of the content panel, so they are recycled first; destroying the
        // panel would take them with it.
        RecycleItems();
        DestroySelf();
        return;
    }
    if (inOpenAni) ShowList();
}
