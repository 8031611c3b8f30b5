/*
 * Checks how a battle field resolves magic cards: the damage or healing worked out, the buffs
 * attached, the price paid and the casts refused. The fixture registers a small set of card and
 * skill rows, builds a two-sided field and has helpers to deal cards, place heroes and build
 * requests. Some tests read the computed entries from GetCardAttackDamageList; others go through
 * CardDoAttack, either with a request for a hand card or with a side or hero and a bare design id.
 * A hand cast needs StartAction on the casting side's master beforehand, while the bare casts run
 * without it. Outcomes are read from heroes and masters and from the queued records rendered as
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle_rules/CCardBattleAction.h"
#include "battle_rules/CCardBattleBuff.h"
#include "battle_rules/CCardBattleDefine.h"
#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardBattleMaster.h"
#include "battle_rules/CCardErrorCode.h"
#include "player/CCardData.h"
#include "player/CPlayerData.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/BattleTestKit.h"
#include "tests/battle_rules/kit/HandBuiltField.h"
#include "tests/battle_rules/kit/RecordPrinter.h"
#include "tests/battle_rules/kit/ScriptedRandom.h"

namespace {

using battle_test::AttackSkill;
using battle_test::CardRow;
using battle_test::Cell;
using battle_test::HeroCard;
using battle_test::ScriptedRandom;
using battle_test::SkillRow;
using CardPtr = CCardBattleField::CardPtr;
using HeroPtr = CCardBattleField::HeroPtr;

// A magic card row whose only skill is the given one, with attack "0,atk".
std::shared_ptr<CCardDesignDataDetail> MagicCard(const char* id, const char* atk,
                                                 const char* skill) {
    // The skill is tied to the card by name, so the name given here must match a skill row that
    // SetUp registers, character for character. The second number of AttrLv1 is what the tests
    // count with: "0,8" gives 8 damage on a bare target.
    return CardRow({{"CardId", id},
                    {"Type", "3"},
                    {"Quality", "1"},
                    {"MaxLevel", "1"},
                    {"AttrLv1", atk},
                    {"SkillConf1", skill},
                    {"Finish", "1"}});
}

// A skill row with a buff; the rest as an attack row.
std::shared_ptr<CCardHeroSkillDesignDataDetail> BuffSkill(const char* name, const char* damageType,
                                                          const char* range, const char* buffType,
                                                          const char* round, const char* cost) {
    // An empty round or cost is a case of its own: the summoner tests use one row with a round and
    // one without to tell a kept buff from one that is not kept. The fixed BehaverParam1 of 2
    // shows up in the expected tip as "+2".
    return SkillRow({{"SkillName", name},
                     {"SkillLevel", "1"},
                     {"SkillType", "magic"},
                     {"SkillDamageType", damageType},
                     {"SkillRange", range},
                     {"SkillPowAtk", "100"},
                     {"SkillCost", cost},
                     {"BehaverType", buffType},
                     {"BehaverRound", round},
                     {"BehaverParam1", "2"},
                     {"Finish", "1"}});
}

// Shared set-up for the magic card tests. Heroes and cards belong to the field as it stood when
// they were made, so a test that calls Start again has to deal and place anew.
class MagicCardTest : public ::testing::Test {
public:
    // Player data is reset before anything else, so that star gems slotted by an earlier test
    // cannot raise the damage numbers expected here.
    void SetUp() override {
        CPlayerData::ResetForTests();
        tables.Standard();
        // Attack values differ between the damage and heal cards, so a wrong card or skill shows
        // up as a wrong number: 8, 4, 3 and 6 for the first three rows and the all-target one.
        tables.Card(MagicCard("3101", "0,8", "陨石"));
        tables.Card(MagicCard("3102", "0,4", "雷击"));
        tables.Card(MagicCard("3103", "0,3", "治愈"));
        tables.Card(MagicCard("3104", "0,1", "守护"));
        tables.Card(MagicCard("3105", "0,6", "流星雨"));
        tables.Card(MagicCard("3106", "0,1", "号令"));
        tables.Card(MagicCard("3107", "0,1", "空令"));
        tables.Card(MagicCard("3108", "0,1", "一令"));
        tables.Card(MagicCard("3109", "0,1", "神佑"));
        tables.Card(HeroCard("1200", "1", "1", "30,1", "", "", "斩击"));
        // The trailing argument is the energy price. This skill costs 2, so a cast from 3 energy
        // leaves 1; the heal below costs 1. The rows that leave the argument out are expected to
        // cast without payment.
        tables.Skill(AttackSkill("陨石", "1", "magic", "normal_dmg", "any_enemy", "100", "0", "0",
                                 "", "", "2"));
        tables.Skill(AttackSkill("雷击", "1", "magic", "direct_dmg", "any_enemy"));
        tables.Skill(
            AttackSkill("治愈", "1", "magic", "heal", "any_self", "100", "0", "0", "", "", "1"));
        tables.Skill(AttackSkill("流星雨", "1", "magic", "normal_dmg", "all"));
        tables.Skill(BuffSkill("守护", "support", "any_self", "hero_add_dmg_reduce", "1", "1"));
        // No card carries this skill. It serves as a ready-made shield in the refusal test, with a
        // different BehaverType from the support card's own skill above.
        tables.Skill(BuffSkill("护盾", "support", "any_self", "hero_add_dmg_reduce_per", "1", ""));
        tables.Skill(BuffSkill("号令", "support", "self_master", "master_add_energy", "1", "1"));
        // An empty BehaverType makes a summoner skill that has no buff to give, which the tests
        // expect to be refused. The next row has a buff type but neither rounds nor uses.
        tables.Skill(BuffSkill("空令", "support", "self_master", "", "1", ""));
        tables.Skill(BuffSkill("一令", "support", "self_master", "master_add_energy", "", ""));
        tables.Skill(BuffSkill("神佑", "heal", "all_self", "", "", ""));
        // Type 1 is the default; the test that needs type 2 calls Start again.
        Start(1);
    }

    // Both the star design table and the player data are global, so what the star gem test inserts
    // would otherwise outlive it and change later tests.
    void TearDown() override {
        CCardStarDesignData::Reset();
        CPlayerData::ResetForTests();
    }

    // Gives both sides 5 HP and 3 of 3 energy in the action stage. Turn 5 lies past turn 3, the
    // earliest turn a hero's support buff counts from, so tests about that boundary set turnIndex
    // themselves. Loops call this at the top of each pass to get free cells, full energy and no
    // leftover records.
    void Start(int type) {
        battle_test::MakeSides(field, type, {.hp = 5, .maxEnergy = 3, .energy = 3});
        field.roundStage = static_cast<int>(CCardBattleDefine::CardBattleRound::Action);
        field.turnIndex = 5;
    }

    // The pointer is dereferenced unchecked, so pass "blue" or "red".
    CCardBattleMaster& Side(const std::string& side) { return *field.GetMasterBySide(side); }

    // A card of the side's own (the player's, or an enemy card) dealt into its hand.
    CardPtr Hand(const std::string& side, const char* did) {
        // The pId decides whose card it is: 0 for blue, -1 for the other side. The returned card's
        // cardId is what a request names, not the design id given here.
        CCardData record(did, 0);
        record.pId = side == "blue" ? 0 : -1;
        return battle_test::DrawToHand(Side(side), std::make_shared<CCardHeroData>("", record));
    }

    // A hero of 30 HP with no defence, Idle on the cell.
    HeroPtr Place(const char* cell, const char* did = "1200") {
        // The cell name also picks the side, as in "b1" or "r2". The hero is dealt to that side's
        // hand and played from there, so hand sizes should be read after placing. HP is then
        // overwritten whatever the design says, which lets tests write results as 30 minus the
        // damage.
        HeroPtr hero = battle_test::PlayOnto(field, cell, Hand(Cell(cell)->side, did)->cardId);
        hero->hp = hero->maxHp = 30;
        return hero;
    }

    // The "CardDoAttack" request of a hand card aimed at a hero (or at nobody).
    static FakeActionDataPtr Request(const CardPtr& card, const HeroPtr& aim) {
        // The entry carries just the target's side and id. Its damage is left unset because the
        // field works that out itself. A null aim produces an empty list, as used for cards that
        // need no target.
        FakeDamageList dmgs;
        if (aim) {
            auto entry = std::make_shared<FakeDamageData>();
            entry->side = aim->side;
            entry->heroId = aim->cardId;
            dmgs.push_back(entry);
        }
        return CCardBattleAction::CreateCardDoAttackOper(card->side, card->cardId, dmgs);
    }

    std::string Records() {
        // No batch reads as an empty string, so tests can compare with "" to show that nothing was
        // queued. Several casts made before the call come back as one text, in cast order.
        const auto batch = field.GetCardBattleAction()->GetActionList();
        return batch ? battle_test::RecordsText(*batch) : "";
    }

    static std::string Entry(const HeroPtr& hero, int dmg) {
        // Expected text of one damage entry; a heal passes a negative dmg. Reduce stays 0 even for
        // a hero with reductions, since the cut is already taken out of dmg.
        return hero->side + "#" + hero->cardId + "@" +
               battle_test::CellName({hero->side, hero->posId}) + " dmg=" + std::to_string(dmg) +
               " reduce=0 dodge=0 hits=";
    }

    // Compares pointers, not ids: the very card that was dealt must still be there.
    static bool InHand(CCardBattleMaster& master, const CardPtr& card) {
        const auto& hand = master.handCardList;
        return std::find(hand.begin(), hand.end(), card) != hand.end();
    }

    // Declared before the field, so the tables are built first and destroyed after it.
    battle_test::FixtureTables tables;
    CCardBattleField field;
};

// For normal damage, defence comes off first, the percentage is then taken from what is left and
// rounded down, the flat reduction is subtracted, and the result stops at zero.
TEST_F(MagicCardTest, DamageOfEachKindFollowsDefenceAndReductionsOnly) {
    struct Case {
        const char* card;
        int def, reducePer, reduce;
        int want;
    };
    // The first row shows that the order matters: 8 - 3 = 5, half of 5 rounds down to 2, leaving
    // 3. Taking half of the full 8 first would leave 1. In the third row 25% of 6 is 1.5, cut to
    // 1, and 6 - 1 - 1 = 4.
    const Case cases[] = {
        {"3101", 3, 50, 0, 3},  // b 5, cut 2
        {"3101", 0, 0, 0, 8},   // the card's attack alone
        {"3101", 2, 25, 1, 4},  // b 6, cut 1, minus 1
        {"3101", 10, 0, 0, 0},  // defence above the attack: nothing, never a heal
        {"3101", 3, 0, 9, 0},   // a flat reduction above the rest: nothing
        {"3102", 3, 50, 2, 4},  // direct damage ignores defence and reductions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " def " + std::to_string(c.def));
        Start(1);
        CardPtr card = Hand("blue", c.card);
        HeroPtr target = Place("r1");
        target->def = c.def;
        target->dmgReducePer = c.reducePer;
        target->dmgReduce = c.reduce;
        target->level = 3;       // the target's level plays no part
        target->buffAddAtk = 5;  // nor its own attack
        const FakeGridPosition aim("red", 1);
        // Must name the same cell as the Place call above, since the target is found by side and
        // position here, not by id.
        const auto list = field.GetCardAttackDamageList(card, &aim, card->GetSkillNameList()[0], 1);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->dmg, c.want);
        EXPECT_EQ(list[0]->heroId, target->cardId);
        // The cuts are not reported in the entry's own dmgReduce, even in the rows where they
        // apply.
        EXPECT_EQ(list[0]->dmgReduce, 0);
    }
}

// An inactive target yields an empty list instead of an entry with zero effect. Building the list
// does not touch the hero, so one hero can serve both cards in each case.
TEST_F(MagicCardTest, HealsAndSupportsReachOnlyActiveHeroes) {
    CardPtr heal = Hand("blue", "3103");
    CardPtr support = Hand("blue", "3104");
    HeroPtr mate = Place("b1");
    const FakeGridPosition aim("blue", 1);
    struct Case {
        int status;
        bool revive;
        bool reached;
    };
    const Case cases[] = {
        {CCardBattleDefine::Idle, false, true},
        {CCardBattleDefine::Finish, false, true},
        {CCardBattleDefine::Ready, false, false},
        {CCardBattleDefine::Idle, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + (c.revive ? " reviving" : ""));
        // Both fields are written on each pass because the hero is shared; a revive flag left over
        // from one case would spoil the next.
        mate->status = c.status;
        mate->reviveFlag = c.revive;
        const auto healed = field.GetCardAttackDamageList(heal, &aim, "治愈", 1);
        const auto supported = field.GetCardAttackDamageList(support, &aim, "守护", 1);
        ASSERT_EQ(healed.size(), c.reached ? 1u : 0u);
        ASSERT_EQ(supported.size(), c.reached ? 1u : 0u);
        if (c.reached) {
            // Healing travels as negative damage: the card's attack of 3 becomes -3. A support
            // entry carries 0, because its effect is the buff and not its attack.
            EXPECT_EQ(healed[0]->dmg, -3);
            EXPECT_EQ(supported[0]->dmg, 0);
        }
    }
}

// With this range the caster's own heroes are hit too, and a protected hero is skipped without
// spoiling the cast for the rest.
TEST_F(MagicCardTest, AllTargetCardHitsEveryAttackableHeroOfTheRangeBothSides) {
    CardPtr card = Hand("blue", "3105");
    HeroPtr own = Place("b1");
    HeroPtr shielded = Place("b2");
    HeroPtr enemy = Place("r1");
    HeroPtr back = Place("r2");
    shielded->isNotAllowUnderAttack = true;
    back->def = 2;
    const auto list = field.GetCardAttackDamageList(card, nullptr, "流星雨", 1);
    std::vector<std::string> got;
    for (const auto& e : list) got.push_back(e->heroId + ":" + std::to_string(e->dmg));
    // Sorted on both sides so that the order of the entries is not part of the check.
    std::sort(got.begin(), got.end());
    std::vector<std::string> want = {own->cardId + ":6", enemy->cardId + ":6", back->cardId + ":4"};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);

    // Cast through the request it needs no aimed hero and costs nothing.
    field.blueBattleMaster->StartAction();
    // HP is still 30 for each hero, as the earlier call just built a list. The cast then takes 6
    // from own and enemy, and 6 - 2 = 4 from the one with defence.
    EXPECT_TRUE(field.CardDoAttack(Request(card, nullptr)));
    EXPECT_EQ(own->hp, 24);
    EXPECT_EQ(shielded->hp, 30);
    EXPECT_EQ(enemy->hp, 24);
    EXPECT_EQ(back->hp, 26);
    EXPECT_EQ(field.blueBattleMaster->masterEnergy, 3);
}

// Follows a successful hand cast through its effects: (8 - 3) less half of 5, rounded down, is 3
// damage, so 30 falls to 27, and the cost of 2 takes the energy from 3 to 1.
TEST_F(MagicCardTest, RequestPaysAfterTheCastAndMovesTheCardToTheRemovedPile) {
    CardPtr card = Hand("blue", "3101");
    HeroPtr target = Place("r1");
    target->def = 3;
    target->dmgReducePer = 50;
    target->sleepFlag = true;
    field.blueBattleMaster->StartAction();
    ASSERT_TRUE(field.CardDoAttack(Request(card, target)));
    EXPECT_EQ(Records(), "CardDoAttack blue side=blue card=" + card->cardId + " dmgs=[" +
                             Entry(target, 3) + "]\n");
    EXPECT_EQ(target->hp, 27);
    EXPECT_FALSE(target->sleepFlag);  // a hit wakes the sleeper
    EXPECT_EQ(target->underAttackCount, 1);
    EXPECT_EQ(field.blueBattleMaster->masterEnergy, 1);
    EXPECT_FALSE(InHand(*field.blueBattleMaster, card));
    ASSERT_EQ(field.blueBattleMaster->removeCardList.size(), 1u);
    // The same card object is moved to the pile, not a copy of it.
    EXPECT_EQ(field.blueBattleMaster->removeCardList[0], card);
}

// Each case breaks one condition of an otherwise valid cast and then checks that card, energy, HP
// and buffs are as before. Some refusals queue an error tip, others are silent.
TEST_F(MagicCardTest, EveryRefusalLeavesTheCardAndTheEnergy) {
    // The request aims at (side, id); set-ups may change the heroes or the aim.
    struct Aim {
        // Starts on the enemy hero. A set-up may redirect it, or set none to send a request with
        // an empty target list.
        std::string side;
        std::string id;
        bool none = false;
    };
    using SetUp =
        std::function<void(MagicCardTest&, const HeroPtr& mate, const HeroPtr& enemy, Aim& aim)>;
    struct Case {
        const char* name;
        const char* card;
        // Runs after the heroes are placed and the side's action has started. It gets the test
        // itself so that it can reach the field.
        SetUp setUp;
        int code;  // 0: no tip
    };
    const auto aimAtMate = [](const HeroPtr& mate, Aim& aim) {
        aim.side = mate->side;
        aim.id = mate->cardId;
    };
    const Case cases[] = {
        {"not the side's turn", "3101",
         [](MagicCardTest& t, const HeroPtr&, const HeroPtr&, Aim&) {
             t.field.blueBattleMaster->StopAction();
         },
         0},
        {"too little energy", "3101",
         [](MagicCardTest& t, const HeroPtr&, const HeroPtr&, Aim&) {
             // One below the price of 2 for this card.
             t.field.blueBattleMaster->masterEnergy = 1;
         },
         CCardErrorCode::NOT_ENOUGH_ENERGY},
        {"a hero card is no magic card", "1200",
         [](MagicCardTest&, const HeroPtr&, const HeroPtr&, Aim&) {}, 0},
        {"attack on a protected hero", "3101",
         [](MagicCardTest&, const HeroPtr&, const HeroPtr& enemy, Aim&) {
             enemy->isNotAllowUnderAttack = true;
         },
         CCardErrorCode::CARD_INVALID_USE_ON_TARGET},
        {"attack on a hero with no chances left", "3102",
         [](MagicCardTest&, const HeroPtr&, const HeroPtr& enemy, Aim&) {
             // Reaching the maximum already uses up the chances; the count need not exceed it.
             enemy->underAttackCount = enemy->maxUnderAttackCountPerRound;
         },
         CCardErrorCode::CARD_INVALID_USE_ON_TARGET},
        {"attack on an own hero", "3101",
         [aimAtMate](MagicCardTest&, const HeroPtr& mate, const HeroPtr&, Aim& aim) {
             aimAtMate(mate, aim);
         },
         CCardErrorCode::CARD_CANT_ATTACK_TARGET},
        {"support on an enemy hero", "3104",
         [](MagicCardTest&, const HeroPtr&, const HeroPtr&, Aim&) {},
         CCardErrorCode::CARD_CANT_ATTACK_TARGET},
        {"support on a hero holding a shield", "3104",
         [aimAtMate](MagicCardTest& t, const HeroPtr& mate, const HeroPtr&, Aim& aim) {
             aimAtMate(mate, aim);
             // The shield held has BehaverType hero_add_dmg_reduce_per, while the card would add
             // hero_add_dmg_reduce. The two are expected to count as the same type, so the second
             // is refused.
             mate->AddBuff(std::make_shared<CCardBattleBuff>(&t.field, "blue", "", "护盾", 1, 3));
         },
         CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF},
        {"support on a reviving hero", "3104",
         [aimAtMate](MagicCardTest&, const HeroPtr& mate, const HeroPtr&, Aim& aim) {
             aimAtMate(mate, aim);
             // This hero holds no buff at all, yet the refusal carries the same code as a
             // duplicate one. The freshly placed hero below gets it too.
             mate->reviveFlag = true;
         },
         CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF},
        {"support on a freshly placed hero", "3104",
         [aimAtMate](MagicCardTest&, const HeroPtr& mate, const HeroPtr&, Aim& aim) {
             aimAtMate(mate, aim);
             mate->status = CCardBattleDefine::Ready;
         },
         CCardErrorCode::HERO_EXIST_SAME_TYPE_BUFF},
        {"an aimed hero that is not there", "3101",
         [](MagicCardTest&, const HeroPtr&, const HeroPtr&, Aim& aim) { aim.id = "99"; }, 0},
        {"no aimed hero at all", "3101",
         [](MagicCardTest&, const HeroPtr&, const HeroPtr&, Aim& aim) { aim.none = true; }, 0},
        {"a summoner card without a buff", "3107",
         [](MagicCardTest&, const HeroPtr&, const HeroPtr&, Aim&) {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1);
        HeroPtr mate = Place("b1");
        HeroPtr enemy = Place("r1");
        CardPtr card = Hand("blue", c.card);
        // Has to come before the set-up, because the first case stops the action again.
        field.blueBattleMaster->StartAction();
        Aim aim{enemy->side, enemy->cardId};
        c.setUp(*this, mate, enemy, aim);
        // Counted after the set-up, so a shield it added is part of the starting state. The energy
        // below is read late for the same reason: one case lowers it to 1.
        const size_t mateBuffs = mate->buffList.size();
        FakeDamageList dmgs;
        if (!aim.none) {
            auto entry = std::make_shared<FakeDamageData>();
            entry->side = aim.side;
            entry->heroId = aim.id;
            dmgs.push_back(entry);
        }
        const int energy = field.blueBattleMaster->masterEnergy;
        EXPECT_FALSE(field.CardDoAttack(
            CCardBattleAction::CreateCardDoAttackOper("blue", card->cardId, dmgs)));
        // Code 0 stands for a refusal that queues nothing.
        EXPECT_EQ(Records(), c.code ? "ErrorTips blue code=" + std::to_string(c.code) + "\n" : "");
        EXPECT_TRUE(InHand(*field.blueBattleMaster, card));
        EXPECT_TRUE(field.blueBattleMaster->removeCardList.empty());
        EXPECT_EQ(field.blueBattleMaster->masterEnergy, energy);
        EXPECT_EQ(enemy->hp, 30);
        EXPECT_EQ(mate->buffList.size(), mateBuffs);
        EXPECT_TRUE(field.blueBattleMaster->buffList.empty());
    }
}

// A null request, a request of another kind, an unknown card id and an unknown side are each
// turned down without even an error tip.
TEST_F(MagicCardTest, MalformedRequestsAreRefused) {
    CardPtr card = Hand("blue", "3101");
    field.blueBattleMaster->StartAction();
    EXPECT_FALSE(field.CardDoAttack(nullptr));
    EXPECT_FALSE(field.CardDoAttack(CCardBattleAction::CreateErrorTipsOper("blue", 1)));
    EXPECT_FALSE(field.CardDoAttack(CCardBattleAction::CreateCardDoAttackOper("blue", "77", {})));
    EXPECT_FALSE(field.CardDoAttack(CCardBattleAction::CreateCardDoAttackOper("green", "1", {})));
    EXPECT_EQ(Records(), "");
    EXPECT_TRUE(InHand(*field.blueBattleMaster, card));
}

// From 20 the heal of 3 gives 23, from 29 it stops at 30. A hero at full HP may still be healed:
// the cast succeeds and the energy is paid.
TEST_F(MagicCardTest, HealRaisesHitPointsUpToTheMaximum) {
    struct Case {
        int hp;
        int want;
    };
    for (const Case& c : {Case{20, 23}, Case{29, 30}, Case{30, 30}}) {
        SCOPED_TRACE(c.hp);
        Start(1);
        HeroPtr mate = Place("b2");
        mate->hp = c.hp;
        CardPtr card = Hand("blue", "3103");
        field.blueBattleMaster->StartAction();
        ASSERT_TRUE(field.CardDoAttack(Request(card, mate)));
        EXPECT_EQ(mate->hp, c.want);
        // The record shows the full -3 even where the cap swallowed part of it, so HP gained
        // cannot be read from the record.
        EXPECT_EQ(Records(), "CardDoAttack blue side=blue card=" + card->cardId + " dmgs=[" +
                                 Entry(mate, -3) + "]\n");
        EXPECT_EQ(field.blueBattleMaster->masterEnergy, 2);
    }
}

// Differs from a support card, which is refused on a reviving hero: here the card is spent and the
// record goes out with an empty list.
TEST_F(MagicCardTest, HealCardIsLimitedByItsRangeAlone) {
    // A reviving hero may be aimed at; the cast goes out and heals nobody.
    HeroPtr mate = Place("b1");
    mate->reviveFlag = true;
    mate->hp = 10;
    CardPtr card = Hand("blue", "3103");
    field.blueBattleMaster->StartAction();
    EXPECT_TRUE(field.CardDoAttack(Request(card, mate)));
    EXPECT_EQ(mate->hp, 10);
    EXPECT_EQ(Records(), "CardDoAttack blue side=blue card=" + card->cardId + " dmgs=[]\n");
    EXPECT_FALSE(InHand(*field.blueBattleMaster, card));
}

TEST_F(MagicCardTest, SupportCardAttachesItsBuffCountedFromTheFirstActionTurn) {
    // One turn before the third and one after it: a buff cast on turn 1 counts from turn 3, one
    // cast on turn 6 counts from 6.
    for (int turn : {1, 6}) {
        SCOPED_TRACE(turn);
        Start(1);
        field.turnIndex = turn;
        HeroPtr mate = Place("b1");
        CardPtr card = Hand("blue", "3104");
        field.blueBattleMaster->StartAction();
        ASSERT_TRUE(field.CardDoAttack(Request(card, mate)));
        ASSERT_EQ(mate->buffList.size(), 1u);
        const auto& buff = mate->buffList[0];
        EXPECT_EQ(buff->attachSide, "blue");
        EXPECT_EQ(buff->attachCardId, card->cardId);
        EXPECT_EQ(buff->skillName, "守护");
        EXPECT_EQ(buff->useTurnIndex, std::max(turn, 3));
        ASSERT_EQ(buff->targets.size(), 1u);
        // A target is stored as a pair of side and card id.
        EXPECT_EQ(buff->targets[0], (std::vector<std::string>{"blue", mate->cardId}));
        EXPECT_EQ(mate->hp, 30);
        // The shield's tip follows the card's record.
        EXPECT_EQ(Records(), "CardDoAttack blue side=blue card=" + card->cardId + " dmgs=[" +
                                 Entry(mate, 0) + "]\nSkillTips blue blue#" + mate->cardId +
                                 "@1 '护盾+2' kind=1\n");
    }
}

// Although the request aims at an enemy hero, neither the record nor the buff mentions it; the
// buff lands on the caster's master.
TEST_F(MagicCardTest, SummonerCardQueuesAnEmptyListAndBuffsTheCastingSide) {
    struct Case {
        const char* card;
        size_t kept;  // a buff without rounds or uses acts once and is not kept
    };
    // The first card's skill has one round and is kept. The second has the same buff type with
    // round and cost empty, so the cast succeeds and leaves no buff.
    for (const Case& c : {Case{"3106", 1}, Case{"3108", 0}}) {
        SCOPED_TRACE(c.card);
        Start(1);
        // Turn 2 tells the two rules apart: a hero's support buff would be moved up to turn 3,
        // this one keeps 2.
        field.turnIndex = 2;  // the summoner's buff counts from its own turn
        HeroPtr enemy = Place("r1");
        CardPtr card = Hand("red", c.card);
        field.redBattleMaster->StartAction();
        ASSERT_TRUE(field.CardDoAttack(Request(card, enemy)));
        EXPECT_EQ(Records(), "CardDoAttack red side=red card=" + card->cardId + " dmgs=[]\n");
        ASSERT_EQ(field.redBattleMaster->buffList.size(), c.kept);
        EXPECT_TRUE(field.blueBattleMaster->buffList.empty());
        if (c.kept) {
            const auto& buff = field.redBattleMaster->buffList[0];
            EXPECT_EQ(buff->attachCardId, card->cardId);
            EXPECT_EQ(buff->useTurnIndex, 2);
            EXPECT_TRUE(buff->targets.empty());
        }
        EXPECT_FALSE(InHand(*field.redBattleMaster, card));
        EXPECT_EQ(enemy->buffList.size(), 0u);
    }
}

// Calls the buff step directly, with no card dealt for id "3". The entries become side and id
// pairs in the order given.
TEST_F(MagicCardTest, SummonerBuffTakesItsTargetsFromTheListGiven) {
    FakeDamageList dmgs;
    for (const char* id : {"4", "7"}) {
        auto entry = std::make_shared<FakeDamageData>();
        entry->side = "red";
        entry->heroId = id;
        dmgs.push_back(entry);
    }
    EXPECT_TRUE(field.AddMasterSkillBuff("blue", "3", "号令", 1, dmgs));
    ASSERT_EQ(field.blueBattleMaster->buffList.size(), 1u);
    EXPECT_EQ(field.blueBattleMaster->buffList[0]->targets,
              (std::vector<std::vector<std::string>>{{"red", "4"}, {"red", "7"}}));
    // A skill without a buff type and a skill name with no row both return false and add nothing,
    // so the count below stays at 1.
    EXPECT_FALSE(field.AddMasterSkillBuff("blue", "3", "空令", 1, {}));
    EXPECT_FALSE(field.AddMasterSkillBuff("blue", "3", "无此技能", 1, {}));
    EXPECT_EQ(field.blueBattleMaster->buffList.size(), 1u);
}

// The direct 4 damage brings the hero exactly to 0, which counts as dead. The losing master drops
// from 5 HP to 4 while its maximum energy grows from 3 to 4, and the cast remains the sole record.
TEST_F(MagicCardTest, KillInTheSpeedBattleCostsTheLoserAndOffersNothing) {
    CardPtr card = Hand("blue", "3102");
    HeroPtr target = Place("r1");
    target->hp = 4;
    field.blueBattleMaster->StartAction();
    ASSERT_TRUE(field.CardDoAttack(Request(card, target)));
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(field.redBattleMaster->GetFieldCardCount(), 0);
    EXPECT_EQ(field.GetHero("red", target->cardId), target);  // kept in the dead list
    EXPECT_EQ(field.redBattleMaster->masterHP, 4);
    EXPECT_EQ(field.redBattleMaster->maxMasterEnergy, 4);
    EXPECT_EQ(Records(), "CardDoAttack blue side=blue card=" + card->cardId + " dmgs=[" +
                             Entry(target, 4) + "]\n");
}

// Damage to this hero is mirrored on its master: the 8 points take both from 10 to 2.
TEST_F(MagicCardTest, KillOfTheSummonerHeroInTheProBattleLowersTheSummonerHP) {
    Start(2);
    HeroPtr summoner = Place("r5", "8001");
    field.redBattleMaster->masterHP = 10;
    field.redBattleMaster->maxMasterHP = 10;
    // Replaces the 30 HP set by Place, so that hero and master start level.
    summoner->hp = summoner->maxHp = 10;
    CardPtr card = Hand("blue", "3101");
    field.blueBattleMaster->StartAction();
    ASSERT_TRUE(field.CardDoAttack(Request(card, summoner)));
    EXPECT_EQ(summoner->hp, 2);
    EXPECT_EQ(field.redBattleMaster->masterHP, 2);
}

// These casts name a design id instead of a card in hand. The side form draws its target at
// random, while the hero form uses the hero given; neither side has started its action.
TEST_F(MagicCardTest, BuffCastsNeedNoHandCardAndNoEnergy) {
    HeroPtr first = Place("b1");
    HeroPtr second = Place("b2");
    // Defence and reduction on b1 make a wrong pick visible: it would take 3 damage instead of 8.
    // They also show that a heal ignores both, as it still gives the full -3.
    first->def = 3;
    first->dmgReducePer = 50;
    const size_t hand = field.redBattleMaster->handCardList.size();
    {
        // Scoped to this one cast, since the heal that follows names its hero and draws nothing.
        ScriptedRandom pick;
        pick.Expect(0, 2, 0);  // b2, the first of the two cells in grid order
        ASSERT_TRUE(field.CardDoAttack("red", "3101"));
    }
    EXPECT_EQ(second->hp, 22);
    EXPECT_EQ(first->hp, 30);
    ASSERT_TRUE(field.CardDoAttack(first, "3103"));  // a heal from the hero's own side
    EXPECT_EQ(Records(), "CardDoAttackNoCard red side=red card=3101 dmgs=[" + Entry(second, 8) +
                             "]\nCardDoAttackNoCard blue side=blue card=3103 dmgs=[" +
                             Entry(first, -3) + "]\n");
    EXPECT_EQ(field.redBattleMaster->masterEnergy, 3);
    EXPECT_EQ(field.blueBattleMaster->masterEnergy, 3);
    EXPECT_EQ(field.redBattleMaster->handCardList.size(), hand);
    EXPECT_TRUE(field.redBattleMaster->removeCardList.empty());
}

TEST_F(MagicCardTest, BuffCastWithoutTargetsOrWithARefusedTargetChangesNothing) {
    // No enemy hero for the red side's damage card: no draw, no record.
    {
        ScriptedRandom none;
        EXPECT_FALSE(field.CardDoAttack("red", "3101"));
    }
    HeroPtr mate = Place("b1");
    // A protected hero is left out before the draw, so the side form finds no candidate and stays
    // silent.
    mate->isNotAllowUnderAttack = true;
    {
        ScriptedRandom none;
        EXPECT_FALSE(field.CardDoAttack("red", "3101"));
    }
    // Cast on a given hero the target checks still hold, with their tips.
    EXPECT_FALSE(field.CardDoAttack(mate, "3101"));
    // The typed empty pointer selects the hero overload. It is refused without a tip, so the one
    // tip expected below comes from the cast on the protected hero.
    EXPECT_FALSE(field.CardDoAttack(HeroPtr(), "3101"));
    EXPECT_EQ(Records(), "ErrorTips blue code=" +
                             std::to_string(CCardErrorCode::CARD_INVALID_USE_ON_TARGET) + "\n");
    EXPECT_EQ(mate->hp, 30);
}

// The hero given does not narrow an all-target range: the heal of 1 raises both heroes from 10 to
// 11.
TEST_F(MagicCardTest, AllTargetBuffCastIgnoresTheGivenHero) {
    HeroPtr mate = Place("b1");
    HeroPtr other = Place("b2");
    mate->hp = 10;
    other->hp = 10;
    ASSERT_TRUE(field.CardDoAttack(mate, "3109"));
    EXPECT_EQ(mate->hp, 11);
    EXPECT_EQ(other->hp, 11);
}

// A magic-card star gem of the player: +5 attack for attacking magic cards.
TEST_F(MagicCardTest, OnlyThePlayersCastsTakeThePlayersStarGems) {
    // The gem needs two parts to work here: a design row in the global table and a matching entry
    // in one of the player's slots.
    CCardStarDesignDataDetail gem;
    gem.CardStarId = "10001";
    gem.Type = "1";
    gem.Quality = "1";
    gem.EffectType = "attr_magic";
    gem.Param1 = "5";
    gem.Param2 = "0";
    CCardStarDesignData::arrayDesignData.insert_or_assign(
        "10001", std::make_shared<const CCardStarDesignDataDetail>(gem));
    CCardStarData star("10001");
    star.count = 1;
    CPlayerData::GetInstance()->GetCardStarMgr().cardStarSaveData.cardStarSlot.insert_or_assign(
        0, star);

    HeroPtr mate = Place("b1");
    HeroPtr enemy = Place("r1");
    ScriptedRandom picks;
    // One draw for each cast, each with a single candidate; the red cast draws first.
    picks.Expect(0, 1, 0).Expect(0, 1, 0);
    ASSERT_TRUE(field.CardDoAttack("red", "3102"));   // the computer's cast
    ASSERT_TRUE(field.CardDoAttack("blue", "3102"));  // the player's cast
    // The same card is cast twice, so the gem is the sole difference: 4 from the computer, 4 + 5 =
    // 9 from the player.
    EXPECT_EQ(mate->hp, 30 - 4);
    EXPECT_EQ(enemy->hp, 30 - 9);
}

// The three heroes separate the conditions: the first matches design and side, the second has
// another design, the third stands on the other side.
TEST_F(MagicCardTest, PassiveRangeOverrideReachesTheSidesLivingHeroesOfTheDesign) {
    HeroPtr a = Place("b1", "1003");
    HeroPtr b = Place("b2", "1200");
    HeroPtr c = Place("r1", "1003");
    field.ModifyHeroPassiveRange("1003", "all_enemy", "blue");
    // An unknown side must change no hero, even though the design id matches two of them.
    field.ModifyHeroPassiveRange("1003", "all_enemy", "green");
    EXPECT_EQ(a->passiveSkillRangeModify, "all_enemy");
    EXPECT_EQ(b->passiveSkillRangeModify, "");
    EXPECT_EQ(c->passiveSkillRangeModify, "");
}

}  // namespace
