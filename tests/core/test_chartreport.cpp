// The birth-chart report and its parts: the lookups of Tgcode.dll, the bone weight, the birthday
// texts, the report against a fixture line by line, its messages and its column layout.
#include "chart/bazi.h"
#include "chart/birthday.h"
#include "chart/boneweight.h"
#include "chart/chartlookups.h"
#include "chart/chartreport.h"
#include "calendar/hxCalendar.h"
#include "core/database.h"
#include "core/gbk.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

using namespace yav;

namespace {

class ChartReportTest : public ::testing::Test {
protected:
    db::Databases m_databases = test::fixtures();
};

// The report as the main window reads its outcome: the message of a refusal, the lines (with the
// bone-weight tables missing, those written before them), the database failure and the lunar
// birth year.
struct Report {
    std::string message;
    std::vector<std::string> lines;
    std::string error;
    std::string lunarBirthYear;
    bool refused() const { return !message.empty(); }
};

Report report(const db::Databases& databases, const ChartInput& in, int currentYear)
{
    const Outcome<ChartReport> o = BuildChartReport(databases, in, currentYear);
    Report r;
    if (const ChartReport* c = o ? &*o : o.partial()) {
        r.lines = c->lines;
        r.lunarBirthYear = c->lunarBirthYear;
    }
    if (!o && o.reason().isDatabase())
        r.error = o.reason().text();
    else if (!o)
        r.message = o.reason().message;
    return r;
}

ChartInput input(int calendar, const char* y, const char* m, const char* d, const char* hour, const char* sex = "男")
{
    ChartInput in;
    in.family = "王";
    in.sex = sex;
    in.calendar = calendar;
    in.year = y;
    in.month = m;
    in.day = d;
    in.hour = hour;
    in.minute = "05";
    return in;
}

std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream f(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(f, line);)
        lines.push_back(line);
    return lines;
}

// Index of the first line that starts with the text.
std::size_t lineStarting(const std::vector<std::string>& lines, std::string_view text)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(text, 0) == 0)
            return i;
    return lines.size();
}

} // namespace

TEST_F(ChartReportTest, Lookups)
{
    EXPECT_EQ(ElementOfChar(m_databases, "甲"), "木");
    EXPECT_EQ(ElementOfChar(m_databases, " 亥 "), "水");
    EXPECT_EQ(ElementOfChar(m_databases, "戌"), "土");
    EXPECT_EQ(ElementOfChar(m_databases, ""), "");
    EXPECT_EQ(ElementOfChar(m_databases, "'"), "");
    EXPECT_EQ(ElementOfChar(m_databases, "x' or '1'='1"), "");
    EXPECT_EQ(TenGodOf(m_databases, "丙庚"), "偏财");
    EXPECT_EQ(TenGodOf(m_databases, "甲辛"), "正官");
    EXPECT_EQ(TenGodOf(m_databases, "癸'"), "");
    EXPECT_EQ(NayinOf(m_databases, "甲子"), "海中金");
    EXPECT_EQ(NayinOf(m_databases, "癸亥"), "大海水");
    EXPECT_EQ(SeasonAdvice(m_databases, "火", "冬"), "冬火势弱，喜木来生火，忌水多"); // trimmed
    EXPECT_EQ(SeasonAdvice(m_databases, "火", "夏"), "");
    EXPECT_EQ(QiongtongAdvice(m_databases, "甲", "寅"), "初春尚寒，先丙后癸。");
    m_databases = db::Databases("/nonexistent");
    EXPECT_EQ(ElementOfChar(m_databases, "甲"), "");
    EXPECT_EQ(NayinOf(m_databases, "甲子"), "");
}

