#pragma once
// A birth date as the windows' year, month and day lists hold it, on the solar or the lunar
// calendar, turned into its solar day, with the message the windows show when it names no day.
#include "core/dates.h"

#include <optional>
#include <string>

namespace yav {

// The message for the first of year, month, day and hour that is empty (trimmed), in the
// windows' order; empty when all are given.
std::string missingBirthField(const std::string& year, const std::string& month, const std::string& day,
                              const std::string& hour);

// calendar 0 is solar, anything else lunar. The texts are taken trimmed. A lunar date is always
// read as a regular month, never the leap month of the same number. The day must also lie within
// the lunar calendar's span (1900-01-31 .. 2100-12-31), since everything after the date needs it.
std::optional<DayNumber> birthSolarDay(int calendar, const std::string& year, const std::string& month,
                                       const std::string& day, std::string& message);

} // namespace yav
