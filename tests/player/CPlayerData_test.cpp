/*
 * Takes the player record through its life in a save slot: file naming, changes to balances and
 * settings, the autosave, and loading back, including from damaged files. A change raises a flag
 * on its record, TrySaveModuleData later writes the flagged records of the loaded slot, and
 * LoadData reads the slot's files back. LoadSlot follows the start-up order of clearing the
 * player, loading, then running SimHeroSystem for a new player. Player() is asked again after a
 * clear, because pointers taken earlier belong to the old player. The reward manager in CMain
 * supplies the stage progress that some fields are derived from.
 */
#include "player/CPlayerData.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/CDebug.h"
#include "core/SerializeHelper.h"
#include "player/CRewardManager.h"
#include "tests/player/PlayerTestSupport.h"

namespace player_test {
namespace {

const char* kSlotFiles[] = {"char.dat",     "history.dat",     "card.dat",
                            "cardstar.dat", "cardsysopen.dat", "cardmaster.dat"};

class CPlayerDataTest : public PlayerTest {
protected:
    // The starting deck holds two copies of each of these two cards, which is where the totals of
    // 4 further down come from. The base set-up runs first and the rows are added on top of it.
    void SetUp() override {
        PlayerTest::SetUp();
        // The new player's cards.
        PutCard({.id = "1003", .type = "1"});
        PutCard({.id = "2003", .type = "2"});
    }
    // What the boot component does to load a slot.
    void LoadSlot(const std::string& slot) {
        // The order matters. Clearing first keeps the previous player's state out of the new slot,
        // and SimHeroSystem comes last because it judges from the loaded cards, decks and summoner
        // whether anything has to be granted.
        CPlayerData::ClearData();
        Player()->LoadData(slot);
        Player()->SimHeroSystem();
    }
    // Gives the names without their slot prefix, so one expected list works for any slot.
    // Comparing the whole list also shows that no other slot file was written.
    std::vector<std::string> SlotFilesPresent(const std::string& slot) {
        std::vector<std::string> present;
        for (const char* file : kSlotFiles) {
            if (platform::DataFolder::Exists(CPlayerData::GetSaveFileName(slot, file))) {
                present.push_back(file);
            }
        }
        return present;
    }
};

// ---- slot file names ----

TEST_F(CPlayerDataTest, SlotFileNamesArePaddedToThreeDigits) {
    // Padding fills up to three digits and does not cut, so 1234 stays whole. The minus sign is
    // not counted as a digit: -3 becomes -003, not -03.
    struct Case {
        std::string slot, expected;
    } cases[] = {
        {"1", "sav001_char.dat"},     {"2", "sav002_char.dat"}, {"12", "sav012_char.dat"},
        {"1234", "sav1234_char.dat"}, {"0", "sav000_char.dat"}, {"007", "sav007_char.dat"},
        {"-3", "sav-003_char.dat"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CPlayerData::GetSaveFileName(c.slot, "char.dat"), c.expected) << c.slot;
    }
    // The static functions take the slot as an argument, while the one-argument GetSaveFileName
    // uses the slot that SetSavelot stored, here 42.
    EXPECT_EQ(CPlayerData::GetSaveIntroFileName("5"), "sav005_intro.dat");
    Player()->SetSavelot("42");
    EXPECT_EQ(Player()->GetSaveFileName("card.dat"), "sav042_card.dat");
}

TEST_F(CPlayerDataTest, SlotTextThatIsNoIntegerFormsNoFileName) {
    // The whole text has to be an integer with no spaces, plus sign or fraction around it, and it
    // has to fit: 99999999999 is above the 32-bit maximum of 2147483647. IsSaveSlotText and the
    // throwing prefix function must agree on every text, so that a caller can ask first and avoid
    // the exception.
    for (std::string slot : {"", "abc", "1.5", " 1", "1 ", "+1", "99999999999", "-"}) {
        EXPECT_FALSE(CPlayerData::IsSaveSlotText(slot)) << slot;
        EXPECT_THROW(CPlayerData::GetSaveFileNamePrefix(slot), std::invalid_argument) << slot;
    }
}

TEST_F(CPlayerDataTest, SetSavelotStoresThePreference) {
    Player()->SetSavelot("3");
    // The slot is kept twice, in the player and in the preference that outlives it, and both have
    // to change together.
    EXPECT_EQ(Player()->GetSaveSlot(), "3");
    EXPECT_EQ(platform::Preferences::GetString("saveslot"), "3");
}

// ---- preferences ----

TEST_F(CPlayerDataTest, CreationWritesOnlyAbsentDefaultPreferences) {
    // Stored before the first Player() call, because creating the player is what fills in the
    // defaults. A music setting of 0 chosen earlier has to survive that.
    platform::Preferences::SetInt("music", 0);
    Player();
    EXPECT_EQ(platform::Preferences::GetInt("music", -1), 0);
    // The fallback of -1 tells a missing key from a stored value, so 1 and 3 can only come from
    // the creation.
    EXPECT_EQ(platform::Preferences::GetInt("sound", -1), 1);
    EXPECT_EQ(platform::Preferences::GetInt("frame", -1), 3);
    // No default slot is written, so a missing key still means that no slot was chosen.
    EXPECT_FALSE(platform::Preferences::HasKey("saveslot"));
}

// ---- currencies ----

struct CurrencyOps {
    // One row describes one currency, so that the same checks run over all six. The name only
    // labels failures.
    const char* name;
    std::function<int(CPlayerData*)> get;
    std::function<void(CPlayerData*, int)> set;
    std::function<bool(CPlayerData*, int, bool)> modify;
    std::function<bool(CPlayerData*, int)> isHave;
    CPlayerHubHooks::Currency currency;
    // Whether a gain of this currency sends false to the hub's upgrade or evolution button mark.
    bool clearsUpgrade, clearsEvo;
};

std::vector<CurrencyOps> AllCurrencies() {
    using C = CPlayerHubHooks::Currency;
    using P = CPlayerData;
    // The member pointers fit the std::function fields because the player becomes the first
    // argument. Gold clears both marks, vitStone only the upgrade mark, soulStone only the
    // evolution mark, and the other three clear none.
    return {
        {"gold", &P::GetGold, &P::SetGold, &P::ModifyGold, &P::IsHaveGold, C::Gold, true, true},
        {"diamond", &P::GetDiamond, &P::SetDiamond, &P::ModifyDiamond, &P::IsHaveDiamond,
         C::Diamond, false, false},
        {"vitStone", &P::GetVitStone, &P::SetVitStone, &P::ModifyVitStone, &P::IsHaveVitStone,
         C::VitStone, true, false},
        {"soulStone", &P::GetSoulStone, &P::SetSoulStone, &P::ModifySoulStone, &P::IsHaveSoulStone,
         C::SoulStone, false, true},
        {"starStone", &P::GetStarStone, &P::SetStarStone, &P::ModifyStarStone, &P::IsHaveStarStone,
         C::StarStone, false, false},
        {"masterExp", &P::GetMasterExp, &P::SetMasterExp, &P::ModifyMasterExp, &P::IsHaveMasterExp,
         C::MasterExp, false, false},
    };
}

TEST_F(CPlayerDataTest, CurrencyChangesRefuseBelowZeroAndStopAtTheCap) {
    const int cap = 999999999;
    // The result must be limited without overflowing an int: 999999999 + 2147483647 is 3147483646,
    // beyond INT_MAX, and has to end at the cap. At the other end a change that would go below
    // zero is refused whole, so 3 - 5 leaves 3 and not 0.
    struct Case {
        int start, delta;
        bool answer;
        int after;
    } cases[] = {
        {3, -5, false, 3},              // refused: nothing changes
        {10, -10, true, 0},             // spending all of it
        {0, 0, true, 0},                // a zero change is a change
        {cap - 5, 10, true, cap},       // cut at the cap
        {cap, INT_MAX, true, cap},      // the sum does not wrap round
        {INT_MAX, INT_MAX, true, cap},  // even from a balance beyond the cap
        {5, INT_MIN, false, 5},
        {cap, -cap, true, 0},
    };
    for (const auto& ops : AllCurrencies()) {
        for (const auto& c : cases) {
            // A new player for every case, so that neither a balance nor a raised flag carries
            // over from the one before.
            CPlayerData::ResetForTests();
            CPlayerData* p = Player();
            ops.set(p, c.start);
            // Lowered after the setter so that the check below sees only what modify did.
            p->isSaveCharData = false;
            EXPECT_EQ(ops.modify(p, c.delta, false), c.answer)
                << ops.name << " " << c.start << " " << c.delta;
            EXPECT_EQ(ops.get(p), c.after) << ops.name << " " << c.start << " " << c.delta;
            // The flag follows the answer: a refusal causes no write, while an accepted change of
            // zero still raises it.
            EXPECT_EQ(p->isSaveCharData, c.answer) << ops.name;
        }
    }
}

TEST_F(CPlayerDataTest, CurrencyTestsCompareWithTheBalance) {
    // A new player starts with 1000 gold. The test means "at least", so an amount equal to the
    // balance passes and one more fails.
    EXPECT_TRUE(Player()->IsHaveGold(1000));
    EXPECT_FALSE(Player()->IsHaveGold(1001));
    for (const auto& ops : AllCurrencies()) {
        ops.set(Player(), 7);
        EXPECT_TRUE(ops.isHave(Player(), 0)) << ops.name;
        EXPECT_TRUE(ops.isHave(Player(), 7)) << ops.name;
        EXPECT_FALSE(ops.isHave(Player(), 8)) << ops.name;
    }
}

TEST_F(CPlayerDataTest, CurrencyChangesRefreshTheHubWhenItIsThere) {
    using C = CPlayerHubHooks::Currency;
    // The hooks append to these lists, so the checks can count the calls as well as read their
    // values.
    std::vector<std::pair<C, std::string>> texts;
    std::vector<bool> upgradeMarks, evoMarks;
    CPlayerHubHooks::updateTopBarText = [&](C c, const std::string& t) {
        texts.emplace_back(c, t);
    };
    CPlayerHubHooks::updateUpgradeButtonFlag = [&](bool f) { upgradeMarks.push_back(f); };
    CPlayerHubHooks::updateEvoButtonFlag = [&](bool f) { evoMarks.push_back(f); };
    for (const auto& ops : AllCurrencies()) {
        // Emptied for every currency, so the counts below belong to one currency at a time.
        texts.clear();
        upgradeMarks.clear();
        evoMarks.clear();
        ops.set(Player(), 10);
        // A gain with the text: the new balance is shown, the marks of the currency clear.
        ASSERT_TRUE(ops.modify(Player(), 5, true));
        // An assertion rather than an expectation, because the next lines read the first element.
        ASSERT_EQ(texts.size(), 1u) << ops.name;
        EXPECT_EQ(texts[0].first, ops.currency);
        EXPECT_EQ(texts[0].second, "15");
        // Comparing the whole list catches a second call and a wrong value alike: one false for a
        // currency that clears the mark, an empty list for the others.
        EXPECT_EQ(upgradeMarks, ops.clearsUpgrade ? std::vector<bool>{false} : std::vector<bool>{})
            << ops.name;
        EXPECT_EQ(evoMarks, ops.clearsEvo ? std::vector<bool>{false} : std::vector<bool>{})
            << ops.name;
        // Spending clears no mark; without the flag no text; a refusal refreshes nothing.
        upgradeMarks.clear();
        evoMarks.clear();
        // The balance goes from 15 to 10, and the following -50 is refused although it asks for
        // the text. The text list was not emptied, so its size of 1 is still the entry from the
        // gain.
        ASSERT_TRUE(ops.modify(Player(), -5, false));
        ASSERT_FALSE(ops.modify(Player(), -50, true));
        EXPECT_EQ(texts.size(), 1u) << ops.name;
        EXPECT_TRUE(upgradeMarks.empty() && evoMarks.empty()) << ops.name;
    }
}

TEST_F(CPlayerDataTest, WithoutAHubAChangeStillHappens) {
    // No hook is assigned in this test, yet the change asks for the text. It has to succeed and
    // move the balance from 1000 to 1005 all the same.
    EXPECT_TRUE(Player()->ModifyGold(5, true));
    EXPECT_EQ(Player()->GetGold(), 1005);
}

// ---- settings and history ----

TEST_F(CPlayerDataTest, SettersWriteTheirFieldAndRaiseTheFlag) {
    using P = CPlayerData;
    // Every row pairs a setter with a read-back of the same value. A new setting of the char
    // record can be covered by adding a row.
    struct Case {
        const char* name;
        std::function<void(P*)> set;
        std::function<bool(P*)> check;
    } cases[] = {
        {"battleSpeed", [](P* p) { p->SetBattleSpeedSelectIndex(2); },
         [](P* p) { return p->GetBattleSpeedSelectIndex() == 2; }},
        {"bigBattleSpeed", [](P* p) { p->SetBigBattleSpeedSelectIndex(1); },
         [](P* p) { return p->GetBigBattleSpeedSelectIndex() == 1; }},
        {"autoBattle", [](P* p) { p->SetAutoBattle(true); },
         [](P* p) { return p->IsAutoBattle(); }},
        {"autoDecompose", [](P* p) { p->SetAutoDecomposeCard(true); },
         [](P* p) { return p->IsAutoDecomposeCard(); }},
        {"storyIndex", [](P* p) { p->SetStoryIndex(9); },
         [](P* p) { return p->GetStoryIndex() == 9; }},
        {"revertZ", [](P* p) { p->SetRevertZGkaFlag(2); },
         [](P* p) { return p->GetRevertZGkaFlag() == 2; }},
        {"revertQ", [](P* p) { p->SetRevertQGkaFlag(1); },
         [](P* p) { return p->GetRevertQGkaFlag() == 1; }},
    };
    for (const auto& c : cases) {
        // The flag stays up until a save, so without a new player the first case would make the
        // flag checks of the later ones meaningless.
        CPlayerData::ResetForTests();
        ASSERT_FALSE(Player()->isSaveCharData);
        c.set(Player());
        EXPECT_TRUE(c.check(Player())) << c.name;
        EXPECT_TRUE(Player()->isSaveCharData) << c.name;
        // Settings belong to the char record. Raising the history flag as well would rewrite a
        // file that has not changed.
        EXPECT_FALSE(Player()->isSaveHistoryData) << c.name;
    }
}

TEST_F(CPlayerDataTest, HistoryCountersAddAndRaiseTheirFlag) {
    // Two calls on one counter show that amounts add up: 10 and then 1 give 11, where replacing
    // would give 1.
    Player()->UpdateDrawCardTimesHistory(10);
    Player()->UpdateDrawCardTimesHistory(1);
    Player()->UpdateAdTimesHistory(2);
    EXPECT_EQ(Player()->GetHistoryData().drawCardTimes, 11);
    EXPECT_EQ(Player()->GetHistoryData().adTimes, 2);
    EXPECT_TRUE(Player()->isSaveHistoryData);
    EXPECT_FALSE(Player()->isSaveCharData);
}

TEST_F(CPlayerDataTest, RevertFlagsFollowTheProgress) {
    // With system 1 at stage 83 and system 2 at stage 4 the flags come out as 2 and 1.
    CMain::rewardMgr->SetLastGkaIndex(1, 83);
    CMain::rewardMgr->SetLastGkaIndex(2, 4);
    Player()->InitRevertGkaFlag();
    EXPECT_EQ(Player()->GetRevertZGkaFlag(), 2);
    EXPECT_EQ(Player()->GetRevertQGkaFlag(), 1);
    // The progress is moved back to stage 1 to show that a second run does not work out a flag
    // again once it is set.
    CMain::rewardMgr->SetLastGkaIndex(1, 1);
    Player()->InitRevertGkaFlag();  // flags already set stay
    EXPECT_EQ(Player()->GetRevertZGkaFlag(), 2);
}

// ---- the new player and the autosave ----

TEST_F(CPlayerDataTest, AFreshSlotGetsTheNewPlayerSetUp) {
    // Opened before the load, since the capture has to be in place when the lines are logged.
    CDebug::Capture log;
    LoadSlot("1");
    EXPECT_EQ(Player()->GetSaveSlot(), "1");
    EXPECT_TRUE(Player()->isLoadData);
    for (const char* line :
         {"Char LoadData Succeed!", "History LoadData Succeed!", "Card LoadData Succeed!",
          "CardStar LoadData Succeed!", "CardSystemOpen LoadData Succeed!",
          "CardMaster LoadData Succeed!", "SimHeroSystem 赠送初始卡片(新玩家)"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    // The loop above must come first. A missing CardMaster line would make find return npos, the
    // largest value, and this comparison would pass without it.
    EXPECT_LT(log.Text().find("Char LoadData"), log.Text().find("CardMaster LoadData"));

    CCardGroup* deck = Player()->GetCardGroup("spd_01");
    // GetCardGroup gives null for an unknown deck, so the test stops here rather than read through
    // it.
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->cardGroupName, "");
    EXPECT_EQ(deck->cardGroupType, 1);
    ASSERT_EQ(deck->cardList.size(), 2u);
    // The key joins the card id and a second number with an underscore. That number is 0 for the
    // starting cards, and the same card under another number is a separate entry.
    EXPECT_EQ(deck->cardList[0].cardKey(), "1003_0");
    EXPECT_EQ(deck->cardList[0].count, 2);
    EXPECT_EQ(deck->cardList[1].cardKey(), "2003_0");
    EXPECT_EQ(deck->cardList[1].count, 2);
    // Counts copies and not entries: two entries of two copies make 4.
    EXPECT_EQ(Player()->GetAllCardCount(), 4);
    EXPECT_FALSE(Player()->IsExistNewCard());  // initial cards are seen already
    EXPECT_TRUE(Player()->IsHistoryCard("1003"));
    ASSERT_NE(Player()->GetCardMasterData(), nullptr);
    EXPECT_EQ(Player()->GetCardMasterData()->cardMasterDId, "1");

    // The next frame writes only what the set-up changed.
    Player()->TrySaveModuleData();
    // Files missing from a fresh slot do not count as changes, so the other four records stay
    // unwritten until something touches them.
    EXPECT_EQ(SlotFilesPresent("1"), (std::vector<std::string>{"card.dat", "cardmaster.dat"}));
}

TEST_F(CPlayerDataTest, SavedSlotLoadsBackIntoAnEqualState) {
    LoadSlot("1");
    CPlayerData* p = Player();
    // From here to the save every one of the six records gets some change, so that all six files
    // exist and a record lost on the way would show.
    p->ModifyGold(234, false);
    p->ModifyDiamond(7, false);
    p->SetAutoBattle(true);
    p->UpdateAdTimesHistory(3);
    p->AddCard("1003", 2, 1);
    p->GetCardStarMgr().cardStarSaveData.cardStars.insert_or_assign("10001",
                                                                    CCardStarData("10001"));
    // The line above edits the record directly, past any method of the manager, so SaveData has to
    // follow. The summoner's level below is handled the same way.
    p->GetCardStarMgr().SaveData();
    p->GetCardSystemOpenMgr().AddSystemOpen(2);
    p->GetCardSystemOpenMgr().SaveData();
    p->GetCardMasterData()->upAtkLevel = 4;
    p->GetCardMasterMgr().SaveData();
    p->TrySaveModuleData();

    for (const char* file : kSlotFiles) {
        std::string bytes;
        ASSERT_TRUE(platform::DataFolder::ReadAll(CPlayerData::GetSaveFileName("1", file), bytes))
            << file;
        // The files consist of whole 16-byte blocks, so even a small record fills at least one and
        // the size divides by 16.
        EXPECT_GE(bytes.size(), 16u) << file;
        EXPECT_EQ(bytes.size() % 16, 0u) << file;
    }

    // These are copies, not references, because the clear below discards the player they are read
    // from.
    CCharData charData = p->GetCharData();
    CHistoryData history = p->GetHistoryData();
    CCardSaveData cards = p->GetCardMgr().cardSaveData;
    CCardStarSaveData stars = p->GetCardStarMgr().cardStarSaveData;
    CCardSystemOpenSaveData systems = p->GetCardSystemOpenMgr().cardSysOpenSaveData;
    CCardMasterSaveData masters = p->GetCardMasterMgr().cardMasterSaveData;

    CPlayerData::ClearData();
    // LoadData runs without SimHeroSystem here, so the equal state can come only from the files
    // and not from a new-player grant.
    Player()->LoadData("1");
    EXPECT_EQ(Player()->GetCharData(), charData);
    EXPECT_EQ(Player()->GetHistoryData(), history);
    EXPECT_EQ(Player()->GetCardMgr().cardSaveData, cards);
    EXPECT_EQ(Player()->GetCardStarMgr().cardStarSaveData, stars);
    EXPECT_EQ(Player()->GetCardSystemOpenMgr().cardSysOpenSaveData, systems);
    EXPECT_EQ(Player()->GetCardMasterMgr().cardMasterSaveData, masters);
    // The starting 1000 plus the 234 added above.
    EXPECT_EQ(Player()->GetGold(), 1234);
    EXPECT_EQ(Player()->GetCardData("1003", 2)->type(), "1");  // the row is found again
    // Card 1003 is now held under two keys, one from the starting deck and one from AddCard, yet
    // its id is listed once.
    EXPECT_EQ(Player()->GetCardMgr().GetCardDIdList(), (std::vector<std::string>{"1003", "2003"}));
    // A loaded player is no new player.
    Player()->SimHeroSystem();
    EXPECT_EQ(Player()->GetCardMgr().cardSaveData, cards);
}

TEST_F(CPlayerDataTest, OneWritePerDirtyFileAndNoneWithoutAChange) {
    LoadSlot("1");
    // The first save clears away the changes made by the new-player set-up. With the files then
    // deleted, a file found later must come from a later save.
    Player()->TrySaveModuleData();
    for (const char* file : kSlotFiles) {
        platform::DataFolder::Delete(CPlayerData::GetSaveFileName("1", file));
    }
    // No change: no file is written.
    Player()->TrySaveModuleData();
    EXPECT_TRUE(SlotFilesPresent("1").empty());

    // Many changes of two records in one frame: each file written once, with all changes.
    Player()->ModifyGold(1, false);
    Player()->ModifyGold(2, false);
    Player()->ModifyDiamond(3, false);
    Player()->UpdateAdTimesHistory(1);
    Player()->UpdateAdTimesHistory(1);
    Player()->TrySaveModuleData();
    EXPECT_EQ(SlotFilesPresent("1"), (std::vector<std::string>{"char.dat", "history.dat"}));
    // The write lowers the flags. That is why the next save, after the files are deleted once
    // more, writes nothing.
    EXPECT_FALSE(Player()->isSaveCharData);
    EXPECT_FALSE(Player()->isSaveHistoryData);
    for (const char* file : kSlotFiles) {
        platform::DataFolder::Delete(CPlayerData::GetSaveFileName("1", file));
    }
    Player()->TrySaveModuleData();
    EXPECT_TRUE(SlotFilesPresent("1").empty());

    CPlayerData::ClearData();
    Player()->ModifyGold(1, false);  // a change before any slot is loaded
    Player()->TrySaveModuleData();
    // The pattern covers every slot number. With no slot loaded there is no file the change could
    // belong to, so nothing may be written, not even under a default slot.
    EXPECT_TRUE(platform::DataFolder::List("sav*").empty());
}

TEST_F(CPlayerDataTest, SaveDataWritesAllSixFilesAtOnce) {
    CDebug::Capture log;
    // Takes its slot as an argument and ignores the flags: nothing was changed or loaded here, and
    // all six files still appear.
    Player()->SaveData("4");
    EXPECT_EQ(SlotFilesPresent("4").size(), 6u);
    // The log shows the order of writing, which matches the order of loading: char first, card
    // master last.
    EXPECT_LT(log.Text().find("Char SaveData Succeed!"), log.Text().find("History SaveData"));
    EXPECT_LT(log.Text().find("CardSystemOpen SaveData"), log.Text().find("CardMaster SaveData"));
}

TEST_F(CPlayerDataTest, NewPlayerSetUpKeepsWhatThePlayerHas) {
    // A deck but no cards: no cards are granted.
    Player()->GetCardMgr().CreateCardGroup("mine", "x", 1);
    Player()->SimHeroSystem();
    EXPECT_EQ(Player()->GetAllCardCount(), 0);
    // The starting deck is left out along with the cards. Having any deck is enough to count as an
    // existing player for this part.
    EXPECT_EQ(Player()->GetCardGroup("spd_01"), nullptr);

    // A summoner already there is kept; the story index comes from the main line once.
    CPlayerData::ResetForTests();
    Player()->GetCardMasterMgr().AddCardMaster();
    // A level that a newly added summoner would not have, so replacing the existing one would be
    // noticed.
    Player()->GetCardMasterData()->upHPLevel = 7;
    CMain::rewardMgr->SetLastGkaIndex(1, 5);
    Player()->SimHeroSystem();
    EXPECT_EQ(Player()->GetCardMasterData()->upHPLevel, 7);
    EXPECT_EQ(Player()->GetStoryIndex(), 5);
    // Copying the story index is a change of the char record, so the next autosave has to write
    // it.
    EXPECT_TRUE(Player()->isSaveCharData);
    // Progress moves on to 9, but the story index has already been taken over and stays at 5.
    CMain::rewardMgr->SetLastGkaIndex(1, 9);
    Player()->SimHeroSystem();
    EXPECT_EQ(Player()->GetStoryIndex(), 5);
}

// ---- damaged slots ----

TEST_F(CPlayerDataTest, ADamagedCardFileCostsOnlyThatFile) {
    LoadSlot("1");
    // Gold lies in a file loaded before card.dat and the summoner's level in one loaded after it,
    // so the checks below cover both sides of the damage.
    Player()->ModifyGold(500, false);
    Player()->GetCardMasterData()->upDefLevel = 3;
    Player()->GetCardMasterMgr().SaveData();
    Player()->TrySaveModuleData();
    const std::string cardFile = CPlayerData::GetSaveFileName("1", "card.dat");
    // 32 bytes are two whole blocks, so the length looks right and the damage has to be found in
    // the content.
    ASSERT_TRUE(platform::DataFolder::WriteAll(cardFile, std::string(32, '\x5a')));

    CDebug::Capture log;
    LoadSlot("1");
    EXPECT_TRUE(log.Contains("sav001_card.dat unreadable")) << log.Text();
    EXPECT_TRUE(log.Contains("CardMaster LoadData Succeed!"));
    // The files before and after the damaged one still load.
    EXPECT_EQ(Player()->GetGold(), 1500);
    EXPECT_EQ(Player()->GetCardMasterData()->upDefLevel, 3);
    // The card record started fresh, so the new-player set-up gave the starting deck.
    EXPECT_EQ(Player()->GetCardGroupAllCardCount("spd_01"), 4);
    // The damaged file is out of the way of the next autosave.
    EXPECT_FALSE(platform::DataFolder::Exists(cardFile));
    // The damaged file is renamed and not deleted: its bytes stay under the old name followed by
    // .bad- and a suffix.
    EXPECT_EQ(platform::DataFolder::List(cardFile + ".bad-*").size(), 1u);
    // The new starting deck is saved under the normal name, and the reload without the set-up
    // proves that the new file is good.
    Player()->TrySaveModuleData();
    CPlayerData::ClearData();
    Player()->LoadData("1");
    EXPECT_EQ(Player()->GetAllCardCount(), 4);
}

TEST_F(CPlayerDataTest, RecordsWithValuesOutOfRangeAreRefused) {
    const std::string prefix = "sav001_";
    {
        // The game refuses to write any of these; they come from damage.
        CCharData bad;
        // One bad value in a record is enough to have the whole record refused.
        bad.gold = -1;
        ASSERT_TRUE(WriteUnchecked(bad, prefix + "char.dat"));
        CCardSaveData cards;
        cards.cards.insert_or_assign("1003_0", CCardData("1003", 0));  // no copy
        ASSERT_TRUE(WriteUnchecked(cards, prefix + "card.dat"));
        CCardMasterSaveData masters;
        masters.cardMasters.insert_or_assign("1", CCardMasterData("1"));
        masters.cardMasters.at("1").upAtkLevel = 100;
        ASSERT_TRUE(WriteUnchecked(masters, prefix + "cardmaster.dat"));
        CCardSystemOpenSaveData systems;
        // The round-trip test stores system 2 and reads it back, so the 5 is what makes this list
        // invalid.
        systems.openSystems = {2, 5};
        ASSERT_TRUE(WriteUnchecked(systems, prefix + "cardsysopen.dat"));
        CCardStarSaveData stars;
        stars.cardStarSlot.insert_or_assign(6, CCardStarData("10001"));
        ASSERT_TRUE(WriteUnchecked(stars, prefix + "cardstar.dat"));
    }
    CDebug::Capture log;
    CPlayerData::ClearData();
    // Loaded without SimHeroSystem, which would otherwise fill the card and summoner records and
    // hide that they came back empty.
    Player()->LoadData("1");
    // The record falls back to its defaults as a whole. No field is repaired on its own and no
    // part of the file is kept.
    EXPECT_EQ(Player()->GetCharData(), CCharData{});
    EXPECT_EQ(Player()->GetCardMgr().cardSaveData, CCardSaveData{});
    EXPECT_EQ(Player()->GetCardMasterMgr().cardMasterSaveData, CCardMasterSaveData{});
    EXPECT_EQ(Player()->GetCardSystemOpenMgr().cardSysOpenSaveData, CCardSystemOpenSaveData{});
    EXPECT_EQ(Player()->GetCardStarMgr().cardStarSaveData, CCardStarSaveData{});
    int errors = 0;
    // The search resumes one character after each hit, so every occurrence is counted once.
    for (auto at = log.Text().find("unreadable"); at != std::string::npos;
         at = log.Text().find("unreadable", at + 1)) {
        ++errors;
    }
    // One report for each of the five files written above. history.dat does not exist in this
    // slot, and a missing file is not reported as unreadable.
    EXPECT_EQ(errors, 5) << log.Text();
}

TEST_F(CPlayerDataTest, ASaveSlotThatIsNoIntegerLoadsSlotOne) {
    LoadSlot("1");
    // Spends all 1000 gold, so that slot 1's balance of 0 can be told from the 1000 of a new
    // record.
    Player()->ModifyGold(-1000, false);
    Player()->TrySaveModuleData();
    // Set after the first load, because loading slot 1 stores its own slot in this preference.
    platform::Preferences::SetString("saveslot", "abc");

    CDebug::Capture log;
    LoadSlot(platform::Preferences::GetString("saveslot"));
    EXPECT_TRUE(log.Contains("error: saveslot:abc")) << log.Text();
    EXPECT_EQ(Player()->GetSaveSlot(), "1");
    // The fallback also replaces the bad preference, so the next start reads a usable slot.
    EXPECT_EQ(platform::Preferences::GetString("saveslot"), "1");
    EXPECT_EQ(Player()->GetGold(), 0);  // slot 1's record
    EXPECT_NE(Player()->GetCardMasterData(), nullptr);
}

}  // namespace
}  // namespace player_test