TEST_F(ChartReportTest, BoneWeight)
{
    // 甲子 year 1.2, month 1 0.6, day 5 1.6, hour 辰 0.9.
    EXPECT_EQ(BoneWeightLine(m_databases, "1984", "1", "5", "7", 0), "你的骨重为：4两3钱");
    EXPECT_EQ(BoneWeightLine(m_databases, "1984", "1", "5", "8", 1), "骨重诗评：试验诗句四两三");
    EXPECT_EQ(BoneWeightLine(m_databases, "1984", "1", "5", "7", 2), "骨重解评：试验解说四两三。");
    EXPECT_EQ(BoneWeightLine(m_databases, "1984", "1", "5", "7", 3), "");
    // 1.2 + 1.8 + 1.0 + 1.0 is five exactly: no 钱.
    EXPECT_EQ(BoneWeightLine(m_databases, "1984", "3", "2", "5", 0), "你的骨重为：5两");
    // A total whose verse is missing gives empty lines; so do keys nobody has.
    EXPECT_EQ(BoneWeightLine(m_databases, "1984", "1", "5", "1", 0), ""); // 4两, no verse in the fixture
    EXPECT_EQ(BoneWeightLine(m_databases, "x'y", "1", "5", "7", 1), "");
    EXPECT_EQ(BoneWeightKey(1.2 + 0.6 + 1.6 + 0.9), "43");
    EXPECT_EQ(BoneWeightKey(5), "50");
    EXPECT_EQ(BoneWeightKey(4.25), "42");
    EXPECT_EQ(BoneWeightKey(2.1), "21");
    EXPECT_EQ(BoneWeightKey(7.1), "71");

    // Asked for by itself, the reading refuses what it cannot key whole: the report would count a
    // part that is not there as nothing.
    EXPECT_EQ(boneWeightReading(m_databases, 1984, 1, 5, 7).value(),
              (std::vector<std::string>{"你的骨重为：4两3钱", "骨重诗评：试验诗句四两三", "骨重解评：试验解说四两三。"}));
    const struct {
        int y, m, d, h;
        ReasonKind kind;
        const char* message;
    } refusals[] = {
        {2010, 13, 17, 23, ReasonKind::Refused, "农历2010年13月17日不存在，或不在农历1901年至2099年之间，请重新输入农历出生日期!"},
        {2010, 11, 30, 23, ReasonKind::Refused, "农历2010年11月30日不存在，或不在农历1901年至2099年之间，请重新输入农历出生日期!"},
        {1899, 11, 17, 23, ReasonKind::Refused, "农历1899年11月17日不存在，或不在农历1901年至2099年之间，请重新输入农历出生日期!"},
        {2010, 11, 17, 99, ReasonKind::Refused, "出生小时“99”不在0至23点之间，请重新输入出生小时!"},
        {2010, 11, 17, -1, ReasonKind::Refused, "出生小时“-1”不在0至23点之间，请重新输入出生小时!"},
        {1984, 1, 5, 1, ReasonKind::NoAnswer, "称骨数据中没有40这个骨重的诗评，无法称骨"},
    };
    for (const auto& r : refusals) {
        const auto o = boneWeightReading(m_databases, r.y, r.m, r.d, r.h);
        ASSERT_FALSE(o) << r.message;
        EXPECT_EQ(o.reason().kind, r.kind);
        EXPECT_EQ(o.reason().message, r.message);
    }
    // 2017 has a 闰六月 of 30 days after a 六月 of 29: its 30th weighs as the sixth month's.
    const auto leapDay = boneWeightReading(m_databases, 2017, 6, 30, 7);
    EXPECT_TRUE(leapDay || leapDay.reason().kind != ReasonKind::Refused);
    m_databases = db::Databases("/nonexistent");
    EXPECT_THROW(BoneWeightLine(m_databases, "1984", "1", "5", "7", 0), db::Error);
    const auto missing = boneWeightReading(m_databases, 1984, 1, 5, 7);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.reason().kind, ReasonKind::MissingFile);
}

