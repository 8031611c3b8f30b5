// Battle heroes from real records on a hand-built field, with the real voxel characters:
// card backs, gray looks, levels, life leech, the 4v4 overlay offset and magic-card
// effects; then attacks from engine-made records (ranged, melee, miss, dodge, crit with
// leech, two hits, several targets, a card back as target) with their slot-57 lock,
// callbacks, numbers and sounds, at two battle speeds.
#include "battle_view/CCardBattle_Hero.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle_rules/CCardBattleAction.h"
#include "core/CDebug.h"
#include "battle_view/CCardBattle_SequenceMgr.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderMaterial.h"
#include "platform/ui/Label.h"
#include "tests/battle_rules/kit/BattleTestKit.h"
#include "tests/battle_view/BoardFixture.h"
#include "ui/CCanvas.h"
#include "ui/CUI.h"
#include "voxel_kit/CEasySkeleton.h"

namespace {

using battle_view_test::BoardTest;
using platform::Object;

// Helpers that go from a logic hero to its view and back to checkable facts. Tests change the
// logic hero first and then call a refresh, because the view reads the logic data at the refresh
// and not when a field is written.
class BoardHeroTest : public BoardTest {
protected:
    // Place hands out a raw pointer, but the engine's attack call takes the field's own HeroPtr,
    // so the hero is looked up again by card id in the list of its side's master. The side must
    // name an existing master, since the result of that lookup is used unchecked.
    CCardBattleField::HeroPtr Ptr(const CCardBattleHeroData* logic) const {
        CCardBattleMaster* m = field->GetMasterBySide(logic->side);
        return m->GetHeroFromFieldCardList(logic->cardId);
    }
    // Every mesh of the hero's character drawn with the gray shader (or none of them).
    static bool AllGray(CCardBattle_Hero* hero, bool gray) {
        auto meshes = hero->skeleton->object().GetComponentsInChildren<platform::MeshRenderer>(true);
        // A character without meshes fails both the gray and the not-gray expectation; otherwise
        // an empty loop would pass either one.
        if (meshes.empty()) return false;
        for (auto* m : meshes)
            if (platform::FindShaderInfo(m->material().shader()).gray != gray) {
                // One mesh with the wrong shader decides the answer, so a half-converted character
                // counts neither as gray nor as normal.
                return false;
            }
        return true;
    }
    // Counts the direct children of the scene effect layer that bear the name. Objects already
    // marked for destruction can still be in the child list, so they are left out; each match adds
    // 1 through the bool.
    static int LayerChildren(const char* name) {
        Object* layer = CUI::canvas->GetLayer(CUI::LAYER_SCENE_EFFECT);
        int n = 0;
        for (std::size_t i = 0; i < layer->childCount(); ++i)
            n += layer->child(i)->name() == name && !layer->child(i)->IsDestroyPending();
        return n;
    }
};

TEST_F(BoardHeroTest, ACardBackStaysUntilItsHeroIsActiveThenBecomesTheCharacter) {
    auto* r1 = Place("r1", "1002", CCardBattleDefine::Ready);
    Spawn();
    CCardBattle_Hero* hero = Hero(r1);
    hero->RefreshStat();
    // While the logic status is Ready, RefreshStat keeps the card back and loads no character.
    EXPECT_TRUE(hero->bLikeACard);
    EXPECT_EQ(hero->skeleton.Get(), nullptr);
    // Without an overlay or a character the refreshes leave it alone.
    hero->RefreshInfo();
    hero->RefreshHp(3);
    hero->RefreshDead();
    EXPECT_TRUE(hero->cardBackGo->activeSelf());
    // Writing the status changes nothing on the board; the card turns at the RefreshStat that
    // follows.
    r1->status = CCardBattleDefine::Idle;
    hero->RefreshStat();
    EXPECT_FALSE(hero->bLikeACard);
    EXPECT_FALSE(hero->cardBackGo->activeSelf());
    ASSERT_NE(hero->skeleton.Get(), nullptr);
    EXPECT_EQ(hero->skeleton->object().parent(), &hero->object());
    ASSERT_NE(hero->root2D.Get(), nullptr);
    // The overlay needs its way back to the hero, as it is a separate object and not the hero
    // itself.
    EXPECT_EQ(hero->root2D->pHero.Get(), hero);
}

// A card whose picture names no character: one line in the log, and the hero stands
// on its overlay without a figure while the battle goes on.
TEST_F(BoardHeroTest, ACardWithoutACharacterIsLoggedOnceAndStandsWithoutAFigure) {
    auto* r1 = Place("r1", "1002", CCardBattleDefine::Ready);
    Spawn();
    CCardBattle_Hero* hero = Hero(r1);
    ASSERT_NE(hero->pHeroData, nullptr);
    // The name is replaced while the hero is still a card back, so no character has been loaded
    // yet. It has to happen before the status change is refreshed, or the real figure would
    // already stand there.
    hero->pHeroData->imageId = "no_such_character";
    // The capture starts after Spawn, so lines logged while the board was set up do not enter the
    // count.
    CDebug::Capture log;
    r1->status = CCardBattleDefine::Idle;
    hero->RefreshStat();
    // The hero leaves the card state even though the load failed. The two facts are separate: code
    // that sees bLikeACard false must still be ready for a null skeleton.
    EXPECT_FALSE(hero->bLikeACard);
    EXPECT_EQ(hero->skeleton.Get(), nullptr);
    EXPECT_NE(hero->root2D.Get(), nullptr);
    EXPECT_EQ(log.Count(), 1) << log.Text();
    EXPECT_TRUE(log.Contains("character_no_such_character")) << log.Text();
    // Later refreshes neither retry nor log again.
    hero->RefreshStat();
    hero->RefreshInfo();
    hero->RefreshHp(3);
    EXPECT_EQ(log.Count(), 1) << log.Text();
}

TEST_F(BoardHeroTest, AFinishedHeroIsGrayUntilItMayActAgain) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    CCardBattle_Hero* hero = Hero(b1);
    // The starting look is checked too; without it a character that was gray from the beginning
    // would pass the next step.
    EXPECT_TRUE(AllGray(hero, false));
    b1->status = CCardBattleDefine::Finish;
    hero->RefreshStat();
    EXPECT_TRUE(hero->bIsGray);
    EXPECT_TRUE(AllGray(hero, true));
    b1->status = CCardBattleDefine::Idle;
    hero->RefreshStat();
    EXPECT_FALSE(hero->bIsGray);
    EXPECT_TRUE(AllGray(hero, false));
}

