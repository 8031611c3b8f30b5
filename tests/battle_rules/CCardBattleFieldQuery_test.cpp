/*
 * Checks what CCardBattleField answers about a running battle: who stands where, and which cells,
 * moves, skills and cards are open to a side. The fixture fills the design tables, builds both
 * sides and starts blue's action turn; the tests then set heroes, hand cards, energy and flags
 * directly and compare the answers. Tables of cases call Start again before a case, so nothing set
 * by the case before it carries over. Cell lists are compared as text such as "b2 b1", so the
 * order of the cells is checked along with their presence.
 */
#include <gtest/gtest.h>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleFieldRules.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardErrorCode.h"
#include "core/CDebug.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/BattleTestKit.h"
#include "tests/battle_rules/kit/HandBuiltField.h"

namespace {

using battle_test::AttackSkill;
using battle_test::CardRow;
using battle_test::Cell;
using battle_test::HeroCard;
using battle_test::PosText;
using battle_test::SkillRow;
using HeroPtr = CCardBattleField::HeroPtr;
using CardPtr = CCardBattleField::CardPtr;

// Builds a level 1 row of type "skill", with power and duration fixed because these tests look at
// who may be targeted, not at numbers. The behaver string is what decides which buffs conflict: 护盾
// and 铁壁 carry two different damage-reduction behavers and still exclude each other, while 怒吼 with
// its attack behaver conflicts with neither.
std::shared_ptr<CCardHeroSkillDesignDataDetail> BuffSkill(const char* name, const char* damageType,
                                                          const char* range, const char* behaver,
                                                          const char* cost = "") {
    return SkillRow({{"SkillName", name},
                     {"SkillLevel", "1"},
                     {"SkillType", "skill"},
                     {"SkillDamageType", damageType},
                     {"SkillRange", range},
                     {"SkillPowAtk", "100"},
                     {"SkillCost", cost},
                     {"BehaverType", behaver},
                     {"BehaverRound", "1"},
                     {"Finish", "1"}});
}

// The card refers to its skill by name through SkillConf1, so a row for that skill has to be added
// to the tables as well.
std::shared_ptr<CCardDesignDataDetail> MagicCard(const char* id, const char* skill) {
    return CardRow({{"CardId", id},
                    {"Type", "3"},
                    {"Quality", "1"},
                    {"MaxLevel", "1"},
                    {"AttrLv1", "0,5"},
                    {"SkillConf1", skill},
                    {"Finish", "1"}});
}

// A running battle in the blue side's action turn, with heroes and hand cards put in
// place by hand; blue holds 3 energy.
class QueryTest : public ::testing::Test {
public:
    void SetUp() override {
        // The standard tables come first and the rows below add to them. Cards 1003, 2003, 3001,
        // 5001 and 8001 and the skills 斩击, 射击, 火球 and 旋风斩 are used by the tests but not defined
        // here, so they come from this call.
        tables.Standard();
        // A front hero with a plain hit, a costly skill and a shield.
        tables.Card(HeroCard("1500", "1", "1", "20,6", "", "", "斩击,重击,护盾"));
        // One hero with a reaping skill and one with a heal, for the rules that depend on the
        // skill's damage type or on the kind of target.
        tables.Card(HeroCard("1600", "1", "1", "20,6", "", "", "收割斩"));
        tables.Card(HeroCard("1700", "2", "1", "20,6", "", "", "治疗"));
        // Cost 2 against the fixture's 3 energy: payable once, but short as soon as 2 are already
        // reserved. Its type is "skill" where the plain hits are "normal", which is what brings
        // silence, use limits and the skill bar into play.
        tables.Skill(
            AttackSkill("重击", "1", "skill", "normal_dmg", "melee", "150", "0", "0", "", "", "2"));
        tables.Skill(BuffSkill("护盾", "support", "any_self", "hero_add_dmg_reduce"));
        tables.Skill(AttackSkill("收割斩", "1", "normal", "normal_dmg", "melee"));
        tables.Skill(AttackSkill("治疗", "1", "normal", "heal", "any_self"));
        // Buff rows the heroes of the examples carry.
        tables.Skill(BuffSkill("沉默光环", "support", "self", "passive_silence_front"));
        // Held through GiveBuff to block 护盾 and 守护, whose behaver falls into the same group.
        tables.Skill(BuffSkill("铁壁", "support", "self", "hero_add_dmg_reduce_per"));
        tables.Skill(BuffSkill("怒吼", "support", "self", "hero_add_atk"));
        // Magic cards: a summoner strike, a heal, a shield for the own heroes.
        tables.Card(MagicCard("3002", "天雷"));
        tables.Card(MagicCard("3003", "治愈"));
        tables.Card(MagicCard("3004", "守护"));
        // Aimed at the enemy summoner, so it is usable with no hero on the field, and costs 2, so
        // an energy of 1 refuses it.
        tables.Skill(AttackSkill("天雷", "1", "magic", "direct_dmg", "enemy_master", "100", "0",
                                 "0", "", "", "2"));
        tables.Skill(AttackSkill("治愈", "1", "magic", "heal", "any_self"));
        tables.Skill(BuffSkill("守护", "support", "any_self", "hero_add_dmg_reduce"));
        // Tests that never call Start themselves therefore run on the type 1 grid.
        Start(1);
    }

    // Type 1 is the speed battle with cells 1 and 2 on a side, type 2 the pro battle with cells 1
    // to 5, where 5 is the summoner's. The sides are made before the turn is started on them. It
    // can be called repeatedly within a test; heroes and cards obtained earlier belong to the
    // former battle and must be fetched anew.
    void Start(int type) {
        battle_test::MakeSides(field, type, {.hp = 5, .maxEnergy = 3, .energy = 3});
        battle_test::StartBlueAction(field);
    }

    // The lookup result is dereferenced, so the name must be blue or red in some spelling. Tests
    // for an unknown side such as "green" call the field directly.
    CCardBattleMaster& Master(const std::string& side) { return *field.GetMasterBySide(side); }

    // did is the CardId of a table row. The queries want the cardId of the dealt card instead,
    // which tells two cards of the same row apart.
    CardPtr Hand(const std::string& side, const char* did) {
        return battle_test::DealToHand(field, Master(side), did);
    }

    // The cell text carries the side as well as the number, so "r2" deals the card to red's hand
    // and plays it onto red's cell 2.
    HeroPtr Place(const char* cell, const char* did) {
        CardPtr card = Hand(Cell(cell)->side, did);
        HeroPtr hero = battle_test::PlayOnto(field, cell, card->cardId);
        // Full health by default, which makes a heal pointless until a test lowers hp or raises
        // the maximum.
        hero->hp = hero->maxHp = 30;
        return hero;
    }

    // A buff of the named row held by the hero, without its effect.
    void GiveBuff(const HeroPtr& hero, const char* skillName) {
        auto buff =
            std::make_shared<CCardBattleBuff>(&field, hero->side, hero->cardId, skillName, 1, 3);
        // Put straight onto the list, so what reacts are checks that read the held buffs, such as
        // silence and buff conflicts.
        hero->buffList.push_back(buff);
    }

