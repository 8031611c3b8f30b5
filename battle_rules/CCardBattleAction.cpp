/*
 * Builds the battle's action records and keeps the ones waiting to be played. A Create builder
 * packs its arguments into a payload and passes it to Envelope, which adds the side and the kind.
 * The matching Add builder, where there is one, calls the same Create and hands the result to
 * Append, which puts it at the end of actionList. GetActionList and TakeActionList empty that
 * list, and batchObserver sees the batch on the way out. The Create builders are static and touch
 * no queue, so play order is the order of the Add and AddActionData calls.
 */
#include "battle_rules/CCardBattleAction.h"

#include "battle_rules/CCardBattleDefine.h"

namespace {

// A record of that kind, with its type text; the text is made in place from the name
// table's constant (a literal, so its end is known), and the payload goes straight into its
// alternative of the value.
template <FakeActionKind Kind, typename Payload>
inline FakeActionDataPtr Envelope(const std::string& side, Payload&& payload) {
    // Worked out at compile time, so a kind whose name is no constant expression fails to build.
    // data() drops the length, which is why the name must end in a null character.
    static constexpr const char* kType = FakeActionKindName(Kind).data();
    return MakeFake<FakeActionData>(side, kType, std::forward<Payload>(payload), Kind);
}

}  // namespace

// --- The queue ---

std::optional<FakeActionList> CCardBattleAction::GetActionList() {
    FakeActionList batch;
    // An empty queue gives nullopt, so a list that is returned holds at least one record.
    if (!TakeActionList(batch)) return std::nullopt;
    return batch;
}

bool CCardBattleAction::TakeActionList(FakeActionList& batch) {
    // Cleared before the test, so a false return leaves the caller with an empty list and not with
    // the last batch again. The caller must not pass actionList itself, since this line would drop
    // the queued records.
    batch.clear();
    if (actionList.empty()) return false;
    // After the swap the queue is empty but keeps the caller's old storage. It comes before the
    // observer call, so a record the observer appends lands in the next batch and does not change
    // the one being handed out.
    batch.swap(actionList);
    // Calling an empty std::function throws, hence the test. An empty queue returns earlier, so
    // the observer is not called for it.
    if (batchObserver) batchObserver(batch);
    return true;
}

void CCardBattleAction::ClearActionList() {
    actionList.clear();
}

void CCardBattleAction::AddActionData(const FakeActionDataPtr& actionData) {
    if (actionData) actionList.push_back(actionData);
}

// The queue and the caller end up with pointers to the same record. A null record comes back as
// null and is not queued.
FakeActionDataPtr CCardBattleAction::Append(FakeActionDataPtr record) {
    AddActionData(record);
    return record;
}

// --- Builders ---
// Payloads are built with every member given where it matters, so no default is made only
// to be replaced and no text is assigned over an empty one.

FakeActionDataPtr CCardBattleAction::CreatePlaceCardOper(const std::string& side,
                                                         const std::string& cardId, int posId) {
    return Envelope<FakeActionKind::PlaceCard>(
        side, MakeFake<FakePlaceCardOper>(side, cardId, MakeFake<FakeGridPosition>(side, posId)));
}

// The record is filed under side1 even when the second position lies on the other side: ("blue",
// 1, "red", 2) gives a blue record whose payload holds blue 1 and red 2 in that order.
FakeActionDataPtr CCardBattleAction::CreateSwitchHeroOper(const std::string& side1, int posId1,
                                                          const std::string& side2, int posId2) {
    auto pos1 = MakeFake<FakeGridPosition>(side1, posId1);
    auto pos2 = MakeFake<FakeGridPosition>(side2, posId2);
    return Envelope<FakeActionKind::SwitchHero>(
        side1, MakeFake<FakeSwitchHeroOper>(std::move(pos1), std::move(pos2)));
}

FakeActionDataPtr CCardBattleAction::CreateHeroDoAttackOper(
    const std::string& attackSide, const std::string& heroId, const std::string& skillName,
    FakeDamageList dmgs, bool isHit, const std::string& popSkillName,
    const std::shared_ptr<FakeSkillTipsList>& tips) {
    // The payload takes its arguments in another order than this method: popSkillName and isHit
    // come before the damages. tips is passed on as it is, null included.
    return Envelope<FakeActionKind::HeroDoAttack>(
        attackSide, MakeFake<FakeHeroDoAttackOper>(attackSide, heroId, skillName, popSkillName,
                                                   isHit, std::move(dmgs), tips));
}

