// Commands of the toolbox readings: the five elements of characters, the mobile, QQ and any-number
// readings, net names and the pinyin letters they are made of. Each prints what its window shows.
#include "cli/cli.h"

#include "core/database.h"
#include "core/datafiles.h"
#include "core/gbk.h"
#include "naming/lookups.h"
#include "toolbox/netname.h"
#include "toolbox/numbertools.h"
#include "toolbox/wuxingquery.h"

#include <memory>

namespace {

using namespace yav;

std::string oneArgument(const cli::Args& args, const char* what)
{
    if (args.positional.size() != 1)
        throw cli::UsageError(std::string("give one ") + what);
    return args.positional[0];
}

void requireGbk(const std::string& text)
{
    const std::string bad = gbk::firstUnencodable(text);
    if (!bad.empty())
        throw cli::Failure("character without a GBK code: " + bad);
}

int cmdWuxing(const cli::Args& args, std::ostream& out)
{
    const std::string text = oneArgument(args, "text of at most five characters");
    requireGbk(text);
    if (gbk::length(text) > WuxingMaxBytes)
        throw cli::Failure("the query holds at most " + std::to_string(WuxingMaxBytes) + " GBK bytes (five characters)");
    cli::requireTables("YavCode.dll", {"word"});
    try {
        db::Query query(std::make_shared<db::Connection>(ConnStrCode()));
        out << wuxingOf(text, [&](const std::string& piece) { return wuhangOn(query, piece); }) << '\n';
    } catch (const db::Error& e) {
        throw cli::Failure(e.what());
    }
    return 0;
}

int runNumber(NumberTool tool, const cli::Args& args, std::ostream& out)
{
    if (tool == NumberTool::Mobile)
        cli::requireTables("dream.dll", {"shouji"});
    const NumberResult r = readNumber(tool, oneArgument(args, "number"));
    if (r.refused())
        throw cli::Failure(r.message);
    if (r.failed())
        throw cli::Failure(r.databaseError);
    for (const auto& line : numberResultLines(tool, r))
        out << line << '\n';
    return 0;
}

int cmdMobile(const cli::Args& args, std::ostream& out) { return runNumber(NumberTool::Mobile, args, out); }
int cmdQQ(const cli::Args& args, std::ostream& out) { return runNumber(NumberTool::QQ, args, out); }
int cmdAnyNumber(const cli::Args& args, std::ostream& out) { return runNumber(NumberTool::Any, args, out); }

int cmdNetName(const cli::Args& args, std::ostream& out)
{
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

int cmdPinyin(const cli::Args& args, std::ostream& out)
{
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
