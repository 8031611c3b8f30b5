/*
 * Runs the battle HUD: taps on buttons, order panels and hand cards become actions sent to the
 * battle root, and the action record the root is presenting becomes card flights, texts and
 * banners. OnAwake wires the buttons, then OnStart starts the root, fills the order panels and
 * reads the first counts. The selected card id, the board's selected hero and stepIndex decide
 * which taps count and what the order panels offer. The DoAni methods queue most of their motion
 * on the root's main sequence manager. Callbacks that run later hold handles and test them, since
 * HUD, cards and board may be gone by then.
 */
#include "battle_view/CCardBattle2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardErrorCode.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_view/CBattleTextMgr.h"
#include "battle_view/CCardBattle3D.h"
#include "battle_view/CCardBattleA.h"
#include "battle_view/CCardBattle_Card.h"
#include "battle_view/CCardBattle_CardDetail.h"
#include "battle_view/CCardBattle_Commander.h"
#include "battle_view/CCardBattle_FortuneCoin3D.h"
#include "battle_view/CCardBattle_Hero.h"
#include "battle_view/CCardBattle_HeroRoot2D.h"
#include "battle_view/CCardBattle_LinkLine.h"
#include "battle_view/CCardBattle_LittleFuncButtonPanel.h"
#include "battle_view/CCardBattle_MasterPanel.h"
#include "battle_view/CCardBattle_OrderPanel.h"
#include "battle_view/CCardBattle_RoundTurn.h"
#include "battle_view/CCardBattle_SequenceMgr.h"
#include "core/CAudioHelper.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CTweenSafe.h"
#include "core/CUtil.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CUtilVocabulary.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "player/CUtilHub.h"
#include "ui/CCanvas.h"
#include "ui/CConfirmDialog.h"
#include "ui/CImageClicker.h"
#include "ui/CUI.h"
#include "ui/CUtilUI.h"

// Captions for buttons 1 and 2 of the hero order panel when the hero has no skill for them; button
// n uses entry n - 1.
const char* const CCardBattle2D::defaultSkillName[2] = {"攻击", "技能"};

namespace {

using platform::Handle;

// Adds a press-scaled clicker calling func to a button image.
CImageClicker* AddButtonClicker(platform::Image* button, float scale,
                                std::function<void()> func) {
    // Returns null for a missing button, so callers test the result before they set a sound.
    if (!button) return nullptr;
    CImageClicker* clicker = button->object().GetComponent<CImageClicker>();
    // An existing clicker is reused, so one tap is not handled by two clickers.
    if (!clicker) clicker = button->object().AddComponent<CImageClicker>();
    clicker->SetScale(scale);
    // Adapts a plain function to the clicker's callback signature; the arguments the clicker
    // passes are ignored.
    clicker->SetCallback([func = std::move(func)](std::any, std::vector<std::any>&) { func(); },
                         nullptr);
    return clicker;
}

// Accepts null, so callbacks can pass the result of a handle directly. A card without a
// CanvasGroup stays as it is.
void SetCardAlpha(CCardBattle_Card* card, float alpha) {
    if (!card) return;
    if (auto* group = card->object().GetComponent<platform::CanvasGroup>()) group->SetAlpha(alpha);
}

// Reads the leading number of a text: "12点" gives 12. Text without leading digits, a leading plus
// and an overflowing number leave n at 0, which ShowSkillTips treats as nothing to show.
int TipsNumber(const std::string& text) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

}  // namespace

// ---- set-up ----

void CCardBattle2D::OnAwake() {
    pCardBattle2D = this;
    // The HUD's own sequences, used for the shake and fly-off at the end of a battle. The other
    // animations go through the root's main manager.
    seqMgr = CSequenceMgrEx::Create(this);
    // Panel 0 gets the first side and any later panel the second; the min keeps the index inside
    // the two sides.
    for (std::size_t k = 0; k < masterPanel.size(); ++k)
        if (CCardBattle_MasterPanel* panel = masterPanel[k].Get())
            panel->side = CCardBattleA::kSide[std::min<std::size_t>(k, 1)];
    if (platform::Object* debug = debugPanel.Get()) {
        // The debug buttons are found by name, "Button (0)" to "Button (7)", and missing ones are
        // skipped. DebugOnClickButton reacts to the last one only.
        for (int i = 0; i < 8; ++i) {
            platform::Object* button = debug->FindChild(fmt::format("Button ({0})", i));
            auto* image = button ? button->GetComponent<platform::Image>() : nullptr;
            if (!image) continue;
            // The closure stores a handle instead of this, because the clicker can outlive the
            // HUD.
            const Handle<CCardBattle2D> self(this);
            AddButtonClicker(image, 0.9f, [self, i] {
                if (CCardBattle2D* hud = self.Get()) hud->DebugOnClickButton(i);
            });
        }
    }
    const Handle<CCardBattle2D> self(this);
    if (CImageClicker* next = AddButtonClicker(nextTurnButton.Get(), 0.9f, [self] {
            if (CCardBattle2D* hud = self.Get()) hud->OnNextTurnButton();
        }))
        if (CClickerSound* s = next->clickerSound.Get())
            s->SetSoundFunc([] { CAudioHelper::PlayPassTurnSound(); });
    if (CImageClicker* back = AddButtonClicker(returnButton.Get(), 0.9f, [self] {
            if (CCardBattle2D* hud = self.Get()) hud->OnReturnButton();
        }))
        if (CClickerSound* s = back->clickerSound.Get()) s->SetBackSoundType();
    // The mask starts hidden; OnAutoButton shows it while automatic play is on.
    if (platform::Object* mask = maskPanel.Get()) mask->SetActive(false);
    if (CCanvas::IsNotchScreen()) CCanvas::FixNotchScreenPos(&object());
    if (platform::Label* t = debugText.Get()) t->object().SetActive(false);
    // The turn line's cover ends the turn as the next-turn button does.
    if (CCardBattle_RoundTurnLine* line = roundTurnLine.Get())
        line->coverAction = [self] {
            if (CCardBattle2D* hud = self.Get()) hud->OnNextTurnButton();
        };
}

void CCardBattle2D::OnStart() {
    CCardBattleA* root = pCardBattle.Get();
    // The root is started first because the level label and the card counts at the end of this
    // method are read from it.
    if (root) root->StartOnce();
    // Taken before InitHeroOrderPanel hides the panel, so it holds the panel's untouched place.
    if (CCardBattle_OrderPanel* panel = orderPanel.Get())
        orderPanelOrigPos = panel->transform().localPosition();
    InitHeroOrderPanel();
    InitCardOrderPanel();
    const Handle<CCardBattle2D> self(this);
    if (CCardBattle_OrderPanel* panel = orderPanel.Get()) {
        // The button index has a meaning elsewhere: 0 moves, 1 and 2 stand for the hero's first
        // and second skill. RefreshHeroOrderButtons and GetOrderSkillIndex depend on this order.
        const char* texts[] = {"移动", "攻击", "技能"};
        const char* sprites[] = {"ui2_act_icon_move", "ui2_act_icon_attack", "ui2_act_icon_skill"};
        for (int i = 0; i < 3; ++i)
            panel->InsertOrderButton(i, texts[i], sprites[i], [self] {
                CCardBattle2D* hud = self.Get();
                if (!hud) return;
                // A tap on an order only redraws the hints on the board and closes the hero's
                // details; no action is sent from here.
                hud->RefreshBoardHints();
                hud->HideHeroDetailDialog();
            });
    }
    if (CCardBattle_OrderPanel* panel = cardOrderPanel.Get())
        panel->InsertOrderButton(0, "使用", "ui2_act_icon_skill", [self] {
            CCardBattle2D* hud = self.Get();
            if (!hud) return;
            // A summoner's magic card has no target: the tap itself uses it, once.
            if (hud->UseMasterSkillCard()) return;
            // Reached by cards that were not used on the spot; their hints are shown on the board
            // and the details are closed so that they do not cover it.
            hud->RefreshBoardHints();
            hud->HideCardDetailDialog();
        });
    if (CCardBattle_LittleFuncButtonPanel* panel = littleFuncButtonPanel.Get())
        panel->cbAuto = [self](std::any flag) {
            if (CCardBattle2D* hud = self.Get()) hud->OnAutoButton(std::move(flag));
        };
    // Without a root the buttons are still wired, but the level label and the counts keep their
    // initial state.
    if (!root) return;
    if (platform::Label* gka = textGka.Get())
        gka->SetText("关卡" +
                     CDataTableHelper::GetGkaIndexString(root->systemIndex, root->gkaIndex));
    RefreshCardGroupCount();
}

