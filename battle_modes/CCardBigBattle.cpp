/*
 * Runs one big battle from setup to exit. OnStart lets the logic play the whole fight at once and
 * then sets up the board, view, camera and speed; from there OnUpdate only replays the recorded
 * steps. roundIndex and subRoundIndex mark the next step, and a step starts when the view's
 * sequences are idle. The win or lose step stops the replay and schedules OnWin or OnLose, both of
 * which end in Exit. Exit puts back the shared state that OnStart changed, so a new change to
 * global state in OnStart needs its counterpart there.
 */
#include "battle_modes/CCardBigBattle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

#include "battle_modes/CCardBigBattle2D.h"
#include "battle_modes/CCardBigBattle3D.h"
#include "battle_modes/CCardBigBattle_Speed.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"
#include "battle_view/CCardBattle_Card.h"
#include "core/CAudioHelper.h"
#include "core/CMain.h"
#include "core/CSequenceMgrEx.h"
#include "core/CUtil.h"
#include "core/CUtilCamera.h"
#include "design_data/CCardRewardData.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "player/CCardRewardMgr.h"
#include "player/CPlayerData.h"
#include "player/CRewardManager.h"
#include "player/CUtilHub.h"
#include "ui/CUI.h"

namespace {

constexpr const char* kBackgroundCameraPath = "Background Canvas/Background Camera";

// Maps channels of 0 to 255 onto 0 to 1, so 51 becomes 0.2 and 255 becomes 1.
glm::vec4 Rgba8(const int (&c)[4]) {
    return glm::vec4(c[0], c[1], c[2], c[3]) / 255.0f;
}

void SetBackgroundClearColor(const int (&c)[4]) {
    if (platform::Camera* cam = CCardBigBattle::BackgroundCamera())
        cam->backgroundColor = Rgba8(c);
    else
        CDebug::LogErrorFormat("{0} is missing", kBackgroundCameraPath);
}

// ceil(amount * factor) in single precision, kept within 32 bits.
int32_t ScaledAmount(float factor, int32_t amount) {
    const float scaled = std::ceil(factor * static_cast<float>(amount));
    // Written as a negated less-than so that NaN is caught as well; converting a float outside the
    // 32-bit range would be undefined.
    if (!(scaled < 2147483520.0f)) return INT32_MAX;  // the largest float below 2^31
    return static_cast<int32_t>(scaled);
}

}  // namespace

// Returns null only when the scene has no object at the path. An object without a camera gets one
// on the first call, and later calls find that one.
platform::Camera* CCardBigBattle::BackgroundCamera() {
    platform::Object* o = platform::Scene::Current().Find(kBackgroundCameraPath);
    if (!o) return nullptr;
    if (auto* cam = o->GetComponent<platform::Camera>()) return cam;
    // Drawn before the backdrop and the scene, it only clears: it draws no layer.
    auto* cam = o->AddComponent<platform::Camera>();
    cam->clearFlags = platform::Camera::ClearFlags::SolidColor;
    cam->cullingMask = 0;
    cam->depth = -1.0f;
    cam->backgroundColor = Rgba8(kHubClearColor);
    return cam;
}

void CCardBigBattle::OnAwake() {
    CDebug::Log("【团战】玩法");
    // Carries only the delayed result. The sequences that pace the replay belong to the 2D view's
    // own manager.
    seqMgr = CSequenceMgrEx::Create(this);
}

void CCardBigBattle::OnStart() {
    // 1. The whole battle is computed before anything is shown.
    pLogic = std::make_unique<CCardBigBattle_Logic>();
    pLogic->pBigBattle = this;
    pLogic->Init(gkaIndex);
    // The winner is settled when this returns; the playback below only reads pLogic->replay, so
    // animation speed or a missing view cannot change the outcome.
    pLogic->RunUntilFinish();
    // 2.
    CUtil::HideMainUI();
    // 3.
    CCardBigBattle3D* board = CUI::Create<CCardBigBattle3D>("CCardBigBattle3D", &transform());
    CCardBigBattle2D* view = CUI::Create<CCardBigBattle2D>("CCardBigBattle2D", CUI::LAYER_SCENE_UI);
    if (!board) CDebug::LogError("big battle board CCardBigBattle3D is missing");
    if (!view) CDebug::LogError("big battle view CCardBigBattle2D is missing");
    pBigBattle3D = board;
    pBigBattle2D = view;
    if (board) board->pBigBattle = this;
    if (view) view->pBigBattle = this;
    // 4.
    CAudioHelper::PlayBattleBGMusic();
    // 5.
    CAniTime::speedRate = CCardBigBattle_Speed::PlayerSpeedRate();
    // 6.
    glm::vec3 position, euler;
    float fov = 60.0f;
    CUtil::CardBigBattleCamera(position, euler, fov);
    if (platform::Camera* cam = platform::Camera::main()) {
        // Detached first, so no parent's movement can carry the camera away from the battle
        // position.
        cam->object().SetParent(nullptr);
        cam->transform().SetPosition(position);
        cam->transform().SetEulerAngles(euler);
        cam->fieldOfView = fov;
    }
    // 7.
    SetBackgroundClearColor(kBattleClearColor);
    // 8.
    CMain::SetBackGroundActive(false);
}

