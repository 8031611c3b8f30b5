/*
 * Creates battles through the static functions of CCardBattle and checks what they leave behind:
 * both decks, the master values, the flags and the one shared battle instance. A creator puts its
 * battle in the shared instance, Field() gives the field of that battle, and DeckIds turns a card
 * list into text that can be compared. Because a later creation replaces the shared battle, a test
 * that creates several has to fetch the field again each time. Other tests call the card-list
 * functions directly, to look at star-gem bonuses and at lists shared or not shared between
 * copies. Where random picks matter, ScriptedRandom is loaded with the expected rolls before the
 * creator runs, in the order the creator will ask for them.
 */
#include "battle_rules/CCardBattle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle_rules/CCardBattleField.h"
#include "battle_rules/CCardBattleMaster.h"
#include "core/CDebug.h"
#include "core/CResources.h"
#include "design_data/CDataTable.h"
#include "design_data/CDataTableHelper.h"
#include "design_data/CTextNumber.h"
#include "player/CCardGroup.h"
#include "tests/battle_rules/kit/BattleFixtures.h"
#include "tests/battle_rules/kit/SampleBattleData.h"
#include "tests/battle_rules/kit/ScriptedRandom.h"

namespace {

using battle_test::LogLevelScope;
using battle_test::ScriptedRandom;

// The ids of a stage's enemy cards, one per copy, as the stage string lists them.
std::string StageEnemyIds(int system, int gkaIndex) {
    // An entry with cnt 2 becomes two cards here, because a battle deck also holds one instance
    // per copy. The two texts can then be compared directly.
    CCardBattle::CardList copies;
    for (const CCardElement& e : CDataTableHelper::GetGkaEnemyCardGroup(system, gkaIndex)) {
        for (int i = 0; i < e.cnt; ++i)
            copies.push_back(std::make_shared<CCardHeroData>("", e.did));
    }
    return battle_test::SampleBattleTest::DeckIds(copies);
}

class BattleCreationTest : public battle_test::SampleBattleTest {};

TEST_F(BattleCreationTest, SpeedStageCreatorsBuildBothSidesFromTheStageRow) {
    // The creators share one signature, so a single loop can run the same checks on all three. The
    // system value is what each creator is expected to store as battleSubType and the key under
    // which its stage rows are looked up.
    struct Case {
        const char* what;
        std::function<CCardBattle*(int)> create;
        int system;
    };
    const Case cases[] = {
        {"main line", CCardBattle::CreateMainStorySpeedBattle, CDataTable::ZSYSTEMINDEX},
        {"upgrade stages", CCardBattle::CreateUpgradeSpeedBattle, CDataTable::QSYSTEMINDEX},
        {"evolution stages", CCardBattle::CreateEvoSpeedBattle, CDataTable::JSYSTEMINDEX},
    };
    for (const Case& c : cases) {
        for (int stage : {1, 3}) {
            SCOPED_TRACE(std::string(c.what) + " stage " + std::to_string(stage));
            // No battle is ended between the passes, so from the second pass on this call replaces
            // the battle of the pass before. The field must therefore be read after it, never
            // carried over.
            CCardBattle* battle = c.create(stage);
            ASSERT_NE(battle, nullptr);
            EXPECT_EQ(CCardBattle::GetInstance(), battle);
            CCardBattleField* field = Field();
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->battleType, CCardBattle::BATTLE_TYPE_SPEED);
            EXPECT_EQ(field->battleSubType, c.system);
            EXPECT_EQ(field->gkaIndex, stage);
            EXPECT_EQ(field->firstRoundTurn, "blue");
            EXPECT_FALSE(field->isStart);
            // The player's side is the new player's speed deck, played by hand.
            EXPECT_EQ(DeckIds(field->blueBattleMaster->cardList), "1003 1003 2003 2003");
            EXPECT_FALSE(field->blueBattleMaster->isAutoAction);
            EXPECT_EQ(field->blueBattleMaster->masterHP, 4);  // one point per hero card
            // The expected ids come from the same table helper for whatever stage is running, so
            // this follows the sheet. The literal check after the loop is the one that pins actual
            // ids.
            EXPECT_EQ(DeckIds(field->redBattleMaster->cardList), StageEnemyIds(c.system, stage));
            EXPECT_TRUE(field->redBattleMaster->isAutoAction);
            // One point per hero card, but at most 5: a stage with two heroes gives 2, one with
            // seven would give 5.
            EXPECT_EQ(field->redBattleMaster->masterHP,
                      std::min(5, field->GetCardListHeroCount(field->redBattleMaster->cardList)));
        }
    }
    // Stage 1-1 of the main line, as the sample sheet writes it.
    ASSERT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
    // Literal values, independent of StageEnemyIds, so a mistake shared by the helper and the
    // creator would still show up here.
    EXPECT_EQ(DeckIds(Field()->redBattleMaster->cardList), "1901 2901");
    EXPECT_EQ(Field()->redBattleMaster->masterHP, 2);
}