    // Members are built in order and destroyed in reverse, so the tables exist before the field
    // and outlast the heroes and buffs it holds.
    battle_test::FixtureTables tables;
    CCardBattleField field;
};

// --- Lookups and lists ---

TEST_F(QueryTest, SidesAreFoundByNameWithoutRegardToCase) {
    CCardBattleMaster* blue = field.blueBattleMaster.get();
    CCardBattleMaster* red = field.redBattleMaster.get();
    // With a missing side the rows below that expect it would match a failed lookup and pass for
    // the wrong reason.
    ASSERT_TRUE(blue && red);
    // The wrong names differ by one character in length or by one letter, so a match on the first
    // letter or the length alone fails. The names are std::string because "red\0" must keep its
    // fourth character; as a C string it would equal "red". The literal after \x05 is split since
    // d is a hex digit and would otherwise join the escape.
    const struct {
        std::string name;
        CCardBattleMaster* side;
    } cases[] = {
        {"blue", blue},
        {"Blue", blue},
        {"BLUE", blue},
        {"bLuE", blue},
        {"red", red},
        {"RED", red},
        {"Red", red},
        {"reD", red},
        {"", nullptr},
        {"blu", nullptr},
        {"bluee", nullptr},
        {"blue ", nullptr},
        {"re", nullptr},
        {"redd", nullptr},
        {"rad", nullptr},
        {"blve", nullptr},
        {"b\x02ue", nullptr},
        {"r\x05"
         "d",
         nullptr},
        {std::string("red\0", 4), nullptr},
        {"green", nullptr},
    };
    for (const auto& c : cases) {
        // Compares addresses, so the lookup must return the field's own side object.
        EXPECT_EQ(field.GetMasterBySide(c.name), c.side) << c.name;
    }
}

// Blue's heroes are placed back cell first and one of red's is dead, so counting, listing and
// finding by cell or id each have something to tell apart.
TEST_F(QueryTest, LookupsCountLivingHeroesAndHandOutTheSidesOwnLists) {
    Place("b2", "2003");
    Place("b1", "1003");
    HeroPtr red = Place("r1", "1003");
    HeroPtr dead = Place("r2", "1003");
    dead->status = CCardBattleDefine::Dead;
    CardPtr card = Hand("blue", "3001");
    // The card group is a list of its own: the card dealt to the hand above is not part of the
    // count of 2 expected below.
    Master("blue").cardList = {std::make_shared<CCardHeroData>("", "1003"),
                               std::make_shared<CCardHeroData>("", "1003")};

    EXPECT_EQ(field.GetHeroCount("blue"), 2);
    // Red has two heroes on its list, but r2 is dead and does not count.
    EXPECT_EQ(field.GetHeroCount("red"), 1);
    EXPECT_EQ(field.GetHeroCount("green"), 0);
    EXPECT_EQ(field.GetHeroCountByDId("1003", ""), 2);
    EXPECT_EQ(field.GetHeroCountByDId("1003", "red"), 1);
    EXPECT_EQ(field.GetHeroCountByDId("2003", "blue"), 1);
    EXPECT_EQ(field.GetHeroCountByDId("1003", "green"), 0);
    EXPECT_EQ(field.GetCardGroupCount("blue"), 2);
    EXPECT_EQ(field.GetCardGroupCount("green"), 0);

    // The lists are the sides' own, dead entries included.
    EXPECT_EQ(&field.GetHeroList("red"), &Master("red").fieldCardList);
    // Two entries against a living count of 1, so a caller walking this list has to check the
    // status of what it finds.
    EXPECT_EQ(field.GetHeroList("red").size(), 2u);
    EXPECT_EQ(&field.GetCardList("BLUE"), &Master("blue").handCardList);
    // An unknown side gives an empty list, so a caller can loop over the result without testing
    // the side first.
    EXPECT_TRUE(field.GetHeroList("green").empty());
    EXPECT_TRUE(field.GetCardList("green").empty());

    EXPECT_EQ(field.GetCard("blue", card->cardId), card);
    EXPECT_EQ(field.GetCard(FakeCardParam{"blue", card->cardId}), card);
    // The id exists but in the other side's hand; the lookup does not cross sides.
    EXPECT_EQ(field.GetCard("red", card->cardId), nullptr);
    // A dead hero is found by id but does not stand on its cell.
    EXPECT_EQ(field.GetHero("red", 2), nullptr);
    EXPECT_EQ(field.GetHero("red", dead->cardId), dead);
    EXPECT_EQ(field.GetHero(Cell("r1").get()), red);

    // Occupied cells: blue's in grid-list order, then red's; the dead one is left out.
    EXPECT_EQ(PosText(field.GetCardOccupyPosList()), "b2 b1 r1");
}

// The energies 4 and 7 show the rule: type 1 reports a maximum of 7 as stored, type 2 reports 4,
// the energy at hand. Health, maximum health, energy and group count all get different numbers, so
// a mixed-up field cannot pass.
TEST_F(QueryTest, MasterDataShowsTheCurrentEnergyAsMaximumInTheProBattle) {
    struct Case {
        int type;
        int wantMaxEnergy;
    };
    for (const Case& c : {Case{1, 7}, Case{2, 4}}) {
        SCOPED_TRACE(c.type);
        Start(c.type);
        // Taken after Start, which sets the sides up again for the new battle type.
        CCardBattleMaster& red = Master("red");
        red.masterHP = 3;
        red.maxMasterHP = 9;
        red.masterEnergy = 4;
        red.maxMasterEnergy = 7;
        red.cardList = {std::make_shared<CCardHeroData>("", "1003")};
        const auto data = field.GetMasterData("red");
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->pos->side, "red");
        EXPECT_EQ(data->cardGroupCount, 1);
        EXPECT_EQ(data->hp, 3);
        EXPECT_EQ(data->maxHp, 9);
        EXPECT_EQ(data->energy, 4);
        EXPECT_EQ(data->maxEnergy, c.wantMaxEnergy);
    }
    // Unlike the list queries, this one answers an unknown side with null, so its result needs a
    // check before use.
    EXPECT_EQ(field.GetMasterData("green"), nullptr);
}

// One hero is walked through its states. Idle and Finish show the buffs, Ready hides them, and a
// reviving hero hides them even when its status is Idle.
TEST_F(QueryTest, BuffListOnlyForHeroesThatAreUp) {
    HeroPtr hero = Place("b1", "1003");
    GiveBuff(hero, "怒吼");
    const std::string id = std::to_string(hero->buffList.front()->buffId);
    // One inner list per buff: the skill name, then the buff's id as text.
    const std::vector<std::vector<std::string>> want{{"怒吼", id}};
    EXPECT_EQ(field.GetHeroBuffList("blue", hero->cardId), want);
    hero->status = CCardBattleDefine::Finish;
    EXPECT_EQ(field.GetHeroBuffList("blue", hero->cardId), want);
    hero->status = CCardBattleDefine::Ready;
    EXPECT_TRUE(field.GetHeroBuffList("blue", hero->cardId).empty());
    // Back to a status that shows buffs, so the empty answer below comes from the revive flag
    // alone.
    hero->status = CCardBattleDefine::Idle;
    hero->reviveFlag = true;
    EXPECT_TRUE(field.GetHeroBuffList("blue", hero->cardId).empty());
    EXPECT_TRUE(field.GetHeroBuffList("red", hero->cardId).empty());
}

// --- Placement ---

