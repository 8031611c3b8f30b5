/*
 * Keeps each button's on/off state in the scene itself, as the presence of its ring, and routes
 * changes through SetButtonFocus, which updates the look and then applies the effect. OnAwake
 * binds the taps and turns everything off, then OnStart turns on what the player's record holds. A
 * tap reads the ring, checks that the feature is open before turning it on, switches the rival
 * speed off first and saves the result.
 */
#include "battle_view/CCardBattle_LittleFuncButtonPanel.h"

#include "core/CMain.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

void CCardBattle_LittleFuncButtonPanel::OnAwake() {
    seqMgr = CSequenceMgrEx::Create(this);
    InitButtonClicker();
    // Switching off also runs the effects, so the shared CAniTime::speedRate returns to 1 whatever
    // an earlier battle left in it.
    SetButtonFocus(buttonAuto.Get(), false);
    SetButtonFocus(buttonSpeed2.Get(), false);
    SetButtonFocus(buttonSpeed3.Get(), false);
}

// cbAuto must be assigned before this runs, or a restored automatic mode lights its button without
// reaching the callback. Index 1 is double speed and 2 is triple; other values leave normal speed.
// A big battle has its own speed index and does not restore auto.
void CCardBattle_LittleFuncButtonPanel::OnStart() {
    CPlayerData* player = CMain::playerData;
    if (!player) return;
    const int speed =
        isBigBattle ? player->GetBigBattleSpeedSelectIndex() : player->GetBattleSpeedSelectIndex();
    if (speed == 1) SetButtonFocus(buttonSpeed2.Get(), true);
    if (speed == 2) SetButtonFocus(buttonSpeed3.Get(), true);
    if (!isBigBattle && player->IsAutoBattle()) SetButtonFocus(buttonAuto.Get(), true);
}

bool CCardBattle_LittleFuncButtonPanel::IsButtonFocus(const platform::Image* button) {
    if (!button) return false;
    // A ring already on its way out (destruction waits for the frame's end) no longer counts.
    for (std::size_t i = 0; i < button->object().childCount(); ++i) {
        const platform::Object* c = button->object().child(i);
        if (c && c->name() == "focus" && !c->IsDestroyPending()) return true;
    }
    return false;
}

// Turning off always reapplies the gray look and the effect, while turning on a button that is
// already on returns early and does neither.
void CCardBattle_LittleFuncButtonPanel::SetButtonFocus(platform::Image* button, bool isFocus) {
    if (!button) return;
    if (!isFocus) {
        // Removes every child, not just the ring, so nothing else should be parented to these
        // buttons.
        if (IsButtonFocus(button)) CUtil::RemoveAllChildren(&button->object());
        CUtil::SetGrayDeep(&button->object(), true);
    } else {
        if (IsButtonFocus(button)) return;
        platform::Image* ring = CUtil::NewImage("focus", &button->object());
        ring->raycastTarget = false;
        ring->sprite = CUI::GetSprite("ui2_funcbutton_focus");
        ring->SetNativeSize();
        // Linear easing keeps the turning rate even from one loop to the next.
        CSequenceMgrEx::SafeSlowTween(
            &ring->object(),
            CTweenSafe::SafeDOLocalRotate(ring->transform(), {0, 0, -180}, 1.5f,
                                          CTweenSafe::ROTATE_MODE_LOCALAXISADD)
                ->SetEase(CTweenSafe::EASE_LINEAR)
                ->SetLoops(-1, 0));
        CUtil::SetGrayDeep(&button->object(), false);
    }
    // The effect is chosen by which handle the button matches; another image would only change its
    // look.
    if (button == buttonAuto.Get()) {
        OnAuto(isFocus);
    } else if (button == buttonSpeed2.Get()) {
        OnSpeed2(isFocus);
    } else if (button == buttonSpeed3.Get()) {
        OnSpeed3(isFocus);
    }
}

void CCardBattle_LittleFuncButtonPanel::OnAuto(bool flag) {
    if (cbAuto) cbAuto(flag);
}

// Off means rate 1, not the previous rate, which is why the order of the calls in the tap methods
// matters.
void CCardBattle_LittleFuncButtonPanel::OnSpeed2(bool flag) {
    CAniTime::speedRate = flag ? 2.0f : 1.0f;
}

void CCardBattle_LittleFuncButtonPanel::OnSpeed3(bool flag) {
    CAniTime::speedRate = flag ? 3.0f : 1.0f;
}

