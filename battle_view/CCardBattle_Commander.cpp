/*
 * Turns each known engine record type into a fixed series of named commands for the battle root.
 * Dispatch looks the type up in a table and runs one operation, which calls Push once per command,
 * so the order of the calls is the order of the commands. The attached handles are static and
 * shared by all callers; once Detach has cleared them, Push drops commands silently. NextTurn does
 * more than queue: it first has the engine's field end the turn, then reads the new state to
 * choose its commands.
 */
#include "battle_view/CCardBattle_Commander.h"

#include <string_view>

#include "battle_rules/CCardBattleField.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattle3D.h"
#include "battle_view/CCardBattleA.h"
#include "core/CDebug.h"

platform::Handle<CCardBattleA> CCardBattle_Commander::pCardBattle;
platform::Handle<CCardBattle2D> CCardBattle_Commander::pCardBattle2D;
platform::Handle<CCardBattle3D> CCardBattle_Commander::pCardBattle3D;

void CCardBattle_Commander::Attach(CCardBattleA* root, CCardBattle2D* hud, CCardBattle3D* board) {
    pCardBattle = root;
    pCardBattle2D = hud;
    pCardBattle3D = board;
}

void CCardBattle_Commander::Detach() {
    pCardBattle.Reset();
    pCardBattle2D.Reset();
    pCardBattle3D.Reset();
}

// Only the root counts; the HUD and board handles are not tested.
bool CCardBattle_Commander::Invalid() {
    return !pCardBattle;
}

// The root is resolved anew for each command, so operations need no check of their own. The
// parameter is taken by value and moved on, which spares a second copy.
void CCardBattle_Commander::Push(const std::string& cmdStr, std::any cmdParam) {
    if (CCardBattleA* root = pCardBattle.Get()) root->PushCommand(cmdStr, std::move(cmdParam));
}

void CCardBattle_Commander::StartBattle() {
    if (Invalid()) return;
    // Board preparation is pushed ahead of the hero spawn. Each command goes out with an empty
    // std::any.
    for (const char* cmd :
         {"OnStartCardBattle", "OnPrepareBattle3D", "OnRefreshCardGroupCount",
          "OnRefreshMasterEnergy", "OnRefreshMasterHp", "OnSpawnHeroOnlyWhenStart", "OnBlinkBlink"})
        Push(cmd);
}

void CCardBattle_Commander::NextTurn(const std::string& side) {
    // 1. No battle attached.
    if (Invalid()) return;
    // 2. The engine ends the side's turn, or refuses.
    CCardBattleField* field = CCardBattle_DataMgr::Field();
    // This call changes the engine, so it must come before the round and side are read below. On a
    // refusal nothing is queued.
    if (!field || !field->NextTurn(side)) return;
    CCardBattleA* root = pCardBattle.Get();
    // 3.
    const int round = root->GetRoundCount();
    CDebug::LogFormat("pCardBattle.GetRoundCount() {0}", round);
    // 4. The side whose turn it now is.
    if (round > 0) {
        const std::string turning = root->GetRoundTurningSide();
        // Example: firstRoundTurn is "blue". In round 1 with "blue" turning, the spawn goes ahead
        // of the flip; with "red" turning, or in round 2, it is left out.
        if (round == 1 && field->firstRoundTurn == turning) Push("OnCardSpawnHero");
        Push("OnFlipTurn", turning);
        // The 0 travels as an int inside the std::any, so a receiver can tell it from the empty
        // parameter of a bare Push.
        Push("OnRefreshMasterEnergy", 0);
        Push("OnRefreshMasterHp", 0);
    }
    // 5.
    Push("OnRefreshHeroStatAndInfo");
}

void CCardBattle_Commander::EndLogicAction() {
    Push("OnEndLogicAction");
}

void CCardBattle_Commander::DrawCard() {
    Push("OnDrawCards");
    Push("OnBlinkBlink");
}

void CCardBattle_Commander::PlaceCard() {
    Push("OnPlaceCard");
    Push("OnRefreshHeroStatAndInfo");
    Push("OnBlinkBlink");
    Push("OnRefreshMasterEnergy", 0);
    Push("OnRefreshMasterHp", 0);
}

void CCardBattle_Commander::SwitchHero() {
    Push("OnSwitchHero");
    Push("OnBlinkBlink");
}

