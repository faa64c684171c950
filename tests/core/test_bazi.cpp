// The birth chart: worked charts, the fixed year and month changes, the hour 23, the start age
// around sectional-term days, hidden stems, luck pillars, the element count, the date check, and a
// sweep of every day 1901-2099 against a second formulation of the cycle arithmetic.
#include "chart/bazi.h"
#include "calendar/hxCalendar.h"
#include "core/dates.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace yav;

namespace {

std::string pillars(const BirthChart& c)
{
    return c.yearPillar() + " " + c.monthPillar() + " " + c.dayPillar() + " " + c.hourPillar();
}

BirthChart chartOf(int y, int m, int d, int h, const char* sex = "男")
{
    const auto c = ComputeBirthPillars(y, m, d, h, sex);
    EXPECT_TRUE(c.has_value()) << y << "-" << m << "-" << d << " " << h;
    return c.value_or(BirthChart{});
}

} // namespace

TEST(BirthChart, WorkedCharts)
{
    const struct {
        int y, m, d, h;
        const char* sex;
        const char* pillars;
        bool backward;
        int startAge;
    } cases[] = {
        {2000, 1, 1, 0, "男", "己卯 丙子 戊午 壬子", true, 9}, // 大雪 1999-12-07 lies 25 days back
        {1984, 2, 4, 23, "男", "甲子 丙寅 戊辰 壬子", false, 10},
        {1984, 2, 3, 0, "男", "癸亥 乙丑 丁卯 庚子", true, 10},
        {2010, 12, 31, 13, "女", "庚寅 戊子 乙卯 癸未", true, 8},
        {1900, 2, 20, 0, "女", "庚子 戊寅 甲子 甲子", true, 6},  // 立春 1900-02-04 lies 16 days back
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(std::to_string(t.y) + "-" + std::to_string(t.m) + "-" + std::to_string(t.d));
        const BirthChart c = chartOf(t.y, t.m, t.d, t.h, t.sex);
        EXPECT_EQ(pillars(c), t.pillars);
        EXPECT_EQ(c.backward, t.backward);
        EXPECT_EQ(c.startAge, t.startAge);
        EXPECT_EQ(c.startAgeText, std::to_string(t.startAge));
    }
    const BirthChart c = chartOf(2000, 1, 1, 0);
    EXPECT_EQ(c.luckPillars, "丙子   乙亥   甲戌   癸酉   壬申   辛未   庚午   己巳   戊辰   丁卯");
    EXPECT_EQ(c.conception, "丁卯 ");
    EXPECT_EQ(c.hiddenYear, "乙"); // the next sectional term, 小寒 2000-01-06, lies in lunar 1999 (卯)
    EXPECT_EQ(c.hiddenMonth, "癸辛己"); // January is 丑, whatever the day
    EXPECT_EQ(c.hiddenDay, "己丁");
    EXPECT_EQ(c.hiddenHour, "癸");
}

TEST(BirthChart, HourTwentyThreeStaysOnItsDay)
{
    for (const auto& [y, m, d] : {std::tuple{1984, 2, 4}, {2024, 6, 30}, {1999, 12, 31}}) {
        const BirthChart late = chartOf(y, m, d, 23), early = chartOf(y, m, d, 0);
        EXPECT_EQ(late.dayPillar(), early.dayPillar());
        EXPECT_EQ(late.hourPillar(), early.hourPillar());
        EXPECT_EQ(late.hourBranchIndex, 0);
    }
    // The branches of the clock hours: 1 and 2 丑 … 21 and 22 亥.
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(chartOf(2000, 1, 1, h).hourBranchIndex, ((h + 1) / 2) % 12) << h;
}

TEST(BirthChart, CyclePositionsBeforeTheFirstJiaziDay)
{
    EXPECT_EQ(chartOf(1900, 2, 20, 0).dayPillar(), "甲子");
    EXPECT_EQ(chartOf(1900, 2, 19, 0).dayPillar(), "癸亥");
    EXPECT_EQ(chartOf(1900, 1, 1, 0).dayPillar(), "甲戌"); // 50 days before 甲子
}