// ---- buttons ----

void CCardBattle2D::OnNextTurnButton() {
    // The player at this HUD is always handled as "blue" in the input methods.
    CCardBattle_Commander::NextTurn("blue");
    // Clears everything that belonged to the ended turn: card and hero selection, board hints, the
    // drag line, blinks and tips.
    SetSelectCardId("");
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->SetSelectHeroId("");
    CleanBoardHints();
    DestroyLinkLine();
    StopNextButtonBlink();
    StopCardBlink();
    SetTips("");
    // Blocks the button until DoAniShowRoundStep turns it on again at step 2 of the player's own
    // turn.
    SetNextButtonEnable(false);
    // OnBlueCardDown accepts steps 1, 3 and 4 only, so with 0 the hand stops reacting at once,
    // without waiting for the next step record.
    stepIndex = 0;
}

void CCardBattle2D::OnReturnButton() {
    if (CCardBattleA* root = pCardBattle.Get()) root->InvokeCommand("OnExitCardBattle", {});
    CAudioHelper::PlayMainBGMusic();
}

void CCardBattle2D::DebugOnClickButton(int i) {
    // Only button 7 does something: it leaves the battle with the same command as the return
    // button, without the music change.
    if (i != 7) return;
    if (CCardBattleA* root = pCardBattle.Get()) root->InvokeCommand("OnExitCardBattle", {});
}

void CCardBattle2D::OnAutoButton(std::any flag) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so a bad
    // argument is logged and ignored.
    const bool* on = std::any_cast<bool>(&flag);
    if (!on) {
        CDebug::LogError("OnAutoButton: 参数不是bool");
        return;
    }
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle3D* board = pCardBattle3D.Get();
    if (*on) {
        // The mask goes up first, then the pending selection, line, blinks and tips are removed,
        // so no half-made choice by the player remains while the side acts by itself.
        if (platform::Object* mask = maskPanel.Get()) mask->SetActive(true);
        if (root) root->SetAutoAction("blue", true);
        SetSelectCardId("");
        if (board) board->SetSelectHeroId("");
        CleanBoardHints();
        DestroyLinkLine();
        if (board) board->StopGridBlink();
        StopNextButtonBlink();
        StopCardBlink();
        SetTips("");
    } else {
        if (platform::Object* mask = maskPanel.Get()) mask->SetActive(false);
        if (root) {
            root->SetAutoAction("blue", false);
            // Switching on stopped the blinks, so switching off asks the root to work them out
            // again.
            root->BlinkBlink();
        }
    }
}

void CCardBattle2D::OnSwitchButton() {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle3D* board = pCardBattle3D.Get();
    CCardBattle_Hero* hero = board ? board->GetSelectHero() : nullptr;
    // Null when no hero is selected or the hero has no logic data; the button then does nothing.
    CCardBattleHeroData* logic = hero ? hero->Logic() : nullptr;
    if (!root || !logic) return;
    const auto grids = root->GetCanSwitchGrids(logic->cardId);
    // The switch is sent only if there is exactly one cell to switch with. With none or several,
    // the tap has no clear target. The entry is tested as well, because it is dereferenced below.
    if (grids.size() != 1 || !grids[0]) return;
    root->SendActionSwitchHeroPosition(logic->side, logic->posId, *grids[0]);
}

void CCardBattle2D::SetNextButtonEnable(bool flag) {
    if (platform::Image* button = nextTurnButton.Get())
        CUtil::SetButtonEnabled(&button->object(), flag);
}

// ---- order panels ----

void CCardBattle2D::RefreshHeroOrderButtons() {
    // Brings the hero order panel in line with the selected hero. Without a hero it hides;
    // otherwise button 0 is the move and buttons 1 and 2 carry the skills. Each button gets its
    // grey state, clickability, blink, energy and tip set in every case, because the panel is
    // reused and would otherwise show values of the hero selected before.
    CCardBattle_OrderPanel* panel = orderPanel.Get();
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle3D* board = pCardBattle3D.Get();
    CCardBattle_Hero* hero = board ? board->GetSelectHero() : nullptr;
    CCardBattleHeroData* logic = hero ? hero->Logic() : nullptr;
    // 1.
    if (!logic || !root) {
        // With no hero the tips are cleared too; the branch for a busy hero below leaves them
        // alone.
        if (panel) panel->Hide();
        SetTips("");
        return;
    }
    if (!panel) return;
    // 2.
    if (logic->status != CCardBattleDefine::Idle) {
        panel->Hide();
        return;
    }
    // 3.
    panel->Show();
    const bool canMove = root->IsHeroCanMove(logic->side, logic->cardId);
    panel->SetOrderButtonGray(0, !canMove);
    panel->SetOrderButtonClickable(0, canMove);
    if (canMove) {
        panel->StartOrderButtonBlink(0);
    } else {
        panel->StopOrderButtonBlink(0);
    }
    // Moving shows no cost and no reason, so leftovers are wiped here.
    panel->ShowOrderButtonEnergy(0, 0);
    panel->ShowOrderButtonTipsText(0, "");
    // 4.
    const std::vector<std::string> skills = logic->GetSkillNameList();
    // The panel has two skill buttons, so a third skill is not shown. With one skill, shown is 1
    // and the last loop fills button 2 with its default caption.
    const int shown = std::min<int>(static_cast<int>(skills.size()), 2);
    for (int k = 0; k < shown; ++k) {
        const std::string& skill = skills[static_cast<std::size_t>(k)];
        // Skill 0 sits on button 1, as button 0 is the move. GetOrderSkillIndex does the reverse
        // mapping.
        const int button = k + 1;
        panel->SetOrderButtonText(button, CUtil::ReplaceSkillName(skill));
        panel->ShowOrderButtonEnergy(button, logic->GetSkillCost(skill));
        // The result is an error code, not a flag: 0 means the skill can be used, any other value
        // is turned into the message under the button.
        const int code = root->IsHeroCanAttack(logic->side, logic->cardId, skill);
        if (code == 0) {
            panel->SetOrderButtonGray(button, false);
            panel->SetOrderButtonClickable(button, true);
            panel->StartOrderButtonBlink(button);
            panel->ShowOrderButtonTipsText(button, "");
            CDebug::LogFormat("显示技能名{0}", skill);
        } else {
            panel->SetOrderButtonGray(button, true);
            panel->SetOrderButtonClickable(button, false);
            panel->StopOrderButtonBlink(button);
            panel->ShowOrderButtonTipsText(button, CCardErrorCode::GetErrorMsg(code));
        }
    }
    // 5.
    for (int button = shown + 1; button <= 2; ++button) {
        panel->SetOrderButtonText(button, defaultSkillName[button - 1]);
        panel->SetOrderButtonGray(button, true);
        panel->SetOrderButtonClickable(button, false);
        panel->StopOrderButtonBlink(button);
        panel->ShowOrderButtonEnergy(button, 0);
        panel->ShowOrderButtonTipsText(button, "");
    }
}

void CCardBattle2D::RefreshCardOrderButtons() {
    CCardBattle_OrderPanel* panel = cardOrderPanel.Get();
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_Card* card = GetSelectCard();
    // The conditional yields a shared pointer of its own, and the reference keeps it alive to the
    // end of the method.
    const auto& data = card ? card->pCardData : nullptr;
    CCardHeroData* logic = data ? data->pLogicCardData.get() : nullptr;
    // 1.
    if (root && logic && logic->IsSkillCard()) {
        if (!panel) return;
        panel->Show();
        // An error code again, 0 for usable. Either way the cost is shown, so the player also sees
        // it on a card that is refused.
        const int code = root->IsCardCanUse(data->side, data->cardId);
        const int cost = logic->GetSkillCost();
        panel->ShowOrderButtonEnergy(0, cost);
        if (code == 0) {
            panel->SetOrderButtonGray(0, false);
            panel->SetOrderButtonClickable(0, true);
            panel->StartOrderButtonBlink(0);
            panel->ShowOrderButtonTipsText(0, "");
            // A usable card leaves the tips as they are; the other ways through this method with a
            // panel clear them.
            return;
        }
        panel->SetOrderButtonGray(0, true);
        panel->SetOrderButtonClickable(0, false);
        panel->StopOrderButtonBlink(0);
        panel->ShowOrderButtonTipsText(0, CCardErrorCode::GetErrorMsg(code));
        SetTips("");
        return;
    }
    // 2.
    if (panel) panel->Hide();
    SetTips("");
}

