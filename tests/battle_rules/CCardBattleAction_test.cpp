/*
 * Checks the records that announce battle steps and the queue that carries them. The Create
 * builders each return one record, which most tests turn into text or open through GetValue to see
 * its payload, while the Add builders also append the record to a queue. GetActionList hands the
 * queued records over as one batch, after which the queue starts again from nothing, so a test
 * keeps the returned pointer to look at them. Further tests cover memory reuse, payloads that
 * outlive their record, and the default state of the view and payload types.
 */
#include "battle_rules/CCardBattleAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "battle_rules/CCardBattleHeroData.h"
#include "battle_rules/CCardHeroData.h"
#include "tests/battle_rules/kit/RecordPrinter.h"

namespace {

using Action = CCardBattleAction;
using battle_test::RecordsText;
using battle_test::RecordText;

// Sets just the side, hero, cell and amount; everything else keeps its default. That is why the
// entry for ("red", "7", 1, 4) prints as red#7@r1 dmg=4 with reduce=0, dodge=0 and nothing after
// hits=.
FakeDamageDataPtr Damage(const char* side, const char* heroId, int index, int dmg) {
    auto d = std::make_shared<FakeDamageData>();
    d->side = side;
    d->heroId = heroId;
    d->pos = std::make_shared<FakeGridPosition>(side, index);
    d->dmg = dmg;
    return d;
}

// Holds the builder call as a function, so the record is made inside the loop and a null result is
// reported under the name of its case.
struct BuilderCase {
    const char* name;
    std::function<FakeActionDataPtr()> build;
    const char* expected;
};

// In each expected text the word after the type is the record's own side, while side= is read from
// the payload. Both are printed so that a builder filling just one of them is caught.
TEST(CCardBattleAction, BuildersFillTheirFields) {
    const FakeDamageList dmgs = {Damage("red", "7", 1, 4)};
    auto tips = std::make_shared<FakeSkillTipsList>();
    tips->push_back(Action::CreateSkillTipsData("blue", "2", 1, "二次行动", 1));
    auto upgrade = std::make_shared<FakeHeroUpgradeOper>();
    upgrade->side = "red";
    upgrade->heroId = "9";
    upgrade->isConfirm = true;
    // The side is left unset on purpose. The record takes its side from the payload, so the
    // expected text has two spaces after HeroSummon and nothing after side=.
    auto summon = std::make_shared<FakeHeroSummonOper>();
    summon->heroId = "3";
    summon->supperCardId = "12";
    summon->isConfirm = true;
    const BuilderCase cases[] = {
        {"place", [] { return Action::CreatePlaceCardOper("blue", "3", 2); },
         "PlaceCard blue side=blue card=3 pos=b2"},
        {"switch", [] { return Action::CreateSwitchHeroOper("red", 1, "blue", 2); },
         "SwitchHero red from=r1 to=b2"},
        {"attack",
         [&] {
             // The false here prints as hit=0. The counter builder takes neither this flag nor a
             // tips list: its record prints hit=1 and tips=[], an empty list, whereas a null list
             // passed to the attack builder prints tips=none.
             return Action::CreateHeroDoAttackOper("blue", "2", "斩击", dmgs, false, "突击", tips);
         },
         "HeroDoAttack blue side=blue hero=2 skill=斩击 pop=突击 hit=0 "
         "tips=[blue#2@1 '二次行动' kind=1] dmgs=[red#7@r1 dmg=4 reduce=0 dodge=0 hits=]"},
        {"attack without tips",
         [&] { return Action::CreateHeroDoAttackOper("red", "5", "射击", {}, true, "", nullptr); },
         "HeroDoAttack red side=red hero=5 skill=射击 pop= hit=1 tips=none dmgs=[]"},
        {"back damage",
         [&] { return Action::CreateHeroBackDamageOper("red", "7", "斩击", dmgs, ""); },
         "HeroBackDamage red side=red hero=7 skill=斩击 pop= hit=1 tips=[] "
         "dmgs=[red#7@r1 dmg=4 reduce=0 dodge=0 hits=]"},
        {"card", [&] { return Action::CreateCardDoAttackOper("blue", "4", dmgs); },
         "CardDoAttack blue side=blue card=4 dmgs=[red#7@r1 dmg=4 reduce=0 dodge=0 hits=]"},
        {"card without card",
         [] { return Action::CreateCardDoAttackNoCardOper("red", "3001", {}); },
         "CardDoAttackNoCard red side=red card=3001 dmgs=[]"},
        {"turn finish", [] { return Action::CreateTurnFinishOper("red"); }, "TurnFinish red"},
        {"end action", [] { return Action::CreateEndActionOper("blue"); }, "EndAction blue"},
        {"draw", [] { return Action::CreateDrawCardOper("red", 1); }, "DrawCard red oper=1"},
        {"upgrade", [] { return Action::CreateHeroUpgradeOper("blue", "6"); },
         "HeroUpgrade blue side=blue hero=6 confirm=0"},
        {"upgrade payload", [&] { return Action::CreateHeroUpgradeOper(upgrade); },
         "HeroUpgrade red side=red hero=9 confirm=1"},
        {"summon", [] { return Action::CreateHeroSummonOper("red", "8", "15"); },
         "HeroSummon red side=red hero=8 super=15 confirm=0"},
        {"summon payload without side", [&] { return Action::CreateHeroSummonOper(summon); },
         "HeroSummon  side= hero=3 super=12 confirm=1"},
        {"result for red", [] { return Action::CreateBattleResultOper("red", nullptr); },
         "BattleResult red rewards=none"},
        {"result for blue",
         [] {
             // An empty reward list must stay distinct from a null one: this prints rewards=0, the
             // null in the case before prints rewards=none.
             return Action::CreateBattleResultOper("blue", std::make_shared<Action::RewardList>());
         },
         "BattleResult blue rewards=0"},
        {"revive", [] { return Action::CreateHeroReviveOper("blue", "2", "复活"); },
         "HeroRevive blue side=blue hero=2 passive=复活"},
        {"round step", [] { return Action::CreateRoundStepChangeOper("red", 7, 3); },
         "RoundStepChange red side=red round=7 step=3"},
        {"error", [] { return Action::CreateErrorTipsOper("blue", -90001); },
         "ErrorTips blue code=-90001"},
        {"tips", [] { return Action::CreateSkillTipsOper("red", "4", 3, "49", 3); },
         "SkillTips red red#4@3 '49' kind=3"},
    };
    for (const auto& c : cases) {
        const auto record = c.build();
        // Must come before the dereference below. ASSERT leaves the whole test, so a null record
        // also skips the cases after it.
        ASSERT_TRUE(record) << c.name;
        EXPECT_EQ(RecordText(*record), c.expected) << c.name;
    }
}

TEST(CCardBattleAction, PayloadsMatchTheirTypes) {
    // Turn finish and end action carry no payload, so a reader has to go by the type alone and
    // can't expect GetValue to yield anything.
    EXPECT_FALSE(Action::CreateTurnFinishOper("red")->HasValue());
    EXPECT_FALSE(Action::CreateEndActionOper("red")->HasValue());
    const auto place = Action::CreatePlaceCardOper("blue", "1", 1);
    EXPECT_TRUE(place->GetValue<FakePlaceCardOper>());
    // Asking for a payload type other than the stored one gives an empty pointer, not a miscast
    // object, so readers can probe by type.
    EXPECT_FALSE(place->GetValue<FakeSwitchHeroOper>());
    // Both the attack and the counter carry a hero-attack payload.
    EXPECT_TRUE(Action::CreateHeroBackDamageOper("red", "1", "x", {}, "")
                    ->GetValue<FakeHeroDoAttackOper>());
    // A payload passed in is the record's payload itself.
    auto upgrade = std::make_shared<FakeHeroUpgradeOper>();
    // Compares pointers, not contents: no copy is made, so a later change to the caller's object
    // shows in the record as well.
    EXPECT_EQ(Action::CreateHeroUpgradeOper(upgrade)->GetValue<FakeHeroUpgradeOper>(), upgrade);
    // The given tips list becomes the record's list.
    auto tips = std::make_shared<FakeSkillTipsList>();
    const auto attack = Action::CreateHeroDoAttackOper("blue", "1", "", {}, true, "", tips);
    EXPECT_EQ(attack->GetValue<FakeHeroDoAttackOper>()->tips, tips);
}

// The lookup from text to kind needs an exact match, including letter case and length.
// CardDoAttack is the beginning of CardDoAttackNoCard, so matching by prefix would confuse two
// real kinds.
TEST(CCardBattleAction, TypeTextsAndKindsAreOneTable) {
    struct Case {
        const char* type;
        FakeActionKind kind;
    };
    const Case cases[] = {
        {"PlaceCard", FakeActionKind::PlaceCard},
        {"RoundStepChange", FakeActionKind::RoundStepChange},
        {"CardDoAttack", FakeActionKind::CardDoAttack},
        {"CardDoAttackNoCard", FakeActionKind::CardDoAttackNoCard},
        {"PlaceCarD", FakeActionKind::none},
        {"pLaceCard", FakeActionKind::none},
        {"PlaceCard ", FakeActionKind::none},
        {"PlaceCar", FakeActionKind::none},
        {"", FakeActionKind::none},
    };
    for (const Case& c : cases) {
        // The brackets in the message make the empty text and the trailing space visible when a
        // case fails.
        EXPECT_EQ(FakeActionKindOf(c.type), c.kind) << "[" << c.type << "]";
        // A record made with the text alone is told by its text.
        EXPECT_EQ((FakeActionData{"blue", c.type, {}}).Kind(), c.kind) << "[" << c.type << "]";
    }
    // The kind none has an empty name, so a text that isn't found can't be turned back into a
    // type.
    EXPECT_EQ(FakeActionKindName(FakeActionKind::none), "");
    EXPECT_EQ(FakeActionKindName(FakeActionKind::HeroBackDamage), "HeroBackDamage");
    // Every builder's record carries the kind its text names.
    const FakeActionDataPtr made[] = {
        Action::CreatePlaceCardOper("blue", "1", 1),
        Action::CreateSwitchHeroOper("blue", 1, "blue", 2),
        Action::CreateHeroDoAttackOper("blue", "1", "斩击", {}, true, "", nullptr),
        Action::CreateHeroBackDamageOper("blue", "1", "斩击", {}, ""),
        Action::CreateCardDoAttackOper("blue", "1", {}),
        Action::CreateCardDoAttackNoCardOper("blue", "3001", {}),
        Action::CreateTurnFinishOper("blue"),
        Action::CreateEndActionOper("blue"),
        Action::CreateDrawCardOper("blue", 0),
        Action::CreateHeroUpgradeOper("blue", "1"),
        Action::CreateHeroSummonOper("blue", "1", "2"),
        Action::CreateBattleResultOper("blue", nullptr),
        Action::CreateHeroReviveOper("blue", "1", ""),
        Action::CreateRoundStepChangeOper("blue", 1, 1),
        Action::CreateErrorTipsOper("blue", 1),
        Action::CreateSkillTipsOper("blue", "1", 1, "", 1),
    };
    for (const auto& record : made) {
        ASSERT_NE(record, nullptr);
        // Checked apart from the name below, because a record with an empty type and kind none
        // would pass that comparison.
        EXPECT_NE(record->kind, FakeActionKind::none) << record->type;
        EXPECT_EQ(FakeActionKindName(record->kind), record->type);
    }
}

TEST(CCardBattleAction, AddBuildersAppendInOrder) {
    Action queue;
    // The Add call returns the record it queued; the front of the list is compared with this
    // pointer further down.
    const auto first = queue.AddRoundStepChangeOper("blue", 0, 1);
    queue.AddDrawCardOper("blue", 0);
    queue.AddPlaceCardOper("red", "7", 1);
    queue.AddSwitchHeroOper("red", 2, "red", 1);
    queue.AddEndActionOper("red");
    queue.AddHeroUpgradeOper("red", "7");
    queue.AddHeroSummonOper("red", "7", "9");
    queue.AddHeroReviveOper("blue", "1", "不死");
    queue.AddHeroDoAttackOper("red", "7", "斩击", {}, true, "", nullptr);
    queue.AddHeroBackDamageOper("blue", "1", "斩击", {}, "");
    queue.AddErrorTipsOper("blue", -10001);
    queue.AddSkillTipsOper("blue", "1", 1, "反击", 1);
    queue.AddBattleResultOper("red", nullptr);
    // The payload overloads queue through the same list, so these two records must come last,
    // after the thirteen built from plain arguments.
    auto payload = std::make_shared<FakeHeroUpgradeOper>();
    payload->side = "blue";
    queue.AddHeroUpgradeOper(payload);
    auto summon = std::make_shared<FakeHeroSummonOper>();
    summon->side = "blue";
    queue.AddHeroSummonOper(summon);
    // Looks at the list directly, and so has to run before GetActionList takes the records away.
    ASSERT_EQ(queue.actionList.size(), 15u);
    EXPECT_EQ(queue.actionList.front(), first);
    const auto batch = queue.GetActionList();
    ASSERT_TRUE(batch);
    std::string types;
    // Adds a space after every type, the last one too, which is why the expected text ends in a
    // space.
    for (const auto& r : *batch) types += r->type + " ";
    EXPECT_EQ(types,
              "RoundStepChange DrawCard PlaceCard SwitchHero EndAction HeroUpgrade HeroSummon "
              "HeroRevive HeroDoAttack HeroBackDamage ErrorTips SkillTips BattleResult "
              "HeroUpgrade HeroSummon ");
}

TEST(CCardBattleAction, BatchesAreTakenOnce) {
    Action queue;
    // With nothing queued the result is a null pointer, not an empty batch, so callers must test
    // it before looping.
    EXPECT_FALSE(queue.GetActionList());
    // A null record is dropped on the way in. If it were queued, the next batch would hold a null
    // that loops over records dereference.
    queue.AddActionData(nullptr);
    EXPECT_FALSE(queue.GetActionList());

    queue.AddEndActionOper("red");
    queue.AddDrawCardOper("red", 1);
    const auto batch = queue.GetActionList();
    ASSERT_TRUE(batch);
    EXPECT_EQ(RecordsText(*batch), "EndAction red\nDrawCard red oper=1\n");
    // The second call finds nothing, so no record is played twice.
    EXPECT_FALSE(queue.GetActionList());
}

TEST(CCardBattleAction, RecordsAppendedWhileABatchIsPlayedComeNext) {
    Action queue;
    queue.AddRoundStepChangeOper("red", 4, 3);
    queue.AddEndActionOper("red");
    const auto batch = queue.GetActionList();
    ASSERT_TRUE(batch);
    // Playing the batch: the echo of step 3 appends its answers, and a second record
    // was already queued before the echo.
    queue.AddSkillTipsOper("red", "5", 1, "二次行动", 1);
    // Appending inside this loop is sound because the batch is separate from the queue's list;
    // otherwise the loop would walk a list that grows under it.
    for (const auto& record : *batch) {
        if (record->type == "RoundStepChange") queue.AddRoundStepChangeOper("red", 4, 4);
    }
    // The batch still holds its two records although two more were queued since it was taken.
    EXPECT_EQ(RecordsText(*batch), "RoundStepChange red side=red round=4 step=3\nEndAction red\n");
    const auto next = queue.GetActionList();
    ASSERT_TRUE(next);
    EXPECT_EQ(RecordsText(*next),
              "SkillTips red red#5@1 '二次行动' kind=1\n"
              "RoundStepChange red side=red round=4 step=4\n");
}

// Records are made and dropped by the hundred; memory one record gave back must come to
// the next as a fresh record, and a payload kept by a reader must outlive its envelope.
// A record let go while a thread ends, after the thread's kept blocks were freed, goes
// straight back (the leak checker of the sanitizer build sees one that is kept instead).
TEST(CCardBattleAction, RecordsLetGoAsTheirThreadEndsAreFreed) {
    // Its destructor lets the record go, which ties the release to the end of the thread when the
    // object is thread_local.
    struct Holder {
        FakeActionDataPtr record;
    };
    std::string seen;
    std::thread worker([&seen] {
        // Made before the thread's first block is kept, so it is let go after they are freed.
        thread_local Holder holder{Action::CreateRoundStepChangeOper("red", 7, 2)};
        // Each returned record is a temporary that dies at the end of its statement, so blocks are
        // given back while the holder is still alive.
        for (int i = 0; i < 3; ++i) Action::CreateRoundStepChangeOper("blue", i, 1);
        // The text is taken inside the thread, since the held record is gone once the thread has
        // ended.
        seen = RecordText(*holder.record);
    });
    // The join makes the write to seen visible here and waits for the thread-local destructors;
    // destroying a thread that is still joinable would end the program.
    worker.join();
    EXPECT_EQ(seen, "RoundStepChange red side=red round=7 step=2");
}

TEST(CCardBattleAction, RecordsMadeAfterOthersWereDroppedAreWhole) {
    const std::string longId(40, 'x');  // a text that lives outside the record
    // Queue and batch go out of scope at the end of each round, so the second and third rounds
    // build their 4500 records after as many were dropped.
    for (int round = 0; round < 3; ++round) {
        Action queue;
        // Each turn queues three records, so turn i sits at 3*i, 3*i+1 and 3*i+2 in the batch. The
        // number i is stored as round and as damage to tell the turns apart.
        for (int i = 0; i < 1500; ++i) {
            queue.AddRoundStepChangeOper(longId, i, 3);
            queue.AddHeroDoAttackOper(longId, longId, longId, {Damage("red", "7", 1, i)}, true,
                                      longId, nullptr);
            queue.AddEndActionOper("blue");
        }
        const auto batch = queue.GetActionList();
        ASSERT_TRUE(batch);
        ASSERT_EQ(batch->size(), 4500u);
        // No two live records share memory: each still reads what it was made with.
        for (int i = 0; i < 1500; ++i) {
            const auto step = (*batch)[3 * i]->GetValue<FakeRoundStepData>();
            const auto attack = (*batch)[3 * i + 1]->GetValue<FakeHeroDoAttackOper>();
            ASSERT_TRUE(step && attack) << i;
            EXPECT_EQ(step->round, i);
            ASSERT_EQ(attack->dmgs.size(), 1u) << i;
            EXPECT_EQ(attack->dmgs[0]->dmg, i);
            EXPECT_EQ((*batch)[3 * i + 2]->type, "EndAction") << i;
        }
        // Index 4497 is 3*1499, the round step of the last turn.
        EXPECT_EQ(RecordText(*(*batch)[4497]),
                  "RoundStepChange " + longId + " side=" + longId + " round=1499 step=3");
    }
    // The record itself is a temporary that dies with this statement; only the shared pointer to
    // its payload remains.
    std::shared_ptr<FakeHeroDoAttackOper> kept =
        Action::CreateHeroDoAttackOper("red", "5", "射击", {Damage("blue", "2", 2, 6)}, true, "",
                                       nullptr)
            ->GetValue<FakeHeroDoAttackOper>();
    // The counters use the same payload type as the kept attack, so if its memory had been given
    // back too early, they would be likely to overwrite it.
    for (int i = 0; i < 100; ++i) Action::CreateHeroBackDamageOper("blue", "9", "斩击", {}, "反击");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->heroId, "5");
    EXPECT_EQ(kept->skillName, "射击");
    ASSERT_EQ(kept->dmgs.size(), 1u);
    EXPECT_EQ(kept->dmgs[0]->dmg, 6);
    EXPECT_TRUE(kept->tips == nullptr);

