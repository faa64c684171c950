// Commands of the naming workbench: character lookups and combination scores.
#include "cli/cli.h"

#include "core/gbk.h"
#include "naming/lookups.h"

namespace {

using namespace yav;

std::string notInTable(const std::string& ch) { return "“" + ch + "”不在字库之中"; }

int cmdStrokes(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.empty())
        throw cli::UsageError("no character given");
    for (const auto& ch : args.positional)
        cli::requireGbk(ch, "the character");
    // One connection serves every character, as the main window's query does. The lookup
    // answers 0 for a character that is not in the table: that is no stroke count, so it is said
    // on the error stream, and the others are still answered.
    db::Connection& code = *cli::require(ctx, WordTable);
    int status = 0;
    for (const auto& ch : args.positional) {
        try {
            const int strokes = strokesOn(code, ch);
            if (strokes == 0) {
                ctx.err << "yavname-cli: " << notInTable(ch) << '\n';
                status = 1;
                continue;
            }
            out << ch << '\t' << strokes << '\t' << wuhangOn(code, ch) << '\n';
        } catch (const db::Error& e) {
            throw cli::Failure(e.what());
        }
    }
    return status;
}

// The family and given names split into characters as the numerology reads them: a part of at
// most two GBK bytes is one character, a longer one gives its first two.
std::pair<std::string, std::string> twoChars(const std::string& part)
{
    return {gbk::cut(part, 0, 2).text, gbk::cut(part, 2, 2).text};
}

int cmdScore(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.size() != 2)
        throw cli::UsageError("give the family name and the given name");
    const std::string family = gbk::trim(args.positional[0]);
    const std::string given = gbk::trim(args.positional[1]);
    for (const auto* part : {&family, &given}) {
        if (part->empty() || gbk::length(*part) > 4)
            throw cli::Failure("a name part is one or two characters: " + *part);
        cli::requireGbk(*part, "the name");
    }
    db::Connection& code = *cli::require(ctx, CharacterTables);
    cli::requireStrokes(code, "姓氏", family);
    cli::requireStrokes(code, "名字", given);
    const auto [f1, f2] = twoChars(family);
    const auto [g1, g2] = twoChars(given);
    // 0: the combination is not in table zh (the analysis then computes its own score).
    out << CombinationScore(ctx.databases, f1, f2, g1, g2) << '\n';
    return 0;
}

// The word row of each character (found by its own form, else as a traditional form); a
// character without a row is said on the error stream.
int cmdChar(const cli::Args& args, cli::Context& ctx)
{
    std::ostream& out = ctx.out;
    if (args.positional.empty())
        throw cli::UsageError("no character given");
    for (const auto& ch : args.positional)
        cli::requireGbk(ch, "the character");
    db::Query query(cli::require(ctx, WordTable));
    int status = 0;
    for (const auto& ch : args.positional) {
        bool found = false;
        for (const char* column : {"zi", "ft"}) {
            query.setSql(std::string("select zi, ft, bh, wuhang, xb, px from word where ") + column
                         + " = ? order by id limit 1");
            query.addParam(ch);
            try {
                query.open();
            } catch (const db::Error& e) {
                throw cli::Failure(e.what());
            }
            if (!query.isEmpty()) {
                out << query.text(0);
                for (int f = 1; f < query.fieldCount(); ++f)
                    out << '\t' << query.text(f);
                out << '\n';
                found = true;
                break;
            }
        }
        if (!found) {
            ctx.err << "yavname-cli: " << notInTable(ch) << '\n';
            status = 1;
        }
    }
    return status;
}

const cli::Registrar charCommand{{"char", "char CHAR...", {}, {}, &cmdChar}};
const cli::Registrar strokesCommand{{"strokes", "strokes CHAR...", {}, {}, &cmdStrokes}};
const cli::Registrar scoreCommand{{"score", "score FAMILY GIVEN", {}, {}, &cmdScore}};

} // namespace
