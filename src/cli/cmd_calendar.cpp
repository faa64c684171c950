// Commands of the two lunar calendars, the star sign and the perpetual calendar's month grid.
#include "cli/cli.h"

#include "calendar/DateCn.h"
#include "calendar/monthgrid.h"
#include "calendar/hxCalendar.h"
#include "calendar/starsign.h"
#include "core/dates.h"

#include <cstdio>

namespace {

using namespace yav;

// The span of days a calendar answers for.
struct Span {
    // Both bounds are inclusive: requireInSpan rejects only days strictly before first or strictly
    // after last.
    DayNumber first, last;
    const char* name;
};
// The lunar conversion is accepted from 1900-01-31 through 2100-12-31; cmdLunar rejects any day
// outside this range before converting it.
const Span LunarSpan{toDayNumber(1900, 1, 31), toDayNumber(2100, 12, 31), "the lunar calendar"};
const Span DateCnSpan{toDayNumber(datecn::FirstYear, 1, 1), toDayNumber(datecn::LastYear, 12, 31),
                      "the perpetual calendar"};

void requireInSpan(DayNumber day, const Span& span)
{
    // The failure names the rejected day and both bounds, so the user sees the allowed range
    // without consulting the usage text.
    if (day < span.first || day > span.last)
        throw cli::Failure(formatDate(day) + " lies outside " + span.name + ", which spans " + formatDate(span.first)
                           + " to " + formatDate(span.last));
}

// The days named on the command line: DATE... or --from DATE --to DATE (inclusive), each within
// the calendar's span. A range is handed out day by day, never held as a whole.
template <typename Visit>
void forEachDay(const cli::Args& args, const Span& span, Visit visit)
{
    // Giving either range option switches to range mode, which then needs both options and forbids
    // positional dates; mixing the two forms is a usage error.
    if (args.has("--from") || args.has("--to")) {
        if (!args.has("--from") || !args.has("--to") || !args.positional.empty())
            throw cli::UsageError("give either dates or both --from and --to");
        const DayNumber from = cli::dateArgument(args.value("--from"), "--from");
        const DayNumber to = cli::dateArgument(args.value("--to"), "--to");
        // Order is checked before span, so a reversed range is reported as reversed even when its
        // ends also lie outside the calendar.
        if (from > to)
            throw cli::Failure("--from lies after --to");
        requireInSpan(from, span);
        requireInSpan(to, span);
        // Days are visited one at a time from start to end inclusive, so --from D --to D gives
        // exactly one day. Output for earlier days is already written if a later visit throws.
        for (DayNumber d = from; d <= to; ++d)
            visit(d);
        return;
    }
    if (args.positional.empty())
        throw cli::UsageError("no date given");
    // Every positional date is parsed and span-checked before the first visit, so one bad date
    // anywhere in the list produces no output at all.
    std::vector<DayNumber> days;
    for (const auto& text : args.positional) {
        days.push_back(cli::dateArgument(text, "DATE"));
        requireInSpan(days.back(), span);
    }
    for (const DayNumber d : days)
        visit(d);
}

// Every day of the year 1..9999, for the commands that answer any day.
const Span AllDays{toDayNumber(1, 1, 1), toDayNumber(9999, 12, 31), "the calendar"};

int integerInRange(const std::string& text, const std::string& what, int low, int high)
{
    // A text that is not a number fails inside toInteger; a number outside the range fails here
    // instead. For example, INDEX 24 gives "INDEX must lie in 0..23: 24".
    const int v = cli::toInteger(text, what);
    // A whole number the calendar has no answer for is a data error, not wrong usage.
    if (v < low || v > high)
        throw cli::Failure(what + " must lie in " + std::to_string(low) + ".." + std::to_string(high) + ": " + text);
    return v;
}

int cmdLunar(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    // The line buffer is reused for every day and reassigned at the start of each visit. It is
    // written in one piece so a row is never half printed.
    std::string line;
    forEachDay(args, LunarSpan, [&](DayNumber day) {
        const LunarDate l = SolarToLunar(day);
        line = formatDate(day);
        line += '\t' + std::to_string(l.year) + '\t' + std::to_string(l.month) + '\t' + std::to_string(l.day) + '\t';
        line += l.isLeap ? '1' : '0';
        line += '\t';
        // When the conversion does not mark the date ok, the text field is left empty but its tab
        // is kept, so every row has the same number of columns.
        if (l.ok())
            line += YearGanzhiText(l.year - 1864) + LunarMonthName(l.month, l.isLeap) + LunarDayName(l.day);
        line += '\t' + SolarTermOn(day) + '\n';
        out << line;
    });
    return 0;
}

int cmdSolar(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 3)
        throw cli::UsageError("give the lunar year, month and day");
    LunarDate d;
    d.year = cli::toInteger(args.positional[0], "YEAR");
    d.month = cli::toInteger(args.positional[1], "MONTH");
    d.day = cli::toInteger(args.positional[2], "DAY");
    d.isLeap = args.has("--leap");
    // The calendar answers a lunar date that does not exist with 0001-01-01; that is no date.
    const DayNumber day = LunarToSolar(d);
    if (day == NoSolarDay)
        throw cli::Failure("no such lunar date in the years 1901 to 2099: " + args.positional[0] + "-"
                           + args.positional[1] + "-" + args.positional[2] + (d.isLeap ? " (leap month)" : ""));
    out << formatDate(day) << '\n';
    return 0;
}