TEST_F(BoardHeroTest, TheLevelTextTheLeechCapAndTheBuffIconsComeFromTheLogicHero) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    CCardBattle_Hero* hero = Hero(b1);
    CCardBattle_HeroRoot2D* overlay = hero->root2D.Get();
    struct Case {
        // An ordinary level is shown as its number plus a suffix, while the highest level is
        // replaced by a word. The last case asks the logic hero for its maximum, so the test does
        // not depend on the card's data.
        int level;
        const char* text;
    } cases[] = {{1, "1级"}, {2, "2级"}, {b1->GetMaxLevel(), "Max"}};
    for (const Case& c : cases) {
        b1->level = c.level;
        hero->RefreshInfo();
        EXPECT_EQ(overlay->attrLvText->text, c.text);
    }
    // The bar follows the logic hero's HP and attack.
    b1->hp = 9;
    hero->RefreshInfo();
    EXPECT_EQ(overlay->attrBar->hpCurValue, 9);
    EXPECT_EQ(overlay->attrBar->GetAtkValue(), b1->GetTotalAtk());
    // Life leech: 18 of 20 and 5 more is 20.
    overlay->attrBar->SetPercent(18, 20);
    // RefreshHp adds to the value the bar shows and caps the sum at the bar's maximum: 18 + 5 = 23
    // becomes 20.
    hero->RefreshHp(5);
    EXPECT_EQ(overlay->attrBar->hpCurValue, 20);
    EXPECT_EQ(overlay->attrBar->hpText->text, "20");
    overlay->attrBar->SetPercent(5, 20);
    // The base is again the bar's own 5 and not the logic hero's 9 HP, so one more point gives 6.
    hero->RefreshHp(1);
    EXPECT_EQ(overlay->attrBar->hpCurValue, 6);
}

