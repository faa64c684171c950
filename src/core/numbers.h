#pragma once
// The one reading of a whole number written in decimal, for every rule of the program that takes
// a number from text (plan texts, score texts, the tool's arguments, the birth fields, the
// number readings).
#include <cstdint>
#include <optional>
#include <string_view>

namespace yav {

enum class Sign {
    Allowed, // one leading '+' or '-'
    None,    // digits only
};

// The value of a text that is exactly a whole number (no blanks around it, nothing after it), or
// nullopt; nullopt too when it does not fit in 64 bits.
std::optional<std::int64_t> wholeNumber(std::string_view text, Sign sign = Sign::Allowed);

// The same for a value that must fit in an int.
std::optional<int> wholeInt(std::string_view text, Sign sign = Sign::Allowed);

} // namespace yav
