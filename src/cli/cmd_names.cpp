// Commands of the naming workbench: the plan list and the naming run.
#include "cli/cli.h"

#include "core/elements.h"
#include "core/gbk.h"
#include "names/loadknowledge.h"
#include "names/shortlist.h"
#include "naming/lookups.h"
#include "naming/namerun.h"
#include "naming/plans.h"
#include "naming/resultlist.h"

#include <array>

namespace {

using namespace yav;

// The inputs of the main window from the options shared by both commands.
naming::NamingInput inputFrom(const cli::Args& args)
{
    // inputFrom builds the naming input from the one family name and the shared options, throwing
    // UsageError or Failure on the first problem.
    if (args.positional.size() != 1)
        throw cli::UsageError("give one family name");
    naming::NamingInput in;
    // Any sex other than 男 that sexOption accepts makes the run female.
    in.male = cli::sexOption(args) == "男";
    in.singleName = args.has("--single");

    if (args.has("--fixed")) {
        if (in.singleName)
            throw cli::UsageError("--fixed does not go with --single");
        // The position defaults to 2, and 3 sets fixedThird. The position is read only together
        // with --fixed; alone it is rejected just below.
        const int position = args.integer("--position", 2);
        if (position != 2 && position != 3)
            throw cli::UsageError("--position is 2 or 3");
        in.fixedChar = gbk::trim(args.value("--fixed"));
        in.fixedOn = true;
        in.fixedThird = position == 3;
    } else if (args.has("--position")) {
        throw cli::UsageError("--position needs --fixed");
    }
    // Without --min-score the NamingInput default is left untouched.
    if (args.has("--min-score"))
        in.minScore = args.integer("--min-score", 0);

    if (args.has("--elements")) {
        const auto elements = parseElements(args.value("--elements"));
        if (!elements)
            throw cli::UsageError("--elements takes characters of 金木水火土");
        in.elements = *elements;
    }
    // The values after the options, so that a command line that cannot be read is said first.
    cli::requireGbk(args.positional[0], "the family name");
    // The name is trimmed before the emptiness check, so a name made only of spaces is reported as
    // empty.
    in.family = gbk::trim(args.positional[0]);
    if (in.family.empty())
        throw cli::Failure("the family name is empty");
    if (in.fixedOn) {
        cli::requireGbk(in.fixedChar, "--fixed");
        // A fixed text whose gbk::length exceeds 2 is refused as more than one character.
        if (gbk::length(in.fixedChar) > 2)
            throw cli::Failure("--fixed takes one character: " + in.fixedChar);
    }
    return in;
}

// The plan list as the window shows it, after the family name and the fixed character were
// checked for stroke counts; a family name without plans has no answer.
naming::PlanList planList(db::Connection& code, const naming::NamingInput& in)
{
    // The stroke checks come before the plan list is built, so a character without a stroke count
    // is reported by name and not as a database error.
    cli::requireStrokes(code, "姓氏", in.family);
    if (in.fixedOn)
        cli::requireStrokes(code, "固定字", in.fixedChar);
    naming::PlanList list;
    try {
        // A database error becomes a Failure, so it is reported like the command's other failures
        // and not as a raw exception.
        list = naming::fillCodeList(code, in);
    } catch (const db::Error& e) {
        throw cli::Failure(e.what());
    }
    // The first entry is not a plan (cmdNames skips it), so a list with at most one entry means no
    // plan.
    if (list.entries.size() <= 1)
        throw cli::Failure("no plan for the family name " + in.family + " with these conditions");
    return list;
}

int cmdPlans(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    const naming::NamingInput in = inputFrom(args);
    // All entries are printed, the first one included, exactly as the list holds them.
    for (const auto& entry : planList(*cli::require(ctx, CharacterTables), in).entries)
        out << entry << '\n';
    return 0;
}

int cmdNames(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    naming::NamingInput in = inputFrom(args);
    const std::string output = args.value("--output", "lines");
    if (output != "lines" && output != "full" && output != "high" && output != "ranked")
        throw cli::UsageError("--output is lines, full, high or ranked");
    // The high-score bar is read for every output mode but is used only by full and high.
    const int bar = args.integer("--high-score", naming::HighScoreBarDefault);
    if (args.has("--top") && output != "ranked")
        throw cli::UsageError("--top goes with --output ranked");
    const int top = args.integer("--top", 100);
    if (top < 1)
        throw cli::UsageError("--top takes a whole number from 1");

    db::Connection& code = *cli::require(ctx, CharacterTables);
    const auto plans = planList(code, in);
    // The first list entry is skipped, so in.plans holds only the real plans.
    in.plans.assign(plans.entries.begin() + 1, plans.entries.end());
    if (args.has("--plan"))
        in.plan = gbk::trim(args.value("--plan"));

    try {
        if (args.has("--sql")) {
            // With --sql the statement is printed and the command stops without generating names;
            // an empty statement prints nothing.
            const std::string sql = naming::runStatement(in);
            if (!sql.empty())
                out << sql << '\n';
            return 0;
        }
        naming::ResultList list;
        const std::string barText = std::to_string(bar);
        auto emitRow = [&](const std::optional<std::string>& row) {
            // Rows from the result list are printed only in full mode. High mode prints just the
            // names that reach the bar.
            if (row && output == "full")
                out << *row << '\n';
        };
        std::size_t made = 0;
        std::vector<std::string> all; // the shortlist ranks the whole run
        // Names arrive in batches, and a default stop token never asks to stop. The count covers
        // every line, whatever the output mode prints.
        naming::makeNames(code, in, std::stop_token(), [&](std::vector<std::string>&& lines) {
            made += lines.size();
            for (const auto& line : lines) {
                // Ranked mode only collects lines for the shortlist, lines mode prints them at
                // once, and full and high feed them to the result list.
                if (output == "ranked") {
                    all.push_back(line);
                    continue;
                }
                if (output == "lines") {
                    out << line << '\n';
                    continue;
                }
                const auto step = list.add(line, true, barText);
                if (step.high && output == "high")
                    out << step.name << '\n';
                emitRow(step.row);
            }
        });
        // finish can return a last row still held by the list; in full mode it must be printed
        // after all batches.
        emitRow(list.finish());
        // An empty high-score list is an answer (no name reached the bar); no name at all is not.
        if (made == 0)
            throw cli::Failure("no name for the family name " + in.family + " with these conditions");
        if (output == "ranked") {
            const auto knowledge = cli::valueOf(names::loadNameKnowledge(ctx.databases));
            const auto reviewed = cli::valueOf(names::loadReviewedNames(ctx.databases));
            // The shortlist needs an explicit sex, taken from the male flag set in inputFrom.
            const names::Sex sex = in.male ? names::Sex::Male : names::Sex::Female;
            for (const auto& name : names::shortlist(knowledge, reviewed, in.family, sex, all, static_cast<std::size_t>(top)))
                out << names::rankedRow(name) << '\n';
        }
    } catch (const naming::PlanError& e) {
        throw cli::Failure(e.what());
    } catch (const db::Error& e) {
        throw cli::Failure(e.what());
    }
    return 0;
}

const cli::Registrar plansCommand{
    {"plans", "plans FAMILY [--single] [--fixed CHAR --position 2|3] [--min-score N] [--sex 男|女]",
     {"--fixed", "--position", "--min-score", "--sex"},
     {"--single"},
     &cmdPlans}};

const cli::Registrar namesCommand{
    {"names",
     "names FAMILY [--sex 男|女] [--single] [--plan PLANTEXT] [--elements 金木水火土] [--fixed CHAR --position 2|3] "
     "[--min-score N] [--high-score N] [--output lines|full|high|ranked [--top N]] [--sql]",
     {"--sex", "--plan", "--elements", "--fixed", "--position", "--min-score", "--high-score", "--output", "--top"},
     {"--single", "--sql"},
     &cmdNames}};

} // namespace