TEST_F(BoardHeroTest, In4v4BattlesTheBarAndBuffRowSitLower) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    // Both positions are copied as values before the battle kind changes, so they stay the plain
    // layout that the second hero is measured against.
    const glm::vec3 bar = Hero(b1)->root2D->attrBar->transform().localPosition();
    const glm::vec3 buffs = Hero(b1)->root2D->buffInfo->transform().localPosition();
    // The index has to be set before the next Spawn, because the new hero's overlay takes its
    // offset when it is set up. The 25 units are taken from y alone; x and z must stay equal to
    // the first hero's.
    root->systemIndex = 6;
    auto* r1 = Place("r1", "1002");
    Spawn();
    EXPECT_EQ(Hero(r1)->root2D->attrBar->transform().localPosition(), bar - glm::vec3(0, 25, 0));
    EXPECT_EQ(Hero(r1)->root2D->buffInfo->transform().localPosition(), buffs - glm::vec3(0, 25, 0));
}

TEST_F(BoardHeroTest, MagicCardEffectsPlayOverTheCharacter) {
    auto* b1 = Place("b1", "1001");
    Spawn();
    CCardBattle_Hero* hero = Hero(b1);
    hero->DoAniCardDamage();
    // The effects are children of the shared scene effect layer and not of the hero, which is why
    // they are counted there by name.
    EXPECT_EQ(LayerChildren("hitImage"), 1);
    hero->DoAniCardHeal();
    hero->DoAniCardSupport();
    // Heal and support each add one object of this name, and no frame runs between the calls, so
    // both are still present.
    EXPECT_EQ(LayerChildren("healImages"), 2);
    int finished = 0;
    hero->DoEffect(hero->ScreenPointAbove(), "boom", "effect_zhiliao", [&] { ++finished; });
    EXPECT_EQ(LayerChildren("healImages"), 2);  // an unknown effect type shows nothing
    hero->DoEffect(hero->ScreenPointAbove(), "heal", "effect_zhiliao", [&] { ++finished; });
    const double t = RunUntil([&] { return finished > 0; }, 3);
    // The rise lasts 0.75 s of animation time, played 1.5 times as fast: 0.75 / 1.5 = 0.5 s. Two
    // frames of slack cover the start and the end falling between steps.
    EXPECT_NEAR(t, 0.75 / 1.5, 2 * kDt);
    Run(1);
    // Both calls were given the same counter. A total of 1 after another second shows that the
    // heal reported its end once and that the unknown type did not call back.
    EXPECT_EQ(finished, 1);
    bool reacted = false;
    // The callback receives its event as std::any holding a std::string; a cast to another type
    // would throw. Once the event has been seen, the short circuit skips the cast for later events
    // and keeps the flag set.
    hero->DoAniHit([&](std::any e, std::any) {
        reacted = reacted || std::any_cast<std::string>(e) == "OnAttackFinish";
    });
    EXPECT_GT(RunUntil([&] { return reacted; }, 3), 0);
}

// ---- attacks ----

