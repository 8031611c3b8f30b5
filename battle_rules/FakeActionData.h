#pragma once
// The action records: the one channel between the rules engine and the battle
// presentation. Every visible step of a battle is one FakeActionData (side, type text,
// payload); requests travel the other way in the same records. Records are shared by
// reference (the queue, the batch being played and engine objects may hold the same
// one), so they live in shared pointers. An unset text is the empty string.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "battle_rules/FakeMake.h"

class CCardHeroData;
class CCardBattleHeroData;
class CCardRewardData;

// A cell of the battle grid: a side and a position id (5 is the summoner's cell).
struct FakeGridPosition {
    std::string side;
    int index = 0;

    FakeGridPosition() = default;
    FakeGridPosition(std::string side_, int index_) : side(std::move(side_)), index(index_) {}
};
using FakeGridPositionPtr = std::shared_ptr<FakeGridPosition>;

// One element of a grid hit list: a copy of the hit cell and its damage mark
// (0 full damage, negative a weak cell).
struct FakeDeltaDamageData {
    FakeGridPosition pos;
    int deltaDamage = 0;
};

// The same flattened, for comparing hit sets entry by entry.
struct FakeDeltaDamageData2 {
    std::string side;
    int index = 0;
    int deltaDamage = 0;
    bool operator==(const FakeDeltaDamageData2&) const = default;
};

// Payload of "PlaceCard".
struct FakePlaceCardOper {
    std::string side;
    std::string cardId;
    FakeGridPositionPtr pos = MakeFake<FakeGridPosition>();
};

// Payload of "SwitchHero": the moving hero's cell and the destination.
struct FakeSwitchHeroOper {
    FakeGridPositionPtr pos1;
    FakeGridPositionPtr pos2;
};

// Payload of "SkillTips" and an element of FakeHeroDoAttackOper::tips.
// tipsType: 1 buff text, 2 debuff text, 3 HP loss, 4 HP gain.
struct FakeSkillTipsData {
    std::string side;
    std::string heroId;
    int posId = 0;
    std::string tips;
    int tipsType = 0;
};
using FakeSkillTipsDataPtr = std::shared_ptr<FakeSkillTipsData>;
using FakeSkillTipsList = std::vector<FakeSkillTipsDataPtr>;

// One hit of a hero attack on one target.
struct FakeHitData {
    int hitDmg = 0;
    int hitDmgReduce = 0;
    int hitLeech = 0;
    bool isHitCrit = false;
    bool isHitDodge = false;
};
using FakeHitDataPtr = std::shared_ptr<FakeHitData>;

// The result of an attack or card for one target.
struct FakeDamageData {
    std::string side;
    std::string heroId;
    FakeGridPositionPtr pos = MakeFake<FakeGridPosition>();
    int dmg = 0;
    int dmgReduce = 0;
    bool isDodge = false;
    std::vector<FakeHitDataPtr> hits{};
};
using FakeDamageDataPtr = std::shared_ptr<FakeDamageData>;
using FakeDamageList = std::vector<FakeDamageDataPtr>;

// Payload of "HeroDoAttack" and "HeroBackDamage". tips may be absent (null), which
// readers treat as empty.
struct FakeHeroDoAttackOper {
    std::string side;
    std::string heroId;
    std::string skillName;
    std::string popSkillName;
    bool isHit = false;
    FakeDamageList dmgs;
    std::shared_ptr<FakeSkillTipsList> tips = MakeFake<FakeSkillTipsList>();
};

// Payload of "CardDoAttack" and "CardDoAttackNoCard" (cardId is then a design id).
struct FakeCardDoAttackOper {
    std::string side;
    std::string cardId;
    FakeDamageList dmgs;
};

// Payload of "DrawCard": oper 0 opening hands and buff draws, 1 the turn draw.
struct FakeDrawCardData {
    int oper = 0;
};

struct FakeHeroUpgradeOper {
    std::string side;
    std::string heroId;
    bool isConfirm = false;
};

struct FakeHeroSummonOper {
    std::string side;
    std::string heroId;
    std::string supperCardId;
    bool isConfirm = false;
};

struct FakeHeroReviveOper {
    std::string side;
    std::string heroId;
    std::string passiveSkillName;
    FakeGridPositionPtr pos = MakeFake<FakeGridPosition>();
};

// Payload of "RoundStepChange"; round carries the field's turn counter.
struct FakeRoundStepData {
    std::string side;
    int round = 0;
    int step = 0;
};

struct FakeErrorTipsData {
    int errorCode = 0;
};

// Payload of "BattleResult"; rewards is absent when the computer won.
struct FakeRewards {
    std::shared_ptr<std::vector<std::shared_ptr<CCardRewardData>>> rewards;
};

