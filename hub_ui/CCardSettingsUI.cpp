/*
 * Taps reach OnClickButton by button index, and from there each branch changes one setting, runs
 * the deletion or counts a tap. The panel keeps no copy of the settings: a handler writes the
 * preference first, then applies it to the audio or the frame rate and updates the buttons. When
 * the panel starts, InitButtonStatus draws the same buttons from the stored values. Buttons are
 * found by their position in the inherited list, so the template order and the indices used here
 * must change together. Deletion is the exception: it is static and outlives the panel.
 */
#include "hub_ui/CCardSettingsUI.h"

#include <memory>
#include <vector>

#include "BuildSettings.h"
#include "core/CAudioHelper.h"
#include "core/CClickerSound.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "core/SerializeHelper.h"
#include "design_data/CDesignTables.h"
#include "platform/app/Device.h"
#include "platform/scene/Template.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "design_data/CCardRewardData.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"
#include "ui/CCanvas.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CNewCommerGuide.h"
#include "ui/CPopupTips.h"
#include "ui/CUI.h"
#include "ui/DefaultShadowText.h"

namespace {

constexpr const char* kSelected = "ui2_checkbox_selected";
constexpr const char* kNotSelected = "ui2_checkbox_noselected";
constexpr float kFadeSeconds = 0.1f;
// The contact tip sits this far above where the tip places itself.
constexpr float kContactTipRise = 110.0f;

void SetCheckBox(platform::Image* box, bool selected) {
    if (box) box->sprite = CResources::SafeGetSprite(selected ? kSelected : kNotSelected);
}

}  // namespace

// The table feeds two lists of the same rewards, one of values for the player's data and one of
// shared pointers for the pop-up. The loops at the end add to the player directly, so the cards
// and gems they give do not appear in the pop-up.
void CCardSettingsUI::GoldFinger1() {
    using Kind = CCardRewardMgr::eRewardType;
    struct GrantLine {
        Kind type;
        const char* id;
        int32_t count;
    };
    constexpr int32_t kMillion = 1000000;
    static constexpr GrantLine kGrant[] = {
        {Kind::Gold, "", kMillion},       {Kind::Diamond, "", kMillion},
        {Kind::VitStone, "", kMillion},   {Kind::SoulStone, "", kMillion},
        {Kind::StarStone, "", kMillion},  {Kind::MasterExp, "", kMillion},
        {Kind::Card, "1017", 2},          {Kind::Card, "1018", 1},
        {Kind::CardStar, "11001", 1},     {Kind::CardStar, "12001", 1},
        {Kind::CardStar, "13001", 1},     {Kind::CardStar, "14001", 1},
    };
    // 1.
    std::vector<CCardRewardData> rewards;
    // The pop-up's entries are separate copies, so they do not depend on the local vector, which
    // ends with this function.
    auto shown = std::make_shared<std::vector<std::shared_ptr<CCardRewardData>>>();
    for (const GrantLine& line : kGrant) {
        rewards.emplace_back(line.type, line.id, line.count, 0, 1);
        shown->push_back(std::make_shared<CCardRewardData>(rewards.back()));
    }
    // 2.
    CPlayerData* player = CPlayerData::GetInstance();
    // The grant comes before the top bar text is refreshed, so that the refresh can pick up the
    // new totals.
    player->SendCardRewards(rewards);
    // 3.
    CUtil::UpadteTopBarUIResourceText();
    CUtil::ShowRewardUI(shown);
    // 4. Every card twice and every star gem once, without a pop-up.
    for (const std::string& id : CCardDesignData::GetKeys()) player->AddCard(id, 0, 2);
    for (const std::string& id : CCardStarDesignData::GetKeys()) player->AddCardStar(id, 1);
}

void CCardSettingsUI::OnAwake() {
    CPanel::OnAwake();
    seqMgr = CSequenceMgrEx::Create(this);
    if (platform::Device::Platform() == platform::DevicePlatform::IPhone)
        if (platform::Object* b = buttons.size() > 8 ? buttons[8].Get() : nullptr)
            b->SetActive(false);
}

// The main UI hidden here is shown again by the back button's branch in OnClickButton. Another way
// of simply closing the panel would have to show it again too.
void CCardSettingsUI::OnStart() {
    CUtil::HideMainUI();
    InitButtonStatus();
    if (CImageClicker* c = GetButtonClicker(0))
        if (CClickerSound* s = c->clickerSound.Get()) s->SetBackSoundType();
    if (CImageClicker* c = GetButtonClicker(10))
        if (CClickerSound* s = c->clickerSound.Get()) s->RemoveClickSound();
    if (DefaultShadowText* v = versionStr.Get()) v->SetText("版本\n" + CGameVersion::version);
}

