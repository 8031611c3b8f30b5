/*
 * Tests file access by plain name inside one root folder, which is process-wide state that the
 * fixture points into a temporary folder and later resets. Names and patterns that could lead
 * outside the root are refused before the disk is touched, and links, subfolders and temporary
 * names of unfinished writes stay hidden from listings. Writes go through the atomic writer, so
 * its fail point can interrupt a save here too. The default root comes from the environment, which
 * one test changes through a scope guard.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/log/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp.Path().empty());
        // Only the path is set; neither "user" nor "data" exists yet. Tests of folder creation and
        // of listing a missing folder depend on that.
        root = temp.Path() / "user" / "data";
        DataFolder::SetRoot(root);
    }
    void TearDown() override {
        // An empty path drops the override, so no later test keeps using a folder that is about to
        // be removed.
        DataFolder::SetRoot({});
        SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::None);
    }

    testing_support::TempFolder temp;
    fs::path root;
};

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, because the pointer from getenv may become
        // invalid once the environment changes.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Guards for the same variable must end in reverse order of creation, as nested scopes do, or
    // an outer value would be restored too early.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Held as a pointer, not a copy, so the name must outlive the guard; string literals do.
    const char* name_;
    // Empty means the variable was not set at all, which the destructor restores with unsetenv; a
    // variable set to "" is kept as an empty string instead.
    std::optional<std::string> old_;
};

TEST_F(DataFolderTest, DefaultRootFollowsXdgThenHome) {
    // Stays in force for the whole test, so the fallback to HOME does not depend on the machine
    // running it.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg");
        EXPECT_EQ(DataFolder::DefaultRoot(), fs::path("/srv/xdg/cardgame"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");  // not absolute: ignored
        EXPECT_EQ(DataFolder::DefaultRoot(), fs::path("/home/player/.local/share/cardgame"));
    }
    // A null value unsets the variable, which must give the same result as the relative path
    // above.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::DefaultRoot(), fs::path("/home/player/.local/share/cardgame"));

    // With the override cleared, Root must follow the environment, here still the HOME set above.
    DataFolder::SetRoot({});
    EXPECT_EQ(DataFolder::Root(), DataFolder::DefaultRoot());
    DataFolder::SetRoot(root);
    EXPECT_EQ(DataFolder::Root(), root);
}

TEST_F(DataFolderTest, EnsureExistsCreatesNestedFolders) {
    EXPECT_FALSE(fs::exists(root));
    EXPECT_TRUE(DataFolder::EnsureExists());
    EXPECT_TRUE(fs::is_directory(root));
    // A second call on an existing folder is a success, not an error.
    EXPECT_TRUE(DataFolder::EnsureExists());

    LogCapture log;
    const fs::path blocked = temp.Path() / "file";
    ASSERT_TRUE(WriteFileAtomic(blocked, "x"));
    // A regular file stands where a parent folder is needed, so creating "sub" must fail, and
    // WriteAll with it.
    DataFolder::SetRoot(blocked / "sub");
    EXPECT_FALSE(DataFolder::EnsureExists());
    EXPECT_FALSE(DataFolder::WriteAll("a.dat", "x"));
    EXPECT_TRUE(log.Contains("cannot create"));
}

TEST_F(DataFolderTest, WriteReadExistsDelete) {
    EXPECT_FALSE(DataFolder::Exists("sav001_char.dat"));
    // No EnsureExists comes first: WriteAll has to create the missing root itself. The length 3
    // keeps the zero byte in the middle.
    ASSERT_TRUE(DataFolder::WriteAll("sav001_char.dat", std::string("\x01\x00\x02", 3)));
    EXPECT_TRUE(DataFolder::Exists("sav001_char.dat"));
    std::string out;
    ASSERT_TRUE(DataFolder::ReadAll("sav001_char.dat", out));
    EXPECT_EQ(out, std::string("\x01\x00\x02", 3));

    ASSERT_TRUE(DataFolder::WriteAll("sav001_char.dat", "second"));
    ASSERT_TRUE(DataFolder::ReadAll("sav001_char.dat", out));
    EXPECT_EQ(out, "second");

    EXPECT_TRUE(DataFolder::Delete("sav001_char.dat"));
    EXPECT_FALSE(DataFolder::Exists("sav001_char.dat"));
    // Deleting a file that is already gone reports false, so true means a file was really removed.
    EXPECT_FALSE(DataFolder::Delete("sav001_char.dat"));
    EXPECT_FALSE(DataFolder::ReadAll("sav001_char.dat", out));
    EXPECT_EQ(out, "");
}

TEST_F(DataFolderTest, UnsafeNamesAreRefused) {
    ASSERT_TRUE(DataFolder::EnsureExists());
    // Lies in the parent of the root, exactly where "../outside.dat" would lead if it were joined
    // to the root unchecked.
    ASSERT_TRUE(WriteFileAtomic(temp.Path() / "user" / "outside.dat", "secret"));
    // Views with a length are needed for the last entry: as a C string its five bytes would shrink
    // to the harmless-looking "nul".
    const std::string_view bad[] = {
        "",
        ".",
        "..",
        "../outside.dat",
        "sub/file.dat",
        "a\\b",
        "/etc/hosts",
        "..hidden",
        std::string_view("nul\0x", 5),
    };
    for (std::string_view name : bad) {
        // A new capture for each name keeps a message logged for an earlier name from satisfying
        // the check.
        LogCapture log;
        std::string out;
        EXPECT_FALSE(DataFolder::IsPlainName(name)) << name;
        EXPECT_FALSE(DataFolder::WriteAll(name, "x")) << name;
        EXPECT_FALSE(DataFolder::ReadAll(name, out)) << name;
        EXPECT_FALSE(DataFolder::Delete(name)) << name;
        // Rename takes two names, so the bad one is tried as source and then as target.
        EXPECT_FALSE(DataFolder::Rename(name, "ok.dat")) << name;
        EXPECT_FALSE(DataFolder::Rename("ok.dat", name)) << name;
        EXPECT_FALSE(DataFolder::Exists(name)) << name;
        EXPECT_TRUE(log.Contains("refused file name")) << name;
    }
    std::string out;
    ASSERT_TRUE(ReadFile(temp.Path() / "user" / "outside.dat", out));
    EXPECT_EQ(out, "secret");
    // No refused call may have left a file in the root under some altered name.
    EXPECT_TRUE(DataFolder::List("*").empty());
}

TEST_F(DataFolderTest, GlobMatching) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // The pattern must cover the whole name, so a trailing ".bak" fails. A star may match nothing,
    // as in "sav001_.dat", while "?" needs exactly one character, and case counts. In "xxaxxcxxb"
    // the only "c" comes before the "b", so "*a*b*c" fails.
    const Case cases[] = {
        {"*", "anything", true},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
        {"sav001_*.dat", "sav001_char.dat", true},
        {"sav001_*.dat", "sav001_.dat", true},
        {"sav001_*.dat", "sav002_char.dat", false},
        {"sav001_*.dat", "sav001_char.dat.bak", false},
        {"sav00?_char.dat", "sav007_char.dat", true},
        {"sav00?_char.dat", "sav00_char.dat", false},
        {"*a*b*c", "xxaxxbxxbc", true},
        {"*a*b*c", "xxaxxcxxb", false},
        {"a**b", "ab", true},
        {"?", "", false},
        {"prefs.json", "prefs.json", true},
        {"Prefs.json", "prefs.json", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder::GlobMatch(c.pattern, c.name), c.match)
            << c.pattern << " vs " << c.name;
    }
}

TEST_F(DataFolderTest, ListsRegularFilesOnlySorted) {
    for (const char* name : {"sav001_char.dat", "sav001_card.dat", "sav002_char.dat", "prefs.json"})
        ASSERT_TRUE(DataFolder::WriteAll(name, "x"));
    // The folder and the link below both fit "sav001_*.dat", so only their file type can keep them
    // out of the result.
    fs::create_directory(root / "sav001_folder.dat");
    ASSERT_TRUE(WriteFileAtomic(temp.Path() / "elsewhere.dat", "outside"));
    fs::create_symlink(temp.Path() / "elsewhere.dat", root / "sav001_link.dat");
    // What a crash in the middle of a write leaves behind.
    ASSERT_TRUE(WriteFileAtomic(root / ".sav001_char.dat.tmp-Ab12Cd", "half"));

    // The names come back in sorted order, "card" before "char", whatever order they were written
    // in.
    EXPECT_EQ(DataFolder::List("sav001_*.dat"), (Names{"sav001_card.dat", "sav001_char.dat"}));
    EXPECT_EQ(DataFolder::List("*"),
              (Names{"prefs.json", "sav001_card.dat", "sav001_char.dat", "sav002_char.dat"}));
    EXPECT_EQ(DataFolder::List("sav00?_char.dat"), (Names{"sav001_char.dat", "sav002_char.dat"}));
    // A pattern containing a path separator gives an empty list, just as an empty pattern does.
    EXPECT_TRUE(DataFolder::List("*/*").empty());
    EXPECT_TRUE(DataFolder::List("..\\*").empty());
    EXPECT_TRUE(DataFolder::List("").empty());

    // A link counts as no file: it is neither read nor reported.
    std::string out;
    EXPECT_FALSE(DataFolder::Exists("sav001_link.dat"));
    EXPECT_FALSE(DataFolder::ReadAll("sav001_link.dat", out));
}