// Index of the button in focus on the hero panel, or -1 without a panel.
int CCardBattle2D::GetOrderIndex() const {
    const CCardBattle_OrderPanel* panel = orderPanel.Get();
    return panel ? panel->GetFocusingIndex() : -1;
}

// Turns the focused button into an index into the hero's skills: 1 gives 0 and 2 gives 1. The move
// button and no focus give -1, so callers must test before they index.
int CCardBattle2D::GetOrderSkillIndex() const {
    switch (GetOrderIndex()) {
        case 1:
            return 0;
        case 2:
            return 1;
        default:
            return -1;
    }
}

// Same as GetOrderIndex for the card panel, whose one button has index 0.
int CCardBattle2D::GetCardOrderIndex() const {
    const CCardBattle_OrderPanel* panel = cardOrderPanel.Get();
    return panel ? panel->GetFocusingIndex() : -1;
}

void CCardBattle2D::DoAniShowOrderPanel() {
    if (CCardBattle_OrderPanel* panel = orderPanel.Get()) panel->Show();
}

void CCardBattle2D::DoAniHideOrderPanel() {
    if (CCardBattle_OrderPanel* panel = orderPanel.Get()) panel->Hide();
}

void CCardBattle2D::InitHeroOrderPanel() {
    if (CCardBattle_OrderPanel* panel = orderPanel.Get()) panel->InitHide();
}

void CCardBattle2D::InitCardOrderPanel() {
    if (CCardBattle_OrderPanel* panel = cardOrderPanel.Get()) panel->InitHide();
}

// ---- hand cards and selection ----

CCardBattle_Card* CCardBattle2D::CreateCardObj(const std::shared_ptr<FakeCardData>& cardData) {
    CResources* res = CMain::resources;
    // The card starts directly under the HUD, not in a hand panel. HandCards therefore does not
    // list it until DoAniDrawCards moves it into its hand at the end of the flight.
    platform::Object* o = res ? res->InstantiateResource("CCardBattle_Card", &transform()) : nullptr;
    CCardBattle_Card* card = o ? o->GetComponent<CCardBattle_Card>() : nullptr;
    if (!card) {
        CDebug::LogError("CCardBattle2D: template missing: CCardBattle_Card");
        // A template without the card component is of no use and is removed immediately.
        if (o) platform::DestroyImmediate(o);
        return nullptr;
    }
    // Set before the handler is attached: OnBlueCardDown ignores a card without data.
    card->pCardData = cardData;
    // Only the player's cards react to touch. cardData->side must be filled in before this call,
    // as DoAniDrawCards does.
    if (cardData && cardData->side == "blue") AddBlueCardHandler(card);
    return card;
}

void CCardBattle2D::AddBlueCardHandler(CCardBattle_Card* card) {
    if (!card) return;
    CImageClickerDrager* drager = card->object().GetComponent<CImageClickerDrager>();
    if (!drager) {
        CDebug::LogError("CCardBattle_Card: no CImageClickerDrager");
        return;
    }
    // The default click sound is removed because OnBlueCardDown plays its own sounds for picking
    // and dropping a card.
    if (CClickerSound* s = drager->clickerSound.Get()) s->RemoveClickSound();
    const Handle<CCardBattle2D> self(this);
    const Handle<CCardBattle_Card> handle(card);
    // Selection happens on press, not on release, so the link line can follow the finger from the
    // start. Release only removes the line.
    drager->downCallback = [self, handle] {
        if (CCardBattle2D* hud = self.Get()) hud->OnBlueCardDown(handle);
    };
    drager->upCallback = [self] {
        if (CCardBattle2D* hud = self.Get()) hud->OnBlueCardUp();
    };
    drager->dragCallback = nullptr;
}

// Handles a press on one of the player's cards. A press on a new card selects it and starts a link
// line that follows the touch; a press on the selected card cancels the selection.
void CCardBattle2D::OnBlueCardDown(const Handle<CCardBattle_Card>& handle) {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_Card* card = handle.Get();
    if (!root || !card || !card->pCardData) return;
    // Cards react only in the player's turn and in steps 1, 3 and 4, which DoAniShowRoundStep
    // labels as placing and battle. Step 0 and the preparing step 2 are ignored.
    if (!root->IsTurn("blue") || (stepIndex != 1 && stepIndex != 3 && stepIndex != 4)) return;
    CCardBattle3D* board = pCardBattle3D.Get();
    // Second press on the same card: both card and hero are deselected and the hints redrawn, and
    // no line is started.
    if (card->pCardData->cardId == selectCardId) {
        SetSelectCardId("");
        if (board) board->SetSelectHeroId("");
        RefreshBoardHints();
        CAudioHelper::PlayNoSelectCardSound();
        return;
    }
    // The selection must be stored first: the hints and the start of the line below work with the
    // selected card.
    SetSelectCardId(card->pCardData->cardId);
    root->BlinkBlink();
    RefreshBoardHints();
    // At most one line exists. A press that comes while one is still held keeps the old one.
    if (!linkingLine) {
        CCardBattle_LinkLine* line = CCardBattle_LinkLine::CreateLinkLine();
        if (line) {
            // The line is moved under the HUD without keeping its world placement, so position and
            // scale are set to neutral values next.
            line->object().SetParent(&object(), false);
            line->transform().SetLocalPosition(glm::vec3(0.0f));
            line->transform().SetLocalScale(glm::vec3(1.0f));
            if (CCardBattle_Card* selected = GetSelectCard())
                line->SetSrcPoint(selected->transform().position());
            // The free end starts at the pointer's present position, before following the touch is
            // switched on.
            line->SetOldTouchPoint(glm::vec3(platform::EventSystem::pointerPosition(), 0.0f));
            line->SetFollowTouch(true);
            // Remembered so that OnBlueCardUp and the methods that clear the board can remove it.
            linkingLine = line;
        }
    }
    CAudioHelper::PlaySelectCardSound();
}

void CCardBattle2D::OnBlueCardUp() {
    // The line goes on every release, whoever's turn it is, so none is left behind.
    DestroyLinkLine();
}

// Can be called with no line present. The handle is reset at once, so the next press can create a
// new line without waiting for the object to be gone.
void CCardBattle2D::DestroyLinkLine() {
    if (CCardBattle_LinkLine* line = linkingLine.Get()) platform::Destroy(&line->object());
    linkingLine.Reset();
}

// Lists the cards lying in one side's hand, in hierarchy order; the position in this list is the
// card's slot. An index outside the panels or a missing panel gives an empty list.
std::vector<CCardBattle_Card*> CCardBattle2D::HandCards(int sideIndex) const {
    std::vector<CCardBattle_Card*> out;
    if (sideIndex < 0 || sideIndex >= static_cast<int>(handCardPanel.size())) return out;
    platform::Object* hand = handCardPanel[static_cast<std::size_t>(sideIndex)].Get();
    if (!hand) return out;
    // A destroyed card can stay in the hierarchy while its destruction is pending. Counting it
    // would shift the slots of the others and let GetCard return a dying card.
    for (CCardBattle_Card* c : hand->GetComponentsInChildren<CCardBattle_Card>(false))
        if (!c->object().IsDestroyPending()) out.push_back(c);
    return out;
}

// The object whose rectangle defines the card slots: the folder's inner container if there is one,
// else the hand panel itself. Cards that land are put under it too.
platform::Transform* CCardBattle2D::HandContainer(int sideIndex) const {
    if (sideIndex < 0 || sideIndex >= static_cast<int>(handCardPanel.size())) return nullptr;
    platform::Object* hand = handCardPanel[static_cast<std::size_t>(sideIndex)].Get();
    if (!hand) return nullptr;
    if (auto* folder = hand->GetComponent<CCardBattle_CardFolder>())
        if (auto* inner = folder->cardContainer.Get()) return &inner->transform();
    return &hand->transform();
}

// Searches both hands, side 0 first, and returns the first card with this id. A card still flying
// in from the pile is not found.
CCardBattle_Card* CCardBattle2D::GetCard(const std::string& cardId) const {
    for (int s = 0; s < 2; ++s)
        for (CCardBattle_Card* c : HandCards(s))
            if (c->pCardData && c->pCardData->cardId == cardId) return c;
    return nullptr;
}

// Looks the card up by id on each call instead of keeping a pointer, so a card that has left the
// hand simply gives null.
CCardBattle_Card* CCardBattle2D::GetSelectCard() const {
    return selectCardId.empty() ? nullptr : GetCard(selectCardId);
}

