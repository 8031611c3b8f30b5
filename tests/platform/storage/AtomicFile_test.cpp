#include "platform/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <vector>

#include "platform/log/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> RawListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(temp.Path().empty()); }
    void TearDown() override { SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::None); }

    testing_support::TempFolder temp;
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeFiles) {
    const fs::path file = temp.Path() / "save.dat";
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(WriteFileAtomic(file, binary));
    std::string read;
    ASSERT_TRUE(ReadFile(file, read));
    EXPECT_EQ(read, binary);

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
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomic(file, "two"));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(AtomicFileTest, MissingFolderFailsAndLogs) {
    LogCapture log;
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
    EXPECT_EQ(RawListing(temp.Path()), std::vector<std::string>{"save.dat"});
}

TEST_F(AtomicFileTest, CrashBeforeRenameLeavesOldFileWhole) {
    const fs::path file = temp.Path() / "save.dat";
    ASSERT_TRUE(WriteFileAtomic(file, "old contents"));
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::CrashBeforeRename);
    {
        LogCapture log;
        EXPECT_FALSE(WriteFileAtomic(file, "new contents, never in place"));
    }
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::None);

    // The reader still gets the old file whole; the orphan is a temporary name.
    std::string read;
    ASSERT_TRUE(ReadFile(file, read));
    EXPECT_EQ(read, "old contents");
    const std::vector<std::string> names = RawListing(temp.Path());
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

// Inside a batch the files are in place at once and the folder is flushed once, at the
// end of the outermost batch; outside, each write flushes it.
TEST_F(AtomicFileTest, ABatchFlushesEachFolderOnceAtItsEnd) {
    const fs::path other = temp.Path() / "other";
    fs::create_directories(other);
    int syncs = AtomicWriteFolderSyncCount();
    {
        AtomicWriteBatch batch;
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(WriteFileAtomic(temp.Path() / ("f" + std::to_string(i)), "data"));
        }
        {
            AtomicWriteBatch inner;
            ASSERT_TRUE(WriteFileAtomic(other / "g", "more"));
        }
        EXPECT_EQ(AtomicWriteFolderSyncCount(), syncs);  // nothing flushed yet
        std::string read;
        ASSERT_TRUE(ReadFile(temp.Path() / "f5", read));
        EXPECT_EQ(read, "data");
    }
    EXPECT_EQ(AtomicWriteFolderSyncCount(), syncs + 2);  // the two folders, once each
    syncs = AtomicWriteFolderSyncCount();
    ASSERT_TRUE(WriteFileAtomic(temp.Path() / "f0", "again"));
    ASSERT_TRUE(WriteFileAtomic(temp.Path() / "f1", "again"));
    EXPECT_EQ(AtomicWriteFolderSyncCount(), syncs + 2);
}

TEST_F(AtomicFileTest, ReadFileFailures) {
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
    for (const Case& c : {Case{".save.dat.tmp-a1B2c3", true}, Case{"save.dat.tmp-a1B2c3", false},
                          Case{".save.dat", false}, Case{".tmp-abcdef", false},
                          Case{".x.tmp-abcde", false}, Case{"save.dat", false}}) {
        EXPECT_EQ(IsAtomicWriteTempName(c.name), c.temp) << c.name;
    }
}

}  // namespace
}  // namespace platform
