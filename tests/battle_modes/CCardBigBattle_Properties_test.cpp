// Whole big battles over many generated line-ups and seeds, checked against the rules the
// record must keep; and a few golden prints.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle_modes/CCardBigBattle_Logic.h"
#include "core/CDebug.h"
#include "core/CMain.h"
#include "platform/random/Random.h"
#include "tests/battle_modes/BigBattleTestSupport.h"

namespace bigbattle_test {
namespace {

using Replay = CCardBigBattle_Replay;

// The three tables run in parallel: index g gives a blue gem, a red gem and the effect that
// MakeFixture puts on both. Reordering one table alone moves the "减伤" gem away from index 2, where
// MakeFixture builds its stalemates.
constexpr const char* kBlueGems[] = {"10101", "10102", "10103", "10104", "10105", "10106"};
constexpr const char* kRedGems[] = {"10111", "10112", "10113", "10114", "10115", "10116"};
constexpr const char* kEffects[] = {"暴击", "闪避", "减伤", "连击", "魔法卡效果I", "魔法卡效果II"};

// What a battle reached, so that the generated line-ups are seen to cover the limits.
struct Reached {
    bool fullField = false;
    bool lastRound = false;
    bool dodged = false;
    // Stays -1 until the walk meets the result step, so a caller must test it before using it as
    // an index.
    int winner = -1;
};

// Walks a finished battle's record with its own account of piles, fields and health and
// reports every rule the record breaks.
void CheckBattle(const CCardBigBattle_Logic& logic, Reached& reached) {
    // An ASSERT that fails here leaves only this function, not the test that called it, so callers
    // must ask HasFatalFailure themselves.
    ASSERT_NE(logic.replay, nullptr);
    ASSERT_EQ(logic.origCardPileSize.size(), 2u);
    EXPECT_TRUE(logic.sideSpareCards.empty());
    EXPECT_TRUE(logic.sideBatingCards.empty());
    const Replay& replay = *logic.replay;
    ASSERT_FALSE(replay.roundDatas.empty());

    // Cards still undrawn on each side. It goes down by one for each drawn entry, magic cards
    // included.
    int pile[2] = {logic.origCardPileSize[0], logic.origCardPileSize[1]};
    std::set<int> field[2];  // living melee and range cards in play
    // Health by Rid, seeded with maxHp, so the first hit on a card must report full health as its
    // hpBefore.
    std::map<int, int> hp;
    // Summed damage by Rid. Cards without an entry read as 0, which is what an untouched card must
    // show at the end.
    std::map<int, int> taken;
    // These sets span the whole battle. A failed insert into drawn or dead therefore exposes a
    // card drawn or killed twice, even when the two events lie rounds apart.
    std::set<int> drawn, dead, hurt;
    for (const auto& card : logic.allCards) hp[card->Rid] = card->maxHp;
    int results = 0;
    int lastRound = 0;

    // The draws a round must make before anything else happens in it.
    auto expectedDraw = [&](int side) {
        // The smaller of what is left in the pile and the free places, but at least 0. With 3
        // cards left and 5 places free it gives 3; with 2 places free it gives 2. It reads pile
        // and field by reference, so the answer changes as the walk goes on.
        return std::max(0, std::min(pile[side], CCardBigBattle_Logic::MAX_BATING_CARD -
                                                    static_cast<int>(field[side].size())));
    };

    for (std::size_t position = 0; position < replay.roundDatas.size(); ++position) {
        const Replay::RoundData& round = *replay.roundDatas[position];
        const bool lastStored = position + 1 == replay.roundDatas.size();
        SCOPED_TRACE("round " + std::to_string(round.roundIndex));
        // Together with the position check below, this lets numbers be skipped only just before
        // the last stored round: 1, 2, 3, 100 passes, while 1, 3, 4 fails at the second entry
        // because 3 is not 2.
        EXPECT_GT(round.roundIndex, lastRound);
        EXPECT_LE(round.roundIndex, CCardBigBattle_Logic::MAX_ROUND);
        if (!lastStored) {
            EXPECT_EQ(round.roundIndex, static_cast<int>(position) + 1);
        }
        // Rounds with no step drew nothing: both sides had nothing to draw or no room.
        for (int gap = lastRound + 1; gap < round.roundIndex; ++gap) {
            EXPECT_EQ(expectedDraw(0), 0) << "gap round " << gap;
            EXPECT_EQ(expectedDraw(1), 0) << "gap round " << gap;
            // An empty field decides the battle, so a silent round with one would mean that
            // fighting went on after the end.
            EXPECT_FALSE(field[0].empty() || field[1].empty()) << "gap round " << gap;
        }
        lastRound = round.roundIndex;
        // The sides alternate in acting first: side 0 in round 1, side 1 in round 2, and so on.
        const int firstSide = round.roundIndex % 2 == 1 ? 0 : 1;
        // Taken before the steps are walked, because each drawn card changes the pile and the
        // field that expectedDraw reads.
        const int mustDraw[2] = {expectedDraw(0), expectedDraw(1)};
        int drewThisRound[2] = {0, 0};
        // Declared inside the round loop, so a magic card counts only in the round that drew it
        // and takes no place when the next draw is worked out.
        std::set<int> magicInPlay[2];
        int lastSlot = -1;

        for (std::size_t s = 0; s < round.subRoundDatas.size(); ++s) {
            const Replay::SubRoundData& step = *round.subRoundDatas[s];
            SCOPED_TRACE("step " + std::to_string(s));
            EXPECT_EQ(step.roundIndex, round.roundIndex);
            ASSERT_TRUE(step.iSide == 0 || step.iSide == 1);
            // The result step is handled before the range check on actions below, which would
            // reject its number, and before the list checks, since it has no list.
            if (step.action == CCardBigBattle_Logic::ACT_WINLOSE) {
                ++results;
                EXPECT_TRUE(lastStored && s + 1 == round.subRoundDatas.size());
                EXPECT_FALSE(step.list);
                // The winner against the final fields.
                EXPECT_EQ(step.iSide, field[0].empty() ? 1 : 0);
                reached.winner = step.iSide;
                reached.lastRound = round.roundIndex == CCardBigBattle_Logic::MAX_ROUND;
                // Only the last permitted round may end with cards on both fields; an earlier
                // result needs one side wiped out.
                if (round.roundIndex < CCardBigBattle_Logic::MAX_ROUND) {
                    EXPECT_TRUE(field[0].empty() || field[1].empty());
                }
                continue;
            }
            // Round order: draws, magic, melee, range; the first side before the second.
            ASSERT_GE(step.action, 1);
            ASSERT_LE(step.action, 4);
            // Maps action and side to a place from 0 to 7. In round 2 side 1 goes first, so its
            // melee is (3-1)*2+0 = 4 and side 0's melee is 5. Since the place must rise strictly,
            // the same side cannot take the same action twice in a round either.
            const int slot = (step.action - 1) * 2 + (step.iSide == firstSide ? 0 : 1);
            EXPECT_GT(slot, lastSlot);
            lastSlot = slot;
            ASSERT_TRUE(step.list);
            ASSERT_FALSE(step.list->empty());
            const int side = step.iSide, other = 1 - side;
            if (step.action == CCardBigBattle_Logic::ACT_DRAW_CARD) {
                // Lists are already known to be non-empty, so a side that had nothing to draw
                // fails here if it has a draw step at all.
                EXPECT_EQ(static_cast<int>(step.list->size()), mustDraw[side]);
                drewThisRound[side] = static_cast<int>(step.list->size());
                for (const auto& entry : *step.list) {
                    // The cast gives null for any other kind of entry, so a draw step that holds
                    // attack entries stops the check here.
                    auto* cd = dynamic_cast<const Replay::CardData*>(entry.get());
                    ASSERT_NE(cd, nullptr);
                    EXPECT_EQ(cd->card->iSide, side);
                    EXPECT_TRUE(drawn.insert(cd->card->Rid).second) << "drawn twice";
                    --pile[side];
                    // Magic cards are kept apart because they fill a place only in the round they
                    // are drawn; the other cards stay on the field until killed.
                    if (cd->card->cardType == CCardBigBattle_CardAttr::MAGIC) {
                        magicInPlay[side].insert(cd->card->Rid);
                    } else {
                        field[side].insert(cd->card->Rid);
                    }
                }
                const std::size_t inPlay = field[side].size() + magicInPlay[side].size();
                EXPECT_LE(inPlay, static_cast<std::size_t>(CCardBigBattle_Logic::MAX_BATING_CARD));
                if (inPlay == CCardBigBattle_Logic::MAX_BATING_CARD) reached.fullField = true;
                continue;
            }
            // Action numbers and card type numbers differ: action 2 needs type 3, action 3 needs
            // type 1 and action 4 needs type 2.
            const auto wantType =
                static_cast<CCardBigBattle_CardAttr::CardType>(step.action == 2   ? 3
                                                               : step.action == 3 ? 1
                                                                                  : 2);
            // Attackers whose run of hits is over. For the order A, A, B, A the last entry fails,
            // because A went in here when B began.
            std::set<int> finished;
            // Rids start from 0, so -1 stands for no attacker yet.
            int current = -1, hitsOfCurrent = 0;
            for (const auto& entry : *step.list) {
                auto* ad = dynamic_cast<const Replay::ActionData*>(entry.get());
                ASSERT_NE(ad, nullptr);
                const CCardBigBattle_CardAttr* attacker = ad->atkData.card;
                const CCardBigBattle_CardAttr* target = ad->defData.card;
                ASSERT_TRUE(attacker && target);
                EXPECT_EQ(ad->atkData.cardRid, attacker->Rid);
                EXPECT_EQ(ad->defData.cardRid, target->Rid);
                // An attacking card's hits stand together.
                if (attacker->Rid != current) {
                    if (current >= 0) finished.insert(current);
                    EXPECT_EQ(finished.count(attacker->Rid), 0u) << "hits split";
                    current = attacker->Rid;
                    hitsOfCurrent = 0;
                }
                // Counts before comparing, and counts every entry of the attacker, dodged ones and
                // those on a second target included.
                EXPECT_LE(++hitsOfCurrent, CCardBigBattle_Logic::MAX_HITS_PER_CARD);
                EXPECT_EQ(attacker->iSide, side);
                EXPECT_EQ(attacker->cardType, wantType);
                if (wantType == CCardBigBattle_CardAttr::MAGIC) {
                    EXPECT_EQ(magicInPlay[side].count(attacker->Rid), 1u);
                } else {
                    // Killed cards are erased from field as soon as their entry is read, so this
                    // also catches a card that attacks after dying earlier in the same round.
                    EXPECT_EQ(field[side].count(attacker->Rid), 1u) << "attacker not in play";
                }
                EXPECT_EQ(target->iSide, other);
                EXPECT_NE(target->cardType, CCardBigBattle_CardAttr::MAGIC);
                EXPECT_EQ(field[other].count(target->Rid), 1u) << "target not in play";
                // Damage accounting.
                const Replay::DamageData& d = ad->dmgData;
                // The search may match only at position 0, so this asks whether the text starts
                // with the dodge tag. "闪避暴击" counts as a dodge, as in the golden print below.
                const bool dodged = d.otherEffect.rfind("闪避", 0) == 0;
                EXPECT_EQ(d.hpBefore, hp[target->Rid]);
                // The recorded damage is the health really lost, not the strength of the blow: an
                // attack of 9 on a card with 1 health is recorded as 1.
                EXPECT_EQ(d.hpAfter, d.hpBefore - d.dmg);
                if (dodged) {
                    reached.dodged = true;
                    EXPECT_EQ(d.dmg, 0);
                } else {
                    // An entry that is not a dodge must cost health. An attack that is resisted
                    // completely leaves no entry, which is why the stalemate print has no attack
                    // lines.
                    EXPECT_GT(d.dmg, 0);
                    hurt.insert(target->Rid);
                }
                if (attacker->cardType == CCardBigBattle_CardAttr::MAGIC) {
                    EXPECT_EQ(d.otherEffect.find("连击"), std::string::npos);
                }
                // Stored even if a check above failed, so the next hit on this card is compared
                // with what the record itself said.
                hp[target->Rid] = d.hpAfter;
                taken[target->Rid] += d.dmg;
                // Death data must be there exactly when health reaches 0: missing at 0 is as wrong
                // as present above 0.
                EXPECT_EQ(ad->deadData.has_value(), d.hpAfter == 0);
                if (ad->deadData) {
                    EXPECT_EQ(ad->deadData->cardRid, target->Rid);
                    EXPECT_TRUE(dead.insert(target->Rid).second);
                    // Erased at once, so a later hit on the same card, even in this step, is
                    // reported as a target not in play.
                    field[other].erase(target->Rid);
                }
            }
            if (step.action == CCardBigBattle_Logic::ACT_MAGIC_ATTACK) magicInPlay[side].clear();
        }
        // A side that should have drawn did (a round without its step drew nothing).
        for (int side : {0, 1}) {
            // The size check inside the step loop runs only if there is a draw step; this one
            // catches a step that is missing altogether.
            EXPECT_EQ(drewThisRound[side], mustDraw[side]) << "side " << side;
        }
        // Only the last round may leave a field empty.
        if (!lastStored) {
            EXPECT_FALSE(field[0].empty() || field[1].empty());
        }
    }
    EXPECT_EQ(results, 1);
    for (const auto& card : logic.allCards) {
        SCOPED_TRACE("card " + std::to_string(card->Rid));
        // Compares the engine's cards after the battle with the health rebuilt from the record
        // alone, so a hit applied but not recorded shows up here, as does the reverse.
        EXPECT_EQ(card->hp, hp[card->Rid]);
        EXPECT_EQ(card->maxHp - card->hp, taken[card->Rid]);
        // A card that only dodged was attacked but must not be marked as injured.
        EXPECT_EQ(card->injured, hurt.count(card->Rid) == 1);
    }
}

// Generated line-ups: random cards on both sides, random "团战" gems.
class PropertyTest : public BigBattleTest {
protected:
    // Level 0 keeps the many battles from printing; Battle raises it for the runs whose print is
    // wanted.
    void SetUp() override {
        BigBattleTest::SetUp();
        CMain::logLevel = 0;
    }

