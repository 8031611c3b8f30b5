#pragma once
// CCardBattle_Commander: turns the engine's action records into render commands on the
// attached battle root's queue. It animates nothing itself. It also queues the battle's
// opening commands and performs the change of turn, which the next-turn controls call.

#include <any>
#include <string>

#include "platform/scene/Handle.h"

class CCardBattleA;
class CCardBattle2D;
class CCardBattle3D;

class CCardBattle_Commander {
public:
    static platform::Handle<CCardBattleA> pCardBattle;
    static platform::Handle<CCardBattle2D> pCardBattle2D;
    static platform::Handle<CCardBattle3D> pCardBattle3D;

    static void Attach(CCardBattleA* root, CCardBattle2D* hud, CCardBattle3D* board);
    static void Detach();
    // No battle root attached.
    static bool Invalid();
    static void Push(const std::string& cmdStr, std::any cmdParam = {});

    // The opening commands; nothing without an attached root.
    static void StartBattle();
    // Ends the side's turn in the engine and queues the change of turn; nothing when no
    // root is attached or the engine refuses.
    static void NextTurn(const std::string& side);

    // One operation per record type; the commands read the payload through the root.
    static void EndLogicAction();
    static void DrawCard();
    static void PlaceCard();
    static void SwitchHero();
    static void HeroAttack();
    static void CardAttack();
    static void CardAttackNoCard();
    static void HeroUpgrade();
    static void HeroSummon();
    static void BattleResult();
    static void HeroRevive();
    static void HeroBackDamage();
    static void RoundStepChange();
    static void ErrorTips();
    static void SkillTips();
};

struct FakeActionData;

// Selects the commander's operation by a record's type.
class CCardBattle_LogicMsgDispatcher {
public:
    static void Dispatch(const FakeActionData& act);
};
