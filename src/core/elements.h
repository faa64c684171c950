#pragma once
// The five element words, in the order of the element boxes and of every element count.
#include <array>
#include <string_view>

namespace yav {

inline constexpr std::array<std::string_view, 5> ElementWords = {"金", "木", "水", "火", "土"};

} // namespace yav
