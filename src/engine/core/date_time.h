#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local date and time, as a wall clock shows it: no time zone, and every day 24 hours long.
class DateTime {
public:
    /// The engine's wall clock: the machine's, or a virtual one that follows the frames.
    static DateTime Now();
    static DateTime FromMachineClock();

    /// Reads "yyyy-MM-dd HH:mm:ss"; nothing for any other text or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;  ///< "yyyy-MM-dd HH:mm:ss"

    DateTime Midnight() const;  ///< The start of this day.
    int Hour() const;
    int Millisecond() const;

    DateTime PlusSeconds(double seconds) const;
    DateTime PlusMinutes(double minutes) const { return PlusSeconds(minutes * 60); }
    DateTime PlusHours(double hours) const { return PlusMinutes(hours * 60); }
    DateTime PlusDays(double days) const { return PlusHours(days * 24); }
    double SecondsSince(DateTime earlier) const;
    /// Since the start of 1970 in UTC, taking this as a time in the machine's zone.
    double UnixSeconds() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t microseconds = 0;  ///< Since the start of 1970.
};

}  // namespace engine