void CCardBattle2D::SetSelectCardId(const std::string& cardId) {
    // 1.
    if (CCardBattle_OrderPanel* panel = cardOrderPanel.Get()) panel->FocusButton(-1);
    // Closes a card's details only; details of a hero stay open here.
    HideCardDetailDialog();
    // 2.
    if (CCardBattle_Card* old = GetSelectCard()) old->ShowAsNormal();
    // 3.
    if (!cardId.empty()) {
        CCardBattle_Card* card = GetCard(cardId);
        if (card) card->ShowAsPick();
        // Card and hero are never selected together: picking a card drops the hero. Clearing the
        // card leaves the hero alone, which is why callers that want both cleared say so.
        if (CCardBattle3D* board = pCardBattle3D.Get()) board->SetSelectHeroId("");
        if (card) ShowCardDetailDialog(card->pCardData);
    }
    // 4.
    selectCardId = cardId;
    // Must come after the new id is stored, since it asks GetSelectCard. The old card was reset
    // earlier for the same reason, while the old id was still in place.
    RefreshCardOrderButtons();
}

void CCardBattle2D::RemoveCard(const std::string& cardId) {
    // Drops the current selection whichever card is removed, and does so first, so that the reset
    // of its look still reaches a living card.
    SetSelectCardId("");
    if (CCardBattle_Card* card = GetCard(cardId)) platform::Destroy(&card->object());
}

// Unlike GetCard, this looks in one hand only, and the comparison is written to the log to help
// trace a card that is not found.
CCardBattle_Card* CCardBattle2D::FindHandCard(const std::string& side,
                                              const std::string& cardId) const {
    const int s = CCardBattleA::SideIndex(side);
    for (CCardBattle_Card* c : HandCards(s)) {
        // A card without data takes part with an empty id instead of being dereferenced.
        const std::string id = c->pCardData ? c->pCardData->cardId : std::string();
        CDebug::LogFormat("查找卡片对比 {0} {1}", id, cardId);
        if (id == cardId) return c;
    }
    return nullptr;
}

// ---- blinks and refreshes ----

void CCardBattle2D::StartCardBlink() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    // The turning side is asked, but only the cards in hand 0 can blink. Cards that are not
    // proposed are left as they are; stopping is the job of StopCardBlink.
    const std::string side = root->GetRoundTurningSide();
    for (CCardBattle_Card* c : HandCards(0))
        if (c->pCardData && root->IsCardProposUse(side, c->pCardData->cardId)) c->StartBlink();
}

void CCardBattle2D::StopCardBlink() {
    for (CCardBattle_Card* c : HandCards(0)) c->StopBlink();
}

void CCardBattle2D::StartNextButtonBlink() {
    // The flag keeps repeated calls from stacking blinkers on the button.
    if (bIsNextButtonBlinking) return;
    platform::Image* button = nextTurnButton.Get();
    // The blinker hangs on the button's first child. The flag is set only after this test, so a
    // start that failed can be tried again.
    if (!button || button->object().childCount() == 0) return;
    bIsNextButtonBlinking = true;
    CCardBattle_Blinker::AddBlinker(&button->object().child(0)->transform(), "endturn", -12, -12);
}

void CCardBattle2D::StopNextButtonBlink() {
    if (!bIsNextButtonBlinking) return;
    // Cleared before the button is looked up, so the state does not stay on if the button has
    // gone.
    bIsNextButtonBlinking = false;
    platform::Image* button = nextTurnButton.Get();
    if (button && button->object().childCount() > 0)
        CCardBattle_Blinker::RemoveAllBlinker(&button->object().child(0)->transform());
}

// Updates both master panels and the player's pile. The pile always shows the count of "blue", and
// it keeps its old number if there is no master data.
void CCardBattle2D::RefreshCardGroupCount() {
    for (const auto& p : masterPanel)
        if (CCardBattle_MasterPanel* panel = p.Get()) {
            panel->RefreshCardGroupCount();
            panel->RefreshHandCardCount();
        }
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_CardPile* pile = playerCardPile.Get();
    if (!root || !pile) return;
    if (auto master = root->GetMasterData("blue")) pile->SetCount(master->cardGroupCount);
}

void CCardBattle2D::RefreshMasterEnergy() {
    for (const auto& p : masterPanel)
        if (CCardBattle_MasterPanel* panel = p.Get()) panel->RefreshEnergy();
}

void CCardBattle2D::RefreshMasterHp() {
    for (const auto& p : masterPanel)
        if (CCardBattle_MasterPanel* panel = p.Get()) panel->RefreshHp();
}

// ---- texts ----

void CCardBattle2D::SetTips(const std::string& text) {
    if (platform::Label* label = tipsText.Get()) label->SetText(text);
    // Empty text means no tips, so the whole panel is hidden. That is why callers clear the tips
    // with an empty string.
    if (text.empty()) {
        HideTips();
    } else {
        ShowTips();
    }
}

void CCardBattle2D::ShowTips() {
    if (platform::Object* panel = tipsPanel.Get()) CUI::FakeShowTransform(panel);
}

void CCardBattle2D::HideTips() {
    if (platform::Object* panel = tipsPanel.Get()) CUI::FakeHideTransform(panel);
}

// Writes the round number and the step line, "你的" or "对方的" plus the step name, as they stand at
// the time of the call.
void CCardBattle2D::UpdateRoundText(const std::string& stepName) {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    // The max shows round 1 even while the root's count is still 0.
    SetRoundText(fmt::format("回合 <size=32>{0}</font>", std::max(1, root->GetRoundCount())));
    const bool mine = root->IsTurn(root->GetMySide());
    SetStepText((mine ? "你的" : "对方的") + stepName);
}

void CCardBattle2D::SetRoundText(const std::string& text) {
    if (platform::Label* round = textRound.Get()) round->SetText(text);
}

void CCardBattle2D::SetStepText(const std::string& text) {
    if (platform::Label* step = textStep.Get()) step->SetText(text);
}

// ---- detail dialog ----

CCardBattle_CardDetail* CCardBattle2D::NewDetailPanel() {
    // The panel goes under the HUD's first child if there is one, else under the HUD itself.
    platform::Transform* under =
        object().childCount() > 0 ? &object().child(0)->transform() : &transform();
    auto* panel = CUI::Create<CCardBattle_CardDetail>(CCardBattle_CardDetail::kTemplate, under);
    if (!panel) return nullptr;
    // Stored at once, because the Show and Hide methods use this handle to tell whether a panel is
    // open.
    detailPanel = panel;
    // Shown, never in the way: below the HUD's buttons, letting taps through to the board.
    panel->object().SetAsFirstSibling();
    auto* group = panel->object().GetComponent<platform::CanvasGroup>();
    if (!group) group = panel->object().AddComponent<platform::CanvasGroup>();
    group->blocksRaycasts = false;
    // A first scale; FitDetailPanel sets the final one after the data is in.
    panel->transform().SetLocalScale(glm::vec3(kDetailScaleSpeed));
    return panel;
}

void CCardBattle2D::FitDetailPanel(CCardBattle_CardDetail* panel) const {
    if (!panel) return;
    // The four-against-four boards show the big range diagram.
    CCardBattleA* root = pCardBattle.Get();
    float scale = kDetailScaleSpeed;
    if (root && (root->systemIndex == 6 || root->systemIndex == 7)) {
        panel->SetBattleType(2);
        scale = kDetailScale4v4;
    }
    // Over the upper part of the screen, clear of the cells.
    panel->transform().SetLocalScale(glm::vec3(scale));
    // Only the height is replaced; x and z stay as the template placed them.
    glm::vec3 at = panel->transform().localPosition();
    at.y = kDetailRaise;
    panel->transform().SetLocalPosition(at);
}

void CCardBattle2D::CloseDetailPanel() {
    if (CCardBattle_CardDetail* panel = detailPanel.Get()) {
        // The data is released before the object is destroyed. Resetting the handle afterwards
        // lets a new panel be opened in the same call.
        panel->ClearData();
        platform::Destroy(&panel->object());
    }
    detailPanel.Reset();
}

// Shows the details of a card. An open panel for the same card is kept, while one for another card
// or for a hero is closed and replaced.
void CCardBattle2D::ShowCardDetailDialog(const std::shared_ptr<FakeCardData>& cardData) {
    if (!cardData) return;
    // The order of the tests matters: pCardData is read only if the panel does not show a hero.
    if (CCardBattle_CardDetail* open = detailPanel.Get())
        if (open->IsHeroDetail() || open->pCardData->cardId != cardData->cardId) CloseDetailPanel();
    // Still set only if the open panel already shows this card.
    if (detailPanel) return;
    if (CCardBattle_CardDetail* panel = NewDetailPanel()) {
        // Data first, then the fit, because the fit may also set the battle type on the filled
        // panel.
        panel->SetData(cardData);
        FitDetailPanel(panel);
    }
}

