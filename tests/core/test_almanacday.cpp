// The almanac's day look-up and good-day search, on the hand-written days of the fixture
// QorBirth (February 2024).
#include "almanac/almanacday.h"
#include "core/database.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <optional>

using namespace yav;
using namespace yav::almanac;

class AlmanacFixture : public ::testing::Test {
protected:
    const db::Databases m_databases = test::fixtures();
    std::optional<db::Query> query{std::in_place, m_databases.connection("QorBirth.dll")};
};

TEST(AlmanacInput, MessagesAndDates)
{
    struct Case {
        const char *y, *m, *d;
        const char* message;
        const char* text; // the date as typed, when good
        Ymd date;
    } cases[] = {
        {"", "", "", "请选择年!", "", {}},
        {" ", "02", "09", "请选择年!", "", {}},
        {"2024", "", "", "请选择月!", "", {}},
        {"2024", "2", " ", "请选择日!", "", {}},
        {"2024", "2", "9", "", "2024-2-9", {2024, 2, 9}},
        {" 2024 ", "02 ", " 09", "", "2024-02-09", {2024, 2, 9}},
        {"2030", "12", "31", "", "2030-12-31", {2030, 12, 31}}, // a year beyond the list
        {"2009", "02", "29", "请选择有效的日期!", "", {}},
        {"2024", "13", "01", "请选择有效的日期!", "", {}},
        {"2024", "0", "01", "请选择有效的日期!", "", {}},
        {"24", "1", "1", "请选择有效的日期!", "", {}},
        {"2024", "1", "1'", "请选择有效的日期!", "", {}},
        {"2024", "1", "100", "请选择有效的日期!", "", {}},
    };
    for (const auto& c : cases) {
        const DayInput in = readDayInput(c.y, c.m, c.d);
        const std::string where = std::string(c.y) + "|" + c.m + "|" + c.d;
        EXPECT_EQ(in.message, c.message) << where;
        if (in.message.empty()) {
            EXPECT_EQ(in.text, c.text) << where;
            EXPECT_EQ(toYmd(in.day), c.date) << where;
        }
    }
}

TEST_F(AlmanacFixture, DayLookUpTrimsAndLabelsTheNineLines)
{
    const auto entry = lookUpDay(m_databases, "2024-2-9", toDayNumber(2024, 2, 9));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->overview, "2024-2-9  除夕的概览");
    const std::vector<std::string> lines = {
        "岁次:岁次九", "每日胎神占方:胎神九", "五行:五行九", "冲:冲九",  "彭祖百忌:彭祖九",
        "吉神宜趋:吉神九", "宜:嫁娶 祭祀", "凶神宜忌:凶神九", "忌:安葬",
    };
    EXPECT_EQ(entry->lines, lines);

    EXPECT_FALSE(lookUpDay(m_databases, "2024-02-14", toDayNumber(2024, 2, 14)));
    EXPECT_EQ(dayStatement(toDayNumber(2024, 2, 9)), "select * from huangdao where gn = '2024-02-09' limit 1");
}

TEST_F(AlmanacFixture, YearsTheAlmanacHolds)
{
    const auto years = almanacYears(m_databases);
    ASSERT_TRUE(years);
    EXPECT_EQ(years->first, 2024);
    EXPECT_EQ(years->last, 2025);
    EXPECT_EQ(coverageNote(*years), "黄历收录的是2024年至2025年的日子。");
    const auto none = almanacYears(db::Databases("/nonexistent"));
    ASSERT_FALSE(none);
    EXPECT_EQ(none.reason().kind, ReasonKind::MissingFile);
}