void CCardBigBattle::OnUpdate() {
    // stopReplay ends the playback while the object may live on for the delayed result; exited_
    // covers the rest of the frame in which Exit ran.
    if (stopReplay || exited_) return;
    CCardBigBattle2D* view = pBigBattle2D.Get();
    CSequenceMgrEx* viewSeq = view ? view->seqMgr.Get() : nullptr;
    // Without a view nothing paces the playback: it runs a step per frame.
    if (viewSeq && !viewSeq->IsIdle()) return;
    PlayARound();
}

void CCardBigBattle::PlayARound() {
    if (!pLogic || !pLogic->replay) return;
    CCardBigBattle_Replay::RoundData* round = pLogic->replay->GetRoundData(roundIndex);
    // A round that is not there leaves the indices alone, so further updates change nothing.
    if (!round) return;
    const int count = static_cast<int>(round->subRoundDatas.size());
    // Moving to the next round takes a call of its own. With three steps, indices 0 to 2 are
    // played and the call that finds 3 only resets to step 0 of the next round.
    if (subRoundIndex >= count) {
        roundIndex += 1;
        subRoundIndex = 0;
        return;
    }
    const CCardBigBattle_Replay::SubRoundData& step = *round->subRoundDatas[subRoundIndex];
    // Advances subRoundIndex unless it stops the replay, so the test below already looks at the
    // following step. Draws at 0 and 1 both start in this call and leave the index at 2; a third
    // draw in a row would wait for the next call.
    PlayASubRound(step);
    // The two sides' draws of a round start together.
    if (step.action == CCardBigBattle_Logic::ACT_DRAW_CARD && !stopReplay && !exited_ &&
        subRoundIndex < count &&
        round->subRoundDatas[subRoundIndex]->action == CCardBigBattle_Logic::ACT_DRAW_CARD)
        PlayASubRound(*round->subRoundDatas[subRoundIndex]);
}

void CCardBigBattle::PlayASubRound(const CCardBigBattle_Replay::SubRoundData& step) {
    CCardBigBattle2D* view = pBigBattle2D.Get();
    platform::Object* debugPanel = view ? view->debugPanel.Get() : nullptr;
    // With the debug panel open only draws are played. The first other step stops the replay for
    // good, and since that includes the result step, the replay then leads to no win, loss or
    // exit.
    if (debugPanel && debugPanel->activeSelf() &&
        step.action != CCardBigBattle_Logic::ACT_DRAW_CARD) {
        stopReplay = true;
        CDebug::Log("调试模式,仅发卡");
        return;
    }
    // Stands in for a step without a list. It is static so that the reference bound to it stays
    // valid.
    static const CCardBigBattle_Replay::TDataList kNone;
    const CCardBigBattle_Replay::TDataList& list = step.list ? *step.list : kNone;
    switch (step.action) {
        case CCardBigBattle_Logic::ACT_DRAW_CARD: {
            // Stays null when there is no view or the side is out of range. That is logged and the
            // step still counts as played, so the replay goes on.
            CCardBigBattle_MasterBar* bar = nullptr;
            if (view && step.iSide >= 0 && step.iSide < static_cast<int>(view->masterBars.size()))
                bar = view->masterBars[step.iSide].Get();
            if (bar)
                bar->DoDrawCards(list, nullptr);
            else
                CDebug::LogErrorFormat("团战召唤师栏{0}不存在", step.iSide);
            break;
        }
        case CCardBigBattle_Logic::ACT_MAGIC_ATTACK:
            if (view) view->DoMagicAttack(step.iSide, list);
            break;
        case CCardBigBattle_Logic::ACT_MELEE_ATTACK:
            if (view) view->DoMeleeAttack(step.iSide, list);
            break;
        case CCardBigBattle_Logic::ACT_RANGE_ATTACK:
            if (view) view->DoRangeAttack(step.iSide, list);
            break;
        case CCardBigBattle_Logic::ACT_WINLOSE:
            // For this action iSide is the winning side. Stopping the replay right after keeps the
            // next update from scheduling the result again.
            PlayWinLoseAndExit(step.iSide);
            stopReplay = true;
            return;
        default:
            stopReplay = true;
            // Any other action ends the playback, with the indices left on that step for the
            // message.
            CDebug::LogFormat("第{0}回合的第{1}子回合 播放结束", roundIndex, subRoundIndex);
            return;
    }
    subRoundIndex += 1;
}

