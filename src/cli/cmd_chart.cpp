// Commands of the birth chart: the whole report, the pillars of many births, the bone weight and
// the birthday text.
#include "cli/cli.h"

#include "chart/bazi.h"
#include "chart/birthday.h"
#include "chart/boneweight.h"
#include "chart/chartreport.h"
#include "chart/chartlookups.h"
#include "core/gbk.h"
#include "numerology/analysis.h"

#include "core/numbers.h"

#include <optional>

namespace {

using namespace yav;

// The birth options of chart and favour, as the main window's birth inputs.
ChartInput birthInput(const cli::Args& args)
{
    ChartInput in;
    in.sex = cli::sexOption(args);
    in.calendar = cli::calendarOption(args);
    in.year = args.value("--year");
    in.month = args.value("--month");
    in.day = args.value("--day");
    // The clock hour stands for its item of the window's hour list; anything else is passed on
    // as typed, and the report refuses it as the window does.
    in.hour = args.value("--hour");
    if (const std::optional<int> hour = wholeInt(in.hour); hour && *hour >= 0 && *hour <= 23)
        in.hour = std::string(HourItems[static_cast<std::size_t>(*hour)]);
    in.minute = args.value("--minute", "00");
    return in;
}

int cmdChart(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 1)
        throw cli::UsageError("give the family name");
    ChartInput in = birthInput(args);
    in.family = args.positional[0];

    cli::require(ctx, ChartTables);
    cli::require(ctx, BoneTables);
    for (const auto& line : cli::valueOf(BuildChartReport(ctx.databases, in)).lines)
        out << line << '\n';
    return 0;
}

// The chart's favourable elements, as the report's 喜用神 line names them (木火), so that
// `names 王 --elements "$(yavname-cli favour …)"` runs on them.
int cmdFavour(const cli::Args& args, cli::Context& ctx)
{
    if (!args.positional.empty())
        throw cli::UsageError("favour takes the birth options only");
    cli::require(ctx, ChartTables);
    ctx.out << cli::valueOf(FavourableElements(ctx.databases, birthInput(args))).elements << '\n';
    return 0;
}

// DATE is read as three numbers, so that a day the month does not have reaches the chart's own
// check.
std::string pillarsLine(const std::string& date, const std::string& hourText, const std::string& sex)
{
    std::string line = date + '\t' + hourText + '\t' + sex + '\t';
    std::optional<int> parts[3];
    std::size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t dash = i < 2 ? date.find('-', from) : date.size();
        if (dash == std::string::npos)
            break;
        parts[i] = wholeInt(std::string_view(date).substr(from, dash - from));
        from = dash + 1;
    }
    const std::optional<int> hour = wholeInt(hourText);
    std::optional<BirthChart> chart;
    if (parts[0] && parts[1] && parts[2] && hour)
        chart = ComputeBirthPillars(*parts[0], *parts[1], *parts[2], *hour, sex);
    if (!chart)
        return line + "invalid";
    const BirthChart& c = *chart;
    for (const std::string& f :
         {c.yearPillar(), c.monthPillar(), c.dayPillar(), c.hourPillar(), gbk::trim(c.conception),
          std::string(c.backward ? "B" : "F"), c.startAgeText, c.hiddenYear, c.hiddenMonth, c.hiddenDay, c.hiddenHour})
        line += f + '\t';
    return line + c.luckPillars;
}

int cmdPillars(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() == 1 && args.positional[0] == "-") {
        // Each line is answered as it is read, whatever the next one holds; what was written is
        // pushed out whenever the input has nothing more at hand, so that a caller feeding one
        // line at a time gets each answer at once.
        std::string text;
        while (true) {
            if (ctx.in.rdbuf()->in_avail() <= 0)
                out.flush();
            if (!std::getline(ctx.in, text))
                break;
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            std::vector<std::string> f;
            std::size_t from = 0;
            while (from <= text.size()) {
                const std::size_t end = text.find_first_of(" \t", from);
                const std::string w = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
                if (!w.empty())
                    f.push_back(w);
                if (end == std::string::npos)
                    break;
                from = end + 1;
            }
            if (f.empty())
                continue;
            if (f.size() != 3) {
                // A line that is not DATE HOUR SEX gets its own answer; the rest go on.
                for (const auto& w : f)
                    out << w << '\t';
                out << "invalid\n";
                continue;
            }
            out << pillarsLine(f[0], f[1], f[2]) << '\n';
        }
        return 0;
    }
    if (args.positional.size() != 3)
        throw cli::UsageError("give DATE HOUR SEX, or - to read such lines");
    out << pillarsLine(args.positional[0], args.positional[1], args.positional[2]) << '\n';
    return 0;
}

int cmdBone(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 4)
        throw cli::UsageError("give the lunar year, month and day and the clock hour");
    cli::require(ctx, BoneTables);
    const auto& p = args.positional;
    try {
        for (int mode = 0; mode < 3; ++mode)
            out << BoneWeightLine(ctx.databases, p[0], p[1], p[2], p[3], mode) << '\n';
    } catch (const db::Error& e) {
        throw cli::Failure(e.what());
    }
    return 0;
}

int cmdBirthday(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 2)
        throw cli::UsageError("give the month and the day");
    const int month = cli::toInteger(args.positional[0], "MONTH");
    const int day = cli::toInteger(args.positional[1], "DAY");
    if (month < 1 || month > 12 || day < 1 || day > 31)
        throw cli::UsageError("the month is 1..12 and the day 1..31");
    out << BirthdayTraits(0, month, day, 0) << '\n';
    return 0;
}

const cli::Registrar chartCommand{
    {"chart",
     "chart FAMILY --sex 男|女 --calendar solar|lunar --year Y --month M --day D --hour H [--minute MM]",
     {"--sex", "--calendar", "--year", "--month", "--day", "--hour", "--minute"},
     {},
     &cmdChart}};
const cli::Registrar favourCommand{
    {"favour",
     "favour --sex 男|女 --calendar solar|lunar --year Y --month M --day D --hour H [--minute MM]   (the 喜用神 elements)",
     {"--sex", "--calendar", "--year", "--month", "--day", "--hour", "--minute"},
     {},
     &cmdFavour}};
const cli::Registrar pillarsCommand{{"pillars",
                                     "pillars DATE HOUR SEX | pillars -   (DATE yyyy-mm-dd; - reads such lines)",
                                     {},
                                     {},
                                     &cmdPillars,
                                     true}};
const cli::Registrar boneCommand{{"bone", "bone YEAR MONTH DAY HOUR   (lunar date, clock hour)", {}, {}, &cmdBone}};
const cli::Registrar birthdayCommand{{"birthday", "birthday MONTH DAY", {}, {}, &cmdBirthday}};

} // namespace