// The compiled texts are those of the sources: the day-of-month text in Chinese punctuation (its
// source keeps ASCII "," and "."), then the date's text; 31 January has only the first, 29
// February its own, and a trailing blank stays.
TEST(BirthdayTexts, JoinTheTwoSources)
{
    const std::string src = test::envOr("YAV_SOURCE_DIR", "../..") + "/refdata/sources/birthday/";
    auto read = [](const std::string& path) {
        std::map<int, std::string> m;
        std::ifstream f(path);
        std::string line;
        std::getline(f, line);
        while (std::getline(f, line)) {
            const auto tab = line.find('\t');
            if (tab != std::string::npos && tab > 0)
                m[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
        }
        return m;
    };
    auto days = read(src + "day_of_month.tsv");
    for (auto& [day, text] : days) {
        ASSERT_NE(text.find('.'), std::string::npos) << day;
        std::string shown;
        for (char c : text)
            shown += c == ',' ? std::string("，") : c == '.' ? std::string("。") : std::string(1, c);
        text = shown;
    }
    auto dates = read(src + "date.tsv");
    static constexpr int Lengths[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= Lengths[m]; ++d)
            ASSERT_EQ(BirthdayTraits(2000, m, d, 0), days[d] + dates[m * 100 + d]) << m << "-" << d;
    EXPECT_EQ(BirthdayTraits(1999, 1, 31, 5), days[31]);
    EXPECT_EQ(BirthdayTraits(0, 13, 1, 0), days[1]);
    EXPECT_EQ(BirthdayTraits(0, 1, 32, 0), "");

    // Asked for by itself, a birthday that no year has is refused; 2月29日 is one.
    EXPECT_EQ(birthdaySketch(2, 29).value(), BirthdayTraits(2000, 2, 29, 0));
    for (const auto& [m, d] : std::vector<std::pair<int, int>>{{2, 30}, {4, 31}, {13, 1}, {0, 1}, {1, 0}, {1, 32}}) {
        const auto o = birthdaySketch(m, d);
        ASSERT_FALSE(o) << m << "-" << d;
        EXPECT_EQ(o.reason().message, "没有" + std::to_string(m) + "月" + std::to_string(d) + "日这一天，请输入有效的生日!");
    }
}

TEST_F(ChartReportTest, WholeReportAgainstFixture)
{
    // Lunar 2010-11-17 is solar 2010-12-22; the hour 23 is the 子 hour of that day.
    const Report r = report(m_databases, input(1, "2010", "11", "17", "子 23"), 2026);
    ASSERT_FALSE(r.refused()) << r.message;
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.lunarBirthYear, "2010");
    std::vector<std::string> want = readLines(test::envOr("YAV_SOURCE_DIR", "../..") + "/tests/fixtures/chart_report_lunar_2010-11-17.txt");
    ASSERT_EQ(want.size(), 69u);
    ASSERT_EQ(r.lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (want[i] == "    {birthday}")
            want[i] = "    " + BirthdayTraits(2010, 12, 22, 23);
        EXPECT_EQ(r.lines[i], want[i]) << "line " << i + 1;
    }
    // The same from solar input, typed with and without leading zeros.
    EXPECT_EQ(report(m_databases, input(0, "2010", "12", "22", "子 23"), 2026).lines, r.lines);
    EXPECT_EQ(report(m_databases, input(0, " 2010 ", "12", "22", "子 23"), 2026).lines, r.lines);
}

TEST_F(ChartReportTest, RefusedInputs)
{
    const struct {
        ChartInput in;
        const char* message;
    } cases[] = {
        {[] { auto in = input(0, "2000", "1", "1", "子 0"); in.family = " "; return in; }(), "姓不能为空!"},
        {input(0, "", "1", "1", "子 0"), "请选择出生年!"},
        {input(0, "2000", " ", "1", "子 0"), "请选择出生月!"},
        {input(0, "2000", "1", "", "子 0"), "请选择出生日!"},
        {input(0, "2000", "1", "1", ""), "请选择出生小时!"},
        {input(0, "2023", "02", "30", "子 0"), "公历2023年02月30日不是有效的日期，请重新选择出生日期!"},
        {input(0, "2100", "2", "29", "子 0"), "公历2100年2月29日不是有效的日期，请重新选择出生日期!"},
        {input(0, "abc", "1", "1", "子 0"), "公历abc年1月1日不是有效的日期，请重新选择出生日期!"},
        {input(0, "1900", "01", "30", "子 0"),
         "出生日期1900-01-30超出农历的换算范围（1900-01-31至2100-12-31），请重新选择出生日期!"},
        {input(0, "2101", "01", "01", "子 0"),
         "出生日期2101-01-01超出农历的换算范围（1900-01-31至2100-12-31），请重新选择出生日期!"},
        {input(1, "1900", "1", "1", "子 0"), "农历1900年1月1日不存在，或不在农历1901年至2099年之间，请重新选择出生日期!"},
        {input(1, "2023", "13", "1", "子 0"), "农历2023年13月1日不存在，或不在农历1901年至2099年之间，请重新选择出生日期!"},
        {input(1, "2023", "1", "0", "子 0"), "农历2023年1月0日不存在，或不在农历1901年至2099年之间，请重新选择出生日期!"},
        {input(0, "2000", "1", "1", "子 99"), "出生小时“子 99”无法识别，请从列表中选择出生小时!"},
        {input(0, "2000", "1", "1", "5"), "出生小时“5”无法识别，请从列表中选择出生小时!"},
        // The minute box takes typed text; the report prints what it holds, so it must be a minute.
        {[] { auto in = input(0, "2000", "1", "1", "子 0"); in.minute = "60"; return in; }(),
         "出生分钟“60”不对，请选择00至59之间的分钟!"},
        {[] { auto in = input(0, "2000", "1", "1", "子 0"); in.minute = "%s%n"; return in; }(),
         "出生分钟“%s%n”不对，请选择00至59之间的分钟!"},
        {[] { auto in = input(0, "2000", "1", "1", "子 0"); in.minute = "005"; return in; }(),
         "出生分钟“005”不对，请选择00至59之间的分钟!"},
    };
    for (const auto& t : cases) {
        const Report r = report(m_databases, t.in, 2026);
        EXPECT_EQ(r.message, t.message);
        EXPECT_TRUE(r.lines.empty());
        EXPECT_EQ(r.lunarBirthYear, "");
    }
    // 2008-02-29 exists.
    EXPECT_FALSE(report(m_databases, input(0, "2008", "02", "29", "子 0"), 2026).refused());
}

