#pragma once
// CCardBattle_DataMgr: the base of the battle root and the presentation's only door to
// the rules engine of the current battle. Queries read the engine at the moment of the
// call; the "SendAction" replies build one record each and hand it to DoAction. It holds
// no state: without a current battle every query answers an empty value.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/FakeActionData.h"
#include "platform/scene/Component.h"

class CCardBattleField;

class CCardBattle_DataMgr : public platform::Component {
public:
    using PosList = CCardBattlePosDefine::PosList;
    using CardDataList = std::vector<std::shared_ptr<FakeCardData>>;
    using HeroDataList = std::vector<std::shared_ptr<FakeHeroData>>;
    // Sees every record a reply hands to the engine, with the engine's answer (tests).
    using SendObserver = std::function<void(const FakeActionDataPtr& record, bool accepted)>;
    static SendObserver sendObserver;

    // The current battle's field, or null.
    static CCardBattleField* Field();

    // ---- queries ----
    std::string GetRoundTurningSide() const;
    int GetRoundTurningSideIndex() const;
    int GetRoundCount() const;
    int GetTurnCount() const;
    std::string GetMySide() const { return "blue"; }
    std::string GetOppSide() const { return "red"; }
    // "red" for "blue", "blue" for any other text.
    std::string GetOppSide(const std::string& side) const {
        return side == "blue" ? "red" : "blue";
    }
    bool IsTurn(const std::string& side) const;
    int GetCardGroupCount(const std::string& side) const;
    CardDataList GetCardList(const std::string& side) const;
    HeroDataList GetHeroList(const std::string& side) const;
    std::shared_ptr<FakeCardData> GetCardData(const std::string& side,
                                              const std::string& cardId) const;
    std::shared_ptr<FakeHeroData> GetHeroData(const std::string& side,
                                              const std::string& heroId) const;
    int GetHeroCount(const std::string& side) const;
    std::shared_ptr<FakeMasterData> GetMasterData(const std::string& side) const;
    // The engine's queued records as a new list, emptying its queue; none when empty.
    std::optional<FakeActionList> GetRoundActions() const;
    PosList GetCanPlaceGrids(const std::string& cardId) const;
    PosList GetCanSwitchGrids(const std::string& heroId) const;
    // Targets of every usable skill of the turning side's hero or hand card.
    PosList GetCanAttackGrids(const std::string& id) const;
    PosList GetCanAttackGrids(const std::string& id, const std::string& skillName) const;
    std::vector<std::string> GetCanActionHeroList(const std::string& side) const;
    std::vector<std::vector<std::string>> GetHeroBuffList(const std::string& side,
                                                          const std::string& heroId) const;
    FakeDamageList GetAttackPreDamage(const std::string& side1, const std::string& heroId1,
                                      const std::string& side2, const std::string& heroId2,
                                      const std::string& skillName) const;
    int GetHeroUpgradeEnergy(const std::string& side) const;
    // 0 when the hero may use the skill now, else the engine's reason code.
    int IsHeroCanAttack(const std::string& side, const std::string& heroId,
                        const std::string& skillName) const;
    bool IsHeroCanMove(const std::string& side, const std::string& heroId) const;
    bool IsHeroCanAttackGrid(const std::string& attackSide, int attackPos,
                             const std::string& defendSide, int defendPos,
                             const std::string& skillName, int skillLevel) const;
    bool IsPlacable(const std::string& side) const;
    // 0 when the card may be used or placed now, else a reason code.
    int IsCardCanUse(const std::string& side, const std::string& cardId) const;
    bool IsCardProposUse(const std::string& side, const std::string& cardId) const;
    bool IsAnyCardProposeUse(const std::string& side) const;
    bool IsAnyHeroCanAction(const std::string& side) const;
    bool IsBattleFinish() const;
    bool IsAutoAction(const std::string& side) const;
    void SetAutoAction(const std::string& side, bool flag) const;

    // ---- replies (each answers the engine's yes or no) ----
    bool SendActionPlaceCard(const std::string& cardId, const std::string& targetSide,
                             int targetCell) const;
    bool SendActionHeroAttack(const std::string& heroId, const std::string& targetSide,
                              const std::string& targetHeroId, const std::string& skillName) const;
    // Without a target hero the damage list stays empty.
    bool SendActionCardAttack(const std::string& cardId, const std::string& targetSide,
                              const std::string& targetHeroId) const;
    bool SendActionSwitchHeroPosition(const std::string& side, int cell,
                                      const FakeGridPosition& destination) const;
    bool SendActionHeroUpgrade(const std::string& side, const std::string& heroId) const;
    bool SendActionHeroSummon(const std::string& side, const std::string& heroId) const;
    bool SendActionHeroRevive(const std::string& side, const std::string& heroId) const;
    // Hands the engine's own "HeroBackDamage" record back unchanged.
    bool SendActionHeroBackDamage(const FakeActionDataPtr& record) const;
    bool SendActionRoundStepChange(const std::string& side, int round, int step) const;

protected:
    // Hands one record to the engine and tells the observer.
    bool Send(const FakeActionDataPtr& record) const;
};
