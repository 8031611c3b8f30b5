#pragma once
// CCardBattle2D: the root of the battle's 2D HUD on canvas layer 4. It holds the two
// summoner panels, both hands of card widgets, the player's draw pile, the hero and card
// order panels, the speed and auto panel, the tip line, the round, step and stage texts,
// the next-turn and return buttons and the detail dialog. It turns the player's taps on
// hand cards and buttons into selections, hints and engine actions, and plays the 2D
// halves of the render commands (drawing, placing, using cards, round steps, the result).

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "battle_view/CCardBattle_TipsString.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
class Label;
class RichText;
class Transform;
}  // namespace platform
class CCardBattleA;
class CCardBattle3D;
class CCardBattle_Card;
class CCardBattle_CardDetail;
class CCardBattle_CardPile;
class CCardBattle_LinkLine;
class CCardBattle_LittleFuncButtonPanel;
class CCardBattle_MasterPanel;
class CCardBattle_OrderPanel;
class CCardBattle_RoundTurnLine;
class CSequenceMgrEx;
struct FakeCardData;
struct FakeHeroData;
struct FakeSkillTipsData;

class CCardBattle2D : public platform::Component {
public:
    static const char* const defaultSkillName[2];
    // Offsets of the player's five hand slots, in tenths of the hand's width.
    static constexpr float kHandSlotOffsets[5] = {-4, -2, 0, 2, 4};
    // The detail pop-up's scale on the speed and the four-against-four boards, and how far
    // it is raised above the screen's centre.
    static constexpr float kDetailScaleSpeed = 0.5f;
    static constexpr float kDetailScale4v4 = 0.6f;
    static constexpr float kDetailRaise = 300.0f;

    platform::Handle<CCardBattleA> pCardBattle;
    platform::Handle<CCardBattle3D> pCardBattle3D;
    platform::Handle<CCardBattle2D> pCardBattle2D;
    CCardBattle_TipsString tipsStrings;
    platform::Handle<CCardBattle_OrderPanel> orderPanel;
    glm::vec3 orderPanelOrigPos{0.0f};
    platform::Handle<CCardBattle_OrderPanel> cardOrderPanel;
    platform::Handle<CCardBattle_CardDetail> detailPanel;
    platform::Handle<CCardBattle_LittleFuncButtonPanel> littleFuncButtonPanel;
    std::string selectCardId;
    platform::Handle<CSequenceMgrEx> seqMgr;
    bool bIsNextButtonBlinking = false;
    // The player's current round step: 0 none, 1 placement, 2 preparation, 3 and 4 battle.
    int stepIndex = 0;
    std::vector<platform::Handle<CCardBattle_MasterPanel>> masterPanel;  // blue, red
    std::vector<platform::Handle<platform::Object>> handCardPanel;       // blue, red
    platform::Handle<CCardBattle_CardPile> playerCardPile;
    platform::Handle<CCardBattle_RoundTurnLine> roundTurnLine;
    platform::Handle<platform::Object> tipsPanel;
    platform::Handle<platform::Label> tipsText;
    platform::Handle<platform::Object> debugPanel;
    platform::Handle<platform::Label> debugText;
    platform::Handle<platform::Image> nextTurnButton;
    platform::Handle<platform::Image> returnButton;
    platform::Handle<platform::Label> textRound;
    platform::Handle<platform::Label> textStep;
    platform::Handle<platform::Label> textGka;
    platform::Handle<platform::Object> maskPanel;
    platform::Handle<CCardBattle_LinkLine> linkingLine;

    // ---- buttons ----
    void OnNextTurnButton();
    void OnReturnButton();
    void DebugOnClickButton(int i);
    // A boxed bool from the speed panel: computer play of the player's side on or off.
    void OnAutoButton(std::any flag);
    void OnSwitchButton();
    void SetNextButtonEnable(bool flag);

    // ---- order panels ----
    void RefreshHeroOrderButtons();
    void RefreshCardOrderButtons();
    int GetOrderIndex() const;
    int GetOrderSkillIndex() const;
    int GetCardOrderIndex() const;
    void DoAniShowOrderPanel();
    void DoAniHideOrderPanel();
    void InitHeroOrderPanel();
    void InitCardOrderPanel();

