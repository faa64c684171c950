#include "chart/birthday.h"

#include "core/dates.h"

#include <string_view>

namespace yav {
namespace {
#include "chart/birthday_data.inc"

// The day-of-month texts are stored with ASCII "," and "." as the design fixes them; the date
// texts use Chinese marks. The sketch a parent reads takes one kind: the Chinese.
std::string chinesePunctuation(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (c == ',')
            out += "，";
        else if (c == '.')
            out += "。";
        else
            out += c;
    }
    return out;
}
} // namespace

std::string BirthdayTraits(int /*year*/, int month, int day, int /*hour*/)
{
    std::string text;
    if (day >= 1 && day <= 31)
        text = chinesePunctuation(DayOfMonthTexts[day]);
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31)
        text += DateTexts[month][day];
    return text;
}

Outcome<std::string> birthdaySketch(int month, int day)
{
    // A leap year holds every birthday there is.
    if (!isValidYmd(2000, month, day))
        return refused("没有" + std::to_string(month) + "月" + std::to_string(day) + "日这一天，请输入有效的生日!");
    return BirthdayTraits(0, month, day, 0);
}

} // namespace yav