// Ids are counted once over the whole battle, not per side. With four player cards and the two
// enemies of stage 1, the ids together must be 1 to 6.
TEST_F(BattleCreationTest, BattleCardIdsRunAcrossBothSides) {
    ASSERT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
    std::vector<std::string> ids;
    for (auto* side : {Field()->blueBattleMaster.get(), Field()->redBattleMaster.get()}) {
        for (const auto& card : side->cardList) {
            // Each card carries the side name of the master that holds it.
            EXPECT_EQ(card->side, side->side);
            ids.push_back(card->cardId);
        }
    }
    // The ids are text, and plain text order would put "10" before "2", so they are compared as
    // numbers.
    std::sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a) < std::stoi(b);
    });
    // After sorting, position i must hold i + 1. A gap, a duplicate or a count that starts again
    // for the second side would break this.
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], std::to_string(i + 1));
}

// A refused stage has to fail before anything is replaced: the creator answers null and logs, and
// the running battle stays the shared instance with its own stage number.
TEST_F(BattleCreationTest, UnknownStagesAreRefusedAndKeepTheCurrentBattle) {
    struct Case {
        const char* what;
        std::function<CCardBattle*(int)> create;
    };
    const Case cases[] = {
        {"main line", CCardBattle::CreateMainStorySpeedBattle},
        {"upgrade stages", CCardBattle::CreateUpgradeSpeedBattle},
        {"evolution stages", CCardBattle::CreateEvoSpeedBattle},
        {"4v4 line", CCardBattle::CreateDMainStorySpeedBattle},
    };
    for (const Case& c : cases) {
        // Zero, a negative number and a number far past the sheet cover both ends of the valid
        // range.
        for (int stage : {0, -1, 9999}) {
            SCOPED_TRACE(std::string(c.what) + " stage " + std::to_string(stage));
            // The battle to be kept is created before the capture starts, so the captured text
            // belongs to the refused call alone. Stage 2 is not among the refused numbers, which
            // makes the gkaIndex check below meaningful.
            CCardBattle* current = CCardBattle::CreateMainStorySpeedBattle(2);
            ASSERT_NE(current, nullptr);
            CDebug::Capture capture;
            EXPECT_EQ(c.create(stage), nullptr);
            EXPECT_TRUE(capture.Contains("stage not exist")) << capture.Text();
            EXPECT_EQ(CCardBattle::GetInstance(), current);
            EXPECT_EQ(Field()->gkaIndex, 2);
        }
    }
}

TEST_F(BattleCreationTest, ProStageGivesEachSideItsSummonerCardAndValues) {
    const int stage = 2;
    CCardBattle* battle = CCardBattle::CreateDMainStorySpeedBattle(stage);
    ASSERT_NE(battle, nullptr);
    CCardBattleField* field = Field();
    EXPECT_EQ(field->battleType, CCardBattle::BATTLE_TYPE_PRO);
    EXPECT_EQ(field->battleSubType, CDataTable::DZSYSTEMINDEX);
    EXPECT_EQ(field->gkaIndex, stage);

    // The player's summoner supplies the blue side's values and the stage's master element
    // supplies the red side's. Both are checked for presence first, since everything below reads
    // from them.
    const CCardMasterData* summoner = Player()->GetCardMasterData();
    ASSERT_NE(summoner, nullptr);
    const auto element = CDataTableHelper::GetGkaEnemyMaster(CDataTable::DZSYSTEMINDEX, stage);
    ASSERT_TRUE(element.has_value());
    // A summoner card at quality 0 with nothing added, used as the base to which each side's
    // summoner attack is expected to be added.
    const CCardData plain("8001", 0);

    CCardBattleMaster& blue = *field->blueBattleMaster;
    // The speed deck plus one 8001 card that the pro creator adds; the red side gets one in the
    // same way.
    EXPECT_EQ(DeckIds(blue.cardList), "1003 1003 2003 2003 8001");
    EXPECT_EQ(blue.masterHP, static_cast<int>(summoner->GetHP()));
    // With a summoner present, energy starts at 0 and only the maximum and the gain per round come
    // from the summoner. Without one the side starts full, as
    // PlayerWithoutSummonerKeepsTheProDefaults shows.
    EXPECT_EQ(blue.masterEnergy, 0);
    EXPECT_EQ(blue.maxMasterEnergy, static_cast<int>(summoner->GetEnergy()));
    EXPECT_EQ(blue.roundEnergy, static_cast<int>(summoner->GetEnergyRecover()));

    CCardBattleMaster& red = *field->redBattleMaster;
    EXPECT_EQ(DeckIds(red.cardList), StageEnemyIds(CDataTable::DZSYSTEMINDEX, stage) + " 8001");
    EXPECT_EQ(red.masterHP, static_cast<int>(element->GetHP()));
    EXPECT_EQ(red.masterEnergy, 0);
    EXPECT_EQ(red.maxMasterEnergy, static_cast<int>(element->GetEnergy()));
    EXPECT_EQ(red.roundEnergy, static_cast<int>(element->GetEnergyRecover()));

    // Both sides follow the same rule from different sources, so the expected attack and defence
    // are gathered here and checked in one loop.
    struct Side {
        const char* what;
        CCardBattleMaster* side;
        int atk;
        int def;
    };
    for (const Side& s : {Side{"blue", &blue, static_cast<int>(summoner->GetAtk()),
                               static_cast<int>(summoner->GetDef())},
                          Side{"red", &red, static_cast<int>(element->GetAtk()),
                               static_cast<int>(element->GetDef())}}) {
        SCOPED_TRACE(s.what);
        // If the summoner's attack were 0, the sums below would hold even when nothing had been
        // added.
        EXPECT_GT(s.atk, 0);
        CCardBattleMaster::CardPtr card;
        for (const auto& c : s.side->cardList) {
            if (c->cardDId == "8001") card = c;
        }
        // Stops the test when the side has no summoner card, since the lines below dereference it.
        ASSERT_NE(card, nullptr);
        // The summoner's attack is added to both atk and extAtk, so the two stay in step. Defence
        // is the summoner's value itself, and hp keeps the plain card's value because the
        // summoner's HP went to masterHP instead.
        EXPECT_EQ(card->atk, plain.atk() + s.atk);
        EXPECT_EQ(card->extAtk, plain.extAtk() + s.atk);
        EXPECT_EQ(card->def, s.def);
        EXPECT_EQ(card->hp, plain.hp());
    }
}

