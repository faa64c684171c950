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
    cli::requireGbk(text, "the text");
    if (gbk::length(text) > WuxingMaxBytes)
        throw cli::Failure("the query holds at most " + std::to_string(WuxingMaxBytes) + " GBK bytes (five characters)");
    db::Connection& code = *cli::require(ctx, WordTable);
    try {
        ctx.out << wuxingOf(text, [&](const std::string& piece) { return wuhangOn(code, piece); }) << '\n';
    } catch (const db::Error& e) {
        throw cli::Failure(e.what());
    }
    return 0;
}

int runNumber(NumberTool tool, const cli::Args& args, cli::Context& ctx)
{
    if (tool == NumberTool::Mobile)
        cli::require(ctx, ShoujiTable);
    const NumberResult r = cli::valueOf(readNumber(ctx.databases, tool, oneArgument(args, "number")));
    for (const auto& line : numberResultLines(tool, r))
        ctx.out << line << '\n';
    return 0;
}

int cmdMobile(const cli::Args& args, cli::Context& ctx) { return runNumber(NumberTool::Mobile, args, ctx); }
int cmdQQ(const cli::Args& args, cli::Context& ctx) { return runNumber(NumberTool::QQ, args, ctx); }
int cmdAnyNumber(const cli::Args& args, cli::Context& ctx) { return runNumber(NumberTool::Any, args, ctx); }

int cmdNetName(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    // As the field holds it: letters in upper case, at most NetNameMaxBytes.
    const std::string name = upperCaseField(oneArgument(args, "net name"));
    if (gbk::length(name) > NetNameMaxBytes)
        throw cli::Failure("a net name holds at most " + std::to_string(NetNameMaxBytes) + " GBK bytes");
    const auto lines = netNameLines(name);
    if (lines.empty())
        throw cli::Failure(std::string(NetNameEmptyMessage));
    for (const auto& line : lines)
        out << line << '\n';
    return 0;
}

int cmdPinyin(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    const std::string text = oneArgument(args, "text");
    const int options = args.integer("--options", 0);
    std::size_t maxLength = std::string::npos;
    if (args.has("--max")) {
        const int m = args.integer("--max", 0);
        if (m < 0)
            throw cli::UsageError("--max is a length of 0 or more");
        maxLength = static_cast<std::size_t>(m);
    }
    out << GetPinyin(text, options, maxLength) << '\n';
    return 0;
}

const cli::Registrar wuxingCommand{{"wuxing", "wuxing TEXT", {}, {}, &cmdWuxing}};
const cli::Registrar mobileCommand{{"mobile", "mobile NUMBER", {}, {}, &cmdMobile}};
const cli::Registrar qqCommand{{"qq", "qq NUMBER  (a negative number after --: qq -- -5)", {}, {}, &cmdQQ}};
const cli::Registrar anyNumberCommand{{"anynumber", "anynumber NUMBER", {}, {}, &cmdAnyNumber}};
const cli::Registrar netNameCommand{{"netname", "netname NAME", {}, {}, &cmdNetName}};
const cli::Registrar pinyinCommand{{"pinyin", "pinyin TEXT [--options N] [--max N]", {"--options", "--max"}, {}, &cmdPinyin}};

} // namespace