class BoardAttackTest : public BoardHeroTest {
protected:
    // The engine's attack record of the skill from the attacker onto the cell.
    std::shared_ptr<FakeHeroDoAttackOper> EngineAttack(CCardBattleHeroData* attacker,
                                                       const char* cell,
                                                       const std::string& skill) {
        // Runs the rules engine and takes the attack record out of the round's actions, so the
        // view is fed what a real round would give it. Rates such as miss, dodge or critical must
        // therefore be set on the logic heroes before this call.
        const auto pos = battle_test::Cell(cell);
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value;
        // callers assert on the returned pointer instead.
        EXPECT_TRUE(field->HeroDoAttack(Ptr(attacker), pos.get(), skill, 1, "", false, ""));
        auto records = root->GetRoundActions();
        if (!records) return nullptr;
        // The first attack record wins and the rest of the list is not looked at. Empty entries
        // are skipped before their type is read.
        for (const auto& r : *records)
            if (r && r->type == CCardBattleDefine::ACTION_HERO_DO_ATTACK) {
                return r->GetValue<FakeHeroDoAttackOper>();
            }
        return nullptr;
    }
    // Gives one hero per damage entry in the order of the entries, so the target list and the
    // damage list passed to the attack match by index.
    CCardBattle_Hero::HeroList Targets(const FakeHeroDoAttackOper& op) const {
        CCardBattle_Hero::HeroList out;
        for (const auto& d : op.dmgs) out.push_back(board->GetHero(d->side, d->heroId));
        return out;
    }
    // Reads the sequence manager's slot for the attack lock. An empty slot gives null, which
    // Locked treats as free.
    CSequenceExPtr Lock() const {
        auto* seq =
            root->mainSeqMgr->sm->dictSeq.get(CCardBattle_SequenceMgr::kSeqIndexHeroAttackPoint);
        return seq ? *seq : nullptr;
    }
    // A sequence can remain in the slot after its work is over, so its presence is not enough: it
    // must also be active and not complete to count as a lock.
    bool Locked() const {
        CSequenceExPtr l = Lock();
        return l && l->IsActive() && !l->IsComplete();
    }
    // A shot with sounds but without an effect type. The callbacks count instead of setting a
    // flag, so a second call would show up as 2.
    void Ranged(CCardBattle_Hero* attacker, const FakeHeroDoAttackOper& op) {
        attacker->DoRangeAttack(Targets(op), op.dmgs, "attack", "sound_shoot_arrow",
                                "sound_hit_arrow", nullptr, [this] { ++finishes; },
                                [this] { ++hitPoints; }, op.isHit, false, "", "");
    }
    // Runs until the attack has finished and the lock is gone; answers when the lock went.
    double RunAttack(double cap = 8) {
        // Stays -1 until the lock is first seen open. Callers should have called Start just before
        // the attack, since the result is measured from that frame.
        double unlockedAt = -1;
        const double t = RunUntil(
            [&] {
                // The unlock frame is noted separately from the finish callback, because either of
                // the two may come first; the run stops when both have happened.
                if (unlockedAt < 0 && !Locked()) unlockedAt = elapsed();
                return finishes > 0 && !Locked();
            },
            cap);
        EXPECT_GT(t, 0) << "the attack never finished";
        return unlockedAt;
    }
    // Time is counted in simulated frames times the frame step, so a slow machine does not change
    // the result.
    double elapsed() const { return (h.frame() - startFrame) * kDt; }
    void Start() { startFrame = h.frame(); }

    int finishes = 0;
    int hitPoints = 0;
    int startFrame = 0;
};

