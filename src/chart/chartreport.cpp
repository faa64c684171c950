#include "chart/chartreport.h"

#include "chart/bazi.h"
#include "chart/birthdate.h"
#include "chart/birthday.h"
#include "chart/boneweight.h"
#include "chart/chartlookups.h"
#include "calendar/hxCalendar.h"
#include "calendar/starsign.h"
#include "core/database.h"
#include "core/datafiles.h"
#include "core/dates.h"
#include "core/gbk.h"

#include <charconv>
#include <optional>

namespace yav {
namespace {

constexpr std::string_view Gap = "   ";         // between cells
constexpr std::string_view Label = "      ";     // the width of a label such as 流年：
constexpr std::string_view NoFirstCell = "             "; // a label and a missing first cell

std::string firstInputMessage(const ChartInput& in)
{
    if (gbk::trim(in.family).empty())
        return "姓不能为空!";
    return missingBirthField(in.year, in.month, in.day, in.hour);
}

// The clock hour of an hour item ("子 23" -> "23"): two bytes from the fourth on.
std::string hourTextOf(const std::string& item)
{
    return gbk::trim(gbk::cut(gbk::trim(item), 3, 2).text);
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

ChartReport BuildChartReport(const ChartInput& in, int currentYear)
{
    ChartReport r;
    r.message = firstInputMessage(in);
    if (!r.message.empty())
        return r;
    const std::optional<DayNumber> solar = birthSolarDay(in.calendar, in.year, in.month, in.day, r.message);
    if (!solar)
        return r;
    const std::string hourText = hourTextOf(in.hour);
    const std::optional<int> hour = digitsValue(hourText);
    if (!hour || *hour > 23) {
        r.message = "出生小时“" + gbk::trim(in.hour) + "”无法识别，请从列表中选择出生小时!";
        return r;
    }

    // The chart's lookups answer empty text when their file fails; a whole report is not built on
    // that.
    try {
        db::openWithTables(ConnStrTgcode(), "Tgcode.dll", {"hzwh", "Shishen", "jiazi", "sjrs", "qtbj"});
    } catch (const db::Error& e) {
        r.error = e.what();
        return r;
    }

    const std::string dateText = formatDate(*solar);
    const Ymd ymd = toYmd(*solar);
    const LunarDate lunar = SolarToLunar(*solar);
    const std::string yearText = YearGanzhiText(lunar.year - 1864);
    const std::string lunarText = yearText + LunarMonthName(lunar.month, lunar.isLeap) + LunarDayName(lunar.day);
    const std::string animal = gbk::cut(gbk::trim(yearText), 5, 2).text;
    r.lunarBirthYear = std::to_string(lunar.year);
    const std::string lunarMonthText = std::to_string(lunar.month);
    const std::string lunarDayText = std::to_string(lunar.day);
    const int age = currentYear - ymd.year;

    const ChartSession session;
    const std::optional<BirthChart> chart =
        ComputeBirthChart(ymd.year, ymd.month, ymd.day, *hour, gbk::trim(in.sex));
    if (!chart) { // not reached: the date was checked above
        r.message = ChartDateMessage;
        return r;
    }
    const BirthChart& c = *chart;
    const int s = c.startAge;
    const int L = lunar.year;

    auto& out = r.lines;
    const std::string sep(ChartSeparator);
    out.push_back("姓氏：" + gbk::trim(in.family));
    out.push_back("年龄：" + std::to_string(age) + "岁");
    out.push_back("您出生公历：" + dateText.substr(0, 4) + "年" + dateText.substr(5, 2) + "月" + dateText.substr(8, 2)
                  + "日" + hourText + "点" + in.minute + "分");
    out.push_back("农历：" + lunarText);
    out.push_back("属相：" + animal);
    out.push_back("星座：" + StarSignText(*solar));
    out.push_back(sep);
    const std::string conception = gbk::trim(c.conception);
    out.push_back("胎元：" + conception + "(" + NayinOf(conception) + ")");
    out.push_back("起运：" + c.startAgeText + "岁");
    out.push_back("十神：" + TenGodOf(c.dayStem + c.yearStem) + "   " + TenGodOf(c.dayStem + c.monthStem) + "   日元   "
                  + TenGodOf(c.dayStem + c.hourStem));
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
                row += ch + TenGodOf(c.dayStem + ch);
            } else if (!ch.empty()) {
                row += ch + TenGodOf(c.dayStem + ch) + " ";
            } else {
                row += "       ";
            }
        }
        out.push_back(row);
    }

