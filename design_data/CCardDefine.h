#pragma once
// CCardDefine: the named constants of cards and decks.

class CCardDefine {
public:
    static constexpr int SPEED_CARD_GROUP_MAX = 10;
    static constexpr int SPEED_CARD_GROUP_HERO = 10;
    static constexpr int SPEED_CARD_GROUP_SKILL = 10;
    static constexpr int SPEED_CARD_GROUP_ONE_CARD_MAX = 20;
    static constexpr int PRO_CARD_GROUP_MAX = 30;
    static constexpr int PRO_CARD_GROUP_MASTER = 1;
    static constexpr int PRO_CARD_GROUP_ONE_CARD_MAX = 3;
    static constexpr int CARD_UPGRADE_MAX_LEVEL = 5;
    static constexpr int CARD_COMBINE_COUNT = 3;
    static constexpr int CARD_MAX_QULITY = 3;
    static constexpr int CARD_PACK_CARD_COUNT = 4;
    // The slots of a card's star array, so the most star gems one entry can hold.
    static constexpr int STAR_SLOT_MAX = 6;

    // The card count of a speed deck.
    static int GetSpeedCardGroupMax() { return 10; }
    // The copies of one design id a speed deck may hold (the deck editor shows it).
    static int GetSpeedCardGroupOneCardMax() { return 2; }
};
