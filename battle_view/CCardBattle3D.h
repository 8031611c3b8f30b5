#pragma once
// CCardBattle3D: the 3D half of a card battle, a child of the battle root made from the
// template "CCardBattle3D" or "CCardBattle3D4v4". It holds the camera preset and its fit,
// the scenery around the board, the two rows of cells (blue towards -x, red towards +x;
// list index i is position id i + 1), and the registry of the heroes standing on them,
// with the spawn commands, the cell position queries of the HUD, and the refresh of
// every hero. Its render-command animations and touch handling fill the remaining
// operations.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/serial/OrderedMap.h"
#include <glm/glm.hpp>

#include "battle_rules/FakeActionData.h"
#include "core/CUtil.h"

class CCardBattleA;
class CCardBattle2D;
class CCardBattle_Grid;
class CCardBattle_Hero;
class CSequenceMgrEx;
struct FakeHeroData;
class CCardHeroData;

class CCardBattle3D : public platform::Component {
public:
    using HeroDict = platform::OrderedMap<std::string, platform::Handle<CCardBattle_Hero>>;

    // The six scenery themes, picked by stage or chapter.
    static constexpr const char* kThemes[] = {"green", "sea", "desert", "rock", "snow", "lava"};
    // The camera fit never narrows the view below this.
    static constexpr float kMinFieldOfView = 20.0f;

    const std::vector<std::string> SideString{"blue", "red"};
    platform::Handle<platform::Object> cornerBlue;
    platform::Handle<platform::Object> cornerRed;
    std::vector<platform::Handle<CCardBattle_Grid>> blueGrids;
    std::vector<platform::Handle<CCardBattle_Grid>> redGrids;
    std::vector<platform::Handle<platform::Object>> blueGridObjects;
    std::vector<platform::Handle<platform::Object>> redGridObjects;
    bool is4V4Battle = false;  // set by the 4v4 template
    platform::Handle<CCardBattleA> pCardBattle;
    platform::Handle<CCardBattle2D> pCardBattle2D;
    platform::Handle<CCardBattle3D> pCardBattle3D;
    std::string selectHeroId;
    HeroDict listDictHeros[2];  // by side index: blue 0, red 1
    bool bIsCameraFixed = false;
    bool bIsGridBlinking = false;
    platform::Handle<CSequenceMgrEx> seqMgr;

    // ---- scenery, cells and camera ----
    void InitRandBattleFieldAround();
    void FillBattleFieldAround(platform::Object* strip, const std::string& theme);
    // The theme of the current stage (main-line stages by their chapter).
    std::string SceneryTheme() const;
    void InitGrids();
    void InitBoxC();
    // One step of the camera fit: narrows the view a degree until the corners span the
    // design width, the floor is reached, or a corner is missing.
    void FixCamera();

    // ---- heroes ----
    CCardBattle_Hero* CreateHero(const std::shared_ptr<FakeHeroData>& heroData,
                                 CCardBattle_Grid* grid);
    void AddHero(CCardBattle_Hero* hero);
    // The player's side first, then the opponent's.
    CCardBattle_Hero* GetHero(const std::string& heroId) const;
    CCardBattle_Hero* GetHero(const std::string& side, const std::string& heroId) const;
    CCardBattle_Hero* GetSelectHero() const;
    const std::string& GetSelectHeroId() const { return selectHeroId; }
    bool IsSelectHero() const { return !selectHeroId.empty(); }
    // Selects a hero of either side (empty clears): glow, detail dialog, order buttons.
    void SetSelectHeroId(const std::string& heroId);
    void RemoveHero(const std::string& side, const std::string& heroId);
    void RemoveHero(CCardBattle_Hero* hero);
    void FlyHero(CCardBattle_Hero* hero);
    void FlyAllHero(const std::string& side);
    void RefreshAllHeroStatAndInfo();

    // ---- cells ----
    CCardBattle_Grid* GetGrid(const std::string& team, int gridIndex) const;
    glm::vec3 GetGridWorldPosition(const std::string& side, int gridIndex) const;
    glm::vec3 GetGridCanvasPosition(const std::string& side, int gridIndex) const;
    glm::vec3 GetGridScreenPosition(const std::string& side, int gridIndex) const;

    // ---- spawns ----
    void DoAniSpawnHeroBothSideOnce();
    void DoAniSpawnHero();
    void DoAniSummonSpawnHero();
    void DoAniCardSpawnHero();

    // ---- render-command animations ----
    // Holds main slot 1 for 1 s of animation time and plays the board's prepared slots.
    void DoAniPiz();
    // A move or a swap, in main slot 53.
    void DoAniSwitchHero();
    // A hero's attack or skill, holding main slot 52 until its finish (5 s at most).
    void DoAniHeroAttack();
    // A magic card's effect: attackType "heal", "support" or empty (damage).
    void DoAniCardAttack(const std::string& attackType);
    // The effect itself in main slot 55; outsideFinishCb runs after its refreshes.
    void DoAniCardAttack(const FakeDamageList& dmgs, const std::string& attackType,
                         CUtil::NormalCallbackFunc outsideFinishCb);
    // The level-up effect, or the question whether to pay for it.
    void DoAniHeroUpgrade();
    // Replies the revive to the engine first, then shows the hero again.
    void DoAniHeroRevive();
    // Hands the counter-attack record back to the engine, then plays the attack.
    void DoAniHeroBackDamage();
    // The extra round-damage hit of "hero_boom" skills.
    void DoSkillHitAni(CCardBattle_Hero* heroAtk, CCardBattle_Hero* targetHero,
                       const FakeDamageDataPtr& fakeDamageData, const std::string& skillName,
                       int skillLevel);

    // ---- touches, highlights and marks ----
    // The frame's pointer press and release, cast onto the cells.
    void ListenClick();
    void OnTouchDownOnGrid(CCardBattle_Grid* grid);
    void OnTouchUpOnGrid(CCardBattle_Grid* grid);
    void OnTouchUpOnNothing();
    // Cell highlights and the tip text of the current selection.
    void RefreshHighline();
    // The predicted-damage marks over the selected skill's targets.
    void RefreshTipFlags();
    void CleanAllHighline();
    void CleanAllFlags();
    // The blink over the cells of the side's heroes able to act.
    void StartGridBlink(const std::string& side);
    void StopGridBlink(const std::string& side = {});

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    HeroDict* Dict(const std::string& side);
    const HeroDict* Dict(const std::string& side) const;
    // Clears the selection when it names that hero.
    void Deselect(const std::string& heroId);
    // The cell under the pointer, or null.
    CCardBattle_Grid* GridUnderPointer() const;
    // Every cell, blue ones first.
    std::vector<CCardBattle_Grid*> AllGrids() const;
    // The logic card of the HUD's selected hand card, or null.
    std::shared_ptr<CCardHeroData> SelectedLogicCard() const;
    void ClearBothSelections();
    // The turning side's energy bar blinks its last cost points.
    void BlinkEnergyTail(int cost);
};
