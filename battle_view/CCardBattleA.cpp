/*
 * Carries one battle from the stage tap to the return to the main scene. EnterBattle instantiates
 * the root, waking it builds the board and HUD, and StartOnce creates the rules battle and
 * attaches the commander. From then on each frame runs one director step, which turns queued
 * command names into calls on this class through the message table at the end; those calls mostly
 * forward to the board or the HUD. The commands share commandDoing and logicActionDoing with the
 * director, so a command that reads a record's payload has to run while that record is still
 * current. Leaving sets exited first, and that flag stops both the start work and the director.
 */
#include "battle_view/CCardBattleA.h"

#include "battle_rules/CCardBattle.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattle3D.h"
#include "battle_view/CCardBattle_Commander.h"
#include "battle_view/CCardBattle_Grid.h"
#include "battle_view/CCardBattle_Hero.h"
#include "battle_view/CCardBattle_SequenceMgr.h"
#include "core/CAudioHelper.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "core/CSequenceMgrEx.h"
#include "core/CUtilCamera.h"
#include "design_data/CDesignTables.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "player/CUtilHub.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"

// The order has to match kBlue = 0 and kRed = 1, since an index from SideIndex is meant to pick
// the same side's text here.
const char* const CCardBattleA::kSide[2] = {"blue", "red"};
// These three are static, so a function set here stays in place from one battle to the next until
// it is replaced. An empty one is skipped at each call site.
std::function<void(const CCardBattleA::RenderCommand&)> CCardBattleA::commandObserver;
std::function<void(const FakeActionData&)> CCardBattleA::recordObserver;
std::function<void(int)> CCardBattleA::exitStepObserver;

namespace {

// Drops what nothing refers to any more; entering and leaving a battle free memory.
void CollectGarbage(const char* message) {
    CDebug::Log(message);
    platform::Assets::UnloadUnused();
}

}  // namespace

// ---- creation ----

CCardBattleA* CCardBattleA::EnterBattle(int system, int stage, const std::string& cardAndStar,
                                        const std::string& masterInfo) {
    // The scene is searched as well as the commander because the commander only learns of a root
    // in StartOnce, which runs after creation. A root that is already marked for destruction does
    // not count, so a new battle can be entered in the frame in which the old one left.
    platform::Object* existing = platform::Scene::Current().Find("CCardBattleA");
    const bool onScreen =
        existing && !existing->IsDestroyPending() && existing->GetComponent<CCardBattleA>();
    if (CCardBattle_Commander::pCardBattle || onScreen) {
        CDebug::LogError("EnterBattle: a battle is already on screen");
        return nullptr;
    }
    const char* templ = nullptr;
    // Systems 4 and 5, like any other number not listed, end in the default branch and return null
    // before a layer is cleaned or a CMain field is written.
    switch (system) {
        case 0:
        case 1:
        case 2:
        case 3:
            templ = "CCardBattleA";
            break;
        case 6:
        case 7:
            templ = "CCardBattleA4v4";
            break;
        default:
            CDebug::LogErrorFormat("EnterBattle: no battle for system {0}", system);
            return nullptr;
    }
    if (CCanvas* canvas = CUI::canvas.Get()) {
        canvas->CleanLayer(CUI::LAYER_UI_LAYER1);
        canvas->CleanLayer(CUI::LAYER_UI_LAYER2);
    }
    // AwakeWithBoard reads the name, system and stage back from these CMain fields, so they must
    // be written before the template is instantiated. Written later, the waking root would pick up
    // the values of the previous battle.
    CMain::tmpSwitchToBattleName = "CCardBattleA";
    CMain::tmpSwitchToBattleIndex = system;
    CMain::tmpSwitchToBattleGkaIndex = stage;
    CResources* res = CMain::resources;
    platform::Object* o = res ? res->InstantiateResource(templ, nullptr) : nullptr;
    CCardBattleA* root = o ? o->GetComponent<CCardBattleA>() : nullptr;
    // An object that was instantiated but carries no root component is destroyed here, so a failed
    // entry leaves nothing behind in the scene.
    if (!root) {
        CDebug::LogErrorFormat("EnterBattle: template {0} has no battle root", templ);
        if (o) platform::Destroy(o);
        return nullptr;
    }
    // The 4v4 root gets the same name as the normal one; the search at the top of EnterBattle
    // looks for this one name and so finds both kinds.
    o->SetName("CCardBattleA");
    root->systemIndex = system;
    root->gkaIndex = stage;
    // Unlike system and stage, these two strings have no CMain field to travel through, so they
    // are still empty during the wake-up. StartOnce reads them for system 7, which is why the
    // logic battle is created there and not in AwakeWithBoard.
    root->mbStrCardAndStar = cardAndStar;
    root->mbStrMasterInfo = masterInfo;
    return root;
}

