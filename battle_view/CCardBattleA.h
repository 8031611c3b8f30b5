#pragma once
// CCardBattleA: the root of one card battle on screen. It builds the 3D board and the 2D
// HUD, creates the logic battle, and runs the director: once per frame it starts the next
// render command (one of its own operations, invoked by name) or hands the next action
// record of the rules engine to the dispatcher. A command ends in the first frame in
// which the main sequence manager plays nothing. CCardBattleA4v4 differs only in its board.

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_BattleResult.h"
#include "battle_view/CCardBattle_DataMgr.h"
#include "core/CDebug.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Messages.h"

class CCardBattle2D;
class CCardBattle3D;
class CCardBattle_SequenceMgr;
class CSequenceMgrEx;

class CCardBattleA : public CCardBattle_DataMgr {
public:
    static constexpr int kBlue = 0;
    static constexpr int kRed = 1;
    static const char* const kSide[2];
    static constexpr int kMinGridIndex = 1;
    static constexpr int kMaxGridIndex = 4;
    static constexpr int kAniWithOutAni = 0;
    static constexpr int kAniDrawCard = 1;
    static constexpr int kAniScaleText = 2;
    static constexpr int kAniUseEnergy = 3;
    static constexpr int kAniHpDamage = 4;
    static constexpr int kAniHpHeal = 5;
    static constexpr int kAniInitDrawCard = 6;
    static constexpr int kAniBlueTurn = 7;
    static constexpr int kAniRedTurn = 8;
    static constexpr int kAniPlaceCard = 9;
    static constexpr int kAniSwitchHero = 10;
    static constexpr int kAniHeroAttack = 11;

    // One render command: the name of a root operation and its one argument.
    struct RenderCommand {
        std::string cmdStr;
        std::any cmdParam;
    };
    using RenderCommandPtr = std::shared_ptr<RenderCommand>;

    // See every command as the director starts it, every record as it is dispatched and
    // every step of Exit (tests).
    static std::function<void(const RenderCommand&)> commandObserver;
    static std::function<void(const FakeActionData&)> recordObserver;
    static std::function<void(int step)> exitStepObserver;

    platform::Handle<CCardBattle3D> pCardBattle3D;
    platform::Handle<CCardBattle2D> pCardBattle2D;
    int systemIndex = 0;
    int gkaIndex = 0;
    std::string mbStrCardAndStar;
    std::string mbStrMasterInfo;
    platform::Handle<CCardBattle_SequenceMgr> mainSeqMgr;
    platform::Handle<CSequenceMgrEx> seqMgr;
    std::shared_ptr<CCardBattle_BattleResult> paramBattleResult;
    std::deque<RenderCommandPtr> commandQueue;
    std::optional<FakeActionList> logicActionQueue;
    RenderCommandPtr commandDoing;
    FakeActionDataPtr logicActionDoing;

    // Starts a battle the way a stage tap does: cleans layers 8 and 9 and makes the root
    // ("CCardBattleA", or "CCardBattleA4v4" for systems 6 and 7) at the scene root with
    // its fields set before its first frame. Null when a battle is already on screen or
    // the system has no battle.
    static CCardBattleA* EnterBattle(int system, int stage, const std::string& cardAndStar = {},
                                     const std::string& masterInfo = {});

    void PushCommand(const std::string& cmdStr, std::any cmdParam);
    void PushCommand(RenderCommandPtr command);
    FakeActionDataPtr GetCurrentLogicAction() const { return logicActionDoing; }
    void SetParamBattleResult(std::shared_ptr<CCardBattle_BattleResult> result) {
        paramBattleResult = std::move(result);
    }
    // 0 for "blue", 1 for "red", -1 (logged) for any other text.
    static int SideIndex(const std::string& side);

    // The director's step, once per frame.
    void CommandAndActionLoop();
    void CleanRenderCommanding();
    void CleanLogicActioning();
    // Invokes the root operation of that name with the argument; false (logged) when
    // there is none.
    bool InvokeCommand(const std::string& cmdStr, const std::any& cmdParam);
    // The payload of the record being handled when it is a T; otherwise logged and null.
    template <typename T>
    std::shared_ptr<T> CurrentPayload(const char* what) const {
        std::shared_ptr<T> value = logicActionDoing ? logicActionDoing->GetValue<T>() : nullptr;
        if (!value)
            CDebug::LogErrorFormat("{0}: 行为数据不符 {1}", what,
                                   logicActionDoing ? logicActionDoing->type : std::string("null"));
        return value;
    }

    // The root's start work, run once: the board and the HUD run it first from their own
    // starts, so they always find the logic battle.
    void StartOnce();
    bool HasExited() const { return exited; }

    // ---- render commands ----
    void OnStartCardBattle();
    void OnPrepareBattle3D();
    void OnRefreshCardGroupCount();
    void OnRefreshMasterEnergy();
    void OnRefreshMasterHp();
    void OnRandomFirstTurn();
    void OnDrawCards();
    void OnFlipTurn(std::string side);
    void OnPlaceCard();
    void OnCardSpawnHero();
    void OnSpawnHeroOnlyWhenStart();
    void OnSwitchHero();
    void OnHeroAttack();
    void OnCardAttack();
    void OnCardAttackNoCard();
    void OnRefreshHeroStatAndInfo();
    void OnHeroUpgrade();
    void OnHeroSummon();
    void OnBattleResult();
    void OnHeroRevive();
    void OnHeroBackDamage();
    void OnRoundStepChange();
    void OnErrorTips();
    void OnSkillTips();
    void OnEndLogicAction();
    void OnExitCardBattle();
    void OnBlinkBlink();
    void OnBlinkForwardBackward();

    // Action hints: the controls the player can use now blink.
    void BlinkBlink();
    void BlinkForwardBackward();

    PLATFORM_MESSAGES(CCardBattleA);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    // The wake-up steps with the given board template.
    void AwakeWithBoard(const char* boardTemplate);
    // Leaves the battle: reached only through OnExitCardBattle.
    void Exit();

private:
    bool started = false;
    bool exited = false;
    // The winner named by the "BattleResult" record once it was dispatched.
    std::string resultWinner;
    int exitResult = CCardBattle_BattleResult::kBattleNone;
};

class CCardBattleA4v4 : public CCardBattleA {
protected:
    void OnAwake() override;
};
