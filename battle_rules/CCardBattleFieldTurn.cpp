// The battle's clock: the two sides' creation, the start, the turn and round state
// machine, the computer's chain of one action per "EndAction" record, and the debug loop
// that plays a whole battle inside one call.

#include <algorithm>
#include <string_view>

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleAI.h"
#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardErrorCode.h"
#include "core/CDebug.h"

namespace {

// Both the opening deal in RoundInit and the size TurnStart refills a hand to.
constexpr int kHandSize = 5;
// Upper bound on Test's passes, counting passes that find no records, so a battle that never
// finishes still returns to the caller.
constexpr int kDebugPassLimit = 9999;

bool IsDebugBattle() {
    CCardBattle* battle = CCardBattle::GetInstance();
    return battle && battle->bDebugMode;
}

// Only these types get opening hands, a first turn from BattleStart, and the energy and hand
// refill in TurnStart. For other types BattleStart goes no further than the start buffs.
bool HasRounds(int battleType) {
    return battleType == CCardBattle::BATTLE_TYPE_SPEED ||
           battleType == CCardBattle::BATTLE_TYPE_PRO;
}

// IsAllowAction for a side already looked up: every computer action asks it, and the
// side's name need not be compared again.
bool MayAct(const CCardBattleField& field, const CCardBattleMaster& master) {
    return field.isStart && !field.isFinish && master.IsStartAction();
}

// HeroAutoAction for a side already looked up.
bool AutoActionOf(CCardBattleField& field, CCardBattleMaster& master) {
    // The turn-finish flag is passed because the call takes it, and is then ignored. The return
    // value is what counts: EndAction queues another step only when it is true.
    if (!MayAct(field, master) || !master.isAutoAction) return false;
    bool isTurnFinish = false;
    return field.GetCardBattleAI()->DoBattleAction(&master, isTurnFinish);
}

}  // namespace

// --- Creation of the sides ---

std::unique_ptr<CCardBattleMaster> CCardBattleField::CreateMaster(const std::string& side,
                                                                  const CardList& cardHeroList) {
    auto master = std::make_unique<CCardBattleMaster>(this);
    master->side = side;
    master->battleType = battleType;
    master->InitCardList(cardHeroList);
    // Base numbers by battle type. FinishSide later fills energy to its maximum, so a PRO side
    // leaves creation with 10 of 10 energy, not the 0 set here, unless SetBlueMaster or
    // SetRedMaster changes it afterwards.
    if (battleType == CCardBattle::BATTLE_TYPE_PRO) {
        master->masterHP = master->maxMasterHP = 10;
        master->maxMasterEnergy = 10;
        master->masterEnergy = 0;
    } else if (battleType == CCardBattle::BATTLE_TYPE_SPEED) {
        master->masterHP = master->maxMasterHP = 5;
        master->maxMasterEnergy = 1;
        master->masterEnergy = 1;
    }
    return master;
}

namespace {

// The order of the steps decides the summoner's HP: the base value comes first, the hero-count cap
// may lower it, a positive initHp replaces either, and the last two lines fill HP and energy to
// the final maximum.
void FinishSide(CCardBattleField& field, CCardBattleMaster& master,
                const CCardBattleField::CardList& cards,
                const CCardBattleField::BuffEntryList* buffList, int initHp, bool isAuto) {
    master.ShuffleCardList();
    master.isAutoAction = isAuto;
    master.aiLevel = 2;
    if (field.IsSpeedBattle()) {
        // The cap only lowers: a speed side with 3 heroes goes from 5 HP to 3, and one with 7
        // heroes keeps 5. A list without heroes gives 0 HP unless initHp is positive.
        const int heroes = field.GetCardListHeroCount(cards);
        if (heroes < master.masterHP) master.masterHP = master.maxMasterHP = heroes;
    }
    if (initHp > 0) master.masterHP = master.maxMasterHP = initHp;
    // Given at the start, once both sides exist and their summoner values are final, so
    // an effect is neither lost to the fill-up below nor aimed at a side not yet made.
    master.startBuffList = buffList ? *buffList : CCardBattleField::BuffEntryList();
    master.masterHP = master.maxMasterHP;
    master.masterEnergy = master.maxMasterEnergy;
}

// Overwrites what creation worked out, without clamping. It has to follow the matching Create
// call: before it there is no side and nothing happens, and a later Create call builds a new side.
// A roundEnergy of -1 makes TurnStart grant the full maximum each turn in a PRO battle.
void SetSide(CCardBattleMaster* master, int masterHP, int initEnergy, int maxEnergy,
             int roundEnergy) {
    if (!master) return;
    master->masterHP = master->maxMasterHP = masterHP;
    master->masterEnergy = initEnergy;
    master->maxMasterEnergy = maxEnergy;
    master->roundEnergy = roundEnergy;
}

}  // namespace

