/*
 * Exercises whole-file replacement on a real folder: a write goes to a temporary name first and
 * reaches its final name by a rename, so a reader sees either the old bytes or the new ones. A
 * fail point, shared by the whole process, makes a write fail or stop just before the rename.
 * AtomicWriteBatch postpones the renames and folder flushes to the end of the outermost batch,
 * which changes when errors show and what WriteFileAtomic returns. The tests judge results by
 * reading files back, listing the raw folder and comparing a running count of flushes.
 */
#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "platform/log/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Lists hidden names too, so leftover temporary files show up. The order is whatever the file
// system gives; sort before comparing more than one name.
std::vector<std::string> RawListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(temp.Path().empty()); }
    // The fail point outlives a test object. Clearing it here also covers a test that an ASSERT
    // ended early, which would otherwise make later writes fail.
    void TearDown() override { SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::None); }

    testing_support::TempFolder temp;
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeFiles) {
    const fs::path file = temp.Path() / "save.dat";
    // The explicit length 5 keeps the zero byte; built from the pointer alone, the string would
    // end after "a".
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(WriteFileAtomic(file, binary));
    std::string read;
    ASSERT_TRUE(ReadFile(file, read));
    EXPECT_EQ(read, binary);

    // Going from long to short to empty shows that no tail of the earlier contents remains.
    ASSERT_TRUE(WriteFileAtomic(file, "shorter"));
    ASSERT_TRUE(ReadFile(file, read));
    EXPECT_EQ(read, "shorter");

    ASSERT_TRUE(WriteFileAtomic(file, ""));
    ASSERT_TRUE(ReadFile(file, read));
    EXPECT_EQ(read, "");
    EXPECT_EQ(RawListing(temp.Path()), std::vector<std::string>{"save.dat"});
}

TEST_F(AtomicFileTest, KeepsTheModeOfTheReplacedFile) {
    const fs::path file = temp.Path() / "save.dat";
    ASSERT_TRUE(WriteFileAtomic(file, "one"));
    // The mode is set after the first write, so 0640 can only survive if the second write carries
    // it over to the file that takes the name.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomic(file, "two"));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits, leaving only the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(AtomicFileTest, MissingFolderFailsAndLogs) {
    LogCapture log;
    // Parent folders are not created on the way; the write returns false and logs instead.
    EXPECT_FALSE(WriteFileAtomic(temp.Path() / "no" / "such" / "file.dat", "x"));
    EXPECT_TRUE(log.Contains("WriteFileAtomic"));
}

TEST_F(AtomicFileTest, FailedWriteKeepsOldFileAndLeavesNothing) {
    const fs::path file = temp.Path() / "save.dat";
    ASSERT_TRUE(WriteFileAtomic(file, "old contents"));
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::WriteError);
    LogCapture log;
    EXPECT_FALSE(WriteFileAtomic(file, "new"));
    EXPECT_TRUE(log.Contains("cannot write"));

    std::string read;
    ASSERT_TRUE(ReadFile(file, read));
    EXPECT_EQ(read, "old contents");
    // Unlike the simulated crash, an ordinary write error must also remove its temporary file, so
    // only the target remains.
    EXPECT_EQ(RawListing(temp.Path()), std::vector<std::string>{"save.dat"});
}

TEST_F(AtomicFileTest, CrashBeforeRenameLeavesOldFileWhole) {
    const fs::path file = temp.Path() / "save.dat";
    ASSERT_TRUE(WriteFileAtomic(file, "old contents"));
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::CrashBeforeRename);
    {
        LogCapture log;
        // Outside a batch the rename belongs to the call itself, so stopping before it returns
        // false.
        EXPECT_FALSE(WriteFileAtomic(file, "new contents, never in place"));
    }
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::None);

    // The reader still gets the old file whole; the orphan is a temporary name.
    std::string read;
    ASSERT_TRUE(ReadFile(file, read));
    EXPECT_EQ(read, "old contents");
    const std::vector<std::string> names = RawListing(temp.Path());
    // One name is save.dat, the other is the temporary file, left behind because a crash gets no
    // chance to clean up.
    ASSERT_EQ(names.size(), 2u);
    for (const std::string& name : names) {
        if (name != "save.dat") {
            EXPECT_TRUE(IsAtomicWriteTempName(name)) << name;
        }
    }

    // The next write succeeds as usual.
    ASSERT_TRUE(WriteFileAtomic(file, "after restart"));
    ASSERT_TRUE(ReadFile(file, read));
    EXPECT_EQ(read, "after restart");
}

// Turns any read failure into "<missing>", so one EXPECT_EQ can check both presence and bytes. Do
// not use it for a file that may hold that very text.
std::string Contents(const fs::path& file) {
    std::string read;
    return ReadFile(file, read) ? read : "<missing>";
}

