// The almanac days the build makes from refdata/QorBirth: every day from 1901-01-01 to
// 2100-12-31 once, every column in its form, and a few days as the almanac engine gives them.
// (tools/almanac/check_huangdao.sh regenerates the whole table from the engine and compares.)
#include "almanac/almanacday.h"
#include "core/database.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <regex>

using namespace yav;

class AlmanacData : public ::testing::Test {
protected:
    const db::Databases m_databases = test::buildData();
    std::optional<db::Query> query{std::in_place, m_databases.connection("QorBirth.dll")};
};

TEST_F(AlmanacData, EveryDayOnceInItsForms)
{
    query->setSql("select * from huangdao order by gn");
    query->open();
    ASSERT_EQ(query->recordCount(), toDayNumber(2100, 12, 31) - toDayNumber(1901, 1, 1) + 1);
    const std::vector<std::string> columns = {"gn", "nn", "suici", "tszf", "wuhang", "cong",
                                              "pzbj", "jsyq", "yi", "xsyq", "ji"};
    EXPECT_EQ(query->columnNames(), columns);

    // The stems and branches, the animals and the lunar numbers, as character classes.
    const std::string gan = "(甲|乙|丙|丁|戊|己|庚|辛|壬|癸)", zhi = "(子|丑|寅|卯|辰|巳|午|未|申|酉|戌|亥)";
    const std::string animal = "(鼠|牛|虎|兔|龙|蛇|马|羊|猴|鸡|狗|猪)";
    const std::regex nn("农历" + gan + zhi + "\\(" + animal + "年\\)(闰)?(正|二|三|四|五|六|七|八|九|十|冬|腊)月"
                        "(初|十|廿|二|三)(一|二|三|四|五|六|七|八|九|十) 星期(日|一|二|三|四|五|六) "
                        "(白羊|金牛|双子|巨蟹|狮子|处女|天秤|天蝎|射手|摩羯|水瓶|双鱼)座 "
                        "(建|除|满|平|定|执|破|危|成|收|开|闭)日 "
                        "(青龙|明堂|天刑|朱雀|金匮|天德|白虎|玉堂|天牢|玄武|司命|勾陈)(黄|黑)道日( [^ ]+)*");
    const std::regex suici(gan + zhi + "年 " + gan + zhi + "月 " + gan + zhi + "日");
    const std::regex cong("冲" + animal + "\\(" + gan + zhi + "\\)煞(东|南|西|北)");
    const std::regex terms("[^ ]+( [^ ]+)*");
    DayNumber expected = toDayNumber(1901, 1, 1);
    int checked = 0;
    for (query->first(); !query->eof(); query->next(), ++expected) {
        const std::string gn = query->text("gn");
        ASSERT_EQ(gn, formatDate(expected));
        // A weekday out of step would show the rows shifted against the dates.
        static const char* const week[] = {"日", "一", "二", "三", "四", "五", "六"};
        const std::string n = query->text("nn");
        ASSERT_TRUE(std::regex_match(n, nn)) << gn << " " << n;
        ASSERT_NE(n.find(std::string(" 星期") + week[weekday(expected)] + " "), std::string::npos) << gn << " " << n;
        ASSERT_TRUE(std::regex_match(query->text("suici"), suici)) << gn;
        ASSERT_TRUE(std::regex_match(query->text("cong"), cong)) << gn;
        for (const char* c : {"tszf", "wuhang", "pzbj", "jsyq", "yi", "xsyq", "ji"})
            ASSERT_TRUE(std::regex_match(query->text(c), terms)) << gn << " " << c;
        ++checked;
    }
    EXPECT_EQ(checked, query->recordCount());
}

TEST_F(AlmanacData, FixedDays)
{
    struct Case {
        const char* date;
        std::vector<std::string> lines;
    } cases[] = {
        {"2024-02-10",
         {"2024-02-10  农历甲辰(龙年)正月初一 星期六 水瓶座 满日 金匮黄道日 春节", "岁次:甲辰年 丙寅月 甲辰日",
          "每日胎神占方:占门栖 房内东", "五行:覆灯火", "冲:冲狗(戊戌)煞南", "彭祖百忌:甲不开仓财物耗散 辰不哭泣必主重丧",
          "吉神宜趋:守日 天巫 福德 六仪 金堂 金匮", "宜:嫁娶 开光 求嗣 会亲友 安床 牧养 塑绘 针灸",
          "凶神宜忌:厌对 招摇 九空 九坎 九焦 复日", "忌:入宅 移徙 出火 分居 安香 作灶 开市 交易 立券 安葬 动土 伐木"}},
    };
    for (const auto& c : cases) {
        const auto day = parseDate(c.date);
        ASSERT_TRUE(day);
        const auto entry = almanac::lookUpDay(m_databases, c.date, *day);
        ASSERT_TRUE(entry) << c.date;
        std::vector<std::string> lines = {entry->overview};
        lines.insert(lines.end(), entry->lines.begin(), entry->lines.end());
        EXPECT_EQ(lines, c.lines);
    }
    // The solar terms and festivals follow the day's other words.
    struct Tail {
        const char* date;
        const char* tail;
    } tails[] = {
        {"1901-01-01", "摩羯座 平日 玉堂黄道日"},
        {"2024-04-04", "白虎黑道日 清明"},
        {"2000-02-04", "金匮黄道日 立春 除夕"},
        {"2100-12-31", "黑道日"},
    };
    for (const auto& t : tails) {
        query->setSql(almanac::dayStatement(*parseDate(t.date)));
        query->open();
        ASSERT_FALSE(query->isEmpty()) << t.date;
        const std::string n = query->text("nn");
        EXPECT_TRUE(n.ends_with(t.tail)) << t.date << " " << n;
    }
}

TEST_F(AlmanacData, ActivitiesMostCommonFirst)
{
    // The stored counts of the 宜 texts are those of the days.
    query->setSql("select count(*) from (select yi, count(*) as days from huangdao group by yi except "
                  "select yi, days from huangdao_yi) union all select count(*) from huangdao_yi "
                  "union all select count(distinct yi) from huangdao");
    query->open();
    query->first();
    EXPECT_EQ(query->integer(0), 0);
    query->next();
    const auto stored = query->integer(0);
    query->next();
    EXPECT_EQ(stored, query->integer(0));

    const auto list = almanac::activityList(m_databases).value();
    ASSERT_GE(list.size(), 50u);
    EXPECT_EQ(list.front(), "祭祀");
    for (const char* common : {"嫁娶", "出行", "移徙", "入宅", "开市", "动土"}) {
        const auto at = std::find(list.begin(), list.end(), common);
        EXPECT_LT(at - list.begin(), 20) << common;
    }
    for (const char* word : {"馀事勿取", "诸事不宜", "无"})
        EXPECT_EQ(std::find(list.begin(), list.end(), word), list.end()) << word;
}