FakeActionDataPtr CCardBattleAction::CreateHeroBackDamageOper(const std::string& attackSide,
                                                              const std::string& heroId,
                                                              const std::string& skillName,
                                                              const FakeDamageList& dmgs,
                                                              const std::string& popSkillName) {
    // Shares the payload type of a normal hero attack, with isHit fixed at true and no tips given,
    // so a reader must tell the two apart by the kind of the record.
    return Envelope<FakeActionKind::HeroBackDamage>(
        attackSide,
        MakeFake<FakeHeroDoAttackOper>(attackSide, heroId, skillName, popSkillName, true, dmgs));
}

FakeActionDataPtr CCardBattleAction::CreateCardDoAttackOper(const std::string& attackSide,
                                                            const std::string& cardId,
                                                            const FakeDamageList& dmgs) {
    return Envelope<FakeActionKind::CardDoAttack>(
        attackSide, MakeFake<FakeCardDoAttackOper>(attackSide, cardId, dmgs));
}

// Same payload type as CreateCardDoAttackOper, with cardDId in the place of cardId; the kind is
// what separates them. Neither has an Add form, so a caller queues the result through
// AddActionData.
FakeActionDataPtr CCardBattleAction::CreateCardDoAttackNoCardOper(const std::string& attackSide,
                                                                  const std::string& cardDId,
                                                                  const FakeDamageList& dmgs) {
    return Envelope<FakeActionKind::CardDoAttackNoCard>(
        attackSide, MakeFake<FakeCardDoAttackOper>(attackSide, cardDId, dmgs));
}

// Carries no data beyond the side: the value holds std::monostate, so a reader must look at the
// kind before it asks for a payload. There is no Add form for it.
FakeActionDataPtr CCardBattleAction::CreateTurnFinishOper(const std::string& side) {
    return Envelope<FakeActionKind::TurnFinish>(side, std::monostate{});
}

FakeActionDataPtr CCardBattleAction::CreateEndActionOper(const std::string& side) {
    return Envelope<FakeActionKind::EndAction>(side, std::monostate{});
}

FakeActionDataPtr CCardBattleAction::CreateDrawCardOper(const std::string& side, int oper) {
    return Envelope<FakeActionKind::DrawCard>(side, MakeFake<FakeDrawCardData>(oper));
}

FakeActionDataPtr CCardBattleAction::CreateHeroUpgradeOper(const std::string& side,
                                                           const std::string& heroId) {
    // The last payload argument is fixed at false here. A caller that needs another value fills
    // the payload itself and uses the overload below.
    return Envelope<FakeActionKind::HeroUpgrade>(
        side, MakeFake<FakeHeroUpgradeOper>(side, heroId, false));
}

FakeActionDataPtr CCardBattleAction::CreateHeroUpgradeOper(
    const std::shared_ptr<FakeHeroUpgradeOper>& payload) {
    // A null payload still gives a record, with an empty side and a null pointer as its value; the
    // test guards the read of side and nothing more.
    return Envelope<FakeActionKind::HeroUpgrade>(payload ? payload->side : std::string(), payload);
}

FakeActionDataPtr CCardBattleAction::CreateHeroSummonOper(const std::string& side,
                                                          const std::string& heroId,
                                                          const std::string& supperCardId) {
    return Envelope<FakeActionKind::HeroSummon>(
        side, MakeFake<FakeHeroSummonOper>(side, heroId, supperCardId, false));
}

FakeActionDataPtr CCardBattleAction::CreateHeroSummonOper(
    const std::shared_ptr<FakeHeroSummonOper>& payload) {
    return Envelope<FakeActionKind::HeroSummon>(payload ? payload->side : std::string(), payload);
}

FakeActionDataPtr CCardBattleAction::CreateBattleResultOper(
    const std::string& winSide, const std::shared_ptr<RewardList>& rewards) {
    return Envelope<FakeActionKind::BattleResult>(winSide, MakeFake<FakeRewards>(rewards));
}

FakeActionDataPtr CCardBattleAction::CreateHeroReviveOper(const std::string& side,
                                                          const std::string& heroId,
                                                          const std::string& passiveSkillName) {
    return Envelope<FakeActionKind::HeroRevive>(
        side, MakeFake<FakeHeroReviveOper>(side, heroId, passiveSkillName));
}

FakeActionDataPtr CCardBattleAction::CreateRoundStepChangeOper(const std::string& side, int round,
                                                               int step) {
    return Envelope<FakeActionKind::RoundStepChange>(
        side, MakeFake<FakeRoundStepData>(side, round, step));
}

FakeActionDataPtr CCardBattleAction::CreateErrorTipsOper(const std::string& side, int errorCode) {
    return Envelope<FakeActionKind::ErrorTips>(side, MakeFake<FakeErrorTipsData>(errorCode));
}