int cmdTerm(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 2)
        throw cli::UsageError("give the year and the term's index");
    const int year = integerInRange(args.positional[0], "YEAR", 1, 9999);
    const int n = integerInRange(args.positional[1], "INDEX", 0, 23);
    // Both arguments are range-checked first, so SolarTermTime only ever receives a year from 1 to
    // 9999 and an index from 0 to 23.
    out << formatDateTime(SolarTermTime(year, n)) << '\n';
    return 0;
}

int cmdDatecn(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    using namespace datecn;
    forEachDay(args, DateCnSpan, [&](DayNumber day) {
        // Each row has ten tab-separated fields. The solar festival lookup receives the day of the
        // month as well as the day number.
        out << formatDate(day) << '\t' << LunarDateCode(day) << '\t' << LunarMonthText(day) << '\t'
            << LunarDayText(day) << '\t' << LunarFestivalName(day) << '\t' << SolarTermName(day) << '\t'
            << SolarFestivalName(toYmd(day).day, day) << '\t' << ZodiacOfDate(day) << '\t'
            << StarSignOfDate(day) << '\n';
    });
    return 0;
}

std::string colourText(std::uint32_t rgb)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return buf;
}

int cmdMonth(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 2)
        throw cli::UsageError("give the year and the month");
    const int year = cli::toInteger(args.positional[0], "YEAR");
    const int month = cli::toInteger(args.positional[1], "MONTH");
    // As the window does after its spinners moved: today's day of the month, clamped to the
    // month's length (so today itself when the month is today's).
    const int day = args.has("--day") ? cli::toInteger(args.value("--day"), "--day") : toYmd(today()).day;
    const MonthGrid grid = cli::valueOf(monthGridOf(year, month, day));
    // Cells are numbered from 1 to MonthGridCells. Unused cells are skipped but each row keeps its
    // cell number, so a reader can still place the day in the grid.
    for (int i = 1; i <= MonthGridCells; ++i) {
        const MonthGridCell& c = grid.cell(i);
        if (!c.used())
            continue;
        out << i << '\t' << c.day << '\t' << c.lunarText << '\t' << colourText(c.lunarColour);
        // Only the highlighted cell gets a trailing star column; other rows end after the colour.
        if (i == grid.highlightCell)
            out << "\t*";
        out << '\n';
    }
    // The grid's animal and star sign follow on one last line after all the cell rows.
    out << grid.animal << '\t' << grid.starSign << '\n';
    return 0;
}

int cmdStarsign(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    // Star signs are answered for any day from year 1 to 9999, so the span check only rejects
    // dates outside that range.
    forEachDay(args, AllDays, [&](DayNumber day) { out << "[" << StarSignText(day) << "]\n"; });
    return 0;
}

const cli::Registrar lunarCommand{{"lunar", "lunar DATE... | lunar --from DATE --to DATE", {"--from", "--to"}, {}, &cmdLunar, true}};
const cli::Registrar solarCommand{{"solar", "solar YEAR MONTH DAY [--leap]", {}, {"--leap"}, &cmdSolar}};
const cli::Registrar termCommand{{"term", "term YEAR INDEX   (INDEX 0 = 小寒 .. 23 = 冬至)", {}, {}, &cmdTerm}};
const cli::Registrar datecnCommand{{"datecn", "datecn DATE... | datecn --from DATE --to DATE", {"--from", "--to"}, {}, &cmdDatecn, true}};
const cli::Registrar monthCommand{
    {"month", "month YEAR MONTH [--day D]   (the highlighted cell ends in *)", {"--day"}, {}, &cmdMonth}};
const cli::Registrar starsignCommand{{"starsign", "starsign DATE...", {}, {}, &cmdStarsign}};

} // namespace
