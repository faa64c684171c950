// Commands of the toolbox readings: the five elements of characters, the mobile, QQ and any-number
// readings, net names and the pinyin letters they are made of. Each prints what its window shows.
#include "cli/cli.h"

#include "core/gbk.h"
#include "naming/lookups.h"
#include "toolbox/netname.h"
#include "toolbox/numbertools.h"
#include "toolbox/wuxingquery.h"

namespace {

using namespace yav;

std::string oneArgument(const cli::Args& args, const char* what)
{
    if (args.positional.size() != 1)
        throw cli::UsageError(std::string("give one ") + what);
    return args.positional[0];
}

int cmdWuxing(const cli::Args& args, cli::Context& ctx)
{
    const std::string text = oneArgument(args, "text of at most five characters");
    db::Connection& code = *cli::require(ctx, WordTable);
    ctx.out << cli::valueOf(wuxingQuery(text, [&](const std::string& piece) { return wuhangOn(code, piece); })) << '\n';
    return 0;
}

int runNumber(NumberTool tool, const cli::Args& args, cli::Context& ctx)
{
    const std::string number = oneArgument(args, "number");
    if (!cli::isNumberText(gbk::trim(number)))
        throw cli::UsageError("NUMBER is not a whole number: " + number);
    if (tool == NumberTool::Mobile)
        cli::require(ctx, ShoujiTable);
    const NumberResult r = cli::valueOf(readNumber(ctx.databases, tool, number));
    // The windows show a number without a reading with empty lines; alone, that is no answer.
    if (!r.noReading.empty())
        throw cli::Failure(r.noReading);
    for (const auto& line : numberResultLines(tool, r))
        ctx.out << line << '\n';
    return 0;
}

int cmdMobile(const cli::Args& args, cli::Context& ctx) { return runNumber(NumberTool::Mobile, args, ctx); }
int cmdQQ(const cli::Args& args, cli::Context& ctx) { return runNumber(NumberTool::QQ, args, ctx); }
int cmdAnyNumber(const cli::Args& args, cli::Context& ctx) { return runNumber(NumberTool::Any, args, ctx); }

int cmdNetName(const cli::Args& args, cli::Context& ctx)
{
    for (const auto& line : cli::valueOf(netNameReading(oneArgument(args, "net name"))))
        ctx.out << line << '\n';
    return 0;
}

int cmdPinyin(const cli::Args& args, cli::Context& ctx)
{
    const std::string text = oneArgument(args, "text");
    const int options = args.integer("--options", 0);
    std::size_t maxLength = std::string::npos;
    if (args.has("--max")) {
        const int m = args.integer("--max", 0);
        if (m < 1)
            throw cli::Failure("--max is a length of 1 or more: " + args.value("--max"));
        maxLength = static_cast<std::size_t>(m);
    }
    ctx.out << cli::valueOf(pinyinLetters(text, options, maxLength)) << '\n';
    return 0;
}

const cli::Registrar wuxingCommand{{"wuxing", "wuxing TEXT", {}, {}, &cmdWuxing}};
const cli::Registrar mobileCommand{{"mobile", "mobile NUMBER", {}, {}, &cmdMobile}};
const cli::Registrar qqCommand{{"qq", "qq NUMBER  (a negative number after --: qq -- -5)", {}, {}, &cmdQQ}};
const cli::Registrar anyNumberCommand{{"anynumber", "anynumber NUMBER", {}, {}, &cmdAnyNumber}};
const cli::Registrar netNameCommand{{"netname", "netname NAME", {}, {}, &cmdNetName}};
const cli::Registrar pinyinCommand{{"pinyin", "pinyin TEXT [--options N] [--max N]", {"--options", "--max"}, {}, &cmdPinyin}};

} // namespace