void CCardBattle_LittleFuncButtonPanel::InitButtonClicker() {
    // The clickers live on the button objects, so their callbacks hold a handle and do nothing
    // once the panel is gone.
    const platform::Handle<CCardBattle_LittleFuncButtonPanel> self(this);
    auto bind = [&self](platform::Image* button, void (CCardBattle_LittleFuncButtonPanel::*tap)()) {
        if (!button) return;
        CImageClicker* clicker = button->object().GetComponent<CImageClicker>();
        if (!clicker) clicker = button->object().AddComponent<CImageClicker>();
        clicker->SetScale(0.95f);
        clicker->SetCallback(
            [self, tap](std::any, std::vector<std::any>&) {
                if (CCardBattle_LittleFuncButtonPanel* p = self.Get()) (p->*tap)();
            },
            nullptr);
    };
    bind(buttonAuto.Get(), &CCardBattle_LittleFuncButtonPanel::OnTapAuto);
    bind(buttonSpeed2.Get(), &CCardBattle_LittleFuncButtonPanel::OnTapSpeed2);
    bind(buttonSpeed3.Get(), &CCardBattle_LittleFuncButtonPanel::OnTapSpeed3);
}

bool CCardBattle_LittleFuncButtonPanel::IsAutoAndSpeed2Open() {
    return CMain::fps != nullptr || CUtil::GetZSystemChapter() > 0;
}

// Both conditions are needed: chapter 3 with 29 in adTimes is refused, with 30 it passes. The
// overlay test comes first and needs no player data.
bool CCardBattle_LittleFuncButtonPanel::IsSpeed3Open() {
    if (CMain::fps != nullptr) return true;
    CPlayerData* player = CMain::playerData;
    if (!player) return false;
    return CUtil::GetZSystemChapter() >= 3 && player->GetHistoryData().adTimes >= 30;
}

// Turning off needs no open test. A refused tap returns before the save, leaving the record
// untouched.
void CCardBattle_LittleFuncButtonPanel::OnTapAuto() {
    platform::Image* button = buttonAuto.Get();
    if (IsButtonFocus(button)) {
        SetButtonFocus(button, false);
    } else {
        if (!IsAutoAndSpeed2Open()) {
            CUI::PopupTips(kAutoClosedTips);
            return;
        }
        SetButtonFocus(button, true);
    }
    // Saves what the ring now shows, so record and button agree.
    if (CPlayerData* player = CMain::playerData) player->SetAutoBattle(IsButtonFocus(button));
}

void CCardBattle_LittleFuncButtonPanel::OnTapSpeed2() {
    platform::Image* button = buttonSpeed2.Get();
    if (IsButtonFocus(button)) {
        SetButtonFocus(button, false);
        SaveSpeedChoice(0);
        return;
    }
    if (!IsAutoAndSpeed2Open()) {
        CUI::PopupTips(kSpeed2ClosedTips);
        return;
    }
    // The other speed goes off first because that sets the rate to 1; done after, it would wipe
    // out the 2 set by the next call.
    SetButtonFocus(buttonSpeed3.Get(), false);
    SetButtonFocus(button, true);
    SaveSpeedChoice(1);
}

void CCardBattle_LittleFuncButtonPanel::OnTapSpeed3() {
    platform::Image* button = buttonSpeed3.Get();
    if (IsButtonFocus(button)) {
        SetButtonFocus(button, false);
        SaveSpeedChoice(0);
        return;
    }
    if (!IsSpeed3Open()) {
        CUI::PopupTips(kSpeed3ClosedTips);
        return;
    }
    // Same order as for double speed: the rate goes to 1, then to 3.
    SetButtonFocus(buttonSpeed2.Get(), false);
    SetButtonFocus(button, true);
    SaveSpeedChoice(2);
}

// Writes the index that OnStart reads for the same kind of battle. Without player data the speed
// still changes but is not remembered.
void CCardBattle_LittleFuncButtonPanel::SaveSpeedChoice(int choice) const {
    CPlayerData* player = CMain::playerData;
    if (!player) return;
    if (isBigBattle) {
        player->SetBigBattleSpeedSelectIndex(choice);
    } else {
        player->SetBattleSpeedSelectIndex(choice);
    }
}

PLATFORM_COMPONENT(CCardBattle_LittleFuncButtonPanel, "CCardBattle_LittleFuncButtonPanel",
                   t.Field("buttonAuto", &CCardBattle_LittleFuncButtonPanel::buttonAuto);
                   t.Field("buttonSpeed2", &CCardBattle_LittleFuncButtonPanel::buttonSpeed2);
                   t.Field("buttonSpeed3", &CCardBattle_LittleFuncButtonPanel::buttonSpeed3);
                   t.Field("isBigBattle", &CCardBattle_LittleFuncButtonPanel::isBigBattle));