TEST_F(QueryTest, PlacementCellsFollowTheGridsIdOrder) {
    // An occupied cell drops out without disturbing the order of the rest: the pro order 1 5 3 4 2
    // with b1 and b3 taken leaves b5 b4 b2. Energy 0 is enough to place a hero, -1 is not. The
    // summoner card is answered with b5 in every case here, even when b5 is taken or the energy is
    // negative, because this query leaves those refusals to IsCardCanPlace.
    struct Case {
        const char* what;
        int type;
        std::vector<const char*> occupied;
        const char* did;
        int energy;
        const char* want;
    };
    const Case cases[] = {
        {"speed, empty", 1, {}, "1003", 0, "b1 b2"},
        {"speed, front taken", 1, {"b1"}, "2003", 3, "b2"},
        {"speed, full", 1, {"b1", "b2"}, "1003", 3, ""},
        {"super card", 1, {"b2"}, "5001", 3, "b1"},
        {"pro order 1 5 3 4 2", 2, {"b1", "b3"}, "1003", 3, "b5 b4 b2"},
        {"summoner card on a taken cell", 2, {"b5"}, "8001", 3, "b5"},
        {"summoner card with negative energy", 2, {}, "8001", -1, "b5"},
        {"negative energy", 1, {}, "1003", -1, ""},
        {"magic card", 1, {}, "3001", 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.type);
        for (const char* cell : c.occupied) Place(cell, "1003");
        // Set after the heroes are in place, so the query sees exactly this energy.
        Master("blue").masterEnergy = c.energy;
        CardPtr card = Hand("blue", c.did);
        EXPECT_EQ(PosText(field.GetCanPlaceGrids("blue", card->cardId)), c.want);
    }
    // An id that is not in the hand and a side that does not exist both give an empty list.
    EXPECT_TRUE(field.GetCanPlaceGrids("blue", "999").empty());
    EXPECT_TRUE(field.GetCanPlaceGridsBySide("green", false).empty());

    // A dead hero's cell is free again; the other side's heroes hold none of ours.
    Start(2);
    // Of the order 1 5 3 4 2 only cell 4 is held by a living blue hero, so 1 5 3 2 remain; the
    // dead hero on b3 and red's hero on r1 do not matter.
    Place("b3", "1003")->status = CCardBattleDefine::Dead;
    Place("b4", "1003");
    Place("r1", "1003");
    Master("blue").masterEnergy = 3;
    EXPECT_EQ(PosText(field.GetCanPlaceGridsBySide("blue", false)), "b1 b5 b3 b2");
    EXPECT_EQ(PosText(field.GetCanPlaceGridsBySide("BLUE", false)), "b1 b5 b3 b2");
}

// The cell numbers of a cell list as bits.
std::uint32_t BitsOf(const CCardBattlePosDefine::PosList& cells) {
    // Bit n stands for cell number n, so bit 0 stays clear on grids that count from 1. The order
    // of the list is lost here; the placement test above checks that.
    std::uint32_t bits = 0;
    // The shift is defined for numbers 0 to 31 only, which the end of the next test checks for
    // both grids.
    for (const auto& cell : cells) bits |= 1u << cell->index;
    return bits;
}

// The free cells exist in two forms, as bits and as a list, and both must follow the same rules
// for occupants and energy. With b1 and b3 taken on the pro grid, cells 2, 4 and 5 stay free: 4 +
// 16 + 32 = 52.
TEST_F(QueryTest, PlaceGridBitsAndRecordsAgreeWithTheFreeCellList) {
    struct Case {
        const char* what;
        int type;
        std::vector<const char*> occupied;
        int energy;
        std::uint32_t wantBits;
    };
    const Case cases[] = {
        {"speed, empty", 1, {}, 0, 1u << 1 | 1u << 2},
        {"speed, front taken", 1, {"b1"}, 3, 1u << 2},
        {"speed, full", 1, {"b1", "b2"}, 3, 0},
        {"pro, two taken", 2, {"b1", "b3"}, 3, 1u << 2 | 1u << 4 | 1u << 5},
        {"negative energy", 1, {}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.type);
        for (const char* cell : c.occupied) Place(cell, "1003");
        Master("blue").masterEnergy = c.energy;
        EXPECT_EQ(field.GetFreeCellBits(Master("blue")), c.wantBits);
        EXPECT_EQ(BitsOf(field.GetCanPlaceGridsBySide("blue", false)), c.wantBits);
        EXPECT_EQ(BitsOf(field.GetCanPlaceGridsBySide("BLUE", false)), c.wantBits);
        for (const auto& cell : field.GetCanPlaceGridsBySide("blue", false)) {
            // The grid's own record of the cell.
            const auto* own = CCardBattlePosDefine::FindPosParam(c.type, "blue", cell->index);
            ASSERT_NE(own, nullptr);
            // Compares the pointers, so a copy with the same side and number would not do: the
            // list must hand out the shared grid record.
            EXPECT_EQ(*own, cell);
        }
    }
    // A dead hero's cell is free again; the other side's heroes hold none of ours.
    Start(2);
    Place("b3", "1003")->status = CCardBattleDefine::Dead;
    Place("b4", "1003");
    Place("r1", "1003");
    Master("blue").masterEnergy = 3;
    // Only b4 is held by a living blue hero, so the bits are 2 + 4 + 8 + 32 = 46.
    EXPECT_EQ(field.GetFreeCellBits(Master("blue")), 1u << 1 | 1u << 2 | 1u << 3 | 1u << 5);
    EXPECT_EQ(BitsOf(field.GetCanPlaceGridsBySide("blue", false)),
              1u << 1 | 1u << 2 | 1u << 3 | 1u << 5);
    EXPECT_TRUE(field.GetCanPlaceGridsBySide("green", false).empty());

    // The computer player takes no free bit for no free cell: every grid's cell numbers fit.
    for (int type : {1, 2}) {
        // A cell number of 32 or more would shift past the 32-bit word and could not be told from
        // a missing cell. A new grid has to stay within this range.
        for (int posId : CCardBattlePosDefine::GetBattlePosIdListConfig(type)) {
            EXPECT_TRUE(posId >= 0 && posId < 32) << type << ": " << posId;
        }
    }
}

