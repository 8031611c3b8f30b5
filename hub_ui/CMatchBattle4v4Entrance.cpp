/*
 * Runs a daily trial's entry panel, where one number, the tries used today, decides the counter
 * text, the stars, the previewed reward, the gray start button and the battle's index. The reward
 * manager holds that number and the panel keeps no copy, so each use asks again through
 * TodayCount. OnStart refreshes it by way of UpdateCountText before the preview slots are filled.
 * A click on the start button leads to Go, which has an opponent generated, clears the UI layers
 * and hands the result to a new battle object.
 */
#include "hub_ui/CMatchBattle4v4Entrance.h"

#include <algorithm>

#include "battle_modes/CMatchBattle4v4_MatchLogic.h"
#include "battle_view/CCardBattleA.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CUtil.h"
#include "design_data/CUtilVocabulary.h"
#include "hub_ui/CCardSystemOpenUI.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "player/CCardData.h"
#include "player/CCardMasterMgr.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "ui/CCanvas.h"
#include "ui/CCardItemIcon.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

namespace {

constexpr int kTrialSystem = 7;

int TodayCount() {
    return CMain::rewardMgr ? CMain::rewardMgr->GetTodayRewardCount4v4() : 0;
}

// The size test has to come first: both sizes are unsigned, so for a shorter s the subtraction
// would wrap and compare would throw out_of_range.
bool EndsWith(const std::string& s, const char* suffix) {
    const std::string_view sv(suffix);
    return s.size() >= sv.size() && s.compare(s.size() - sv.size(), sv.size(), sv) == 0;
}

// A snapshot of the pointers, because destroying children while walking them by index could shift
// the rest and skip some.
std::vector<platform::Object*> ChildrenOf(platform::Object& o) {
    std::vector<platform::Object*> out;
    for (std::size_t i = 0; i < o.childCount(); ++i) out.push_back(o.child(i));
    return out;
}

void DestroyChildren(platform::Object& o) {
    for (platform::Object* child : ChildrenOf(o)) platform::Destroy(child);
}

}  // namespace

void CMatchBattle4v4Entrance::OnStart() {
    // 1.
    if (CImageClicker* c = GetButtonClicker(0)) c->SetScale(1.0f);
    for (int i : {0, 1})
        if (CImageClicker* c = GetButtonClicker(i))
            if (CClickerSound* s = c->clickerSound.Get()) s->SetBackSoundType();
    if (CImageClicker* c = GetButtonClicker(2))
        if (CClickerSound* s = c->clickerSound.Get()) s->SetConfirmSoundType();
    // 2. The day's reset comes before anything reads the count.
    UpdateCountText();
    // 3.
    const CSheep reward = CMain::rewardMgr
                              ? CMain::rewardMgr->GetRewardSheep(kTrialSystem, TodayCount() + 1)
                              : CSheep();
    // false keeps the diamonds in the preview. The reward is that of the coming try, so 3 used
    // tries show the reward of number 4.
    SetRewards(reward, false);
    // 4. Still clickable: the click is refused with a tip.
    if (TodayCount() >= kDailyLimit) {
        if (2 < static_cast<int>(buttons.size()))
            if (platform::Object* go = buttons[2].Get()) CUtil::SetGrayDeep(go, true);
        if (CImageClicker* c = GetButtonClicker(2)) c->SetScale(1.0f);
    }
}

void CMatchBattle4v4Entrance::UpdateCountText() {
    if (CMain::rewardMgr) CMain::rewardMgr->CheckRefreshRewardDay4v4();
    const int count = TodayCount();
    if (platform::Label* t = countText.Get()) t->SetText(fmt::format("{0}/{1}", count, kDailyLimit));
    platform::RectTransform* stars = starContainer.Get();
    if (!stars) return;
    // Destroyed at once so the new stars are the only children.
    for (platform::Object* child : ChildrenOf(stars->object())) platform::DestroyImmediate(child);
    // The stars stand for the coming try and stop at the tenth. 2 tries used give k = 3 and three
    // plain stars; 5 used give k = 6, which is past five and so becomes one red star; 9 or 10 used
    // both give five red ones.
    const int k = std::min(count + 1, kDailyLimit);
    const bool red = k > 5;
    const int n = red ? k - 5 : k;
    for (int i = 0; i < n; ++i) {
        platform::Image* star = CUtil::NewImage("star", &stars->object());
        star->SetSprite(CResources::SafeGetSprite(red ? "ui2_star_red" : "ui2_star"));
        star->SetNativeSize();
    }
}