    // Gives 0 to n-1; n must be above 0. The plain remainder on mt19937 gives the same numbers
    // with every standard library, which std::uniform_int_distribution does not promise.
    int Pick(int n) { return static_cast<int>(gen_() % static_cast<uint32_t>(n)); }

    // Each call goes on from where gen_ stopped, so successive calls give different line-ups.
    // Adding, removing or reordering a Pick changes the line-ups that follow, and with them which
    // limits are reached.
    void MakeFixture() {
        CPlayerData::ResetForTests();
        std::vector<std::string> ids;
        for (int type = 1; type <= 3; ++type) {
            for (int i = 1; i <= 6; ++i) {
                // Type 2 and i 3 give "2203"; the first digit is the card type.
                const std::string id = std::to_string(type * 1000 + 200 + i);
                // Magic cards have no health. The others get 1 to 60, never 0, so no card starts
                // on the field already dead. Attack runs from 0 to 29, so cards without any attack
                // occur too.
                const int hpValue = type == 3 ? 0 : 1 + Pick(60);
                player_test::PutCard(
                    {.id = id,
                     .type = std::to_string(type),
                     .quality = 2 + Pick(2),
                     .attr1 = {std::to_string(hpValue), std::to_string(Pick(30))}});
                ids.push_back(id);
            }
        }
        // A big line-up now and then, to reach the field limit.
        const bool large = Pick(5) == 0;
        for (const auto& id : ids) {
            const int copies = large ? Pick(6) : Pick(3);
            if (copies > 0) Player()->AddCard(id, Pick(6), copies);
        }
        // Becomes entries such as "card1201,0,2|card2203,0,1"; an id with no copies is left out.
        std::string stage;
        for (const auto& id : ids) {
            const int copies = large ? Pick(8) : Pick(3);
            if (copies > 0)
                stage +=
                    (stage.empty() ? "" : "|") + ("card" + id) + ",0," + std::to_string(copies);
        }
        // Now and then both sides shrug off every attack: a stalemate to the last round.
        const bool walls = Pick(6) == 0;
        for (int g = 0; g < 6; ++g) {
            // Mostly small chances; resistance may reach all of an attack.
            const bool wall = walls && g == 2;
            // Without walls, "减伤" gets 0 to 109, so it can pass the full 100, and the other
            // effects get 0 to 59. A wall takes a fixed 100 and draws no number for it.
            PutBigBattleGem(kBlueGems[g], kEffects[g],
                            std::to_string(wall ? 100 : Pick(g == 2 ? 110 : 60)));
            PutBigBattleGem(kRedGems[g], kEffects[g],
                            std::to_string(wall ? 100 : Pick(g == 2 ? 110 : 60)));
            // A wall has to be equipped on both sides, or one side would still do damage and the
            // battle could end early.
            if (wall || Pick(2)) {
                Player()->AddCardStar(kBlueGems[g], 1);
                EXPECT_TRUE(Player()->EquipCardStar(kBlueGems[g], g));
            }
        }
        std::string gems;
        for (int g = 0; g < 6; ++g) {
            // Each gem brings its own leading bar, and the first bar is cut off below:
            // "|star10112|star10115" ends up as "|星芒:star10112|star10115".
            if ((walls && g == 2) || Pick(2)) gems += std::string("|") + "star" + kRedGems[g];
        }
        if (!gems.empty()) stage += "|星芒:" + gems.substr(1);
        PutBigBattleStage(1, stage);
    }