void CCardBattleField::CreateBlueMaster(const CardList& cardHeroList, const BuffEntryList* buffList,
                                        int initHp) {
    blueBattleMaster = CreateMaster("blue", cardHeroList);
    FinishSide(*this, *blueBattleMaster, cardHeroList, buffList, initHp, false);
}

// Red starts as the automatic side and blue as the manual one. InitAutoAction, SetAutoAction or a
// debug BattleStart can change that later.
void CCardBattleField::CreateRedMaster(const CardList& cardHeroList, const BuffEntryList* buffList,
                                       int initHp) {
    redBattleMaster = CreateMaster("red", cardHeroList);
    FinishSide(*this, *redBattleMaster, cardHeroList, buffList, initHp, true);
}

void CCardBattleField::SetBlueMaster(int masterHP, int initEnergy, int maxEnergy, int roundEnergy) {
    SetSide(blueBattleMaster.get(), masterHP, initEnergy, maxEnergy, roundEnergy);
}

void CCardBattleField::SetRedMaster(int masterHP, int initEnergy, int maxEnergy, int roundEnergy) {
    SetSide(redBattleMaster.get(), masterHP, initEnergy, maxEnergy, roundEnergy);
}

// Null entries are skipped and a card counts once per entry, so duplicates add up. In speed
// battles the result caps the summoner's HP.
int CCardBattleField::GetCardListHeroCount(const CardList& cardList) {
    int count = 0;
    for (const auto& card : cardList) {
        if (!card) continue;
        const std::string& type = card->type();  // read in place: the row outlives the count
        if (type == "1" || type == "2" || type == "5") ++count;
    }
    return count;
}

// --- Running the battle ---

void CCardBattleField::BattleStart() {
    // Set before anything else because MayAct refuses every action until it holds, including those
    // Test plays at the end of this call.
    isStart = true;
    if (IsDebugBattle()) {
        if (blueBattleMaster) blueBattleMaster->isAutoAction = true;
        if (redBattleMaster) redBattleMaster->isAutoAction = true;
    }
    for (CCardBattleMaster* master : {blueBattleMaster.get(), redBattleMaster.get()}) {
        if (!master) continue;
        // The entries are moved out and the member is cleared before they are applied, so they are
        // given once; starting again would find an empty list.
        const auto entries = std::move(master->startBuffList);
        master->startBuffList.clear();
        master->InitBuffList(&entries);
    }
    if (HasRounds(battleType)) {
        // The Ready stage turns each side's first turn into a placement turn. It lasts until
        // ResetRound, once both sides have finished, and must be set before TurnStart reads it.
        // Blue takes the first placement turn whatever firstRoundTurn holds; RoundStart uses that
        // name for later rounds.
        roundStage = static_cast<int>(CCardBattleDefine::CardBattleRound::Ready);
        if (IsProBattle()) MasterHeroInit();
        RoundInit();
        TurnStart(blueBattleMaster.get(), false);
    }
    Test();
}

void CCardBattleField::MasterHeroInit() {
    if (blueBattleMaster) blueBattleMaster->DrawAndPlaceMasterCard();
    if (redBattleMaster) redBattleMaster->DrawAndPlaceMasterCard();
}

// Runs once, from BattleStart; later rounds go through RoundStart. The hands dealt here are
// recorded with 0, while the refills in TurnStart are recorded with 1.
void CCardBattleField::RoundInit() {
    GetCardBattleAction()->AddRoundStepChangeOper("blue", turnIndex, 1);
    if (!HasRounds(battleType)) return;
    for (CCardBattleMaster* master : {blueBattleMaster.get(), redBattleMaster.get()}) {
        if (!master) continue;
        master->DrawCard(kHandSize);
        AddDrawCardOper(master->side, 0);
    }
}

// Both summoners' own buffs are checked before any card's, blue ahead of red in each pass, so the
// order does not depend on whose turn is starting.
void CCardBattleField::CheckAllBuffValid() {
    if (blueBattleMaster) blueBattleMaster->CheckMasterBuffValid();
    if (redBattleMaster) redBattleMaster->CheckMasterBuffValid();
    if (blueBattleMaster) blueBattleMaster->CheckCardBuffValid();
    if (redBattleMaster) redBattleMaster->CheckCardBuffValid();
}

