// Commands of the name numerology: the analysis report, the grids and score of a name, and the
// compiled reading of a number.
#include "cli/cli.h"

#include "core/gbk.h"
#include "naming/lookups.h"
#include "numerology/analysis.h"
#include "numerology/talent.h"
#include "toolbox/numberreading.h"

namespace {

using namespace yav;

int cmdAnalyse(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 2)
        throw cli::UsageError("give the family name and the given name");
    AnalysisInput in;
    in.family = args.positional[0];
    in.given = args.positional[1];
    cli::putBirthOptions(args, in);

    cli::require(ctx, CharacterTables);
    cli::require(ctx, ReadingTables);
    // The analysis refuses what the window refuses (names without strokes, dates that do not
    // exist, a minute outside 00..59) with the window's own message.
    for (const auto& line : cli::valueOf(analyseName(ctx.databases, in)))
        out << line << '\n';
    return 0;
}

int cmdGrids(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 2)
        throw cli::UsageError("give the family name and the given name");
    for (const auto& part : args.positional) {
        if (gbk::trim(part).empty() || gbk::length(part) > 4)
            throw cli::Failure("a name part is one or two characters: " + part);
        cli::requireGbk(part, "the name");
    }
    db::Connection& code = *cli::require(ctx, CharacterTables);
    cli::require(ctx, GradeTable);
    cli::requireStrokes(code, "姓氏", args.positional[0]);
    cli::requireStrokes(code, "名字", args.positional[1]);
    try {
        const NameScore s = scoreName(ctx.databases, args.positional[0], args.positional[1], true);
        for (int kind : {0, 2, 1, 3, 4}) // 天格 人格 地格 总格 外格
            out << s.grid[static_cast<std::size_t>(kind)] << '\t';
        out << s.title << '\t' << formatScore(s.computed) << '\t' << s.precomputed << '\n';
    } catch (const db::Error& e) {
        throw cli::Failure(e.what());
    }
    return 0;
}

int cmdNumber(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 1)
        throw cli::UsageError("give one number");
    const std::string& text = args.positional[0];
    const auto reading = NumberReading(text);
    if (!reading) {
        if (!cli::isNumberText(text))
            throw cli::UsageError("not a whole number: " + text);
        throw cli::Failure("the number does not fit in 64 bits: " + text);
    }
    // The reading's own refusal (a negative number) is no reading.
    if (*reading == NumberRefusal)
        throw cli::Failure(*reading);
    out << *reading << '\n';
    return 0;
}

const cli::Registrar analyseCommand{
    {"analyse",
     "analyse FAMILY GIVEN --year Y --month M --day D --hour H [--minute MM] [--sex 男|女] [--calendar solar|lunar]",
     {"--sex", "--calendar", "--year", "--month", "--day", "--hour", "--minute"},
     {},
     &cmdAnalyse}};
const cli::Registrar gridsCommand{{"grids", "grids FAMILY GIVEN", {}, {}, &cmdGrids}};
const cli::Registrar numberCommand{{"number", "number NUMBER", {}, {}, &cmdNumber}};

} // namespace
