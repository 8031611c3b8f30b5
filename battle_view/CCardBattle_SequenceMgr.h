#pragma once
// CCardBattle_SequenceMgr ("mainSeqMgr"): the battle's main sequence table. Every
// animation that must hold the battle director plays here, in a fixed slot; the director
// treats a render command as finished once nothing here plays.

#include "core/CSequenceEx.h"
#include "core/CSequenceMgrEx.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class CCardBattle_SequenceMgr : public platform::Component {
public:
    static constexpr int kSeqIndexOne = 1;               // opening pause, first-turn coin
    static constexpr int kSeqIndexFlipCard = 2;          // not used here
    static constexpr int kSeqIndexSortCard = 9;          // both hands laid out
    static constexpr int kSeqIndexDrawCard1 = 10;        // drawn card i of side s: 10 + 5s + i
    static constexpr int kSeqIndexDrawCard2 = 50;        // upper bound of the drawn cards
    static constexpr int kSeqIndexPlaceCard = 51;        // a card flying to its cell
    static constexpr int kSeqIndexHeroAttack = 52;       // the attack's 5 s lock
    static constexpr int kSeqIndexSwitchHero = 53;       // moves and swaps
    static constexpr int kSeqIndexBattleResult = 54;     // the end of the battle
    static constexpr int kSeqIndexCardAttack = 55;       // a magic card and its effect
    static constexpr int kSeqIndexRoundStep = 56;        // round-step texts and banner
    static constexpr int kSeqIndexHeroAttackPoint = 57;  // a ranged attack's lock
    static constexpr int kSeqIndexUseCardSummon = 58;    // the super card's summon
    static constexpr int kSeqIndexYuZhouXing = 100;      // not used here
    static constexpr int kSeqIndexYuZhouXingEnd = 110;   // not used here

    platform::Handle<CSequenceMgrEx> sm;

    // Kills the slot's running sequence and answers a fresh one.
    CSequenceExPtr Seq(int index);
    // The slot's sequence as CSequenceMgrEx::GetSeq gives it.
    CSequenceExPtr GetSeq(int index);
    // Some sequence of the table is active and playing (paused or complete ones are not).
    bool IsBusy() const;
    bool IsIdle() const { return !IsBusy(); }
    // Debugging aid: the first busy slot, 0 when none.
    int BusyWhat() const;
    // Kills every sequence of the table at once (the battle's exit).
    void KillAll();

protected:
    void OnAwake() override;
};