TEST_F(ChartReportTest, LunarInputIsNeverALeapMonth)
{
    // 2023 has a leap second month: lunar 2-1 is 2023-02-20, its leap month starts 2023-03-22.
    const Report r = report(m_databases, input(1, "2023", "2", "1", "午 12"), 2026);
    ASSERT_FALSE(r.refused());
    EXPECT_EQ(r.lines[2], "您出生公历：2023年02月20日12点05分");
    EXPECT_EQ(r.lines[3], "农历：癸卯(兔年)二月初一");
    EXPECT_EQ(r.lines[1], "年龄：3岁");
    // A birth planned ahead has no age yet, never a negative one; this year's birth is 0.
    EXPECT_EQ(report(m_databases, input(0, "2027", "5", "1", "午 12"), 2026).lines[1], "年龄：尚未出生");
    EXPECT_EQ(report(m_databases, input(0, "2026", "12", "31", "午 12"), 2026).lines[1], "年龄：0岁");
}

TEST_F(ChartReportTest, AgesAndStartYears)
{
    // 2000-02-05 female, 庚 year: backward, 立春 one day back: start age 1.
    Report r = report(m_databases, input(0, "2000", "2", "5", "午 12", "女"), 2026);
    std::size_t at = lineStarting(r.lines, "大运：");
    ASSERT_LT(at + 2, r.lines.size());
    EXPECT_EQ(r.lines[at - 10], "起运：1岁");
    EXPECT_EQ(r.lines[at + 1], "      0-1岁   1岁   11岁   21岁   31岁   41岁   51岁   61岁   71岁   81岁");
    EXPECT_EQ(r.lines[at + 2], "始于：2000   2001   2011   2021   2031   2041   2051   2061   2071   2081");
    // 2000-03-01 male: forward, 惊蛰 2000-03-05 four days on: start age 2.
    r = report(m_databases, input(0, "2000", "3", "1", "午 12", "男"), 2026);
    at = lineStarting(r.lines, "大运：");
    EXPECT_EQ(r.lines[at + 1], "      1-1岁   2岁   12岁   22岁   32岁   42岁   52岁   62岁   72岁   82岁");
    EXPECT_EQ(AgeLabel(2010, 2010), "00岁");
    EXPECT_EQ(AgeLabel(2017, 2010), "07岁");
    EXPECT_EQ(AgeLabel(2020, 2010), "10岁");
    EXPECT_EQ(YearPillarOf(2010), "庚寅");
    EXPECT_EQ(YearPillarOf(1864), "甲子");
}

