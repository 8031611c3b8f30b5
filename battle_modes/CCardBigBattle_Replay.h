#pragma once
// CCardBigBattle_Replay: the whole result of one computed big battle, round by round and
// step by step, as the rules engine performed it. The engine is its only writer; the
// controller walks it to pace the playback and the view animates its entries. Entries
// point at the engine's live card objects (never copies), so a card shows its end state
// and per-hit health lives in the damage entries. Kept in memory only, never saved.
//
// Invariants as the engine writes it: a draw step holds at least one CardData; an attack
// step at least one ActionData, an attacking card's hits together and in hit order; one
// result step (no list) ends the last round.

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCardBigBattle_CardAttr;

class CCardBigBattle_Replay {
public:
    // The common base of a step's entries.
    class TData {
    public:
        virtual ~TData() = default;
    };

    // One drawn card.
    class CardData : public TData {
    public:
        explicit CardData(CCardBigBattle_CardAttr* card_) : card(card_) {}
        CCardBigBattle_CardAttr* card;
    };

    // The attacker of a hit.
    class AttackData {
    public:
        int cardRid = 0;
        CCardBigBattle_CardAttr* card = nullptr;
    };
    // The target of a hit.
    class DefenceData {
    public:
        int cardRid = 0;
        CCardBigBattle_CardAttr* card = nullptr;
    };
    // What the hit did: health taken (0 when dodged), the target's health around it, and
    // the tags "闪避", "暴击", "连击" in that order with no separator.
    class DamageData {
    public:
        int dmg = 0;
        int hpBefore = 0;
        int hpAfter = 0;
        std::string otherEffect;
    };
    // The target that died of the hit; cardRid equals the entry's defData.cardRid.
    class DeadData {
    public:
        int cardRid = 0;
        CCardBigBattle_CardAttr* card = nullptr;
    };

    // One hit of one attacking card on one target.
    class ActionData : public TData {
    public:
        AttackData atkData;
        DefenceData defData;
        DamageData dmgData;
        std::optional<DeadData> deadData;  // absent unless the target died of this hit
    };

    using TDataList = std::vector<std::unique_ptr<TData>>;
    using ActionList = std::vector<std::unique_ptr<ActionData>>;
    using CardList = std::vector<CCardBigBattle_CardAttr*>;

    // One step of one side.
    class SubRoundData {
    public:
        int roundIndex = 0;
        int iSide = 0;                  // the acting side; the winner in a result step
        int action = 0;                 // 1 draw, 2 magic, 3 melee, 4 range, 5 result
        std::optional<TDataList> list;  // absent in a result step
    };

    class RoundData {
    public:
        int roundIndex = 0;  // from 1
        std::vector<std::unique_ptr<SubRoundData>> subRoundDatas;
    };

    // Element i is round i + 1.
    std::vector<std::unique_ptr<RoundData>> roundDatas;

    CCardBigBattle_Replay() = default;
    CCardBigBattle_Replay(const CCardBigBattle_Replay&) = delete;
    CCardBigBattle_Replay& operator=(const CCardBigBattle_Replay&) = delete;

    // The round of that number; one past the last is appended (under its own number, at
    // the next free position). A number below 1 names no round: null.
    RoundData* GetRoundData(int iRound);
    // Appends a draw step with one CardData per card, in list order.
    void AddDrawCard(int iRound, int iSide, const CardList& cards);
    // Appends an attack step holding the entries in list order.
    void AddAttack(int iRound, int iSide, int iAction, ActionList ads);
    // Appends the result step: the winning side, action 5, no list.
    void AddWinLose(int iRound, int iSide);

    // ---- developer print (CDebug information lines; nothing is formatted when the gate
    // is closed) ----
    void PlayWithDebugLog() const;
    void PrintSubRoundData(const SubRoundData& data) const;
    static std::string SideString(int iSide);
    static std::string ActionString(int iAction);
    // The entries' card names joined by "|".
    static std::string CardListString(const TDataList& list);
    // "    attacker(atk:n)攻击target(hp:n)造成伤害n[(消灭)] tags".
    static std::string ActionString(const ActionData& ad);
};
