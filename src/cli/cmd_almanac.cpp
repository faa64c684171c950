// Commands of the almanac: one day's entry and the search for good days.
#include "cli/cli.h"

#include "almanac/almanacday.h"
#include "core/dates.h"

namespace {

using namespace yav;

// cmdAlmanac takes exactly one date. It parses the date, makes sure the day table is open, and
// looks the day up using both the text as typed and the parsed day number. It prints the overview
// first, then each line of the entry. Any problem arrives as an exception, so the command only
// ever returns 0 itself.
int cmdAlmanac(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 1)
        throw cli::UsageError("give one date");
    const std::string& typed = args.positional[0];
    const DayNumber day = cli::dateArgument(typed, "DATE");
    cli::require(ctx, almanac::DayTable);
    const almanac::DayEntry entry = cli::valueOf(almanac::lookUpDay(ctx.databases, typed, day));
    out << entry.overview << '\n';
    for (const auto& line : entry.lines)
        out << line << '\n';
    return 0;
}

DayNumber dateOption(const cli::Args& args, const std::string& option, DayNumber fallback)
{
    // The fallback is an argument, so it is evaluated even when the option is given; today() is
    // therefore called on every run of gooddays.
    return args.has(option) ? cli::dateArgument(args.value(option), option) : fallback;
}

int cmdGoodDays(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 1)
        throw cli::UsageError("give one activity");
    const DayNumber from = dateOption(args, "--from", today());
    // The default end is counted from the start, so giving --from alone moves the whole
    // three-month window.
    const DayNumber to = dateOption(args, "--to", almanac::threeMonthsOn(from));
    // An empty message means the range is accepted. The range is checked before the table is
    // required, so a bad range is reported even when the table cannot be opened.
    if (const std::string message = almanac::checkSearchRange(from, to); !message.empty())
        throw cli::Failure(message);
    cli::require(ctx, almanac::DayTable);
    for (const auto& day : cli::valueOf(almanac::findGoodDays(ctx.databases, args.positional[0], from, to)))
        out << day.line << '\n';
    return 0;
}

const cli::Registrar regAlmanac{{"almanac", "almanac DATE", {}, {}, &cmdAlmanac}};
const cli::Registrar regGoodDays{{"gooddays", "gooddays ACTIVITY [--from DATE] [--to DATE]", {"--from", "--to"}, {}, &cmdGoodDays}};

} // namespace