TEST_F(BattleCreationTest, PlayerWithoutSummonerKeepsTheProDefaults) {
    // The reset takes away the prepared deck along with the summoner, so a small speed deck of two
    // 1003 cards is put back. Otherwise the side would have no cards of its own.
    CPlayerData::ResetForTests();
    Player()->GetCardMgr().CreateCardGroup("spd_01", "", 1);
    ASSERT_TRUE(Player()->GetCardGroup("spd_01")->AddCard("1003", 0, 2));
    ASSERT_EQ(Player()->GetCardMasterData(), nullptr);
    ASSERT_NE(CCardBattle::CreateDMainStorySpeedBattle(1), nullptr);
    CCardBattleMaster& blue = *Field()->blueBattleMaster;
    // The summoner card joins the deck even though the player has no summoner data; it merely gets
    // no bonus, as the loop below checks.
    EXPECT_EQ(DeckIds(blue.cardList), "1003 1003 8001");
    EXPECT_EQ(blue.masterHP, 10);
    // Here the side starts with full energy, 10 of 10, and gains none per round, whereas a side
    // with summoner values starts at 0.
    EXPECT_EQ(blue.masterEnergy, 10);
    EXPECT_EQ(blue.maxMasterEnergy, 10);
    EXPECT_EQ(blue.roundEnergy, 0);
    const CCardData plain("8001", 0);
    for (const auto& card : blue.cardList) {
        if (card->cardDId != "8001") continue;
        EXPECT_EQ(card->atk, plain.atk());
        EXPECT_EQ(card->def, 0);
    }
}

// A player without the speed deck is no reason to refuse the battle. It is created with an empty
// blue side, and as speed HP counts hero cards, that side has 0 HP.
TEST_F(BattleCreationTest, MissingSpeedDeckGivesThePlayerNoCards) {
    CPlayerData::ResetForTests();
    ASSERT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
    EXPECT_TRUE(Field()->blueBattleMaster->cardList.empty());
    EXPECT_EQ(Field()->blueBattleMaster->masterHP, 0);
}

TEST_F(BattleCreationTest, TrialBuildsTheOpponentFromItsStrings) {
    // Entries are parted by "|". A card entry is name, quality, count, so the first one gives two
    // 1903 cards of quality 1 and the second gives one 2903. The last entry names a star gem and
    // adds no card; the 8001 in the result comes from the pro creator.
    const std::string cards = "兽人,1,2|骷髅弓手,1,1|星芒:红星芒2";
    const std::string master = "3|2|1|2|1";
    CCardBattle* battle = CCardBattle::CreateDMainStorySpeedBattleByMatchNpc(4, cards, master);
    ASSERT_NE(battle, nullptr);
    CCardBattleField* field = Field();
    EXPECT_EQ(field->battleType, CCardBattle::BATTLE_TYPE_PRO);
    EXPECT_EQ(field->battleSubType, CDataTable::DZMBSYSTEMINDEX);
    EXPECT_EQ(field->gkaIndex, 4);
    EXPECT_EQ(DeckIds(field->redBattleMaster->cardList), "1903 1903 2903 8001");
    // The master string is read by the same helper a caller could use, and the side's HP and
    // energy maximum are compared with that result.
    const auto element = CDataTableHelper::GetGkaEnemyMasterByString(master);
    ASSERT_TRUE(element.has_value());
    EXPECT_EQ(field->redBattleMaster->masterHP, static_cast<int>(element->GetHP()));
    EXPECT_EQ(field->redBattleMaster->maxMasterEnergy, static_cast<int>(element->GetEnergy()));
    // The red star gem reaches the opponent's front heroes only.
    const auto slots = CCardBattle::CreateCardStatList(cards);
    // The bonus is worked out from the slots parsed out of the same string, for the quality the
    // string gives to 1903.
    const int bonus = CCardStarMgr::GetCardStarAtk("1903", 1, slots);
    EXPECT_GT(bonus, 0);
    for (const auto& card : field->redBattleMaster->cardList) {
        if (card->cardDId != "1903") continue;
        CCardData stack("1903", 1);
        // An owner id below 0 marks a stack that is not the player's, so the reference values
        // contain nothing from the player's own star gems.
        stack.pId = -1;
        EXPECT_EQ(card->atk, stack.atk() + bonus);
        EXPECT_EQ(card->extAtk, stack.extAtk() + bonus);
    }
}

