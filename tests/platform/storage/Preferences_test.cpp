/*
 * Checks a small key-value store that lives in process-wide memory and is backed by one JSON
 * object in the data folder. Each change is written to the file at once, so a restart can be
 * imitated by dropping the memory and loading again. Reading is forgiving: an absent key, a value
 * of another kind or a corrupt file yields the caller's default. The fixture sets the data folder
 * before it resets the store, so every test starts without values from an earlier one.
 */
#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/DataFolder.h"
#include "tests/platform/storage/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp.Path().empty());
        DataFolder::SetRoot(temp.Path() / "data");
        Preferences::ResetForTests();
    }
    void TearDown() override {
        // Memory is dropped before the root changes back, so no values from this test stay cached
        // for the next.
        Preferences::ResetForTests();
        DataFolder::SetRoot({});
    }

    // Simulates the next run of the game: nothing in memory, read the folder again.
    static void Restart() {
        Preferences::ResetForTests();
        Preferences::Load();
    }
    // Parses with exceptions off: broken text gives a discarded value that fails the caller's
    // comparison. EXPECT is used because ASSERT needs a function returning void.
    static nlohmann::json FileJson() {
        std::string text;
        EXPECT_TRUE(DataFolder::ReadAll(Preferences::kFileName, text));
        return nlohmann::json::parse(text, nullptr, false);
    }
    static void WriteRaw(std::string_view text) {
        // A failing ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(DataFolder::WriteAll(Preferences::kFileName, text));
    }

    testing_support::TempFolder temp;
};

TEST_F(PreferencesTest, AbsentKeysGiveDefaults) {
    EXPECT_FALSE(Preferences::HasKey("music"));
    EXPECT_EQ(Preferences::GetInt("music"), 0);
    EXPECT_EQ(Preferences::GetInt("music", 1), 1);
    EXPECT_EQ(Preferences::GetString("saveslot"), "");
    EXPECT_EQ(Preferences::GetString("saveslot", "1"), "1");
    EXPECT_FALSE(DataFolder::Exists(Preferences::kFileName));  // reading writes nothing
}

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    Preferences::SetInt("music", 0);
    Preferences::SetInt("frame", 3);
    Preferences::SetInt("negative", -42);
    Preferences::SetString("saveslot", "1");
    Preferences::SetString("name", "星芒 \"quoted\"\n");
    Restart();
    // The default 1 differs from the stored 0, so this tells a stored zero from a missing key.
    EXPECT_EQ(Preferences::GetInt("music", 1), 0);
    EXPECT_EQ(Preferences::GetInt("frame"), 3);
    EXPECT_EQ(Preferences::GetInt("negative"), -42);
    EXPECT_EQ(Preferences::GetString("saveslot"), "1");
    EXPECT_EQ(Preferences::GetString("name"), "星芒 \"quoted\"\n");

    // One JSON object on disk, written on every change.
    const nlohmann::json file = FileJson();
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file.size(), 5u);
    EXPECT_EQ(file["frame"], 3);
    EXPECT_EQ(file["saveslot"], "1");
}

TEST_F(PreferencesTest, SetReplacesAcrossKinds) {
    // A key has one value of one kind: storing a text removes the number, so GetInt falls back to
    // -1 and not to the earlier 5.
    Preferences::SetInt("k", 5);
    Preferences::SetString("k", "five");
    EXPECT_EQ(Preferences::GetInt("k", -1), -1);
    EXPECT_EQ(Preferences::GetString("k"), "five");
    Preferences::SetInt("k", 6);
    EXPECT_EQ(Preferences::GetString("k", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("k"), 6);
}

TEST_F(PreferencesTest, WrongKindGivesTheDefault) {
    Preferences::SetString("digits", "5");
    Preferences::SetInt("number", 7);
    Restart();
    // HasKey is true for either kind, so it does not promise that a particular getter will find a
    // value.
    EXPECT_TRUE(Preferences::HasKey("digits"));
    EXPECT_TRUE(Preferences::HasKey("number"));
    EXPECT_EQ(Preferences::GetInt("digits", 9), 9);  // a text is not parsed as a number
    EXPECT_EQ(Preferences::GetString("number", "x"), "x");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllPersist) {
    Preferences::SetInt("music", 1);
    Preferences::SetInt("sound", 1);
    Preferences::SetString("saveslot", "2");
    Preferences::DeleteKey("sound");
    // Deleting a key that was never set must do no harm.
    Preferences::DeleteKey("never-set");
    EXPECT_FALSE(Preferences::HasKey("sound"));
    // Reading again from disk shows that the deletion reached the file and not just the memory.
    Restart();
    EXPECT_FALSE(Preferences::HasKey("sound"));
    EXPECT_TRUE(Preferences::HasKey("music"));

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("music"));
    Restart();
    EXPECT_FALSE(Preferences::HasKey("music"));
    EXPECT_FALSE(Preferences::HasKey("saveslot"));
    // Clearing everything leaves a file with an empty object in it; the file itself is not
    // removed.
    EXPECT_EQ(FileJson(), nlohmann::json::object());
}

