// Saved counters at and past their bounds: a value the rules can reach is written and
// read back; one past it is refused when written (the old file stays) and when read
// (the file is set aside); the increments stop at the bounds instead of overflowing.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "platform/log/Log.h"
#include "player/CCardMasterMgr.h"
#include "player/CCardStarMgr.h"
#include "player/CCharData.h"
#include "player/CHistoryData.h"
#include "player/CRewardManager.h"
#include "player/CSavedBounds.h"
#include "tests/player/PlayerTestSupport.h"

namespace player_test {
namespace {

// All probes share this one name inside the test's temporary folder. Probe removes the file first,
// so no case sees what the one before it left.
constexpr const char* kFile = "bounds_probe.dat";

// Everything starts false, so a probe that stops early cannot pass for a clean refusal: a refused
// case in the table also demands oldKept, which is set only after the second write.
struct Outcome {
    bool written = false;   // ObjectToFile accepted it
    bool oldKept = false;   // a refused write left the earlier file as it was
    bool readBack = false;  // a file holding it (written unchecked) was read
};

// Writes a valid record, then one with `set` applied, and reads the latter back.
template <typename T>
Outcome Probe(const std::function<void(T&)>& set) {
    // Writing and reading are tested apart: first the checked write over a good file, then the
    // same record forced onto disk and read through the normal reader.
    Outcome out;
    std::filesystem::remove(SerializeHelper::FullPath(kFile));
    T record{};
    // This needs a default-constructed T to be acceptable as it stands. It also supplies the
    // earlier file that a refused write has to leave alone.
    if (!SerializeHelper::ObjectToFile(record, kFile)) return out;
    std::string before;
    platform::ReadFile(SerializeHelper::FullPath(kFile), before);
    set(record);
    out.written = SerializeHelper::ObjectToFile(record, kFile);
    std::string after;
    platform::ReadFile(SerializeHelper::FullPath(kFile), after);
    // Stays false for an accepted write, so it has meaning only in the refused cases.
    out.oldKept = !out.written && before == after;
    // Without this step a refused write would leave the valid file in place, and the read below
    // would succeed on that instead of meeting the bad value.
    if (!WriteUnchecked(record, kFile)) return out;
    T back{};
    // A true result alone is not enough, as the reader could hand back defaults or a trimmed
    // value. Comparing the serialised bytes catches that without needing an operator== on T.
    out.readBack = SerializeHelper::FileToObject(kFile, back) &&
                   SerializeHelper::ObjectToBinary(back) == SerializeHelper::ObjectToBinary(record);
    return out;
}

// Sets the count directly, past the increments that stop at the cap, so that 0 or INT_MAX can be
// put into a record.
CCardData Stack(int count) {
    CCardData stack("1003", 0);
    stack.count = count;
    return stack;
}

// As with Stack, the count bypasses AddCardStar, which makes a negative count possible.
CCardStarData Star(int count) {
    CCardStarData star("10001");
    star.count = count;
    return star;
}

// One expectation covers both directions: accepted is compared with the checked write and with the
// read.
struct Case {
    const char* name;
    int value;
    bool accepted;
    std::function<Outcome(int)> probe;
};

// The map key joins id and quality, so "1003_0" matches the card that Stack builds. A key that
// disagreed with its card could bring in a second reason for refusal.
std::function<Outcome(int)> CardStack() {
    return [](int v) {
        return Probe<CCardSaveData>(
            [v](CCardSaveData& r) { r.cards.insert_or_assign("1003_0", Stack(v)); });
    };
}
// Puts the count in a deck's own list and leaves the owned cards empty, so the outcome depends on
// the deck entry and not on a card stack.
std::function<Outcome(int)> DeckEntry() {
    return [](int v) {
        return Probe<CCardSaveData>([v](CCardSaveData& r) {
            CCardGroup group;
            group.cardGroupId = "spd_01";
            group.cardGroupType = 1;
            group.cardList.push_back(Stack(v));
            r.cardGroups.insert_or_assign("spd_01", group);
        });
    };
}
std::function<Outcome(int)> StarStack() {
    return [](int v) {
        return Probe<CCardStarSaveData>(
            [v](CCardStarSaveData& r) { r.cardStars.insert_or_assign("10001", Star(v)); });
    };
}
// Slots are a separate map from the owned stars, so their counts need a case of their own; slot 0
// is the one used.
std::function<Outcome(int)> StarSlot() {
    return [](int v) {
        return Probe<CCardStarSaveData>(
            [v](CCardStarSaveData& r) { r.cardStarSlot.insert_or_assign(0, Star(v)); });
    };
}
// T is deduced from the member pointer, so Field(&CHistoryData::adTimes) probes a CHistoryData
// with no type spelled out. It fits plain int members; values inside lists or maps need their own
// helpers.
template <typename T>
std::function<Outcome(int)> Field(int T::*field) {
    return [field](int v) { return Probe<T>([field, v](T& r) { r.*field = v; }); };
}
// Writes element 1 without growing the list, so a default-constructed record must already hold at
// least two entries.
std::function<Outcome(int)> StageProgress() {
    return [](int v) {
        return Probe<CRewardManagerData>([v](CRewardManagerData& r) { r.lastGkaIndexs[1] = v; });
    };
}
std::function<Outcome(int)> GuideCount() {
    return [](int v) {
        return Probe<CRewardManagerData>(
            [v](CRewardManagerData& r) { r.guided.insert_or_assign("首次强化", v); });
    };
}
// Changes a single amount in one pool and leaves the rest at their defaults, so a refusal can be
// put down to that amount.
std::function<Outcome(int)> PoolAmount() {
    return [](int v) {
        return Probe<CRewardManagerData>([v](CRewardManagerData& r) { r.rewardPools[2].gold = v; });
    };
}

class SavedBoundsTest : public PlayerTest {};

TEST_F(SavedBoundsTest, ValuesAtTheBoundLoadAndPastItAreRefusedOnWriteAndRead) {
    // The cases below compute bound + 1 in int, so each of these constants has to stay below
    // INT_MAX.
    const int stack = CSavedBounds::kMaxStackCount;
    const int stage = CSavedBounds::kMaxStageIndex;
    const int counter = CSavedBounds::kMaxCounter;
    // Pairs at the bound and one past it pin the exact limit: battle speed 2 passes and 3 does
    // not. The INT_MAX rows would expose a check that itself overflows. Stacks have a lower limit
    // too, as a count of 0 is refused.
    const Case cases[] = {
        {"card stack at cap", stack, true, CardStack()},
        {"card stack past cap", stack + 1, false, CardStack()},
        {"card stack at 32-bit limit", INT_MAX, false, CardStack()},
        {"card stack empty", 0, false, CardStack()},
        {"deck entry at cap", stack, true, DeckEntry()},
        {"deck entry past cap", stack + 1, false, DeckEntry()},
        {"star stack at cap", stack, true, StarStack()},
        {"star stack past cap", stack + 1, false, StarStack()},
        {"star stack negative", -1, false, StarStack()},
        {"star slot past cap", INT_MAX, false, StarSlot()},
        {"draws at cap", counter, true, Field(&CHistoryData::drawCardTimes)},
        {"draws past cap", counter + 1, false, Field(&CHistoryData::drawCardTimes)},
        {"adverts negative", -1, false, Field(&CHistoryData::adTimes)},
        {"adverts at 32-bit limit", INT_MAX, false, Field(&CHistoryData::adTimes)},
        {"story stage at bound", stage, true, Field(&CCharData::storyIndex)},
        {"story stage past bound", stage + 1, false, Field(&CCharData::storyIndex)},
        {"battle speed 2", 2, true, Field(&CCharData::battleSpeedSelectIndex)},
        {"battle speed 3", 3, false, Field(&CCharData::battleSpeedSelectIndex)},
        {"big battle speed -1", -1, false, Field(&CCharData::bigBattleSpeedSelectIndex)},
        {"stage line flag 2", 2, true, Field(&CCharData::revertZGkaFlag)},
        {"stage line flag 3", 3, false, Field(&CCharData::revertQGkaFlag)},
        {"progress at bound", stage, true, StageProgress()},
        {"progress past bound", stage + 1, false, StageProgress()},
        {"progress at 32-bit limit", INT_MAX, false, StageProgress()},
        {"progress negative", -1, false, StageProgress()},
        {"trial tries at cap", counter, true, Field(&CRewardManagerData::todayRewardCnt4v4)},
        {"trial tries past cap", INT_MAX, false, Field(&CRewardManagerData::todayRewardCnt4v4)},
        {"unused stage past bound", stage + 1, false, Field(&CRewardManagerData::lastGkaIndex)},
        {"guide shown at cap", counter, true, GuideCount()},
        {"guide shown past cap", counter + 1, false, GuideCount()},
        {"pool amount negative", -1, false, PoolAmount()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message logged by an earlier row cannot satisfy the
        // checks of this one.
        platform::LogCapture log;
        const Outcome o = c.probe(c.value);
        EXPECT_EQ(o.written, c.accepted);
        EXPECT_EQ(o.readBack, c.accepted);
        // Two different messages are wanted because the value is refused twice, once by the writer
        // and once by the reader.
        if (!c.accepted) {
            EXPECT_TRUE(o.oldKept);
            EXPECT_TRUE(log.Contains("not written")) << log.Text();
            EXPECT_TRUE(log.Contains("set aside")) << log.Text();
        }
    }
}

TEST_F(SavedBoundsTest, ListsPastTheirBoundAreRefused) {
    // Every added entry is 0, a valid progress value, so only the length of the list, one over the
    // bound, can cause the refusal.
    const Outcome progress = Probe<CRewardManagerData>([](CRewardManagerData& r) {
        r.lastGkaIndexs.resize(CSavedBounds::kMaxStageSystems + 1, 0);
    });
    EXPECT_FALSE(progress.written);
    EXPECT_FALSE(progress.readBack);
    // The counterpart that must pass: six occupied slots, keys 0 to 5, holding one star each, are
    // still within what is allowed.
    const Outcome slots = Probe<CCardStarSaveData>([](CCardStarSaveData& r) {
        for (int s = 0; s < 6; ++s) r.cardStarSlot.insert_or_assign(s, Star(1));
    });
    EXPECT_TRUE(slots.written);
    EXPECT_TRUE(slots.readBack);
}

TEST_F(SavedBoundsTest, IncrementsStopAtTheirBounds) {
    // Both rows go in before the load, so the ids are already in the tables when the managers work
    // with them.
    PutCard({.id = "1003"});
    PutStar({.id = "10001"});
    CPlayerData::ClearData();
    Player()->LoadData("1");
    CCardMgr& cards = Cards();
    // The first add creates the "1003_0" entry that at() needs. The count is then set straight to
    // the cap, and the second add must report success while leaving the count unchanged.
    ASSERT_TRUE(cards.AddCard("1003", 0, false));
    cards.cardSaveData.cards.at("1003_0").count = CSavedBounds::kMaxStackCount;
    ASSERT_TRUE(cards.AddCard("1003", 0, false));
    EXPECT_EQ(cards.cardSaveData.cards.at("1003_0").count, CSavedBounds::kMaxStackCount);

    // A group built on its own, apart from the player's decks, shows that the deck entry has its
    // own stop. The second add of the same card and quality has to land on the existing entry,
    // which front() reads.
    CCardGroup group;
    ASSERT_TRUE(group.AddCard("1003", 0));
    group.cardList.front().count = CSavedBounds::kMaxStackCount;
    ASSERT_TRUE(group.AddCard("1003", 0));
    EXPECT_EQ(group.cardList.front().count, CSavedBounds::kMaxStackCount);

    CCardStarMgr& stars = Player()->GetCardStarMgr();
    ASSERT_TRUE(stars.AddCardStar("10001"));
    stars.cardStarSaveData.cardStars.at("10001").count = CSavedBounds::kMaxStackCount;
    ASSERT_TRUE(stars.AddCardStar("10001"));
    EXPECT_EQ(stars.cardStarSaveData.cardStars.at("10001").count, CSavedBounds::kMaxStackCount);

    // The first call has to stop at the cap and the second starts from it, where a plain int sum
    // of kMaxCounter and INT_MAX would overflow.
    Player()->UpdateDrawCardTimesHistory(INT_MAX);
    Player()->UpdateDrawCardTimesHistory(INT_MAX);
    // A negative amount must not take the count below zero: it stays 0 rather than becoming -5.
    Player()->UpdateAdTimesHistory(-5);
    EXPECT_EQ(Player()->GetHistoryData().drawCardTimes, CSavedBounds::kMaxCounter);
    EXPECT_EQ(Player()->GetHistoryData().adTimes, 0);

    // Every file the increments touched is still written.
    Player()->TrySaveModuleData();
    // Drops the state in memory, so the values checked below have to come from the files. It also
    // shows that a count resting at its cap passes the checks on saving and loading.
    CPlayerData::ClearData();
    Player()->LoadData("1");
    EXPECT_EQ(Player()->GetCardMgr().cardSaveData.cards.at("1003_0").count,
              CSavedBounds::kMaxStackCount);
    EXPECT_EQ(Player()->GetHistoryData().drawCardTimes, CSavedBounds::kMaxCounter);
}

TEST_F(SavedBoundsTest, StageProgressAtItsBoundNeitherOverflowsNorTakesOutOfRangeStages) {
    CRewardManager* mgr = CMain::rewardMgr;
    mgr->Init();
    mgr->SetLastGkaIndex(1, CSavedBounds::kMaxStageIndex);
    EXPECT_EQ(mgr->GetLastGkaIndex(1), CSavedBounds::kMaxStageIndex);
    // Capturing starts after the accepted call, so "refused" has to come from one of the three
    // below: a stage too large, a system index too large and a negative stage.
    platform::LogCapture log;
    mgr->SetLastGkaIndex(1, INT_MAX);
    mgr->SetLastGkaIndex(INT_MAX, 1);
    mgr->SetLastGkaIndex(2, -1);
    EXPECT_TRUE(log.Contains("refused")) << log.Text();
    // The refused calls leave earlier progress alone, and asking for a system out of range answers
    // 0 instead of failing.
    EXPECT_EQ(mgr->GetLastGkaIndex(1), CSavedBounds::kMaxStageIndex);
    EXPECT_EQ(mgr->GetLastGkaIndex(2), 0);
    EXPECT_EQ(mgr->GetLastGkaIndex(INT_MAX), 0);
    // The first-clear rule compares with last + 1: no stage past the bound is granted.
    for (int system : {1, 2, 3, 4, 6}) {
        // System 2 stands at 0, so its next stage is 1, and system 1 would come next at
        // kMaxStageIndex + 1. INT_MAX matches neither, so the reward has to be empty.
        const CSheep won = mgr->GetRewardSheep(system, INT_MAX);
        EXPECT_EQ(won.diamond + won.gold, 0) << system;
        // Applying the empty reward is tested as well, since this is the step that could still
        // move the stored progress to INT_MAX.
        mgr->ApplyRewardSheep(system, INT_MAX, won);
    }
    EXPECT_EQ(mgr->GetLastGkaIndex(1), CSavedBounds::kMaxStageIndex);

    // The counter is already full when a reward of system 7 is applied, so one more step must
    // leave it at the cap.
    mgr->SetTodayRewardCount4v4(CSavedBounds::kMaxCounter);
    mgr->ApplyRewardSheep(7, 1, CSheep());
    EXPECT_EQ(mgr->GetTodayRewardCount4v4(), CSavedBounds::kMaxCounter);

    // A second manager starts from what was stored. No save is called in between, so the calls
    // above must have stored their changes themselves.
    CRewardManager stored;
    stored.Init();
    EXPECT_EQ(stored.GetLastGkaIndex(1), CSavedBounds::kMaxStageIndex);
    EXPECT_EQ(stored.GetTodayRewardCount4v4(), CSavedBounds::kMaxCounter);
}

}  // namespace
}  // namespace player_test