TEST_F(BoardAttackTest, ARangedShotHoldsTheLockUntilItsTargetHasReacted) {
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        // The second pass puts its heroes in the same cells, so the logic lists of both sides and
        // the board's hero tables are emptied first. Clearing just one of them would leave logic
        // and view out of step.
        field->blueBattleMaster->fieldCardList.clear();
        field->redBattleMaster->fieldCardList.clear();
        for (int s : {0, 1}) board->listDictHeros[s] = {};
        auto* b2 = Place("b2", "2001");
        auto* r1 = Place("r1", "1002");
        Spawn();
        texts.clear();
        finishes = hitPoints = 0;
        auto op = EngineAttack(b2, "r1", "射击");
        ASSERT_NE(op, nullptr);
        ASSERT_TRUE(op->isHit);
        ASSERT_EQ(op->dmgs.size(), 1u);
        const int dmg = op->dmgs[0]->dmg;
        ASSERT_GT(dmg, 0);
        // No frame runs between Start and the shot, so the times from RunUntil and from RunAttack
        // count from the same point and can be compared below.
        Start();
        Ranged(Hero(b2), *op);
        // The lock is taken inside the call itself, before any frame has passed, so no other step
        // can slip in.
        EXPECT_TRUE(Locked());
        // The number pops at the target's overlay.
        glm::vec3 popAt(0);
        const double hitAt = RunUntil(
            [&] {
                if (CountTexts("普通") == 0) return false;
                Object* mgr = &CBattleTextMgr::GetBattleTextMgr()->object();
                // The newest text is the last child. Its place is read in the very frame it
                // appears, inside the condition, so later movement cannot affect the comparison.
                popAt = mgr->child(mgr->childCount() - 1)->transform().localPosition();
                return true;
            },
            5);
        ASSERT_GT(hitAt, 0);
        EXPECT_EQ(hitPoints, 1);
        // Damage is stored as a positive amount and shown with a minus sign: 7 becomes "-7".
        EXPECT_EQ(CountTexts("普通", std::to_string(-dmg)), 1);
        const glm::vec3 target = Hero(r1)->TextPoint();
        EXPECT_NEAR(popAt.x, target.x, 2.0f);
        EXPECT_NEAR(popAt.y, target.y, 2.0f);
        EXPECT_EQ(Hero(r1)->root2D->attrBar->hpCurValue, r1->hp);
        EXPECT_TRUE(Locked());  // the target still plays its hit
        const double unlocked = RunAttack();
        EXPECT_GT(unlocked, hitAt);
        EXPECT_LT(unlocked, 2.0);  // on the reaction, far from the 5 s time-out
        EXPECT_EQ(finishes, 1);
        EXPECT_FALSE(h.ErrorLogged("Timeout unlock seqLock"));
        // Back to facing the middle line.
        EXPECT_NEAR(Hero(b2)->transform().forward().x, 1.0f, 1e-3f);
    }
    // The list is read once after the loop, so it proves that both sounds were played during the
    // passes together, not in each of them.
    const auto sounds = battle_view_test::BattleHarness::SoundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_shoot_arrow"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_hit_arrow"), sounds.end());
}

TEST_F(BoardAttackTest, AMissShowsOverEveryTargetAndFreesTheLockAtOnce) {
    auto* b2 = Place("b2", "2011");
    auto* r1 = Place("r1", "1002");
    auto* r2 = Place("r2", "2002");
    Spawn();
    // The engine decides between hit and miss when it builds the record, so the rate must be in
    // place before EngineAttack.
    b2->skillMissRate = 100;  // only skills can miss
    auto op = EngineAttack(b2, "r1", "沉默");
    ASSERT_NE(op, nullptr);
    ASSERT_FALSE(op->isHit);
    // A missed attack still lists its targets; without these entries the view would not know over
    // whom to show the word.
    ASSERT_EQ(op->dmgs.size(), 2u);
    Start();
    Ranged(Hero(b2), *op);
    ASSERT_GT(RunUntil([&] { return CountTexts("其他", "未命中") > 0; }, 5), 0);
    // A miss has no reaction to wait for: the lock is already open in the frame that shows the
    // first word.
    EXPECT_FALSE(Locked());
    RunAttack();
    Run(1);  // the farther shot lands after the action has ended
    EXPECT_EQ(CountTexts("其他", "未命中"), 2);
    // The hit-point callback stays silent on a miss, while the finish callback still comes once.
    EXPECT_EQ(hitPoints, 0);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(CountTexts("普通"), 0);
    (void)r1;
    (void)r2;
}

