#include "chart/bazi.h"

#include "chart/chartlookups.h"
#include "calendar/hxCalendar.h"
#include "core/dates.h"
#include "core/elements.h"
#include "core/gbk.h"

#include <cstdio>

namespace yav {
namespace {

constexpr int floorMod(int a, int b) { return ((a % b) + b) % b; }

// The first solar day of each month branch, as month * 100 + day, in calendar order. Days before
// 01-06 still belong to the 子 month of the previous December.
struct MonthStart {
    int monthDay;
    int branch;
};
constexpr MonthStart MonthStarts[] = {
    {106, 1}, {204, 2}, {306, 3}, {405, 4}, {505, 5}, {606, 6},
    {707, 7}, {808, 8}, {908, 9}, {1008, 10}, {1107, 11}, {1208, 0},
};

constexpr std::string_view SectionalTerms[] = {"立春", "惊蛰", "清明", "立夏", "芒种", "小暑",
                                               "立秋", "白露", "寒露", "立冬", "大雪", "小寒"};

constexpr DayNumber CycleStart = toDayNumber(1900, 2, 20); // a 甲子 day

// Days from the birth day to the first day that carries a sectional term, looking forward or
// backward; the birth day itself never counts. Within the calendar's years a sectional term lies
// at most 32 days away; should none be found the furthest distance stands.
int daysToSectionalTerm(DayNumber birth, int step, DayNumber* found = nullptr)
{
    for (int j = 1; j <= 32; ++j) {
        const DayNumber d = birth + step * j;
        if (IsSectionalTerm(gbk::trim(SolarTermOn(d)))) {
            if (found)
                *found = d;
            return j;
        }
    }
    if (found)
        *found = birth + step * 32;
    return 32;
}

std::string stem(int i) { return std::string(StemNames[static_cast<std::size_t>(floorMod(i, 10))]); }
std::string branch(int i) { return std::string(BranchNames[static_cast<std::size_t>(floorMod(i, 12))]); }

} // namespace

bool IsSectionalTerm(std::string_view name)
{
    for (const auto t : SectionalTerms)
        if (t == name)
            return true;
    return false;
}

std::optional<BirthChart> ComputeBirthPillars(int year, int month, int day, int hour, std::string_view sex)
{
    // Every day beyond its month's end is refused, not only those of the 30-day months and of
    // February, so that no date rolls over into the next month.
    if (!isValidYmd(year, month, day) || hour < 0 || hour > 23)
        return std::nullopt;

    BirthChart c;
    const int monthDay = month * 100 + day;
    const int chartYear = monthDay >= 204 ? year : year - 1;
    c.yearStemIndex = floorMod(chartYear - 4, 10);
    c.yearBranchIndex = floorMod(chartYear - 4, 12);

    c.monthBranchIndex = 0; // 01-01 .. 01-05: the 子 month
    for (const auto& s : MonthStarts)
        if (monthDay >= s.monthDay)
            c.monthBranchIndex = s.branch;
    c.monthStemIndex = floorMod(2 * c.yearStemIndex + 2 + floorMod(c.monthBranchIndex - 2, 12), 10);

    const DayNumber birth = toDayNumber(year, month, day);
    const int cycle = floorMod(birth - CycleStart, 60);
    c.dayStemIndex = cycle % 10;
    c.dayBranchIndex = cycle % 12;

    // 23 o'clock is the 子 hour of the same day.
    c.hourBranchIndex = ((hour + 1) / 2) % 12;
    c.hourStemIndex = (2 * c.dayStemIndex + c.hourBranchIndex) % 10;

    c.yearStem = stem(c.yearStemIndex);
    c.yearBranch = branch(c.yearBranchIndex);
    c.monthStem = stem(c.monthStemIndex);
    c.monthBranch = branch(c.monthBranchIndex);
    c.dayStem = stem(c.dayStemIndex);
    c.dayBranch = branch(c.dayBranchIndex);
    c.hourStem = stem(c.hourStemIndex);
    c.hourBranch = branch(c.hourBranchIndex);

    c.conception = stem(c.monthStemIndex + 1) + branch(c.monthBranchIndex + 3) + " ";

    const bool yinYear = c.yearStemIndex % 2 == 1;
    c.backward = sex == "男" ? yinYear : !yinYear;

    const int distance = daysToSectionalTerm(birth, c.backward ? -1 : 1);
    c.startAge = (distance + 2) / 3;
    c.startAgeText = std::to_string(c.startAge);

    // The year's hidden stems follow the lunar year of the next sectional term. Just outside the
    // lunar table (January 1900, January 2101) that term is a 小寒, which falls in the lunar year
    // before its solar year.
    DayNumber termDay = birth;
    daysToSectionalTerm(birth, 1, &termDay);
    const LunarDate termLunar = SolarToLunar(termDay);
    const int lunarYear = termLunar.ok() ? termLunar.year : toYmd(termDay).year - 1;
    c.hiddenYear = HiddenStems[static_cast<std::size_t>(floorMod(lunarYear - 4, 12))];
    c.hiddenMonth = HiddenStems[static_cast<std::size_t>(month % 12)];
    c.hiddenDay = HiddenStems[static_cast<std::size_t>(c.dayBranchIndex)];
    c.hiddenHour = HiddenStems[static_cast<std::size_t>(c.hourBranchIndex)];

    const int step = c.backward ? -1 : 1;
    for (int k = 0; k < 10; ++k) {
        if (k > 0)
            c.luckPillars += "   ";
        c.luckPillars += stem(c.monthStemIndex + step * k) + branch(c.monthBranchIndex + step * k);
    }
    return c;
}

Outcome<BirthChart> birthPillars(int year, int month, int day, int hour, std::string_view sex)
{
    if (sex != "男" && sex != "女")
        return refused("性别“" + std::string(sex) + "”不对，请选择男或女!");
    const std::string dateText = std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + "日";
    if (!isValidYmd(year, month, day))
        return refused("公历" + dateText + "不是有效的日期，请重新输入出生日期!");
    const DayNumber birth = toDayNumber(year, month, day);
    if (birth < ChartFirstDay || birth > ChartLastDay)
        return refused("出生日期" + formatDate(birth) + "超出农历的换算范围（" + formatDate(ChartFirstDay) + "至"
                       + formatDate(ChartLastDay) + "），请重新输入出生日期!");
    if (hour < 0 || hour > 23)
        return refused("出生小时“" + std::to_string(hour) + "”不在0至23点之间，请重新输入出生小时!");
    std::optional<BirthChart> chart = ComputeBirthPillars(year, month, day, hour, sex);
    if (!chart) // not reached: every check of ComputeBirthPillars was made above
        return refused(std::string(ChartDateMessage));
    return std::move(*chart);
}

std::optional<BirthChart> ComputeBirthChart(const db::Databases& databases, int year, int month, int day, int hour,
                                           std::string_view sex)
{
    std::optional<BirthChart> c = ComputeBirthPillars(year, month, day, hour, sex);
    if (!c)
        return c;
    const int step = c->backward ? -1 : 1;
    c->luckNayin = "纳音：";
    c->luckGods = "十神：";
    for (int k = 0; k < 10; ++k) {
        const std::string s = stem(c->monthStemIndex + step * k);
        c->luckNayin += NayinOf(databases, s + branch(c->monthBranchIndex + step * k)) + " ";
        c->luckGods += TenGodOf(databases, c->dayStem + s) + "   ";
    }
    return c;
}

std::string shortestNumber(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

ElementCount CountElements(std::string_view elementLine)
{
    const auto& Elements = ElementWords;
    // Byte positions (from 0) of the eight element words when every lookup gave one.
    static constexpr std::size_t Positions[8] = {0, 2, 7, 9, 14, 16, 21, 23};
    ElementCount r;
    for (const std::size_t p : Positions) {
        const std::string word = gbk::cut(elementLine, p, 2).text;
        for (int e = 0; e < 5; ++e)
            if (word == Elements[e])
                ++r.counts[static_cast<std::size_t>(e)];
    }
    for (int n = 0; n <= 4 && r.favourable.empty(); ++n)
        for (int e = 0; e < 5; ++e)
            if (r.counts[static_cast<std::size_t>(e)] == n)
                r.favourable += Elements[e];
    for (int e = 0; e < 5; ++e) {
        const int n = r.counts[static_cast<std::size_t>(e)];
        if (e > 0)
            r.countText += ", ";
        r.countText += std::string(Elements[e]) + ":占" + std::to_string(n) + "个 " + shortestNumber(n / 8.0 * 100);
    }
    r.countText += ".";
    return r;
}

} // namespace yav