TEST(BirthChart, SectionalTermDayItselfNeverCounts)
{
    ASSERT_EQ(SolarTermOn(toDayNumber(2000, 2, 4)), "立春");
    // Forward: the next term is 惊蛰 2000-03-05, 30 days on. Backward: 小寒 2000-01-06, 29 back.
    const BirthChart forward = chartOf(2000, 2, 4, 12, "男");
    EXPECT_FALSE(forward.backward);
    EXPECT_EQ(forward.startAge, 10);
    const BirthChart backward = chartOf(2000, 2, 4, 12, "女");
    EXPECT_TRUE(backward.backward);
    EXPECT_EQ(backward.startAge, 10);
    // A day after a term: one day back gives the smallest age.
    const BirthChart next = chartOf(2000, 2, 5, 12, "女");
    EXPECT_EQ(next.startAge, 1);
    // Three days give 1, four give 2.
    EXPECT_EQ(chartOf(2000, 3, 2, 0, "男").startAge, 1);
    EXPECT_EQ(chartOf(2000, 3, 1, 0, "男").startAge, 2);
}

TEST(BirthChart, HiddenMonthFollowsTheSolarMonthAlone)
{
    const BirthChart c = chartOf(2021, 2, 1, 8);
    EXPECT_EQ(c.monthBranch, "丑");
    EXPECT_EQ(c.hiddenMonth, "甲丙戊"); // 寅
    // Between the lunar New Year and 立春 the year's hidden stems follow the lunar year.
    const BirthChart lny = chartOf(2023, 1, 25, 8); // lunar 2023 (卯) began on 01-22
    EXPECT_EQ(lny.yearBranch, "寅");
    EXPECT_EQ(lny.hiddenYear, "乙");
}

TEST(BirthChart, LuckPillarsBothWays)
{
    const BirthChart fwd = chartOf(1984, 2, 4, 23, "男");
    EXPECT_EQ(fwd.luckPillars.substr(0, fwd.monthPillar().size()), fwd.monthPillar());
    EXPECT_EQ(fwd.luckPillars, "丙寅   丁卯   戊辰   己巳   庚午   辛未   壬申   癸酉   甲戌   乙亥");
    const BirthChart back = chartOf(1984, 2, 4, 23, "女");
    EXPECT_EQ(back.luckPillars, "丙寅   乙丑   甲子   癸亥   壬戌   辛酉   庚申   己未   戊午   丁巳");
    // Sex other than 男 counts as female.
    EXPECT_TRUE(chartOf(1984, 2, 4, 23, "").backward);
}