// Cells of the flowing-year and small-luck rows start every seven columns from column six, and a
// row without its first cell leaves it blank; the hidden-stem rows keep their four columns.
TEST_F(ChartReportTest, ColumnsLineUp)
{
    const struct {
        const char* y;
        const char* m;
        const char* d;
        const char* sex;
        int startAge;
    } cases[] = {{"2000", "2", "5", "女", 1}, {"2000", "1", "1", "男", 9}, {"2000", "2", "4", "男", 10},
                 {"1984", "2", "4", "女", 0}};
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string(t.y) + "-" + t.m + "-" + t.d);
        const Report r = report(m_databases, input(0, t.y, t.m, t.d, "子 0", t.sex), 2026);
        ASSERT_FALSE(r.refused());
        const std::size_t flow = lineStarting(r.lines, "流年："), small = lineStarting(r.lines, "小运：");
        ASSERT_LT(small + 20, r.lines.size());
        const int s = std::stoi(r.lines[lineStarting(r.lines, "起运：")].substr(std::string("起运：").size()));
        if (t.startAge) {
            EXPECT_EQ(s, t.startAge);
        }
        std::vector<std::pair<std::size_t, int>> rows; // line, row index i
        for (int i = 0; i < 10; ++i) {
            rows.emplace_back(flow + static_cast<std::size_t>(i), i);
            rows.emplace_back(small + 2 * static_cast<std::size_t>(i), i);
            rows.emplace_back(small + 2 * static_cast<std::size_t>(i) + 1, i);
        }
        for (const auto& [n, i] : rows) {
            const std::string& line = r.lines[n];
            EXPECT_EQ(gbk::length(line), 6u + 10 * 4 + 9 * 3) << line;
            for (int k = 0; k < 10; ++k) {
                const std::string cell = gbk::cut(line, 6 + 7 * static_cast<std::size_t>(k), 4).text;
                if (k == 0 && i >= s) {
                    EXPECT_EQ(cell, "    ") << line;
                } else {
                    EXPECT_EQ(gbk::length(gbk::trim(cell)), 4u) << line;
                }
                if (k < 9) {
                    EXPECT_EQ(gbk::cut(line, 10 + 7 * static_cast<std::size_t>(k), 3).text, "   ") << line;
                }
            }
        }
        const std::size_t hidden = lineStarting(r.lines, "遁藏：");
        for (std::size_t row = 1; row < 3; ++row)
            EXPECT_EQ(gbk::length(r.lines[hidden + row]), 6u + 4 * 7);
    }
}

TEST_F(ChartReportTest, SmallLuckBackwardFromJiazi)
{
    // 1984-02-04 at 23: hour pillar 壬子; a day whose 子 hour is 甲子 is a 甲 or 己 day: 1984-02-10 is 甲戌.
    const Report r = report(m_databases, input(0, "1984", "2", "10", "子 0", "女"), 2026);
    ASSERT_FALSE(r.refused());
    const std::size_t small = lineStarting(r.lines, "小运：");
    ASSERT_EQ(r.lines[small].substr(0, std::string("小运：甲子").size()), "小运：甲子");
    const int s = std::stoi(r.lines[lineStarting(r.lines, "起运：")].substr(std::string("起运：").size()));
    // Walk the sequence 甲子, 癸亥, 壬戌 … through the cells by their offsets.
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 10; ++k) {
            if (k == 0 && i >= s)
                continue;
            const int n = k == 0 ? i : s + 10 * (k - 1) + i;
            const std::string want = std::string(StemNames[static_cast<std::size_t>(((-n) % 10 + 10) % 10)])
                                     + std::string(BranchNames[static_cast<std::size_t>(((-n) % 12 + 12) % 12)]);
            EXPECT_EQ(gbk::cut(r.lines[small + 2 * static_cast<std::size_t>(i)], 6 + 7 * static_cast<std::size_t>(k), 4).text, want)
                << i << "," << k;
        }
}

TEST_F(ChartReportTest, BoneWeightTableMissingStopsWithError)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("yav_chart_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(test::fixtureDir() + "/Tgcode.dll", dir / "Tgcode.dll", fs::copy_options::overwrite_existing);
    m_databases = db::Databases(dir.string() + "/");
    const Report r = report(m_databases, input(1, "2010", "11", "17", "子 23"), 2026);
    fs::remove_all(dir);
    EXPECT_FALSE(r.refused());
    EXPECT_NE(r.error, "");
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back(), "袁天罡称骨算命：");
    EXPECT_EQ(r.lines.size(), 60u);
}