// One running index is shared by currencies, cards and star gems, so the filled slots are packed
// from 0 without gaps. With just 50 diamonds and one card in the bundle, the diamonds take slot 0,
// the card slot 1, and slot 2 is emptied.
void CMatchBattle4v4Entrance::SetRewards(const CSheep& gkaReward, bool isPassed) {
    int index = 0;
    const std::pair<int, int32_t> currencies[] = {
        {CSheep::SHEEP_DIAMOND, isPassed ? 0 : gkaReward.diamond},
        {CSheep::SHEEP_GOLD, gkaReward.gold},
        {CSheep::SHEEP_VIT, gkaReward.vitStone},
        {CSheep::SHEEP_SOUL, gkaReward.soulStone},
        {CSheep::SHEEP_XMANGDIAM, gkaReward.xmangDiam},
        {CSheep::SHEEP_MASTEREXP, gkaReward.masterExp},
    };
    for (const auto& [sheepIndex, amount] : currencies)
        if (amount > 0) SetReward(index++, sheepIndex, amount);
    if (gkaReward.cards)
        for (const CCardElement& ce : *gkaReward.cards) SetReward(index++, ce);
    if (gkaReward.xmangs)
        for (const CXMangElement& ce : *gkaReward.xmangs) SetReward(index++, ce);
    // Clears what an earlier call may have left. With three or more rewards the loop does nothing,
    // and a reward beyond the last container ends in FillSlot's error log.
    for (int i = index; i < kPreviewSlots; ++i) EmptySlot(i);
}

void CMatchBattle4v4Entrance::SetReward(int rewardIndex, int sheepIndex, int rewardCount) {
    if (rewardCount == 0) {
        EmptySlot(rewardIndex);
        return;
    }
    // Each currency index is turned into an item id, so that currencies go through the same icon
    // path as cards. An unknown index is logged and leaves the slot as it was.
    std::string id;
    switch (sheepIndex) {
        case CSheep::SHEEP_DIAMOND:
            id = CUtil::GetDiamondItemId();
            break;
        case CSheep::SHEEP_GOLD:
            id = CUtil::GetGoldItemId();
            break;
        case CSheep::SHEEP_VIT:
            id = CUtil::GetVitStoneItemId();
            break;
        case CSheep::SHEEP_SOUL:
            id = CUtil::GetSoulStoneItemId();
            break;
        case CSheep::SHEEP_XMANGDIAM:
            id = CUtil::GetStarStoneItemId();
            break;
        case CSheep::SHEEP_MASTEREXP:
            id = CUtil::GetMasterExpItemId();
            break;
        default:
            CDebug::LogErrorFormat("试炼奖励货币{0}无法显示", sheepIndex);
            return;
    }
    FillSlot(rewardIndex, id, rewardCount);
}

// Cards, like the star gems below, already carry an item id and a count. Unlike the currency form,
// a count of 0 isn't turned into an empty slot here.
void CMatchBattle4v4Entrance::SetReward(int rewardIndex, const CCardElement& ce) {
    FillSlot(rewardIndex, ce.did, ce.cnt);
}

void CMatchBattle4v4Entrance::SetReward(int rewardIndex, const CXMangElement& ce) {
    FillSlot(rewardIndex, ce.did, ce.cnt);
}

bool CMatchBattle4v4Entrance::FillSlot(int rewardIndex, const std::string& itemId, int count) {
    const int slots = static_cast<int>(rewardIconContainers.size());
    platform::Image* slot =
        rewardIndex >= 0 && rewardIndex < slots ? rewardIconContainers[rewardIndex].Get() : nullptr;
    if (!slot) {
        CDebug::LogErrorFormat("设置的奖励物品索引{0}大于等于Image的数量{1}", rewardIndex, slots);
        return false;
    }
    // EmptySlot may have hidden the slot, and an icon from an earlier fill would otherwise stay
    // beside the new one.
    slot->object().SetActive(true);
    DestroyChildren(slot->object());
    CCardItemIcon* icon = CUI::Create<CCardItemIcon>("CCardItemIcon", &slot->transform());
    if (!icon) {
        CDebug::LogError("CCardItemIcon can not be created");
        return false;
    }
    icon->SetIcon(itemId);
    icon->SetBottomRightText(std::to_string(count));
    return true;
}

