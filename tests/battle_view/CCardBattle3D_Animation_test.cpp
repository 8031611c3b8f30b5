// The board's render-command animations over hand-built records: how long each holds the
// director (at battle speeds 1 and 3), what it changes on the board, what it sends back
// and what it pops.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle_rules/CCardBattleDefine.h"
#include "battle_view/CCardBattle2D.h"
#include "battle_view/CCardBattle_MasterPanel.h"
#include "core/CMain.h"
#include "core/CResources.h"
#include "battle_view/CCardBattle_SequenceMgr.h"
#include "core/CSequenceMgrEx.h"
#include "tests/battle_view/BoardFixture.h"
#include "ui/CCanvas.h"
#include "ui/CConfirmDialog.h"
#include "ui/CUI.h"
#include "voxel_kit/CDefaultLvUpEffect.h"

namespace battle_view_test {
namespace {

// Plays the board's animation entry points against hand-built records and checks what they leave
// behind. A test places heroes, spawns them, then runs an animation, mostly through Play, which
// makes the record current for the length of the call. What the call does at once is checked
// straight after it; the rest is checked after frames have been stepped with UntilIdle, RunUntil
// or Run. Results are read from the cells, the main sequences, and the logs, texts, sounds and
// sends that the harness collects, so tests that repeat a case clear those lists or compare counts
// from before.
class BoardAnimationTest : public BoardTest {
protected:
    // Makes the record the one being played, plays fn, and lets the director go on.
    template <typename T>
    void Play(const char* type, std::shared_ptr<T> payload, const std::function<void()>& fn) {
        // The record is current only while fn runs. An animation step that runs in a later frame
        // finds logicActionDoing null unless something else has set it, so whatever it needs from
        // the record must be taken during the call.
        auto record = std::make_shared<FakeActionData>();
        record->side = "blue";
        record->type = type;
        // With a null payload the record keeps its type but its value is left unset, which is how
        // the move without payload is played.
        if (payload) record->value = payload;
        root->logicActionDoing = record;
        fn();
        root->logicActionDoing = nullptr;
        startFrame = h.frame();
    }
    // UntilIdle polls this. Its default cap of 8 seconds lies above the 5-second attack lock, so
    // an attack that ends by time-out still gives a measured time and not a negative one.
    bool MainIdle() const { return root->mainSeqMgr->IsIdle(); }
    // Seconds until the main sequences are idle (negative when they never were).
    double UntilIdle(double cap = 8) { return RunUntil([&] { return MainIdle(); }, cap); }
    // Names the target twice, by side and card id and by cell, both copied from the hero's data at
    // the time of the call. A positive dmg pops as a loss (2 gives "-2"); a negative one stands
    // for healing (-6 gives "+6" on a heal).
    static FakeDamageDataPtr Damage(const CCardBattleHeroData* hero, int dmg) {
        auto d = MakeFake<FakeDamageData>();
        d->side = hero->side;
        d->heroId = hero->cardId;
        d->pos = MakeFake<FakeGridPosition>(hero->side, hero->posId);
        d->dmg = dmg;
        return d;
    }
    // Builds a hit with no dodge and no pop name set. Tests that need another shape change the
    // returned record before playing it, and dmgs may start empty and be filled later.
    std::shared_ptr<FakeHeroDoAttackOper> Attack(const CCardBattleHeroData* attacker,
                                                 const std::string& skill,
                                                 std::initializer_list<FakeDamageDataPtr> dmgs) {
        auto op = MakeFake<FakeHeroDoAttackOper>();
        op->side = attacker->side;
        op->heroId = attacker->cardId;
        op->skillName = skill;
        op->isHit = true;
        op->dmgs = dmgs;
        return op;
    }
    // Counts over the whole send list, so a caller takes the number before a step and compares it
    // with the number after.
    int Sent(const char* type) const {
        int n = 0;
        for (const auto& s : h.sends) n += s.record->type == type;
        return n;
    }
    // Side 0 is blue and 1 is red. Both the board's heroes and the master's field cards have to
    // go, so that heroes placed next start from the first cell again, as the swap test expects on
    // its second pass.
    void ClearSide(int side) {
        // The handles are gathered first because RemoveHero can change the dictionary being
        // walked, which would break the loop's iterator.
        std::vector<platform::Handle<CCardBattle_Hero>> heroes;
        for (const auto& [id, hero] : board->listDictHeros[side]) heroes.push_back(hero);
        for (const auto& hero : heroes) board->RemoveHero(hero.Get());
        (side == 0 ? field->blueBattleMaster : field->redBattleMaster)->fieldCardList.clear();
        h.Frame();
    }
    int startFrame = 0;
};

TEST_F(BoardAnimationTest, TheOpeningPauseHoldsSlotOneForOneAnimationSecond) {
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        // The cells' prepared slots wait paused until the pause starts.
        for (int slot : {1, 2}) board->seqMgr->Seq(slot)->AppendInterval(0.5f)->Pause();
        board->DoAniPiz();
        // Checked before any frame has run: the call itself must start the paused slots.
        for (int slot : {1, 2}) EXPECT_TRUE((*board->seqMgr->dictSeq.get(slot))->IsPlaying());
        // Animation time runs at 1.5 times the speed rate, so one animation second takes 1 / 1.5 =
        // 0.667 s at speed 1 and 0.222 s at speed 3.
        EXPECT_NEAR(UntilIdle(), 1.0 / 1.5 / rate, 2 * kDt);
    }
}

TEST_F(BoardAnimationTest, ASwapMovesBothHeroesAndSwapsTheirCells) {
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        // Without this the second pass would meet the heroes left in swapped cells by the first.
        ClearSide(0);
        auto* b1 = Place("b1", "1001");
        auto* b2 = Place("b2", "2001");
        Spawn();
        CCardBattle_Hero* a = Hero(b1);
        CCardBattle_Hero* b = Hero(b2);
        // Taken before the swap starts, since each hero must end exactly where the other one
        // stood.
        const glm::vec3 pa = a->transform().position(), pb = b->transform().position();
        board->SetSelectHeroId(b1->cardId);
        Play("SwitchHero",
             MakeFake<FakeSwitchHeroOper>(MakeFake<FakeGridPosition>("blue", 1),
                                          MakeFake<FakeGridPosition>("blue", 2)),
             [&] { board->DoAniSwitchHero(); });
        // The cells and the heroes' links to them change within the call, while the models are
        // still travelling. Rules that look up a cell during the move already see the new owner.
        EXPECT_EQ(board->GetGrid("blue", 1)->pHero.Get(), b);
        EXPECT_EQ(board->GetGrid("blue", 2)->pHero.Get(), a);
        EXPECT_EQ(a->pGrid.Get(), board->GetGrid("blue", 2));
        EXPECT_EQ(b->pGrid.Get(), board->GetGrid("blue", 1));
        EXPECT_FALSE(board->IsSelectHero());
        EXPECT_TRUE(h.Logged("两个英雄交换位置 heroid" + b1->cardId + " heroid" + b2->cardId));
        // 0.3 animation seconds are 0.2 s at speed 1 and about 0.067 s at speed 3.
        EXPECT_NEAR(UntilIdle(), 0.3 / 1.5 / rate, 2 * kDt);
        EXPECT_NEAR(glm::distance(a->transform().position(), pb), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(b->transform().position(), pa), 0.0f, 1e-3f);
    }
}