// The counterpart of ShowCardDetailDialog for heroes, with the same rule: the same hero keeps its
// panel, anything else is replaced.
void CCardBattle2D::ShowHeroDetailDialog(const std::shared_ptr<FakeHeroData>& heroData) {
    if (!heroData) return;
    if (CCardBattle_CardDetail* open = detailPanel.Get())
        if (open->IsCardDetail() || open->pHeroData->heroId != heroData->heroId) CloseDetailPanel();
    if (detailPanel) return;
    CCardBattle_CardDetail* panel = NewDetailPanel();
    if (!panel) return;
    panel->SetData(heroData);
    // The cell is known only to the logic data; without it the panel is shown with no cell set.
    if (heroData->pLogicHeroData) panel->SetPosId(heroData->pLogicHeroData->posId);
    FitDetailPanel(panel);
}

void CCardBattle2D::HideCardDetailDialog() {
    // Closes the panel only if it shows a card, so dropping a card selection cannot close a hero's
    // details.
    if (CCardBattle_CardDetail* open = detailPanel.Get(); open && open->IsCardDetail())
        CloseDetailPanel();
}

void CCardBattle2D::HideHeroDetailDialog() {
    // The mirror case: card details stay open.
    if (CCardBattle_CardDetail* open = detailPanel.Get(); open && open->IsHeroDetail())
        CloseDetailPanel();
}

// ---- positions ----

void CCardBattle2D::CalcCardWorldPosition2(int sideIndex, platform::Transform* container,
                                           CCardBattle_Card* card, int cardIndex, glm::vec3& pos,
                                           glm::vec3& scale) const {
    // Both results get neutral values first, so callers can use them even if the container is
    // missing.
    pos = glm::vec3(0.0f);
    scale = glm::vec3(1.0f);
    if (!container) return;
    pos = container->position();
    auto* rect = container->object().GetComponent<platform::RectTransform>();
    // Only the player's cards are spread over slots. The other side's cards all lie on the
    // container's own position.
    if (sideIndex == CCardBattleA::kBlue && rect) {
        // There are five slots, and an index beyond them is placed in the last one.
        const int i = std::clamp(cardIndex, 0, 4);
        float canvasScale = 1.0f;
        // The rectangle's width is in local units and pos is in world units, so the canvas scale
        // converts one to the other. With width 1000 and scale 0.5, one slot unit is 50.
        if (CCanvas* canvas = CUI::canvas.Get()) canvasScale = canvas->transform().lossyScale().x;
        pos.x += rect->rect().width / 10.0f * canvasScale * kHandSlotOffsets[i];
    }
    auto* cardRect = card ? card->object().GetComponent<platform::RectTransform>() : nullptr;
    // The height test prevents a division by zero. A card 400 high in a container 200 high gets
    // scale 0.5; z stays 1.
    if (rect && cardRect && cardRect->rect().height > 0) {
        const float s = rect->rect().height / cardRect->rect().height;
        scale = {s, s, 1.0f};
    }
}

// Slot positions taken from the screen width instead of a container. With a width of 1040, one
// unit is 100, and the five cards stand at 120, 320, 520, 720 and 920, evenly spaced with equal
// margins. The side index is not used.
glm::vec3 CCardBattle2D::CalcCardWorldPosition(const glm::vec3& centre, int,
                                               int cardIndex) const {
    static constexpr float kSlots[5] = {1, 3, 5, 7, 9};
    const float w = static_cast<float>(platform::Screen::width());
    return {20.0f + (w - 40.0f) / 10.0f * kSlots[std::clamp(cardIndex, 0, 4)], centre.y, 0.0f};
}

// ---- animations ----

void CCardBattle2D::DoAniDrawCards() {
    // Straightens the cards already in both hands, then adds a flying card for each entry of the
    // engine's hand that has no widget yet.
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_SequenceMgr* main = root ? root->mainSeqMgr.Get() : nullptr;
    if (!main) return;
    // 1.
    CSequenceExPtr layout = main->Seq(CCardBattle_SequenceMgr::kSeqIndexSortCard);
    // A picked card returns to its normal look before the cards are lined up.
    SetSelectCardId("");
    // 2.
    for (int s = 0; s < 2; ++s) {
        platform::Transform* container = HandContainer(s);
        const auto cards = HandCards(s);
        for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
            glm::vec3 pos, scale;
            CalcCardWorldPosition2(s, container, cards[i], i, pos, scale);
            platform::Transform& t = cards[i]->transform();
            // Joined, so all cards of both hands slide and scale together in the same 0.15 s.
            layout->Join(CTweenSafe::SafeDOMove(t, pos, CAniTime::Sec(0.15f))
                             ->SetEase(CTweenSafe::EASE_LINEAR));
            layout->Join(CTweenSafe::SafeDOScale(t, scale, CAniTime::Sec(0.15f)));
        }
    }
    // 3.
    for (int s = 0; s < 2; ++s) {
        const std::string side = CCardBattleA::kSide[s];
        const auto engineHand = root->GetCardList(side);
        // Read before new cards are made. Cards in flight are not in the list, so its size is the
        // number of slots already filled.
        const auto widgets = HandCards(s);
        platform::Transform* container = HandContainer(s);
        // Five slots per side; further entries get no card.
        for (int i = 0; i < static_cast<int>(engineHand.size()) && i < 5; ++i) {
            const auto& data = engineHand[static_cast<std::size_t>(i)];
            if (!data) continue;
            // Filled slots are only compared. With three widgets and four engine cards, slots 0 to
            // 2 are checked and slot 3 gets a new card. A mismatch is logged and the old card
            // kept.
            if (i < static_cast<int>(widgets.size())) {
                const auto& old = widgets[static_cast<std::size_t>(i)]->pCardData;
                const std::string oldId = old ? old->cardId : std::string();
                if (oldId != data->cardId)
                    CDebug::LogErrorFormat(
                        "图像绑定数据与实际数据不符(RefreshHandCardAsDrawCard) old "
                        "cardId=={0} cur cardId=={1}",
                        oldId, data->cardId);
                continue;
            }
            // CreateCardObj reads the side to decide whether the card reacts to touch, so it has
            // to be written before the call.
            data->side = side;
            CCardBattle_Card* card = CreateCardObj(data);
            if (!card) continue;
            platform::Transform* pileAt = nullptr;
            // The flight starts at the pile of the card's side: the player's own pile, or the one
            // inside the other master's info bar. If it is missing, the card starts where it was
            // created.
            if (s == 0) {
                if (auto* pile = playerCardPile.Get()) pileAt = &pile->transform();
            } else if (s < static_cast<int>(masterPanel.size()) && masterPanel[1]) {
                if (auto* bar = masterPanel[1]->infoStatBar.Get())
                    if (auto* pile = bar->pPile.Get()) pileAt = &pile->transform();
            }
            if (pileAt) card->transform().SetPosition(pileAt->position());
            card->transform().SetLocalScale(glm::vec3(0.0f));
            // The opponent's cards fly and lie in hand invisibly. DoAniPlaceCard and DoAniUseCard
            // set the alpha back to 1 when such a card is played.
            if (s == 1) SetCardAlpha(card, 0.0f);
            glm::vec3 pos, scale;
            CalcCardWorldPosition2(s, container, card, i, pos, scale);
            // Each slot has its own sequence, so the flights overlap: side 1, slot 2 uses the
            // first index plus 7. The limit of five cards keeps the two sides' indexes apart.
            CSequenceExPtr seq = main->Seq(CCardBattle_SequenceMgr::kSeqIndexDrawCard1 + 5 * s + i);
            const Handle<CCardBattle2D> self(this);
            const Handle<CCardBattle_Card> handle(card);
            const bool blue = s == 0;
            // Staggers the cards by slot: slot 3 waits 0.3 s. On the first draw they leave the
            // pile one after another.
            seq->AppendInterval(CAniTime::Sec(i * 0.1f));
            seq->AppendCallback([self, blue] {
                // The counts are refreshed as each card leaves, so the pile goes down in step with
                // the flights.
                if (CCardBattle2D* hud = self.Get()) hud->RefreshCardGroupCount();
                if (blue) CAudioHelper::PlayDrawCardSound();
            });
            seq->Append(CTweenSafe::SafeDOMove(card->transform(), pos, CAniTime::Sec(0.15f))
                            ->SetEase(CTweenSafe::EASE_LINEAR));
            seq->Join(CTweenSafe::SafeDOScale(card->transform(), scale, CAniTime::Sec(0.15f)));
            // On landing the card is put under its hand with its world placement kept, so it does
            // not jump. From here on HandCards finds it.
            seq->AppendCallback([self, handle, blue, s] {
                CCardBattle2D* hud = self.Get();
                CCardBattle_Card* c = handle.Get();
                if (!hud || !c) return;
                if (platform::Transform* into = hud->HandContainer(s))
                    c->object().SetParent(&into->object(), true);
                if (blue) {
                    c->FlipToCardFace(0.3f);
                } else {
                    SetCardAlpha(c, 0.0f);
                }
            });
        }
    }
}

