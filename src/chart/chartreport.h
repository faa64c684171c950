#pragma once
// The birth-chart report of the main window's button 八字分析: birth dates, the chart with its
// hidden stems, ten gods, elements and sound elements, the luck cycle, the flowing years and the
// small luck, the seasonal advice, the element count, the bone weight and the birthday sketch.
// Built once here as lines; the window shows them and the command-line tool prints them.
#include "core/databases.h"
#include "core/outcome.h"

#include <array>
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
    std::vector<std::string> lines;
    // The decimal lunar birth year (the main window's LunarBirthYear).
    std::string lunarBirthYear;
};

// What stops the report when a database cannot be read: the chart's tables (no lines then) or
// the bone-weight tables (the report stops there, its lines so far kept).
inline constexpr std::string_view ChartDatabaseMessage = "八字数据无法读取，八字分析未能完成";
inline constexpr std::string_view BoneDatabaseMessage = "称骨数据无法读取，八字分析未能完成";

// The first two characters of the year's name in the sexagenary cycle, as 庚寅.
std::string YearPillarOf(int year);
// The age in the lunar year `year` of someone born in the lunar year `birthYear`: 00岁 .. 09岁,
// then 10岁 and on.
std::string AgeLabel(int year, int birthYear);

// The favourable elements of the chart (the report's 喜用神: the elements of the lowest count,
// in the order 金 木 水 火 土, as 木火) and the count of each; the family name is not read.
struct Favour {
    std::string elements;
    std::array<int, 5> counts{};
};
Outcome<Favour> FavourableElements(const db::Databases& databases, const ChartInput& in);
// Why these elements, for a status line: 八字缺木火, or 八字木火最弱 when none is missing.
std::string FavourReason(const Favour& favour);

// The whole report, with the age counted against currentYear; or the reason there is none: a
// refused input (Refused, with the window's message), the chart's tables that cannot be read,
// or the bone-weight tables, in which case the report written up to them is the partial result.
Outcome<ChartReport> BuildChartReport(const db::Databases& databases, const ChartInput& in, int currentYear);
// The same against this year.
Outcome<ChartReport> BuildChartReport(const db::Databases& databases, const ChartInput& in);

} // namespace yav
