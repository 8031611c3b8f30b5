#pragma once
// CCardBattle2D: the root of the battle's 2D HUD on canvas layer 4. This holds the
// texts, the tip line, the deck counts and the round step, the round-step and result
// animations with their replies to the engine, and the operations the render commands
// call; the hands, panels and their animations fill the remaining operations.

#include <memory>
#include <string>
#include <vector>

#include "battle_view/CCardBattle_TipsString.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class Label;
}
class CCardBattleA;
class CCardBattle3D;
class CSequenceMgrEx;
class CCardBattle_Card;
class CCardBattle_LinkLine;
class CCardBattle_MasterPanel;
class CCardBattle_OrderPanel;
struct FakeHeroData;
struct FakeSkillTipsData;

class CCardBattle2D : public platform::Component {
public:
    platform::Handle<CCardBattleA> pCardBattle;
    platform::Handle<CCardBattle3D> pCardBattle3D;
    platform::Handle<CSequenceMgrEx> seqMgr;
    // Parts of the template.
    platform::Handle<platform::Object> tipsPanel;
    platform::Handle<platform::Label> tipsText;
    platform::Handle<platform::Label> textRound;
    platform::Handle<platform::Label> textStep;
    platform::Handle<platform::Label> textGka;
    // The player's current round step: 0 none, 1 placement, 2 preparation, 3 and 4 battle.
    int stepIndex = 0;
    // Deck and hand counts of both sides, by side index, as last refreshed.
    int cardGroupCount[2] = {0, 0};
    int handCardCount[2] = {0, 0};

    // Sets the tip text; a non-empty text shows the tip panel, an empty one hides it.
    void SetTips(const std::string& text);
    // Round text with the larger of 1 and the round number; step text by whose turn it is.
    void UpdateRoundText(const std::string& stepName);
    void RefreshCardGroupCount();
    void RefreshMasterEnergy() {}
    void RefreshMasterHp() {}

    // ---- animations of the render commands ----
    void DoAniDrawCards() {}
    void DoAniPlaceCard() {}
    void DoAniUseCard() {}
    void DoAniCardAttackNoCard() {}
    void DoAniHeroSummon() {}
    void DoShowErrorTips() {}
    void DoShowSkillTips() {}
    void DoRandomSideOnce(const std::string&) {}
    // The step texts in main slot 56 and the step's echo to the engine.
    void DoAniShowRoundStep();
    // Holds main slot 54 raw 1 s, then leaves the battle and opens the reward pop-up.
    void DoAniBattleResult();

    // Blinks and selection the action hints use.
    bool IsSelectCard() const { return false; }
    void StartCardBlink() {}
    void StopCardBlink() {}
    void StartNextButtonBlink() {}
    void StopNextButtonBlink() {}

    // ---- selection, order panels and hints the board reads and drives ----
    CCardBattle_TipsString tipsStrings;
    platform::Handle<CCardBattle_OrderPanel> orderPanel;      // 0 move, 1 and 2 the skills
    platform::Handle<CCardBattle_OrderPanel> cardOrderPanel;  // 0 use
    std::vector<platform::Handle<CCardBattle_MasterPanel>> masterPanel;  // by side index
    platform::Handle<CCardBattle_LinkLine> linkingLine;  // the drag line, or none
    std::string selectCardId;
    // The hand-card widget of selectCardId, or null.
    CCardBattle_Card* GetSelectCard() const;
    void SetSelectCardId(const std::string& cardId) { selectCardId = cardId; }
    int GetOrderIndex() const;
    // 0 or 1 for the focused skill button, else -1.
    int GetOrderSkillIndex() const;
    int GetCardOrderIndex() const;
    void RefreshHeroOrderButtons() {}
    void ShowHeroDetailDialog(const std::shared_ptr<FakeHeroData>&) {}
    void HideHeroDetailDialog() {}
    void ShowSkillTips(const std::shared_ptr<FakeSkillTipsData>&) {}

protected:
    void OnAwake() override;
    void OnStart() override;
};
