#include "chart/birthday.h"

#include <string_view>

namespace yav {
namespace {
#include "chart/birthday_data.inc"
} // namespace

std::string BirthdayTraits(int /*year*/, int month, int day, int /*hour*/)
{
    std::string text;
    if (day >= 1 && day <= 31)
        text = DayOfMonthTexts[day];
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31)
        text += DateTexts[month][day];
    return text;
}

} // namespace yav
