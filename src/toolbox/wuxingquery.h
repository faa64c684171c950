#pragma once
// The character five-element query: the element words of up to five characters, run together.
#include "core/outcome.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace yav {

// The most GBK bytes the query field holds (five Chinese characters).
inline constexpr std::size_t WuxingMaxBytes = 10;

// The element words of the trimmed text, in order and without separator. The text is read in
// two-byte pieces from GBK byte positions 1, 3, 5, 7 and 9 (counted from 1), so a blank or an
// ASCII character between Chinese characters shifts the pieces; a piece that straddles two
// characters finds nothing, and so does a piece the lookup does not know. `lookup` gives the
// element word of one piece (the main window's GetWuhang); its exceptions are passed on.
std::string wuxingOf(std::string_view text, const std::function<std::string(const std::string&)>& lookup);

// The query asked for by itself, as the window and the tool run it: the elements, or why there
// are none: an empty text (refused with what to type), one longer than WuxingMaxBytes or with a
// character GBK lacks (refused), a text none of whose pieces has an element, such as "John"
// (NoAnswer), or a database failure of the lookup.
Outcome<std::string> wuxingQuery(std::string_view text, const std::function<std::string(const std::string&)>& lookup);

} // namespace yav