// The payload of a record; the type text alone decides which alternative a reader expects.
using FakeActionValue =
    std::variant<std::monostate, std::shared_ptr<FakePlaceCardOper>,
                 std::shared_ptr<FakeSwitchHeroOper>, std::shared_ptr<FakeHeroDoAttackOper>,
                 std::shared_ptr<FakeCardDoAttackOper>, std::shared_ptr<FakeDrawCardData>,
                 std::shared_ptr<FakeHeroUpgradeOper>, std::shared_ptr<FakeHeroSummonOper>,
                 std::shared_ptr<FakeHeroReviveOper>, std::shared_ptr<FakeRoundStepData>,
                 std::shared_ptr<FakeErrorTipsData>, std::shared_ptr<FakeSkillTipsData>,
                 std::shared_ptr<FakeRewards>>;

// The record types. Each is one entry here, which gives the enumeration and its type text.
#define FAKE_ACTION_KINDS(X) \
    X(PlaceCard)             \
    X(SwitchHero)            \
    X(HeroDoAttack)          \
    X(HeroBackDamage)        \
    X(CardDoAttack)          \
    X(CardDoAttackNoCard)    \
    X(TurnFinish)            \
    X(EndAction)             \
    X(DrawCard)              \
    X(HeroUpgrade)           \
    X(HeroSummon)            \
    X(BattleResult)          \
    X(HeroRevive)            \
    X(RoundStepChange)       \
    X(ErrorTips)             \
    X(SkillTips)

#define FAKE_ACTION_KIND_ENTRY(name) name,
// none: a type text that names no record type.
enum class FakeActionKind : unsigned char { none, FAKE_ACTION_KINDS(FAKE_ACTION_KIND_ENTRY) };
#undef FAKE_ACTION_KIND_ENTRY

#define FAKE_ACTION_KIND_TEXT(name) #name,
inline constexpr std::string_view kFakeActionKindNames[] = {
    "", FAKE_ACTION_KINDS(FAKE_ACTION_KIND_TEXT)};
#undef FAKE_ACTION_KIND_TEXT

// The type text of a kind; "" for none.
constexpr std::string_view FakeActionKindName(FakeActionKind kind) {
    return kFakeActionKindNames[static_cast<std::size_t>(kind)];
}
// The kind a type text names; none for any other text.
constexpr FakeActionKind FakeActionKindOf(std::string_view type) {
    for (std::size_t i = 1; i < std::size(kFakeActionKindNames); ++i) {
        if (kFakeActionKindNames[i] == type) return static_cast<FakeActionKind>(i);
    }
    return FakeActionKind::none;
}

// The envelope of every record. `type` is the record's type text; the builders also
// store its kind, and a record made with the text alone is told by the text.
struct FakeActionData {
    std::string side;
    std::string type;
    FakeActionValue value;
    FakeActionKind kind = FakeActionKind::none;

    FakeActionKind Kind() const {
        return kind != FakeActionKind::none ? kind : FakeActionKindOf(type);
    }

    bool HasValue() const { return !std::holds_alternative<std::monostate>(value); }
    // The payload when it is of record type T, else null.
    template <typename T>
    std::shared_ptr<T> GetValue() const {
        const auto* held = std::get_if<std::shared_ptr<T>>(&value);
        return held ? *held : nullptr;
    }
};
using FakeActionDataPtr = std::shared_ptr<FakeActionData>;
using FakeActionList = std::vector<FakeActionDataPtr>;

// View records handed to the screens (never queued).

struct FakeCardData {
    std::string cardId;
    std::string imageId;
    std::shared_ptr<CCardHeroData> pLogicCardData;
    std::string side;

    FakeCardData() = default;
    explicit FakeCardData(const std::shared_ptr<CCardHeroData>& card);
    static std::shared_ptr<FakeCardData> From(const std::shared_ptr<CCardHeroData>& card);
};

struct FakeHeroData {
    std::string heroId;
    std::string imageId;
    std::string job;
    std::shared_ptr<CCardBattleHeroData> pLogicHeroData;

    FakeHeroData() = default;
    explicit FakeHeroData(const std::shared_ptr<CCardBattleHeroData>& hero);
    static std::shared_ptr<FakeHeroData> From(const std::shared_ptr<CCardBattleHeroData>& hero);
};

struct FakeMasterPosition {
    std::string side;
};

// Summoner snapshot; in a pro battle maxEnergy carries the current energy.
struct FakeMasterData {
    std::shared_ptr<FakeMasterPosition> pos = std::make_shared<FakeMasterPosition>();
    int cardGroupCount = 0;
    int maxHp = 0;
    int hp = 0;
    int maxEnergy = 0;
    int energy = 0;
};

// Lookup keys of CCardBattleField::GetCard and GetHero.
struct FakeCardParam {
    std::string side;
    std::string cardId;
};

struct FakeHeroParam {
    std::string side;
    std::string heroId;
};

// Declared by the record family; nothing builds or reads them.
struct FakeCardPosition {
    std::string side;
    int index = 0;
};

struct FakeCardSkillData {
    std::string skillName;
    int skillLevel = 0;
    int skillAtk = 0;
    std::string skillRange;
    int skillCost = 0;
};

struct FakeHeroAtkChangeData {
    std::string side;
    std::string heroId;
    bool isUp = false;
    int changeAtk = 0;
};

struct FakeHeroHpChangeData {
    std::string side;
    std::string heroId;
    bool isUp = false;
    int changeHP = 0;
};