void CCardBattleA::OnAwake() {
    AwakeWithBoard("CCardBattle3D");
}

void CCardBattleA4v4::OnAwake() {
    AwakeWithBoard("CCardBattle3D4v4");
}

// Builds the view half of the battle without touching the rules. The order matters: both sequence
// managers are assigned before the board and HUD are created, and the cross links are set only
// after both creations have been tried, so either link may be null.
void CCardBattleA::AwakeWithBoard(const char* boardTemplate) {
    // 1.
    CollectGarbage("进入战斗,强制执行GC");
    // 2.
    CUI::InitCUI();
    // 3.
    if (!CMain::tmpSwitchToBattleName.empty()) object().SetName(CMain::tmpSwitchToBattleName);
    systemIndex = CMain::tmpSwitchToBattleIndex;
    gkaIndex = CMain::tmpSwitchToBattleGkaIndex;
    // 4.
    mainSeqMgr = object().AddComponent<CCardBattle_SequenceMgr>();
    // This second manager is separate from mainSeqMgr. The director waits for mainSeqMgr alone, so
    // a sequence played here does not hold back the next command.
    seqMgr = CSequenceMgrEx::Create(this);
    // 5. A missing template is logged; the battle plays without it.
    CCardBattle3D* board = CUI::Create<CCardBattle3D>(boardTemplate, &transform());
    // The HUD goes into a canvas layer and not under this object as the board does, so destroying
    // the root would not take it along; Exit destroys it explicitly.
    CCardBattle2D* hud = CUI::Create<CCardBattle2D>("CCardBattle2D", CUI::LAYER_SCENE_UI);
    if (!board) CDebug::LogErrorFormat("battle board {0} is missing", boardTemplate);
    if (!hud) CDebug::LogError("battle HUD CCardBattle2D is missing");
    pCardBattle3D = board;
    pCardBattle2D = hud;
    // 6.
    if (board) {
        board->pCardBattle2D = hud;
        board->pCardBattle = this;
    }
    if (hud) {
        hud->pCardBattle3D = board;
        hud->pCardBattle = this;
        // 7.
        hud->SetTips("");
    }
}

void CCardBattleA::OnStart() {
    StartOnce();
}

void CCardBattleA::StartOnce() {
    if (started || exited) return;
    // Set before the work below, so a call that comes back in while the battle is being created
    // returns at once instead of creating a second one.
    started = true;
    // 1. The logic battle of the stage system.
    switch (systemIndex) {
        case 1:
            CCardBattle::CreateMainStorySpeedBattle(gkaIndex);
            break;
        case 2:
            CCardBattle::CreateUpgradeSpeedBattle(gkaIndex);
            break;
        case 3:
            CCardBattle::CreateEvoSpeedBattle(gkaIndex);
            break;
        case 6:
            CCardBattle::CreateDMainStorySpeedBattle(gkaIndex);
            break;
        case 7:
            CCardBattle::CreateDMainStorySpeedBattleByMatchNpc(gkaIndex, mbStrCardAndStar,
                                                               mbStrMasterInfo);
            break;
        default:
            break;  // the balancing tools create their own
    }
    // 2.
    CUtil::HideMainUI();
    // 3.
    CCardBattle_Commander::Attach(this, pCardBattle2D.Get(), pCardBattle3D.Get());
    // The commander is attached first so that it already knows the root, HUD and board when the
    // battle starts. Any of the views may be null here if its template was missing.
    CCardBattle_Commander::StartBattle();
    // 4.
    CAudioHelper::PlayBattleBGMusic();
}