// Creating over a running battle logs an error but still goes through, unlike an unknown stage,
// which leaves the old battle in place. After this the first pointer is not used again.
TEST_F(BattleCreationTest, SecondCreationReplacesTheFirstWithAnError) {
    CCardBattle* first = CCardBattle::CreateMainStorySpeedBattle(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(CCardBattle::IsInBattle());
    // Started after the first creation, so the error found below can only come from the second
    // one.
    CDebug::Capture capture;
    CCardBattle* second = CCardBattle::CreateMainStorySpeedBattle(2);
    EXPECT_TRUE(capture.Contains("battle instance is exist")) << capture.Text();
    EXPECT_EQ(CCardBattle::GetInstance(), second);
    EXPECT_EQ(Field()->gkaIndex, 2);
    // Ending clears both the instance and the field. Starting afterwards must do nothing, neither
    // crash nor bring a battle back.
    CCardBattle::EndCardBattle();
    EXPECT_FALSE(CCardBattle::IsInBattle());
    EXPECT_EQ(CCardBattle::GetCardBattleField(), nullptr);
    CCardBattle::StartCardBattle();  // nothing to start
    EXPECT_EQ(CCardBattle::GetInstance(), nullptr);
}

TEST_F(BattleCreationTest, AutoBattleSettingHandsThePlayerSideToTheComputer) {
    // The setting is read when the battle is created, so it is set first. Both the speed and the
    // pro creator must honour it.
    Player()->SetAutoBattle(true);
    ASSERT_NE(CCardBattle::CreateMainStorySpeedBattle(1), nullptr);
    EXPECT_TRUE(Field()->blueBattleMaster->isAutoAction);
    ASSERT_NE(CCardBattle::CreateDMainStorySpeedBattle(1), nullptr);
    EXPECT_TRUE(Field()->blueBattleMaster->isAutoAction);
}

TEST_F(BattleCreationTest, StarGemSlotsAreNumberedOnAcrossEntries) {
    // An entry takes one slot per gem, each with count 1, and numbering goes on from the last used
    // slot. So 10001 with 2 fills slots 0 and 1, 10002 with 0 and 10012 with -1 take none, and
    // 10005 lands in slot 2.
    const auto slots =
        CCardBattle::CardStarListToData({CXMangElement("10001", 2), CXMangElement("10002", 0),
                                         CXMangElement("10005", 1), CXMangElement("10012", -1)});
    // Writing the slots into one text lets a single comparison cover slot number, gem id, count
    // and the absence of extra slots.
    std::string text;
    for (const auto& [slot, star] : slots) {
        text +=
            std::to_string(slot) + ":" + star.cardStarDId + "x" + std::to_string(star.count) + " ";
    }
    EXPECT_EQ(text, "0:10001x1 1:10001x1 2:10005x1 ");
}

TEST_F(BattleCreationTest, EachEnemyCopyIsItsOwnInstanceWithTheSameStarGemBonuses) {
    const auto slots = CCardBattle::CardStarListToData(
        {CXMangElement("10001", 1), CXMangElement("10005", 1), CXMangElement("10012", 1)});
    // The second entry has a count of 0 and must yield no card, which leaves the three copies of
    // 1003.
    const auto cards = CCardBattle::CreateCardListByElement(
        {CCardElement("1003", 2, 3), CCardElement("2003", 0, 0)}, slots);
    ASSERT_EQ(cards.size(), 3u);
    // The reference is an enemy stack of the same quality without gems; the bonuses are then added
    // by hand in the checks below.
    CCardData stack("1003", 2);
    stack.pId = -1;
    const int atk = CCardStarMgr::GetCardStarAtk("1003", 2, slots);
    const int crit = CCardStarMgr::GetCardStarCrit("1003", 2, slots);
    const int dodge = CCardStarMgr::GetCardStarDodge("1003", 2, slots);
    // The three gems were picked so that each of these bonuses is above 0. With a zero bonus the
    // comparisons in the loop could not tell whether it had been applied.
    EXPECT_GT(atk, 0);
    EXPECT_GT(crit, 0);
    EXPECT_GT(dodge, 0);
    for (const auto& card : cards) {
        EXPECT_EQ(card->cardDId, "1003");
        EXPECT_EQ(card->quality, 2);
        // Cards from this function have no battle id yet; cards in a created battle carry their
        // number.
        EXPECT_EQ(card->cardId, "");
        EXPECT_EQ(card->hp, stack.hp() + CCardStarMgr::GetCardStarHP("1003", 2, slots));
        EXPECT_EQ(card->atk, stack.atk() + atk);
        // For cards built from elements the gem attack goes into extAtk as well as atk. The
        // player's own cards differ: there extAtk stays as it was.
        EXPECT_EQ(card->extAtk, stack.extAtk() + atk);
        EXPECT_EQ(card->crit, crit);
        EXPECT_EQ(card->dodge, dodge);
        // This compares the contents of the lists. The pointer check after the loop then makes
        // sure that the copies do not share one list.
        EXPECT_EQ(*card->extBuffList, CCardStarMgr::GetCardStarBuffList("1003", 2, slots));
    }
    EXPECT_NE(cards[0], cards[1]);
    EXPECT_NE(cards[0]->extBuffList, cards[1]->extBuffList);
}

// Without gems the copies have nothing to tell them apart, which makes sharing a list by mistake
// easy. Cards 0 to 2 come from the first entry and 3 to 4 from the second, in entry order.
TEST_F(BattleCreationTest, GemlessCopiesOfOneEntryAreAlikeYetOwnTheirLists) {
    const auto cards = CCardBattle::CreateCardListByElement(
        {CCardElement("1003", 2, 3), CCardElement("2003", 1, 2)}, {});
    ASSERT_EQ(cards.size(), 5u);
    for (size_t i = 0; i < cards.size(); ++i) {
        const std::string did = i < 3 ? "1003" : "2003";
        const int quality = i < 3 ? 2 : 1;
        CCardData stack(did, quality);
        stack.pId = -1;
        EXPECT_EQ(cards[i]->cardDId, did) << i;
        EXPECT_EQ(cards[i]->quality, quality) << i;
        EXPECT_EQ(cards[i]->hp, stack.hp()) << i;
        EXPECT_EQ(cards[i]->atk, stack.atk()) << i;
        EXPECT_EQ(cards[i]->extAtk, stack.extAtk()) << i;
        EXPECT_NE(cards[i]->config, nullptr) << i;
    }
    // A copy's lists are its own: a buff set on one card stays off the others.
    cards[1]->extBuffList->push_back({"x", "1"});
    // Card 2 gets the behaviour entry and card 1 the buff, so each change is looked for on a
    // neighbour as well as on the untouched card 0.
    cards[2]->extBehaverList->try_emplace("y", std::array<int, 3>{1, 2, 3});
    EXPECT_TRUE(cards[0]->extBuffList->empty());
    EXPECT_TRUE(cards[2]->extBuffList->empty());
    EXPECT_TRUE(cards[0]->extBehaverList->empty());
    EXPECT_TRUE(cards[1]->extBehaverList->empty());
    EXPECT_NE(cards[0], cards[1]);
}

// Gemless cards are made from a model kept across battles: a changed card row or quality
// row gives the new values, a removed row the error of an unknown card, and nothing done to
// one battle's cards reaches the next battle's.
TEST_F(BattleCreationTest, GemlessCardsFollowChangedSheetsFromOneBattleToTheNext) {
    // Builds the two cards without comparing them with the sheet, for the last step, where the
    // card's row is gone.
    const auto make = [] {
        return CCardBattle::CreateCardListByElement({CCardElement("1003", 2, 2)}, {});
    };
    // Builds two copies and compares them with a CCardData made at the same moment, so the
    // expected values follow whatever the sheets say now. It returns a value, and ASSERT macros
    // work only in functions returning void; hence the callers check for an empty list before they
    // index it.
    const auto fresh = [](const char* what) {
        SCOPED_TRACE(what);
        CCardData stack("1003", 2);
        stack.pId = -1;
        const auto cards = CCardBattle::CreateCardListByElement({CCardElement("1003", 2, 2)}, {});
        EXPECT_EQ(cards.size(), 2u);
        for (const auto& card : cards) {
            EXPECT_EQ(card->hp, stack.hp());
            EXPECT_EQ(card->atk, stack.atk());
            EXPECT_EQ(card->extAtk, stack.extAtk());
            // Compares the address of the row, not its contents. A card still pointing at a
            // replaced row fails here even if its numbers happen to match.
            EXPECT_EQ(card->config, CCardDesignData::GetData("1003").get());
        }
        return cards;
    };
    const auto first = fresh("first");
    ASSERT_FALSE(first.empty());
    // Alters the first battle's cards in three ways: a buff, a behaviour entry and extra hp. If
    // the kept model shared any of these with them, the next call to fresh would show it.
    first[0]->extBuffList->push_back({"x", "1"});
    first[1]->extBehaverList->try_emplace("y", std::array<int, 3>{1, 2, 3});
    first[0]->hp += 100;
    const auto again = fresh("again");
    for (const auto& card : again) {
        EXPECT_TRUE(card->extBuffList->empty());
        EXPECT_TRUE(card->extBehaverList->empty());
        // The first cards are still alive at this point, so their list addresses cannot have been
        // reused and a difference really means another list.
        EXPECT_NE(card->extBuffList, first[0]->extBuffList);
    }

    // The row is copied, changed and put in as a new object, so the table entry is swapped rather
    // than edited in place.
    auto cardRow = std::make_shared<CCardDesignDataDetail>(*CCardDesignData::GetData("1003"));
    cardRow->AttrLv1 = {"77", "9"};
    CCardDesignData::arrayDesignData.insert_or_assign("1003", cardRow);
    const auto changedCard = fresh("changed card row");
    ASSERT_FALSE(changedCard.empty());
    // The check inside fresh covers the exact values; this one makes sure that the new row changed
    // the hp at all.
    EXPECT_NE(changedCard[0]->hp, again[0]->hp);

    auto qualityRow =
        std::make_shared<CCardQLevelDesignDataDetail>(*CCardQLevelDesignData::GetData("1003"));
    // The cards have quality 2, so the Level2 columns are the ones that apply. The columns hold
    // text, hence the conversion to a number and back.
    qualityRow->Level2_Hp = std::to_string(CTextNumber::ToInt(qualityRow->Level2_Hp) + 5);
    qualityRow->Level2_Atk = std::to_string(CTextNumber::ToInt(qualityRow->Level2_Atk) + 3);
    CCardQLevelDesignData::arrayDesignData.insert_or_assign("1003", qualityRow);
    const auto changedQuality = fresh("changed quality row");
    ASSERT_FALSE(changedQuality.empty());
    // The card row is the same as in the step before, so the whole difference must be the 5 hp and
    // 3 attack just added to the quality row.
    EXPECT_EQ(changedQuality[0]->hp, changedCard[0]->hp + 5);
    EXPECT_EQ(changedQuality[0]->atk, changedCard[0]->atk + 3);

    // With the row removed, the kept model must not be used any more. Two cards still come back,
    // but with no config and 0 hp, and the missing row is logged.
    CCardDesignData::arrayDesignData.erase("1003");
    LogLevelScope level(1);
    CDebug::Capture capture;
    const auto unknown = make();
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_EQ(unknown[0]->config, nullptr);
    EXPECT_EQ(unknown[0]->hp, 0);
    EXPECT_NE(capture.Text().find("card:1003 config not exist"), std::string::npos);
}

TEST_F(BattleCreationTest, PlayerStarGemsReachOnlyThePlayersCards) {
    ASSERT_TRUE(Player()->AddCardStar("10001"));
    ASSERT_TRUE(Player()->EquipCardStar("10001", 0));
    const auto cards = CCardBattle::GetPlayerCardList();
    ASSERT_EQ(cards.size(), 4u);
    // Computed by the player object from the gem just equipped, and checked to be above 0 so that
    // the comparison in the loop proves something.
    const int bonus = Player()->GetCardStarAtk("1003", 0);
    EXPECT_GT(bonus, 0);
    // Counts the cards that were really checked, since a deck without any 1003 would pass the loop
    // untested.
    int front = 0;
    for (const auto& card : cards) {
        if (card->cardDId != "1003") continue;
        ++front;
        // The player's gem bonus shows in atk alone; extAtk stays that of the plain card.
        EXPECT_EQ(card->extAtk, CCardData("1003", 0).extAtk());
        EXPECT_EQ(card->atk, CCardData("1003", 0).GetConfigAtkByLevel(1) + bonus);
    }
    EXPECT_EQ(front, 2);
    // Copies of one stack share its star-gem lists.
    EXPECT_EQ(cards[0]->extBuffList, cards[1]->extBuffList);
    // This is unlike CreateCardListByElement, where each copy has its own lists. A change to a
    // list of one player card is therefore seen by the other copies of its stack.
    EXPECT_EQ(cards[0]->extBehaverList, cards[1]->extBehaverList);

    // An enemy stack (owner id below 0) gets nothing from the player's array.
    CCardData enemy("1003", 0);
    enemy.pId = -1;
    enemy.count = 1;
    const auto enemyCards = CCardBattle::CardListToCardHeroList({enemy});
    ASSERT_EQ(enemyCards.size(), 1u);
    // The gem is still equipped at this point, so the plain level-1 attack proves that the owner
    // id decides.
    EXPECT_EQ(enemyCards[0]->atk, CCardData("1003", 0).GetConfigAtkByLevel(1));
}

TEST_F(BattleCreationTest, TrainingSpeedBattleFromListsIsComputerPlayedOnBothSides) {
    // The arguments are the blue cards, the blue gems, the red cards and the red gems.
    CCardBattle* battle = CCardBattle::CreateTrainSpeedBattle(
        {CCardElement("1003", 0, 2), CCardElement("3001", 0, 1)}, {CXMangElement("10001", 1)},
        {CCardElement("2003", 1, 3)}, {});
    ASSERT_NE(battle, nullptr);
    CCardBattleField* field = Field();
    EXPECT_EQ(field->battleType, CCardBattle::BATTLE_TYPE_SPEED);
    // A training battle belongs to no stage, so sub type and stage index stay 0.
    EXPECT_EQ(field->battleSubType, 0);
    EXPECT_EQ(field->gkaIndex, 0);
    EXPECT_EQ(field->firstRoundTurn, "blue");
    EXPECT_EQ(DeckIds(field->blueBattleMaster->cardList), "1003 1003 3001");
    EXPECT_EQ(DeckIds(field->redBattleMaster->cardList), "2003 2003 2003");
    EXPECT_TRUE(field->blueBattleMaster->isAutoAction);
    EXPECT_TRUE(field->redBattleMaster->isAutoAction);
    // Three cards but 2 HP: 3001 is not a hero card and gives no point.
    EXPECT_EQ(field->blueBattleMaster->masterHP, 2);
    EXPECT_EQ(field->redBattleMaster->masterHP, 3);
    EXPECT_FALSE(battle->bDebugMode);
    for (const auto& card : field->blueBattleMaster->cardList) {
        if (card->cardDId == "1003") {
            EXPECT_GT(card->extAtk, 0);
        }
    }
}

// The groups the training draws pick from: ids of a Type, without card "0".
std::vector<std::string> GroupIds(const std::string& type) {
    // The order of the table's list is kept, because a scripted roll is an index into it. A type
    // without a group gives an empty list.
    std::vector<std::string> ids;
    if (const auto* rows = CCardDesignData::GetListByIndex(type)) {
        for (const auto& row : *rows) {
            if (row->CardId != "0") ids.push_back(row->CardId);
        }
    }
    return ids;
}

// Every pick answers the first id of its group; shuffles keep the order.
void ExpectDraws(ScriptedRandom& rolls, const std::string& type, int count) {
    // Each draw is one roll from 0 up to, but not including, the group size.
    const int size = static_cast<int>(GroupIds(type).size());
    for (int i = 0; i < count; ++i) rolls.Expect(0, size, 0);
}
void ExpectShuffle(ScriptedRandom& rolls, int count) {
    // The shuffle rolls once per remaining card: for 4 cards the upper bounds are 4, 3, 2 and 1.
    // Answering 0 each time takes the first remaining card.
    for (int left = count; left > 0; --left) rolls.Expect(0, left, 0);
}

TEST_F(BattleCreationTest, TrainingEnemyDrawsEachGroupWithRepetition) {
    ScriptedRandom rolls;
    // Both type 1 draws are answered with index 2, so the same card has to appear twice. That
    // shows a drawn card stays in the group.
    rolls.Expect(0, static_cast<int>(GroupIds("1").size()), 2);
    rolls.Expect(0, static_cast<int>(GroupIds("1").size()), 2);
    ExpectDraws(rolls, "2", 1);
    ExpectDraws(rolls, "4", 1);
    // The four counts are for types 1, 2, 3 and 4, drawn in that order. Type 3 has a count of 0
    // and therefore uses no roll.
    const auto list = CCardBattle::CreateTrainBattleEnemyCardList(2, 1, 0, 1);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].cardDId, GroupIds("1")[2]);
    EXPECT_EQ(list[1].cardDId, GroupIds("1")[2]);
    EXPECT_EQ(list[2].cardDId, GroupIds("2")[0]);
    EXPECT_EQ(list[3].cardDId, "8001");
    for (const auto& card : list) {
        EXPECT_EQ(card.pId, -1);
        EXPECT_EQ(card.count, 1);
        EXPECT_EQ(card.quality, 0);
    }
    // A group the table lacks gives nothing and draws nothing.
    EXPECT_TRUE(CCardBattle::CreateTrainBattleEnemyCardList(0, 0, 0, 0).empty());
    // No roll is scripted for the three cards asked for below; the missing group has to be
    // noticed, and logged, before any draw.
    CCardDesignData::arrayDesignDataGroupBy.erase("1");
    CDebug::Capture capture;
    EXPECT_TRUE(CCardBattle::CreateTrainBattleEnemyCardList(3, 0, 0, 0).empty());
    EXPECT_TRUE(capture.Contains("cards is NULL")) << capture.Text();
}

