#pragma once
// yavname-cli: the program's core for scripts and tests, without windows.
//
// Adding a command: in a file src/cli/cmd_<subsystem>.cpp (every .cpp of this folder is built
// into the tool), define a function `int run(const yav::cli::Args&, yav::cli::Context&)` and
// register it at namespace scope:
//
//   static const yav::cli::Registrar reg{{"lunar", "lunar DATE... | lunar --from DATE --to DATE",
//                                         {"--from", "--to"}, {}, &cmdLunar}};
//
// Options are parsed here, in one place: the command lists the options that take a value and
// the plain flags; anything else starting with "--" is a usage error. After "--" every argument
// is positional (qq -- -5). Every argument has been checked to be valid UTF-8 before a command
// sees it.
//
// Exit status, one rule for every command:
// - UsageError (exit 2, the usage follows the message): the command line cannot be read. No or
//   an unknown command or option, an option without its value, too few or too many arguments,
//   a required option missing, options that exclude each other, or an argument that is not of
//   the kind its usage names: a whole number (YEAR, MONTH, NUMBER, --hour ...), a date written
//   yyyy-mm-dd, or one of a fixed set of words (--sex 男|女, --calendar, --output, --position).
// - Failure (exit 1): the command line was read, but there is no answer. A value the core
//   refuses or has no answer for (a date that does not exist or lies outside its calendar, a
//   number outside its range, a character without strokes, a plan not in the family's list, an
//   unknown activity, article or category, a text empty or too long), a database file that cannot
//   be read, an argument that is not valid UTF-8. The checks of values live in the core, where
//   the windows use them too; the tool only reads numbers, dates and words.
// A command never answers such a value with an empty or zero result and exit 0; a command that
// looks up several values prints those it found and fails for the others.
//
// Databases: the context holds the one db::Databases value of the run (the folder of --data, else
// the program's own). Before it answers, a command checks each file it reads with require, which
// checks that the file opens and holds the tables with the columns it reads, and fails naming
// the file:
//
//   const auto code = cli::require(ctx, CharacterTables);
//   db::Query query(code); // the connection serves the command's own queries
//
// Streams: a command reads only ctx.in and writes only ctx.out and ctx.err. Write UTF-8 lines to
// `out`; the tool converts them to GBK when --gbk is given. By default `out` is a buffer written
// once the command returns (so a command that fails half way prints nothing); a command
// registered with `streams = true` writes through as it goes, which keeps long ranges in constant
// memory: it must refuse bad input before its first line.
#include "core/databases.h"
#include "core/dates.h"
#include "core/outcome.h"

#include <initializer_list>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace yav::cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Args {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;
    std::set<std::string> flags;

    bool has(const std::string& option) const { return values.count(option) || flags.count(option); }
    std::string value(const std::string& option, const std::string& fallback = {}) const
    {
        auto it = values.find(option);
        return it == values.end() ? fallback : it->second;
    }
    // A whole number from an option or a positional argument; UsageError when it is none.
    int integer(const std::string& option, int fallback) const;
};

// A whole number: UsageError when the text is none, Failure when it is one too large for an int.
int toInteger(const std::string& text, const std::string& what);
// Whether the text is written as a whole number (an optional sign, then digits), of any size.
bool isNumberText(std::string_view text);

// The day of a DATE argument: UsageError when the text is not written yyyy-mm-dd (a month and a
// day of one or two digits), Failure when it is but names no day (2023-02-30, 2023-13-01).
DayNumber dateArgument(const std::string& text, const std::string& what);

// UsageError naming the options of the list that the command line lacks.
void requireOptions(const Args& args, std::initializer_list<const char*> options);

// The birth options that chart and analyse share: --year, --month, --day and --hour must be
// given (a window's defaults are never assumed) and each, like --minute, must be a whole number.
// The texts are passed on as typed ("07"), the clock hours 0..23 as their items of the windows'
// hour list; the core says which values have no answer.
struct BirthOptions {
    std::string year, month, day, hour, minute;
};
BirthOptions birthOptions(const Args& args, const std::string& minuteFallback);

// The birth options that several commands share: --sex 男|女 (default 男) and
// --calendar solar|lunar (default solar, answered as 0 or 1 like the windows' calendar box).
std::string sexOption(const Args& args);
int calendarOption(const Args& args);

// Puts all of the above into the birth fields that the chart's and the analysis's inputs share
// (sex, calendar, year, month, day, hour, minute); --minute defaults to 00.
template <typename Input>
void putBirthOptions(const Args& args, Input& in)
{
    in.sex = sexOption(args);
    in.calendar = calendarOption(args);
    BirthOptions b = birthOptions(args, "00");
    in.year = std::move(b.year);
    in.month = std::move(b.month);
    in.day = std::move(b.day);
    in.hour = std::move(b.hour);
    in.minute = std::move(b.minute);
}

// What a command works with besides its arguments.
struct Context {
    const db::Databases& databases;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

struct Command {
    std::string name;
    std::string usage;
    std::vector<std::string> valueOptions;
    std::vector<std::string> flags;
    int (*run)(const Args&, Context&);
    bool streams = false; // write lines as they come instead of after the command returns
};

void registerCommand(Command command);

struct Registrar {
    explicit Registrar(Command command) { registerCommand(std::move(command)); }
};

// The connection to the file of the tables after checking that it opens and holds them with
// their columns (db::Databases::require); Failure naming the file otherwise.
std::shared_ptr<db::Connection> require(const Context& ctx, const db::Tables& tables);

// The result of an outcome, or Failure with its reason.
template <typename T>
T valueOf(Outcome<T> outcome)
{
    if (!outcome)
        throw Failure(outcome.reason().text());
    return std::move(outcome).value();
}

// Failure naming the first character of `text` that has no GBK code; `what` names the argument.
void requireGbk(const std::string& text, const std::string& what);

// Failure (with the program's own message) when a character of the name part has no stroke
// count in table word of the connection; `label` names the part as the windows do (姓氏, 名字,
// 固定字).
void requireStrokes(db::Connection& code, const char* label, const std::string& text);

// The tool's entry, also called by tests: returns the exit status. A command reads `in` and
// writes `out` and `err`, nothing else.
int runTool(const std::vector<std::string>& argv, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace yav::cli
