#pragma once
// The birth chart (八字): the four pillars of a solar birth moment, the stems hidden in their
// branches, the conception pillar, the direction and start age of the ten-year luck cycle with its
// first ten pillars, and the count of the five elements with the favourable element.
//
// Stems and branches are indexed as StemNames (甲 = 0) and BranchNames (子 = 0) of hxCalendar.h.
#include "core/databases.h"
#include "core/dates.h"
#include "core/outcome.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace yav {

// The stems hidden in each branch, by branch index, the main stem first.
inline constexpr std::array<std::string_view, 12> HiddenStems = {
    "癸", "癸辛己", "甲丙戊", "乙", "乙戊癸", "庚丙戊", "己丁", "乙己丁", "戊庚壬", "辛", "辛丁戊", "壬甲"};

// The message of a birth date that does not exist.
inline constexpr std::string_view ChartDateMessage = "请检查输入数据是否出错！";

struct BirthChart {
    std::string yearStem, yearBranch, monthStem, monthBranch, dayStem, dayBranch, hourStem, hourBranch;
    int yearStemIndex = 0, yearBranchIndex = 0;
    int monthStemIndex = 0, monthBranchIndex = 0;
    int dayStemIndex = 0, dayBranchIndex = 0;
    int hourStemIndex = 0, hourBranchIndex = 0;
    std::string conception;   // stem, branch and one trailing blank, as "丁卯 "
    bool backward = false;    // the luck pillars run backwards through the cycle
    int startAge = 0;         // 1..11: the age at which luck pillar 1 begins
    std::string startAgeText; // its decimal text
    std::string hiddenYear, hiddenMonth, hiddenDay, hiddenHour; // one to three stems each
    std::string luckPillars; // the ten luck pillars, three blanks apart
    std::string luckNayin;   // "纳音：" and the sound element of each luck pillar, one blank after each
    std::string luckGods;    // "十神：" and the ten god of each luck pillar's stem, three blanks after each

    std::string yearPillar() const { return yearStem + yearBranch; }
    std::string monthPillar() const { return monthStem + monthBranch; }
    std::string dayPillar() const { return dayStem + dayBranch; }
    std::string hourPillar() const { return hourStem + hourBranch; }
};

// True exactly for the twelve solar terms that open a month (立春, 惊蛰, … 大雪, 小寒).
bool IsSectionalTerm(std::string_view name);

// The chart of a solar birth date and clock hour (0..23); sex "男" is male, any other text female.
// The minute plays no part. The year changes on 4 February and the months on the fixed days of
// the month start table, whatever the instant of the solar term. nullopt, with nothing computed,
// when the date does not exist or the hour lies outside 0..23 (the caller shows ChartDateMessage).
// The sound elements and ten gods of the luck pillars are looked up in Tgcode.dll; a failed
// lookup leaves its part empty.
std::optional<BirthChart> ComputeBirthChart(const db::Databases& databases, int year, int month, int day, int hour,
                                           std::string_view sex);

// The chart without the two luck texts that need the database (luckNayin and luckGods stay empty).
std::optional<BirthChart> ComputeBirthPillars(int year, int month, int day, int hour, std::string_view sex);

// The days a chart is drawn for: the lunar calendar's, since the year's hidden stems come from
// the lunar year and the report shows the lunar date. The reports refuse other days too.
inline constexpr DayNumber ChartFirstDay = toDayNumber(1900, 1, 31);
inline constexpr DayNumber ChartLastDay = toDayNumber(2100, 12, 31);

// The pillars asked for by themselves, or why there are none (refused): a sex other than 男 or 女,
// a date that does not exist or lies outside ChartFirstDay..ChartLastDay, an hour outside 0..23.
Outcome<BirthChart> birthPillars(int year, int month, int day, int hour, std::string_view sex);

// The five elements of an element line (eight element words, two per pillar, pillars three
// blanks apart) counted in the order 金, 木, 水, 火, 土.
struct ElementCount {
    std::array<int, 5> counts{};
    std::string countText;  // as 金:占2个 25, 木:占1个 12.5, 水:占0个 0, 火:占3个 37.5, 土:占2个 25.
    std::string favourable; // the elements of the lowest count present among 0..4, in that order
};
ElementCount CountElements(std::string_view elementLine);

// Shortest decimal form of a number, at most 15 significant digits: 12.5, 100, 4.3.
std::string shortestNumber(double value);

} // namespace yav