    // Default cells and tip lists are each entry's own, also in reused memory.
    for (int i = 0; i < 100; ++i) FakeDamageData dropped;
    // Both entries are alive at once. If they shared a default cell, writing red and 4 through the
    // first would show up in the second.
    FakeDamageData first;
    FakeDamageData second;
    first.pos->side = "red";
    first.pos->index = 4;
    ASSERT_TRUE(second.pos);
    EXPECT_NE(first.pos, second.pos);
    EXPECT_EQ(second.pos->side, "");
    EXPECT_EQ(second.pos->index, 0);
    // A default payload starts with an empty tips list, unlike the kept attack above, where the
    // null passed to the builder replaced it. Readers have to cope with both.
    FakeHeroDoAttackOper defaults;
    ASSERT_TRUE(defaults.tips);
    EXPECT_TRUE(defaults.tips->empty());

    // Short and empty texts after the long ones: anything left over from an earlier record would
    // appear in the printed fields.
    const auto fresh = Action::CreateHeroDoAttackOper("blue", "1", "", {}, false, "", nullptr);
    EXPECT_EQ(RecordText(*fresh),
              "HeroDoAttack blue side=blue hero=1 skill= pop= hit=0 tips=none dmgs=[]");
    const auto place = Action::CreatePlaceCardOper("red", "8", 3);
    EXPECT_EQ(RecordText(*place), "PlaceCard red side=red card=8 pos=r3");
}

