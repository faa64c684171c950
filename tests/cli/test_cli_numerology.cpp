/*
 * Checks the analyse, grids and number commands end to end, mostly on the fixture data. Analyse is
 * checked line by line on solar and lunar input, on births in the future, and on a table of bad
 * options whose exit status separates unreadable input (2) from input that has no answer (1).
 * Grids and number are checked as a table of status and, where given, the exact standard output.
 * The age in the analyse report is computed from today's date, so the expected text is built when
 * the test runs.
 */
#include "cli/clirunner.h"
#include "core/dates.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

using namespace yav::test;

namespace {
// Splits on newlines and keeps only terminated lines, so "a\nb" gives just "a" and a trailing
// newline adds no empty entry.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(text.substr(start, nl - start));
    return out;
}
} // namespace

TEST(CliNumerology, Analyse)
{
    // The expected age is the current year minus the birth year; run in 2030 it is 30, so the test
    // does not go stale.
    const int year = yav::toYmd(yav::today()).year;
    auto r = runCli(withFixture({"analyse", "王", "安家", "--year", "2000", "--month", "2", "--day", "5", "--hour", "10",
                                 "--minute", "05"}));
    ASSERT_EQ(r.status, 0) << r.err;
    auto out = lines(r.out);
    // The report has 40 lines, so index 39 is its closing line.
    ASSERT_EQ(out.size(), 40u);
    EXPECT_EQ(out[0], "王安家,您今年:" + std::to_string(year - 2000) + "岁");
    EXPECT_EQ(out[1], "您出生公历: 2000年02月05日10点05分");
    EXPECT_EQ(out[5], "综合评分: 95分");
    EXPECT_EQ(out[39], "<-----------------------以上分析内容只作参考----------------------------->");

    // A lunar entry; the minute is 00 when not given.
    r = runCli(withFixture({"analyse", "王", "明", "--calendar", "lunar", "--year", "2023", "--month", "2", "--day", "1",
                            "--hour", "23", "--sex", "女"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // Lunar 2023, month 2, day 1 becomes 20 February 2023 in the solar calendar.
    EXPECT_EQ(lines(r.out)[1], "您出生公历: 2023年02月20日23点00分");
    // A birth planned ahead has no age yet.
    r = runCli(withFixture({"analyse", "王", "明", "--year", std::to_string(year + 1), "--month", "1", "--day", "1",
                            "--hour", "0"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out)[0], "王明,尚未出生");

    // One row holds the options added after the name, the expected status and a piece of standard
    // error. "--hour 24" is a number out of range (status 1), while "--hour x" is not a number at
    // all (status 2).
    struct Bad {
        std::vector<std::string> args;
        int status;
        std::string errPart;
    } bad[] = {
        // The windows' defaults (1980-01-01, 子 0) are not assumed.
        {{}, 2, "missing --year, --month, --day, --hour"},
        {{"--year", "2000", "--month", "1", "--day", "1"}, 2, "missing --hour"},
        {{"--hour", "24"}, 1, "出生小时“24”"},
        {{"--hour", "-1"}, 1, "出生小时“-1”"},
        {{"--hour", "x"}, 2, "--hour"},
        {{"--minute", "99"}, 1, "出生分钟“99”"},
        {{"--minute", "5m"}, 2, "--minute"},
        {{"--calendar", "lunar", "--month", "0"}, 1, "农历1980年0月1日不存在"},
        {{"--calendar", "moon"}, 2, "--calendar"},
        {{"--sex", "x"}, 2, "--sex"},
        {{"--month", "2", "--day", "30"}, 1, "不是有效的日期"},
        {{"--year", "y1980"}, 2, "--year"},
    };
    for (const auto& b : bad) {
        // The options given later win over the defaults of this table.
        std::vector<std::string> args = {"analyse", "王", "明"};
        // Rows that test a missing option (status 2 with "missing") get no defaults, so they show
        // exactly which options are required. Every other row gets a full date, e.g.
        // {"--hour","24"} runs with "--hour 0 --hour 24" and fails on 24.
        if (b.status != 2 || b.errPart.rfind("missing", 0) != 0)
            args.insert(args.end(), {"--year", "1980", "--month", "1", "--day", "1", "--hour", "0"});
        args.insert(args.end(), b.args.begin(), b.args.end());
        r = runCli(withFixture(args));
        EXPECT_EQ(r.status, b.status) << r.err;
        EXPECT_NE(r.err.find(b.errPart), std::string::npos) << r.err;
    }
    // A blank given name, a family name outside the character table and a quote in the given name
    // are all read but give status 1.
    for (const auto& names : std::vector<std::pair<std::string, std::string>>{{"王", " "}, {"a", "子涵"}, {"王", "明'"}}) {
        r = runCli(withFixture({"analyse", names.first, names.second, "--year", "2000", "--month", "1", "--day", "1",
                                "--hour", "0"}));
        EXPECT_EQ(r.status, 1) << names.first << names.second;
    }
    // The given name is required, so a lone family name is a usage error.
    EXPECT_EQ(runCli(withFixture({"analyse", "王"})).status, 2);
}

TEST(CliNumerology, GridsAndNumbers)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    } cases[] = {
        {{"grids", "王", "安家"}, 0, "5\t10\t16\t20\t11\t土水土\t64\t95\n"},
        {{"grids", "王", "国安"}, 0, "5\t15\t17\t21\t7\t土土金\t98.5\t0\n"},
        {{"grids", "欧阳", "明"}, 0, "32\t25\t9\t40\t16\t木土水\t70\t88\n"},
        {{"grids", "王", "明明明"}, 1, ""},
        {{"grids", "a", "明"}, 1, ""},
        {{"grids", "王", "明'"}, 1, ""},
        {{"grids", "王", "😀"}, 1, ""},
        {{"number", "81"}, 0, ""},
        {{"number", "-5"}, 1, ""},
        {{"number", "99999999999999999999"}, 1, ""},
        {{"number", "12a"}, 2, ""},
    };
    // Failing rows check only the status; rows that succeed check the whole tab-separated line.
    // The 20-digit number is read but refused with 1, unlike "12a", which cannot be read (2).
    for (const auto& c : cases) {
        auto r = runCli(withFixture(c.args));
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1] << " " << r.err;
        if (!c.out.empty()) {
            EXPECT_EQ(r.out, c.out) << c.args[1];
        }
    }
    // This call runs without the fixture, on the program's own data; only the start of the reading
    // for 162 is pinned.
    auto r = runCli({"number", "162"});
    EXPECT_EQ(r.out.rfind("大展鸿图，信用得固，名利双收，可获成功|吉|主人性格类型：[做事喜好凭直觉型]", 0), 0u) << r.out;
}
