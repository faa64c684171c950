#pragma once
// Net names and their traits: pinyin letters of GBK text (GetPinyin), the digit-to-letter
// replacement, the 26 letter traits and the reading of a net name.
#include "core/outcome.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yav {

// Option bits of GetPinyin.
inline constexpr int PinyinWholeSyllables = 1; // whole syllables instead of first letters
inline constexpr int PinyinMarkUnknown = 2;    // "?" for a double-byte character without a reading
inline constexpr int PinyinKeepOthers = 4;     // keep single-byte characters other than letters and digits

// Pinyin letters of a text given in GBK bytes: ASCII letters and digits in upper case, Chinese
// characters by the first letter of their syllable (or the whole syllable), the numbered forms
// of row 0xA2 as their numbers, the full-width forms of row 0xA3 as their ASCII characters and
// the Greek letters of row 0xA6 transliterated; the result is cut to maxLength bytes. Negative
// options give the empty text.
std::string GetPinyinGbk(std::string_view gbkBytes, int options,
                         std::size_t maxLength = std::string::npos);

// The same for UTF-8 text. A character that GBK cannot encode counts as a double-byte character
// without a reading.
std::string GetPinyin(std::string_view utf8, int options, std::size_t maxLength = std::string::npos);

// The text as an upper-case edit holds it: ASCII letters in upper case, everything else kept.
std::string upperCaseField(std::string_view text);

// Every digit replaced by a letter: 1 A, 2 B, ... 9 I, 0 J.
std::string DigitsToLetters(std::string_view text);

// The trait of a lower-case letter as stored (a few carry blanks at their ends); empty for any
// other key.
std::string_view LetterTrait(std::string_view key);

// The trait of a net name: the last of its pinyin letters (digits turned into letters) picks the
// trait. Empty for an empty name or when the letters end in a character without a reading.
// nullopt when the name holds a character that GBK cannot encode, which the reading refuses.
std::optional<std::string> NetNameTrait(std::string_view name);

// What the net-name window shows for a name: "你的网名：…" and "你的性格：…" (the trait trimmed,
// or the request to enter the name again when the reading is refused). The name is trimmed
// first; an empty name gives no lines.
std::vector<std::string> netNameLines(std::string_view name);

// The most GBK bytes the net-name field holds.
inline constexpr std::size_t NetNameMaxBytes = 18;

inline constexpr std::string_view NetNameEmptyMessage = "请输入你的网名！";
inline constexpr std::string_view NetNameRetryText = "请重新输入网名，请不要输入特殊字符！";

// The option bits GetPinyin knows.
inline constexpr int PinyinAllOptions = PinyinWholeSyllables | PinyinMarkUnknown | PinyinKeepOthers;

// Pinyin letters asked for by themselves: the letters, or why there are none: options outside
// 0..PinyinAllOptions (refused; GetPinyin would answer them with nothing), or a text without one
// letter, digit or readable character, such as an emoji or "。" (NoAnswer).
Outcome<std::string> pinyinLetters(std::string_view utf8, int options, std::size_t maxLength = std::string::npos);

// The reading of a net name asked for by itself, the name taken as the field holds it (trimmed,
// letters in upper case): the two lines of netNameLines, or why there are none: an empty name, one
// longer than NetNameMaxBytes, one with a character GBK lacks (refused, with the window's texts),
// or a name whose letters end in nothing that reads, such as "!!" (NoAnswer).
Outcome<std::vector<std::string>> netNameReading(std::string_view name);

} // namespace yav
