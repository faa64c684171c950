// Commands of the name card and of names from poetry.
#include "cli/cli.h"

#include "core/elements.h"
#include "core/gbk.h"
#include "names/loadknowledge.h"
#include "names/namecard.h"
#include "poetry/loadpoetry.h"

#include <sstream>

namespace {

using namespace yav;

// --sex 男|女, or no sex at all.
names::Sex sexOf(const cli::Args& args)
{
    // Without --sex the sex stays Unknown rather than defaulting to one of the two.
    if (!args.has("--sex"))
        return names::Sex::Unknown;
    // Any value sexOption returns other than 男 maps to Female.
    return cli::sexOption(args) == "男" ? names::Sex::Male : names::Sex::Female;
}

std::string sourceOf(const poetry::Corpus& corpus, const std::string& given)
{
    // The given name is trimmed here, so surrounding spaces do not change which poetry source is
    // found.
    return poetry::sourceOf(corpus, gbk::trim(given));
}

int explainBatch(cli::Context& ctx, const names::NameKnowledge& knowledge)
{
    int status = 0;
    std::string line;
    // Line numbers count every line read, blank ones included, so an error message points at the
    // true line of the input.
    for (int number = 1; std::getline(ctx.in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream fields(line);
        std::vector<std::string> parts;
        for (std::string f; fields >> f;)
            parts.push_back(f);
        if (parts.empty())
            continue;
        auto fail = [&](const std::string& message) {
            ctx.err << "line " << number << ": " << message << '\n';
            status = 1;
        };
        // A line needs a family and a given name, optionally followed by a sex word; two or three
        // whitespace-separated fields are accepted.
        if (parts.size() < 2 || parts.size() > 3) {
            fail("want FAMILY GIVEN [男|女]");
            continue;
        }
        // An empty result means the word could not be read. A third field that reads as Unknown is
        // also rejected, because a sex written on the line must be 男 or 女.
        const auto sex = parts.size() == 3 ? names::sexFromWord(parts[2]) : names::Sex::Unknown;
        if (!sex || (parts.size() == 3 && *sex == names::Sex::Unknown)) {
            fail("the sex is 男 or 女");
            continue;
        }
        const auto card = names::readNameCard(ctx.databases, knowledge, parts[0], parts[1], *sex);
        // A bad name only marks the status as 1 and the batch goes on. A database error stops the
        // whole batch at once with status 1, since the remaining lines would meet the same error.
        if (!card) {
            fail(card.reason().text());
            if (card.reason().isDatabase())
                return 1;
            continue;
        }
        // Each good line yields one row; failed lines add nothing to standard output, only a
        // message on the error stream.
        ctx.out << names::nameCardRow(card->check) << '\n';
    }
    return status;
}

int cmdExplain(const cli::Args& args, cli::Context& ctx)
{
    const bool batch = args.positional.size() == 1 && args.positional[0] == "-";
    if (!batch && args.positional.size() != 2)
        throw cli::UsageError("give a family name and a given name, or - to read them from standard input");
    // In batch mode the sex is read from each line, so a global --sex is refused instead of
    // silently ignored.
    if (batch && args.has("--sex"))
        throw cli::UsageError("with -, the sex stands on each line");
    // The knowledge is loaded once and shared by every line of a batch. The poetry corpus is
    // loaded only in single mode, which is the only mode that uses it.
    const names::NameKnowledge knowledge = cli::valueOf(names::loadNameKnowledge(ctx.databases));
    if (batch)
        return explainBatch(ctx, knowledge);
    const poetry::Corpus corpus = cli::valueOf(poetry::loadCorpus(ctx.databases));
    const names::Sex sex = sexOf(args);
    // Both names are checked for GBK before the card is read, so an unreadable name fails with its
    // own message.
    for (const std::string& part : args.positional)
        cli::requireGbk(part, "the name");
    const names::NameCard card =
        cli::valueOf(names::readNameCard(ctx.databases, knowledge, args.positional[0], args.positional[1], sex));
    const std::string given = gbk::trim(args.positional[1]);
    for (const std::string& line : names::nameCardLines(knowledge, card.check, card.chars, sourceOf(corpus, given)))
        ctx.out << line << '\n';
    return 0;
}

int cmdPoetry(const cli::Args& args, cli::Context& ctx)
{
    if (args.positional.size() != 1)
        throw cli::UsageError("give one family name");
    cli::requireGbk(args.positional[0], "the family name");
    poetry::Request request;
    request.family = gbk::trim(args.positional[0]);
    request.sex = sexOf(args);
    if (args.has("--book")) {
        std::string list = args.value("--book");
        // Full-width commas and enumeration commas are turned into ASCII commas before splitting;
        // for example, "诗经、唐诗" becomes "诗经,唐诗" and yields two books.
        for (const std::string_view sep : {"，", "、"})
            for (std::size_t at; (at = list.find(sep)) != std::string::npos;)
                list.replace(at, sep.size(), ",");
        std::istringstream books(list);
        for (std::string b; std::getline(books, b, ',');) {
            b = gbk::trim(b);
            // Each book must have a short name, and an unknown book stops the command as a usage
            // error.
            if (poetry::shortBookName(b).empty())
                throw cli::UsageError("--book takes 诗经, 楚辞, 唐诗, 宋词 or 论语 (several joined by commas)");
            request.books.emplace_back(poetry::shortBookName(b));
        }
    }
    if (args.has("--elements")) {
        const auto elements = parseElements(args.value("--elements"));
        if (!elements)
            throw cli::UsageError("--elements takes characters of 金木水火土");
        request.elements = *elements;
    }
    // --top defaults to 100 and must be at least 1, so it is safe to cast to size_t.
    const int top = args.integer("--top", 100);
    if (top < 1)
        throw cli::UsageError("--top takes a whole number from 1");
    request.top = static_cast<std::size_t>(top);
    // The databases are loaded only after every option has been checked, so usage errors show up
    // without touching them.
    const names::NameKnowledge knowledge = cli::valueOf(names::loadNameKnowledge(ctx.databases));
    const poetry::Corpus corpus = cli::valueOf(poetry::loadCorpus(ctx.databases));
    const auto chars = cli::valueOf(poetry::loadNameChars(ctx.databases));
    const names::ReviewedNames reviewed = cli::valueOf(names::loadReviewedNames(ctx.databases));
    for (const poetry::Found& f :
         cli::valueOf(poetry::poetryNames(ctx.databases, corpus, chars, knowledge, request, &reviewed)))
        ctx.out << poetry::resultRow(request.family, f) << '\n';
    return 0;
}

const cli::Registrar explainCommand{{"explain",
                                     "explain FAMILY GIVEN [--sex 男|女] | explain -   (lines: FAMILY GIVEN [男|女])",
                                     {"--sex"}, {}, &cmdExplain, true}};
const cli::Registrar poetryCommand{{"poetry",
                                    "poetry FAMILY [--sex 男|女] [--book 诗经,楚辞,唐诗,宋词,论语] [--elements 金木水火土] [--top N]",
                                    {"--sex", "--book", "--elements", "--top"}, {}, &cmdPoetry}};

} // namespace
