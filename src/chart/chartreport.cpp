#include "chart/chartreport.h"

#include "chart/bazi.h"
#include "chart/birthdate.h"
#include "chart/birthday.h"
#include "chart/boneweight.h"
#include "chart/chartlookups.h"
#include "calendar/hxCalendar.h"
#include "calendar/starsign.h"
#include "core/dates.h"
#include "core/gbk.h"
#include "core/numbers.h"

#include <optional>

namespace yav {
namespace {

constexpr std::string_view Gap = "   ";         // between cells
constexpr std::string_view Label = "      ";     // the width of a label such as 流年：
constexpr std::string_view NoFirstCell = "             "; // a label and a missing first cell

using Lines = std::vector<std::string>;

// The clock hour of an hour item ("子 23" -> "23"): two bytes from the fourth on.
std::string hourTextOf(const std::string& item)
{
    return gbk::trim(gbk::cut(gbk::trim(item), 3, 2).text);
}

// Everything the sections read: the inputs, the birth dates, the chart and the lookups.
struct Context {
    const db::Databases& databases;
    const ChartInput& in;
    DayNumber solar;
    Ymd ymd;
    LunarDate lunar;
    std::string hourText;
    int hour;
    int currentYear;
    BirthChart chart;
    std::string elements; // the element line of the four pillars
};

// Birth dates, age, animal and star sign.
void personSection(const Context& x, Lines& out)
{
    const std::string dateText = formatDate(x.solar);
    const std::string yearText = YearGanzhiText(x.lunar.year - 1864);
    out.push_back("姓氏：" + gbk::trim(x.in.family));
    const int age = x.currentYear - x.ymd.year;
    out.push_back("年龄：" + (age < 0 ? std::string(NotYetBorn) : std::to_string(age) + "岁"));
    out.push_back("您出生公历：" + dateText.substr(0, 4) + "年" + dateText.substr(5, 2) + "月" + dateText.substr(8, 2)
                  + "日" + x.hourText + "点" + gbk::trim(x.in.minute) + "分");
    out.push_back("农历：" + yearText + LunarMonthName(x.lunar.month, x.lunar.isLeap) + LunarDayName(x.lunar.day));
    out.push_back("属相：" + gbk::cut(gbk::trim(yearText), 5, 2).text);
    out.push_back("星座：" + StarSignText(x.solar));
}

// The element line of the four pillars: two words per pillar, pillars three blanks apart.
std::string elementLine(const db::Databases& databases, const BirthChart& c)
{
    const auto e = [&databases](const std::string& ch) { return ElementOfChar(databases, ch); };
    return e(c.yearStem) + e(c.yearBranch) + "   " + e(c.monthStem) + e(c.monthBranch) + "   " + e(c.dayStem)
           + e(c.dayBranch) + "   " + e(c.hourStem) + e(c.hourBranch);
}

// Conception, start age, ten gods, the pillars with their hidden stems, elements and sound
// elements, and the luck cycle with its ages and start years.
void pillarSection(const Context& x, Lines& out)
{
    const BirthChart& c = x.chart;
    const db::Databases& dbs = x.databases;
    const int s = c.startAge;
    const std::string conception = gbk::trim(c.conception);
    out.push_back("胎元：" + conception + "(" + NayinOf(dbs, conception) + ")");
    out.push_back("起运：" + c.startAgeText + "岁");
    out.push_back("十神：" + TenGodOf(dbs, c.dayStem + c.yearStem) + "   " + TenGodOf(dbs, c.dayStem + c.monthStem)
                  + "   日元   " + TenGodOf(dbs, c.dayStem + c.hourStem));
    out.push_back("八字：" + c.yearPillar() + "   " + c.monthPillar() + "   " + c.dayPillar() + "   " + c.hourPillar());

    // Hidden stems: one row per place in the branch, one cell per pillar; a pillar without a
    // stem in that place keeps its column with seven blanks.
    const std::string* hidden[4] = {&c.hiddenYear, &c.hiddenMonth, &c.hiddenDay, &c.hiddenHour};
    for (std::size_t place = 0; place < 3; ++place) {
        std::string row = place == 0 ? "遁藏：" : std::string(Label);
        for (std::size_t p = 0; p < 4; ++p) {
            const std::string ch = gbk::cut(*hidden[p], place * 2, 2).text;
            if (place == 0) {
                if (p > 0)
                    row += " ";
                row += ch + TenGodOf(dbs, c.dayStem + ch);
            } else if (!ch.empty()) {
                row += ch + TenGodOf(dbs, c.dayStem + ch) + " ";
            } else {
                row += "       ";
            }
        }
        out.push_back(row);
    }

    out.push_back("五行：" + x.elements);
    out.push_back("纳音：" + NayinOf(dbs, c.yearPillar()) + " " + NayinOf(dbs, c.monthPillar()) + " "
                  + NayinOf(dbs, c.dayPillar()) + " " + NayinOf(dbs, c.hourPillar()));
    out.push_back(c.luckNayin);
    out.push_back(c.luckGods);
    out.push_back("大运：" + c.luckPillars);

    if (c.startAgeText == "1") {
        out.push_back("      0-1岁   1岁   11岁   21岁   31岁   41岁   51岁   61岁   71岁   81岁");
    } else {
        std::string ages = std::string(Label) + "1-" + std::to_string(s - 1) + "岁";
        for (int k = 0; k <= 8; ++k)
            ages += std::string(Gap) + std::to_string(s + 10 * k) + "岁";
        out.push_back(ages);
    }
    std::string starts = "始于：" + formatDate(x.solar).substr(0, 4);
    for (int k = 0; k <= 8; ++k)
        starts += std::string(Gap) + std::to_string(x.ymd.year + s + 10 * k);
    out.push_back(starts);
}

// A row of ten years or pillars: column 0 lists what comes before the luck cycle starts, column
// k + 1 the ten years of luck pillar k + 1.
template <typename Cell>
std::string cycleRow(int s, int i, std::string_view firstLabel, Cell cell)
{
    std::string text;
    if (i < s) {
        text = std::string(i == 0 ? firstLabel : Label) + cell(i);
        for (int k = 0; k <= 8; ++k)
            text += std::string(Gap) + cell(s + 10 * k + i);
    } else {
        text = std::string(NoFirstCell) + cell(s + i);
        for (int k = 1; k <= 8; ++k)
            text += std::string(Gap) + cell(s + 10 * k + i);
    }
    return text;
}

// The flowing years: the year pillars of the lunar years from birth.
void flowingYearSection(const Context& x, Lines& out)
{
    const int L = x.lunar.year;
    for (int i = 0; i < 10; ++i)
        out.push_back(cycleRow(x.chart.startAge, i, "流年：", [L](int n) { return YearPillarOf(L + n); }));
}

// The small luck: pillars counted on from the hour pillar, each with the age below it.
void smallLuckSection(const Context& x, Lines& out)
{
    const BirthChart& c = x.chart;
    const int L = x.lunar.year;
    const int step = c.backward ? -1 : 1;
    const int hs = c.hourStemIndex, hb = c.hourBranchIndex;
    auto pillar = [hs, hb, step](int n) {
        return std::string(StemNames[static_cast<std::size_t>(((hs + step * n) % 10 + 10) % 10)])
               + std::string(BranchNames[static_cast<std::size_t>(((hb + step * n) % 12 + 12) % 12)]);
    };
    for (int i = 0; i < 10; ++i) {
        out.push_back(cycleRow(c.startAge, i, "小运：", pillar));
        out.push_back(cycleRow(c.startAge, i, Label, [L](int n) { return AgeLabel(L + n, L); }));
    }
}

// Seasonal and 穷通宝鉴 advice, the element count and the favourable elements.
void adviceSection(const Context& x, Lines& out)
{
    static constexpr std::string_view Seasons[4][2] = {
        {"生于春季，", "春"}, {"生于夏季，", "夏"}, {"生于秋季，", "秋"}, {"生于冬季，", "冬"}};
    const BirthChart& c = x.chart;
    const auto& season = Seasons[(x.ymd.month - 1) / 3];
    const std::string dayElement = ElementOfChar(x.databases, c.dayStem);
    out.push_back("四季用神：日主天干" + dayElement + std::string(season[0])
                  + SeasonAdvice(x.databases, dayElement, season[1]) + "。");
    out.push_back("穷通宝鉴调候用神：" + c.dayStem + dayElement + "生于" + c.monthBranch + "月，"
                  + QiongtongAdvice(x.databases, c.dayStem, c.monthBranch));
    const ElementCount count = CountElements(x.elements);
    out.push_back("八字五行个数：" + count.countText);
    out.push_back("喜用神：" + count.favourable + "，建议你名字五行带：" + count.favourable + "最佳。");
}

// The three bone-weight lines. Throws db::Error when their tables cannot be read.
void boneSection(const Context& x, Lines& out)
{
    out.push_back("袁天罡称骨算命：");
    const std::string year = std::to_string(x.lunar.year);
    const std::string month = std::to_string(x.lunar.month);
    const std::string day = std::to_string(x.lunar.day);
    for (int mode = 0; mode < 3; ++mode)
        out.push_back(BoneWeightLine(x.databases, year, month, day, x.hourText, mode));
}

void birthdaySection(const Context& x, Lines& out)
{
    out.push_back("性格简评：");
    out.push_back("    " + BirthdayTraits(x.ymd.year, x.ymd.month, x.ymd.day, x.hour));
}

} // namespace

std::string YearPillarOf(int year)
{
    return gbk::cut(gbk::trim(YearGanzhiText(year - 1864)), 0, 4).text;
}

std::string AgeLabel(int year, int birthYear)
{
    const int n = year - birthYear;
    return n > 9 ? std::to_string(n) + "岁" : "0" + std::to_string(n) + "岁";
}

namespace {

// The birth moment read and the chart computed, as every section needs them; or why not. The
// family name is the report's business, not the chart's.
struct Prepared {
    DayNumber solar;
    std::string hourText;
    int hour;
    BirthChart chart;
    std::string elements;
};

Outcome<Prepared> prepareChart(const db::Databases& databases, const ChartInput& in)
{
    if (std::string missing = missingBirthField(in.year, in.month, in.day, in.hour); !missing.empty())
        return refused(std::move(missing));
    std::string message;
    const std::optional<DayNumber> solar = birthSolarDay(in.calendar, in.year, in.month, in.day, message);
    if (!solar)
        return refused(std::move(message));
    const std::string hourText = hourTextOf(in.hour);
    const std::optional<int> hour = wholeInt(hourText, Sign::None);
    if (!hour || *hour > 23)
        return refused("出生小时“" + gbk::trim(in.hour) + "”无法识别，请从列表中选择出生小时!");
    // The minute box takes typed text, and the report prints what it holds.
    if (std::string message = minuteMessage(in.minute); !message.empty())
        return refused(std::move(message));

    // The chart's lookups answer empty text when their file fails; a whole report is not built
    // on that.
    try {
        databases.require(ChartTables);
    } catch (const db::Error& e) {
        return reasonOf(e, std::string(ChartDatabaseMessage));
    }

    const Ymd ymd = toYmd(*solar);
    std::optional<BirthChart> chart = ComputeBirthChart(databases, ymd.year, ymd.month, ymd.day, *hour, gbk::trim(in.sex));
    if (!chart) // not reached: the date was checked above
        return refused(std::string(ChartDateMessage));
    std::string elements = elementLine(databases, *chart);
    return Prepared{*solar, hourText, *hour, std::move(*chart), std::move(elements)};
}

} // namespace

Outcome<Favour> FavourableElements(const db::Databases& databases, const ChartInput& in)
{
    auto prepared = prepareChart(databases, in);
    if (!prepared)
        return prepared.reason();
    const ElementCount count = CountElements(prepared->elements);
    Favour f;
    f.elements = count.favourable;
    f.counts = count.counts;
    return f;
}

std::string FavourReason(const Favour& favour)
{
    int lowest = 8;
    for (int n : favour.counts)
        lowest = std::min(lowest, n);
    return lowest == 0 ? "八字缺" + favour.elements : "八字" + favour.elements + "最弱";
}

Outcome<ChartReport> BuildChartReport(const db::Databases& databases, const ChartInput& in, int currentYear)
{
    if (gbk::trim(in.family).empty())
        return refused("姓不能为空!");
    auto prepared = prepareChart(databases, in);
    if (!prepared)
        return prepared.reason();
    const Ymd ymd = toYmd(prepared->solar);
    const Context x{databases,   in,          prepared->solar, ymd, SolarToLunar(prepared->solar), prepared->hourText,
                    prepared->hour, currentYear, std::move(prepared->chart), std::move(prepared->elements)};

    ChartReport r;
    r.lunarBirthYear = std::to_string(x.lunar.year);
    Lines& out = r.lines;
    const std::string sep(ChartSeparator);
    personSection(x, out);
    out.push_back(sep);
    pillarSection(x, out);
    out.emplace_back();
    flowingYearSection(x, out);
    out.emplace_back();
    smallLuckSection(x, out);
    out.push_back(sep);
    adviceSection(x, out);
    out.push_back(sep);
    try {
        boneSection(x, out);
    } catch (const db::Error& e) {
        // The report stops here; what it wrote so far stays.
        return {reasonOf(e, std::string(BoneDatabaseMessage)), std::move(r)};
    }
    out.push_back(sep);
    birthdaySection(x, out);
    out.push_back(sep);
    out.emplace_back();
    out.push_back(std::string(ChartClosing));
    return r;
}

Outcome<ChartReport> BuildChartReport(const db::Databases& databases, const ChartInput& in)
{
    return BuildChartReport(databases, in, toYmd(today()).year);
}

} // namespace yav