TEST(CCardBattleAction, ClearEmptiesTheQueue) {
    Action queue;
    queue.AddEndActionOper("blue");
    queue.ClearActionList();
    EXPECT_FALSE(queue.GetActionList());
}

TEST(CCardBattleAction, ViewRecords) {
    auto card = std::make_shared<CCardHeroData>("5", "1003");
    card->side = "blue";
    // The view takes its two ids from the card and keeps the same card pointer, but its side stays
    // empty even though the card says blue.
    const auto view = FakeCardData::From(card);
    EXPECT_EQ(view->cardId, "5");
    EXPECT_EQ(view->imageId, "1003");
    EXPECT_EQ(view->pLogicCardData, card);
    EXPECT_EQ(view->side, "");

    auto hero = std::make_shared<CCardBattleHeroData>();
    hero->cardId = "8";
    // The image id comes from this field, not from cardId: 2003 becomes imageId, while 8 becomes
    // heroId.
    hero->cardDId = "2003";
    const auto heroView = FakeHeroData::From(hero);
    EXPECT_EQ(heroView->heroId, "8");
    EXPECT_EQ(heroView->imageId, "2003");
    EXPECT_EQ(heroView->job, "");
    EXPECT_EQ(heroView->pLogicHeroData, hero);

    FakeMasterData master;
    EXPECT_TRUE(master.pos);
    FakePlaceCardOper place;
    ASSERT_TRUE(place.pos);
    EXPECT_EQ(place.pos->index, 0);
    // Unlike the place payload, a default switch payload has null cells, so they must be set
    // before they are dereferenced.
    FakeSwitchHeroOper move;
    EXPECT_FALSE(move.pos1);
    EXPECT_FALSE(move.pos2);
}

}  // namespace
