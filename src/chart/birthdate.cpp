#include "chart/birthdate.h"

#include "calendar/hxCalendar.h"
#include "core/gbk.h"
#include "core/numbers.h"

namespace yav {

std::string missingBirthField(const std::string& year, const std::string& month, const std::string& day,
                              const std::string& hour)
{
    const struct {
        const std::string& text;
        const char* message;
    } required[] = {
        {year, "请选择出生年!"},
        {month, "请选择出生月!"},
        {day, "请选择出生日!"},
        {hour, "请选择出生小时!"},
    };
    for (const auto& r : required)
        if (gbk::trim(r.text).empty())
            return r.message;
    return {};
}

std::string minuteMessage(const std::string& minute)
{
    const std::string text = gbk::trim(minute);
    const auto value = wholeInt(text, Sign::None);
    if (!value || *value > 59 || text.size() > 2)
        return "出生分钟“" + text + "”不对，请选择00至59之间的分钟!";
    return {};
}

std::optional<DayNumber> birthSolarDay(int calendar, const std::string& yearText, const std::string& monthText,
                                       const std::string& dayText, std::string& message)
{
    const std::string year = gbk::trim(yearText);
    const std::string month = gbk::trim(monthText);
    const std::string day = gbk::trim(dayText);
    if (calendar != 0) {
        // Digits only: the fields hold years, months and days as the lists write them ("07").
        const auto y = wholeInt(year, Sign::None), m = wholeInt(month, Sign::None), d = wholeInt(day, Sign::None);
        if (y && m && d) {
            // LunarToSolar refuses what is not a date of its table (months and days below 1 too).
            const DayNumber n = LunarToSolar(LunarDate{*y, *m, *d, false});
            if (n != NoSolarDay)
                return n;
        }
        message = "农历" + year + "年" + month + "月" + day + "日不存在，或不在农历1901年至2099年之间，请重新选择出生日期!";
        return std::nullopt;
    }
    const std::optional<DayNumber> solar = parseDate(year + "-" + month + "-" + day);
    if (!solar) {
        message = "公历" + year + "年" + month + "月" + day + "日不是有效的日期，请重新选择出生日期!";
        return std::nullopt;
    }
    if (!SolarToLunar(*solar).ok()) {
        message = "出生日期" + formatDate(*solar) + "超出农历的换算范围（1900-01-31至2100-12-31），请重新选择出生日期!";
        return std::nullopt;
    }
    return solar;
}

} // namespace yav
