#pragma once
// The big battle's rules engine: the player's whole eligible collection (side 0, blue)
// against a big-battle stage's enemy group (side 1, red), computed to its end in one call
// and written into a replay record that the view only plays back. Separate from the grid
// battle rules: it shares with them only the enemy card-list builders and CCardHeroData.
//
// Every random choice goes through the process-wide generator, in this order:
//   drawing   Range(1, 4), repeated until that type's pile is not empty; then
//             Range(0, pile size) for the card taken
//   attacking RandomTrueFalse(critical, 1), then RandomTrueFalse(doubleAttack, 1), once
//             per attacking card
//   target    Range(0, list size) when no card of a list is injured (melee list first,
//             then range list); Range(0, 2) when both or neither candidate is injured
//   hit       RandomTrueFalse(dodge, 1), once per hit, after the target
// Damage arithmetic is single precision in that order (see LogicAttack).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle_modes/CCardBigBattle_Replay.h"

class CCardHeroData;

// One card copy in the big battle; copies of one card are separate objects.
class CCardBigBattle_CardAttr {
public:
    enum CardType { MELEE = 1, RANGE = 2, MAGIC = 3 };

    int Rid = 0;      // run id: the number of cards registered before it
    std::string Did;  // design id
    CardType cardType = MELEE;
    int hp = 0;     // current health
    int maxHp = 0;  // health at creation
    int atk = 0;
    bool injured = false;  // set by the first hit it does not dodge; never reset
    int iSide = 0;         // 0 blue, 1 red
};

// One side's summoner attributes in the big battle, made from its "团战" star gems.
class CCardBigBattle_MasterAttr {
public:
    float critical = 0;                     // chance, 0.15 = 15 %
    float dodge = 0;                        // chance
    float resistence = 0;                   // fraction of attack the side's cards shrug off
    float leech = 0;                        // never set or read
    float strikeBack = 0;                   // never set or read
    float doubleAttack = 0;                 // chance
    float magicCardAdd = 0;                 // attack added to every magic card of the side
    std::vector<std::string> xmangEquiped;  // the applied gems' ids, in text order

    // Applies one star gem; a gem without a row, or not of "团战", changes nothing. Param2
    // must be an integer text (a design-data error otherwise ends the operation).
    void AddAttrWithXMangDid(const std::string& did);
    // Developer log "团战属性: 暴{0} 连{1} 减{2} 闪{3} 魔{4}".
    void Dump() const;
};

// What the engine hands its owner while it builds the sides. The controller implements
// it; the engine sits below the screens and knows no more of its owner than this.
class CCardBigBattle_LogicHost {
public:
    virtual ~CCardBigBattle_LogicHost() = default;
    // The card data behind the card of that run id, where the view finds the card faces.
    virtual void AddCardHeroData(int Rid, std::shared_ptr<CCardHeroData> heroData) = 0;
};

class CCardBigBattle_Logic {
public:
    using CardList = std::vector<CCardBigBattle_CardAttr*>;
    // One side's lists indexed by card type 0 to 3; list 0 stays empty.
    using SideCards = std::array<CardList, 4>;

    static constexpr int ACT_DRAW_CARD = 1;
    static constexpr int ACT_MAGIC_ATTACK = 2;
    static constexpr int ACT_MELEE_ATTACK = 3;
    static constexpr int ACT_RANGE_ATTACK = 4;
    static constexpr int ACT_WINLOSE = 5;
    static constexpr int TYPE_MELEE = 1;
    static constexpr int TYPE_RANGE = 2;
    static constexpr int TYPE_MAGIC = 3;

    static constexpr int MAX_ROUND = 100;
    static constexpr int MAX_BATING_CARD = 20;     // field cards per side
    static constexpr int MAX_HITS_PER_CARD = 100;  // hits of one attacking card

    CCardBigBattle_LogicHost* pBigBattle = nullptr;  // the owning controller (may be null)
    int gkaIndex = 0;
    std::vector<int> origCardPileSize;  // each side's pile size after building, blue first
    std::unique_ptr<CCardBigBattle_Replay> replay;      // made by RunUntilFinish
    std::vector<CCardBigBattle_MasterAttr> sideMaster;  // by side
    // Every card of both sides, indexed by run id (run ids are dense from 0); the dead
    // stay. Piles, fields and the record point into it.
    std::vector<std::unique_ptr<CCardBigBattle_CardAttr>> allCards;
    std::vector<SideCards> sideSpareCards;   // the piles, by side
    std::vector<SideCards> sideBatingCards;  // the fields, by side, each in draw order
    int iRound = 0;                          // the round being computed; 0 before the first

    CCardBigBattle_Logic();
    CCardBigBattle_Logic(const CCardBigBattle_Logic&) = delete;
    CCardBigBattle_Logic& operator=(const CCardBigBattle_Logic&) = delete;

    // Stores the stage and builds blue, then red.
    void Init(int gkaIndex);
    // Computes the whole battle into a new record, then drops the side lists (the piles
    // and fields hold no sides afterwards; cards and attribute sets stay).
    void RunUntilFinish();
    // The card of that run id, or null.
    CCardBigBattle_CardAttr* GetCardAttr(int Rid) const;
    // The side's attribute set, or null for a side that does not exist.
    CCardBigBattle_MasterAttr* GetMasterAttr(int iSide);

    // ---- steps ----
    void InitBlueData();
    void InitRedData();
    // A magic card (type "3") attacks with its card quality plus the side's magicCardAdd,
    // cut toward zero; any other card with its attack value.
    int UtilCalcAtk(int iSide, CCardHeroData& heroData);
    static int UtilFlipSide(int iSide) { return iSide == 0 ? 1 : 0; }
    // The first injured card of the side's field list of that type, else a random one;
    // null for an empty list.
    CCardBigBattle_CardAttr* UtilGetInjured(int iSide, int iType);
    // The melee or the range candidate: the injured one when exactly one is, else by chance.
    CCardBigBattle_CardAttr* UtilGetInjured(int iSide);
    int UtilGetBatingCount(int iSide) const;
    int UtilGetSpareCount(int iSide) const;
    void LogicDrawCard(int iSide);
    void LogicAttack(int iSide, int iType, int iAction);
    void LogicRemoveCards(int iSide, int iType);
    void LogicWin(int iSide);

private:
    // Registers a built card under the next run id and puts it in its side's pile; a card
    // whose type is not melee, range or magic is logged and left out.
    void AddToPile(int iSide, std::shared_ptr<CCardHeroData> heroData);
    SideCards* Spare(int iSide);
    SideCards* Bating(int iSide);
    const SideCards* Spare(int iSide) const;
    const SideCards* Bating(int iSide) const;
};