// An index outside the list, an empty handle and a button without an image are all ignored, so
// callers need no checks of their own.
void CCardSettingsUI::SetButtonAlpha(int index, float alpha) {
    platform::Object* b =
        index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[index].Get() : nullptr;
    if (auto* image = b ? b->GetComponent<platform::Image>() : nullptr) image->SetAlpha(alpha);
}

void CCardSettingsUI::InitButtonStatus() {
    // 1. and 2. The chosen state's button is the visible one.
    const bool music = platform::Preferences::GetInt("music") == 1;
    // The two buttons of a pair get opposite alphas. With "music" stored as 1, button 1 gets alpha
    // 1 and button 2 alpha 0; with any other value it is the reverse.
    SetButtonAlpha(1, music ? 1.0f : 0.0f);
    SetButtonAlpha(2, music ? 0.0f : 1.0f);
    const bool sound = platform::Preferences::GetInt("sound") == 1;
    SetButtonAlpha(3, sound ? 1.0f : 0.0f);
    SetButtonAlpha(4, sound ? 0.0f : 1.0f);
    // 3.
    for (int i : {6, 7, 8, 9})
        if (CImageClicker* c = GetButtonClicker(i)) c->SetScale(0.95f);
    // 4.
    UpdateFrameButtonStatus();
}

void CCardSettingsUI::UpdateFrameButtonStatus() {
    const int frame = platform::Preferences::GetInt("frame");
    if (frame < 1 || frame > 3) return;
    // Each box compares the stored number with its own, so a stored 2 clears low, selects mid and
    // clears high.
    SetCheckBox(imgLow.Get(), frame == 1);
    SetCheckBox(imgMid.Get(), frame == 2);
    SetCheckBox(imgHigh.Get(), frame == 3);
}

// The second button always heads for the opposite alpha: an onAlpha of 0 fades onButton to 0 and
// offButton to 1. Join runs both fades over the same 0.1 s.
void CCardSettingsUI::FadeToggle(int onButton, int offButton, float onAlpha) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    auto imageOf = [this](int index) -> platform::Image* {
        platform::Object* b = index < static_cast<int>(buttons.size()) ? buttons[index].Get()
                                                                       : nullptr;
        return b ? b->GetComponent<platform::Image>() : nullptr;
    };
    platform::Image* on = imageOf(onButton);
    platform::Image* off = imageOf(offButton);
    // Without the sequence manager or one of the images the final alphas are set at once, so the
    // display still matches the stored state.
    if (!mgr || !on || !off) {
        SetButtonAlpha(onButton, onAlpha);
        SetButtonAlpha(offButton, 1.0f - onAlpha);
        return;
    }
    auto seq = mgr->Auto();
    seq->Append(CTweenSafe::SafeDOFade(on, onAlpha, kFadeSeconds));
    seq->Join(CTweenSafe::SafeDOFade(off, 1.0f - onAlpha, kFadeSeconds));
}

void CCardSettingsUI::OpenMusic(bool flag) {
    platform::Preferences::SetInt("music", flag ? 1 : 0);
    // The preference stores "on" while the audio call expects "mute", hence the inverted flag.
    CAudioHelper::MuteBGMusic(!flag);
    FadeToggle(1, 2, flag ? 1.0f : 0.0f);
}

void CCardSettingsUI::OpenSound(bool flag) {
    platform::Preferences::SetInt("sound", flag ? 1 : 0);
    CAudioHelper::MuteSound(!flag);
    FadeToggle(3, 4, flag ? 1.0f : 0.0f);
}

void CCardSettingsUI::SelectFrame(int frame) {
    // The value has to be stored before the next call, because UpdateFrameButtonStatus reads it
    // back from the preferences. GetFrameRate is not handed the choice either.
    platform::Preferences::SetInt("frame", frame);
    UpdateFrameButtonStatus();
    platform::Time::SetTargetFrameRate(CUtil::GetFrameRate());
}

void CCardSettingsUI::SelectLowFrame() {
    SelectFrame(1);
}
void CCardSettingsUI::SelectMidFrame() {
    SelectFrame(2);
}
void CCardSettingsUI::SelectHighFrame() {
    SelectFrame(3);
}