void CCardBattle2D::DoAniPlaceCard() {
    // Plays the placing of a card: the card flies from the hand to its cell, is destroyed there,
    // and the board then spawns the hero.
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto oper = root->logicActionDoing ? root->logicActionDoing->GetValue<FakePlaceCardOper>()
                                       : nullptr;
    // 1.
    if (!oper) {
        CDebug::LogError("oper is null");
        return;
    }
    // 2.
    CCardBattle_Card* card = FindHandCard(oper->side, oper->cardId);
    if (!card) {
        CDebug::LogErrorFormat("{0}方 无法找到对应的卡片{1}", oper->side, oper->cardId);
        return;
    }
    // 3.
    card->ShowAsPick();
    // Without a target cell the card is marked as picked but does not fly.
    if (!oper->pos) return;
    // 4.
    CCardBattle3D* board = pCardBattle3D.Get();
    // The target is 45 units above the cell's screen position. Without a board it falls back to
    // the origin plus the same offset.
    const glm::vec3 target =
        (board ? board->GetGridScreenPosition(oper->pos->side, oper->pos->index) : glm::vec3(0)) +
        glm::vec3(0, 45, 0);
    // 5.
    CCardBattle_SequenceMgr* main = root->mainSeqMgr.Get();
    if (!main) return;
    CSequenceExPtr seq = main->Seq(CCardBattle_SequenceMgr::kSeqIndexPlaceCard);
    const Handle<CCardBattle_Card> handle(card);
    const bool red = oper->side == "red";
    // The reveal is part of the sequence, so an opponent's card appears and the sound plays when
    // the flight starts, even if other steps are queued before it.
    seq->AppendCallback([handle, red] {
        if (red) SetCardAlpha(handle.Get(), 1.0f);
        CAudioHelper::PlayPlaceCardSound();
    });
    // Move and shrink run together over the same 0.3 s.
    seq->Join(CTweenSafe::SafeDOMove(card->transform(), target, CAniTime::Sec(0.3f))
                  ->SetEase(CTweenSafe::EASE_LINEAR));
    seq->Join(CTweenSafe::SafeDOScale(card->transform(), 0.5f, CAniTime::Sec(0.3f))
                  ->SetEase(CTweenSafe::EASE_LINEAR));
    const Handle<CCardBattle3D> boardHandle(board);
    // The card goes away in the same step in which the hero is spawned, so the hero takes its
    // place without a gap. The board is called even if the card is already gone.
    seq->AppendCallback([handle, boardHandle] {
        if (CCardBattle_Card* c = handle.Get()) platform::Destroy(&c->object());
        if (CCardBattle3D* b = boardHandle.Get()) b->DoAniSpawnHero();
    });
}

void CCardBattle2D::DoAniUseCard() {
    // Plays a magic card from the hand: it flies to the centre of the screen, rests there, grows
    // while fading out and is destroyed, and then the board shows the effect.
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_SequenceMgr* main = root ? root->mainSeqMgr.Get() : nullptr;
    if (!main) return;
    auto oper = root->CurrentPayload<FakeCardDoAttackOper>("DoAniUseCard");
    if (!oper) return;
    // 1.
    CSequenceExPtr seq = main->Seq(CCardBattle_SequenceMgr::kSeqIndexCardAttack);
    CCardBattle_Card* card = FindHandCard(oper->side, oper->cardId);
    if (!card) {
        CDebug::LogErrorFormat("{0}方 无法找到对应的卡片{1}", oper->side, oper->cardId);
        return;
    }
    // 2.
    SetSelectCardId("");
    // Moved to the effect layer with its world placement kept. The card also leaves its hand this
    // way, so HandCards stops counting it while it plays.
    if (CCanvas* canvas = CUI::canvas.Get())
        if (platform::Object* layer = canvas->GetLayer(CUI::LAYER_SCENE_EFFECT))
            card->object().SetParent(layer, true);
    // The face must be turned up for everyone to see; an opponent's card also needs its alpha
    // back.
    card->ShowCardFace(true);
    if (oper->side == "red") SetCardAlpha(card, 1.0f);
    // Worked out now and copied into the callback, since the card is destroyed before the board
    // needs it. Heal is tested before support, and any other card leaves it empty.
    std::string kind;
    if (card->pCardData && card->pCardData->pLogicCardData) {
        CCardHeroData& logic = *card->pCardData->pLogicCardData;
        if (logic.IsHealSkillCard()) {
            kind = "heal";
        } else if (logic.IsSupportSkillCard()) {
            kind = "support";
        }
    }
    // 3.
    platform::Transform& t = card->transform();
    const glm::vec3 centre(static_cast<float>(platform::Screen::width() / 2),
                           static_cast<float>(platform::Screen::height() / 2), 0.0f);
    // The card's own image and its face are faded separately, and either may be missing. The
    // joined tweens are skipped then and the timing stays the same.
    auto* own = card->object().GetComponent<platform::Image>();
    platform::Image* face = card->image.Get();
    seq->Append(CTweenSafe::SafeDOMove(t, centre, CAniTime::Sec(0.3f)));
    if (own)
        seq->Join(CTweenSafe::SafeDOFade(own, 0.8f, CAniTime::Sec(0.2f))
                      ->SetEase(CTweenSafe::EASE_LINEAR));
    if (face)
        seq->Join(CTweenSafe::SafeDOFade(face, 0.8f, CAniTime::Sec(0.2f))
                      ->SetEase(CTweenSafe::EASE_LINEAR));
    seq->Join(CTweenSafe::SafeDOScale(t, 1.5f, CAniTime::Sec(0.3f)));
    // 0.3 s of flight, this 0.75 s pause and 0.2 s of growing make 1.25 s before the board effect
    // starts, scaled by CAniTime.
    seq->AppendInterval(CAniTime::Sec(0.75f));
    seq->Append(CTweenSafe::SafeDOScale(t, 3.0f, CAniTime::Sec(0.2f))
                    ->SetEase(CTweenSafe::EASE_LINEAR));
    if (own)
        seq->Join(CTweenSafe::SafeDOFade(own, 0.0f, CAniTime::Sec(0.2f))
                      ->SetEase(CTweenSafe::EASE_LINEAR));
    if (face)
        seq->Join(CTweenSafe::SafeDOFade(face, 0.0f, CAniTime::Sec(0.2f))
                      ->SetEase(CTweenSafe::EASE_LINEAR));
    const Handle<CCardBattle_Card> handle(card);
    seq->AppendCallback([handle] {
        if (CCardBattle_Card* c = handle.Get()) platform::Destroy(&c->object());
    });
    const Handle<CCardBattle3D> board(pCardBattle3D.Get());
    // Separate from the callback that destroys the card, so the board effect also plays if the
    // card was already gone.
    seq->AppendCallback([board, kind] {
        if (CCardBattle3D* b = board.Get()) BoardCardEffect(b, kind);
    });
    // 4.
    CAudioHelper::PlayMagicCardUseSound();
}

// The effect of a magic card with no hand card to animate. The kind comes from a temporary logic
// object made from the card id, with the same heal-before-support choice as in DoAniUseCard, and
// the board effect starts immediately.
void CCardBattle2D::DoAniCardAttackNoCard() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto oper = root->CurrentPayload<FakeCardDoAttackOper>("DoAniCardAttackNoCard");
    if (!oper) return;
    CCardHeroData design("", oper->cardId);
    std::string kind;
    if (design.IsHealSkillCard()) {
        kind = "heal";
    } else if (design.IsSupportSkillCard()) {
        kind = "support";
    }
    if (CCardBattle3D* board = pCardBattle3D.Get()) BoardCardEffect(board, kind);
}