// This is the stricter question compared with the list of free cells: it also asks for the turn,
// refuses super cards outright, and holds the summoner card to the energy rule.
TEST_F(QueryTest, CardCanPlaceNeedsTheTurnEnergyAndACell) {
    Start(2);
    Place("b5", "1003");
    CardPtr summoner = Hand("blue", "8001");
    CardPtr hero = Hand("blue", "1003");
    CardPtr super = Hand("blue", "5001");
    CardPtr magic = Hand("blue", "3001");
    EXPECT_TRUE(field.IsCardCanPlace("blue", summoner->cardId));  // whatever stands there
    EXPECT_TRUE(field.IsCardCanPlace("blue", hero->cardId));
    // Free cells are available, and GetCanPlaceGrids lists them for this card, but a super card is
    // not placed this way.
    EXPECT_FALSE(field.IsCardCanPlace("blue", super->cardId));
    EXPECT_FALSE(field.IsCardCanPlace("blue", magic->cardId));
    EXPECT_FALSE(field.IsCardCanPlace("blue", "999"));
    EXPECT_TRUE(field.IsAnyCardCanPlace("blue"));

    // Placing costs nothing, yet a side in debt may not place. The limit lies between -1 and 0, as
    // the check at 0 below shows.
    Master("blue").masterEnergy = -1;
    EXPECT_FALSE(field.IsEnoughEnergyPlaceCard(&Master("blue")));
    EXPECT_FALSE(field.IsCardCanPlace("blue", summoner->cardId));
    EXPECT_FALSE(field.IsCardCanPlace("blue", hero->cardId));
    // The same refusal with its reason: IsCardCanUse tells lack of energy apart from the general
    // -1.
    EXPECT_EQ(field.IsCardCanUse("blue", hero->cardId), CCardErrorCode::NOT_ENOUGH_ENERGY);
    EXPECT_FALSE(field.IsAnyCardCanPlace("blue"));
    Master("blue").masterEnergy = 0;
    EXPECT_TRUE(field.IsEnoughEnergyPlaceCard(&Master("blue")));

    // Not red's turn.
    CardPtr redCard = Hand("red", "1003");
    // The card itself could be placed; it is refused because blue is acting.
    EXPECT_FALSE(field.IsCardCanPlace("red", redCard->cardId));
    battle_test::LogLevelScope level(1);
    // Opened just before the call with the unknown side, since that refusal must also leave a
    // message in the log.
    CDebug::Capture capture;
    EXPECT_FALSE(field.IsCardCanPlace("green", "1"));
    EXPECT_TRUE(capture.Contains("cardBattleMaster is not exist. side=green")) << capture.Text();
}

// --- Movement ---

TEST_F(QueryTest, MoveTargetsAreFreeCellsOrMovableNeighbours) {
    // A cell is a target when it is a neighbour and either free or held by an own hero who can
    // still take part in a swap.
    HeroPtr front = Place("b1", "1003");
    EXPECT_EQ(PosText(field.GetCanSwitchGrids("blue", front->cardId)), "b2");
    EXPECT_TRUE(field.IsHeroCanMove("blue", front->cardId));
    HeroPtr back = Place("b2", "2003");
    // The neighbour has not acted yet, so moving there means changing places and the cell stays a
    // target.
    EXPECT_EQ(PosText(field.GetCanSwitchGrids("blue", front->cardId)), "b2");
    back->status = CCardBattleDefine::Finish;  // a neighbour that has acted stays put
    EXPECT_EQ(PosText(field.GetCanSwitchGrids("blue", front->cardId)), "");
    EXPECT_FALSE(field.IsHeroCanMove("blue", front->cardId));
    // The cell list does not look at the mover's own state. This hero has finished and still gets
    // b1, so IsHeroCanMove must be asked before the move is offered.
    EXPECT_EQ(PosText(field.GetCanSwitchGrids("blue", back->cardId)), "b1");
    EXPECT_FALSE(field.IsHeroCanMove("blue", back->cardId));  // it may not move itself
    EXPECT_TRUE(field.GetCanSwitchGrids("blue", "999").empty());

    // The pro grid: the summoner cell and the other side's cells are never neighbours.
    Start(2);
    HeroPtr pro = Place("b3", "1003");
    Place("b5", "8001");
    Place("r1", "1003");
    // Cells b1 and b2 are free as well but do not border b3, so b4 is the one target left.
    EXPECT_EQ(PosText(field.GetCanSwitchGrids("blue", pro->cardId)), "b4");
}

