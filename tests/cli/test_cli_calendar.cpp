// The calendar commands of yavname-cli, end to end.
#include "cli/clirunner.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace yav::test;

TEST(CliCalendar, Outputs)
{
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"lunar", "2023-03-22", "2000-02-04", "1900-01-31"},
         "2023-03-22\t2023\t2\t1\t1\t癸卯(兔年)闰二月初一\t\n"
         "2000-02-04\t1999\t12\t29\t0\t己卯(兔年)十二月廿九\t立春\n"
         "1900-01-31\t1900\t1\t1\t0\t庚子(鼠年)一月初一\t\n"},
        {{"lunar", "--from", "2100-12-30", "--to", "2100-12-31"},
         "2100-12-30\t2100\t11\t30\t0\t庚申(猴年)十一月三十\t\n"
         "2100-12-31\t2100\t12\t1\t0\t庚申(猴年)十二月初一\t\n"},
        {{"solar", "2023", "2", "1", "--leap"}, "2023-03-22\n"},
        {{"solar", "2099", "12", "30"}, "2100-02-08\n"},
        {{"term", "2000", "2"}, "2000-02-04 19:08:37.470\n"},
        {{"term", "2024", "2"}, "2024-02-04 14:39:00.863\n"},
        {{"datecn", "2024-02-09", "2034-01-01"},
         "2024-02-09\t1230\t腊月\t三十\t除夕\t\t\t卯兔\t水瓶座\n"
         "2034-01-01\t-1111\t闰冬\t十一\t\t\t元旦节\t丑牛\t摩羯座\n"},
        {{"datecn", "--from", "2024-02-03", "--to", "2024-02-04"},
         "2024-02-03\t1224\t腊月\t廿四\t\t\t\t卯兔\t水瓶座\n"
         "2024-02-04\t1225\t腊月\t廿五\t\t立春\t\t卯兔\t水瓶座\n"},
        {{"starsign", "2010-04-20", "2010-04-21", "2010-12-21"}, "[白羊座]\n[金牛座 ]\n[射手座]\n"},
    };
    for (const auto& c : cases) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 0) << c.args[0] << " " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0];
    }
}

TEST(CliCalendar, MonthGrid)
{
    // February 2015 begins on a Sunday; the highlighted day ends its line with *.
    auto r = runCli({"month", "2015", "2", "--day", "31"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "1\t1\t十三\t#004000\n");
    EXPECT_NE(r.out.find("\n19\t19\t春节\t#FF8000\n"), std::string::npos);
    // The 31st is clamped to the 28th; then the animal and star-sign labels.
    const std::string tail = "\n28\t28\t初十\t#004000\t*\n未羊\t双鱼座\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 28 + 1);

    r = runCli({"month", "2024", "3", "--day", "10"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\n15\t10\t二月\t#FF0000\t*\n"), std::string::npos) << r.out;
}

TEST(CliCalendar, WholeRange)
{
    const auto r = runCli({"lunar", "--from", "1900-01-31", "--to", "2100-12-31"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 73384);
}

TEST(CliCalendar, Errors)
{
    struct Case {
        std::vector<std::string> args;
        std::string errPart;
    } cases[] = {
        {{"lunar"}, "no date given"},
        {{"lunar", "2023/02/01"}, "not a date"},
        {{"lunar", "2023-2-1x"}, "not a date"},
        {{"lunar", "--from", "2024-01-02"}, "both --from and --to"},
        {{"lunar", "2024-01-01", "--from", "2024-01-01", "--to", "2024-01-02"}, "both --from and --to"},
        {{"solar", "2023", "2"}, "lunar year, month and day"},
        {{"solar", "2023", "x", "1"}, "not a whole number"},
        {{"starsign", "tomorrow"}, "not a date"},
        {{"month", "2024", "x"}, "not a whole number"},
    };
    for (const auto& c : cases) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 2) << c.args[0];
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// A value the calendars have no answer for is an error (exit 1), never an empty or zero line.
TEST(CliCalendar, ValuesWithoutAnswer)
{
    struct Case {
        std::vector<std::string> args;
        std::string errPart;
    } cases[] = {
        {{"lunar", "2023-02-30"}, "DATE is not a day of the calendar: 2023-02-30"},
        {{"starsign", "2024-13-01"}, "is not a day of the calendar"},
        {{"datecn", "0000-01-01"}, "is not a day of the calendar"},
        {{"lunar", "--from", "2024-01-02", "--to", "2024-01-01"}, "--from lies after --to"},
        {{"lunar", "1899-12-31"}, "outside the lunar calendar"},
        {{"lunar", "2023-01-01", "1900-01-30"}, "1900-01-30 lies outside"},
        {{"lunar", "2101-01-01"}, "spans 1900-01-31 to 2100-12-31"},
        {{"lunar", "--from", "0001-01-01", "--to", "9999-12-31"}, "0001-01-01 lies outside"},
        {{"lunar", "--from", "2100-12-30", "--to", "2101-01-01"}, "2101-01-01 lies outside"},
        {{"datecn", "2051-01-01"}, "outside the perpetual calendar"},
        {{"datecn", "--from", "1900-12-31", "--to", "1901-01-02"}, "spans 1901-01-01 to 2050-12-31"},
        {{"solar", "2023", "13", "1"}, "no such lunar date"},
        {{"solar", "2000", "0", "1"}, "no such lunar date"},
        {{"solar", "2000", "1", "0"}, "no such lunar date"},
        {{"solar", "2000", "0", "0", "--leap"}, "(leap month)"},
        {{"solar", "2024", "1", "1", "--leap"}, "no such lunar date"},
        {{"solar", "2023", "3", "1", "--leap"}, "no such lunar date"},
        {{"solar", "1900", "1", "1"}, "1901 to 2099"},
        {{"term", "2024", "24"}, "INDEX must lie in 0..23"},
        {{"term", "0", "1"}, "YEAR must lie in 1..9999"},
        {{"month", "2024", "13"}, "没有13月，月份是1至12"},
        {{"month", "2024", "0"}, "没有0月"},
        {{"month", "2024", "2", "--day", "32"}, "没有32日"},
        // Outside the Chinese date library every lunar cell would be blank.
        {{"month", "2051", "1"}, "万年历只收录1901年至2050年，没有2051年的月历"},
        {{"month", "6", "2"}, "没有6年的月历"},
    };
    for (const auto& c : cases) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.args[1];
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// A long range is written as it goes; the whole span of the perpetual calendar comes out whole.
TEST(CliCalendar, LongRangeStreamsEveryLine)
{
    const auto r = runCli({"--gbk", "datecn", "--from", "1901-01-01", "--to", "2050-12-31"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 54787);
    EXPECT_EQ(r.out.substr(0, 11), "1901-01-01\t");
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1, 11), "2050-12-31\t");
}