TEST_F(BoardAnimationTest, AMoveOntoAnEmptyCellEitherWay) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    CCardBattle_Hero* a = Hero(b1);
    // The hero on the first cell goes to the empty second one.
    Play("SwitchHero",
         MakeFake<FakeSwitchHeroOper>(MakeFake<FakeGridPosition>("blue", 1),
                                      MakeFake<FakeGridPosition>("blue", 2)),
         [&] { board->DoAniSwitchHero(); });
    // As in a swap, the cells change hands at once; the position is compared after the move has
    // ended.
    EXPECT_EQ(board->GetGrid("blue", 1)->pHero.Get(), nullptr);
    EXPECT_EQ(board->GetGrid("blue", 2)->pHero.Get(), a);
    EXPECT_TRUE(h.Logged("英雄前往空格位置 heroid" + b1->cardId + " blue 2"));
    ASSERT_GT(UntilIdle(), 0);
    const glm::vec3 g2 = board->GetGridWorldPosition("blue", 2);
    // The hero takes x and z from the cell but stands at height 0, so the cell's own y is left out
    // of the comparison.
    EXPECT_NEAR(glm::distance(a->transform().position(), glm::vec3(g2.x, 0, g2.z)), 0.0f, 1e-3f);
    // Named the other way round: the hero on the second cell comes back to the first.
    Play("SwitchHero",
         MakeFake<FakeSwitchHeroOper>(MakeFake<FakeGridPosition>("blue", 1),
                                      MakeFake<FakeGridPosition>("blue", 2)),
         [&] { board->DoAniSwitchHero(); });
    // The record again names cell 1 first and cell 2 second, yet the hero now stands on 2. The
    // direction follows from which cell is occupied, not from the order in the record.
    EXPECT_EQ(board->GetGrid("blue", 1)->pHero.Get(), a);
    EXPECT_EQ(board->GetGrid("blue", 2)->pHero.Get(), nullptr);
    ASSERT_GT(UntilIdle(), 0);
    const glm::vec3 g1 = board->GetGridWorldPosition("blue", 1);
    EXPECT_NEAR(glm::distance(a->transform().position(), glm::vec3(g1.x, 0, g1.z)), 0.0f, 1e-3f);
}

