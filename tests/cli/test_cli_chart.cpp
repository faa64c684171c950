// The birth-chart commands of yavname-cli, end to end, on the build's databases.
#include "cli/clirunner.h"

#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

using namespace yav::test;

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The tool with standard input fed from a text.
CliResult runCliWithInput(const std::vector<std::string>& args, const std::string& input)
{
    return runCli(args, &input);
}

} // namespace

TEST(CliChart, ReportLines)
{
    const auto r = runCli({"chart", "王", "--sex", "男", "--calendar", "solar", "--year", "2000", "--month", "01",
                           "--day", "1", "--hour", "0", "--minute", "01"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 69u);
    EXPECT_EQ(lines[0], "姓氏：王");
    EXPECT_EQ(lines[2], "您出生公历：2000年01月01日0点01分");
    EXPECT_EQ(lines[3], "农历：己卯(兔年)十一月廿五");
    EXPECT_EQ(lines[8], "起运：9岁");
    EXPECT_EQ(lines[10], "八字：己卯   丙子   戊午   壬子");
    EXPECT_EQ(lines[18], "大运：丙子   乙亥   甲戌   癸酉   壬申   辛未   庚午   己巳   戊辰   丁卯");
    EXPECT_EQ(lines[19], "      1-8岁   9岁   19岁   29岁   39岁   49岁   59岁   69岁   79岁   89岁");
    // 己卯 1.9 + month 11 0.9 + day 25 1.5 + 子 1.6.
    EXPECT_EQ(lines[60], "你的骨重为：5两9钱");
    EXPECT_EQ(lines.back(), "<-----------------------以上内容只作参考----------------------------->");

    // Lunar input and the hour 23.
    const auto lunar = runCli({"chart", "李", "--sex", "女", "--calendar", "lunar", "--year", "2010", "--month", "11",
                               "--day", "17", "--hour", "23"});
    ASSERT_EQ(lunar.status, 0) << lunar.err;
    EXPECT_EQ(linesOf(lunar.out)[2], "您出生公历：2010年12月22日23点00分");
}

TEST(CliChart, WrongInputGivesTheWindowsMessage)
{
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"chart", " ", "--year", "2000", "--month", "1", "--day", "1", "--hour", "0"}, "姓不能为空!"},
        {{"chart", "王", "--year", "2023", "--month", "2", "--day", "30", "--hour", "0"},
         "公历2023年2月30日不是有效的日期，请重新选择出生日期!"},
        {{"chart", "王", "--calendar", "lunar", "--year", "2100", "--month", "1", "--day", "1", "--hour", "0"},
         "农历2100年1月1日不存在，或不在农历1901年至2099年之间，请重新选择出生日期!"},
        {{"chart", "王", "--year", "2000", "--month", "1", "--day", "1", "--hour", "24"},
         "出生小时“24”无法识别，请从列表中选择出生小时!"},
        {{"chart", "王", "--year", "2010", "--month", "12", "--day", "22", "--hour", "23", "--minute", "99"},
         "出生分钟“99”不对，请选择00至59之间的分钟!"},
        {{"chart", "王", "--year", "2010", "--month", "12", "--day", "22", "--hour", "23", "--minute", "-1"},
         "出生分钟“-1”不对"},
    };
    for (const auto& c : cases) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(runCli({"chart", "王", "--sex", "x", "--year", "2000"}).status, 2);
    // The windows' defaults are never assumed: the birth date and hour are asked for.
    const auto missing = runCli({"chart", "王", "--month", "1", "--day", "1"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("missing --year, --hour"), std::string::npos) << missing.err;
    EXPECT_EQ(runCli({"chart", "王", "--year", "2010", "--month", "12", "--day", "22", "--hour", "23", "--minute", "%s%n"})
                  .status,
              2);

    // A birth planned ahead has no age yet, never a negative one.
    const auto ahead = runCli({"chart", "王", "--year", "2100", "--month", "12", "--day", "31", "--hour", "23"});
    ASSERT_EQ(ahead.status, 0) << ahead.err;
    EXPECT_EQ(linesOf(ahead.out)[1], "年龄：尚未出生");
}

