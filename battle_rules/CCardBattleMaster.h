#pragma once
// CCardBattleMaster: one side of a card battle ("blue" the player, "red" the computer):
// the summoner's HP and energy, the deck (its last element is the top card), hand and
// removed pile, the heroes on the grid and those taken off it since the side's last turn
// start, and the side's own buffs. Moves a hero on its own initiative only with a
// "SwitchHero" record in the field's queue.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardHeroData.h"
#include "battle_rules/FakeActionData.h"

class CCardBattleBuff;
class CCardBattleField;
class CCardData;

class CCardBattleMaster {
public:
    using CardPtr = std::shared_ptr<CCardHeroData>;
    using HeroPtr = std::shared_ptr<CCardBattleHeroData>;
    using BuffPtr = std::shared_ptr<CCardBattleBuff>;
    using CardList = std::vector<CardPtr>;
    using HeroList = std::vector<HeroPtr>;

    CCardBattleField* cardBattleField = nullptr;  // the owning field; not owned
    int battleType = 0;
    int masterHP = 0;
    int maxMasterHP = 0;
    int masterEnergy = 0;
    int maxMasterEnergy = 0;
    int roundEnergy = 0;  // per own pro turn; -1 fills up to the maximum
    std::string side;
    bool isAutoAction = false;
    bool isDoAction = false;
    int aiLevel = 0;
    bool roundActionStart = false;
    bool roundActionFinish = false;
    bool isUpgradeNotUseEnergy = false;
    CardList cardList;        // the deck; the last element is the top card
    CardList handCardList;    // in the order the cards came in
    CardList removeCardList;  // used magic cards, discards, heroes gone for good
    HeroList fieldCardList;
    HeroList deadFieldCardList;
    std::vector<BuffPtr> buffList;
    // The starting summoner buffs, given when the battle starts.
    std::vector<std::vector<std::string>> startBuffList;

    explicit CCardBattleMaster(CCardBattleField* cardBattleField);

    // --- Creation and the deck ---
    void InitCardList(const CardList& cards);
    void ShuffleCardList();
    CardPtr CardDataToCardHeroData(const CCardData& cardData);

    // --- Drawing (from the top of the deck) ---
    void DrawCard(int drawCount);
    void DrawCardByCardType(const std::string& cardType, int drawCount);
    void DrawCardByTypeCount(int heroCardCount, int skillCardCount, int equipCardCount);
    void ReDrawCard(const std::string& exceptCardId);
    void DrawAndPlaceMasterCard();
    CardList GetTopCardList(int cardCount);
    void UpdateTopCardList(const CardList& listCards);
    bool ReviveCard(int count);

    // --- Hand and grid ---
    bool PlaceHandCard(const std::string& cardId, int posId, int cardStatus);
    bool RemoveHandCard(const std::string& cardId);
    bool RemoveHandCardByDId(const std::string& cardDId);
    bool RemoveFieldCard(const HeroPtr& hero);
    bool RemoveFieldCard(const std::string& heroId);
    bool RemoveFieldCard(int posId);
    bool TakeBackFieldCardToHandCard(const std::string& heroId);
    bool TakeBackFieldCardToCardList(const std::string& heroId, bool toBottom);
    void MoveCardToFieldCardListFromDead(const std::string& heroId);
    void RemoveDeadStatusCards();
    void ClearDeadFieldCardList();
    void ModifyHeroPassiveRangeByDId(const std::string& cardDId, const std::string& skillRange);

    // --- Moves on the grid ---
    bool SwitchFieldCard(int posId1, int posId2);
    bool SwitchFieldCardBySkill(int posId1, int posId2);
    bool MoveCardBackToFront();
    bool MoveCardBackToBack(const std::string& cardId);
    bool RotateFieldCardBySkill_CW();
    bool RotateFieldCardBySkill_CCW();

    // --- Turn bookkeeping ---
    void RoundInit();
    void StartAction();
    void StopAction();
    bool IsStartAction() const { return roundActionStart && !roundActionFinish; }
    bool IsFinishAction() const { return roundActionFinish && !roundActionStart; }
    void CardStatusReadyToIdle();
    void CardStatusFinishToIdle();
    void CardFlagChange();
    void ResetCardAttackCount();
    void ResetCardUnderAttackCount();

    // --- Energy and summoner HP ---
    void AddEnergy(int energy);
    void UseEnergy(int energy);
    int ModifyEnergy(int energy);
    void AddMaxEnergy(int energy);
    int ModifyMaxEnergy(int maxEnergy);
    void AddHP(int hp);
    void DeductHP(int hp);
    int ModifyHP(int hp);

    // --- Conversions ---
    static HeroPtr CardHeroDataToBattleHeroData(const CCardHeroData& card);
    static CardPtr BattleHeroDataToCardHeroData(const CCardBattleHeroData& hero);