TEST_F(BoardAnimationTest, AMoveWithoutPayloadOnlyClearsTheSelection) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    board->SetSelectHeroId(b1->cardId);
    // The payload type is spelled out because a bare nullptr gives the template nothing to deduce
    // it from.
    Play<FakeSwitchHeroOper>("SwitchHero", nullptr, [&] { board->DoAniSwitchHero(); });
    EXPECT_FALSE(board->IsSelectHero());
    EXPECT_TRUE(MainIdle());
    EXPECT_EQ(board->GetGrid("blue", 1)->pHero.Get(), Hero(b1));
}

TEST_F(BoardAnimationTest, AttacksEndTheirLockAtTheFinishAndUnknownKindsByTheTimeOut) {
    auto* b1 = Place("b1", "1001");
    auto* r1 = Place("r1", "1002");
    Spawn();
    // The hero's own first skill is used, so the case does not depend on a fixed skill name.
    const std::string melee = b1->GetSkillNameList().at(0);
    // A null logged has two meanings here: no form's log line is expected, and the lock must end
    // by its time-out.
    struct Case {
        const char* name;
        std::string skill;
        bool dodge;
        double minSeconds, maxSeconds;  // how long slot 52 holds the director
        const char* logged;
    };
    // The two melee cases must finish well before the 5-second lock. The unknown skill plays no
    // form, so its window is set tightly around those 5 seconds.
    const std::vector<Case> cases{
        {"melee", melee, false, 0.3, 3.0, "by card"},
        {"dodged melee", melee, true, 0.3, 3.0, "by card"},
        {"no skill row", "no such skill", false, 5.0 - 2 * kDt, 5.0 + 3 * kDt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A time-out error kept from an earlier case would upset the check below, which demands
        // the error exactly when no form plays.
        h.errors.clear();
        auto d = Damage(r1, 2);
        d->isDodge = c.dodge;
        auto op = Attack(b1, c.skill, {d});
        Play("HeroDoAttack", op, [&] { board->DoAniHeroAttack(); });
        EXPECT_FALSE(MainIdle());
        const double t = UntilIdle(8);
        EXPECT_GE(t, c.minSeconds);
        EXPECT_LE(t, c.maxSeconds);
        // Works both ways: a melee attack that ran into the time-out fails, and so does an unknown
        // skill that ended without it.
        EXPECT_EQ(h.ErrorLogged("DoAniHeroAttack -> Timeout unlock seqLock"), c.logged == nullptr);
        if (c.logged) {
            EXPECT_TRUE(h.Logged(c.logged));
        }
        EXPECT_TRUE(h.Logged("攻击者: blue方英雄" + b1->cardId));
        EXPECT_TRUE(h.Logged("受击者: red方英雄" + r1->cardId));
        // Gives anything still running after the lock has ended time to finish before the next
        // case starts.
        Run(0.5);
    }
}

TEST_F(BoardAnimationTest, EachSkillKindPlaysItsOwnFormAndPopsItsName) {
    auto* b1 = Place("b1", "2001");
    auto* b2 = Place("b2", "1001");
    auto* r1 = Place("r1", "1002");
    // The hits below are of 1 point, so 50 hp keeps both targets well away from death through all
    // the cases.
    r1->hp = b2->hp = 50;
    Spawn();
    struct Case {
        std::string skill;
        bool ownSide;         // the target is the attacker's neighbour, else the enemy
        bool withTarget;
        const char* logged;   // the form's log line, null for none
        bool timesOut;        // only the 5 s lock ends it
        bool cardEffect;      // played like a magic card (slot 55)
    };
    // The same skill appears with and without a target: with one it plays and ends normally,
    // without one nothing plays and the lock runs to its time-out.
    const std::vector<Case> cases{
        {"破甲斩", false, true, "DoMeleeAttack by skill", false, false},
        {"枯萎之触", false, true, "DoRangeAttack by skill", false, false},
        {"守护召唤师", true, true, nullptr, false, false},
        {"战意", true, true, nullptr, false, false},
        {"战意", true, false, nullptr, true, false},
        {"火球", false, true, nullptr, false, true},
        {"治愈", true, true, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill + (c.withTarget ? "" : " without target"));
        h.log.clear();
        h.errors.clear();
        texts.clear();
        auto op = Attack(b1, c.skill, {});
        // An own-side target gets -1, a healing amount, and an enemy gets 1, a loss.
        if (c.withTarget) op->dmgs.push_back(Damage(c.ownSide ? b2 : r1, c.ownSide ? -1 : 1));
        bool cardSlotSeen = false;
        Play("HeroDoAttack", op, [&] { board->DoAniHeroAttack(); });
        const double t = RunUntil(
            [&] {
                // The slot is sampled at every poll and the result is kept, because by the time
                // the main sequences are idle it is no longer playing. The lookup can give null
                // for a slot not yet made, and the entry itself can be empty, so both are tested
                // before IsPlaying.
                auto* s55 = root->mainSeqMgr->sm->dictSeq.get(
                    CCardBattle_SequenceMgr::kSeqIndexCardAttack);
                cardSlotSeen = cardSlotSeen || (s55 && *s55 && (*s55)->IsPlaying());
                return MainIdle();
            },
            8);
        ASSERT_GT(t, 0);
        EXPECT_EQ(h.ErrorLogged("Timeout unlock seqLock"), c.timesOut);
        if (c.timesOut) {
            EXPECT_GE(t, 5.0 - 2 * kDt);
        } else {
            // Staying under 4 s shows that the animation's own finish ended the attack, not the
            // 5-second lock.
            EXPECT_LT(t, 4.0);
        }
        if (c.logged) {
            EXPECT_TRUE(h.Logged(c.logged));
        }
        EXPECT_EQ(cardSlotSeen, c.cardEffect);
        // The name pops unless nothing is played.
        EXPECT_EQ(CountTexts("技能", c.skill), c.timesOut ? 0 : 1);
        Run(0.5);
    }
}

TEST_F(BoardAnimationTest, ANormalAttackPopsANameOnlyWhenTheRecordGivesOne) {
    auto* b1 = Place("b1", "1001");
    auto* r1 = Place("r1", "1002");
    r1->hp = 50;
    Spawn();
    const std::string normal = "劈砍";
    for (const std::string pop : {"", "反击"}) {
        SCOPED_TRACE(pop);
        texts.clear();
        auto op = Attack(b1, normal, {Damage(r1, 1)});
        op->popSkillName = pop;
        Play("HeroDoAttack", op, [&] { board->DoAniHeroAttack(); });
        ASSERT_GT(UntilIdle(), 0);
        // The count covers every skill text whatever its value: an empty popSkillName gives 0 and
        // "反击" gives 1.
        EXPECT_EQ(CountTexts("技能"), pop.empty() ? 0 : 1);
        // The normal attack's own skill name must not pop in either case.
        EXPECT_EQ(CountTexts("技能", normal), 0);
        Run(0.5);
    }
}

TEST_F(BoardAnimationTest, RecordsNamingHeroesOffTheBoardHoldNothing) {
    auto* b1 = Place("b1", "1001");
    auto* r1 = Place("r1", "1002");
    r1->hp = 10;
    Spawn();
    // An attacker that is not on the board: logged, the director goes on at once.
    auto ghost = Attack(b1, "劈砍", {Damage(r1, 1)});
    // Changed after the record is built, so the target stays valid and the attacker alone cannot
    // be found.
    ghost->heroId = "no such hero";
    Play("HeroDoAttack", ghost, [&] { board->DoAniHeroAttack(); });
    EXPECT_TRUE(MainIdle());
    EXPECT_TRUE(h.ErrorLogged("攻击者不在场上"));
    // A magic effect on a missing hero skips it and still ends after its pause.
    auto missing = MakeFake<FakeDamageData>();
    missing->side = "red";
    missing->heroId = "no such hero";
    missing->dmg = 3;
    int finished = 0;
    // The missing hero comes first on purpose: the "-2" for the second entry shows that the list
    // is carried on after the skip.
    board->DoAniCardAttack(FakeDamageList{missing, Damage(r1, 2)}, "", [&] { ++finished; });
    EXPECT_EQ(CountTexts("普通", "-3"), 0);
    EXPECT_EQ(CountTexts("普通", "-2"), 1);
    // A time above zero means the finish came after the pause and not from inside the call.
    EXPECT_GT(RunUntil([&] { return finished > 0; }, 2), 0);
}

TEST_F(BoardAnimationTest, TheAttackLockUsesPlainSecondsAtEverySpeed) {
    auto* b1 = Place("b1", "1001");
    auto* r1 = Place("r1", "1002");
    Spawn();
    CAniTime::SetSpeedRate(3.0f);
    Play("HeroDoAttack", Attack(b1, "no such skill", {Damage(r1, 1)}),
         [&] { board->DoAniHeroAttack(); });
    // If the lock followed animation time, it would end at speed 3 after 5 / 1.5 / 3, about 1.1 s.
    // The full 5 s shows that it does not scale.
    EXPECT_NEAR(UntilIdle(8), 5.0, 3 * kDt);
}

TEST_F(BoardAnimationTest, ACounterAttackGoesBackToTheEngineBeforeItPlays) {
    auto* b1 = Place("b1", "1001");
    auto* r1 = Place("r1", "1002");
    Spawn();
    const std::size_t before = h.sends.size();
    Play("HeroBackDamage", Attack(b1, b1->GetSkillNameList().at(0), {Damage(r1, 1)}),
         [&] { board->DoAniHeroBackDamage(); });
    // No frame has run since Play, so the record was sent within the call, while the attack is
    // still holding the director.
    ASSERT_EQ(h.sends.size(), before + 1);
    EXPECT_EQ(h.sends.back().record->type, "HeroBackDamage");
    EXPECT_FALSE(MainIdle());  // the attack plays
    EXPECT_GT(UntilIdle(), 0);
}

TEST_F(BoardAnimationTest, AHeroBoomSkillHitsEachListedHeroOnceWithItsShare) {
    auto* b1 = Place("b1", "2001");
    auto* r1 = Place("r1", "1002");
    auto* r2 = Place("r2", "2002");
    Spawn();
    // Two targets, two arrivals each running the extra hit for both: four round
    // animations, but only the first finish finds the splash list filled.
    b1->skillEffectHero = {"red_" + r1->cardId, "red_" + r2->cardId};
    // Four calls in all, two arrivals for two targets, each carrying 7 damage.
    for (int arrival = 0; arrival < 2; ++arrival)
        for (auto* t : {r1, r2})
            board->DoSkillHitAni(Hero(b1), Hero(t), Damage(t, 7), "爆裂箭", 1);
    Run(3);
    // 50% of 7, rounded down.
    EXPECT_EQ(CountTexts("普通", "-3"), 2);
    // The emptied list is what limits the splash to one round. The first finish uses both entries,
    // giving two "-3" texts (half of 7 is 3.5, cut to 3), and the three later ones find nothing to
    // hit.
    EXPECT_TRUE(b1->skillEffectHero.empty());
    // Other skills have no extra hit.
    b1->skillEffectHero = {"red_" + r1->cardId};
    board->DoSkillHitAni(Hero(b1), Hero(r1), Damage(r1, 7), b1->GetSkillNameList().at(0), 1);
    Run(3);
    // The entry is still there, so a skill without the extra hit leaves the list untouched.
    EXPECT_EQ(b1->skillEffectHero.size(), 1u);
}

TEST_F(BoardAnimationTest, AMagicCardRemovesTheHeroesItKillsAtOnce) {
    auto* r1 = Place("r1", "1002");
    auto* r2 = Place("r2", "2002");
    Spawn();
    // The hp values are set by hand, one exactly 0 and one below it; both must count as killed.
    // The damage in the record supplies the numbers shown.
    r1->hp = 0;
    r2->hp = -3;
    // Handles are used because the heroes are destroyed during the test: a handle then reads as
    // null, where a raw pointer would dangle.
    const platform::Handle<CCardBattle_Hero> a(Hero(r1)), b(Hero(r2));
    auto op = MakeFake<FakeCardDoAttackOper>();
    op->side = "blue";
    op->cardId = "9";
    op->dmgs = {Damage(r1, 5), Damage(r2, 8)};
    Play("CardDoAttack", op, [&] { board->DoAniCardAttack(std::string()); });
    // The heroes leave the board's dictionary within the call, but their objects are checked as
    // gone after one more frame.
    EXPECT_TRUE(board->listDictHeros[1].empty());
    EXPECT_TRUE(h.Logged("消失的魔法卡: blue方9"));
    EXPECT_TRUE(h.Logged("弹出普通伤害数字5"));
    EXPECT_EQ(CountTexts("普通", "-5"), 1);
    EXPECT_EQ(CountTexts("普通", "-8"), 1);
    h.Frame();
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(b.Get(), nullptr);
    // Removing every target does not release the director; the card's own animation still holds
    // it.
    EXPECT_FALSE(MainIdle());
}

TEST_F(BoardAnimationTest, MagicEffectsHoldSlot55AndThenRunTheOutsideFinish) {
    auto* r1 = Place("r1", "1002");
    r1->hp = 10;  // alive throughout
    Spawn();
    struct Case {
        const char* type;
        const char* sound;
    };
    for (float rate : {1.0f, 3.0f})
        for (const Case& c : {Case{"heal", "sound_magic_effect"}, Case{"support", "sound_magic_effect"},
                              Case{"", "sound_magic_hit"}}) {
            SCOPED_TRACE(std::string(c.type) + " " + std::to_string(rate));
            CAniTime::SetSpeedRate(rate);
            texts.clear();
            int finished = 0;
            // The sounds already played are counted first, so the entry at this index is the first
            // one this call adds.
            const auto sounds = BattleHarness::SoundsPlayed().size();
            board->DoAniCardAttack(FakeDamageList{Damage(r1, -6)}, c.type, [&] { ++finished; });
            const auto played = BattleHarness::SoundsPlayed();
            // Must be an ASSERT: the next line indexes the list at that position and would read
            // past the end if no sound had been added.
            ASSERT_GT(played.size(), sounds);
            EXPECT_EQ(played[sounds], c.sound);
            const double t = RunUntil([&] { return finished > 0; }, 3);
            // 0.4 animation seconds are about 0.267 s at speed 1 and 0.089 s at speed 3.
            EXPECT_NEAR(t, 0.4 / 1.5 / rate, 2 * kDt);
            EXPECT_TRUE(MainIdle());
            // Runs on past the end to show that the finish is called once and not again.
            Run(0.6);
            EXPECT_EQ(finished, 1);
            // A heal shows the amount healed, positive; a support shows no number.
            EXPECT_EQ(CountTexts("治疗", "+6"),
                      std::string(c.type) == "heal" ? 1 : 0);
            // The same -6 pops a normal number only for the empty type; heal uses its own kind of
            // text and support shows none.
            EXPECT_EQ(CountTexts("普通"), std::string(c.type).empty() ? 1 : 0);
        }
}

TEST_F(BoardAnimationTest, AHealCardShowsThePositiveAmountHealed) {
    auto* r1 = Place("r1", "1002");
    Spawn();
    // No finish is given and no frame is run, so the text must pop within the call itself.
    board->DoAniCardAttack(FakeDamageList{Damage(r1, -4)}, "heal", nullptr);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].kind, "治疗");
    EXPECT_EQ(texts[0].value, "+4");
    EXPECT_EQ(texts[0].size, 42);
}