TEST(CliChart, PillarsOneAndMany)
{
    const auto one = runCli({"pillars", "1984-02-04", "23", "男"});
    EXPECT_EQ(one.status, 0);
    EXPECT_EQ(one.out, "1984-02-04\t23\t男\t甲子\t丙寅\t戊辰\t壬子\t丁巳\tF\t10\t癸\t甲丙戊\t乙戊癸\t癸\t"
                       "丙寅   丁卯   戊辰   己巳   庚午   辛未   壬申   癸酉   甲戌   乙亥\n");
    const auto many = runCliWithInput({"pillars", "-"}, "2023-02-30 0 男\n2010-12-31 13 女\n\n2008-02-29 5 女\nxx 1 男\n");
    EXPECT_EQ(many.status, 0);
    const auto lines = linesOf(many.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "2023-02-30\t0\t男\tinvalid");
    EXPECT_EQ(lines[1].substr(0, lines[1].find("\tB\t")), "2010-12-31\t13\t女\t庚寅\t戊子\t乙卯\t癸未\t己卯");
    EXPECT_NE(lines[2].find("\t"), std::string::npos);
    EXPECT_EQ(lines[2].find("invalid"), std::string::npos);
    EXPECT_EQ(lines[3], "xx\t1\t男\tinvalid");

    // A line that is not DATE HOUR SEX gets its own answer and the reading goes on.
    const auto bad = runCliWithInput({"pillars", "-"}, "2010-12-22 23\n1984-02-04 23 男\na b c d\n");
    EXPECT_EQ(bad.status, 0);
    const auto badLines = linesOf(bad.out);
    ASSERT_EQ(badLines.size(), 3u);
    EXPECT_EQ(badLines[0], "2010-12-22\t23\tinvalid");
    EXPECT_EQ(badLines[1], linesOf(one.out)[0]);
    EXPECT_EQ(badLines[2], "a\tb\tc\td\tinvalid");
}

// Each answer is written as its line is read: a caller that feeds one line at a time and waits
// for its answer is never left waiting.
TEST(CliChart, PillarsAnswersEachLineAsItComes)
{
    int toTool[2], fromTool[2];
    ASSERT_EQ(::pipe(toTool), 0);
    ASSERT_EQ(::pipe(fromTool), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(toTool[0], 0);
        ::dup2(fromTool[1], 1);
        for (int fd : {toTool[0], toTool[1], fromTool[0], fromTool[1]})
            ::close(fd);
        ::execl(cliPath().c_str(), cliPath().c_str(), "pillars", "-", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toTool[0]);
    ::close(fromTool[1]);
    const auto answerTo = [&](const std::string& line) {
        EXPECT_EQ(::write(toTool[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        std::string answer;
        char c = 0;
        // The tool still has its input open; the answer must come all the same.
        pollfd p{fromTool[0], POLLIN, 0};
        while (answer.empty() || answer.back() != '\n') {
            if (::poll(&p, 1, 30000) <= 0 || ::read(fromTool[0], &c, 1) != 1)
                break;
            answer += c;
        }
        return answer;
    };
    EXPECT_EQ(answerTo("2023-02-30 0 男\n"), "2023-02-30\t0\t男\tinvalid\n");
    EXPECT_EQ(answerTo("1984-02-04 23 男\n").rfind("1984-02-04\t23\t男\t甲子", 0), 0u);
    ::close(toTool[1]);
    ::close(fromTool[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(CliChart, BoneAndBirthday)
{
    const auto bone = runCli({"bone", "1984", "1", "5", "7"});
    EXPECT_EQ(bone.status, 0);
    const auto lines = linesOf(bone.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "你的骨重为：4两3钱");
    EXPECT_EQ(lines[1].rfind("骨重诗评：", 0), 0u);
    EXPECT_EQ(lines[2].rfind("骨重解评：", 0), 0u);
    const auto jan31 = runCli({"birthday", "1", "31"});
    const auto mar31 = runCli({"birthday", "3", "31"});
    EXPECT_EQ(jan31.status, 0);
    ASSERT_GT(jan31.out.size(), 1u);
    // 31 January has only the day-of-month text, which 31 March starts with.
    EXPECT_EQ(mar31.out.rfind(jan31.out.substr(0, jan31.out.size() - 1), 0), 0u);
    EXPECT_GT(mar31.out.size(), jan31.out.size());
    EXPECT_EQ(runCli({"bone", "--data", "/nonexistent", "1984", "1", "5", "7"}).status, 1);

    // A value without an answer is refused before anything is keyed on what is left of it.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } refusals[] = {
        {{"bone", "2010", "13", "17", "23"}, "农历2010年13月17日不存在"},
        {{"bone", "2010", "11", "30", "23"}, "农历2010年11月30日不存在"}, // 十一月 of 2010 has 29 days
        {{"bone", "1899", "11", "17", "23"}, "不在农历1901年至2099年之间"},
        {{"bone", "2010", "11", "17", "99"}, "出生小时“99”不在0至23点之间"},
        {{"birthday", "2", "30"}, "没有2月30日这一天"},
        {{"birthday", "4", "31"}, "没有4月31日这一天"},
        {{"birthday", "13", "1"}, "没有13月1日这一天"},
        {{"pillars", "2023-02-30", "1", "男"}, "公历2023年2月30日不是有效的日期"},
        {{"pillars", "0005-02-03", "1", "男"}, "超出农历的换算范围（1900-01-31至2100-12-31）"},
        {{"pillars", "2010-12-22", "24", "男"}, "出生小时“24”不在0至23点之间"},
    };
    for (const auto& c : refusals) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 1) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // A day of a leap month weighs as its month: in 2017 六月 has 29 days, 闰六月 30.
    EXPECT_EQ(runCli({"bone", "2017", "6", "30", "0"}).status, 0);
    EXPECT_EQ(runCli({"birthday", "2", "29"}).status, 0);
}
