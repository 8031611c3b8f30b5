#pragma once
// CCardBattle3D: the 3D half of a card battle, a child of the battle root made from the
// template "CCardBattle3D" or "CCardBattle3D4v4". This holds the links, the opening pause
// and the board's replies to the engine (revive, counter-attack); the cells, heroes and
// their animations fill the remaining operations.

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class CCardBattleA;
class CCardBattle2D;
class CSequenceMgrEx;

class CCardBattle3D : public platform::Component {
public:
    platform::Handle<CCardBattleA> pCardBattle;
    platform::Handle<CCardBattle2D> pCardBattle2D;
    platform::Handle<CCardBattle3D> pCardBattle3D;
    platform::Handle<CSequenceMgrEx> seqMgr;
    bool is4V4Battle = false;  // set by the 4v4 template

    // Holds main slot 1 for 1 s of animation time.
    void DoAniPiz();
    void DoAniCardSpawnHero() {}
    void DoAniSpawnHeroBothSideOnce() {}
    void DoAniSwitchHero() {}
    void DoAniHeroAttack() {}
    void RefreshAllHeroStatAndInfo() {}
    void DoAniHeroUpgrade() {}
    // Replies the revive to the engine first.
    void DoAniHeroRevive();
    // Hands the counter-attack record back to the engine, then plays the attack.
    void DoAniHeroBackDamage();

    // Selection and blinks the action hints use.
    bool IsSelectHero() const { return false; }
    void StartGridBlink(const char*) {}
    void StopGridBlink() {}

protected:
    void OnAwake() override;
    void OnStart() override;
};