TEST_F(BoardAnimationTest, ALevelUpQuestionSendsOnlyOnYes) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    // The player's summoner panel, whose energy tail would blink a cost while asking; the
    // rules charge nothing for a level-up, so nothing blinks and the text says x0.
    CCardBattle2D* hud = root->pCardBattle2D.Get();
    auto* panel = CMain::resources->InstantiateResource<CCardBattle_MasterPanel>(
        "CCardBattle_MasterPanel", &hud->transform());
    ASSERT_NE(panel, nullptr);
    panel->side = "blue";
    // Index 0 is blue's panel; red's place stays null.
    hud->masterPanel = {panel, nullptr};
    h.Frames(2);
    const int cost = root->GetHeroUpgradeEnergy("blue");
    // The blink checks below rest on this: with a cost above 0 the tail could rightly blink.
    ASSERT_EQ(cost, 0);
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        auto op = MakeFake<FakeHeroUpgradeOper>();
        op->side = "blue";
        op->heroId = b1->cardId;
        // This flag turns the record into a question. The effect test further down leaves it unset
        // and gets the level-up effect directly.
        op->isConfirm = true;
        const int sent = Sent("HeroUpgrade");
        Play("HeroUpgrade", op, [&] { board->DoAniHeroUpgrade(); });
        EXPECT_TRUE(MainIdle());  // the question does not hold the director
        EXPECT_EQ(panel->energyBar->tailBlinkCount, 0);
        h.Frame();
        auto boxes = CUI::GetUIs<CCardConfirmDialog>(CUI::LAYER_MSG_BOX);
        // Exactly one box in both passes, which also shows that the box from the refused pass has
        // closed.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->textMsg->text,
                  "等级提升吗?\n(消耗<sprite=4>x" + std::to_string(cost) + ")");
        boxes[0]->OnClickButton(yes ? CCardConfirmDialog::BTN_OK : CCardConfirmDialog::BTN_CANCEL);
        h.Frames(2);
        // Cancel must leave the count as it was, and OK must add exactly one record.
        EXPECT_EQ(Sent("HeroUpgrade"), sent + (yes ? 1 : 0));
        EXPECT_EQ(panel->energyBar->tailBlinkCount, 0);
    }
}