void CCardBattleA::OnUpdate() {
    CommandAndActionLoop();
}

void CCardBattleA::OnDestroy() {
    // After a normal exit the commander is already detached, and by now it may belong to a newer
    // root. The comparison keeps the old root from detaching that one.
    if (CCardBattle_Commander::pCardBattle.Get() == this) CCardBattle_Commander::Detach();
}

// ---- the director ----

void CCardBattleA::PushCommand(const std::string& cmdStr, std::any cmdParam) {
    CDebug::LogFormat("PushCommand {0}", cmdStr);
    PushCommand(std::make_shared<RenderCommand>(RenderCommand{cmdStr, std::move(cmdParam)}));
}

void CCardBattleA::PushCommand(RenderCommandPtr command) {
    // Null commands are dropped here because the director dereferences whatever it pops without
    // checking.
    if (command) commandQueue.push_back(std::move(command));
}

int CCardBattleA::SideIndex(const std::string& side) {
    if (side == "blue") return kBlue;
    if (side == "red") return kRed;
    CDebug::LogError("无法获得阵型方，究竟是blue还是red？");
    // Callers have to test for -1 before they use the result as an array index.
    return -1;
}

bool CCardBattleA::InvokeCommand(const std::string& cmdStr, const std::any& cmdParam) {
    // The name must match an entry of the message table exactly. An unknown name is logged and the
    // director goes on: the command still counts as being done and is cleared like one that plays
    // nothing.
    const platform::MessageTable* table = Messages();
    const auto* handler = table ? table->Find(cmdStr) : nullptr;
    if (!handler) {
        CDebug::LogErrorFormat("没有Render命令 {0}", cmdStr);
        return false;
    }
    (*handler)(*this, cmdParam);
    return true;
}

// Takes at most one step per frame, with commands ahead of records. A command that plays nothing
// costs two frames: it is started in frame 1, found idle and cleared in frame 2, and the next
// command starts in frame 3. So three such commands start in frames 1, 3 and 5.
void CCardBattleA::CommandAndActionLoop() {
    if (exited) return;
    // 1. The next command.
    if (!commandDoing && !commandQueue.empty()) {
        commandDoing = commandQueue.front();
        commandQueue.pop_front();
        CDebug::Log("PopFirstCommand ");
        CDebug::LogFormat("执行Render命令: {0}, 剩余命令: {1}条", commandDoing->cmdStr,
                          commandQueue.size());
        RenderCommandPtr command = commandDoing;  // the command may leave the battle
        if (commandObserver) commandObserver(*command);
        InvokeCommand(command->cmdStr, command->cmdParam);
        // Returning here puts off the idle check until the next frame, which gives the command
        // time to put its sequences into mainSeqMgr. Checked in this same frame, a command whose
        // sequence had not begun yet would be taken as finished.
        return;
    }
    // 2. The next record of the batch.
    if (!commandDoing && !logicActionDoing && logicActionQueue && !logicActionQueue->empty()) {
        logicActionDoing = logicActionQueue->front();
        // The record leaves the batch before it is dispatched, and logicActionDoing keeps it alive
        // while its commands read it.
        logicActionQueue->erase(logicActionQueue->begin());
        if (!logicActionDoing) return;  // a null entry is skipped
        CDebug::LogFormat("分发Logic行为: {0}, 剩余行为: {1}条", logicActionDoing->type,
                          logicActionQueue->size());
        // Remembered at dispatch because the record itself is cleared long before the player
        // leaves, and OnExitCardBattle needs the winner then.
        if (logicActionDoing->type == "BattleResult") resultWinner = logicActionDoing->side;
        if (recordObserver) recordObserver(*logicActionDoing);
        CCardBattle_LogicMsgDispatcher::Dispatch(*logicActionDoing);
        return;
    }
    // 3. A new batch once the old one is used up; nothing is dispatched this frame.
    if (!commandDoing && !logicActionDoing) {
        // Reached only when no command is waiting and the old batch is missing or empty, so the
        // assignment cannot discard a record that has not been dispatched.
        logicActionQueue = GetRoundActions();
        if (logicActionQueue && !logicActionQueue->empty())
            CDebug::LogFormat("获取行为队列,数量变化: {0}->{1}", 0, logicActionQueue->size());
    }
    // 4. Idle clean-up.
    CCardBattle_SequenceMgr* main = mainSeqMgr.Get();
    // A missing manager counts as idle, so the battle moves on without it. Both the command and
    // the record are cleared together: if one record pushes two commands, the record is gone once
    // the first has ended, and a payload check in the second finds null. A command that needs the
    // payload therefore has to come first.
    if ((!main || main->IsIdle()) && (commandDoing || logicActionDoing)) {
        CDebug::Log("主流程空闲，即Doing已经完成，清理渲染/逻辑排队");
        CleanRenderCommanding();
        CleanLogicActioning();
    }
}

