#pragma once
// CCardBattleAction: the battle field's queue of action records. The engine appends
// records in the order the steps happen; the presentation takes the whole queue at once
// (GetActionList), so records appended while it plays a batch arrive in the next one.
//
// Create* builders make a new record without queueing it; Add* builders make the same
// record and append it. Builders check nothing and copy what they are given.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle_rules/FakeActionData.h"

class CCardBattleAction {
public:
    using RewardList = std::vector<std::shared_ptr<CCardRewardData>>;

    FakeActionList actionList;
    // Sees every batch GetActionList hands out, before the caller plays it: the balancing
    // tools and tests read a headless battle's whole stream through it.
    std::function<void(const FakeActionList&)> batchObserver;

    CCardBattleAction() = default;

    // --- The queue ---
    // Every queued record in append order, emptying the queue; none when it is empty.
    std::optional<FakeActionList> GetActionList();
    // The same into the caller's list (cleared first); false when the queue is empty. The
    // queue takes the list's old storage in exchange, so a loop that plays batch after
    // batch through one list allocates for neither.
    bool TakeActionList(FakeActionList& batch);
    void ClearActionList();
    // Appends the record; a null record is ignored.
    void AddActionData(const FakeActionDataPtr& actionData);

    // --- Builders ---
    static FakeActionDataPtr CreatePlaceCardOper(const std::string& side, const std::string& cardId,
                                                 int posId);
    static FakeActionDataPtr CreateSwitchHeroOper(const std::string& side1, int posId1,
                                                  const std::string& side2, int posId2);
    // dmgs is taken by value: a caller done with its list moves it in.
    static FakeActionDataPtr CreateHeroDoAttackOper(const std::string& attackSide,
                                                    const std::string& heroId,
                                                    const std::string& skillName,
                                                    FakeDamageList dmgs, bool isHit,
                                                    const std::string& popSkillName,
                                                    const std::shared_ptr<FakeSkillTipsList>& tips);
    static FakeActionDataPtr CreateHeroBackDamageOper(const std::string& attackSide,
                                                      const std::string& heroId,
                                                      const std::string& skillName,
                                                      const FakeDamageList& dmgs,
                                                      const std::string& popSkillName);
    static FakeActionDataPtr CreateCardDoAttackOper(const std::string& attackSide,
                                                    const std::string& cardId,
                                                    const FakeDamageList& dmgs);
    static FakeActionDataPtr CreateCardDoAttackNoCardOper(const std::string& attackSide,
                                                          const std::string& cardDId,
                                                          const FakeDamageList& dmgs);
    static FakeActionDataPtr CreateTurnFinishOper(const std::string& side);
    static FakeActionDataPtr CreateEndActionOper(const std::string& side);
    static FakeActionDataPtr CreateDrawCardOper(const std::string& side, int oper);
    static FakeActionDataPtr CreateHeroUpgradeOper(const std::string& side,
                                                   const std::string& heroId);
    static FakeActionDataPtr CreateHeroUpgradeOper(
        const std::shared_ptr<FakeHeroUpgradeOper>& payload);
    static FakeActionDataPtr CreateHeroSummonOper(const std::string& side,
                                                  const std::string& heroId,
                                                  const std::string& supperCardId);
    static FakeActionDataPtr CreateHeroSummonOper(
        const std::shared_ptr<FakeHeroSummonOper>& payload);
    static FakeActionDataPtr CreateBattleResultOper(const std::string& winSide,
                                                    const std::shared_ptr<RewardList>& rewards);
    static FakeActionDataPtr CreateHeroReviveOper(const std::string& side,
                                                  const std::string& heroId,
                                                  const std::string& passiveSkillName);
    static FakeActionDataPtr CreateRoundStepChangeOper(const std::string& side, int round,
                                                       int step);
    static FakeActionDataPtr CreateErrorTipsOper(const std::string& side, int errorCode);
    static FakeActionDataPtr CreateSkillTipsOper(const std::string& side, const std::string& heroId,
                                                 int posId, const std::string& tips, int tipsType);
    // A floating text alone, for a FakeHeroDoAttackOper::tips list.
    static FakeSkillTipsDataPtr CreateSkillTipsData(const std::string& side,
                                                    const std::string& heroId, int posId,
                                                    const std::string& tips, int tipsType);

    // --- Appending builders (each returns the record it appended) ---
    FakeActionDataPtr AddEndActionOper(const std::string& side);
    FakeActionDataPtr AddPlaceCardOper(const std::string& side, const std::string& cardId,
                                       int posId);
    FakeActionDataPtr AddSwitchHeroOper(const std::string& side1, int posId1,
                                        const std::string& side2, int posId2);
    FakeActionDataPtr AddDrawCardOper(const std::string& side, int oper);
    FakeActionDataPtr AddHeroUpgradeOper(const std::string& side, const std::string& heroId);
    FakeActionDataPtr AddHeroUpgradeOper(const std::shared_ptr<FakeHeroUpgradeOper>& payload);
    FakeActionDataPtr AddHeroSummonOper(const std::string& side, const std::string& heroId,
                                        const std::string& supperCardId);
    FakeActionDataPtr AddHeroSummonOper(const std::shared_ptr<FakeHeroSummonOper>& payload);
    FakeActionDataPtr AddBattleResultOper(const std::string& winSide,
                                          const std::shared_ptr<RewardList>& rewards);
    FakeActionDataPtr AddHeroReviveOper(const std::string& side, const std::string& heroId,
                                        const std::string& passiveSkillName);
    FakeActionDataPtr AddHeroDoAttackOper(const std::string& attackSide, const std::string& heroId,
                                          const std::string& skillName, const FakeDamageList& dmgs,
                                          bool isHit, const std::string& popSkillName,
                                          const std::shared_ptr<FakeSkillTipsList>& tips);
    FakeActionDataPtr AddHeroBackDamageOper(const std::string& attackSide,
                                            const std::string& heroId, const std::string& skillName,
                                            const FakeDamageList& dmgs,
                                            const std::string& popSkillName);
    FakeActionDataPtr AddRoundStepChangeOper(const std::string& side, int round, int step);
    FakeActionDataPtr AddErrorTipsOper(const std::string& side, int errorCode);
    FakeActionDataPtr AddSkillTipsOper(const std::string& side, const std::string& heroId,
                                       int posId, const std::string& tips, int tipsType);

private:
    FakeActionDataPtr Append(FakeActionDataPtr record);
};
