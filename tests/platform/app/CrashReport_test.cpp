// A fatal signal leaves its name and a backtrace on stderr and still ends the
// process by that signal, so callers see the crash for what it is.
#include "platform/app/CrashReport.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>

namespace {

#if !defined(__SANITIZE_ADDRESS__)
TEST(CrashReportDeathTest, AbortIsReportedAndStillKillsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::InstallCrashReport();
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "fatal signal: Aborted");
}

TEST(CrashReportDeathTest, SegmentationFaultIsReportedAndStillKillsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::InstallCrashReport();
            ::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "fatal signal: Segmentation fault");
}
#endif

}  // namespace