void CCardBattleA::CleanRenderCommanding() {
    commandDoing = nullptr;
}

void CCardBattleA::CleanLogicActioning() {
    // The early return also protects the log line below, which reads the type of the record.
    if (!logicActionDoing) return;
    CDebug::LogFormat("执行Logic行为: 清除{1},剩余行为数: {0}",
                      logicActionQueue ? logicActionQueue->size() : 0, logicActionDoing->type);
    logicActionDoing = nullptr;
}

// ---- leaving ----

void CCardBattleA::OnExitCardBattle() {
    // Exit is reached only from here, so this check keeps its steps from running twice when the
    // command is queued or called again.
    if (exited) return;
    // The outcome is read before the logic battle goes: the result record's winner, else
    // the field's own flag once it has finished; none when left before the result.
    CCardBattleField* field = Field();
    // The result is seen from the blue side: "blue" gives a win and any other non-empty winner a
    // loss. The record takes precedence over the field's isWin flag.
    if (!resultWinner.empty()) {
        exitResult = resultWinner == "blue" ? CCardBattle_BattleResult::kBattleWin
                                            : CCardBattle_BattleResult::kBattleLose;
    } else if (field && field->isFinish) {
        exitResult = field->isWin ? CCardBattle_BattleResult::kBattleWin
                                  : CCardBattle_BattleResult::kBattleLose;
    } else {
        exitResult = CCardBattle_BattleResult::kBattleNone;
    }
    // Comes after the outcome has been read, since the field may not outlive the logic battle.
    CCardBattle::EndCardBattle();
    Exit();
}

void CCardBattleA::Exit() {
    // Set before the first step, so that a director step or a late StartOnce that runs during the
    // teardown returns without doing anything.
    exited = true;
    const auto step = [](int n) {
        if (exitStepObserver) exitStepObserver(n);
    };
    // 1.
    CCardBattle_Commander::Detach();
    step(1);
    // 2.
    CUtil::DefaultCamera();
    step(2);
    // 3.
    if (CCardBattle2D* hud = pCardBattle2D.Get()) platform::Destroy(&hud->object());
    step(3);
    // 4.
    CUtil::ShowMainUI();
    step(4);
    // 5.
    if (CCanvas* canvas = CUI::canvas.Get()) {
        canvas->CleanLayer(CUI::LAYER_SCENE_UI);
        canvas->CleanLayer(CUI::LAYER_SCENE_EFFECT);
    }
    step(5);
    // 6.
    CUtil::UpadteUIRedNewPoint();
    step(6);
    // 7. The object goes at the frame's end; its sequences stop now, so that nothing of
    // the battle plays in the rest of this frame (this may run inside one of them).
    platform::Destroy(&object());
    if (CCardBattle_SequenceMgr* main = mainSeqMgr.Get()) main->KillAll();
    if (CSequenceMgrEx* own = seqMgr.Get()) own->KillAll();
    // The exit command may itself be the one in commandDoing. The director holds its own reference
    // to it during the call, so clearing the queue and the pointers here does not free the command
    // while it runs.
    commandQueue.clear();
    logicActionQueue.reset();
    commandDoing = nullptr;
    logicActionDoing = nullptr;
    step(7);
    // 8.
    if (paramBattleResult) paramBattleResult->result = exitResult;
    step(8);
    // 9.
    if (CMain* boot = CMain::GetInstance()) boot->SwitchToMainScene();
    // The switch comes after the result has been written, so whoever shares paramBattleResult can
    // read the outcome once the main scene takes over.
    step(9);
    // 10.
    CollectGarbage("退出战斗,强制执行GC");
    step(10);
}