    // One battle of the current fixture from a seed; its record in short.
    std::string Battle(uint64_t seed, std::string* print = nullptr) {
        Reached reached;
        return Battle(seed, reached, print);
    }
    std::string Battle(uint64_t seed, Reached& reached, std::string* print = nullptr) {
        // Seeded before Init, so that any random draw made there also belongs to the seed.
        platform::Random::Seed(seed);
        CCardBigBattle_Logic logic;
        logic.Init(1);
        {
            const int saved = CMain::logLevel;
            if (print) CMain::logLevel = 3;
            CDebug::Capture capture;
            logic.RunUntilFinish();
            // The text is read while the capture is still alive; it ends with this block, before
            // the record is checked.
            if (print) *print = capture.Text();
            CMain::logLevel = saved;
        }
        CheckBattle(logic, reached);
        return Compact(*logic.replay);
    }

    // GoogleTest builds a new fixture object for each test, so each test starts from the same
    // first line-up, whichever tests ran before it.
    std::mt19937 gen_{20261229u};
};

TEST_F(PropertyTest, RecordsKeepTheirRulesOverManyLineUpsAndSeeds) {
    int fullFields = 0, lastRounds = 0, dodges = 0, wins[2] = {0, 0};
    for (int fixture = 0; fixture < 40; ++fixture) {
        MakeFixture();
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE("fixture " + std::to_string(fixture) + " seed " + std::to_string(seed));
            Reached reached;
            // No two battles share a seed, as fixture stays far below 7919: fixture 0 with seed 1
            // gives 7919, fixture 39 with seed 5 gives 39634.
            Battle(seed * 7919u + static_cast<uint64_t>(fixture), reached);
            // Stops at the first broken battle, so the trace names one fixture and seed instead of
            // a flood of follow-up failures.
            if (HasFatalFailure() || HasNonfatalFailure()) return;
            fullFields += reached.fullField;
            lastRounds += reached.lastRound;
            dodges += reached.dodged;
            if (reached.winner >= 0) ++wins[reached.winner];
        }
    }
    // The line-ups reach the limits the rules are checked against.
    EXPECT_GT(fullFields, 0);
    EXPECT_GT(lastRounds, 0);
    EXPECT_GT(dodges, 0);
    EXPECT_GT(wins[0], 0);
    EXPECT_GT(wins[1], 0);
}

TEST_F(PropertyTest, TheSameSeedPrintsTheSameRecord) {
    for (int fixture = 0; fixture < 8; ++fixture) {
        MakeFixture();
        SCOPED_TRACE("fixture " + std::to_string(fixture));
        std::string first, second, other;
        const std::string a = Battle(99, &first);
        const std::string b = Battle(99, &second);
        EXPECT_EQ(a, b);
        EXPECT_EQ(first, second);
        // Two empty prints would also be equal, so the print must be shown to hold something.
        EXPECT_FALSE(first.empty());
        // Another seed need not give another record, as a stalemate can come out the same, so this
        // looks only for the result line.
        Battle(100, &other);
        EXPECT_NE(other.find("胜利"), std::string::npos);
    }
}

// ---- golden prints ----

const char* const kGoldenNote =
    "This print is a golden value: it may change only when the big battle's rules, the order "
    "of its random draws or the process-wide generator change on purpose. Then check the new "
    "print by hand and paste it here.";

class GoldenTest : public BigBattleTest {
protected:
    std::string Print(uint64_t seed) {
        platform::Random::Seed(seed);
        CCardBigBattle_Logic logic;
        logic.Init(1);
        // Starts after Init, so whatever Init logs stays out of the golden text.
        CDebug::Capture capture;
        logic.RunUntilFinish();
        Reached reached;
        CheckBattle(logic, reached);
        return capture.Text();
    }
};

TEST_F(GoldenTest, ASmallBattleWithEveryTag) {
    player_test::PutCard({.id = "1101", .type = "1", .quality = 2, .attr1 = {"30", "9"}});
    player_test::PutCard({.id = "2101", .type = "2", .quality = 3, .attr1 = {"20", "6"}});
    player_test::PutCard({.id = "3101", .type = "3", .quality = 2, .attr1 = {"0", "1"}});
    Player()->AddCard("1101", 0, 2);
    Player()->AddCard("2101", 0, 1);
    Player()->AddCard("3101", 0, 1);
    PutBigBattleGem("10101", "暴击", "40");
    PutBigBattleGem("10102", "连击", "40");
    PutBigBattleGem("10103", "闪避", "30");
    PutBigBattleGem("10104", "魔法卡效果I", "3");
    for (const char* id : {"10101", "10102", "10104"}) {
        Player()->AddCardStar(id, 1);
        ASSERT_TRUE(
            Player()->EquipCardStar(id, static_cast<int>(Player()->GetCardStarSlotList().size())));
    }
    // Both sides hold the crit gem but only red has the dodge gem, so dodges appear only under
    // blue's attacks. In round 2 the print shows damage running on: an attack of 9 kills a card
    // with 8 health, and the remaining 1 hits the next card.
    PutBigBattleStage(1, "card1101,0,2|card2101,0,2|星芒:star10103|star10101");
    // Every tag: crit, crit with double (a magic card: untagged), dodge; kills and a
    // damage that runs on to a second target.
    EXPECT_EQ(Print(1), R"(info: 第1回合 我方 抽卡 card2101|card3101|card1101|card1101
info: 第1回合 敌方 抽卡 card2101|card2101|card1101|card1101
info: 第1回合 我方 魔法轰炸
info:     card3101(atk:5)攻击card1101(hp:30)造成伤害20 暴击
info: 第1回合 我方 近战突击
info:     card1101(atk:9)攻击card1101(hp:10)造成伤害9 
info:     card1101(atk:9)攻击card1101(hp:1)造成伤害1(消灭) 暴击
info:     card1101(atk:9)攻击card1101(hp:30)造成伤害0 闪避暴击
info: 第1回合 敌方 近战突击
info:     card1101(atk:9)攻击card1101(hp:30)造成伤害18 暴击
info: 第1回合 我方 远程齐射
info:     card2101(atk:6)攻击card1101(hp:30)造成伤害12 暴击
info: 第1回合 敌方 远程齐射
info:     card2101(atk:6)攻击card1101(hp:12)造成伤害12(消灭) 暴击
info:     card2101(atk:6)攻击card2101(hp:20)造成伤害12 暴击
info: 第2回合 敌方 近战突击
info:     card1101(atk:9)攻击card2101(hp:8)造成伤害8(消灭) 
info:     card1101(atk:9)攻击card1101(hp:30)造成伤害1 
info: 第2回合 我方 近战突击
info:     card1101(atk:9)攻击card1101(hp:18)造成伤害0 闪避
info: 第2回合 敌方 远程齐射
info:     card2101(atk:6)攻击card1101(hp:29)造成伤害12 暴击
info:     card2101(atk:6)攻击card1101(hp:17)造成伤害12 暴击
info: 第3回合 我方 近战突击
info:     card1101(atk:9)攻击card1101(hp:18)造成伤害0 闪避
info: 第3回合 敌方 近战突击
info:     card1101(atk:9)攻击card1101(hp:5)造成伤害5(消灭) 
info: 敌方胜利
info: 剩余近战卡1 远程卡2 魔法卡0
)") << kGoldenNote;
}

TEST_F(GoldenTest, AStalemateToTheLastRound) {
    player_test::PutCard({.id = "1101", .type = "1", .quality = 2, .attr1 = {"30", "9"}});
    player_test::PutCard({.id = "2101", .type = "2", .quality = 3, .attr1 = {"20", "6"}});
    Player()->AddCard("1101", 0, 1);
    Player()->AddCard("2101", 0, 1);
    // The same id carried the crit effect in the test above; here one "减伤" gem of 100 serves both
    // sides.
    PutBigBattleGem("10101", "减伤", "100");
    Player()->AddCardStar("10101", 1);
    ASSERT_TRUE(Player()->EquipCardStar("10101", 0));
    // Red holds three cards against blue's two and still loses, which shows that the last round is
    // not decided by counting cards.
    PutBigBattleStage(1, "card2101,0,3|星芒:star10101");
    // Nothing gets through either way: the draws of round 1 and then the result of round
    // 100 (not part of the print): blue wins with both fields still holding cards.
    EXPECT_EQ(Print(3), R"(info: 第1回合 我方 抽卡 card1101|card2101
info: 第1回合 敌方 抽卡 card2101|card2101|card2101
info: 我方胜利
info: 剩余近战卡1 远程卡1 魔法卡0
)") << kGoldenNote;
}

}  // namespace
}  // namespace bigbattle_test
