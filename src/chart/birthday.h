#pragma once
// The birthday personality sketch: a text for the day of the month followed by a text for the
// calendar date (01-31 has none), in Chinese punctuation throughout. Compiled in; year and hour
// play no part.
#include <string>

namespace yav {

std::string BirthdayTraits(int year, int month, int day, int hour);

} // namespace yav