// ---- render commands ----

void CCardBattleA::OnStartCardBattle() {
    CCardBattle::StartCardBattle();
}

void CCardBattleA::OnPrepareBattle3D() {
    // The handle is resolved on each call, here and in the commands below. If the view is missing
    // the command does nothing, and the director clears it as idle in a later frame.
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->DoAniPiz();
}

void CCardBattleA::OnRefreshCardGroupCount() {
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->RefreshCardGroupCount();
}

void CCardBattleA::OnRefreshMasterEnergy() {
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->RefreshMasterEnergy();
}

void CCardBattleA::OnRefreshMasterHp() {
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->RefreshMasterHp();
}

void CCardBattleA::OnRandomFirstTurn() {
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->DoRandomSideOnce(GetRoundTurningSide());
}

void CCardBattleA::OnDrawCards() {
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->DoAniDrawCards();
}

void CCardBattleA::OnFlipTurn(std::string) {}

void CCardBattleA::OnPlaceCard() {
    // The payload is fetched only as a check and then dropped. It stops the command when no record
    // is current or the record carries another type, so the animation is not started on data it
    // cannot use; the commands below guard themselves in the same way.
    if (!CurrentPayload<FakePlaceCardOper>("OnPlaceCard")) return;
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->DoAniPlaceCard();
}

void CCardBattleA::OnCardSpawnHero() {
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->DoAniCardSpawnHero();
}

void CCardBattleA::OnSpawnHeroOnlyWhenStart() {
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->DoAniSpawnHeroBothSideOnce();
}

void CCardBattleA::OnSwitchHero() {
    if (!CurrentPayload<FakeSwitchHeroOper>("OnSwitchHero")) return;
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->DoAniSwitchHero();
}

void CCardBattleA::OnHeroAttack() {
    if (!CurrentPayload<FakeHeroDoAttackOper>("OnHeroAttack")) return;
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->DoAniHeroAttack();
}

void CCardBattleA::OnCardAttack() {
    if (!CurrentPayload<FakeCardDoAttackOper>("OnCardAttack")) return;
    // A card attack starts in the HUD, not on the board, although its name is close to that of the
    // hero attack above.
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->DoAniUseCard();
}

void CCardBattleA::OnCardAttackNoCard() {
    if (!CurrentPayload<FakeCardDoAttackOper>("OnCardAttackNoCard")) return;
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->DoAniCardAttackNoCard();
}

void CCardBattleA::OnRefreshHeroStatAndInfo() {
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->RefreshAllHeroStatAndInfo();
}

void CCardBattleA::OnHeroUpgrade() {
    if (!CurrentPayload<FakeHeroUpgradeOper>("OnHeroUpgrade")) return;
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->DoAniHeroUpgrade();
}

void CCardBattleA::OnHeroSummon() {
    if (!CurrentPayload<FakeHeroSummonOper>("OnHeroSummon")) return;
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->DoAniHeroSummon();
}

void CCardBattleA::OnBattleResult() {
    if (!CurrentPayload<FakeRewards>("OnBattleResult")) return;
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->DoAniBattleResult();
}

void CCardBattleA::OnHeroRevive() {
    if (!CurrentPayload<FakeHeroReviveOper>("OnHeroRevive")) return;
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->DoAniHeroRevive();
}

