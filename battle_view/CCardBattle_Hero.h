#pragma once
// CCardBattle_Hero: one hero standing on the 3D battle board, made from the template
// "CCardBattle_Hero" by the board. It carries the voxel character of its card and a 2D
// overlay (CCardBattle_HeroRoot2D) following it; a hero placed this turn shows a card
// back first. It refreshes its overlay and look from the logic hero, dies (hidden when
// it can revive, else flying off), plays the small effects of magic cards, and plays
// ranged and melee attacks with their hits and numbers.
//
// A ranged attack holds the director through main slot 57 until every target reached
// has reacted (or 5 s pass). Attacks report each reached target through the hit point
// callback and their end through the finish callback.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle_rules/FakeActionData.h"
#include "core/CUtil.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "voxel_kit/C23DAttachMgr.h"

class CCardBattleA;
class CCardBattle3D;
class CCardBattle_Grid;
class CCardBattle_HeroRoot2D;
class CCardBattleHeroData;
class CEasySkeleton;
class CSequenceEx;
class CSequenceMgrEx;
class CCardDesignDataDetail;

class CCardBattle_Hero : public CMonoBig3D {
public:
    using AttackFinishCallback = std::function<void()>;
    using HeroList = std::vector<CCardBattle_Hero*>;

    static constexpr const char* kTemplate = "CCardBattle_Hero";
    static constexpr const char* kCardBackSprite = "cardbattle_card_back";
    static constexpr int kMainSeqI = 1;
    static constexpr int kSeqIndexJumpBack = 2;

    platform::Handle<platform::Object> cardBackGo;
    platform::Handle<CCardBattleA> pCardBattle;
    std::shared_ptr<FakeHeroData> pHeroData;
    platform::Handle<CEasySkeleton> skeleton;
    platform::Handle<CCardBattle_Grid> pGrid;
    platform::Handle<CCardBattle_HeroRoot2D> root2D;
    bool bLikeACard = false;
    platform::Handle<platform::Object> headPointer;
    platform::Handle<CSequenceMgrEx> seqMgr;
    bool bIsGray = false;

    // ---- what the hero reads of its logic hero (safe without one) ----
    CCardBattleHeroData* Logic() const;
    std::string Side() const;
    std::string HeroId() const;
    int Status() const;
    bool IsMasterHero() const;
    const CCardDesignDataDetail* GetCardConfig() const;
    // The point its texts pop at: the overlay's place, else its own canvas point.
    glm::vec3 TextPoint() const;

    // Renews slot index of the hero's sequences and answers the fresh sequence.
    std::shared_ptr<CSequenceEx> GetSeq(int index);
    void Create2D();
    void CreateCubeman();
    void ToGrayColor();
    void ToNormalColor();
    void RefreshStat();
    void RefreshInfo();
    // Life leech: the bar grows by addHP, capped at its maximum.
    void RefreshHp(int addHP);
    void RefreshDead();
    // 1 when a card back became the character, else 0.
    float DoAniCardBoomHero();
    void DoFlyAni();
    void DoAniCardDamage();
    void DoAniCardHeal();
    void DoAniCardSupport();
    void DoAniHit(CUtil::NormalCallbackFuncTwoParam hitCallBack);
    void DoEffect(const glm::vec3& screenPoint, const std::string& effectType,
                  const std::string& spriteName, CUtil::NormalCallbackFunc cbEffectFinish);
    void CreatePointer() {}
    void RemovePointer();

    // ---- attacks ----
    void DoRangeAttack(const HeroList& targetHeros, const FakeDamageList& dmgs,
                       const std::string& actionKeyword, const std::string& shootSound,
                       const std::string& hitSound, AttackFinishCallback finishCb,
                       CUtil::NormalCallbackFunc outsideFinishCb,
                       CUtil::NormalCallbackFunc outsideAttackPointCb, bool isHit,
                       bool isBoomEffect, const std::string& boomEffectType,
                       const std::string& boomEffectNameSprite);
    void DoMeleeAttack(const HeroList& targetHeros, const FakeDamageList& dmgs,
                       const std::string& actionKeyword, const std::string& shootSound,
                       const std::string& hitSound, CUtil::NormalCallbackFunc outsideFinishCb,
                       CUtil::NormalCallbackFunc outsideAttackPointCb, bool isHit);
    // Run on the attacker: the hits on the target, 0.2 s apart.
    void DoAniHeroHit(CCardBattle_Hero* paramTargetHero, bool isDmgAllReduce, bool isDodge,
                      const std::vector<FakeHitDataPtr>& hits, const std::string& hitSound);

    // The hero's world position plus one unit up, on the screen.
    glm::vec3 ScreenPointAbove() const;
    // A fresh record of the data manager after a hit; the old one stays when the engine
    // has none.
    void RefreshHeroDataForAttack();

    void OnAwake() override;
    void OnUpdate() override;

protected:
    void OnStart() override;

private:
    CCardBattle3D* Board() const;
    void ShowHit(CCardBattle_Hero* target, bool isDmgAllReduce, const FakeHitData& hit,
                 const std::string& hitSound);
};
