// Commands of the reference texts: the naming-lore articles of table Noter and the omen tables.
#include "cli/cli.h"

#include "reference/articles.h"
#include "reference/omens.h"

namespace {

using namespace yav;

int cmdArticle(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 1)
        throw cli::UsageError("give one article key");
    cli::require(ctx, almanac::ArticleTable);
    for (const auto& line : cli::valueOf(almanac::articleLines(ctx.databases, args.positional[0])))
        out << line << '\n';
    return 0;
}

int cmdOmen(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 1)
        throw cli::UsageError("give one page number (0-6)");
    const int page = cli::toInteger(args.positional[0], "PAGE");
    if (page < 0 || page >= almanac::OmenPageCount)
        throw cli::Failure("PAGE must lie in 0..6: " + args.positional[0]);
    for (const auto& line : almanac::omenPage(page))
        out << line << '\n';
    return 0;
}

const cli::Registrar regArticle{{"article", "article KEY   (the caption, then the article's lines)", {}, {}, &cmdArticle}};
const cli::Registrar regOmen{{"omen", "omen PAGE   (0 打喷嚏 1 面热 2 心惊 3 犬吠 4 眼跳 5 耳热 6 耳鸣)", {}, {}, &cmdOmen}};

} // namespace