void CCardBattleA::OnHeroBackDamage() {
    if (!CurrentPayload<FakeHeroDoAttackOper>("OnHeroBackDamage")) return;
    if (CCardBattle3D* board = pCardBattle3D.Get()) board->DoAniHeroBackDamage();
}

void CCardBattleA::OnRoundStepChange() {
    if (!CurrentPayload<FakeRoundStepData>("OnRoundStepChange")) return;
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->DoAniShowRoundStep();
}

void CCardBattleA::OnErrorTips() {
    if (!CurrentPayload<FakeErrorTipsData>("OnErrorTips")) return;
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->DoShowErrorTips();
}

void CCardBattleA::OnSkillTips() {
    if (!CurrentPayload<FakeSkillTipsData>("OnSkillTips")) return;
    if (CCardBattle2D* hud = pCardBattle2D.Get()) hud->DoShowSkillTips();
}

void CCardBattleA::OnEndLogicAction() {
    // The side handed to the engine comes from the current record, so this command has to run
    // before the idle clean-up removes that record.
    if (!logicActionDoing) {
        CDebug::LogError("OnEndLogicAction: no record is being handled");
        return;
    }
    if (CCardBattleField* field = Field()) field->EndAction(logicActionDoing->side);
}

void CCardBattleA::OnBlinkBlink() {
    BlinkBlink();
}

void CCardBattleA::OnBlinkForwardBackward() {
    BlinkForwardBackward();
}

// Chooses which hints blink from three questions: can a card be placed, can one be used, can a
// hero act. Placing comes first and keeps the cells quiet; a hero able to act comes next; the next
// button is left for when none of the three holds. For example, with canPlace false, canUse true,
// canAct true and nothing selected, both the cards and the hero cells blink.
void CCardBattleA::BlinkBlink() {
    const std::string side = GetMySide();
    CCardBattle2D* hud = pCardBattle2D.Get();
    CCardBattle3D* board = pCardBattle3D.Get();
    // 1.
    if (IsBattleFinish() || IsAutoAction(side)) return;
    // 2.
    if (!IsTurn(side) || !CUI::IsNoUI()) {
        // Outside the player's turn, or while some UI is open, all three kinds of hint are
        // stopped.
        if (hud) {
            hud->StopNextButtonBlink();
            hud->StopCardBlink();
        }
        if (board) board->StopGridBlink(side);
        return;
    }
    // 3.
    const bool canPlace = IsPlacable(side);
    const bool canUse = IsAnyCardProposeUse(side);
    const bool canAct = IsAnyHeroCanAction(side);
    const bool cardSelected = hud && hud->IsSelectCard();
    const bool heroSelected = board && board->IsSelectHero();
    // 4.
    if (hud) {
        // A selected card ends the card blink even if more cards could be played, since the player
        // has already followed the hint.
        if ((canPlace || canUse) && !cardSelected) {
            hud->StartCardBlink();
        } else {
            hud->StopCardBlink();
        }
        // Stopped on every pass and started again further down only if nothing else is left to do,
        // so the button does not keep blinking after a new option appears.
        hud->StopNextButtonBlink();
    }
    // 5.
    if (canPlace) {
        if (board) board->StopGridBlink(side);
        return;
    }
    // 6.
    if (canAct && !heroSelected) {
        // Cells blink only until a hero is selected. With one selected the code falls through and
        // stops them, and because canAct is still true the next button stays quiet.
        if (board) board->StartGridBlink(side);
        return;
    }
    // 7.
    if (board) board->StopGridBlink(side);
    // canPlace is already known to be false here, so this means that no card and no hero has a
    // move left and ending the turn is what remains.
    if (!canUse && !canAct) {
        if (hud) {
            hud->StartNextButtonBlink();
            hud->StopCardBlink();
        }
        if (board) board->StopGridBlink(side);
    }
}