TEST_F(PreferencesTest, CorruptFileIsEmptyAndRewrittenOnNextSet) {
    // "[1, 2, 3]" and "42" are valid JSON but not objects, and the last entry is a file with no
    // bytes. All count as corrupt.
    const char* corrupt[] = {"{\"music\": 1,", "not json at all", "[1, 2, 3]", "42", ""};
    for (const char* text : corrupt) {
        WriteRaw(text);
        LogCapture log;
        Restart();
        EXPECT_TRUE(log.Contains("corrupt")) << text;
        EXPECT_FALSE(Preferences::HasKey("music")) << text;
        EXPECT_EQ(Preferences::GetInt("music", 1), 1) << text;

        Preferences::SetInt("sound", 0);
        // The new file holds only the key just set; nothing is salvaged from the corrupt text.
        EXPECT_EQ(FileJson(), (nlohmann::json{{"sound", 0}})) << text;
        Restart();
        EXPECT_EQ(Preferences::GetInt("sound", 1), 0) << text;
    }
}

TEST_F(PreferencesTest, ValuesOfOtherKindsInTheFileAreIgnored) {
    // 9999999999 is above the int maximum of 2147483647, so "big" is dropped like a wrong kind,
    // not cut down to fit, while "min" is exactly the lowest int and must be kept.
    WriteRaw(R"({"ok": 2, "text": "t", "float": 1.5, "flag": true, "none": null,
                "big": 9999999999, "list": [1], "obj": {"a": 1}, "min": -2147483648})");
    LogCapture log;
    Restart();
    EXPECT_EQ(Preferences::GetInt("ok"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "t");
    // Written as a subtraction because 2147483648 does not fit in an int before the minus sign is
    // applied.
    EXPECT_EQ(Preferences::GetInt("min"), -2147483647 - 1);
    for (const char* key : {"float", "flag", "none", "big", "list", "obj"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
        EXPECT_EQ(Preferences::GetInt(key, 11), 11) << key;
        // The log has to name each skipped key in quotes, so the loss can be traced.
        EXPECT_TRUE(log.Contains(std::string("\"") + key + "\"")) << key;
    }
}

TEST_F(PreferencesTest, ChangingTheDataFolderReadsItsOwnFile) {
    Preferences::SetInt("frame", 1);
    DataFolder::SetRoot(temp.Path() / "other");
    // No Load is called here: the change of root alone must keep values of the old folder from
    // showing through.
    EXPECT_FALSE(Preferences::HasKey("frame"));
    Preferences::SetInt("frame", 2);
    DataFolder::SetRoot(temp.Path() / "data");
    Preferences::Load();
    // The 2 saved under "other" must not have overwritten this folder's file.
    EXPECT_EQ(Preferences::GetInt("frame"), 1);
}

TEST_F(PreferencesTest, UnwritableFolderKeepsValuesInMemoryAndLogs) {
    ASSERT_TRUE(WriteFileAtomic(temp.Path() / "blocker", "x"));
    // "blocker" is a regular file, so no folder can be created beneath it and every save fails.
    DataFolder::SetRoot(temp.Path() / "blocker" / "data");
    LogCapture log;
    Preferences::SetInt("music", 0);
    EXPECT_TRUE(log.Contains("Preferences: cannot write"));
    // The failed save must not undo the change: the value is 0, not the default 1.
    EXPECT_EQ(Preferences::GetInt("music", 1), 0);
}

TEST_F(PreferencesTest, InterruptedWriteKeepsThePreviousFile) {
    Preferences::SetInt("music", 1);
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::CrashBeforeRename);
    {
        LogCapture log;
        Preferences::SetInt("music", 0);
    }
    // Cleared by hand because this fixture's TearDown leaves the fail point alone, and it would
    // stay set for later tests.
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::None);
    Restart();
    // The 0 existed only in memory, so after the restart the last value that reached the disk
    // returns.
    EXPECT_EQ(Preferences::GetInt("music", -1), 1);
}

}  // namespace
}  // namespace platform
