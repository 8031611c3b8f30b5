#pragma once
// CCardBigBattle: the root of one big battle (stage system 4). At start it computes the
// whole fight with the rules engine, covers the hub, builds the board and the playback
// view and sets music, speed and camera; then it plays the record back one step at a
// time whenever the view's sequence table is idle, applies the result and leaves.

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_modes/CCardBigBattle_Logic.h"
#include "battle_modes/CCardBigBattle_Replay.h"
#include "core/CDebug.h"
#include "design_data/CSheep.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class CCardBigBattle2D;
class CCardBigBattle3D;
class CCardBattle_Card;
class CCardHeroData;
class CCardRewardData;
class CSequenceMgrEx;
namespace platform {
class Camera;
}

class CCardBigBattle : public platform::Component, public CCardBigBattle_LogicHost {
public:
    // Clear colours of "Background Camera" during the battle and in the hub (8-bit RGBA).
    static constexpr int kBattleClearColor[4] = {21, 39, 57, 255};
    static constexpr int kHubClearColor[4] = {49, 77, 121, 255};
    static constexpr float kResultDelaySec = 1.0f;

    platform::Handle<CCardBigBattle2D> pBigBattle2D;
    platform::Handle<CCardBigBattle3D> pBigBattle3D;
    std::unique_ptr<CCardBigBattle_Logic> pLogic;
    int gkaIndex = 0;
    int roundIndex = 1;
    int subRoundIndex = 0;
    std::map<int, std::shared_ptr<CCardHeroData>> heroDatas;
    CCardBigBattle_Replay::RoundData* currentRoundData = nullptr;  // never used
    bool stopReplay = false;
    platform::Handle<CSequenceMgrEx> seqMgr;

    void PlayARound();
    void PlayASubRound(const CCardBigBattle_Replay::SubRoundData& subRoundData);
    void PlayWinLoseAndExit(int iWinSide);
    void Exit();

    // Rewards of a won stage: each currency above 0 of the bundle as one line, its amount
    // times 1 + pct / 100 rounded up, in single precision.
    static std::vector<CCardRewardData> RewardLinesOf(const CSheep& bundle, int pct);

    void AddCardHeroData(int Rid, std::shared_ptr<CCardHeroData> heroData) override;
    std::shared_ptr<CCardHeroData> GetCardHeroData(int Rid) const;
    CCardBigBattle_CardAttr* GetCardAttr(int Rid) const;
    CCardBattle_Card* GetCardRender(int Rid);

    template <typename T>
    static void Log(const T& message) {
        CDebug::Log(message);
    }
    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        CDebug::LogFormat(format, std::forward<Args>(args)...);
    }

    // ---- operations the battle flow never calls ----
    static int GetCardTotalAtk(const std::vector<CCardBattle_Card*>& cards);
    static int GetCardTotalQuality(const std::vector<CCardBattle_Card*>& cards);
    static bool RandomBingo(float v);
    int GetMasterCardPoolCardCount(int iSide) const;
    CCardBattle_Card* RandomPickOneCard(int iSide, const std::string& cardType);
    // Outdated: logs an error; three zero damages and no effects.
    void CalcDamage(int iAtkSide, int iDefSide, const std::vector<CCardBattle_Card*>& atkCards,
                    const std::vector<CCardBattle_Card*>& defCards, const std::string& atkType,
                    std::vector<int>& outDamage, std::vector<std::string>& outEffect);

    // The camera on "Background Camera" that clears behind the scene, added when missing;
    // null without that object.
    static platform::Camera* BackgroundCamera();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnWin();
    void OnLose();
    bool exited_ = false;
};
