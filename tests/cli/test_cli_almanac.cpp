// The almanac commands of yavname-cli, end to end on the program's own almanac days.
#include "cli/clirunner.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace yav::test;

TEST(CliAlmanac, OneDay)
{
    auto r = runCli({"almanac", "2024-2-10"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "2024-2-10  农历甲辰(龙年)正月初一 星期六 水瓶座 满日 金匮黄道日 春节\n"
              "岁次:甲辰年 丙寅月 甲辰日\n"
              "每日胎神占方:占门栖 房内东\n"
              "五行:覆灯火\n"
              "冲:冲狗(戊戌)煞南\n"
              "彭祖百忌:甲不开仓财物耗散 辰不哭泣必主重丧\n"
              "吉神宜趋:守日 天巫 福德 六仪 金堂 金匮\n"
              "宜:嫁娶 开光 求嗣 会亲友 安床 牧养 塑绘 针灸\n"
              "凶神宜忌:厌对 招摇 九空 九坎 九焦 复日\n"
              "忌:入宅 移徙 出火 分居 安香 作灶 开市 交易 立券 安葬 动土 伐木\n");

    struct Case {
        const char* date;
        int status;
        const char* err;
    } failures[] = {
        {"2009-02-30", 1, "DATE is not a day of the calendar: 2009-02-30"},
        {"2024-13-01", 1, "is not a day of the calendar"},
        {"tomorrow", 2, "DATE is not a date (yyyy-mm-dd): tomorrow"},
        {"2101-01-01", 1, "黄历中没有2101-01-01这一天。"},
        {"1900-12-31", 1, "黄历中没有1900-12-31这一天。"},
    };
    for (const auto& c : failures) {
        r = runCli({"almanac", c.date});
        EXPECT_EQ(r.status, c.status) << c.date;
        EXPECT_TRUE(r.out.empty()) << c.date;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.date << ": " << r.err;
    }
}

TEST(CliAlmanac, GoodDays)
{
    auto r = runCli({"gooddays", "嫁娶", "--from", "2025-01-01", "--to", "2025-01-31"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 11);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "2025-01-03  农历甲辰(龙年)腊月初四 星期五 摩羯座 成日 青龙黄道日");
    // Every day listed suits the activity and does not forbid it.
    std::size_t start = 0;
    while (start < r.out.size()) {
        const std::string date = r.out.substr(start, 10);
        const auto day = runCli({"almanac", date});
        ASSERT_EQ(day.status, 0) << date;
        const auto yi = day.out.find("\n宜:"), ji = day.out.find("\n忌:");
        ASSERT_NE(ji, std::string::npos);
        const std::string yiLine = day.out.substr(yi, day.out.find('\n', yi + 1) - yi) + " ";
        const std::string jiLine = day.out.substr(ji) + " ";
        EXPECT_TRUE(yiLine.find(":嫁娶 ") != std::string::npos || yiLine.find(" 嫁娶 ") != std::string::npos) << date;
        EXPECT_EQ(jiLine.find("嫁娶"), std::string::npos) << date;
        start = r.out.find('\n', start) + 1;
    }

    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    } failures[] = {
        {{"gooddays", "嫁娶", "--from", "2025-02-01", "--to", "2025-01-31"}, 1, "结束日期不能早于开始日期!"},
        {{"gooddays", "嫁娶", "--from", "2024-01-01", "--to", "2025-01-01"}, 1, "查询的日期范围不能超过366天!"},
        {{"gooddays", "嫁娶", "--from", "2025-02-30"}, 1, "--from is not a day of the calendar"},
        {{"gooddays", "嫁娶", "--from", "2025.02.01"}, 2, "--from is not a date"},
        {{"gooddays"}, 2, "give one activity"},
        // An empty list would read as "no good day": a table without the days, or an activity
        // that no day names, is said instead.
        {{"gooddays", "嫁娶", "--from", "1900-12-01", "--to", "1901-01-31"}, 1,
         "黄历只收录1901-01-01至2100-12-31的日子"},
        {{"gooddays", "嫁娶", "--from", "2100-12-01", "--to", "2101-01-31"}, 1, "黄历只收录1901-01-01至2100-12-31的日子"},
        {{"gooddays", "不存在的事", "--from", "2024-01-01", "--to", "2024-12-31"}, 1,
         "黄历的宜忌中没有“不存在的事”这一事项"},
    };
    for (const auto& c : failures) {
        r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    r = runCli({"gooddays", "嫁娶", "--from", "2024-01-01", "--to", "2024-12-31"});
    EXPECT_EQ(r.status, 0) << r.err;
}