// Each case spoils one condition of a hero who can otherwise move to the free b2. The checks
// before the change prove that it could, so the refusal is due to that change, and they also show
// that Start undoes the previous one.
TEST_F(QueryTest, HeroCanMoveRefusals) {
    struct Case {
        const char* what;
        void (*change)(CCardBattleField&, CCardBattleHeroData&);
    };
    const Case cases[] = {
        {"not the side's turn",
         [](CCardBattleField& f, CCardBattleHeroData&) { f.blueBattleMaster->StopAction(); }},
        {"battle over", [](CCardBattleField& f, CCardBattleHeroData&) { f.isFinish = true; }},
        {"finished",
         [](CCardBattleField&, CCardBattleHeroData& h) { h.status = CCardBattleDefine::Finish; }},
        {"asleep", [](CCardBattleField&, CCardBattleHeroData& h) { h.sleepFlag = true; }},
        {"reviving", [](CCardBattleField&, CCardBattleHeroData& h) { h.reviveFlag = true; }},
        {"barred", [](CCardBattleField&, CCardBattleHeroData& h) { h.isNotAllowMove = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        HeroPtr hero = Place("b1", "1003");
        ASSERT_TRUE(field.IsHeroCanMove("blue", hero->cardId));
        ASSERT_TRUE(field.IsAnyHeroCanMove("blue"));
        c.change(field, *hero);
        EXPECT_FALSE(field.IsHeroCanMove("blue", hero->cardId));
        // The hero is the only one on blue's side, so the question for the whole side must follow
        // its answer.
        EXPECT_FALSE(field.IsAnyHeroCanMove("blue"));
    }
}

// --- Hero skills ---

TEST_F(QueryTest, HeroCanUseSkillReasonCodesInOrder) {
    // The codes separate the reasons: -1 for turn, status and flags, -3 for silence, -4 for spent
    // uses, -5 for barred skills, and named codes for energy and conflicting buffs. 重击 costs 2:
    // with 3 energy and 2 already reserved, 1 is left and it fails, but a modifier of -1 lowers
    // the cost to 1 and it passes. An unknown skill is reported as lack of energy.
    struct Case {
        const char* what;
        const char* skill;
        int usedEnergy;
        void (*change)(QueryTest&, CCardBattleHeroData&);
        int want;
    };
    const Case cases[] = {
        {"usable", "重击", 0, [](QueryTest&, CCardBattleHeroData&) {}, 0},
        {"not the side's turn", "斩击", 0,
         [](QueryTest& t, CCardBattleHeroData&) { t.field.blueBattleMaster->StopAction(); }, -1},
        {"finished", "斩击", 0,
         [](QueryTest&, CCardBattleHeroData& h) { h.status = CCardBattleDefine::Finish; }, -1},
        {"ready", "斩击", 0,
         [](QueryTest&, CCardBattleHeroData& h) { h.status = CCardBattleDefine::Ready; }, -1},
        {"asleep", "斩击", 0, [](QueryTest&, CCardBattleHeroData& h) { h.sleepFlag = true; }, -1},
        {"reviving", "斩击", 0, [](QueryTest&, CCardBattleHeroData& h) { h.reviveFlag = true; },
         -1},
        {"barred from attacking", "斩击", 0,
         [](QueryTest&, CCardBattleHeroData& h) { h.isNotAllowAttack = true; }, -1},
        {"energy short", "重击", 0,
         [](QueryTest& t, CCardBattleHeroData&) { t.Master("blue").masterEnergy = 1; },
         CCardErrorCode::NOT_ENOUGH_ENERGY},
        {"energy already spent", "重击", 2, [](QueryTest&, CCardBattleHeroData&) {},
         CCardErrorCode::NOT_ENOUGH_ENERGY},
        {"cheaper by a modifier", "重击", 2,
         [](QueryTest&, CCardBattleHeroData& h) { h.skillCostModify = -1; }, 0},
        {"no such skill", "无此技能", 0, [](QueryTest&, CCardBattleHeroData&) {},
         CCardErrorCode::NOT_ENOUGH_ENERGY},
        {"silenced by the hero in front", "重击", 0,
         [](QueryTest& t, CCardBattleHeroData&) { t.GiveBuff(t.Place("r1", "1003"), "沉默光环"); },
         -3},
        {"silence of a reviving hero", "重击", 0,
         [](QueryTest& t, CCardBattleHeroData&) {
             // The same silence as in the case before, but its holder is reviving, so it has no
             // hold over the hero opposite.
             HeroPtr front = t.Place("r1", "1003");
             t.GiveBuff(front, "沉默光环");
             front->reviveFlag = true;
         },
         0},
        {"silence does not reach plain hits", "斩击", 0,
         [](QueryTest& t, CCardBattleHeroData&) { t.GiveBuff(t.Place("r1", "1003"), "沉默光环"); },
         0},
        {"skill uses spent", "重击", 0,
         [](QueryTest&, CCardBattleHeroData& h) { h.skillAttackCount = h.maxSkillAttackCount; },
         -4},
        {"plain hits have no use limit", "斩击", 0,
         [](QueryTest&, CCardBattleHeroData& h) { h.skillAttackCount = h.maxSkillAttackCount; }, 0},
        {"skills barred", "重击", 0,
         [](QueryTest&, CCardBattleHeroData& h) { h.isNotAllowUseSkill = true; }, -5},
        {"a shield already held", "护盾", 0,
         [](QueryTest& t, CCardBattleHeroData& h) {
             // GiveBuff needs the shared pointer while the change gets a plain reference, so the
             // hero is looked up again by its id.
             t.GiveBuff(t.Master("blue").GetHeroFromFieldCardList(h.cardId), "铁壁");
         },
         CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF2},
        {"a buff of another group", "护盾", 0,
         [](QueryTest& t, CCardBattleHeroData& h) {
             t.GiveBuff(t.Master("blue").GetHeroFromFieldCardList(h.cardId), "怒吼");
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        HeroPtr hero = Place("b1", "1500");
        // Runs after the hero is placed, so a change can alter the hero, the side or the rest of
        // the field.
        c.change(*this, *hero);
        EXPECT_EQ(field.IsHeroCanUseSkill("blue", hero->cardId, c.skill, c.usedEnergy), c.want);
    }
    EXPECT_EQ(field.IsHeroCanUseSkill("blue", "999", "斩击", 0), -1);
}

// The reserve is taken off the energy first, then the modified cost must fit. 3 energy with 1
// reserved leaves 2, enough for 重击; with 2 reserved only 1 is left. At +50% the cost is 2 * 1.5 =
// 3, so 3 energy passes and 2 fails.
TEST_F(QueryTest, EnergyForASkillAppliesTheHerosCostModifiers) {
    HeroPtr hero = Place("b1", "1500");
    struct Case {
        int energy;
        int usedEnergy;
        int costModifyPer;
        bool want;
    };
    // 重击 costs 2; +50% makes it 3.
    const Case cases[] = {{2, 0, 0, true},  {1, 0, 0, false}, {3, 1, 0, true},
                          {3, 2, 0, false}, {3, 0, 50, true}, {2, 0, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.energy << "/" << c.usedEnergy << "/" << c.costModifyPer);
        Master("blue").masterEnergy = c.energy;
        hero->skillCostModifyPer = c.costModifyPer;
        EXPECT_EQ(field.IsEnoughEneryUseSkill(hero, "重击", 1, c.usedEnergy), c.want);
        // The form that takes a side and an id has no reserve argument, so the two can be compared
        // only where the reserve is 0.
        if (c.usedEnergy == 0) {
            EXPECT_EQ(field.IsEnoughEneryUseSkill("blue", hero->cardId, "重击"), c.want);
        }
    }
    EXPECT_FALSE(field.IsEnoughEneryUseSkill(hero, "无此技能", 1, 0));
    EXPECT_FALSE(field.IsEnoughEneryUseSkill("blue", "999", "斩击"));
    // A skill without a row counts as forbidden as well as not affordable, so neither check lets
    // an unknown name through.
    EXPECT_TRUE(field.IsForbidUseSkill(hero, "无此技能", 1));
}

// The skill's range gives the candidate cells; side, state and protection of whoever stands there
// then cut them down. r1 is occupied on purpose, to show that it is missing because of the range.
TEST_F(QueryTest, AttackGridsKeepOnlyHeroesTheSkillMayReach) {
    Start(2);
    HeroPtr attacker = Place("b1", "1003");
    Place("b2", "1003");
    Place("b5", "8001");
    HeroPtr r3 = Place("r3", "1003");
    Place("r5", "8001");
    Place("r1", "1003");  // out of melee reach
    // Melee from b1 covers b2, r3, b5 and r5; an attack keeps the other side only.
    EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", attacker->cardId, "斩击", 1, "")),
              "r3 r5");

    struct Case {
        const char* what;
        void (*change)(CCardBattleHeroData&);
    };
    // Each of these takes r3 out of the result and leaves r5, so the filter works on single
    // targets.
    const Case refusals[] = {
        {"protected", [](CCardBattleHeroData& h) { h.isNotAllowUnderAttack = true; }},
        {"hit enough this round",
         [](CCardBattleHeroData& h) { h.underAttackCount = h.maxUnderAttackCountPerRound; }},
        {"reviving", [](CCardBattleHeroData& h) { h.reviveFlag = true; }},
        {"not yet active", [](CCardBattleHeroData& h) { h.status = CCardBattleDefine::Ready; }},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        // A copy of the whole hero, written back into the same object after the check, so the
        // cases do not add up and the field keeps the hero it already holds.
        CCardBattleHeroData saved = *r3;
        c.change(*r3);
        EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", attacker->cardId, "斩击", 1, "")),
                  "r5");
        *r3 = saved;
    }
    // Finish and Ready differ here: a hero that has acted can be hit, one that is not active yet
    // cannot.
    r3->status = CCardBattleDefine::Finish;  // having acted does not protect it
    EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", attacker->cardId, "斩击", 1, "")),
              "r3 r5");

    // A reaping skill never takes a summoner.
    HeroPtr reaper = Place("b3", "1600");
    Place("r4", "1003");
    EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", reaper->cardId, "收割斩", 1, "")), "r1");
    // The query goes by the skill name it is given; 斩击 is not on this hero's card and is answered
    // all the same.
    EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", reaper->cardId, "斩击", 1, "")), "r5 r1");

    // An assigned range replaces the row's, a range modifier replaces both.
    EXPECT_EQ(
        PosText(field.GetHeroCanAttackGrids("blue", attacker->cardId, "斩击", 1, "all_enemy")),
        "r3 r4 r5 r1");
    // An attack limited to its own caster finds no enemy, although the call assigns all_enemy: the
    // modifier on the hero outranks the range in the call.
    attacker->passiveSkillRangeModify = "self";
    EXPECT_EQ(
        PosText(field.GetHeroCanAttackGrids("blue", attacker->cardId, "斩击", 1, "all_enemy")), "");
    // The passive modifier is still "self" at this point, so the full list shows that
    // skillRangeModify outranks it too.
    attacker->skillRangeModify = "all_enemy";
    EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", attacker->cardId, "斩击", 1, "")),
              "r3 r4 r5 r1");

    EXPECT_TRUE(field.GetHeroCanAttackGrids("blue", attacker->cardId, "无此技能", 1, "").empty());
    EXPECT_TRUE(field.GetHeroCanAttackGrids("blue", "999", "斩击", 1, "").empty());
}