FakeActionDataPtr CCardBattleAction::CreateSkillTipsOper(const std::string& side,
                                                         const std::string& heroId, int posId,
                                                         const std::string& tips, int tipsType) {
    // Built through CreateSkillTipsData, so a tip with its own record and a tip inside an attack's
    // list have the same layout.
    return Envelope<FakeActionKind::SkillTips>(
        side, CreateSkillTipsData(side, heroId, posId, tips, tipsType));
}

FakeSkillTipsDataPtr CCardBattleAction::CreateSkillTipsData(const std::string& side,
                                                            const std::string& heroId, int posId,
                                                            const std::string& tips, int tipsType) {
    return MakeFake<FakeSkillTipsData>(side, heroId, posId, tips, tipsType);
}

// --- Appending builders ---

FakeActionDataPtr CCardBattleAction::AddEndActionOper(const std::string& side) {
    // The Add builders pass their arguments through unchanged, so a new rule for a record belongs
    // in its Create builder, where both forms pick it up.
    return Append(CreateEndActionOper(side));
}

FakeActionDataPtr CCardBattleAction::AddPlaceCardOper(const std::string& side,
                                                      const std::string& cardId, int posId) {
    return Append(CreatePlaceCardOper(side, cardId, posId));
}

FakeActionDataPtr CCardBattleAction::AddSwitchHeroOper(const std::string& side1, int posId1,
                                                       const std::string& side2, int posId2) {
    return Append(CreateSwitchHeroOper(side1, posId1, side2, posId2));
}

FakeActionDataPtr CCardBattleAction::AddDrawCardOper(const std::string& side, int oper) {
    return Append(CreateDrawCardOper(side, oper));
}

FakeActionDataPtr CCardBattleAction::AddHeroUpgradeOper(const std::string& side,
                                                        const std::string& heroId) {
    return Append(CreateHeroUpgradeOper(side, heroId));
}

FakeActionDataPtr CCardBattleAction::AddHeroUpgradeOper(
    const std::shared_ptr<FakeHeroUpgradeOper>& payload) {
    // The null test in AddActionData does not catch a null payload, because the record around it
    // exists; such a record is queued.
    return Append(CreateHeroUpgradeOper(payload));
}

FakeActionDataPtr CCardBattleAction::AddHeroSummonOper(const std::string& side,
                                                       const std::string& heroId,
                                                       const std::string& supperCardId) {
    return Append(CreateHeroSummonOper(side, heroId, supperCardId));
}

FakeActionDataPtr CCardBattleAction::AddHeroSummonOper(
    const std::shared_ptr<FakeHeroSummonOper>& payload) {
    return Append(CreateHeroSummonOper(payload));
}

FakeActionDataPtr CCardBattleAction::AddBattleResultOper(
    const std::string& winSide, const std::shared_ptr<RewardList>& rewards) {
    return Append(CreateBattleResultOper(winSide, rewards));
}

FakeActionDataPtr CCardBattleAction::AddHeroReviveOper(const std::string& side,
                                                       const std::string& heroId,
                                                       const std::string& passiveSkillName) {
    return Append(CreateHeroReviveOper(side, heroId, passiveSkillName));
}

FakeActionDataPtr CCardBattleAction::AddHeroDoAttackOper(
    const std::string& attackSide, const std::string& heroId, const std::string& skillName,
    const FakeDamageList& dmgs, bool isHit, const std::string& popSkillName,
    const std::shared_ptr<FakeSkillTipsList>& tips) {
    // dmgs arrives by const reference and is copied into the by-value parameter here. A caller
    // done with a large list can call the Create builder with a moved list and pass the result to
    // AddActionData instead.
    return Append(
        CreateHeroDoAttackOper(attackSide, heroId, skillName, dmgs, isHit, popSkillName, tips));
}

FakeActionDataPtr CCardBattleAction::AddHeroBackDamageOper(const std::string& attackSide,
                                                           const std::string& heroId,
                                                           const std::string& skillName,
                                                           const FakeDamageList& dmgs,
                                                           const std::string& popSkillName) {
    return Append(CreateHeroBackDamageOper(attackSide, heroId, skillName, dmgs, popSkillName));
}

FakeActionDataPtr CCardBattleAction::AddRoundStepChangeOper(const std::string& side, int round,
                                                            int step) {
    return Append(CreateRoundStepChangeOper(side, round, step));
}

FakeActionDataPtr CCardBattleAction::AddErrorTipsOper(const std::string& side, int errorCode) {
    return Append(CreateErrorTipsOper(side, errorCode));
}

FakeActionDataPtr CCardBattleAction::AddSkillTipsOper(const std::string& side,
                                                      const std::string& heroId, int posId,
                                                      const std::string& tips, int tipsType) {
    return Append(CreateSkillTipsOper(side, heroId, posId, tips, tipsType));
}
