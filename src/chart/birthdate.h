#pragma once
// A birth date as the windows' year, month and day lists hold it, on the solar or the lunar
// calendar, turned into its solar day, with the message the windows show when it names no day.
#include "core/dates.h"

#include <optional>
#include <string>
#include <string_view>

namespace yav {

// The message for the first of year, month, day and hour that is empty (trimmed), in the
// windows' order; empty when all are given.
std::string missingBirthField(const std::string& year, const std::string& month, const std::string& day,
                              const std::string& hour);

// The message for a typed minute that is not 0 to 59 in at most two digits ("5", "05", "59");
// empty when it is one.
std::string minuteMessage(const std::string& minute);

// What the reports say in place of an age when the birth year lies after the current year (a
// birth planned ahead): no negative age.
inline constexpr std::string_view NotYetBorn = "尚未出生";

// calendar 0 is solar, anything else lunar. The texts are taken trimmed. A lunar date is always
// read as a regular month, never the leap month of the same number. The day must also lie within
// the lunar calendar's span (1900-01-31 .. 2100-12-31), since everything after the date needs it.
std::optional<DayNumber> birthSolarDay(int calendar, const std::string& year, const std::string& month,
                                       const std::string& day, std::string& message);

} // namespace yav