// Branches that break reach the tip clearing at the end, provided acted is still true. Cases 10
// and 11 return instead, so the contact tip is not followed by ClearTipsItem in the same tap.
void CCardSettingsUI::OnClickButton(int index) {
    bool acted = true;
    switch (index) {
        case 0:
            // 1.
            DestroySelf();
            // The panel has just been told to destroy itself, so from here on the branch calls
            // static functions and touches no member.
            CUtil::ShowMainUI();
            CUtil::UpadteUIRedNewPoint();
            break;
        case 1:
        case 2:
        case 3:
        case 4: {
            // 2. Only a change of state acts.
            const bool isMusic = index <= 2;
            const bool turnOn = index == 1 || index == 3;
            const int stored = platform::Preferences::GetInt(isMusic ? "music" : "sound");
            // Example: a tap on button 2 with "music" at 1 gives turnOn false, 1 == 1, and the
            // music goes off. A second tap finds 0, the comparison fails and neither the audio nor
            // the tips are touched.
            acted = stored == (turnOn ? 0 : 1);
            if (!acted) break;
            if (isMusic)
                OpenMusic(turnOn);
            else
                OpenSound(turnOn);
            break;
        }
        case 5:
            // 3. The dialog's OK runs the deletion, which reads nothing of this panel.
            CUtil::MessageBox(
                "存档删除后无法恢复，确定删除存档吗?", [](std::any) { DeleteSave(); }, nullptr);
            break;
        case 7:
            SelectLowFrame();
            break;
        case 8:
            SelectMidFrame();
            break;
        case 9:
            SelectHighFrame();
            break;
        case 10:
            CountVersionTap();
            return;
        case 11:
            ShowContactTip();
            return;
        default:
            return;
    }
    // 7.
    if (acted) CUI::ClearTipsItem();
}

// The order matters. The files of slot 1 go before LoadData reads that slot, so the old game is
// not loaded again. The canvas is cleaned before LoadData as well, since cleaning it afterwards
// would take the newly built hub away. Being static, the function can go on after the panel is
// gone.
void CCardSettingsUI::DeleteSave() {
    // 1.
    CNewCommerSuggestMonitor::Click();
    // 2.
    SerializeHelper::DeleteSaveFiles(CPlayerData::GetSaveFileNamePrefix("1") + "_*.dat");
    // 3.
    CPlayerData::GetInstance()->SetSavelot("1");
    // 4.
    if (CMain::rewardMgr) CMain::rewardMgr->Reset();
    // 5. The hub, the panel and the dialog go now; nothing below may read them.
    if (CCanvas* canvas = CUI::canvas.Get()) canvas->CleanCanvasImmediate();
    // 6.
    if (CMain* main = CMain::GetInstance()) main->LoadData("1");
    // 7.
    CUtil::UpadteUIRedNewPoint();
}

void CCardSettingsUI::CountVersionTap() {
    ++clickVersionCount;
    CDebug::LogFormat("累计点击次数:{0}", clickVersionCount);
    // Taps one to four stop here. The fifth resets the count whether or not the grant ran, so
    // another grant takes five more taps.
    if (clickVersionCount < kVersionTapsForGrant) return;
    if (CMain::backDoorOpen) GoldFinger1();
    clickVersionCount = 0;
}

std::string CCardSettingsUI::ContactText() {
    return std::string("    邮箱:") + buildsettings::kContactEmail;
}

void CCardSettingsUI::ShowContactTip() {
    platform::Object* button = buttons.size() > 11 ? buttons[11].Get() : nullptr;
    CItemPopupTips* tip = CUI::PopupTipsItem(button, ContactText());
    // A tip that was not created or is marked hidden keeps its position.
    if (!tip || tip->isHide) return;
    if (platform::Object* content = tip->goContent.Get()) {
        platform::Transform& t = content->transform();
        // The rise is added to the tip's current position, so it must be applied once for each
        // placing of the tip.
        t.SetLocalPosition(t.localPosition() + glm::vec3(0.0f, kContactTipRise, 0.0f));
    }
}

// seqMgr is not among the registered fields, because OnAwake creates it.
PLATFORM_COMPONENT(CCardSettingsUI, "CCardSettingsUI", t.Base<CPanel>();
                   t.Field("clickVersionCount", &CCardSettingsUI::clickVersionCount);
                   t.Field("versionStr", &CCardSettingsUI::versionStr);
                   t.Field("imgLow", &CCardSettingsUI::imgLow);
                   t.Field("imgMid", &CCardSettingsUI::imgMid);
                   t.Field("imgHigh", &CCardSettingsUI::imgHigh));