void CCardBigBattle::PlayWinLoseAndExit(int iWinSide) {
    CSequenceMgrEx* mgr = seqMgr.Get();
    if (!mgr) return;
    // The callback runs a second later, when this object may be gone, so it holds a handle and
    // looks the object up again instead of capturing the bare pointer.
    platform::Handle<CCardBigBattle> self(this);
    // The result waits one unscaled second.
    mgr->Auto()->AppendInterval(kResultDelaySec)->AppendCallback([self, iWinSide]() {
        CCardBigBattle* b = self.Get();
        if (!b || b->exited_) return;
        // Side 0 winning is the player's victory; any other value counts as a loss.
        if (iWinSide == 0)
            b->OnWin();
        else
            b->OnLose();
    });
}

// Builds one line per resource with a positive amount, in the order of the table. With pct 50 the
// factor is 1.5, so 5 gold become 7.5 and are rounded up to 8; a resource at 0 gets no line.
std::vector<CCardRewardData> CCardBigBattle::RewardLinesOf(const CSheep& bundle, int pct) {
    using T = CCardRewardMgr::eRewardType;
    // Each operation rounded to single precision, in this order.
    const float pctPart = static_cast<float>(pct) * 0.01f;
    const float factor = 1.0f + pctPart;
    std::vector<CCardRewardData> lines;
    const std::pair<T, int32_t> amounts[] = {
        {T::Gold, bundle.gold},           {T::Diamond, bundle.diamond},
        {T::VitStone, bundle.vitStone},   {T::SoulStone, bundle.soulStone},
        {T::StarStone, bundle.xmangDiam}, {T::MasterExp, bundle.masterExp},
    };
    for (const auto& [type, amount] : amounts)
        if (amount > 0) lines.emplace_back(type, "", ScaledAmount(factor, amount), 0, 1);
    return lines;
}

// The reward screen and Exit follow even without a player or reward manager; the list is then
// shown without the percentage or empty.
void CCardBigBattle::OnWin() {
    CPlayerData* player = CPlayerData::GetInstance();
    const int pct = player ? player->GetCardStarBattleRewardPercent() : 0;
    std::vector<CCardRewardData> rewards;
    if (CRewardManager* mgr = CMain::rewardMgr) {
        const CSheep bundle = mgr->GetRewardSheep(4, gkaIndex);
        rewards = RewardLinesOf(bundle, pct);
        // Takes the bundle as it was read, without the percentage. The raised amounts exist only
        // in the lines, which go to SendCardRewards and the reward screen.
        mgr->ApplyRewardSheep(4, gkaIndex, bundle);
    }
    if (player) player->SendCardRewards(rewards);
    CUtil::UpadteTopBarUIResourceText();
    auto shown = std::make_shared<std::vector<std::shared_ptr<CCardRewardData>>>();
    // The screen takes shared pointers, so each line is copied; the local vector ends with this
    // method.
    for (const auto& r : rewards) shown->push_back(std::make_shared<CCardRewardData>(r));
    CUtil::ShowBattleRewardUI(shown, 1);
    CAudioHelper::PlayVictoryBGMusic();
    Exit();
}

void CCardBigBattle::OnLose() {
    CAudioHelper::StopPlayBGMusic();
    CAudioHelper::PlayBattleLoseSound();
    CUtil::ShowBattleRewardUI(nullptr, 2);
    Exit();
}

