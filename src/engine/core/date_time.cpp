/*
 * Represents local time as a count of microseconds, treating the local fields as though they were
 * UTC, so that calendar arithmetic needs no zone rules. The zone enters at two points:
 * `FromMachineClock` adds the machine's offset and `UnixSeconds` takes it off again. The other
 * `Plus` functions all end in `PlusSeconds`, which rounds to whole microseconds and bounds the
 * step.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/engine.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Moment = chrono::sys_time<chrono::microseconds>;

Moment ToMoment(std::int64_t microseconds) {
    return Moment(chrono::microseconds(microseconds));
}

auto TimeOfDay(Moment moment) {
    // Rounding down to the day keeps the result in [0, 24 h) before 1970 as well: -1 microsecond
    // gives 23:59:59.999999.
    return chrono::hh_mm_ss(moment - chrono::floor<chrono::days>(moment));
}

}  // namespace

DateTime DateTime::Now() {
    return Engine::Get().WallClock();
}

DateTime DateTime::FromMachineClock() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);

    DateTime result;
    result.microseconds = chrono::duration_cast<chrono::microseconds>(now.time_since_epoch()).count();
    // `tm_gmtoff` counts seconds east of UTC, summer time included: at 7200, 12:00 UTC becomes
    // 14:00.
    return result.PlusSeconds(static_cast<double>(local.tm_gmtoff));
}

double DateTime::UnixSeconds() const {
    const double asIfUtc = SecondsSince(DateTime());
    const auto wholeSeconds = static_cast<std::time_t>(asIfUtc);
    std::tm fields{};
    gmtime_r(&wholeSeconds, &fields);
    // -1 leaves it to `mktime` to work out whether summer time applies at that date.
    fields.tm_isdst = -1;
    // `mktime` reads the same fields as local time, so the difference is the negated offset. Two
    // hours east of UTC, 14:00 on 1 January 1970 is 50400 as if UTC but 43200 from `mktime`, so
    // 7200 is taken off. The fraction of a second is kept.
    return asIfUtc + static_cast<double>(std::mktime(&fields) - wholeSeconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    // A 0 in the pattern stands for any digit and other characters for themselves. The lengths
    // must agree too, so `number` below meets only digits.
    if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;

    const auto number = [text](std::size_t at, std::size_t digits) { return std::stoi(std::string(text, at, digits)); };
    const auto date = chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The pattern alone would admit 2023-02-30; `ok` turns it away.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    DateTime midnight;
    midnight.microseconds = Moment(chrono::sys_days(date)).time_since_epoch().count();
    return midnight.PlusHours(hour).PlusMinutes(minute).PlusSeconds(second);
}

std::string DateTime::ToString() const {
    const chrono::year_month_day date(chrono::floor<chrono::days>(ToMoment(microseconds)));
    const auto time = TimeOfDay(ToMoment(microseconds));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

DateTime DateTime::Midnight() const {
    DateTime result;
    result.microseconds = microseconds - TimeOfDay(ToMoment(microseconds)).to_duration().count();
    return result;
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ToMoment(microseconds)).hours().count());
}

int DateTime::Millisecond() const {
    // Subseconds are counted in microseconds here: 123456 gives 123.
    return static_cast<int>(TimeOfDay(ToMoment(microseconds)).subseconds().count() / 1000);
}

DateTime DateTime::PlusSeconds(double seconds) const {
    constexpr double kFarthest = 3e11;  // About ten thousand years, which keeps the count from overflowing.
    DateTime result;
    result.microseconds = microseconds + std::llround(std::clamp(seconds, -kFarthest, kFarthest) * 1e6);
    return result;
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(microseconds - earlier.microseconds) / 1e6;
}

}  // namespace engine