// A support skill keeps the own side, the caster included, and never r1. A hero whose buff
// conflicts with the skill is no target. At the end b2 has the conflicting buff and b1 is
// reviving.
TEST_F(QueryTest, SupportGridsSkipHeroesWithAConflictingBuff) {
    HeroPtr caster = Place("b1", "1500");
    HeroPtr mate = Place("b2", "1003");
    Place("r1", "1003");
    EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", caster->cardId, "护盾", 1, "")), "b2 b1");
    GiveBuff(mate, "铁壁");
    EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", caster->cardId, "护盾", 1, "")), "b1");
    caster->reviveFlag = true;
    EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", caster->cardId, "护盾", 1, "")), "");
}

// Asks whether a cell could be hit from another, for whatever may come to stand there. The target
// cell may be empty, but a hero must stand on the starting cell, and the cell's side must suit the
// skill.
TEST_F(QueryTest, AttackGridTestsTheRangeNotTheTarget) {
    battle_test::LogLevelScope level(1);
    HeroPtr attacker = Place("b1", "1003");
    Place("b2", "1700");
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* skill;
        bool want;
    };
    const Case cases[] = {
        {"empty cell in reach", "b1", "r1", "斩击", true},
        {"out of reach", "b1", "r2", "斩击", false},
        {"attack on the own side", "b1", "b2", "斩击", false},
        {"heal on the own side", "b2", "b1", "治疗", true},
        {"heal on the other side", "b2", "r1", "治疗", false},
        {"nobody attacks from the cell", "r1", "b1", "斩击", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto from = Cell(c.from);
        const auto to = Cell(c.to);
        EXPECT_EQ(
            field.IsHeroCanAttackGrid(from->side, from->index, to->side, to->index, c.skill, 1),
            c.want);
    }
    // Side names are matched in any spelling, also when deciding whether both cells belong to the
    // same side, as the next line checks.
    EXPECT_TRUE(field.IsHeroCanAttackGrid("Blue", 1, "RED", 1, "斩击", 1));
    EXPECT_FALSE(field.IsHeroCanAttackGrid("blue", 1, "BLUE", 2, "斩击", 1));
    attacker->skillRangeModify = "all_enemy";
    // r2 was out of reach in the cases above; the hero's range modifier applies to this query too.
    EXPECT_TRUE(field.IsHeroCanAttackGrid("blue", 1, "red", 2, "斩击", 1));
    CDebug::Capture capture;
    EXPECT_FALSE(field.IsHeroCanAttackGrid("blue", 1, "red", 1, "无此技能", 1));
    EXPECT_TRUE(capture.Contains("技能数据不存在, skillName:无此技能")) << capture.Text();
}

// The list of targets and the test of a single cell must agree on a line range as they do on
// melee.
TEST_F(QueryTest, LineRangeReadsTheOccupiedCells) {
    // Speed line from the back cell: the own front cell and the other side's front cell.
    HeroPtr archer = Place("b2", "2003");
    EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", archer->cardId, "射击", 1, "")), "");
    Place("r1", "1003");
    // Both red cells are taken, so r2 is missing from the result because of the line and not for
    // want of a target.
    Place("r2", "1003");
    EXPECT_EQ(PosText(field.GetHeroCanAttackGrids("blue", archer->cardId, "射击", 1, "")), "r1");
    EXPECT_TRUE(field.IsHeroCanAttackGrid("blue", 2, "red", 1, "射击", 1));
    EXPECT_FALSE(field.IsHeroCanAttackGrid("blue", 2, "red", 2, "射击", 1));
}

// The form with a skill name returns a code, the one without asks whether any skill of the hero
// has a target. The battle is built up step by step, so each check depends on the heroes, buffs
// and energy left by the lines before it.
TEST_F(QueryTest, HeroCanAttackFormsAndUnderAttack) {
    HeroPtr hero = Place("b1", "1500");
    // Nobody in reach: usable, but no target.
    EXPECT_EQ(field.IsHeroCanAttack("blue", hero->cardId, "斩击"),
              CCardErrorCode::HERO_ATTACK_OUT_OF_RANGE);
    // The shield reaches its own caster, until it holds one.
    EXPECT_EQ(field.IsHeroCanAttack("blue", hero->cardId, "护盾"), 0);
    // No enemy is on the field; the shield on the hero itself is enough to count.
    EXPECT_TRUE(field.IsHeroCanAttack("blue", hero->cardId));
    // Now the shield has no target left and the two melee skills have none either, so the whole
    // hero is out of options.
    GiveBuff(hero, "铁壁");
    EXPECT_EQ(field.IsHeroCanAttack("blue", hero->cardId, "护盾"),
              CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF2);
    EXPECT_FALSE(field.IsHeroCanAttack("blue", hero->cardId));
    EXPECT_FALSE(field.IsAnyHeroCanAttack("blue"));

    HeroPtr far = Place("r2", "1003");
    // Blue's one hero stands on b1, and its melee does not reach r2.
    EXPECT_FALSE(field.IsHeroCanUnderAttack("red", far->cardId));
    EXPECT_FALSE(field.IsHeroCanAttack("blue", hero->cardId));
    // With a replaced range the far hero is in reach; a reserve can spend the energy.
    EXPECT_TRUE(field.IsHeroCanAttack("blue", hero->cardId, 0, "all_enemy"));
    EXPECT_TRUE(field.IsHeroCanAttack("blue", hero->cardId, 3, "all_enemy"));  // 斩击 costs 0
    Master("blue").masterEnergy = 0;
    // 斩击 is free, but a reserve of 1 taken from 0 energy leaves -1, and a side in debt cannot pay
    // even for a free skill.
    EXPECT_FALSE(field.IsHeroCanAttack("blue", hero->cardId, 1, "all_enemy"));
    Master("blue").masterEnergy = 3;

    HeroPtr near = Place("r1", "1003");
    EXPECT_EQ(field.IsHeroCanAttack("blue", hero->cardId, "斩击"), 0);
    EXPECT_EQ(field.IsHeroCanAttack("blue", hero->cardId, "重击"), 0);
    // Too little for 重击, which costs 2, while 斩击 remains, so the hero as a whole can still attack.
    Master("blue").masterEnergy = 1;
    EXPECT_EQ(field.IsHeroCanAttack("blue", hero->cardId, "重击"),
              CCardErrorCode::NOT_ENOUGH_ENERGY);
    EXPECT_TRUE(field.IsHeroCanAttack("blue", hero->cardId));
    EXPECT_TRUE(field.IsAnyHeroCanAttack("blue"));
    EXPECT_EQ(field.IsHeroCanAttack("blue", "999", "斩击"), -1);
    EXPECT_FALSE(field.IsHeroCanAttack("blue", "999"));

    // Reach counts whatever the turn: red's melee hero threatens b1, not b2.
    EXPECT_TRUE(field.IsHeroCanUnderAttack("blue", hero->cardId));
    HeroPtr back = Place("b2", "1003");
    EXPECT_FALSE(field.IsHeroCanUnderAttack("blue", back->cardId));
    // The threat came from this hero alone: with it dead b1 is out of danger, even though red's
    // hero on r2 still stands.
    near->status = CCardBattleDefine::Dead;
    EXPECT_FALSE(field.IsHeroCanUnderAttack("blue", hero->cardId));
    EXPECT_FALSE(field.IsHeroCanUnderAttack("blue", "999"));
}

