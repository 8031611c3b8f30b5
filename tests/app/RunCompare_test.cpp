// Comparing two runs: records may differ only in their dates, pictures not at all; and
// two seeded runs of the smoke script with the game repeat each other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/script/RunCompare.h"
#include "core/SerializeHelper.h"
#include "platform/crypto/Aes.h"

namespace {

namespace fs = std::filesystem;
using platform::serial::Tree;

TEST(RunCompare, DateFieldsAreKnownByName) {
    // The upper-case "TIMESTAMP" requires a match that ignores case, and "saveTime" one that finds
    // the word at the end of a name.
    for (const char* name : {"lastRefreshRewardDateTime4v4", "date", "saveTime", "TIMESTAMP"})
        EXPECT_TRUE(script::IsDateField(name)) << name;
    // Near misses: "dat" is one letter short of "date", and "todayRewardCnt4v4" is a counter
    // although its name speaks of a day. An empty name is no date either.
    for (const char* name : {"todayRewardCnt4v4", "tikTokSum", "gold", "", "dat"})
        EXPECT_FALSE(script::IsDateField(name)) << name;
}

TEST(RunCompare, TreesDifferOnlyWhereNotADate) {
    const Tree base = Tree::parse(R"({"gold": 5, "lastDateTime": 100, "cards": [{"id": 1, "gotTime": 7}],
                                       "guided": {"main": 1}})");
    struct Case {
        const char* other;
        std::vector<std::string> diffs;
    };
    // Each diff gives the path, then the first value and the second. The first case changes two
    // dates, one of them inside an array, and yields nothing. The last case also drops
    // lastDateTime altogether, and still only "extra" is reported, so a date that is absent on one
    // side does not count.
    const Case cases[] = {
        {R"({"gold": 5, "lastDateTime": 999, "cards": [{"id": 1, "gotTime": 8}], "guided": {"main": 1}})", {}},
        {R"({"gold": 6, "lastDateTime": 100, "cards": [{"id": 1, "gotTime": 7}], "guided": {"main": 1}})",
         {"/gold: 5 / 6"}},
        {R"({"gold": 5, "lastDateTime": 100, "cards": [{"id": 2, "gotTime": 7}], "guided": {"main": 1}})",
         {"/cards[0]/id: 1 / 2"}},
        {R"({"gold": 5, "lastDateTime": 100, "cards": [], "guided": {"main": 1}})", {"/cards: 1 items / 0"}},
        {R"({"gold": 5, "lastDateTime": 100, "cards": [{"id": 1, "gotTime": 7}], "guided": {}})",
         {"/guided/main: only in the first"}},
        {R"({"gold": 5, "cards": [{"id": 1, "gotTime": 7}], "guided": {"main": 1}, "extra": 0})",
         {"/extra: only in the second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        EXPECT_EQ(script::DiffTrees(base, Tree::parse(c.other)), c.diffs);
    }
}

// Gives each test two empty run folders, "a" and "b", under one temporary folder. Save and Text
// fill them, and Compare runs the folder comparison on the pair.
class RunFolders : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders; remove_all clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("run_compare_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        for (const char* d : {"a", "b"}) fs::create_directories(dir / d);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Builds an encrypted record: the tree becomes CBOR, then AES-ECB under
    // SerializeHelper::encryptKey. Compare hands over the same key, so the two must stay in step
    // or the records cannot be read back.
    void Save(const char* run, const char* name, const Tree& t) {
        const std::vector<std::uint8_t> plain = platform::serial::ToCbor(t);
        const auto cipher = platform::AesEcbEncrypt(platform::KeyBytes(SerializeHelper::encryptKey), plain);
        ASSERT_TRUE(cipher);
        std::ofstream(dir / run / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(cipher->data()), static_cast<std::streamsize>(cipher->size()));
    }
    void Text(const char* run, const char* name, const std::string& text) {
        std::ofstream(dir / run / name, std::ios::binary) << text;
    }
    std::vector<std::string> Compare() {
        return script::CompareUserFolders(dir / "a", dir / "b", SerializeHelper::encryptKey);
    }
    fs::path dir;
};

TEST_F(RunFolders, SavesAreComparedByTheirRecords) {
    Save("a", "sav001_char.dat", Tree::parse(R"({"gold": 10, "loginDate": 1})"));
    Save("b", "sav001_char.dat", Tree::parse(R"({"gold": 10, "loginDate": 2})"));
    Text("a", "prefs.json", R"({"music": 1})");
    Text("b", "prefs.json", R"({"music": 1})");
    EXPECT_TRUE(Compare().empty());

    // The second half gives each kind of file its own difference: a changed field in an encrypted
    // record, one in a JSON file, plain bytes in a text file, and a file that exists in "b" alone.
    Save("b", "sav001_char.dat", Tree::parse(R"({"gold": 11, "loginDate": 2})"));
    Text("b", "prefs.json", R"({"music": 0})");
    Text("a", "notes.txt", "x");
    Text("b", "notes.txt", "y");
    Text("b", "sav001_card.dat", "z");
    // The order is part of the check. The files of the first run come sorted by name, and those
    // found only in the second follow, which is why sav001_card.dat stands after sav001_char.dat.
    // The differing loginDate appears nowhere.
    EXPECT_EQ(Compare(), (std::vector<std::string>{"notes.txt: the bytes differ", "prefs.json /music: 1 / 0",
                                                   "sav001_char.dat /gold: 10 / 11",
                                                   "sav001_card.dat: only in the second run"}));
}

TEST_F(RunFolders, ShotsMustBeTheSameBytes) {
    // Two empty folders are not a match: a run that took no pictures has to be reported.
    EXPECT_EQ(script::CompareShots(dir / "a", dir / "b"),
              (std::vector<std::string>{"no screenshots in " + (dir / "a").string()}));
    // These contents are not real PNG data, so the comparison has to work on the bytes without
    // decoding a picture.
    Text("a", "one.png", "1");
    Text("b", "one.png", "1");
    EXPECT_TRUE(script::CompareShots(dir / "a", dir / "b").empty());
    Text("b", "one.png", "2");
    Text("a", "two.png", "2");
    EXPECT_EQ(script::CompareShots(dir / "a", dir / "b"),
              (std::vector<std::string>{"one.png: the pictures differ", "two.png: only in the first run"}));
}

// The game's executable, twice with one seed on the smoke script.
TEST_F(RunFolders, TwoSeededRunsOfTheGameRepeat) {
    for (const char* run : {"a", "b"}) {
        // The log lies beside the "user" and "shots" folders, not inside them, so it takes no part
        // in the comparisons below.
        const fs::path out = dir / run / "out.log";
        const std::string cmd = std::string("\"") + CARDGAME_EXE + "\" --headless --seed 7 --data \"" +
                                CARDGAME_TEST_DATA + "\" --script \"" + CARDGAME_SMOKE_SCRIPT +
                                "\" --user-dir \"" + (dir / run / "user").string() + "\" --shots \"" +
                                (dir / run / "shots").string() + "\" > \"" + out.string() + "\" 2>&1";
        const int rc = std::system(cmd.c_str());
        std::ifstream in(out);
        std::stringstream log;
        log << in.rdbuf();
        // The exit status is checked inside the loop, so a failed run ends the test with its log
        // before any folder is compared.
        ASSERT_EQ(rc, 0) << log.str();
    }
    const std::vector<std::string> shots = script::CompareShots(dir / "a" / "shots", dir / "b" / "shots");
    // front() is evaluated only when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(shots.empty()) << shots.front();
    const std::vector<std::string> saves =
        script::CompareUserFolders(dir / "a" / "user", dir / "b" / "user", SerializeHelper::encryptKey);
    EXPECT_TRUE(saves.empty()) << saves.front();
    // Two runs that saved nothing would also compare equal, so one record must exist for the
    // result to mean anything.
    EXPECT_TRUE(fs::exists(dir / "a" / "user" / "sav001_char.dat"));
}

}  // namespace