TEST(AlmanacGoodDays, Rule)
{
    struct Case {
        const char *yi, *ji, *activity;
        bool good;
    } cases[] = {
        {"嫁娶 祭祀", "安葬", "嫁娶", true},
        {"嫁娶 祭祀", "安葬", "祭祀", true},
        {"嫁娶 出行", "出行 嫁娶", "嫁娶", false},   // 忌 names it too
        {"诸事不宜", "嫁娶", "嫁娶", false},
        {"祭祀 嫁娶 馀事勿取", "诸事不宜", "嫁娶", false}, // everything is forbidden
        {"塞穴 诸事不宜", "安门", "塞穴", true},
        {"开市 出行", "开市交易", "开市", true},     // a 忌 term that only contains the name
        {"纳采", "无", "纳", false},                // a part of a term is no term
        {"嫁娶", "无", " 嫁娶 ", true},
        {"嫁娶", "无", "", false},
        {"诸事不宜", "无", "诸事不宜", false},
        {"祭祀 馀事勿取", "无", "馀事勿取", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isGoodDayFor(c.yi, c.ji, c.activity), c.good) << c.yi << " / " << c.ji << " / " << c.activity;
}

TEST_F(AlmanacFixture, SearchAndActivities)
{
    const DayNumber from = toDayNumber(2024, 2, 9), to = toDayNumber(2024, 2, 29);
    struct Case {
        const char* activity;
        std::vector<std::string> lines;
    } cases[] = {
        {"嫁娶", {"2024-02-09  除夕的概览", "2024-02-13  十三日的概览"}},
        {"祭祀", {"2024-02-09  除夕的概览", "2024-02-15  十五日的概览"}},
        {"出行", {"2024-02-13  十三日的概览"}},
        {"开市", {"2024-02-13  十三日的概览"}},
        {" 出行 ", {"2024-02-13  十三日的概览"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        for (const auto& g : findGoodDays(m_databases, c.activity, from, to).value()) {
            lines.push_back(g.line);
            EXPECT_EQ(formatDate(g.day), g.line.substr(0, 10));
        }
        EXPECT_EQ(lines, c.lines) << c.activity;
    }
    // Both ends belong to the range.
    EXPECT_EQ(findGoodDays(m_databases, "嫁娶", toDayNumber(2024, 2, 13), toDayNumber(2025, 2, 14)).value().size(), 2u);

    // An empty list only ever means that no day suits: an activity that no 宜 names, or a range
    // beyond the table's days (2024-02-09 to 2025-02-14 here), is said to have no answer.
    const struct {
        const char* activity;
        DayNumber from, to;
        const char* message;
    } refusals[] = {
        {"安葬", from, to, "黄历的宜忌中没有“安葬”这一事项，请从事项列表中选择!"}, // only ever 忌
        {"x' or '1'='1", from, to, "黄历的宜忌中没有“x' or '1'='1”这一事项，请从事项列表中选择!"},
        {"嫁娶 祭祀", from, to, "黄历的宜忌中没有“嫁娶 祭祀”这一事项，请从事项列表中选择!"},
        {"馀事勿取", from, to, "黄历的宜忌中没有“馀事勿取”这一事项，请从事项列表中选择!"},
        {"%", from, to, "黄历的宜忌中没有“%”这一事项，请从事项列表中选择!"},
        {"嫁娶", toDayNumber(2024, 2, 8), to, "黄历只收录2024-02-09至2025-02-14的日子，请在这个范围内选择日期!"},
        {"嫁娶", from, toDayNumber(2025, 2, 15), "黄历只收录2024-02-09至2025-02-14的日子，请在这个范围内选择日期!"},
    };
    for (const auto& r : refusals) {
        const auto found = findGoodDays(m_databases, r.activity, r.from, r.to);
        ASSERT_FALSE(found) << r.activity;
        EXPECT_EQ(found.reason().kind, ReasonKind::NoAnswer);
        EXPECT_EQ(found.reason().message, r.message);
    }
    // A known activity that no day of the range suits is an answer: the empty list.
    EXPECT_TRUE(findGoodDays(m_databases, "开市", toDayNumber(2024, 2, 14), to).value().empty());

    const std::vector<std::string> activities = {"嫁娶", "祭祀", "出行", "开市"};
    EXPECT_EQ(activityList(m_databases).value(), activities);
}

TEST(AlmanacGoodDays, RangeAndDefaultEnd)
{
    const DayNumber d = toDayNumber(2024, 1, 1);
    EXPECT_EQ(checkSearchRange(d, d), "");
    EXPECT_EQ(checkSearchRange(d, d + 365), ""); // the whole of 2024
    EXPECT_EQ(checkSearchRange(d, d + 366), "查询的日期范围不能超过366天!");
    EXPECT_EQ(checkSearchRange(d, d - 1), "结束日期不能早于开始日期!");

    struct Case {
        Ymd from, end;
    } cases[] = {
        {{2024, 10, 15}, {2025, 1, 15}},
        {{2024, 11, 30}, {2025, 2, 28}},
        {{2023, 11, 30}, {2024, 2, 29}},
        {{2024, 1, 31}, {2024, 4, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toYmd(threeMonthsOn(toDayNumber(c.from))), c.end) << formatDate(c.from);
}

TEST(AlmanacGlossary, Layout)
{
    const auto& g = glossaryLines();
    ASSERT_EQ(g.size(), 34u); // 32 terms, two of them on two lines
    EXPECT_EQ(g.front(), "嫁娶 ：男娶女嫁，举行结婚大典的吉日 ");
    EXPECT_EQ(g.back(), "挂匾 ：指悬挂招牌或各种匾额");
    EXPECT_EQ(g[11].substr(g[11].size() - 3), "现"); // 破土 runs on
    EXPECT_EQ(g[12], "今社会上多已滥用属阴宅择日时属阴宅须辨别之。 ");
    EXPECT_EQ(g[18], "事(2)新设店铺商行或新厂开幕等事 ");
}