    const std::string elementLine = ElementOfChar(c.yearStem) + ElementOfChar(c.yearBranch) + "   "
                                    + ElementOfChar(c.monthStem) + ElementOfChar(c.monthBranch) + "   "
                                    + ElementOfChar(c.dayStem) + ElementOfChar(c.dayBranch) + "   "
                                    + ElementOfChar(c.hourStem) + ElementOfChar(c.hourBranch);
    out.push_back("五行：" + elementLine);
    out.push_back("纳音：" + NayinOf(c.yearPillar()) + " " + NayinOf(c.monthPillar()) + " " + NayinOf(c.dayPillar()) + " "
                  + NayinOf(c.hourPillar()));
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
    std::string starts = "始于：" + dateText.substr(0, 4);
    for (int k = 0; k <= 8; ++k)
        starts += std::string(Gap) + std::to_string(ymd.year + s + 10 * k);
    out.push_back(starts);
    out.emplace_back();

    // A row of ten years or pillars: column 0 lists what comes before the luck cycle starts,
    // column k + 1 the ten years of luck pillar k + 1.
    auto row = [s](int i, std::string_view firstLabel, auto cell) {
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
    };
    for (int i = 0; i < 10; ++i)
        out.push_back(row(i, "流年：", [L](int n) { return YearPillarOf(L + n); }));
    out.emplace_back();

    const int step = c.backward ? -1 : 1;
    const int hs = c.hourStemIndex, hb = c.hourBranchIndex;
    auto smallLuck = [hs, hb, step](int n) {
        return std::string(StemNames[static_cast<std::size_t>(((hs + step * n) % 10 + 10) % 10)])
               + std::string(BranchNames[static_cast<std::size_t>(((hb + step * n) % 12 + 12) % 12)]);
    };
    for (int i = 0; i < 10; ++i) {
        out.push_back(row(i, "小运：", smallLuck));
        out.push_back(row(i, Label, [L](int n) { return AgeLabel(L + n, L); }));
    }
    out.push_back(sep);

    static constexpr std::string_view Seasons[4][2] = {
        {"生于春季，", "春"}, {"生于夏季，", "夏"}, {"生于秋季，", "秋"}, {"生于冬季，", "冬"}};
    const auto& season = Seasons[(ymd.month - 1) / 3];
    const std::string dayElement = ElementOfChar(c.dayStem);
    out.push_back("四季用神：日主天干" + dayElement + std::string(season[0]) + SeasonAdvice(dayElement, season[1]) + "。");
    out.push_back("穷通宝鉴调候用神：" + c.dayStem + dayElement + "生于" + c.monthBranch + "月，"
                  + QiongtongAdvice(c.dayStem, c.monthBranch));
    const ElementCount count = CountElements(elementLine);
    out.push_back("八字五行个数：" + count.countText);
    out.push_back("喜用神：" + count.favourable + "，建议你名字五行带：" + count.favourable + "最佳。");
    out.push_back(sep);

    out.push_back("袁天罡称骨算命：");
    try {
        for (int mode = 0; mode < 3; ++mode)
            out.push_back(BoneWeightLine(r.lunarBirthYear, lunarMonthText, lunarDayText, hourText, mode));
    } catch (const db::Error& e) {
        r.error = e.what();
        return r;
    }
    out.push_back(sep);
    out.push_back("性格简评：");
    out.push_back("    " + BirthdayTraits(ymd.year, ymd.month, ymd.day, *hour));
    out.push_back(sep);
    out.emplace_back();
    out.push_back(std::string(ChartClosing));
    return r;
}

ChartReport BuildChartReport(const ChartInput& in) { return BuildChartReport(in, toYmd(today()).year); }

} // namespace yav