    // A hero on the field and not dead; read in place, as this runs for every hero of every
    // cell lookup.
    static bool IsLiving(const HeroPtr& hero) {
        return hero && hero->status != CCardBattleDefine::Dead;
    }

    // --- Queries ---
    int GetLeftCardCount() const { return static_cast<int>(cardList.size()); }
    int GetHandCardCount() const { return static_cast<int>(handCardList.size()); }
    int GetHeroHandCardCount();
    int GetHandCardCountByType(const std::string& cardType);
    int GetSkillHandCardCount();
    int GetSkillCardCount();
    int GetHandCardCountByDId(const std::string& cardDId);
    int GetFieldCardCount() const;
    int GetFieldCardCountByDId(const std::string& cardDId) const;
    int GetHeroCardCount();
    CardList& GetHandCardList() { return handCardList; }
    HeroList& GetFieldCardList() { return fieldCardList; }
    CardPtr GetCardFromHandCardList(const std::string& cardId);
    CardPtr GetCardFromHandCardListByDId(const std::string& cardDId);
    // The one body of each grid lookup: the list's entry of the living hero on the cell, of
    // the field hero with the id, of the dead hero with the id; null for none.
    const HeroPtr* FieldEntry(int posId) const;
    const HeroPtr* FieldEntry(const std::string& cardId) const;
    const HeroPtr* DeadFieldEntry(const std::string& cardId) const;
    HeroPtr GetHeroFromFieldCardList(int posId) { return ShareOf(FieldEntry(posId)); }
    HeroPtr GetHeroFromFieldCardList(const std::string& cardId) {
        return ShareOf(FieldEntry(cardId));
    }
    HeroPtr GetHeroFromDeadFieldCardList(const std::string& cardId) {
        return ShareOf(DeadFieldEntry(cardId));
    }
    // The same lookups without taking a share of the hero, for read-only scans.
    CCardBattleHeroData* FindFieldHero(int posId) const { return HeroOf(FieldEntry(posId)); }
    CCardBattleHeroData* FindFieldHero(const std::string& cardId) const {
        return HeroOf(FieldEntry(cardId));
    }
    CCardBattleHeroData* FindDeadFieldHero(const std::string& cardId) const {
        return HeroOf(DeadFieldEntry(cardId));
    }
    std::vector<int> GetFieldCardPosList() const;
    // The ids held by living field heroes as bits, bit n for id n (ids 0 to 31; others
    // are left out): the free-cell check reads it instead of a lookup per cell.
    std::uint32_t GetFieldCardPosBits() const;
    bool IsAllFieldCardMaxHP() const;
    std::string GetMasterCardIdFromHandCard();

    // --- The side's buffs (the buff life cycle) ---
    void InitBuffList(const std::vector<std::vector<std::string>>* buffList);
    void AddBuff(const BuffPtr& buff);
    void RemoveBuff(const BuffPtr& buff);
    void CheckMasterBuffValid();
    void CheckCardBuffValid();
    void CheckMasterBuffAfterRoundStart();
    void CheckCardBuffAfterRoundStart();
    void CheckCardBuffAfterRoundInit();
    void CheckCardBuffAfterRoundEnd();

private:
    static const HeroPtr* EntryWithId(const HeroList& list, const std::string& cardId);
    static HeroPtr ShareOf(const HeroPtr* entry) { return entry ? *entry : nullptr; }
    static CCardBattleHeroData* HeroOf(const HeroPtr* entry) {
        return entry ? entry->get() : nullptr;
    }
};

// The grid lookups are inline: the rules and the computer player ask them in every scan.

inline const CCardBattleMaster::HeroPtr* CCardBattleMaster::EntryWithId(const HeroList& list,
                                                                        const std::string& cardId) {
    const int number = CCardBattleDefine::IdNumberOf(cardId);
    for (const auto& hero : list) {
        if (hero->HasId(cardId, number)) return &hero;
    }
    return nullptr;
}

inline const CCardBattleMaster::HeroPtr* CCardBattleMaster::FieldEntry(
    const std::string& cardId) const {
    return EntryWithId(fieldCardList, cardId);
}

inline const CCardBattleMaster::HeroPtr* CCardBattleMaster::FieldEntry(int posId) const {
    for (const auto& hero : fieldCardList) {
        if (IsLiving(hero) && hero->posId == posId) return &hero;
    }
    return nullptr;
}

inline const CCardBattleMaster::HeroPtr* CCardBattleMaster::DeadFieldEntry(
    const std::string& cardId) const {
    return EntryWithId(deadFieldCardList, cardId);
}

inline std::uint32_t CCardBattleMaster::GetFieldCardPosBits() const {
    std::uint32_t bits = 0;
    for (const auto& hero : fieldCardList) {
        if (IsLiving(hero) && hero->posId >= 0 && hero->posId < 32) {
            bits |= 1u << hero->posId;
        }
    }
    return bits;
}
