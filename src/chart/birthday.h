#pragma once
// The birthday personality sketch: a text for the day of the month followed by a text for the
// calendar date (01-31 has none), in Chinese punctuation throughout. Compiled in; year and hour
// play no part.
#include "core/outcome.h"

#include <string>

namespace yav {

std::string BirthdayTraits(int year, int month, int day, int hour);

// The sketch of a birthday asked for by itself, or why there is none: a month and day that no
// year has (2月30日, 4月31日, 13月1日) are refused rather than answered with the texts their
// numbers happen to key. 2月29日 is a birthday.
Outcome<std::string> birthdaySketch(int month, int day);

} // namespace yav
