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
    cli::putBirthOptions(args, in);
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

// The fields of a pillars line after its date, hour and sex.
std::string pillarsFields(const BirthChart& c)
{
    std::string line;
    for (const std::string& f :
         {c.yearPillar(), c.monthPillar(), c.dayPillar(), c.hourPillar(), gbk::trim(c.conception),
          std::string(c.backward ? "B" : "F"), c.startAgeText, c.hiddenYear, c.hiddenMonth, c.hiddenDay, c.hiddenHour})
        line += f + '\t';
    return line + c.luckPillars;
}

// The chart of DATE HOUR SEX as typed: UsageError when they do not read as a date, a whole
// number and 男 or 女; Failure with the core's reason when the chart refuses them.
BirthChart pillarsOf(const std::string& date, const std::string& hourText, const std::string& sex)
{
    const std::optional<Ymd> v = readDateFields(date);
    if (!v)
        throw cli::UsageError("DATE is not a date (yyyy-mm-dd): " + date);
    const int hour = cli::toInteger(hourText, "HOUR");
    if (sex != "男" && sex != "女")
        throw cli::UsageError("SEX is 男 or 女: " + sex);
    return cli::valueOf(birthPillars(v->year, v->month, v->day, hour, sex));
}

int cmdPillars(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() == 1 && args.positional[0] == "-") {
        // Each line is answered as it is read, whatever the next one holds; what was written is
        // pushed out whenever the input has nothing more at hand, so that a caller feeding one
        // line at a time gets each answer at once. A line without a chart says "invalid".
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
            for (const auto& w : f)
                out << w << '\t';
            std::string answer = "invalid";
            if (f.size() == 3) {
                try {
                    answer = pillarsFields(pillarsOf(f[0], f[1], f[2]));
                } catch (const std::runtime_error&) {
                    // UsageError or Failure: this line has no chart; the others go on.
                }
            }
            out << answer << '\n';
        }
        return 0;
    }
    if (args.positional.size() != 3)
        throw cli::UsageError("give DATE HOUR SEX, or - to read such lines");
    const auto& p = args.positional;
    const BirthChart chart = pillarsOf(p[0], p[1], p[2]);
    out << p[0] << '\t' << p[1] << '\t' << p[2] << '\t' << pillarsFields(chart) << '\n';
    return 0;
}

int cmdBone(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 4)
        throw cli::UsageError("give the lunar year, month and day and the clock hour");
    const auto& p = args.positional;
    const int year = cli::toInteger(p[0], "YEAR");
    const int month = cli::toInteger(p[1], "MONTH");
    const int day = cli::toInteger(p[2], "DAY");
    const int hour = cli::toInteger(p[3], "HOUR");
    cli::require(ctx, BoneTables);
    for (const auto& line : cli::valueOf(boneWeightReading(ctx.databases, year, month, day, hour)))
        out << line << '\n';
    return 0;
}

int cmdBirthday(const cli::Args& args, cli::Context& ctx)
{
    if (args.positional.size() != 2)
        throw cli::UsageError("give the month and the day");
    const int month = cli::toInteger(args.positional[0], "MONTH");
    const int day = cli::toInteger(args.positional[1], "DAY");
    ctx.out << cli::valueOf(birthdaySketch(month, day)) << '\n';
    return 0;
}

const cli::Registrar chartCommand{
    {"chart",
     "chart FAMILY --year Y --month M --day D --hour H [--minute MM] [--sex 男|女] [--calendar solar|lunar]",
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
