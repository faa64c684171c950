#pragma once
// The number readings of the toolbox: a mobile number read through table shouji of dream.dll,
// a QQ number and any other number read through the compiled 81-entry table (NumberReading).
#include "core/databases.h"
#include "core/outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yav {

enum class NumberTool { Mobile, QQ, Any };

// The texts that tell the three windows apart.
struct NumberToolTexts {
    std::string_view caption;       // window title
    std::string_view inputLabel;    // label before the number field
    std::string_view numberCaption; // caption of the first result line
    std::string_view emptyMessage;  // shown when the field is empty
    int maxLength;                  // characters the number field holds
};
const NumberToolTexts& numberToolTexts(NumberTool tool);

// Captions of the three other result lines, the same in every window.
inline constexpr std::string_view StateCaption = "状态：";
inline constexpr std::string_view LuckCaption = "吉凶：";
inline constexpr std::string_view DetailCaption = "具体表现：";

// The mobile window's two fixed notes.
inline constexpr std::string_view MobileInputNote = "请注意：手机号码是11位，请正确输入。";
inline constexpr std::string_view MobileFootNote =
    "注：有些人会问，手机号码为什么会影响一个人的运势？其实这就像风水、阳宅会影响运势命运的意义是一样的。"
    "虽然这只是一个号码，但是它与您的生活息息相关，也代表您与所有人的沟通桥梁！";

// Table key of a mobile number: characters 8 to 11 (counted from 1; fewer when the number is
// shorter) read as a whole number, its remainder by 80, in decimal ("0" to "79"). nullopt when
// the number has fewer than eight characters or those characters are not all digits.
std::optional<std::string> shoujiinfostr(std::string_view number);

// Table shouji of dream.dll: the readings of mobile numbers.
inline constexpr db::TableColumns ShoujiColumns[] = {{"shouji", "num title jx content"}};
inline constexpr db::Tables ShoujiTable{"dream.dll", ShoujiColumns};

struct NumberResult {
    std::string number; // the trimmed number
    std::string state;
    std::string luck;
    std::string detail;
    // Why the lines hold no reading, empty when they hold one: the refusal of a negative number
    // (also shown as the detail, as the windows show it) or a mobile key without its row. Whoever
    // shows the number alone, without the lines, says this instead.
    std::string noReading;
};

// The reading of a number as the tool's window makes it from the field's text, or why there is
// none: a refused number (shown to the user, nothing else changes), or table shouji that cannot
// be read for a mobile reading (the previous result stays).
Outcome<NumberResult> readNumber(const db::Databases& databases, NumberTool tool, std::string_view text);

// The four result lines: each caption followed by its value.
std::vector<std::string> numberResultLines(NumberTool tool, const NumberResult& result);

} // namespace yav