// Serves two kinds of record. With isConfirm set it only asks the player, and the answer may send
// the summon action; without it, it plays the summon: the card flies to the hero's cell and the
// board spawns the new hero.
void CCardBattle2D::DoAniHeroSummon() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto oper = root->CurrentPayload<FakeHeroSummonOper>("DoAniHeroSummon");
    // 1.
    CUI::PopupTips("DoAniHeroSummon");
    if (!oper) return;
    const std::string side = oper->side;
    const int s = CCardBattleA::SideIndex(side);
    // 2.
    if (oper->isConfirm) {
        const int n = root->GetHeroUpgradeEnergy(side);
        CCardBattle_EnergyBar* bar = nullptr;
        // The side index is checked before use, so an unknown side simply gets no blinking energy
        // bar.
        if (s >= 0 && s < static_cast<int>(masterPanel.size()) && masterPanel[s])
            bar = masterPanel[s]->energyBar.Get();
        // Marks the points the summon would cost, next to the question that names the same number.
        if (bar && n > 0) bar->BlinkTailPoint(n);
        if (CCardBattle_Card* card = GetCard(oper->supperCardId)) card->ShowAsPick();
        const Handle<CCardBattle2D> self(this);
        const Handle<CCardBattleA> rootHandle(root);
        const Handle<CCardBattle_EnergyBar> barHandle(bar);
        // Copied out of the record, because the answer can come long after this method has
        // returned.
        const std::string heroId = oper->heroId;
        const std::string superId = oper->supperCardId;
        // Undoes the highlights: the bar stops blinking, the card returns to normal and the root
        // works out its blinks again. It is passed as the second answer and also called after a
        // yes, so both ways end in the same state.
        auto settle = [self, rootHandle, barHandle, superId] {
            if (CCardBattle_EnergyBar* b = barHandle.Get()) b->StopBlink();
            if (CCardBattle2D* hud = self.Get())
                if (CCardBattle_Card* card = hud->GetCard(superId)) card->ShowAsNormal();
            if (CCardBattleA* r = rootHandle.Get()) r->BlinkBlink();
        };
        CUtil::MessageBox(
            fmt::format("要使用超级卡吗?\n(消耗<sprite=4>x{0})", n),
            [rootHandle, side, heroId, settle](std::any) {
                // Only a yes sends the action; the highlights are cleared afterwards.
                if (CCardBattleA* r = rootHandle.Get()) r->SendActionHeroSummon(side, heroId);
                settle();
            },
            settle);
        root->BlinkBlink();
        // The confirm record ends here: nothing is removed from the board before the player has
        // agreed.
        return;
    }
    // 3.
    CCardBattle_Card* card = FindHandCard(side, oper->supperCardId);
    if (!card) {
        CDebug::LogErrorFormat("{0}方 无法找到对应的卡片{1}", side, oper->supperCardId);
        return;
    }
    card->ShowAsPick();
    // The new hero's data is looked up by the super card's id, while the hero to be replaced is
    // removed by its own id below.
    auto hero = root->GetHeroData(side, oper->supperCardId);
    CCardBattle3D* board = pCardBattle3D.Get();
    if (board) board->RemoveHero(side, oper->heroId);
    // Falls back to cell 0 if the hero or its logic data is missing.
    const int cell = hero && hero->pLogicHeroData ? hero->pLogicHeroData->posId : 0;
    const glm::vec3 target =
        (board ? board->GetGridScreenPosition(side, cell) : glm::vec3(0)) + glm::vec3(0, 45, 0);
    CCardBattle_SequenceMgr* main = root->mainSeqMgr.Get();
    if (!main) return;
    CSequenceExPtr seq = main->Seq(CCardBattle_SequenceMgr::kSeqIndexUseCardSummon);
    // An empty first step, standing where DoAniPlaceCard has its reveal; the move and the scale
    // are joined after it.
    seq->AppendCallback([] {});
    seq->Join(CTweenSafe::SafeDOMove(card->transform(), target, CAniTime::Sec(0.3f))
                  ->SetEase(CTweenSafe::EASE_LINEAR));
    seq->Join(CTweenSafe::SafeDOScale(card->transform(), 0.5f, CAniTime::Sec(0.3f))
                  ->SetEase(CTweenSafe::EASE_LINEAR));
    const Handle<CCardBattle_Card> handle(card);
    const Handle<CCardBattle3D> boardHandle(board);
    // As in DoAniPlaceCard, the card is destroyed first and the board spawns the hero in the same
    // step.
    seq->AppendCallback([handle, boardHandle] {
        if (CCardBattle_Card* c = handle.Get()) platform::Destroy(&c->object());
        if (CCardBattle3D* b = boardHandle.Get()) b->DoAniSummonSpawnHero();
    });
}

// Shows a step of the round and reports it back to the root. stepIndex follows only the player's
// own steps, so the hand's reaction to touch is not changed by the opponent's steps.
void CCardBattle2D::DoAniShowRoundStep() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto data = root->CurrentPayload<FakeRoundStepData>("DoAniShowRoundStep");
    if (!data) return;
    // 1.
    CDebug::LogFormat("DoAniShowRoundStep,step:{0}", data->step);
    CCardBattle_SequenceMgr* main = root->mainSeqMgr.Get();
    if (!main) return;
    CSequenceExPtr seq = main->Seq(CCardBattle_SequenceMgr::kSeqIndexRoundStep);
    // 2.
    if (data->side == root->GetMySide()) stepIndex = data->step;
    // 3.
    std::string stepName;
    // Steps 3 and 4 share the battle label. Step 0 has no name, so the step line then shows only
    // whose turn it is.
    if (data->step == 3 || data->step == 4) {
        stepName = "战斗阶段";
    } else if (data->step == 1) {
        stepName = "布置阶段";
    } else if (data->step == 2) {
        stepName = "准备阶段";
    }
    // 4.
    const Handle<CCardBattle2D> self(this);
    // The text changes inside the sequence, after whatever is already queued there, and not at the
    // moment the record arrives.
    seq->AppendInterval(CAniTime::Sec(0.01f))->AppendCallback([self, stepName] {
        if (CCardBattle2D* hud = self.Get()) hud->UpdateRoundText(stepName);
    });
    // 5.
    switch (data->step) {
        // Steps 0 and 4 bring all heroes on the board up to date; they start no blinking.
        case 0:
        case 4:
            if (CCardBattle3D* board = pCardBattle3D.Get()) board->RefreshAllHeroStatAndInfo();
            break;
        case 3:
            root->BlinkBlink();
            break;
        case 2: {
            const bool mine = root->IsTurn(root->GetMySide());
            auto* banner = CUI::Create<CCardBattle_RoundTurn>("CCardBattle_RoundTurn",
                                                              CUI::LAYER_SCENE_EFFECT);
            if (banner) banner->SetRoundTurnText(mine ? "你的回合" : "对方的回合");
            // The end-turn button is usable only in the player's own turn; this undoes the lock
            // set by OnNextTurnButton.
            SetNextButtonEnable(mine);
            // Keeps the round sequence busy for 1.5 s while the banner is on screen.
            seq->AppendInterval(CAniTime::Sec(1.5f));
            break;
        }
        default:
            break;
    }
    // 6. The engine's following records arrive in a later batch.
    root->SendActionRoundStepChange(data->side, data->round, data->step);
}

void CCardBattle2D::DoShowErrorTips() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto data = root->CurrentPayload<FakeErrorTipsData>("DoShowErrorTips");
    if (!data) return;
    // The engine's error code is turned into its message, with the same table the order buttons
    // use.
    CUI::PopupTips(CCardErrorCode::GetErrorMsg(data->errorCode));
    CAudioHelper::PlaySelectErrorSound();
}

void CCardBattle2D::DoShowSkillTips() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto data = root->CurrentPayload<FakeSkillTipsData>("DoShowSkillTips");
    // The payload may be null; ShowSkillTips tests it.
    ShowSkillTips(data);
}

