#include "cli/cli.h"

#include "core/datafiles.h"
#include "core/gbk.h"
#include "core/numbers.h"
#include "naming/lookups.h"
#include "numerology/analysis.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <streambuf>

namespace yav::cli {
namespace {

std::vector<Command>& commands()
{
    static std::vector<Command> list;
    return list;
}

const char* const GlobalUsage = "usage: yavname-cli [--data DIR] [--gbk] COMMAND [ARGS...]\ncommands:\n";

std::string usageText()
{
    std::string text = GlobalUsage;
    auto list = commands();
    std::sort(list.begin(), list.end(), [](const Command& a, const Command& b) { return a.name < b.name; });
    for (const auto& c : list)
        text += "  " + c.usage + "\n";
    return text;
}

bool contains(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Text for the tool's output: as it is, or GBK with '?' for what GBK cannot hold.
std::string forOutput(const std::string& text, bool gbkOutput)
{
    if (!gbkOutput)
        return text;
    auto encoded = gbk::encode(text);
    return encoded ? *encoded : gbk::toGbkLinesCrLf(text);
}

// The output of a streaming command: whole lines are converted and written as soon as a block
// of them is full, so memory stays flat however long the range.
class LineStreamBuf : public std::streambuf {
public:
    LineStreamBuf(std::ostream& out, bool gbkOutput)
        : m_out(out)
        , m_gbk(gbkOutput)
    {
        m_buffer.resize(BlockSize);
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }
    ~LineStreamBuf() override { finish(); }

    // Writes what is left, an unfinished last line included.
    void finish()
    {
        writeLines(true);
        m_out.flush();
    }

protected:
    int_type overflow(int_type ch) override
    {
        writeLines(false);
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    int sync() override
    {
        writeLines(false);
        m_out.flush();
        return 0;
    }

private:
    static constexpr std::size_t BlockSize = 1 << 16;

    // Writes the whole lines of the buffer (everything when `all`) and moves the rest to the front.
    void writeLines(bool all)
    {
        const std::size_t used = static_cast<std::size_t>(pptr() - pbase());
        const std::string_view text(pbase(), used);
        std::size_t end = all ? used : text.rfind('\n');
        if (end == std::string_view::npos) {
            // One line longer than the block: grow rather than cut a character in two.
            if (used == m_buffer.size()) {
                m_buffer.resize(m_buffer.size() * 2);
                setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
                pbump(static_cast<int>(used));
            }
            return;
        }
        if (!all)
            ++end;
        m_out << forOutput(std::string(text.substr(0, end)), m_gbk);
        const std::size_t rest = used - end;
        std::copy(m_buffer.begin() + static_cast<std::ptrdiff_t>(end), m_buffer.begin() + static_cast<std::ptrdiff_t>(used),
                  m_buffer.begin());
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        pbump(static_cast<int>(rest));
    }

    std::ostream& m_out;
    bool m_gbk;
    std::vector<char> m_buffer;
};

// Every argument must be valid UTF-8: a malformed or overlong byte sequence could otherwise pass
// for a character it only pretends to be.
void requireUtf8(const std::vector<std::string>& argv)
{
    for (std::size_t i = 0; i < argv.size(); ++i) {
        if (const auto at = gbk::firstInvalidUtf8(argv[i])) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(argv[i][*at]));
            throw Failure("argument " + std::to_string(i + 1) + " is not valid UTF-8 (byte " + byte + " at offset "
                          + std::to_string(*at) + ")");
        }
    }
}

} // namespace

std::shared_ptr<db::Connection> require(const Context& ctx, const db::Tables& tables)
{
    try {
        return ctx.databases.require(tables);
    } catch (const db::Error& e) {
        throw Failure(e.what());
    }
}

void requireGbk(const std::string& text, const std::string& what)
{
    const std::string bad = gbk::firstUnencodable(text);
    if (!bad.empty())
        throw Failure(what + " has a character without a GBK code: " + bad);
}

void requireStrokes(db::Connection& code, const char* label, const std::string& text)
{
    try {
        const std::string message = checkNameStrokes(code, label, text);
        if (!message.empty())
            throw Failure(message);
    } catch (const db::Error& e) {
        throw Failure(std::string("database file YavCode.dll is damaged: ") + e.what());
    }
}

std::string sexOption(const Args& args)
{
    const std::string sex = args.value("--sex", "男");
    if (sex != "男" && sex != "女")
        throw UsageError("--sex is 男 or 女");
    return sex;
}

int calendarOption(const Args& args)
{
    const std::string calendar = args.value("--calendar", "solar");
    if (calendar != "solar" && calendar != "lunar")
        throw UsageError("--calendar is solar or lunar");
    return calendar == "lunar" ? 1 : 0;
}

int toInteger(const std::string& text, const std::string& what)
{
    const std::optional<int> value = wholeInt(text);
    if (!value) {
        if (isNumberText(text))
            throw Failure(what + " is out of range: " + text); // a number, but none any command answers
        throw UsageError(what + " is not a whole number: " + text);
    }
    return *value;
}

bool isNumberText(std::string_view text)
{
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

DayNumber dateArgument(const std::string& text, const std::string& what)
{
    const std::optional<Ymd> fields = readDateFields(text);
    if (!fields)
        throw UsageError(what + " is not a date (yyyy-mm-dd): " + text);
    if (!isValidYmd(*fields))
        throw Failure(what + " is not a day of the calendar: " + text);
    return toDayNumber(*fields);
}

void requireOptions(const Args& args, std::initializer_list<const char*> options)
{
    std::string missing;
    for (const char* option : options)
        if (!args.has(option))
            missing += std::string(missing.empty() ? "" : ", ") + option;
    if (!missing.empty())
        throw UsageError("missing " + missing);
}

BirthOptions birthOptions(const Args& args, const std::string& minuteFallback)
{
    requireOptions(args, {"--year", "--month", "--day", "--hour"});
    BirthOptions b;
    b.year = args.value("--year");
    b.month = args.value("--month");
    b.day = args.value("--day");
    for (const char* option : {"--year", "--month", "--day", "--hour", "--minute"})
        if (args.has(option))
            toInteger(args.value(option), option);
    // The clock hour stands for its item of the windows' hour list; another number is passed on
    // as typed, and the report refuses it as the window does.
    b.hour = args.value("--hour");
    if (const int hour = toInteger(b.hour, "--hour"); hour >= 0 && hour <= 23)
        b.hour = std::string(HourItems[static_cast<std::size_t>(hour)]);
    b.minute = args.value("--minute", minuteFallback);
    return b;
}

int Args::integer(const std::string& option, int fallback) const
{
    auto it = values.find(option);
    return it == values.end() ? fallback : toInteger(it->second, option);
}

void registerCommand(Command command) { commands().push_back(std::move(command)); }

namespace {

// The tool's own options, which may stand before the command or among its arguments.
struct ToolOptions {
    bool gbk = false;
    std::string data; // --data DIR, empty when not given
};

// Reads the tool's option at argv[i], moving i past its value; false when argv[i] is none.
bool readToolOption(const std::vector<std::string>& argv, std::size_t& i, ToolOptions& options)
{
    if (argv[i] == "--gbk") {
        options.gbk = true;
        return true;
    }
    if (argv[i] == "--data") {
        if (++i == argv.size())
            throw UsageError("--data needs a folder");
        options.data = argv[i];
        return true;
    }
    return false;
}

} // namespace

int runTool(const std::vector<std::string>& argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    ToolOptions options;
    std::size_t i = 0;
    bool commandFound = false; // before it, a usage error shows the whole list of commands
    try {
        requireUtf8(argv);
        // Options of the tool itself come before the command.
        for (; i < argv.size() && argv[i].rfind("--", 0) == 0; ++i) {
            if (readToolOption(argv, i, options))
                continue;
            if (argv[i] == "--help") {
                out << usageText();
                return 0;
            }
            throw UsageError("unknown option " + argv[i]);
        }
        if (i == argv.size())
            throw UsageError("no command given");
        const std::string name = argv[i++];
        auto it = std::find_if(commands().begin(), commands().end(), [&](const Command& c) { return c.name == name; });
        if (it == commands().end())
            throw UsageError("unknown command " + name);
        const Command& cmd = *it;
        commandFound = true;

        Args args;
        bool optionsEnded = false; // after "--" every argument is positional (qq -- -5)
        for (; i < argv.size(); ++i) {
            const std::string& a = argv[i];
            if (optionsEnded) {
                args.positional.push_back(a);
            } else if (a == "--") {
                optionsEnded = true;
            } else if (readToolOption(argv, i, options)) {
                continue;
            } else if (contains(cmd.valueOptions, a)) {
                if (++i == argv.size())
                    throw UsageError(a + " needs a value");
                args.values[a] = argv[i];
            } else if (contains(cmd.flags, a)) {
                args.flags.insert(a);
            } else if (a.rfind("--", 0) == 0 && a.size() > 2) {
                throw UsageError("unknown option " + a + " for " + name + "\nusage: yavname-cli " + cmd.usage);
            } else {
                args.positional.push_back(a);
            }
        }

        // The data folder is read here, once; every command works on this one value.
        const db::Databases databases(startupDataFolder(options.data));
        int status = 0;
        try {
            if (cmd.streams) {
                LineStreamBuf lines(out, options.gbk);
                std::ostream stream(&lines);
                Context ctx{databases, in, stream, err};
                status = cmd.run(args, ctx);
                lines.finish();
            } else {
                std::ostringstream buffer;
                Context ctx{databases, in, buffer, err};
                status = cmd.run(args, ctx);
                // Lines that GBK cannot hold whole are written with '?' for the missing characters.
                out << forOutput(buffer.str(), options.gbk);
            }
        } catch (const UsageError& e) {
            throw UsageError(std::string(e.what()) + "\nusage: yavname-cli " + cmd.usage);
        }
        return status;
    } catch (const UsageError& e) {
        err << "yavname-cli: " << e.what() << "\n";
        if (!commandFound)
            err << usageText();
        return 2;
    } catch (const std::exception& e) {
        err << "yavname-cli: " << e.what() << "\n";
        return 1;
    }
}

} // namespace yav::cli
