#pragma once
// The birth-chart report of the main window's button 八字分析: birth dates, the chart with its
// hidden stems, ten gods, elements and sound elements, the luck cycle, the flowing years and the
// small luck, the seasonal advice, the element count, the bone weight and the birthday sketch.
// Built once here as lines; the window shows them and the command-line tool prints them.
#include <string>
#include <string_view>
#include <vector>

namespace yav {

// The report's separator and closing lines.
inline constexpr std::string_view ChartSeparator =
    "<-----------------------批八字内容分隔线----------------------------->";
inline constexpr std::string_view ChartClosing =
    "<-----------------------以上内容只作参考----------------------------->";

// The main window's inputs as typed or chosen; the report trims them where it reads them.
struct ChartInput {
    std::string family;
    std::string sex = "男";
    int calendar = 0;           // 0 solar (公历), 1 lunar (农历)
    std::string year, month, day;
    std::string hour;           // an hour item, as "子 23"
    std::string minute = "00";
};

struct ChartReport {
    // Set when the inputs were refused; nothing else is set then.
    std::string message;
    // The report; when error is set, the lines written before the failure.
    std::vector<std::string> lines;
    // Why a database file could not be read: the chart's (no lines then) or the bone-weight
    // tables (the report stops there).
    std::string error;
    // The decimal lunar birth year (the main window's LunarBirthYear).
    std::string lunarBirthYear;
    bool refused() const { return !message.empty(); }
};

// The first two characters of the year's name in the sexagenary cycle, as 庚寅.
std::string YearPillarOf(int year);
// The age in the lunar year `year` of someone born in the lunar year `birthYear`: 00岁 .. 09岁,
// then 10岁 and on.
std::string AgeLabel(int year, int birthYear);

// The whole report, with the age counted against currentYear.
ChartReport BuildChartReport(const ChartInput& in, int currentYear);
// The same against this year.
ChartReport BuildChartReport(const ChartInput& in);

} // namespace yav