// Shows one skill message as a floating text. tipsType picks the kind: 1 buff, 2 debuff, 3 damage,
// 4 healing; others show nothing.
void CCardBattle2D::ShowSkillTips(const std::shared_ptr<FakeSkillTipsData>& tips) {
    CCardBattle3D* board = pCardBattle3D.Get();
    if (!board || !tips) return;
    const FakeSkillTipsData& data = *tips;
    // Blue heroes face right, so their damage numbers drift to the left, and the other side's to
    // the right. DropBehind compares this vector exactly.
    const glm::vec3 forward = data.side == "blue" ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
    // Over a hero, buff texts hang on its overlay and numbers rise from its text point;
    // without one, both stand on the cell.
    glm::vec3 textAt(0.0f), numberAt(0.0f);
    platform::Transform* parent = nullptr;
    if (CCardBattle_Hero* hero = board->GetHero(data.side, data.heroId)) {
        CCardBattle_HeroRoot2D* overlay = hero->root2D.Get();
        // With the overlay as parent, textAt stays at zero, which is the overlay's own origin. A
        // null parent sends the text to the default canvas layer.
        parent = overlay ? &overlay->transform() : nullptr;
        numberAt = hero->TextPoint();
    } else {
        textAt = numberAt = board->GetGridCanvasPosition(data.side, data.posId);
    }
    switch (data.tipsType) {
        case 1:
            CBattleTextMgr::PopupBuffText(data.tips, textAt, 32, 0, nullptr, parent);
            break;
        case 2:
            CBattleTextMgr::PopupDebuffText(data.tips, textAt, 32, 0, nullptr, parent);
            break;
        case 3:
            // The damage is negated for display: "25" pops as -25. Zero, negative values and text
            // without a number are dropped here and show no popup.
            if (const int n = TipsNumber(data.tips); n > 0)
                CBattleTextMgr::PopupNormalDamage(-n, numberAt, forward, 56, 0);
            break;
        case 4:
            // The same filter for healing; PopupHealText adds the plus, so "25" shows as "+25".
            if (const int n = TipsNumber(data.tips); n > 0)
                CBattleTextMgr::PopupHealText(n, numberAt, 42, 0);
            break;
        default:
            break;
    }
}

// Ends the battle on screen: the losing heroes are thrown off the board, and after a second the
// HUD leaves the battle and the result window opens.
void CCardBattle2D::DoAniBattleResult() {
    CCardBattleA* root = pCardBattle.Get();
    if (!root) return;
    auto payload = root->CurrentPayload<FakeRewards>("DoAniBattleResult");
    // The winner is the side of the record itself; the payload only brings the rewards.
    FakeActionDataPtr record = root->GetCurrentLogicAction();
    if (!payload || !record) return;
    // The callback outlives the record and the HUD: it keeps its own copies.
    const std::string winner = record->side;
    const auto rewards = payload->rewards;
    CCardBattle3D* board = pCardBattle3D.Get();
    // 1.
    const std::string loser = root->GetOppSide(winner);
    // With no losing hero left there is nothing to throw off, so shake and flight are skipped.
    if (board && root->GetHeroCount(loser) > 0) {
        if (CSequenceMgrEx* own = seqMgr.Get()) {
            // Shake and fly-off are two sequences on the HUD's own manager, so they run beside the
            // main one. The heroes fly after 0.25 s, halfway through the 0.5 s shake.
            own->Auto()->Append(CTweenSafe::SafeDOShakePosition(board->transform(), 0.5f,
                                                                glm::vec3(1.0f), 20, 2.0f, false,
                                                                false));
            const Handle<CCardBattle3D> boardHandle(board);
            own->Auto()->AppendInterval(0.25f)->AppendCallback([boardHandle, loser] {
                if (CCardBattle3D* b = boardHandle.Get()) b->FlyAllHero(loser);
            });
        }
    }
    // 2.
    CCardBattle_SequenceMgr* main = root->mainSeqMgr.Get();
    if (!main) return;
    CSequenceExPtr seq = main->Seq(CCardBattle_SequenceMgr::kSeqIndexBattleResult);
    // The battle is over, so nothing should invite the player to act during the last second.
    StopCardBlink();
    if (board) board->StopGridBlink();
    // Raw seconds: the speed buttons do not shorten it.
    seq->AppendInterval(1.0f);
    const Handle<CCardBattleA> rootHandle(root);
    // The exit command comes before the music and the result window. A win passes the copied
    // rewards on; a loss passes none.
    seq->AppendCallback([rootHandle, winner, rewards] {
        if (CCardBattleA* r = rootHandle.Get()) r->InvokeCommand("OnExitCardBattle", {});
        if (winner == "blue") {
            CAudioHelper::PlayVictoryBGMusic();
            CUtil::ShowBattleRewardUI(rewards, CCardBattle_BattleResult::kBattleWin);
        } else {
            CAudioHelper::StopPlayBGMusic();
            CAudioHelper::PlayBattleLoseSound();
            CUtil::ShowBattleRewardUI(nullptr, CCardBattle_BattleResult::kBattleLose);
        }
    });
}

// Plays the coin toss for the first turn. The side argument is ignored; the result comes from the
// battle field.
void CCardBattle2D::DoRandomSideOnce(const std::string&) {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_SequenceMgr* main = root ? root->mainSeqMgr.Get() : nullptr;
    if (!main) return;
    // Queued before the coin is made, so the main sequence pauses for a second even if no coin can
    // be shown.
    main->Seq(CCardBattle_SequenceMgr::kSeqIndexOne)->AppendInterval(CAniTime::Sec(1.0f));
    CCardBattle3D* board = pCardBattle3D.Get();
    auto* coin = board ? CUI::Create<CCardBattle_FortuneCoin3D>("CCardBattle_FortuneCoin3D",
                                                               &board->transform())
                       : nullptr;
    if (!coin) return;
    coin->pCardBattle = root;
    CCardBattleField* field = CCardBattleA::Field();
    // The toss is not decided here: the coin is told who starts. Without a field it is given
    // "blue".
    coin->StartDropCoin(field ? field->GetFirstTurnMaster() : std::string("blue"));
}

// Uses the selected summoner's magic card straight away and returns true if it did. On false
// nothing has changed, and the "使用" button goes on with showing the hints on the board.
bool CCardBattle2D::UseMasterSkillCard() {
    CCardBattleA* root = pCardBattle.Get();
    CCardBattle_Card* card = GetSelectCard();
    // A copy of the shared pointer, so the card's data stays alive while the selection is cleared
    // below.
    const auto data = card ? card->pCardData : nullptr;
    CCardHeroData* logic = data ? data->pLogicCardData.get() : nullptr;
    if (!root || !logic || !logic->IsMasterSkillCard()) return false;
    // Refused outside the player's turn and while automatic play is on.
    if (!root->IsTurn("blue") || root->IsAutoAction("blue")) return false;
    const std::string cardId = data->cardId;
    // The logic data's side wins; the card's own side is used if that is empty.
    const std::string side = logic->side.empty() ? data->side : logic->side;
    // The selection is cleared before the action is sent, so a second tap finds no selected card
    // and cannot use the same card twice.
    SetSelectCardId("");
    CleanBoardHints();
    DestroyLinkLine();
    root->SendActionCardAttack(cardId, side, "");
    return true;
}

// ---- board hints ----

// The board's magic-card effect for a kind ("heal", "support" or none).
void CCardBattle2D::BoardCardEffect(CCardBattle3D* board, const std::string& kind) {
    if (board) board->DoAniCardAttack(kind);
}

void CCardBattle2D::RefreshBoardHints() const {
    // Cell highlights and tip flags are always refreshed as a pair, as they are cleared as a pair
    // in CleanBoardHints.
    if (CCardBattle3D* board = pCardBattle3D.Get()) {
        board->RefreshHighline();
        board->RefreshTipFlags();
    }
}

void CCardBattle2D::CleanBoardHints() const {
    if (CCardBattle3D* board = pCardBattle3D.Get()) {
        board->CleanAllHighline();
        board->CleanAllFlags();
    }
}

// Registers the component and ties each field name to its handle member. A field can stay unset,
// which is why the methods test what Get returns before using it.
PLATFORM_COMPONENT(CCardBattle2D, "CCardBattle2D",
                   t.Field("orderPanel", &CCardBattle2D::orderPanel);
                   t.Field("cardOrderPanel", &CCardBattle2D::cardOrderPanel);
                   t.Field("littleFuncButtonPanel", &CCardBattle2D::littleFuncButtonPanel);
                   t.Field("masterPanel", &CCardBattle2D::masterPanel);
                   t.Field("handCardPanel", &CCardBattle2D::handCardPanel);
                   t.Field("playerCardPile", &CCardBattle2D::playerCardPile);
                   t.Field("roundTurnLine", &CCardBattle2D::roundTurnLine);
                   t.Field("tipsPanel", &CCardBattle2D::tipsPanel);
                   t.Field("tipsText", &CCardBattle2D::tipsText);
                   t.Field("debugPanel", &CCardBattle2D::debugPanel);
                   t.Field("debugText", &CCardBattle2D::debugText);
                   t.Field("nextTurnButton", &CCardBattle2D::nextTurnButton);
                   t.Field("returnButton", &CCardBattle2D::returnButton);
                   t.Field("textRound", &CCardBattle2D::textRound);
                   t.Field("textStep", &CCardBattle2D::textStep);
                   t.Field("textGka", &CCardBattle2D::textGka);
                   t.Field("maskPanel", &CCardBattle2D::maskPanel));