// Marks a hero that would stand better one cell back. It acts on cells 1 and 2 of the player's
// side, and outside the player's turn or with a UI open it only stops the cell blink.
void CCardBattleA::BlinkForwardBackward() {
    const std::string side = GetMySide();
    CCardBattle3D* board = pCardBattle3D.Get();
    if (!board) return;
    // 1.
    if (!IsTurn(side) || !CUI::IsNoUI()) {
        board->StopGridBlink(side);
        return;
    }
    // 2. A back-row hero in front with an empty cell behind it.
    CCardBattle_Grid* front = board->GetGrid(side, 1);
    CCardBattle_Grid* back = board->GetGrid(side, 2);
    CCardBattle_Hero* hero = front ? front->pHero.Get() : nullptr;
    // Without a hero in front there is nothing to move, and an occupied back cell leaves no room
    // for it; in both cases no hint is shown.
    if (!hero || !back || back->pHero.Get()) return;
    const CCardDesignDataDetail* row = hero->GetCardConfig();
    // Type is compared as text, so the design table has to hold exactly "2". A hero without a
    // table row gets no hint.
    if (row && row->Type == "2") front->HighlineAsBackward();
}

PLATFORM_MESSAGE_TABLE(CCardBattleA, nullptr) {
    // Commands are found by these strings, so a new operation has to be listed here before
    // PushCommand can reach it, and a renamed one needs its entry and its pushers changed
    // together.
    return {{"OnStartCardBattle", &CCardBattleA::OnStartCardBattle},
            {"OnPrepareBattle3D", &CCardBattleA::OnPrepareBattle3D},
            {"OnRefreshCardGroupCount", &CCardBattleA::OnRefreshCardGroupCount},
            {"OnRefreshMasterEnergy", &CCardBattleA::OnRefreshMasterEnergy},
            {"OnRefreshMasterHp", &CCardBattleA::OnRefreshMasterHp},
            {"OnRandomFirstTurn", &CCardBattleA::OnRandomFirstTurn},
            {"OnDrawCards", &CCardBattleA::OnDrawCards},
            {"OnFlipTurn", &CCardBattleA::OnFlipTurn},
            {"OnPlaceCard", &CCardBattleA::OnPlaceCard},
            {"OnCardSpawnHero", &CCardBattleA::OnCardSpawnHero},
            {"OnSpawnHeroOnlyWhenStart", &CCardBattleA::OnSpawnHeroOnlyWhenStart},
            {"OnSwitchHero", &CCardBattleA::OnSwitchHero},
            {"OnHeroAttack", &CCardBattleA::OnHeroAttack},
            {"OnCardAttack", &CCardBattleA::OnCardAttack},
            {"OnCardAttackNoCard", &CCardBattleA::OnCardAttackNoCard},
            {"OnRefreshHeroStatAndInfo", &CCardBattleA::OnRefreshHeroStatAndInfo},
            {"OnHeroUpgrade", &CCardBattleA::OnHeroUpgrade},
            {"OnHeroSummon", &CCardBattleA::OnHeroSummon},
            {"OnBattleResult", &CCardBattleA::OnBattleResult},
            {"OnHeroRevive", &CCardBattleA::OnHeroRevive},
            {"OnHeroBackDamage", &CCardBattleA::OnHeroBackDamage},
            {"OnRoundStepChange", &CCardBattleA::OnRoundStepChange},
            {"OnErrorTips", &CCardBattleA::OnErrorTips},
            {"OnSkillTips", &CCardBattleA::OnSkillTips},
            {"OnEndLogicAction", &CCardBattleA::OnEndLogicAction},
            {"OnExitCardBattle", &CCardBattleA::OnExitCardBattle},
            {"OnBlinkBlink", &CCardBattleA::OnBlinkBlink},
            {"OnBlinkForwardBackward", &CCardBattleA::OnBlinkForwardBackward}};
}

PLATFORM_COMPONENT(CCardBattleA, "CCardBattleA", t.Field("systemIndex", &CCardBattleA::systemIndex);
                   t.Field("gkaIndex", &CCardBattleA::gkaIndex));
// EnterBattle asks the 4v4 object for a CCardBattleA component, so this class has to stay derived
// from it and registered with it as its base.
PLATFORM_COMPONENT(CCardBattleA4v4, "CCardBattleA4v4", t.Base<CCardBattleA>());