TEST_F(BoardAttackTest, SeveralTargetsEachReactAndTheLockEndsOnTheLast) {
    auto* b2 = Place("b2", "2011");
    auto* r1 = Place("r1", "1002");
    auto* r2 = Place("r2", "2002");
    // With 200 HP both targets outlive the attack, so their heroes and bars can still be read at
    // the end.
    for (auto* r : {r1, r2}) r->hp = r->maxHp = 200;
    Spawn();
    auto op = EngineAttack(b2, "r1", "沉默");  // every enemy hero
    ASSERT_NE(op, nullptr);
    ASSERT_TRUE(op->isHit);
    ASSERT_EQ(op->dmgs.size(), 2u);
    Start();
    Ranged(Hero(b2), *op);
    int numbersAtUnlock = -1;
    RunUntil(
        [&] {
            // The texts are counted in the frame the lock opens. Normal and critical numbers are
            // added together because the test does not fix which kind the engine rolls.
            if (numbersAtUnlock < 0 && !Locked())
                numbersAtUnlock = CountTexts("普通") + CountTexts("暴击");
            return finishes > 0 && !Locked();
        },
        8);
    Run(1);
    // The hit-point callback comes once per target, whereas the action as a whole finishes once.
    EXPECT_EQ(hitPoints, 2);
    EXPECT_EQ(numbersAtUnlock, 2);  // the lock outlived the first target's reaction
    EXPECT_EQ(CountTexts("普通") + CountTexts("暴击"), 2);
    ASSERT_NE(Hero(r1), nullptr);
    ASSERT_NE(Hero(r2), nullptr);
    EXPECT_EQ(Hero(r1)->root2D->attrBar->hpCurValue, r1->hp);
    EXPECT_EQ(Hero(r2)->root2D->attrBar->hpCurValue, r2->hp);
    EXPECT_LT(r1->hp, 200);
    EXPECT_FALSE(h.ErrorLogged("Timeout unlock seqLock"));
}

TEST_F(BoardAttackTest, ADodgeShowsOnceAndNoNumber) {
    auto* b2 = Place("b2", "2001");
    auto* r1 = Place("r1", "1002");
    Spawn();
    r1->dodgeRate = 100;
    auto op = EngineAttack(b2, "r1", "射击");
    ASSERT_NE(op, nullptr);
    ASSERT_TRUE(op->dmgs[0]->isDodge);
    Start();
    Ranged(Hero(b2), *op);
    RunAttack();
    EXPECT_EQ(CountTexts("其他", "闪避"), 1);
    EXPECT_EQ(CountTexts("普通") + CountTexts("暴击"), 0);
    // Unlike a miss, a dodged shot does reach its target, so the hit-point callback is called, but
    // there is no hit flash and no number.
    EXPECT_EQ(hitPoints, 1);
    EXPECT_EQ(LayerChildren("hitImage"), 0);
}

TEST_F(BoardAttackTest, ACriticalHitWithLeechHealsTheAttackerUpToItsMaximum) {
    auto* b2 = Place("b2", "2001");
    auto* r1 = Place("r1", "1002");
    Spawn();
    b2->critRate = 100;
    b2->leechHPRate = 100;
    // One point below the maximum with a leech of more than 1 makes the sum overshoot: with a
    // maximum of 20, 19 + 2 = 21 has to end at 20.
    b2->hp = b2->GetTotalMaxHP() - 1;
    Hero(b2)->RefreshInfo();
    auto op = EngineAttack(b2, "r1", "射击");
    ASSERT_NE(op, nullptr);
    ASSERT_FALSE(op->dmgs[0]->hits.empty());
    const FakeHitData& hit = *op->dmgs[0]->hits[0];
    ASSERT_TRUE(hit.isHitCrit);
    ASSERT_GT(hit.hitLeech, 1);
    Hero(b2)->root2D->attrBar->SetPercent(b2->GetTotalMaxHP() - 1, b2->GetTotalMaxHP());
    Start();
    Ranged(Hero(b2), *op);
    ASSERT_GT(RunUntil([&] { return CountTexts("暴击") > 0; }, 5), 0);
    // The number comes from the single hit and not from the damage total of the entry.
    EXPECT_EQ(CountTexts("暴击", std::to_string(-hit.hitDmg)), 1);
    EXPECT_EQ(CountTexts("治疗", "+" + std::to_string(hit.hitLeech)), 1);
    EXPECT_EQ(Hero(b2)->root2D->attrBar->hpCurValue, b2->GetTotalMaxHP());
    RunAttack();
    (void)r1;
}

