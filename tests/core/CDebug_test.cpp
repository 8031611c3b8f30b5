/*
 * Checks which log entries pass at each tested value of CMain::logLevel, that a dropped entry
 * costs no formatting, and that nested captures hand the sink back. The tests set the shared
 * level, log, and read the result as text from a CDebug::Capture, which receives the entries while
 * it lives.
 */
#include "core/CDebug.h"

#include <gtest/gtest.h>

#include "core/CMain.h"

namespace {

// Counts how often it is turned into text, to see that dropped entries are not formatted.
struct Counted {
    static inline int formatted = 0;
};

}  // namespace

// A specialisation has to stand in a namespace that encloses fmt, so the unnamed namespace is
// closed before it and reopened after.
template <>
struct fmt::formatter<Counted> : fmt::formatter<std::string_view> {
    auto format(const Counted&, fmt::format_context& ctx) const {
        ++Counted::formatted;
        return fmt::formatter<std::string_view>::format("counted", ctx);
    }
};

namespace {

class CDebugTest : public ::testing::Test {
protected:
    // The level is shared by the whole process, so the value from before the test goes back for
    // later tests.
    void TearDown() override { CMain::logLevel = saved_; }
    int saved_ = CMain::logLevel;
};

void WriteAllSix() {
    CDebug::Log("i1");
    CDebug::LogFormat("i2 {0}", 7);
    CDebug::LogWarning("w1");
    CDebug::LogWarningFormat("w2 {0}", "x");
    CDebug::LogError("e1");
    CDebug::LogErrorFormat("e2 {0}{1}", 1, 2);
}

TEST_F(CDebugTest, LevelGatesEachChannel) {
    struct Case {
        int level;
        const char* expected;
    };
    // Levels 1 to 3 admit errors, then warnings, then info as well. Level 4 drops everything, so a
    // higher number does not simply mean more output.
    const Case cases[] = {
        {-1, ""},
        {0, ""},
        {1, "error: e1\nerror: e2 12\n"},
        {2, "warning: w1\nwarning: w2 x\nerror: e1\nerror: e2 12\n"},
        {3, "info: i1\ninfo: i2 7\nwarning: w1\nwarning: w2 x\nerror: e1\nerror: e2 12\n"},
        {4, ""},
    };
    for (const Case& c : cases) {
        CMain::logLevel = c.level;
        CDebug::Capture capture;
        WriteAllSix();
        EXPECT_EQ(capture.Text(), c.expected) << "level " << c.level;
    }
}

TEST_F(CDebugTest, DroppedEntriesAreNotFormatted) {
    CDebug::Capture capture;
    Counted::formatted = 0;
    CMain::logLevel = 2;
    CDebug::Log(Counted{});
    CDebug::LogFormat("{0}", Counted{});
    EXPECT_EQ(Counted::formatted, 0);
    EXPECT_EQ(capture.Count(), 0);

    CDebug::LogWarningFormat("{0}", Counted{});
    EXPECT_EQ(Counted::formatted, 1);
    EXPECT_EQ(capture.Text(), "warning: counted\n");
}

TEST_F(CDebugTest, CaptureRestoresThePreviousSink) {
    CMain::logLevel = 3;
    CDebug::Capture outer;
    {
        // While inner lives it takes the entries alone, so outer ends up with just the line logged
        // after this block.
        CDebug::Capture inner;
        CDebug::Log("inside");
        EXPECT_TRUE(inner.Contains("inside"));
    }
    CDebug::Log("after");
    EXPECT_EQ(outer.Text(), "info: after\n");
}

}  // namespace