// The rolls are not scripted here, so which cards are drawn is unknown and only the number per
// type can be checked.
TEST_F(BattleCreationTest, TrainingSpeedBattleAgainstARandomEnemy) {
    CCardBattle* battle = CCardBattle::CreateTrainSpeedBattle();
    ASSERT_NE(battle, nullptr);
    CCardBattleField* field = Field();
    EXPECT_EQ(field->battleType, CCardBattle::BATTLE_TYPE_SPEED);
    EXPECT_EQ(field->battleSubType, 0);
    EXPECT_EQ(DeckIds(field->blueBattleMaster->cardList), "1003 1003 2003 2003");
    // Indexed by the type number; six places cover types 0 to 5.
    int byType[6] = {};
    for (const auto& card : field->redBattleMaster->cardList) {
        const std::string type = card->type();
        // An empty type would make std::stoi throw, so the test stops here with a clear failure
        // instead.
        ASSERT_FALSE(type.empty());
        ++byType[std::stoi(type)];
    }
    EXPECT_EQ(byType[1], 6);
    EXPECT_EQ(byType[2], 8);
    EXPECT_EQ(byType[3], 6);
    EXPECT_EQ(byType[4] + byType[5], 0);
    // The six type 1 heroes alone are more than 5, so the HP cap applies whatever was drawn.
    EXPECT_EQ(field->redBattleMaster->masterHP, 5);
}