TEST_F(BoardAttackTest, TwoHitsShowTheDoubleAttackWordAndTwoNumbersApart) {
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        field->blueBattleMaster->fieldCardList.clear();
        field->redBattleMaster->fieldCardList.clear();
        for (int s : {0, 1}) board->listDictHeros[s] = {};
        auto* b2 = Place("b2", "2001");
        auto* r1 = Place("r1", "1002");
        // The target must survive the first of the two hits, hence the raised HP.
        r1->hp = r1->maxHp = 200;
        Spawn();
        texts.clear();
        finishes = 0;
        b2->doubleAttackRate = 100;
        auto op = EngineAttack(b2, "r1", "射击");
        ASSERT_NE(op, nullptr);
        ASSERT_EQ(op->dmgs[0]->hits.size(), 2u);
        Start();
        Ranged(Hero(b2), *op);
        std::vector<int> numberFrames;
        RunUntil(
            [&] {
                // Each new number stores the frame in which it appeared. Two numbers in one frame
                // would store the same frame twice and fail the spacing check below.
                const int n = CountTexts("普通") + CountTexts("暴击");
                while (static_cast<int>(numberFrames.size()) < n) numberFrames.push_back(h.frame());
                return n >= 2;
            },
            5);
        ASSERT_EQ(numberFrames.size(), 2u);
        // The spacing of hits is plain seconds, whatever the battle speed.
        EXPECT_NEAR((numberFrames[1] - numberFrames[0]) * kDt, 0.2, 2 * kDt);
        // The word belongs to the attack and not to the hit, so two hits show it once.
        EXPECT_EQ(CountTexts("增益", "连击"), 1);
        RunAttack();
    }
}

TEST_F(BoardAttackTest, AMeleeAttackerJumpsToItsTargetStrikesAndComesBack) {
    for (float rate : {1.0f, 3.0f}) {
        SCOPED_TRACE(rate);
        CAniTime::SetSpeedRate(rate);
        field->blueBattleMaster->fieldCardList.clear();
        field->redBattleMaster->fieldCardList.clear();
        for (int s : {0, 1}) board->listDictHeros[s] = {};
        auto* b1 = Place("b1", "1001");
        auto* r1 = Place("r1", "1002");
        Spawn();
        texts.clear();
        finishes = hitPoints = 0;
        auto op = EngineAttack(b1, "r1", "劈砍");
        ASSERT_NE(op, nullptr);
        CCardBattle_Hero* hero = Hero(b1);
        // Both places are copied before the jump, since the attacker's own position changes during
        // the run.
        const glm::vec3 home = hero->transform().position();
        const glm::vec3 target = Hero(r1)->transform().position();
        Start();
        hero->DoMeleeAttack(Targets(*op), op->dmgs, "attack", "", "sound_hit_sword",
                            [this] { ++finishes; }, [this] { ++hitPoints; }, op->isHit);
        // (0.2 + 0.25 + 0.2) / 1.5 of animation time to stand 3 units short, on its side.
        Run((0.2 + 0.25) / 1.5 / rate + kDt);
        // The wait of (0.2 + 0.25) / 1.5 is 0.3 s at rate 1 and 0.1 s at rate 3, plus one frame.
        // With a target at x = 5 the attacker must then stand at x = 2 in the same row.
        EXPECT_NEAR(hero->transform().position().x, target.x - 3.0f, 0.05f);
        EXPECT_NEAR(hero->transform().position().z, target.z, 0.05f);
        RunAttack();
        EXPECT_EQ(hitPoints, 1);
        EXPECT_EQ(finishes, 1);
        EXPECT_NEAR(glm::distance(hero->transform().position(), home), 0.0f, 0.01f);
        EXPECT_NEAR(hero->transform().forward().x, 1.0f, 1e-3f);
        // The amount may come up as a normal or as a critical number, but it must appear exactly
        // once in all.
        EXPECT_EQ(CountTexts("普通", std::to_string(-op->dmgs[0]->dmg)) +
                      CountTexts("暴击", std::to_string(-op->dmgs[0]->dmg)),
                  1);
    }
}

