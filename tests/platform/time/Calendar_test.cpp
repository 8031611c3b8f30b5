/*
 * Checks date arithmetic on ticks, units of 100 nanoseconds counted from midnight on 1 January of
 * year 1. Conversions are tested against fixed counts, against a day-by-day walk that keeps its
 * own calendar, and at the ends of the range. DateTime goes down to milliseconds, so a tick count
 * survives the round trip only if it is a multiple of 10,000. The current time can be pinned by a
 * process-wide override, which the fixture removes after each test.
 */
#include "platform/time/Calendar.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/log/Log.h"

namespace platform {
namespace {

class CalendarTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, so a pinned time cannot leak into later tests.
    void TearDown() override { Calendar::SetNowForTests(std::nullopt); }
};

struct KnownTicks {
    DateTime date;
    int64_t ticks;
};

// Expected counts computed independently with Python:
// (datetime(...) - datetime(1, 1, 1)) // timedelta(microseconds=1) * 10.
const KnownTicks kKnown[] = {
    {{1, 1, 1, 0, 0, 0, 0}, 0},
    {{1, 12, 31, 0, 0, 0, 0}, 314496000000000},
    {{1600, 3, 1, 0, 0, 0, 0}, 504646848000000000},
    {{1970, 1, 1, 0, 0, 0, 0}, 621355968000000000},
    {{2000, 1, 1, 0, 0, 0, 0}, 630822816000000000},
    {{2024, 2, 29, 12, 34, 56, 789}, 638448068967890000},
    {{2100, 2, 28, 23, 59, 59, 0}, 662431391990000000},
    {{9999, 12, 31, 23, 59, 59, 999}, 3155378975999990000},
};

// One day is 864,000,000,000 ticks, so 31 December of year 1, 364 days after the start, gives
// 314,496,000,000,000.
TEST_F(CalendarTest, KnownTickValuesBothWays) {
    for (const KnownTicks& k : kKnown) {
        EXPECT_EQ(Calendar::ToTicks(k.date), k.ticks) << k.date.year << "-" << k.date.month;
        EXPECT_EQ(Calendar::FromTicks(k.ticks), k.date) << k.ticks;
    }
}

TEST_F(CalendarTest, LeapYearsAndMonthLengths) {
    struct Case {
        int year;
        bool leap;
    };
    // Century years are leap years only when divisible by 400: 2000 and 2400 are, 1900 and 2100
    // are not.
    for (const Case& c : {Case{1900, false}, Case{2000, true}, Case{2023, false}, Case{2024, true},
                          Case{2100, false}, Case{2400, true}, Case{4, true}, Case{1, false}}) {
        EXPECT_EQ(Calendar::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(Calendar::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    EXPECT_EQ(Calendar::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(Calendar::DaysInMonth(2023, 12), 31);
    // A month outside 1 to 12 gives 0 days and not an error.
    EXPECT_EQ(Calendar::DaysInMonth(2023, 13), 0);
}

TEST_F(CalendarTest, DayOfYearAndWeek) {
    struct Case {
        DateTime date;
        int dayOfYear;
        int dayOfWeek;  // 0 Sunday
    };
    // Dates just after February show the leap day: 1 March is day 31 + 29 + 1 = 61 in 2024 but day
    // 60 in 2023 and in 1900.
    const Case cases[] = {
        {{2024, 1, 1}, 1, 1},     {{2024, 3, 1}, 61, 5},    {{2023, 3, 1}, 60, 3},
        {{2024, 12, 31}, 366, 2}, {{2023, 12, 31}, 365, 0}, {{2000, 1, 1}, 1, 6},
        {{1970, 1, 1}, 1, 4},     {{1900, 3, 1}, 60, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << c.date.year << "-" << c.date.month;
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek) << c.date.year << "-" << c.date.month;
    }
}

// Walks day by day across four centuries (with leap rules of every kind) and checks
// each date follows the previous one by the month lengths, and round-trips.
TEST_F(CalendarTest, ConsecutiveDaysRoundTrip) {
    // Kept at midnight and moved forward by the month lengths alone, so it does not rely on the
    // tick conversion under test.
    DateTime expected{1599, 12, 31, 0, 0, 0, 0};
    const int64_t first = Calendar::ToTicks(expected);
    // 146097 is the number of days in 400 years, 400 * 365 + 97 leap days. The two extra steps
    // make the walk end on 1 January 2000.
    for (int64_t n = 0; n < 146097 + 2; ++n) {
        // Each day also gets a different time: n seconds, wrapping after 86400, plus n % 1000
        // milliseconds. Day 3661 is therefore tested at 01:01:01.661.
        const int64_t ticks =
            first + n * Calendar::kTicksPerDay + (n % 86400) * 10'000'000 + (n % 1000) * 10'000;
        const DateTime d = Calendar::FromTicks(ticks);
        DateTime want = expected;
        want.hour = static_cast<int>((n % 86400) / 3600);
        want.minute = static_cast<int>((n % 3600) / 60);
        want.second = static_cast<int>(n % 60);
        want.millisecond = static_cast<int>(n % 1000);
        // ASSERT stops at the first wrong day; an error would otherwise repeat for many of the
        // days that follow.
        ASSERT_EQ(d, want) << "day " << n;
        ASSERT_EQ(Calendar::ToTicks(d), ticks) << "day " << n;

        // Carries by hand: past the month's last day the day returns to 1, and past December the
        // year goes up.
        if (++expected.day > Calendar::DaysInMonth(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

TEST_F(CalendarTest, SubMillisecondTicksAreDropped) {
    const int64_t base = 630822816000000000;
    // 9,999 ticks are just short of one millisecond and are cut off, not rounded up; 10,000 make
    // exactly one.
    EXPECT_EQ(Calendar::FromTicks(base + 9'999), (DateTime{2000, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Calendar::FromTicks(base + 10'000), (DateTime{2000, 1, 1, 0, 0, 0, 1}));
}

TEST_F(CalendarTest, OutOfRangeTicksAreClamped) {
    // Out-of-range counts give the first or the last date that DateTime can express.
    EXPECT_EQ(Calendar::FromTicks(-5), (DateTime{1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Calendar::FromTicks(INT64_MAX), (DateTime{9999, 12, 31, 23, 59, 59, 999}));
}

TEST_F(CalendarTest, InvalidDatesAreRefused) {
    const DateTime bad[] = {
        {2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1},     {0, 1, 1},
        {2024, 1, 0},  {10000, 1, 1}, {2024, 1, 1, 24}, {2024, 1, 1, 0, 0, 0, 1000},
    };
    for (const DateTime& d : bad) {
        LogCapture log;
        EXPECT_FALSE(d.IsValid());
        // 0 is also the correct count for 1 January of year 1, so the result alone does not reveal
        // a bad date; IsValid or the log does.
        EXPECT_EQ(Calendar::ToTicks(d), 0);
        EXPECT_TRUE(log.Contains("invalid date"));
    }
    EXPECT_TRUE((DateTime{2024, 2, 29, 23, 59, 59, 999}).IsValid());
}

TEST_F(CalendarTest, NowOverride) {
    const DateTime fixed{2026, 3, 14, 15, 9, 26, 535};
    Calendar::SetNowForTests(fixed);
    EXPECT_EQ(Calendar::Now(), fixed);
    // Now and Ticks must both follow the override, or code that mixes them would see two different
    // times.
    EXPECT_EQ(Calendar::Ticks(), Calendar::ToTicks(fixed));
    Calendar::SetNowForTests(std::nullopt);
    EXPECT_NE(Calendar::Now(), fixed);
}

// The real clock agrees with an independent reckoning: Unix seconds plus the local
// offset, from the Unix epoch's tick count.
TEST_F(CalendarTest, RealClockIsLocalTime) {
    // Taken before Ticks and in whole seconds, so the expected count can never be later than the
    // measured one unless the clock is set back.
    const std::time_t before = std::time(nullptr);
    const int64_t ticks = Calendar::Ticks();
    std::tm local{};
    ASSERT_NE(localtime_r(&before, &local), nullptr);
    // tm_gmtoff is the number of seconds east of UTC at that moment, daylight saving included. One
    // hour east adds 3,600 seconds, or 36,000,000,000 ticks.
    const int64_t expected =
        621355968000000000 + (int64_t{before} + local.tm_gmtoff) * Calendar::kTicksPerSecond;
    EXPECT_GE(ticks, expected);
    // Five seconds of slack cover the dropped fraction and a slow machine, yet are far too small
    // to hide a wrong time zone.
    EXPECT_LT(ticks, expected + 5 * Calendar::kTicksPerSecond);

    const DateTime now = Calendar::Now();
    EXPECT_TRUE(now.IsValid());
    EXPECT_GE(now.year, 2024);
}

}  // namespace
}  // namespace platform
