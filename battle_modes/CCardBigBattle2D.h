#pragma once
// The big battle's playback view, board and summoner bars as the controller sees them.
// Each playback call places its animation time on the view's sequence table as one
// interval scaled by the animation clock, so the controller's pacing is the real one;
// the card animations themselves are drawn by the full view.

#include <map>
#include <vector>

#include "battle_modes/CCardBigBattle_Replay.h"
#include "core/CUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
}
class CCardBigBattle;
class CCardBigBattle_MasterBar;
class CCardBattle_Card;
class CSequenceMgrEx;

// Step timings in seconds before the animation clock; speeds in world units per second.
class CCardBigBattle_SecConf {
public:
    static inline float drawCardSpacingSec = 0.05f;
    static inline float drawCardEachSec = 0.33f;
    static inline float drawCardToArrange = 0.8f;
    static inline float buzhenSec = 0.8f;
    static inline float magicCardFlyOutSpacing = 0.2f;
    static inline float magicCardPrepareFlySec = 0.35f;
    static inline float cardFlySpeed = 1600.0f;
    static inline float cardRushSpeed = 1000.0f;
    static inline float shootEffectSpeed = 2000.0f;
    static inline float sleepAfterMelee = 0.5f;
    static inline float sleepAfterRange = 0.5f;
    static inline float sleepAfterMagic = 0.5f;
};

class CCardBigBattle2D : public platform::Component {
public:
    static constexpr int kSeqRoundIndex = 0;
    static inline float cardInitScale = 0.645f;
    static inline float cardPickScale = 1.2f;
    static inline float cardWidth = 100.0f;
    static inline float lengthMeleeAttack = 200.0f;

    platform::Handle<CCardBigBattle> pBigBattle;
    platform::Handle<platform::Image> returnButton;
    platform::Handle<CSequenceMgrEx> seqMgr;
    std::vector<platform::Handle<CCardBigBattle_MasterBar>> masterBars;  // blue, red
    platform::Handle<platform::Object> debugPanel;
    std::map<int, platform::Handle<CCardBattle_Card>> cardRenders;

    // Seconds (before the animation clock) one step of that action with n entries
    // occupies the sequence table: a draw, a magic volley, a melee charge, a range volley.
    static float StepSeconds(int action, int n);

    void DoMagicAttack(int iSide, const CCardBigBattle_Replay::TDataList& list);
    void DoMeleeAttack(int iSide, const CCardBigBattle_Replay::TDataList& list);
    void DoRangeAttack(int iSide, const CCardBigBattle_Replay::TDataList& list);
    // The card face of that run id, made on first use; null without card data.
    CCardBattle_Card* GetCardRender(int Rid);
    // Every face goes back to the pool.
    void RecyleBattleCard();
    // One interval of s seconds through the animation clock on the view's table.
    void PlayScaledInterval(float s);

protected:
    void OnAwake() override;
    void OnStart() override;
};

// One side's summoner bar: its card pile and the draw animation.
class CCardBigBattle_MasterBar : public platform::Component {
public:
    platform::Handle<CCardBigBattle> pBigBattle;
    int iSide = 0;

    // Animates the drawn cards on the view's table; cb (may be empty) runs after them.
    void DoDrawCards(const CCardBigBattle_Replay::TDataList& list, CUtil::NormalCallbackFunc cb);
};

// The star-sky board behind the view.
class CCardBigBattle3D : public platform::Component {
public:
    platform::Handle<CCardBigBattle> pBigBattle;
    platform::Handle<CSequenceMgrEx> seqMgr;

protected:
    void OnAwake() override;
};
