/*
 * Wraps a battle card or hero in a view record that shares the object and copies its ids.
 */
#include "battle_rules/FakeActionData.h"

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardHeroData.h"

FakeCardData::FakeCardData(const std::shared_ptr<CCardHeroData>& card) : pLogicCardData(card) {
    // A null card still yields a record, with empty ids.
    if (card) {
        cardId = card->cardId;
        imageId = card->cardDId;
    }
}

std::shared_ptr<FakeCardData> FakeCardData::From(const std::shared_ptr<CCardHeroData>& card) {
    return std::make_shared<FakeCardData>(card);
}

FakeHeroData::FakeHeroData(const std::shared_ptr<CCardBattleHeroData>& hero)
    : pLogicHeroData(hero) {
    if (hero) {
        // Copied once, so later changes to the hero's ids do not show here.
        heroId = hero->cardId;
        imageId = hero->cardDId;
    }
}

std::shared_ptr<FakeHeroData> FakeHeroData::From(const std::shared_ptr<CCardBattleHeroData>& hero) {
    return std::make_shared<FakeHeroData>(hero);
}