TEST_F(BoardAttackTest, ACardBackTargetReactsAtOnceAndAnAttackerWithoutCharacterDoesNothing) {
    auto* b1 = Place("b1", "1001", CCardBattleDefine::Ready);
    auto* b2 = Place("b2", "2001");
    auto* r1 = Place("r1", "1002", CCardBattleDefine::Ready);
    r1->hp = r1->maxHp = 200;
    Spawn();
    CCardBattle_Hero* card = Hero(r1);
    ASSERT_TRUE(card->bLikeACard);
    // The logic hero becomes active without a refresh, so the engine already treats it as a hero
    // while the view has no character to animate.
    r1->status = CCardBattleDefine::Idle;  // the board still shows its card back
    auto op = EngineAttack(b2, "r1", "射击");
    ASSERT_NE(op, nullptr);
    ASSERT_EQ(op->dmgs.size(), 1u);
    Start();
    Ranged(Hero(b2), *op);
    const double unlocked = RunAttack();
    EXPECT_LT(unlocked, 2.0);
    EXPECT_EQ(hitPoints, 1);
    EXPECT_FALSE(h.ErrorLogged("Timeout unlock seqLock"));
    // Its reaction's refresh turned the now active hero into its character.
    EXPECT_EQ(Hero(r1), card);
    EXPECT_FALSE(card->bLikeACard);
    // A card back cannot attack: no lock, no callback.
    CCardBattle_Hero* back = Hero(b1);
    ASSERT_TRUE(back->bLikeACard);
    finishes = 0;
    // The attacker has no character to play the animation with. Both attack kinds must return
    // before they take the lock, or the board would wait on an action that never runs.
    back->DoRangeAttack({card}, op->dmgs, "attack", "", "", nullptr, [this] { ++finishes; },
                        nullptr, true, false, "", "");
    back->DoMeleeAttack({card}, op->dmgs, "attack", "", "", [this] { ++finishes; }, nullptr, true);
    EXPECT_FALSE(Locked());
    // The extra second gives a delayed callback the chance to show up before the counter is
    // checked.
    Run(1);
    EXPECT_EQ(finishes, 0);
}

TEST_F(BoardAttackTest, AnEffectThatNeverEndsLeavesTheLockToItsTimeOut) {
    auto* b2 = Place("b2", "2005");
    auto* b1 = Place("b1", "1001");
    Spawn();
    FakeHeroDoAttackOper op;
    auto d = std::make_shared<FakeDamageData>();
    // Attacker and target are both blue: the record is built by hand for an effect on a hero of
    // the same side.
    d->side = "blue";
    d->heroId = b1->cardId;
    d->dmg = -5;
    op.dmgs.push_back(d);
    Hero(b2)->DoRangeAttack(Targets(op), op.dmgs, "attack", "", "", nullptr, [this] { ++finishes; },
                            nullptr, true, true, "curse", "effect_zhiliao");
    ASSERT_GT(RunUntil([&] { return finishes > 0; }, 5), 0);
    // The action reports its end although the effect does not, so the finish callback alone does
    // not mean that the lock is free.
    EXPECT_TRUE(Locked());
    // The limit of 6 s leaves room for the 5 s time-out to run out.
    ASSERT_GT(RunUntil([&] { return !Locked(); }, 6), 0);
    EXPECT_TRUE(h.ErrorLogged("Timeout unlock seqLock"));
}

TEST_F(BoardAttackTest, AHealEffectRefreshesItsTargetAndShowsTheAmount) {
    auto* b2 = Place("b2", "2005");
    auto* b1 = Place("b1", "1001");
    Spawn();
    FakeHeroDoAttackOper op;
    auto d = std::make_shared<FakeDamageData>();
    d->side = "blue";
    d->heroId = b1->cardId;
    // Healing is written as negative damage: -5 here appears as "+5" below.
    d->dmg = -5;
    op.dmgs.push_back(d);
    Start();
    Hero(b2)->DoRangeAttack(Targets(op), op.dmgs, "attack", "", "", nullptr, [this] { ++finishes; },
                            [this] { ++hitPoints; }, true, true, "heal", "effect_zhiliao");
    const double unlocked = RunAttack();
    // The sparkles need 0.75 / 1.5 = 0.5 s, so the lock may not open before that; one frame is
    // allowed for rounding to whole steps.
    EXPECT_GT(unlocked, 0.75 / 1.5 - kDt);  // the sparkles' rise comes first
    EXPECT_EQ(CountTexts("治疗", "+5"), 1);
    EXPECT_EQ(hitPoints, 1);
}

}  // namespace