TEST_F(BattleCreationTest, TrainingProBattleNeedsADeckWithASummonerCard) {
    std::vector<std::string> tips;
    // The tip hook is global, so the old one is kept and put back at the end.
    auto savedTips = CResources::popupTips;
    CResources::popupTips = [&tips](const std::string& text) { tips.push_back(text); };

    EXPECT_EQ(CCardBattle::CreateTrainProBattle("pro_01"), nullptr);  // no such deck
    Player()->GetCardMgr().CreateCardGroup("pro_01", "", 2);
    CCardGroup* deck = Player()->GetCardGroup("pro_01");
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(deck->AddCard("1003", 0, 2));
    EXPECT_EQ(CCardBattle::CreateTrainProBattle("pro_01"), nullptr);
    // One tip in total: the deck without a summoner card is reported to the player, while the
    // unknown deck name above was refused without a tip.
    EXPECT_EQ(tips, std::vector<std::string>{"卡组缺少召唤师卡牌"});
    EXPECT_EQ(CCardBattle::GetInstance(), nullptr);

    ASSERT_TRUE(deck->AddCard("8001", 0));
    // The roll decides who begins: 1 gives red, 0 gives blue. The second pass replaces the battle
    // of the first.
    for (int firstTurnRoll : {1, 0}) {
        SCOPED_TRACE(firstTurnRoll);
        ScriptedRandom rolls;
        // The script must match the creator's own order: first turn, enemy draws by type, the
        // player's shuffle, then the enemy's shuffle. The draws add up to 8 + 15 + 7 + 1 = 31, the
        // size of the last shuffle.
        rolls.Expect(0, 2, firstTurnRoll);
        ExpectDraws(rolls, "1", 8);
        ExpectDraws(rolls, "2", 15);
        ExpectDraws(rolls, "3", 7);
        ExpectDraws(rolls, "4", 1);
        ExpectShuffle(rolls, 4);   // the player's speed deck
        ExpectShuffle(rolls, 31);  // the enemy
        CCardBattle* battle = CCardBattle::CreateTrainProBattle("pro_01");
        ASSERT_NE(battle, nullptr);
        CCardBattleField* field = Field();
        EXPECT_EQ(field->battleType, CCardBattle::BATTLE_TYPE_PRO);
        EXPECT_EQ(field->firstRoundTurn, firstTurnRoll == 1 ? "red" : "blue");
        // The speed deck plays, with no summoner card added to either side.
        EXPECT_EQ(DeckIds(field->blueBattleMaster->cardList), "1003 1003 2003 2003");
        // Every draw was answered with index 0, so the expected enemy is the first id of each
        // group, repeated by its count.
        CCardBattle::CardList want;
        for (const auto& [type, count] : {std::pair{"1", 8}, {"2", 15}, {"3", 7}, {"4", 1}}) {
            for (int i = 0; i < count; ++i) {
                want.push_back(std::make_shared<CCardHeroData>("", GroupIds(type)[0]));
            }
        }
        EXPECT_EQ(DeckIds(field->redBattleMaster->cardList), DeckIds(want));
        // These are the pro defaults, the same HP and round energy that a player without a
        // summoner gets in the stage battle.
        EXPECT_EQ(field->blueBattleMaster->masterHP, 10);
        EXPECT_EQ(field->blueBattleMaster->roundEnergy, 0);
        EXPECT_FALSE(field->blueBattleMaster->isAutoAction);
    }
    // Still the one tip from the refused deck; the two successful creations added none.
    EXPECT_EQ(tips.size(), 1u);
    // The temporary hook refers to the local tips vector, which ends with this test.
    CResources::popupTips = savedTips;
}

}  // namespace
