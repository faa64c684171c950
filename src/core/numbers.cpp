#include "core/numbers.h"

#include <charconv>
#include <limits>

namespace yav {

std::optional<std::int64_t> wholeNumber(std::string_view text, Sign sign)
{
    // from_chars takes a leading minus but not a plus; a plus may not come before a minus.
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        if (sign == Sign::None)
            return std::nullopt;
        if (digits.front() == '+')
            digits.remove_prefix(1);
        if (digits.size() > 1 && digits.front() == '-' && text.front() == '+')
            return std::nullopt;
    }
    if (digits.empty() || (digits.front() == '-' && digits.size() == 1))
        return std::nullopt;
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<int> wholeInt(std::string_view text, Sign sign)
{
    const auto value = wholeNumber(text, sign);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

} // namespace yav