// Runs once: the flag is set before anything else, so a second call, or a result callback still
// pending, finds it and returns.
void CCardBigBattle::Exit() {
    if (exited_) return;
    exited_ = true;
    stopReplay = true;
    // 1.
    CUtil::DefaultCamera();
    // 2.
    SetBackgroundClearColor(kHubClearColor);
    // 3.
    CMain::SetBackGroundActive(true);
    // 4. Its sequences end now, not with the object at the frame's end.
    if (CCardBigBattle2D* view = pBigBattle2D.Get()) {
        // The cards are recycled and the sequences ended while the view still exists; its
        // destruction comes last.
        view->RecyleBattleCard();
        if (CSequenceMgrEx* s = view->seqMgr.Get()) s->KillAll();
        platform::Destroy(&view->object());
    }
    // 5.
    CUtil::ShowMainUI();
    CUtil::UpadteUIRedNewPoint();
    // 6. The pending result goes with it.
    if (CSequenceMgrEx* s = seqMgr.Get()) s->KillAll();
    // Destruction waits for the end of the frame, so the rest of this method may still run. When
    // Exit comes through OnWin or OnLose, it is itself inside a callback of the manager just
    // cleared.
    platform::Destroy(&object());
    // 7.
    CAniTime::speedRate = 1.0f;
}

void CCardBigBattle::AddCardHeroData(int Rid, std::shared_ptr<CCardHeroData> heroData) {
    // A second entry for the same Rid replaces the first. A null pointer can be stored, but
    // GetCardHeroData reports it as missing.
    heroDatas[Rid] = std::move(heroData);
}

std::shared_ptr<CCardHeroData> CCardBigBattle::GetCardHeroData(int Rid) const {
    auto it = heroDatas.find(Rid);
    if (it == heroDatas.end() || !it->second) {
        CDebug::LogErrorFormat("无法获得Rid:{0}的CCardHeroData", Rid);
        return nullptr;
    }
    return it->second;
}

CCardBigBattle_CardAttr* CCardBigBattle::GetCardAttr(int Rid) const {
    // Null until OnStart has created the logic.
    return pLogic ? pLogic->GetCardAttr(Rid) : nullptr;
}

CCardBattle_Card* CCardBigBattle::GetCardRender(int Rid) {
    CCardBigBattle2D* view = pBigBattle2D.Get();
    return view ? view->GetCardRender(Rid) : nullptr;
}

// ---- operations the battle flow never calls ----

int CCardBigBattle::GetCardTotalAtk(const std::vector<CCardBattle_Card*>& cards) {
    // Summed in 64 bits and clamped at the end: two cards of 2000000000 give 2147483647 instead of
    // wrapping to a negative number. Cards without logic data are skipped.
    int64_t sum = 0;
    for (const CCardBattle_Card* c : cards)
        if (c && c->pCardData && c->pCardData->pLogicCardData)
            sum += c->pCardData->pLogicCardData->atk;
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int CCardBigBattle::GetCardTotalQuality(const std::vector<CCardBattle_Card*>& cards) {
    int64_t sum = 0;
    // Each card counts for at least 1, so qualities 0 and 3 add up to 4.
    for (const CCardBattle_Card* c : cards)
        if (c && c->pCardData && c->pCardData->pLogicCardData)
            sum += std::max(1, c->pCardData->pLogicCardData->configQuality());
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// v is a chance between 0 and 1: 0.25 succeeds about one time in four, and 0 or less never does.
bool CCardBigBattle::RandomBingo(float v) {
    return platform::Random::Range(0.0f, 1.0f) < v;
}

int CCardBigBattle::GetMasterCardPoolCardCount(int) const {
    return 0;
}

CCardBattle_Card* CCardBigBattle::RandomPickOneCard(int, const std::string&) {
    return nullptr;
}

void CCardBigBattle::CalcDamage(int iAtkSide, int iDefSide,
                                const std::vector<CCardBattle_Card*>& atkCards,
                                const std::vector<CCardBattle_Card*>& defCards,
                                const std::string& atkType, std::vector<int>& outDamage,
                                std::vector<std::string>& outEffect) {
    CDebug::LogError("请勿使用过期函数");
    // Whatever the cards, the caller gets three zeros and no effects, and earlier contents of both
    // outputs are replaced.
    outDamage.assign(3, 0);
    outEffect.clear();
    // The text it once logged is built and dropped.
    (void)fmt::format("{0}->{1} {2} {3}:{4}", iAtkSide, iDefSide, atkType, atkCards.size(),
                      defCards.size());
}

// gkaIndex has to be set before OnStart, where the logic is initialised with it; OnWin uses it
// again to pick the reward.
PLATFORM_COMPONENT(CCardBigBattle, "CCardBigBattle",
                   t.Field("gkaIndex", &CCardBigBattle::gkaIndex));
