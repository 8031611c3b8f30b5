#pragma once
// CCardBattleAI: plays a side of a card battle one action at a time, through the same
// request records the presentation sends and the field's queries.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattlePosDefine.h"
#include "battle_rules/FakeActionData.h"
#include "design_data/CDesignTables.h"

class CCardBattleField;
class CCardBattleMaster;
class CCardBattleHeroData;
class CCardHeroData;

class CCardBattleAI {
public:
    using HeroPtr = std::shared_ptr<CCardBattleHeroData>;
    using CardPtr = std::shared_ptr<CCardHeroData>;
    using PosList = CCardBattlePosDefine::PosList;
    using PosPtr = CCardBattlePosDefine::PosPtr;
    using CellRefs = CCardBattlePosDefine::CellRefs;

    // One candidate hero attack.
    struct AIAction {
        std::string useSkillName;
        int useSkillLevel = 0;
        float priorityPoint = -1.0f;
        std::shared_ptr<FakeDamageList> listAttackDamage;
    };
    using AIActionPtr = std::shared_ptr<AIAction>;

    // The pair table, read from the skill catalogue it was built with, not copied: the
    // two views below stay valid while the player lives, whatever the sheet does.
    std::shared_ptr<const CBattleDesign::CardPairs> pairTable = MakePairCardList();
    const std::vector<std::vector<std::string>>& pPlaceCardPairList = pairTable->pairs;
    const std::map<std::string, std::string>& pPlaceCardArray = pairTable->partners;
    CCardBattleField* cardBattleField = nullptr;
    // A magic card's first skill as the magic-card tries read it.
    struct MagicCardSkill {
        const CCardHeroSkillDesignDataDetail* row = nullptr;        // null without a skill
        const CCardHeroSkillDesignDataDetail* targetRow = nullptr;  // the row its cells follow
        bool rangeCard = false;                                     // "hero_m_skill_range"
        bool powerBuff = false;
        bool addPowerBuff = false;
    };
    // A skill the weighing chooser scored: its point and its drawn cell's entries.
    struct WeighedSkill {
        const std::string* name = nullptr;
        float point = 0.0f;
        std::size_t first = 0;  // the entries in drawnHits
        std::size_t last = 0;
    };
    // Scratch of the weighing chooser, kept between calls so its storage is reused.
    struct WeighingScratch {
        // The entries of the cells tied for a skill's best point (the cell being scored
        // last) and where each tied cell's entries start.
        CSkillDamagePreview::Hits hits;
        std::vector<std::size_t> tiedStarts;
        CSkillDamagePreview::Hits drawnHits;
        std::vector<WeighedSkill> skills;
        std::vector<const WeighedSkill*> order;
    };
    WeighingScratch weighing;

    explicit CCardBattleAI(CCardBattleField* field);

    // A design decimal (CDesignNumber::Float) of the chooser (a weight, threshold or rate);
    // none for the empty text and a text that is no number, which the battle then goes on
    // without.
    static std::optional<float> ParseDecimal(const std::string& text);

    // One action for the side; false (with "TurnFinish" queued and isFinish set) when none.
    bool DoBattleAction(CCardBattleMaster* side, bool& isFinish);

    bool DoSpecailPlaceCardAction(CCardBattleMaster* side);
    bool DoSpecailHeroAttackAction(CCardBattleMaster* side);
    bool DoMoveBackAction(CCardBattleMaster* side);
    bool DoPlaceCardAction(CCardBattleMaster* side);
    bool DoCardAttackAction1(CCardBattleMaster* side);
    bool DoHeroAttackAction(CCardBattleMaster* side);
    bool DoCardAttackAction2(CCardBattleMaster* side);
    bool DoSwitchHeroAction(CCardBattleMaster* side);
    void DoTurnFinishAction(CCardBattleMaster* side);

    static std::shared_ptr<const CBattleDesign::CardPairs> MakePairCardList();
    // The two placement tries on the side's free-cell bits (GetFreeCellBits).
    bool PlacePairedCard(CCardBattleMaster* side, std::uint32_t freeBits);
    bool PlaceStrongestCard(CCardBattleMaster* side, std::uint32_t freeBits);
    // The first skill of a hand card of type "3".
    MagicCardSkill MagicCardSkillOf(CCardHeroData& card);
    // The placement tries over the free cells sorted by number and a copy of the hand sorted
    // strongest first.
    bool PlaceBySortedHand(CCardBattleMaster* side, PosList freeCells);
    // Placement helpers over the side's free cells and its sorted hand.
    bool PlaceFrontCard(CCardBattleMaster* side, const PosList& freeCells,
                        const std::vector<CardPtr>& hand, bool onlyFront);
    bool PlaceBackCard(CCardBattleMaster* side, const PosList& freeCells,
                       const std::vector<CardPtr>& hand, bool onlyBack);
    PosPtr GetFrontPos(const PosList& freeCells);
    PosPtr GetBackPos(const PosList& freeCells);
    CardPtr GetFrontTypeCard(const std::vector<CardPtr>& hand);
    CardPtr GetBackTypeCard(const std::vector<CardPtr>& hand);
    CardPtr GetHandCard(CCardBattleMaster* side, const std::string& cardDId);
    AIActionPtr GetAttackAction(CCardBattleMaster* side, const HeroPtr& hero);
    AIActionPtr GetAttackAction1(CCardBattleMaster* side, const HeroPtr& hero);
    AIActionPtr GetAttackAction2(CCardBattleMaster* side, const HeroPtr& hero);
    int CalcActionPriorityPoint(const HeroPtr& hero, const FakeDamageList& dmgs);
    int CalcActionPriorityPoint2(const HeroPtr& hero, const std::string& skillName,
                                 const FakeDamageList& dmgs);
    // The same with the skill's row already looked up.
    int CalcActionPriorityPoint2(const HeroPtr& hero, const CCardHeroSkillDesignDataDetail* row,
                                 const FakeDamageList& dmgs);
    AIActionPtr ChooseAction(const HeroPtr& hero, std::vector<AIActionPtr> actions);

private:
    // The two step-back tries on the hero of cell 1 that may step back (null: none), as
    // DoBattleAction looks it up once for both.
    bool DoSpecailHeroAttackAction(CCardBattleMaster* side, CCardBattleHeroData* stepper);
    bool DoMoveBackAction(CCardBattleMaster* side, CCardBattleHeroData* stepper);
    // GetAttackAction2's choice, its drawn list kept in the scratch; null when none.
    const WeighedSkill* WeighSkills(CCardBattleMaster* side, const HeroPtr& hero);
    // The damage list of a skill WeighSkills has just weighed.
    FakeDamageList DrawnList(const WeighedSkill& skill);
};
