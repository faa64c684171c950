#include "calendar/DateCn.h"
#include "calendar/hxCalendar.h"
#include "calendar/monthgrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace yav;
using namespace yav::datecn;

namespace {

DayNumber day(int y, int m, int d) { return toDayNumber(y, m, d); }

} // namespace

TEST(DateCn, LunarDates)
{
    struct Row {
        Ymd date;
        int code;
        const char* monthText;
        const char* dayText;
    };
    const Row rows[] = {
        {{1901, 1, 1}, 1111, "冬月", "十一"},
        {{2023, 3, 22}, -201, "闰二", "初一"},
        {{2023, 4, 19}, -229, "闰二", "廿九"},
        {{2023, 4, 20}, 301, "三月", "初一"},
        {{2033, 12, 22}, -1101, "闰冬", "初一"},
        {{2034, 1, 1}, -1111, "闰冬", "十一"}, // the leap month carried over the turn of the year
        {{2034, 1, 20}, 1201, "腊月", "初一"},
        {{2024, 2, 9}, 1230, "腊月", "三十"},
        {{2024, 2, 10}, 101, "正月", "初一"},
        {{2025, 1, 28}, 1229, "腊月", "廿九"},
        {{2050, 12, 31}, 1118, "冬月", "十八"},
        {{2051, 1, 1}, 0, "", ""},
        {{1900, 12, 31}, 0, "", ""},
        // The two corrected records.
        {{1989, 8, 1}, 630, "六月", "三十"},
        {{1989, 8, 2}, 701, "七月", "初一"},
        {{2013, 6, 7}, 429, "四月", "廿九"},
        {{2013, 6, 8}, 501, "五月", "初一"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(formatDate(r.date));
        const DayNumber d = toDayNumber(r.date);
        EXPECT_EQ(LunarDateCode(d), r.code);
        EXPECT_EQ(LunarMonthText(d), r.monthText);
        EXPECT_EQ(LunarDayText(d), r.dayText);
    }
}

TEST(DateCn, FestivalsTermsAndAnimals)
{
    struct Row {
        Ymd date;
        const char* lunarFestival;
        const char* term;
        const char* solarFestival;
    };
    const Row rows[] = {
        {{2024, 2, 9}, "除夕", "", ""},
        {{2024, 2, 10}, "春节", "", ""},
        {{2024, 2, 24}, "元宵节", "", ""},
        {{2025, 1, 28}, "除夕", "", ""}, // a 29-day 12th month
        {{2025, 1, 7}, "腊八节", "", ""},
        {{2024, 6, 10}, "端午节", "", ""},
        {{2024, 8, 10}, "七夕节", "", ""},
        {{2024, 9, 17}, "中秋节", "", ""},
        {{2024, 10, 11}, "重阳节", "", ""},
        {{2013, 6, 12}, "端午节", "", ""},
        {{2009, 6, 27}, "", "", ""}, // 闰五月初五: a leap month has no festival
        {{2024, 2, 4}, "", "立春", ""},
        {{2024, 12, 21}, "", "冬至", ""},
        {{2024, 1, 6}, "", "小寒", ""},
        {{2024, 1, 7}, "", "", ""},
        {{2024, 5, 12}, "", "", "母亲节"},
        {{2024, 5, 5}, "", "立夏", ""},
        {{2024, 6, 16}, "", "", "父亲节"},
        {{2024, 6, 9}, "", "", ""},
        {{2024, 11, 28}, "", "", "感恩节"},
        {{2024, 11, 21}, "", "", ""},
        {{2024, 10, 6}, "", "", "老人节"},
        {{2024, 2, 14}, "", "", "情人节"},
        {{2024, 12, 25}, "", "", "圣诞节"},
        {{2051, 1, 1}, "", "", "元旦节"}, // solar festivals are known in any year
        {{1900, 12, 25}, "", "", "圣诞节"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(formatDate(r.date));
        const DayNumber d = toDayNumber(r.date);
        EXPECT_EQ(LunarFestivalName(d), r.lunarFestival);
        EXPECT_EQ(SolarTermName(d), r.term);
        EXPECT_EQ(SolarFestivalName(r.date.day, d), r.solarFestival);
    }
    EXPECT_EQ(SolarFestivalName(31, day(2024, 6, 1)), ""); // June has no 31st
    EXPECT_EQ(SolarFestivalName(0, day(2024, 6, 1)), "");
    EXPECT_EQ(SolarTermIndex(2024, 2, 4), 3);
    EXPECT_EQ(SolarTermIndex(2024, 12, 21), 24);
    EXPECT_EQ(SolarTermIndex(2024, 13, 1), 0);
    EXPECT_EQ(SolarTermIndex(2051, 1, 5), 0);

    const std::pair<Ymd, const char*> animals[] = {
        {{2024, 2, 9}, "卯兔"},  {{2024, 2, 10}, "辰龙"}, {{1972, 6, 1}, "子鼠"}, {{1971, 6, 1}, "亥猪"},
        {{2034, 1, 1}, "丑牛"},  {{2020, 1, 24}, "亥猪"}, {{2020, 1, 25}, "子鼠"}, {{1900, 6, 1}, "子鼠"},
        {{2051, 1, 1}, "未羊"},
    };
    for (const auto& [date, animal] : animals)
        EXPECT_EQ(ZodiacOfDate(toDayNumber(date)), animal) << formatDate(date);
}

// The corrected solar-term bytes: each moves its term to the day the published calendars keep.
TEST(DateCn, CorrectedSolarTerms)
{
    const std::pair<Ymd, const char*> rows[] = {
        {{1904, 10, 9}, "寒露"},  {{1929, 10, 9}, "寒露"},  {{1929, 11, 23}, "小雪"}, {{1949, 8, 23}, "处暑"},
        {{1954, 10, 24}, "霜降"}, {{1962, 1, 20}, "大寒"},  {{1973, 2, 19}, "雨水"},  {{1976, 8, 23}, "处暑"},
        {{1981, 11, 7}, "立冬"},  {{1991, 5, 6}, "立夏"},   {{1995, 8, 23}, "处暑"},  {{2033, 7, 22}, "大暑"},
        {{2034, 8, 7}, "立秋"},   {{2049, 4, 4}, "清明"},   {{2050, 9, 7}, "白露"},
    };
    for (const auto& [date, term] : rows) {
        EXPECT_EQ(SolarTermName(toDayNumber(date)), term) << formatDate(date);
        // ...and only there within its month.
        for (int d = 1; d <= daysInMonth(date.year, date.month); ++d) {
            if (d != date.day) {
                EXPECT_NE(SolarTermName(day(date.year, date.month, d)), term) << formatDate(date) << " day " << d;
            }
        }
    }
}

TEST(DateCn, StarSignsAndDayOfYear)
{
    const std::pair<Ymd, const char*> rows[] = {
        {{2024, 1, 19}, "摩羯座"}, {{2024, 1, 20}, "水瓶座"}, {{2024, 4, 20}, "金牛座"},
        {{2024, 10, 23}, "天秤座"}, {{2024, 10, 24}, "天蝎座"}, {{2024, 12, 22}, "摩羯座"},
    };
    for (const auto& [date, sign] : rows)
        EXPECT_EQ(StarSignOfDate(toDayNumber(date)), sign) << formatDate(date);
    for (int y = 1990; y <= 2030; ++y)
        EXPECT_EQ(StarSignOfDate(day(y, 8, 23)), "处女座");
    EXPECT_EQ(StarSignOfDay(20, day(2024, 1, 1)), "水瓶座");
    EXPECT_EQ(DayOfYearNumber(day(2024, 1, 1)), 1);
    EXPECT_EQ(DayOfYearNumber(day(2024, 3, 1)), 61);
    EXPECT_EQ(DayOfYearNumber(day(2023, 12, 31)), 365);
}

// Day by day over the whole range: each code is the next lunar day or day 1 of the next month (or
// of the leap month after it); the animal turns only on 正月初一.
TEST(DateCn, SweepWalksWithoutGaps)
{
    int prev = LunarDateCode(day(1901, 1, 1));
    int prevAnimal = -1;
    for (DayNumber d = day(1901, 1, 2); d <= day(2050, 12, 31); ++d) {
        const int code = LunarDateCode(d);
        const int pm = prev / 100, pd = std::abs(prev) % 100;
        const int m = code / 100, dd = std::abs(code) % 100;
        bool step = false;
        if (dd == pd + 1) {
            step = m == pm;
        } else if (dd == 1) {
            const int next = std::abs(pm) % 12 + 1;
            step = (pd == 29 || pd == 30) && (m == next || (pm > 0 && m == -pm));
        }
        if (!step)
            FAIL() << formatDate(d) << ": " << prev << " then " << code;
        const std::string animal = ZodiacOfDate(d);
        const int a = static_cast<int>(std::find(ZodiacNames.begin(), ZodiacNames.end(), animal) - ZodiacNames.begin());
        if (prevAnimal >= 0 && a != prevAnimal && !(code == 101 && a == (prevAnimal + 1) % 12))
            FAIL() << formatDate(d) << ": animal " << animal;
        if (code == 101 && prevAnimal >= 0 && a == prevAnimal)
            FAIL() << formatDate(d) << ": animal did not turn";
        prevAnimal = a;
        prev = code;
    }
}

// The perpetual calendar's library and the name analysis's calendar come from different tables; they
// agree on every day of 1901..2050 except two month boundaries on which their sources differ
// (1906: the 4th month begins 04-23 or 04-24; 1914: the 10th month begins 11-17 or 11-18). A slip in
// either table shows up here.
TEST(DateCn, AgreesWithTheNameAnalysisCalendar)
{
    int differing = 0;
    for (DayNumber d = day(1901, 1, 1); d <= day(2050, 12, 31); ++d) {
        const LunarDate l = SolarToLunar(d);
        const int expected = l.isLeap ? -(l.month * 100 + l.day) : l.month * 100 + l.day;
        if (LunarDateCode(d) == expected)
            continue;
        const bool known = (d >= day(1906, 4, 23) && d <= day(1906, 5, 22)) ||
                           (d >= day(1914, 11, 17) && d <= day(1914, 12, 16));
        if (!known)
            ADD_FAILURE() << formatDate(d) << ": " << LunarDateCode(d) << " vs " << expected;
        ++differing;
    }
    EXPECT_EQ(differing, 60);
}

// A month asked for by its numbers: the window's grid within the library's years, else the reason
// (outside them every lunar cell would be blank).
TEST(MonthGrid, AskedForByNumbers)
{
    const Outcome<MonthGrid> feb = monthGridOf(2015, 2, 31);
    ASSERT_TRUE(feb);
    EXPECT_EQ(feb->highlightDay, 28); // clamped as the window clamps it
    EXPECT_EQ(feb->cell(1).lunarText, "十三");
    EXPECT_TRUE(monthGridOf(1901, 1, 1));
    EXPECT_TRUE(monthGridOf(2050, 12, 31));
    const struct {
        int y, m, d;
        const char* message;
    } refusals[] = {
        {2051, 1, 1, "万年历只收录1901年至2050年，没有2051年的月历"},
        {1900, 12, 1, "万年历只收录1901年至2050年，没有1900年的月历"},
        {6, 2, 1, "万年历只收录1901年至2050年，没有6年的月历"},
        {2024, 13, 1, "没有13月，月份是1至12"},
        {2024, 0, 1, "没有0月，月份是1至12"},
        {2024, 2, 32, "没有32日，日子是1至31"},
        {2024, 2, 0, "没有0日，日子是1至31"},
    };
    for (const auto& r : refusals) {
        const Outcome<MonthGrid> o = monthGridOf(r.y, r.m, r.d);
        ASSERT_FALSE(o) << r.message;
        EXPECT_EQ(o.reason().message, r.message);
    }
}