// Out-of-range indices are ignored silently, since SetRewards clears up to kPreviewSlots however
// many containers are bound.
void CMatchBattle4v4Entrance::EmptySlot(int rewardIndex) {
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(rewardIconContainers.size())) return;
    if (platform::Image* slot = rewardIconContainers[rewardIndex].Get()) {
        DestroyChildren(slot->object());
        slot->object().SetActive(false);
    }
}

void CMatchBattle4v4Entrance::OnClickButton(int index) {
    switch (index) {
        case 0:
        case 1:
            DestroySelf();
            break;
        case 2:
            // Go itself doesn't test the limit, so this check is what stops an eleventh try.
            if (TodayCount() < kDailyLimit)
                Go();
            else
                CUI::PopupTips("今日奖励次数剩余0次");
            break;
        case 3:
            ShowDZMBSSystemQuestion();
            break;
        default:
            break;
    }
}

void CMatchBattle4v4Entrance::ShowDZMBSSystemQuestion() {
    // The help text spells out the daily number itself, so a change of kDailyLimit has to be made
    // in kHelpText too.
    CCardSystemIntroUI::Show(CUtil::GetSystemNameByIndex(kTrialSystem), kHelpText);
}

int CMatchBattle4v4Entrance::SplitMagicNameLevel(const std::string& magicName) {
    if (EndsWith(magicName, "IV")) return 4;
    if (EndsWith(magicName, "V")) return 5;
    if (EndsWith(magicName, "III")) return 3;
    if (EndsWith(magicName, "II")) return 2;
    if (EndsWith(magicName, "I")) return 1;
    return 0;
}

void CMatchBattle4v4Entrance::Go() {
    // 1. The player's figures; the opponent depends on the day's count alone.
    CPlayerData* player = CPlayerData::GetInstance();
    int hpLv = 0, energyLv = 0, energyRecoverLv = 0, atkLv = 0, defLv = 0;
    int topQuality = 0, topMagic = 0, topStar = 0;
    if (player) {
        if (const CCardMasterData* m = player->GetCardMasterData()) {
            hpLv = m->upHPLevel;
            energyLv = m->upEnergyLevel;
            energyRecoverLv = m->upEnergyRecoverLevel;
            atkLv = m->upAtkLevel;
            defLv = m->upDefLevel;
        }
        // Maxima, not sums, so the single best card decides each figure. The Roman level is read
        // only from the names of cards whose type is 3.
        for (const CCardData* card : player->GetCardList()) {
            if (!card) continue;
            topQuality = std::max(topQuality, card->quality);
            if (card->type() == "3") topMagic = std::max(topMagic, SplitMagicNameLevel(card->name()));
        }
        for (const auto& [slot, star] : player->GetCardStarSlotList())
            topStar = std::max(topStar, CUtil::SafeIntPaste(star.quality(), 0));
    }
    std::string cardAndStar, masterInfo;
    CMatchBattle4v4_MatchLogic::RunMatch(hpLv, energyLv, energyRecoverLv, atkLv, defLv, topQuality,
                                         topMagic, topStar, cardAndStar, masterInfo);
    const int gka = TodayCount() + 1;
    // 2. This panel goes with layers 8 and 9.
    if (CCanvas* canvas = CUI::canvas.Get()) canvas->CleanUILayers();
    // 3.
    CResources* res = CMain::resources;
    // Clearing the layers may have taken this panel with it, so from here on the code uses locals
    // and globals, no members.
    platform::Object* o = res ? res->InstantiateResource("CCardBattleA4v4", nullptr) : nullptr;
    CCardBattleA* battle = o ? o->GetComponent<CCardBattleA>() : nullptr;
    if (!battle) {
        CDebug::LogError("CCardBattleA4v4 can not be created");
        // An object that came without the battle component would otherwise stay in the scene.
        if (o) platform::Destroy(o);
        return;
    }
    o->SetName("CCardBattleA");
    battle->systemIndex = kTrialSystem;
    battle->gkaIndex = gka;
    battle->mbStrCardAndStar = cardAndStar;
    battle->mbStrMasterInfo = masterInfo;
}

PLATFORM_COMPONENT(CMatchBattle4v4Entrance, "CMatchBattle4v4Entrance", t.Base<CPanel>();
                   t.Field("rewardIconContainers", &CMatchBattle4v4Entrance::rewardIconContainers);
                   t.Field("countText", &CMatchBattle4v4Entrance::countText);
                   t.Field("starContainer", &CMatchBattle4v4Entrance::starContainer));
