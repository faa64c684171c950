// Commands of the dream book: the dream window's search and its category lists.
#include "cli/cli.h"

#include "dreams/dreams.h"
#include "core/gbk.h"

namespace {

using namespace yav;

int cmdDream(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    const bool listCategories = args.has("--categories");
    const bool oneCategory = args.has("--category");
    // The bool sum exceeds 1 only when both listing options are given. --exact and a search text
    // belong to search mode alone, so either one combined with a listing option is a usage error.
    if (listCategories + oneCategory > 1 || ((listCategories || oneCategory) && (args.has("--exact") || !args.positional.empty())))
        throw cli::UsageError("give either a search text, --categories or --category NAME");
    // The tables are required before any mode is chosen, so even --categories fails when they
    // cannot be opened.
    cli::require(ctx, dreams::DreamTables);
    const db::Databases& dbs = ctx.databases;
    {
        if (listCategories) {
            for (const auto& name : cli::valueOf(dreams::categories(dbs)))
                out << name << '\n';
            return 0;
        }
        if (oneCategory) {
            const std::string name = gbk::trim(args.value("--category"));
            if (name.empty())
                throw cli::Failure("--category needs a name");
            const auto titles = cli::valueOf(dreams::categoryTitles(dbs, name));
            // An unknown or empty category is a failure rather than empty output, so a script can
            // tell it apart from a category with titles.
            if (titles.empty())
                throw cli::Failure("no dreams in category " + name);
            for (const auto& title : titles)
                out << title << '\n';
            return 0;
        }
        if (args.positional.size() != 1)
            throw cli::UsageError("give one search text");
        const std::string text = gbk::trim(args.positional.front());
        if (text.empty())
            throw cli::Failure("the search text is empty");
        const auto mode = args.has("--exact") ? dreams::SearchMode::Exact : dreams::SearchMode::Partial;
        const auto result = cli::valueOf(dreams::search(dbs, text, mode));
        // No match is not an exception: the not-found lines go to the error stream and the status
        // is 1, leaving standard output empty.
        if (result.rows == 0) {
            for (const auto& line : dreams::notFoundLines())
                ctx.err << line << '\n';
            return 1;
        }
        // The count goes to the error stream, so standard output holds only result lines. It is
        // shown only for a partial search with more than one row.
        if (mode == dreams::SearchMode::Partial && result.rows > 1)
            ctx.err << dreams::countMessage(result.rows) << '\n';
        for (const auto& line : result.lines)
            out << line << '\n';
        return 0;
    }
}

const cli::Registrar dreamCommand{{"dream", "dream [--exact] TEXT | dream --categories | dream --category NAME",
                                   {"--category"}, {"--exact", "--categories"}, &cmdDream}};

} // namespace