void CCardBattle_Commander::HeroAttack() {
    Push("OnHeroAttack");
    Push("OnBlinkBlink");
}

void CCardBattle_Commander::CardAttack() {
    Push("OnCardAttack");
    Push("OnBlinkBlink");
}

void CCardBattle_Commander::CardAttackNoCard() {
    Push("OnCardAttackNoCard");
    Push("OnBlinkBlink");
}

// The energy refresh carries no parameter here or in HeroSummon, unlike the 0 passed by PlaceCard
// and NextTurn.
void CCardBattle_Commander::HeroUpgrade() {
    Push("OnHeroUpgrade");
    Push("OnRefreshMasterEnergy");
    Push("OnRefreshHeroStatAndInfo");
    Push("OnBlinkBlink");
}

void CCardBattle_Commander::HeroSummon() {
    Push("OnHeroSummon");
    Push("OnRefreshMasterEnergy");
    Push("OnRefreshHeroStatAndInfo");
    Push("OnBlinkBlink");
}

void CCardBattle_Commander::BattleResult() {
    Push("OnBattleResult");
}

void CCardBattle_Commander::HeroRevive() {
    Push("OnHeroRevive");
}

void CCardBattle_Commander::HeroBackDamage() {
    Push("OnHeroBackDamage");
}

void CCardBattle_Commander::RoundStepChange() {
    Push("OnRoundStepChange");
}

void CCardBattle_Commander::ErrorTips() {
    Push("OnErrorTips");
}

void CCardBattle_Commander::SkillTips() {
    Push("OnSkillTips");
}

namespace {

// Record type to the commander's operation: the sixteen types of the engine's records.
struct Route {
    std::string_view type;
    void (*operation)(const FakeActionData& act);
};
// Adapts an operation without parameters to the Route signature. The record is dropped, so such an
// operation cannot see its side or payload.
template <void (*Operation)()>
void Plain(const FakeActionData&) {
    Operation();
}
// The one route that reads the record: NextTurn needs to know whose turn ends.
void TurnFinish(const FakeActionData& act) {
    CCardBattle_Commander::NextTurn(act.side);
}
// A new record type needs a row here. Type and operation names may differ: "HeroDoAttack" runs
// HeroAttack, "EndAction" runs EndLogicAction.
constexpr Route kRoutes[] = {
    {"RoundStepChange", &Plain<&CCardBattle_Commander::RoundStepChange>},
    {"HeroSummon", &Plain<&CCardBattle_Commander::HeroSummon>},
    {"ErrorTips", &Plain<&CCardBattle_Commander::ErrorTips>},
    {"HeroDoAttack", &Plain<&CCardBattle_Commander::HeroAttack>},
    {"HeroUpgrade", &Plain<&CCardBattle_Commander::HeroUpgrade>},
    {"SwitchHero", &Plain<&CCardBattle_Commander::SwitchHero>},
    {"EndAction", &Plain<&CCardBattle_Commander::EndLogicAction>},
    {"CardDoAttack", &Plain<&CCardBattle_Commander::CardAttack>},
    {"PlaceCard", &Plain<&CCardBattle_Commander::PlaceCard>},
    {"BattleResult", &Plain<&CCardBattle_Commander::BattleResult>},
    {"SkillTips", &Plain<&CCardBattle_Commander::SkillTips>},
    {"HeroBackDamage", &Plain<&CCardBattle_Commander::HeroBackDamage>},
    {"CardDoAttackNoCard", &Plain<&CCardBattle_Commander::CardAttackNoCard>},
    {"DrawCard", &Plain<&CCardBattle_Commander::DrawCard>},
    {"HeroRevive", &Plain<&CCardBattle_Commander::HeroRevive>},
    {"TurnFinish", &TurnFinish},
};

}  // namespace

// The match is exact and case-sensitive, and the first hit ends the search. Example: "DrawCard"
// runs DrawCard, which queues OnDrawCards and then OnBlinkBlink.
void CCardBattle_LogicMsgDispatcher::Dispatch(const FakeActionData& act) {
    CDebug::LogFormat("执行Logic行为: {0}", act.type);
    for (const Route& route : kRoutes) {
        if (route.type == act.type) {
            route.operation(act);
            return;
        }
    }
    // An unknown type is logged and dropped; no command is queued for it.
    CDebug::LogErrorFormat("没有处理函数 {0}", act.type);
}