    // ---- hand cards and selection ----
    CCardBattle_Card* CreateCardObj(const std::shared_ptr<FakeCardData>& cardData);
    void AddBlueCardHandler(CCardBattle_Card* card);
    CCardBattle_Card* GetCard(const std::string& cardId) const;
    const std::string& GetSelectCardId() const { return selectCardId; }
    CCardBattle_Card* GetSelectCard() const;
    bool IsSelectCard() const { return !selectCardId.empty(); }
    void SetSelectCardId(const std::string& cardId);
    void RemoveCard(const std::string& cardId);
    // The card widgets of hand k (0 blue, 1 red) in hand order.
    std::vector<CCardBattle_Card*> HandCards(int sideIndex) const;
    // Where hand k's cards live: the folder's card container when it has one.
    platform::Transform* HandContainer(int sideIndex) const;

    // ---- blinks and refreshes ----
    void StartCardBlink();
    void StopCardBlink();
    void StartNextButtonBlink();
    void StopNextButtonBlink();
    bool IsNextButtonBlinking() const { return bIsNextButtonBlinking; }
    void RefreshCardGroupCount();
    void RefreshMasterEnergy();
    void RefreshMasterHp();

    // ---- texts ----
    // Sets the tip text; a non-empty text shows the tip panel, an empty one hides it.
    void SetTips(const std::string& text);
    void ShowTips();
    void HideTips();
    // Round text with the larger of 1 and the round number; step text by whose turn it is.
    void UpdateRoundText(const std::string& stepName);
    void SetRoundText(const std::string& text);
    void SetStepText(const std::string& text);
    void SetTurnColor(int, bool) {}
    void DoFlipSideOnce(const std::string&) {}

    // ---- detail dialog ----
    void ShowCardDetailDialog(const std::shared_ptr<FakeCardData>& cardData);
    void ShowHeroDetailDialog(const std::shared_ptr<FakeHeroData>& heroData);
    void HideCardDetailDialog();
    void HideHeroDetailDialog();

    // ---- positions ----
    // A hand slot's world position and scale.
    void CalcCardWorldPosition2(int sideIndex, platform::Transform* container,
                                CCardBattle_Card* card, int cardIndex, glm::vec3& pos,
                                glm::vec3& scale) const;
    glm::vec3 CalcCardWorldPosition(const glm::vec3& centre, int sideIndex, int cardIndex) const;

    // ---- animations of the render commands ----
    void DoAniDrawCards();
    void DoAniPlaceCard();
    void DoAniUseCard();
    void DoAniCardAttackNoCard();
    void DoAniHeroSummon();
    // The step texts in main slot 56 and the step's echo to the engine.
    void DoAniShowRoundStep();
    void DoShowErrorTips();
    void DoShowSkillTips();
    void ShowSkillTips(const std::shared_ptr<FakeSkillTipsData>& data);
    // Holds main slot 54 raw 1 s, then leaves the battle and opens the reward pop-up.
    void DoAniBattleResult();
    void DoRandomSideOnce(const std::string& side);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnBlueCardDown(const platform::Handle<CCardBattle_Card>& card);
    void OnBlueCardUp();
    // Drops the drag line from the selected card, when there is one.
    void DestroyLinkLine();
    // The widget of that id in the given side's hand, logging each one looked at.
    CCardBattle_Card* FindHandCard(const std::string& side, const std::string& cardId) const;
    // Board highlights and tip flags refreshed, or cleared.
    void RefreshBoardHints() const;
    void CleanBoardHints() const;
    // A new detail pop-up under the HUD's first child.
    CCardBattle_CardDetail* NewDetailPanel();
    void FitDetailPanel(CCardBattle_CardDetail* panel) const;
    void CloseDetailPanel();
    static void BoardCardEffect(CCardBattle3D* board, const std::string& kind);
    // Sends the selected summoner's magic card; false when the selection is not one.
    bool UseMasterSkillCard();
};