TEST_F(DataFolderTest, ListOfMissingFolderIsEmpty) {
    EXPECT_TRUE(DataFolder::List("*").empty());
}

TEST_F(DataFolderTest, RenameMovesAndReplaces) {
    ASSERT_TRUE(DataFolder::WriteAll("a.dat", "A"));
    ASSERT_TRUE(DataFolder::WriteAll("b.dat", "B"));
    // The target exists already, so the rename has to replace it: "b.dat" then holds "A".
    ASSERT_TRUE(DataFolder::Rename("a.dat", "b.dat"));
    std::string out;
    ASSERT_TRUE(DataFolder::ReadAll("b.dat", out));
    EXPECT_EQ(out, "A");
    EXPECT_FALSE(DataFolder::Exists("a.dat"));

    ASSERT_TRUE(DataFolder::Rename("b.dat", "c.dat.bad"));
    EXPECT_EQ(DataFolder::List("*"), Names{"c.dat.bad"});

    LogCapture log;
    EXPECT_FALSE(DataFolder::Rename("missing.dat", "d.dat"));
    EXPECT_TRUE(log.Contains("no file"));
}

// An interrupted save leaves the previous file readable through the folder, and the
// orphaned temporary file is never listed, so a "delete all saves" pass or a loader
// that lists files does not take it for a save.
TEST_F(DataFolderTest, InterruptedWriteLeavesOldFileAndNoVisibleGarbage) {
    ASSERT_TRUE(DataFolder::WriteAll("sav001_char.dat", "old save"));
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::CrashBeforeRename);
    {
        LogCapture log;
        EXPECT_FALSE(DataFolder::WriteAll("sav001_char.dat", "new save"));
    }
    SetAtomicWriteFailPointForTests(AtomicWriteFailPoint::None);

    std::string out;
    ASSERT_TRUE(DataFolder::ReadAll("sav001_char.dat", out));
    EXPECT_EQ(out, "old save");
    EXPECT_EQ(DataFolder::List("*"), Names{"sav001_char.dat"});
    // The stars would also fit the orphan's name, which has a dot before and a suffix after the
    // file name. It must be left out for its shape, not because the pattern misses it.
    EXPECT_EQ(DataFolder::List("*sav001_char.dat*"), Names{"sav001_char.dat"});
}

}  // namespace
}  // namespace platform