TEST(BirthChart, DateCheck)
{
    EXPECT_TRUE(ComputeBirthPillars(2008, 2, 29, 0, "男"));
    EXPECT_FALSE(ComputeBirthPillars(2100, 2, 29, 0, "男"));
    EXPECT_FALSE(ComputeBirthPillars(2023, 2, 30, 0, "男"));
    EXPECT_FALSE(ComputeBirthPillars(2023, 4, 31, 0, "男"));
    // Days past the end of a 31-day month and impossible months or hours are refused too.
    EXPECT_FALSE(ComputeBirthPillars(2023, 1, 32, 0, "男"));
    EXPECT_FALSE(ComputeBirthPillars(2023, 13, 1, 0, "男"));
    EXPECT_FALSE(ComputeBirthPillars(2023, 1, 0, 0, "男"));
    EXPECT_FALSE(ComputeBirthPillars(2023, 1, 1, 24, "男"));
    EXPECT_FALSE(ComputeBirthPillars(2023, 1, 1, -1, "男"));

    // Asked for by itself, a chart is refused with the reason; the days are the lunar calendar's.
    const struct {
        int y, m, d, h;
        const char* sex;
        const char* message; // empty: a chart
    } asked[] = {
        {2010, 12, 22, 23, "男", ""},
        {1900, 1, 31, 0, "女", ""},
        {2100, 12, 31, 23, "男", ""},
        {2010, 12, 22, 23, "x", "性别“x”不对，请选择男或女!"},
        {2010, 12, 22, 23, "", "性别“”不对，请选择男或女!"},
        {2023, 2, 30, 1, "男", "公历2023年2月30日不是有效的日期，请重新输入出生日期!"},
        {1900, 1, 30, 1, "男", "出生日期1900-01-30超出农历的换算范围（1900-01-31至2100-12-31），请重新输入出生日期!"},
        {2101, 1, 1, 1, "男", "出生日期2101-01-01超出农历的换算范围（1900-01-31至2100-12-31），请重新输入出生日期!"},
        {5, 2, 3, 1, "男", "出生日期0005-02-03超出农历的换算范围（1900-01-31至2100-12-31），请重新输入出生日期!"},
        {2010, 12, 22, 24, "男", "出生小时“24”不在0至23点之间，请重新输入出生小时!"},
    };
    for (const auto& a : asked) {
        const Outcome<BirthChart> c = birthPillars(a.y, a.m, a.d, a.h, a.sex);
        EXPECT_EQ(c ? std::string() : c.reason().message, a.message) << a.y << "-" << a.m << "-" << a.d;
    }
    EXPECT_EQ(birthPillars(1984, 2, 4, 23, "男").value().yearPillar(), chartOf(1984, 2, 4, 23).yearPillar());

    EXPECT_TRUE(IsSectionalTerm("立春"));
    EXPECT_TRUE(IsSectionalTerm("小寒"));
    EXPECT_FALSE(IsSectionalTerm("冬至"));
    EXPECT_FALSE(IsSectionalTerm(" 立春"));
}

TEST(BirthChart, ElementCount)
{
    const struct {
        const char* line;
        const char* favourable;
        const char* text;
    } cases[] = {
        {"金金   木火   火火   土土", "水", "金:占2个 25, 木:占1个 12.5, 水:占0个 0, 火:占3个 37.5, 土:占2个 25."},
        {"金金   木木   水火   土土", "水火", "金:占2个 25, 木:占2个 25, 水:占1个 12.5, 火:占1个 12.5, 土:占2个 25."},
        {"金金   金金   金金   金金", "木水火土", "金:占8个 100, 木:占0个 0, 水:占0个 0, 火:占0个 0, 土:占0个 0."},
        {"金木   水火   土金   木水", "火土", "金:占2个 25, 木:占2个 25, 水:占2个 25, 火:占1个 12.5, 土:占1个 12.5."},
    };
    for (const auto& t : cases) {
        const ElementCount r = CountElements(t.line);
        EXPECT_EQ(r.favourable, t.favourable) << t.line;
        EXPECT_EQ(r.countText, t.text) << t.line;
    }
    // A lookup that gave nothing shifts the line; what lands on the positions is counted.
    EXPECT_EQ(CountElements("").favourable, "金木水火土");
}

TEST(BirthChart, ShortestNumbers)
{
    EXPECT_EQ(shortestNumber(37.5), "37.5");
    EXPECT_EQ(shortestNumber(100), "100");
    EXPECT_EQ(shortestNumber(0), "0");
    EXPECT_EQ(shortestNumber(1.2 + 0.6 + 1.6 + 0.9), "4.3");
}