// Inside a batch the files reach their names only at the end of the outermost batch, each
// folder flushed once then; outside, each write is in place at once and flushes its folder.
TEST_F(AtomicFileTest, ABatchPutsItsFilesInPlaceAndFlushesEachFolderOnceAtItsEnd) {
    const fs::path other = temp.Path() / "other";
    fs::create_directories(other);
    // f0 exists before the batch, so the test can see old contents stay visible while the new ones
    // wait.
    ASSERT_TRUE(WriteFileAtomic(temp.Path() / "f0", "old"));
    // The counter keeps running across writes, so only differences from this reading mean
    // anything.
    int syncs = AtomicWriteFolderSyncCount();
    {
        AtomicWriteBatch batch;
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(WriteFileAtomic(temp.Path() / ("f" + std::to_string(i)), "data"));
        }
        {
            // Closing the nested batch must neither rename nor flush; the checks after this block
            // still find "g" missing and the count unchanged.
            AtomicWriteBatch inner;
            ASSERT_TRUE(WriteFileAtomic(other / "g", "more"));
        }
        EXPECT_EQ(AtomicWriteFolderSyncCount(), syncs);  // nothing flushed yet
        EXPECT_EQ(Contents(temp.Path() / "f0"), "old");
        EXPECT_EQ(Contents(temp.Path() / "f5"), "<missing>");
        EXPECT_EQ(Contents(other / "g"), "<missing>");
    }
    EXPECT_EQ(AtomicWriteFolderSyncCount(), syncs + 2);  // the two folders, once each
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Contents(temp.Path() / ("f" + std::to_string(i))), "data");
    EXPECT_EQ(Contents(other / "g"), "more");
    EXPECT_EQ(RawListing(temp.Path()).size(), 7u);  // six files and the folder, no temporary
    // Without a batch the saving is gone: two writes into the same folder cost two flushes.
    syncs = AtomicWriteFolderSyncCount();
    ASSERT_TRUE(WriteFileAtomic(temp.Path() / "f0", "again"));
    EXPECT_EQ(Contents(temp.Path() / "f0"), "again");
    ASSERT_TRUE(WriteFileAtomic(temp.Path() / "f1", "again"));
    EXPECT_EQ(AtomicWriteFolderSyncCount(), syncs + 2);
}

TEST_F(AtomicFileTest, AFileWrittenTwiceInABatchKeepsTheLaterBytes) {
    const fs::path file = temp.Path() / "save.dat";
    {
        AtomicWriteBatch batch;
        ASSERT_TRUE(WriteFileAtomic(file, "first, longer"));
        // Both writes wait under temporary names until the batch ends. The later one must win, and
        // the earlier one's temporary file must not stay behind.
        ASSERT_TRUE(WriteFileAtomic(file, "second"));
    }
    EXPECT_EQ(Contents(file), "second");
    EXPECT_EQ(RawListing(temp.Path()), std::vector<std::string>{"save.dat"});
}

// A write that fails inside a batch costs only its own file; the others land.
TEST_F(AtomicFileTest, AFailedWriteInABatchKeepsItsOldFileAndTheRestLand) {
    ASSERT_TRUE(WriteFileAtomic(temp.Path() / "a", "old a"));
    ASSERT_TRUE(WriteFileAtomic(temp.Path() / "b", "old b"));
    {
        AtomicWriteBatch batch;
        ASSERT_TRUE(WriteFileAtomic(temp.Path() / "a", "new a"));
        // Set after "a" is written and cleared before the batch closes, so only the write of "b"
        // meets the error.
        SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::WriteError);
        LogCapture log;
        EXPECT_FALSE(WriteFileAtomic(temp.Path() / "b", "new b"));
        EXPECT_TRUE(log.Contains("cannot write"));
        SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::None);
    }
    EXPECT_EQ(Contents(temp.Path() / "a"), "new a");
    EXPECT_EQ(Contents(temp.Path() / "b"), "old b");
    std::vector<std::string> names = RawListing(temp.Path());
    // Directory order is unspecified, so the names are sorted before the exact comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

// A crash inside a batch, before its renames, leaves every old file whole: the slot is
// still the one before the save, with only temporary names beside it.
TEST_F(AtomicFileTest, ACrashInABatchLeavesEveryOldFile) {
    for (const char* name : {"a", "b", "c"}) ASSERT_TRUE(WriteFileAtomic(temp.Path() / name, "old"));
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::CrashBeforeRename);
    {
        // Declared before the batch and so destroyed after it: whatever the batch logs while
        // closing is still captured.
        LogCapture log;
        AtomicWriteBatch batch;
        // Each write returns true although nothing will land, because inside a batch the renames
        // come only when it closes. A true result there is no proof that the file is in place.
        for (const char* name : {"a", "b", "c", "d"})
            EXPECT_TRUE(WriteFileAtomic(temp.Path() / name, "new"));
    }
    // The fail point has to stay set until the batch has closed, since that is where the renames
    // would run.
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::None);
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(Contents(temp.Path() / name), "old");
    EXPECT_EQ(Contents(temp.Path() / "d"), "<missing>");
    int temps = 0;
    // The bool adds 0 or 1, so the sum counts temporary names: one for each of the four writes,
    // including "d", which had no old file.
    for (const std::string& name : RawListing(temp.Path())) temps += IsAtomicWriteTempName(name);
    EXPECT_EQ(temps, 4);
}

TEST_F(AtomicFileTest, ReadFileFailures) {
    // Starts non-empty to prove that a failed read clears the output and does not leave earlier
    // bytes in it.
    std::string out = "stale";
    {
        LogCapture log;
        EXPECT_FALSE(ReadFile(temp.Path() / "missing.dat", out));
        EXPECT_EQ(out, "");
        EXPECT_EQ(log.Text(), "");  // a missing file is the caller's business
    }
    LogCapture log;
    EXPECT_FALSE(ReadFile(temp.Path(), out));  // a folder
    EXPECT_TRUE(log.Contains("ReadFile"));
}

TEST_F(AtomicFileTest, TempNameShape) {
    struct Case {
        const char* name;
        bool temp;
    };
    // A match needs a leading dot, a non-empty base name, ".tmp-" and a six-character suffix.
    // ".tmp-abcdef" has no base name, and ".x.tmp-abcde" is one character short.
    for (const Case& c : {Case{".save.dat.tmp-a1B2c3", true}, Case{"save.dat.tmp-a1B2c3", false},
                          Case{".save.dat", false}, Case{".tmp-abcdef", false},
                          Case{".x.tmp-abcde", false}, Case{"save.dat", false}}) {
        EXPECT_EQ(IsAtomicWriteTempName(c.name), c.temp) << c.name;
    }
}

}  // namespace
}  // namespace platform
