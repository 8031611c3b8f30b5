/*
 * Converts between DateTime fields and tick counts by way of whole days since 0001-01-01, and
 * reads the local clock. ToTicks adds up days, time of day and milliseconds; FromTicks divides
 * them out again and loses what is below a millisecond. Now and Ticks look at the test override
 * first; without one, Now is derived from Ticks. DayOfWeek also goes through ToTicks, so it needs
 * a valid date.
 */
#include "platform/time/Calendar.h"

#include <chrono>
#include <ctime>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
// Row 1 is for leap years. Entry m counts the days up to the end of month m, so neighbouring
// entries differ by one month's length, and the last entry stops the month search in FromTicks.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

std::optional<DateTime>& NowOverride() {
    static std::optional<DateTime> now;
    return now;
}

// Days from 0001-01-01 to 1 January of the year.
int64_t DaysBeforeYear(int year) {
    // Works on the completed years: for 2001, y is 2000 and the sum is 730000 + 500 - 20 + 5 =
    // 730485 days.
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

}  // namespace

bool Calendar::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Calendar::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const int leap = IsLeapYear(year) ? 1 : 0;
    return kDaysBeforeMonth[leap][month] - kDaysBeforeMonth[leap][month - 1];
}

int DateTime::DayOfYear() const {
    const int leap = Calendar::IsLeapYear(year) ? 1 : 0;
    // The clamp keeps the table index in range for an invalid month; the day is added unchecked.
    const int m = month < 1 ? 1 : (month > 12 ? 12 : month);
    return kDaysBeforeMonth[leap][m - 1] + day;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    const int64_t days = Calendar::ToTicks(*this) / Calendar::kTicksPerDay;
    // Day 0 gives 1, Monday; 0001-01-07 is day 6 and gives 0, Sunday. An invalid date counts as
    // day 0.
    return static_cast<int>((days + 1) % 7);
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= Calendar::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

int64_t Calendar::ToTicks(const DateTime& d) {
    if (!d.IsValid()) {
        LogError("Calendar::ToTicks: invalid date {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}",
                 d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond);
        return 0;
    }
    const int64_t days = DaysBeforeYear(d.year) + d.DayOfYear() - 1;
    const int64_t seconds = ((days * 24 + d.hour) * 60 + d.minute) * 60 + d.second;
    return seconds * kTicksPerSecond + int64_t{d.millisecond} * kTicksPerMillisecond;
}

DateTime Calendar::FromTicks(int64_t ticks) {
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;

    DateTime d;
    // Peel off whole 400-, 100-, 4- and 1-year spans; the last day of a 400-year or
    // 4-year span belongs to the span's final (leap) year, hence the clamps to 3.
    const int64_t n400 = days / kDaysPer400Years;
    days %= kDaysPer400Years;
    int64_t n100 = days / kDaysPer100Years;
    // Day 146096, the last of a 400-year span, gives 4 here. Held at 3, it leaves n4 = 24, then n1
    // is held at 3 as well and 365 days remain: 31 December of year 400.
    if (n100 == 4) n100 = 3;
    days -= n100 * kDaysPer100Years;
    const int64_t n4 = days / kDaysPer4Years;
    days %= kDaysPer4Years;
    int64_t n1 = days / 365;
    if (n1 == 4) n1 = 3;
    days -= n1 * 365;
    d.year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);

    const int leap = IsLeapYear(d.year) ? 1 : 0;
    int month = 1;
    while (days >= kDaysBeforeMonth[leap][month]) ++month;
    d.month = month;
    d.day = static_cast<int>(days - kDaysBeforeMonth[leap][month - 1]) + 1;

    d.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
    rest %= 3600 * kTicksPerSecond;
    d.minute = static_cast<int>(rest / (60 * kTicksPerSecond));
    rest %= 60 * kTicksPerSecond;
    d.second = static_cast<int>(rest / kTicksPerSecond);
    rest %= kTicksPerSecond;
    d.millisecond = static_cast<int>(rest / kTicksPerMillisecond);
    return d;
}

int64_t Calendar::Ticks() {
    if (NowOverride()) return ToTicks(*NowOverride());

    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = now.time_since_epoch();
    // Floor rather than truncation keeps the fraction below non-negative for times before the
    // epoch as well.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const std::time_t t = static_cast<std::time_t>(wholeSeconds.count());
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        LogError("Calendar::Ticks: the local time is unavailable");
        return 0;
    }
    DateTime d;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as :59
    // Added to the ticks directly, as DateTime stops at milliseconds; d.millisecond stays 0, so
    // nothing is counted twice. 123456789 ns give 1234567 ticks.
    const int64_t fraction =
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - wholeSeconds).count() /
        100;
    return ToTicks(d) + fraction;
}

DateTime Calendar::Now() {
    if (NowOverride()) return *NowOverride();
    return FromTicks(Ticks());
}

void Calendar::SetNowForTests(std::optional<DateTime> now) {
    NowOverride() = now;
}

}  // namespace platform
