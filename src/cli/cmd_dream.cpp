// Commands of the dream book: the dream window's search and its category lists.
#include "cli/cli.h"

#include "dreams/dreams.h"
#include "core/database.h"
#include "core/datafiles.h"
#include "core/gbk.h"

#include <iostream>

namespace {

using namespace yav;

int cmdDream(const cli::Args& args, std::ostream& out)
{
    const bool listCategories = args.has("--categories");
    const bool oneCategory = args.has("--category");
    if (listCategories + oneCategory > 1 || ((listCategories || oneCategory) && (args.has("--exact") || !args.positional.empty())))
        throw cli::UsageError("give either a search text, --categories or --category NAME");
    db::Query query(cli::requireTables("dream.dll", {"Tclass", "JMTable"}));
    try {
        if (listCategories) {
            for (const auto& name : dreams::categories(query))
                out << name << '\n';
            return 0;
        }
        if (oneCategory) {
            const std::string name = gbk::trim(args.value("--category"));
            if (name.empty())
                throw cli::UsageError("--category needs a name");
            const auto titles = dreams::categoryTitles(query, name);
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
            throw cli::UsageError("the search text is empty");
        const auto mode = args.has("--exact") ? dreams::SearchMode::Exact : dreams::SearchMode::Partial;
        const auto result = dreams::search(query, text, mode);
        if (result.rows == 0) {
            for (const auto& line : dreams::notFoundLines())
                std::cerr << line << '\n';
            return 1;
        }
        if (mode == dreams::SearchMode::Partial && result.rows > 1)
            std::cerr << dreams::countMessage(result.rows) << '\n';
        for (const auto& line : result.lines)
            out << line << '\n';
        return 0;
    } catch (const db::Error& e) {
        throw cli::Failure(e.what());
    }
}

const cli::Registrar dreamCommand{{"dream", "dream [--exact] TEXT | dream --categories | dream --category NAME",
                                   {"--category"}, {"--exact", "--categories"}, &cmdDream}};

} // namespace