TEST_F(BoardAnimationTest, ALevelUpShowsItsEffectOnTheSceneEffectLayer) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    auto op = MakeFake<FakeHeroUpgradeOper>();
    op->side = "blue";
    op->heroId = b1->cardId;
    const auto sounds = BattleHarness::SoundsPlayed().size();
    Play("HeroUpgrade", op, [&] { board->DoAniHeroUpgrade(); });
    platform::Object* layer = CUI::canvas->GetLayer(CUI::LAYER_SCENE_EFFECT);
    EXPECT_EQ(layer->GetComponentsInChildren<CDefaultLvUpEffect2D>(true).size(), 1u);
    const auto played = BattleHarness::SoundsPlayed();
    // The search starts behind the sounds played before the call, so an earlier level-up sound
    // cannot satisfy it.
    EXPECT_NE(std::find(played.begin() + static_cast<long>(sounds), played.end(), "sound_level_up"),
              played.end());
}

TEST_F(BoardAnimationTest, ARevivedHeroShowsAgainAfterTheEngineHeardOfIt) {
    auto* r1 = Place("r1", "1002");
    Spawn();
    r1->status = CCardBattleDefine::Dead;
    r1->reviveFlag = true;
    CCardBattle_Hero* hero = Hero(r1);
    // Hides the hero according to the dead status set above. The ASSERT after it makes sure he
    // starts hidden; otherwise the later activeSelf checks would prove nothing.
    hero->RefreshDead();
    ASSERT_FALSE(hero->object().activeSelf());
    auto op = MakeFake<FakeHeroReviveOper>();
    op->side = "red";
    op->heroId = r1->cardId;
    op->passiveSkillName = "复生";
    const std::size_t before = h.sends.size();
    Play("HeroRevive", op, [&] { board->DoAniHeroRevive(); });
    // At least one send is required, and the first new one must be the revive; further sends may
    // follow it.
    ASSERT_GT(h.sends.size(), before);
    EXPECT_EQ(h.sends[before].record->type, "HeroRevive");
    EXPECT_TRUE(hero->object().activeSelf());
    // The 2D part is an object of its own, so showing the hero's model alone is not enough.
    EXPECT_TRUE(hero->root2D->object().activeSelf());
    EXPECT_TRUE(h.ErrorLogged("净化已经没有了"));
    h.Frames(2);
    // The tip is looked for two frames after the call, unlike the error line, which is checked at
    // once.
    EXPECT_NE(std::find(h.tips.begin(), h.tips.end(), "净化"), h.tips.end());
}

}  // namespace
}  // namespace battle_view_test
