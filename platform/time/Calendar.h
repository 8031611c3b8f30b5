#pragma once
// Calendar and wall clock: local date and time, and clock ticks counted as 100 ns
// steps since 0001-01-01 00:00 (local), in the proleptic Gregorian calendar.

#include <compare>
#include <cstdint>
#include <optional>

namespace platform {

// A local date and time of day. Fields are plain numbers; IsValid tells whether
// they name a real moment between 0001-01-01 and 9999-12-31 23:59:59.999.
struct DateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..days in the month
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // Day within the year, 1 for 1 January, up to 366 in a leap year.
    int DayOfYear() const;
    // Day of the week, 0 for Sunday through 6 for Saturday.
    int DayOfWeek() const;
    // Whether every field is in range for its month and year.
    bool IsValid() const;

    auto operator<=>(const DateTime&) const = default;
};

class Calendar {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 864'000'000'000;
    // Ticks of 9999-12-31 23:59:59.9999999, the last representable moment.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // The current local date and time (or the test override).
    static DateTime Now();
    // The current local time as ticks, with the clock's sub-millisecond part.
    static int64_t Ticks();
    // Ticks of a date and time; an invalid one is logged and gives 0.
    static int64_t ToTicks(const DateTime& dateTime);
    // Date and time of a tick count; counts outside [0, kMaxTicks] are clamped.
    static DateTime FromTicks(int64_t ticks);

    // Whether the year has 29 February.
    static bool IsLeapYear(int year);
    // Days in the month of the year (0 for a month outside 1..12).
    static int DaysInMonth(int year, int month);

    // Makes Now and Ticks return this moment; nullopt restores the real clock.
    static void SetNowForTests(std::optional<DateTime> now);
};

}  // namespace platform