// Opens one side's turn: buff checks for both sides first, then clean-up, card status, energy and
// hand for this side alone. A null side returns before turnIndex moves, so no turn is counted. The
// bool is not read.
void CCardBattleField::TurnStart(CCardBattleMaster* cardBattleMaster, bool) {
    if (!cardBattleMaster) return;
    CCardBattleMaster& s = *cardBattleMaster;
    const bool placement =
        roundStage == static_cast<int>(CCardBattleDefine::CardBattleRound::Ready);
    ++turnIndex;
    CheckAllBuffValid();
    if (s.side == firstRoundTurn) {
        // Once a round, on the opening side's turn.
        for (CCardBattleMaster* master : {blueBattleMaster.get(), redBattleMaster.get()}) {
            if (!master) continue;
            master->CheckCardBuffAfterRoundStart();
            master->CheckMasterBuffAfterRoundStart();
        }
    }
    GetCardBattleAction()->AddRoundStepChangeOper(s.side, turnIndex, placement ? 1 : 2);
    s.RemoveDeadStatusCards();
    s.ClearDeadFieldCardList();
    // Cards placed during the placement turn keep their status here; ResetRound moves both sides'
    // ready cards on together when the first round of turns is over.
    if (!placement) s.CardStatusReadyToIdle();
    s.MoveCardBackToFront();
    s.CheckCardBuffAfterRoundInit();
    s.ResetCardAttackCount();
    s.ResetCardUnderAttackCount();
    if (HasRounds(battleType)) {
        // A speed side regains its whole maximum. A PRO side regains roundEnergy, or the maximum
        // when that is -1: with 3 energy, a gain of 4 and a maximum of 10 it has 7, and from 8 it
        // stops at 10. Placement turns and gains below 1 leave energy alone.
        int gain = s.maxMasterEnergy;
        if (IsProBattle()) gain = s.roundEnergy == -1 ? s.maxMasterEnergy : s.roundEnergy;
        if (gain >= 1 && !placement) {
            s.masterEnergy = std::max(0, std::min(s.masterEnergy + gain, s.maxMasterEnergy));
        }
        // Tops the hand up instead of adding a fixed number: 3 cards draw 2 more, while 5 or more
        // draw none and leave no record.
        const int draw = kHandSize - s.GetHandCardCount();
        if (draw >= 1) {
            s.DrawCard(draw);
            AddDrawCardOper(s.side, 1);
        }
    }
    s.roundActionStart = true;
    s.roundActionFinish = false;
    if (placement) {
        if (s.isAutoAction) {
            // isDoAction marks an EndAction record as pending, which keeps SetAutoAction from
            // queuing a second chain beside this one.
            s.isDoAction = true;
            AddEndActionOper(s.side);
        }
    } else {
        GetCardBattleAction()->AddRoundStepChangeOper(s.side, turnIndex, 3);
    }
}

// Closes the side's turn without opening another; NextTurn chooses what follows. The end-of-round
// card hooks run last, after the flags and statuses have changed.
bool CCardBattleField::TurnFinish(CCardBattleMaster* cardBattleMaster) {
    if (!cardBattleMaster) return false;
    cardBattleMaster->StopAction();
    cardBattleMaster->CardFlagChange();
    cardBattleMaster->CardStatusFinishToIdle();
    cardBattleMaster->CheckCardBuffAfterRoundEnd();
    return true;
}

bool CCardBattleField::IsRoundFinish() {
    return blueBattleMaster && redBattleMaster && blueBattleMaster->IsFinishAction() &&
           redBattleMaster->IsFinishAction();
}

// Ends the placement stage for good and clears the turn flags of both sides, so neither carries
// its finished mark into the new round.
void CCardBattleField::ResetRound() {
    roundStage = static_cast<int>(CCardBattleDefine::CardBattleRound::Action);
    ++roundIndex;
    for (CCardBattleMaster* master : {blueBattleMaster.get(), redBattleMaster.get()}) {
        if (!master) continue;
        master->roundActionStart = false;
        master->roundActionFinish = false;
    }
    if (!HasRounds(battleType)) return;
    for (CCardBattleMaster* master : {blueBattleMaster.get(), redBattleMaster.get()}) {
        if (master) master->CardStatusReadyToIdle();
    }
}

void CCardBattleField::RoundStart() {
    // Must come before TurnStart, which reads roundStage: with Ready still set, the turn would
    // count as placement and grant no energy.
    ResetRound();
    TurnStart(GetMasterBySide(firstRoundTurn), false);
}