// --- Magic cards ---

TEST_F(QueryTest, CardCanUseReasonCodes) {
    // Every kind of hand card goes through the same question, and the answer is 0, -1 or the
    // energy code. A magic card needs a reachable target unless it strikes the summoner, a hero
    // card needs a free cell, and a super card is refused.
    struct Case {
        const char* what;
        const char* did;
        void (*change)(QueryTest&);
        int want;
    };
    const Case cases[] = {
        {"a target in reach", "3001", [](QueryTest& t) { t.Place("r1", "1003"); }, 0},
        {"no target", "3001", [](QueryTest&) {}, -1},
        {"only a protected target", "3001",
         [](QueryTest& t) { t.Place("r1", "1003")->isNotAllowUnderAttack = true; }, -1},
        {"energy short", "3001",
         [](QueryTest& t) {
             t.Place("r1", "1003");
             t.Master("blue").masterEnergy = 0;
         },
         CCardErrorCode::NOT_ENOUGH_ENERGY},
        {"placement round", "3001",
         [](QueryTest& t) {
             t.Place("r1", "1003");
             t.field.roundStage = static_cast<int>(CCardBattleDefine::CardBattleRound::Ready);
         },
         -1},
        {"placement round, energy short", "3001",
         [](QueryTest& t) {
             // Both conditions fail here and the answer is -1, so the round is checked before the
             // energy.
             t.field.roundStage = static_cast<int>(CCardBattleDefine::CardBattleRound::Ready);
             t.Master("blue").masterEnergy = 0;
         },
         -1},
        {"summoner strike needs no hero", "3002", [](QueryTest&) {}, 0},
        {"summoner strike, energy short", "3002",
         [](QueryTest& t) { t.Master("blue").masterEnergy = 1; },
         CCardErrorCode::NOT_ENOUGH_ENERGY},
        {"not the side's turn", "3001",
         [](QueryTest& t) {
             t.Place("r1", "1003");
             t.field.blueBattleMaster->StopAction();
         },
         -1},
        {"hero card with a free cell", "1003", [](QueryTest&) {}, 0},
        {"hero card, grid full", "1003",
         [](QueryTest& t) {
             // The speed grid has two cells on a side, so these heroes fill it.
             t.Place("b1", "1003");
             t.Place("b2", "1003");
         },
         -1},
        {"summoner card", "8001", [](QueryTest&) {}, 0},
        {"super card", "5001", [](QueryTest&) {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        // Dealt before the change runs, so the change can still set energy, round or occupied
        // cells around the card.
        CardPtr card = Hand("blue", c.did);
        c.change(*this);
        EXPECT_EQ(field.IsCardCanUse("blue", card->cardId), c.want);
    }
    EXPECT_EQ(field.IsCardCanUse("blue", "999"), -1);
    battle_test::LogLevelScope level(1);
    CDebug::Capture capture;
    EXPECT_EQ(field.IsCardCanUse("green", "1"), -1);
    EXPECT_TRUE(capture.Contains("cardBattleMaster is not exist. side=green")) << capture.Text();
}

// 天雷 costs 2, so 2 energy is just enough and 1 is not. A hero card and a null card have no skill
// to pay for and are refused.
TEST_F(QueryTest, CardEnergyIsTheRowsCostWithoutModifiers) {
    CardPtr card = Hand("blue", "3002");  // costs 2
    HeroPtr hero = Place("b1", "1003");
    hero->skillCostModify = 5;  // a hero's modifiers never touch a card
    Master("blue").masterEnergy = 2;
    EXPECT_TRUE(field.IsEnoughEneryUseSkillCard(card));
    Master("blue").masterEnergy = 1;
    EXPECT_FALSE(field.IsEnoughEneryUseSkillCard(card));
    EXPECT_FALSE(field.IsEnoughEneryUseSkillCard(Hand("blue", "1003")));
    EXPECT_FALSE(field.IsEnoughEneryUseSkillCard(nullptr));

    // The energy is the card's own side's.
    Master("blue").masterEnergy = 2;
    // Red's copy of the card is judged by red's 0 energy while blue, with 2, can still pay.
    Master("red").masterEnergy = 0;
    EXPECT_TRUE(field.IsEnoughEneryUseSkillCard(card));
    EXPECT_FALSE(field.IsEnoughEneryUseSkillCard(Hand("red", "3002")));
}

// Which side a card hits comes from the range in its row: 火球 takes the enemies of the side that
// plays it, 守护 the own heroes. What is filtered afterwards is protection and conflicting buffs.
TEST_F(QueryTest, CardGridsFilterTargetsButNotSides) {
    Place("b1", "1003");
    HeroPtr mate = Place("b2", "1003");
    Place("r1", "1003");
    HeroPtr guarded = Place("r2", "1003");
    EXPECT_EQ(PosText(field.GetCardCanAttackGrids("blue", "火球", 1)), "r1 r2");
    guarded->isNotAllowUnderAttack = true;
    EXPECT_EQ(PosText(field.GetCardCanAttackGrids("blue", "火球", 1)), "r1");
    EXPECT_EQ(PosText(field.GetCardCanAttackGrids("red", "火球", 1)), "b2 b1");
    EXPECT_EQ(PosText(field.GetCardCanAttackGrids("blue", "守护", 1)), "b2 b1");
    GiveBuff(mate, "铁壁");
    EXPECT_EQ(PosText(field.GetCardCanAttackGrids("blue", "守护", 1)), "b1");
    EXPECT_TRUE(field.GetCardCanAttackGrids("blue", "无此技能", 1).empty());

    // Read in place on the row: the same cells, for any spelling of the side.
    const auto refsText = [](const CCardBattlePosDefine::CellRefs& refs) {
        CCardBattlePosDefine::PosList list;
        for (int i = 0; i < refs.size(); ++i) list.push_back(refs[i]);
        return PosText(list);
    };
    // Both buffers are reused from call to call. The second pass of the loop again expects just
    // "b2 b1", so a call has to start its result afresh and not append to it.
    CCardBattlePosDefine::CellRefs candidates;
    CCardBattlePosDefine::CellRefs kept;
    const auto* fireball = CCardBattleSkillDefine::GetCardSkillConfig("火球", 1);
    ASSERT_NE(fireball, nullptr);
    for (const char* side : {"red", "Red"}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(CardBattleFieldRules::CardAttackCells(field, side, fireball, candidates, kept));
        EXPECT_EQ(refsText(kept), "b2 b1");
    }
    EXPECT_TRUE(CardBattleFieldRules::CardAttackCells(field, 
        "blue", CCardBattleSkillDefine::GetCardSkillConfig("守护", 1), candidates, kept));
    EXPECT_EQ(refsText(kept), "b1");
    // b1 was the last valid target, as b2 holds 铁壁. With nothing kept the call returns false and
    // must also clear the cells left from the call before.
    field.FindHero("blue", 1)->status = CCardBattleDefine::Dead;
    EXPECT_FALSE(CardBattleFieldRules::CardAttackCells(field, 
        "blue", CCardBattleSkillDefine::GetCardSkillConfig("守护", 1), candidates, kept));
    EXPECT_TRUE(kept.empty());
    EXPECT_FALSE(CardBattleFieldRules::CardAttackCells(field, "blue", nullptr, candidates, kept));
    // A side the grid does not know reads as the copying form reads it.
    const bool found = CardBattleFieldRules::CardAttackCells(field, "Green", fireball, candidates, kept);
    EXPECT_EQ(found, !kept.empty());
    EXPECT_EQ(refsText(kept), PosText(field.GetCardCanAttackGrids("Green", "火球", 1)));
}

// Being allowed and being worthwhile are separate questions: the heal can be used on two heroes at
// 30 of 30, but is not proposed.
TEST_F(QueryTest, ProposeUseSkipsPointlessHeals) {
    HeroPtr hurt = Place("b1", "1003");
    Place("b2", "1003");
    CardPtr heal = Hand("blue", "3003");
    EXPECT_EQ(field.IsCardCanUse("blue", heal->cardId), 0);
    EXPECT_FALSE(field.IsCardProposeUse("blue", heal->cardId));
    EXPECT_FALSE(field.IsAnyCardProposeUse("blue"));
    // The maximum becomes 30 + 5 = 35, so a hero at 30 now counts as hurt.
    hurt->buffAddMaxHP = 5;  // full HP counts the buff bonus
    EXPECT_TRUE(field.IsCardProposeUse("blue", heal->cardId));
    hurt->buffAddMaxHP = 0;
    // One point below the maximum of 30 is enough for the heal to be proposed.
    hurt->hp = 29;
    EXPECT_TRUE(field.IsCardProposeUse("blue", heal->cardId));
    EXPECT_TRUE(field.IsAnyCardProposeUse("blue"));

    CardPtr strike = Hand("blue", "3002");
    EXPECT_TRUE(field.IsCardProposeUse("blue", strike->cardId));
    // The strike costs 2 and drops out, yet the side still has a usable card because the heal
    // remains in the hand.
    Master("blue").masterEnergy = 1;
    EXPECT_FALSE(field.IsCardProposeUse("blue", strike->cardId));
    EXPECT_FALSE(field.IsCardProposeUse("blue", "999"));
    EXPECT_TRUE(field.IsAnyCardCanUse("blue"));
    Master("blue").masterEnergy = 0;
    EXPECT_TRUE(field.IsAnyCardCanUse("blue"));  // the heal costs nothing
    Master("blue").handCardList.clear();
    EXPECT_FALSE(field.IsAnyCardCanUse("blue"));
}

// --- Combined ---

TEST_F(QueryTest, HighlightIsTheUnionOfUsableSkillsAndCards) {
    // Both skills reach r1, and it appears once in the combined result.
    HeroPtr hero = Place("b1", "1003");
    hero->level = 3;  // 斩击 and the all-enemy 旋风斩, costing 2
    Place("r1", "1003");
    Place("r2", "1003");
    EXPECT_EQ(PosText(field.GetCanAttackGrids("blue", hero->cardId, "")), "r1 r2");
    EXPECT_EQ(PosText(field.GetCanAttackGrids("blue", hero->cardId, "斩击")), "r1");
    EXPECT_EQ(PosText(field.GetCanAttackGrids("blue", hero->cardId, "旋风斩")), "r1 r2");
    // 旋风斩 costs 2 and drops out, and r2, which it alone reached, goes with it.
    Master("blue").masterEnergy = 1;
    EXPECT_EQ(PosText(field.GetCanAttackGrids("blue", hero->cardId, "")), "r1");
    Master("blue").masterEnergy = 3;

    CardPtr card = Hand("blue", "3001");
    // The same query accepts the id of a hand card, and the card's own targets are returned.
    EXPECT_EQ(PosText(field.GetCanAttackGrids("blue", card->cardId, "")), "r1 r2");
    // In the placement round the card cannot be used, so its targets are not shown either.
    field.roundStage = static_cast<int>(CCardBattleDefine::CardBattleRound::Ready);
    EXPECT_EQ(PosText(field.GetCanAttackGrids("blue", card->cardId, "")), "");
    EXPECT_EQ(PosText(field.GetCanAttackGrids("blue", "999", "")), "");
}

// A hero is listed as soon as either moving or attacking is open to it. The field starts with both
// closed and then opens one at a time.
TEST_F(QueryTest, ActionHeroListHoldsHeroesThatMayMoveOrAttack) {
    HeroPtr mover = Place("b1", "1003");
    HeroPtr done = Place("b2", "2003");
    done->status = CCardBattleDefine::Finish;
    // Nobody to hit, and the only neighbour has acted and may not swap.
    EXPECT_FALSE(field.IsHeroCanMove("blue", mover->cardId));
    EXPECT_TRUE(field.GetCanActionHeroList("blue").empty());
    EXPECT_FALSE(field.IsAnyHeroCanAction("blue"));
    // Gives the front hero a target, although its way to b2 is still blocked.
    Place("r1", "1003");
    EXPECT_EQ(field.GetCanActionHeroList("blue"), std::vector<std::string>{mover->cardId});
    EXPECT_TRUE(field.IsAnyHeroCanAction("blue"));
    // The back hero may act again: it can change places with the front hero or shoot at r1, so
    // both are listed.
    done->status = CCardBattleDefine::Idle;
    EXPECT_EQ(field.GetCanActionHeroList("blue"),
              (std::vector<std::string>{mover->cardId, done->cardId}));
    EXPECT_TRUE(field.GetCanActionHeroList("green").empty());
}

// The price is 0 for either side in any spelling, and 1 for a side that does not exist. Upgrading
// still follows the rule for placing: 0 energy passes, -1 does not.
TEST_F(QueryTest, UpgradeCostsNothingOnEitherSide) {
    struct Case {
        const char* side;
        int want;
    };
    for (const Case& c :
         {Case{"blue", 0}, Case{"red", 0}, Case{"Red", 0}, Case{"green", 1}, Case{"", 1}}) {
        SCOPED_TRACE(c.side);
        EXPECT_EQ(field.GetHeroUpgradeEnergy(c.side), c.want);
    }
    CCardBattleMaster& blue = Master("blue");
    EXPECT_EQ(field.GetHeroUpgradeEnergy(&blue), 0);
    blue.masterEnergy = -1;
    EXPECT_FALSE(field.IsEnoughEnergyUpgradeCard(&blue));
    // Lifts the energy check entirely, so the upgrade is allowed while the energy is still -1.
    blue.isUpgradeNotUseEnergy = true;
    EXPECT_TRUE(field.IsEnoughEnergyUpgradeCard(&blue));
    blue.isUpgradeNotUseEnergy = false;
    blue.masterEnergy = 0;
    EXPECT_TRUE(field.IsEnoughEnergyUpgradeCard(&blue));
    // A missing side is answered with a refusal, so the caller may pass on a failed lookup.
    EXPECT_FALSE(field.IsEnoughEnergyUpgradeCard(nullptr));
}

}  // namespace
