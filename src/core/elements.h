#pragma once
// The five element words, in the order of the element boxes and of every element count.
#include <array>
#include <optional>
#include <string_view>

namespace yav {

inline constexpr std::array<std::string_view, 5> ElementWords = {"金", "木", "水", "火", "土"};

// A choice of elements written as their words run together ("木火"), in any order; blanks, "、" and "，" between them are allowed. nullopt for anything else.
std::optional<std::array<bool, 5>> parseElements(std::string_view text);

} // namespace yav