// False means the request was refused because the side is unknown or may not act now. True means
// the turn was closed, also when the battle ended with it.
bool CCardBattleField::NextTurn(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master || !MayAct(*this, *master)) return false;
    // Ending a speed turn with an empty field costs 1 HP, never going below 0. It is charged
    // before CheckBattleFinish, so this loss can itself end the battle.
    if (IsSpeedBattle() && master->GetFieldCardCount() == 0) {
        master->masterHP = std::max(0, master->masterHP - 1);
        AddErrorTipsOper(master->side, CCardErrorCode::NOT_ENOUGH_HERO_TIPS);
    }
    TurnFinish(master);
    // Tested before a new turn opens, so a finished battle gets no further draw, energy or turn
    // records.
    if (CheckBattleFinish()) return true;
    if (IsRoundFinish()) {
        RoundStart();
    } else {
        // The other side: red after "blue", blue after any other name.
        TurnStart(master->side == "blue" ? redBattleMaster.get() : blueBattleMaster.get(), false);
    }
    return true;
}

bool CCardBattleField::HeroAutoAction(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    return master && AutoActionOf(*this, *master);
}

// One link of the computer's chain: a single AI action, then a new record if it acted. When the AI
// declines or the side may not act, nothing is queued and isDoAction stays false, which lets
// SetAutoAction start the chain again.
void CCardBattleField::EndAction(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master) return;
    master->isDoAction = false;
    if (AutoActionOf(*this, *master)) {
        master->isDoAction = true;
        AddEndActionOper(master->side);
    }
}

bool CCardBattleField::IsAutoAction(const std::string& side) {
    CCardBattleMaster* master = GetMasterBySide(side);
    return master && master->isAutoAction;
}

// Changes the flag alone; SetAutoAction also starts the chain when the side may act.
void CCardBattleField::InitAutoAction(const std::string& side, bool flag) {
    if (CCardBattleMaster* master = GetMasterBySide(side)) master->isAutoAction = flag;
}

// Switching off leaves a queued record in place; EndAction then clears isDoAction and stops.
// Switching off and on again before that record is played queues nothing new, because isDoAction
// is still set.
void CCardBattleField::SetAutoAction(const std::string& side, bool flag) {
    CCardBattleMaster* master = GetMasterBySide(side);
    if (!master) return;
    master->isAutoAction = flag;
    if (flag && IsAllowAction(side) && !master->isDoAction) {
        master->isDoAction = true;
        AddEndActionOper(master->side);
    }
}

void CCardBattleField::Test() {
    if (!IsDebugBattle() || isFinish) return;
    FakeActionList records;
    for (int pass = 0; pass < kDebugPassLimit; ++pass) {
        // Takes the waiting records as one batch. Playing them can queue more, which a later pass
        // picks up, so the battle advances batch by batch without recursion.
        if (GetCardBattleAction()->TakeActionList(records)) {
            for (const auto& record : records) {
                if (!record) continue;
                switch (record->Kind()) {
                    case FakeActionKind::TurnFinish:
                        NextTurn(record->side);
                        break;
                    case FakeActionKind::EndAction:
                        EndAction(record->side);
                        break;
                    case FakeActionKind::RoundStepChange:
                    case FakeActionKind::HeroUpgrade:
                    case FakeActionKind::HeroSummon:
                    case FakeActionKind::HeroRevive:
                    case FakeActionKind::HeroBackDamage:
                        DoAction(record);
                        break;
                    default:
                        break;
                }
            }
            records.clear();  // played records go now, as a batch of their own would
        }
        // Looked at between batches only. Turn and action records left in the same batch after the
        // battle ends are refused by MayAct.
        if (isFinish) return;
    }
    // Reached only when the pass limit runs out; the round number and every field card are logged
    // to show where the battle got stuck.
    CDebug::LogErrorFormat("死循环,roundcount:{0}", roundIndex);
    for (CCardBattleMaster* master : {blueBattleMaster.get(), redBattleMaster.get()}) {
        if (!master) continue;
        for (const auto& hero : master->fieldCardList) {
            if (!hero) continue;
            if (master == blueBattleMaster.get()) {
                CDebug::LogErrorFormat("blue card:{0},level:{1},posId:{2}", hero->cardDId,
                                       hero->level, hero->posId);
            } else {
                CDebug::LogErrorFormat("red card:{0},level:{1},posId:{2}", hero->cardDId,
                                       hero->level, hero->posId);
            }
        }
    }
}
