#include "numerology/analysis.h"

#include "chart/birthdate.h"
#include "calendar/starsign.h"
#include "core/gbk.h"
#include "core/numbers.h"
#include "naming/lookups.h"
#include "numerology/grids.h"
#include "numerology/talent.h"

#include <algorithm>
#include <charconv>

namespace yav {
namespace {

constexpr std::string_view ClosingLine =
    "<-----------------------以上分析内容只作参考----------------------------->";

// Grids in the order the report reads them.
struct GridHeading {
    int kind;
    std::string_view name;
    std::string_view text; // after 【<name><n>的解析】：
};
constexpr std::array<GridHeading, 5> ReportGrids = {{
    {TianGe, "天格", "天格数是先祖留传下来的，其数理对人影响不大。"},
    {RenGe, "人格", "人格数又称主运，是整个姓名的中心点，影响人的一生命运。"},
    {DiGe, "地格", "地格数又称前运，影响人生（49岁）以前的命运。"},
    {ZongGe, "总格", "总格又称后运，影响人生（50岁）以后的命运。 "},
    {WaiGe, "外格", "外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。"},
}};

// The first failing input check, in the window's order, or empty.
std::string checkInputs(const std::string& family, const std::string& given, const AnalysisInput& in)
{
    if (family.empty())
        return "姓不能为空!";
    if (given.empty())
        return "名不能为空!";
    if (std::string missing = missingBirthField(in.year, in.month, in.day, in.hour); !missing.empty())
        return missing;
    // The grids read two characters of each part at most; longer names are refused rather than
    // analysed by half.
    if (gbk::length(family) > 4)
        return "姓最多只能有两个字!";
    if (gbk::length(given) > 4)
        return "名最多只能有两个字!";
    for (const auto* part : {&family, &given}) {
        const std::string bad = gbk::firstUnencodable(*part);
        if (!bad.empty())
            return "姓名中的字符“" + bad + "”无法识别，请改用常用汉字。";
    }
    // The hour box and the minute box accept typed text; the report prints what they hold.
    const std::string hour = gbk::trim(in.hour);
    if (std::find(HourItems.begin(), HourItems.end(), hour) == HourItems.end())
        return "出生小时“" + hour + "”不在列表之中，请从列表中选择出生小时!";
    return minuteMessage(in.minute);
}

// Every character of both parts must have a stroke count; the grids would otherwise be computed
// from zeros and the name scored as if it were one. A database that cannot be read is reported
// as such, with no report at all. Empty when both parts pass.
std::optional<Reason> checkStrokes(const db::Databases& databases, const std::string& family, const std::string& given)
{
    try {
        db::Connection& code = *databases.require(CharacterTables);
        if (std::string message = checkFullNameStrokes(code, family, given); !message.empty())
            return refused(std::move(message));
    } catch (const db::Error& e) {
        return reasonOf(e, std::string(AnalysisDatabaseMessage));
    }
    return std::nullopt;
}

} // namespace

std::optional<Birth> resolveBirth(const AnalysisInput& in, std::string& message)
{
    const std::optional<DayNumber> solar = birthSolarDay(in.calendar, in.year, in.month, in.day, message);
    if (!solar)
        return std::nullopt;
    Birth b;
    b.solar = *solar;
    b.lunar = SolarToLunar(b.solar);
    const std::string text = formatDate(b.solar);
    b.year = text.substr(0, 4);
    b.month = text.substr(5, 2);
    b.day = text.substr(8, 2);
    const std::string yearText = YearGanzhiText(b.lunar.year - 1900 + 36);
    b.lunarText = yearText + LunarMonthName(b.lunar.month, b.lunar.isLeap) + LunarDayName(b.lunar.day);
    // The animal is the character after "(" in 甲子(鼠年).
    b.zodiac = gbk::cut(gbk::trim(yearText), 5, 2).text;
    b.starSign = StarSignText(b.solar);
    return b;
}

std::string formatScore(double score)
{
    char buf[64];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, score, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

std::string_view verdictFor(double score)
{
    if (score >= 90)
        return "【总评及建议】:你的名字起得非常棒，如果与命理搭配得当，成功与惊喜将会伴随你的一生。但千万注意不要失去上进心。";
    if (score >= 80)
        return "【总评及建议】:你的名字起得不错，如果与命理搭配得当，相信它会助你一生顺利的，祝你好运！";
    if (score >= 70)
        return "【总评及建议】:你的名字可能不太理想，要想赢得成功，必须比别人付出更多的艰辛和汗水。如果有条件，改个名字也未尝不可。";
    if (score >= 60)
        return "【总评及建议】:你的名字可能不太好，如果可能的话，不妨尝试改变一下，也许会有事半功倍之效。";
    return "【总评及建议】:你的名字可能不是很好。强烈建议你换个名字试试，也许人生会因此而改变的。";
}

double computedScore(const db::Databases& databases, const std::array<int, 5>& grid, std::string_view title)
{
    double score = 0;
    for (int kind : {TianGe, DiGe, RenGe, ZongGe, WaiGe})
        score += GridScore(grid[static_cast<std::size_t>(kind)], kind);
    return score + TalentScore(databases, title);
}

NameScore scoreName(const db::Databases& databases, std::string_view family, std::string_view given,
                    bool alwaysCompute)
{
    NameScore r;
    const NameStrokes strokes = nameStrokes(databases, family, given);
    for (int kind = TianGe; kind <= WaiGe; ++kind)
        r.grid[static_cast<std::size_t>(kind)] = gridNumber(strokes, kind);
    r.title = TalentTitle(r.grid[TianGe], r.grid[RenGe], r.grid[DiGe]);
    const NameChars f = splitNamePart(family);
    const NameChars g = splitNamePart(given);
    r.precomputed = CombinationScore(databases, f.first, f.second, g.first, g.second);
    if (r.precomputed == 0 || alwaysCompute)
        r.computed = computedScore(databases, r.grid, r.title);
    r.score = r.precomputed != 0 ? r.precomputed : r.computed;
    return r;
}

Outcome<std::vector<std::string>> analyseName(const db::Databases& databases, const AnalysisInput& in,
                                              int currentYear)
{
    const std::string family = gbk::trim(in.family);
    const std::string given = gbk::trim(in.given);
    if (std::string message = checkInputs(family, given, in); !message.empty())
        return refused(std::move(message));
    if (std::optional<Reason> reason = checkStrokes(databases, family, given))
        return std::move(*reason);
    std::string message;
    const std::optional<Birth> birth = resolveBirth(in, message);
    if (!birth)
        return refused(std::move(message));

    std::vector<std::string> out;
    const std::string hour = gbk::trim(gbk::cut(gbk::trim(in.hour), 3, 2).text);
    const int age = currentYear - std::stoi(birth->year);
    out.push_back(age < 0 ? family + given + "," + std::string(NotYetBorn)
                          : family + given + ",您今年:" + std::to_string(age) + "岁");
    out.push_back("您出生公历: " + birth->year + "年" + birth->month + "月" + birth->day + "日" + hour + "点"
                  + gbk::trim(in.minute) + "分");
    out.push_back("农历:" + birth->lunarText);
    out.push_back("生肖:" + birth->zodiac);
    out.push_back("星座:" + birth->starSign);

    try {
        const NameScore s = scoreName(databases, family, given);
        const std::string score = formatScore(s.score);
        out.push_back("综合评分: " + score + "分");
        out.emplace_back(ReportSeparator);
        for (const auto& g : ReportGrids) {
            const int n = s.grid[static_cast<std::size_t>(g.kind)];
            out.push_back("【" + std::string(g.name) + std::to_string(n) + "的解析】：" + std::string(g.text));
            out.push_back(ShuliField(databases, n, ShuliYy) + ShuliField(databases, n, ShuliJx));
        }
        for (auto& line : TalentSection(databases, s.title))
            out.push_back(std::move(line));
        out.emplace_back(ReportSeparator);
        for (const auto& g : ReportGrids) {
            const int n = s.grid[static_cast<std::size_t>(g.kind)];
            out.push_back("【" + std::string(g.name) + std::to_string(n) + "数理暗示】：");
            out.push_back(ShuliField(databases, n, ShuliAs));
        }
        out.emplace_back(ReportSeparator);
        out.emplace_back(verdictFor(s.score));
        out.push_back("【系统综合评分】: " + score + "分");
        out.emplace_back();
        out.emplace_back(ClosingLine);
    } catch (const db::Error& e) {
        // The lines written so far stay for the window to show.
        return {reasonOf(e, std::string(AnalysisDatabaseMessage)), std::move(out)};
    }
    return out;
}

Outcome<std::vector<std::string>> analyseName(const db::Databases& databases, const AnalysisInput& in)
{
    return analyseName(databases, in, toYmd(today()).year);
}

std::string givenNameOfLine(std::string_view line, std::string_view family)
{
    const std::string_view full = line.substr(0, line.find('('));
    return gbk::trim(gbk::cut(full, gbk::length(gbk::trim(family)), 20).text);
}

} // namespace yav