// Every day 1901-2099 at two hours, both directions, against a second formulation: the day cycle
// in closed form from the day of the year, the month by its start day within the solar month,
// the month stem by the 五虎遁 rule, the start age from the instants of the sectional terms
// (even term indexes), and the lunar year of the next term from the lunar New Year days.
TEST(BirthChart, SweepAgainstSecondFormulation)
{
    static constexpr int StartDay[13] = {0, 6, 4, 6, 5, 5, 6, 7, 8, 8, 8, 7, 8};
    static constexpr int TigerMonthStem[5] = {2, 4, 6, 8, 0};
    std::vector<DayNumber> terms;
    for (int y = 1900; y <= 2100; ++y)
        for (int n = 0; n < 24; n += 2)
            terms.push_back(datePart(SolarTermTime(y, n)));
    std::sort(terms.begin(), terms.end());
    std::vector<DayNumber> newYears;
    for (int y = 1901; y <= 2099; ++y)
        newYears.push_back(LunarToSolar(LunarDate{y, 1, 1, false}));

    int checked = 0;
    for (DayNumber n = toDayNumber(1901, 1, 1); n <= toDayNumber(2099, 12, 31); ++n) {
        const Ymd v = toYmd(n);
        const int F = v.year - 1, D = dayOfYear(n);
        const int cycle = (5 * F + F / 4 - F / 100 + F / 400 + D + 6014) % 60;
        const int chartYear = v.month * 100 + v.day >= 204 ? v.year : v.year - 1;
        const int ys = (chartYear - 4) % 10, yb = (chartYear - 4) % 12;
        const int mb = v.day >= StartDay[v.month] ? v.month % 12 : (v.month + 11) % 12;
        const int ms = (TigerMonthStem[ys % 5] + (mb + 10) % 12) % 10;

        const auto after = std::upper_bound(terms.begin(), terms.end(), n);
        const auto before = std::lower_bound(terms.begin(), terms.end(), n) - 1;
        const int lunarYear = 1900 + static_cast<int>(std::upper_bound(newYears.begin(), newYears.end(), *after)
                                                      - newYears.begin());
        for (const auto& [hour, sex] : {std::pair{0, "男"}, std::pair{13, "女"}}) {
            const auto c = ComputeBirthPillars(v.year, v.month, v.day, hour, sex);
            ASSERT_TRUE(c) << formatDate(n);
            const int hb = ((hour + 1) / 2) % 12;
            const bool backward = (ys % 2 == 1) == (sex == std::string("男"));
            const int distance = backward ? n - *before : *after - n;
            ASSERT_LE(distance, 32) << formatDate(n);
            const std::string want = std::string(StemNames[ys]) + std::string(BranchNames[yb]) + " "
                                     + std::string(StemNames[ms]) + std::string(BranchNames[mb]) + " "
                                     + std::string(StemNames[cycle % 10]) + std::string(BranchNames[cycle % 12]) + " "
                                     + std::string(StemNames[(2 * (cycle % 10) + hb) % 10]) + std::string(BranchNames[hb]);
            ASSERT_EQ(pillars(*c), want) << formatDate(n) << " " << hour;
            ASSERT_EQ(c->backward, backward) << formatDate(n);
            ASSERT_EQ(c->startAge, (distance + 2) / 3) << formatDate(n) << " " << sex;
            ASSERT_EQ(c->hiddenYear, HiddenStems[static_cast<std::size_t>((lunarYear - 4) % 12)]) << formatDate(n);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2 * (toDayNumber(2099, 12, 31) - toDayNumber(1901, 1, 1) + 1));
}

// The luck texts that need Tgcode.dll, from the fixture.
TEST(BirthChart, LuckTextsFromTheDatabase)
{
    const auto c = ComputeBirthChart(test::fixtures(), 2000, 1, 1, 0, "男");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->luckNayin, "纳音：涧下水 山头火 山头火 剑锋金 剑锋金 路旁土 路旁土 大林木 大林木 炉中火 ");
    EXPECT_EQ(c->luckGods, "十神：偏印   正官   七杀   正财   偏财   伤官   食神   劫财   比肩   正印   ");
    // Without the database the pillars stand and the looked-up parts are empty.
    const auto bare = ComputeBirthChart(db::Databases("/nonexistent"), 2000, 1, 1, 0, "男");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->luckPillars, c->luckPillars);
    EXPECT_EQ(bare->luckNayin, "纳音：          ");
    EXPECT_EQ(bare->luckGods, "十神：                              ");
}
