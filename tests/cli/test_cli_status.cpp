// One exit status rule for every command, as a table: 0 with an answer; 2 when the command line
// cannot be read (its shape, or an argument that is not the number, date or word its usage names),
// with the command's usage; 1 when it was read but has no answer, with the reason and without
// the usage. Nothing on standard output unless the status is 0.
#include "cli/clirunner.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace yav::test;

namespace {

// One case of the table: the arguments after the program name and the one status expected. The
// status also indexes seen[] in the test, so it must be 0, 1 or 2.
struct Row {
    std::vector<std::string> args;
    int status;
};

// On the program's own data.
const Row Rows[] = {
    // characters and names
    {{"char", "王"}, 0},                      {{"char"}, 2},                          {{"char", "😀"}, 1},
    {{"strokes", "王"}, 0},                   {{"strokes"}, 2},                       {{"strokes", "'"}, 1},
    {{"score", "王", "子涵"}, 0},             {{"score", "王"}, 2},                   {{"score", "王", "a"}, 1},
    {{"plans", "王"}, 0},                     {{"plans", "王", "--position", "2"}, 2}, {{"plans", "a"}, 1},
    {{"names", "王", "--output", "high"}, 0}, {{"names", "王", "--output", "x"}, 2},
    {{"names", "王", "--plan", "4|0-0(100分)"}, 1},
    {{"analyse", "王", "子涵", "--year", "2010", "--month", "4", "--day", "21", "--hour", "8"}, 0},
    {{"analyse", "王", "子涵"}, 2},
    {{"analyse", "王", "子涵", "--year", "2010", "--month", "4", "--day", "31", "--hour", "8"}, 1},
    {{"grids", "王", "子涵"}, 0},             {{"grids"}, 2},                         {{"grids", "王", "子涵子涵"}, 1},
    {{"number", "13800138000"}, 0},           {{"number", "abc"}, 2},                 {{"number", "-5"}, 1},
    {{"names", "王", "--output", "ranked", "--top", "3"}, 0}, {{"names", "王", "--top", "3"}, 2},
    {{"explain", "王", "子涵"}, 0},           {{"explain", "王"}, 2},                 {{"explain", "王", "x"}, 1},
    {{"poetry", "王", "--top", "3"}, 0},      {{"poetry", "王", "--book", "水浒"}, 2}, {{"poetry", "x"}, 1},
    // toolbox readings
    {{"wuxing", "王子涵"}, 0},                {{"wuxing"}, 2},                        {{"wuxing", "John"}, 1},
    {{"mobile", "13812345678"}, 0},           {{"mobile", "abc"}, 2},                 {{"mobile", "1234567"}, 1},
    {{"qq", "100"}, 0},                       {{"qq", "abc"}, 2},                     {{"qq", "--", "-5"}, 1},
    {{"anynumber", "100"}, 0},                {{"anynumber", "1", "2"}, 2},           {{"anynumber", "-5"}, 1},
    {{"netname", "小猫咪123"}, 0},            {{"netname"}, 2},                       {{"netname", "😀"}, 1},
    {{"pinyin", "中国"}, 0},                  {{"pinyin", "中国", "--options", "x"}, 2},
    {{"pinyin", "中国", "--options", "-1"}, 1}, {{"pinyin", "😀"}, 1},
    // calendars
    {{"lunar", "2024-02-10"}, 0},             {{"lunar", "abc"}, 2},                  {{"lunar", "2024-02-30"}, 1},
    {{"lunar", "1899-12-31"}, 1},
    {{"solar", "2024", "1", "1"}, 0},         {{"solar", "2024", "x", "1"}, 2},       {{"solar", "2024", "13", "1"}, 1},
    {{"term", "2024", "3"}, 0},               {{"term", "2024"}, 2},                  {{"term", "2024", "24"}, 1},
    {{"datecn", "2024-02-10"}, 0},            {{"datecn", "2024/02/10"}, 2},          {{"datecn", "2024-02-30"}, 1},
    {{"datecn", "2051-01-01"}, 1},
    {{"month", "2024", "2"}, 0},              {{"month", "2024", "x"}, 2},            {{"month", "2024", "13"}, 1},
    {{"month", "2051", "1"}, 1},
    {{"starsign", "2024-04-21"}, 0},          {{"starsign"}, 2},                      {{"starsign", "2024-02-30"}, 1},
    // articles and omens
    {{"article", "XM007"}, 0},                {{"article"}, 2},                       {{"article", "ZZZ"}, 1},
    {{"omen", "4"}, 0},                       {{"omen", "x"}, 2},                     {{"omen", "7"}, 1},
    // birth chart
    {{"chart", "王", "--year", "2010", "--month", "12", "--day", "22", "--hour", "23"}, 0},
    {{"chart", "王", "--year", "2010", "--month", "12", "--day", "22"}, 2},
    {{"chart", "王", "--year", "2010", "--month", "12", "--day", "22", "--hour", "23", "--minute", "%s%n"}, 2},
    {{"chart", "王", "--year", "2023", "--month", "2", "--day", "30", "--hour", "23"}, 1},
    {{"chart", "王", "--year", "2010", "--month", "12", "--day", "22", "--hour", "23", "--minute", "99"}, 1},
    {{"favour", "--year", "2010", "--month", "12", "--day", "22", "--hour", "23"}, 0},
    {{"favour", "--year", "2010", "--month", "12"}, 2},
    {{"favour", "--year", "2023", "--month", "2", "--day", "30", "--hour", "23"}, 1},
    {{"pillars", "2010-12-22", "23", "男"}, 0}, {{"pillars", "2010-12-22", "23", "x"}, 2},
    {{"pillars", "2023-02-30", "1", "男"}, 1},  {{"pillars", "0005-02-03", "1", "男"}, 1},
    {{"bone", "2010", "11", "17", "23"}, 0},  {{"bone", "abc", "1", "1", "1"}, 2},    {{"bone", "2010", "13", "17", "23"}, 1},
    {{"bone", "2010", "11", "17", "99"}, 1},
    {{"birthday", "12", "22"}, 0},            {{"birthday", "x", "1"}, 2},            {{"birthday", "2", "30"}, 1},
    {{"birthday", "13", "1"}, 1},
    // almanac
    {{"almanac", "2024-2-10"}, 0},            {{"almanac", "tomorrow"}, 2},           {{"almanac", "2024-02-30"}, 1},
    {{"almanac", "2101-01-01"}, 1},
    {{"gooddays", "嫁娶", "--from", "2025-01-01", "--to", "2025-03-31"}, 0},
    {{"gooddays", "嫁娶", "--from", "soon"}, 2},
    {{"gooddays", "飞天", "--from", "2025-01-01", "--to", "2025-03-31"}, 1},
    {{"gooddays", "嫁娶", "--from", "1800-01-01", "--to", "1800-02-01"}, 1},
    {{"dream", "蛇"}, 0},                     {{"dream", "--categories", "蛇"}, 2},   {{"dream", "%"}, 1},
    // the tool itself
    {{}, 2},
    {{"nosuch"}, 2},
    {{"--data", "/nonexistent", "strokes", "王"}, 1},
};

// The commands the tool lists in its help.
std::set<std::string> commandsOfHelp()
{
    // Help lines that start with two spaces are taken as command entries. The name runs from
    // column 2 to the next space, so "  chart NAME ..." gives "chart". A line with no later space
    // gives the rest of the line, because substr clamps the oversized length that npos minus 2
    // produces.
    const CliResult help = runCli({"--help"});
    std::set<std::string> names;
    std::istringstream in(help.out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("  ", 0) == 0)
            names.insert(line.substr(2, line.find(' ', 2) - 2));
    return names;
}

} // namespace

TEST(CliStatus, OneRuleForEveryCommand)
{
    // One set per status collects the commands that have at least one row with that status.
    std::set<std::string> seen[3];
    for (const Row& row : Rows) {
        const CliResult r = runCli(row.args);
        // Labels a failure with the command and its first argument, or "(none)" for the empty
        // call.
        const std::string what = row.args.empty() ? "(none)" : row.args[0] + (row.args.size() > 1 ? " " + row.args[1] : "");
        EXPECT_EQ(r.status, row.status) << what << ": " << r.err;
        if (row.status == 0) {
            EXPECT_FALSE(r.out.empty()) << what;
            // A success may still write to standard error, as dream does with its count, but never
            // a line carrying the tool's error prefix.
            EXPECT_EQ(r.err.find("yavname-cli:"), std::string::npos) << what << ": " << r.err;
        } else {
            // Every failure writes a message and leaves standard output empty.
            EXPECT_EQ(r.out, "") << what;
            EXPECT_NE(r.err, "") << what;
            // The usage text must appear exactly when the status is 2: a row with status 1 that
            // prints usage fails here, and so does a row with status 2 that lacks it.
            EXPECT_EQ(r.err.find("usage:") != std::string::npos, row.status == 2) << what << ": " << r.err;
        }
        // The first argument is recorded as the command. The empty call has none and is skipped,
        // so it counts for no command.
        if (!row.args.empty())
            seen[row.status].insert(row.args[0]);
    }
    // Every command of the tool is in the table with each of the three statuses.
    const std::set<std::string> commands = commandsOfHelp();
    // Guards the coverage loop: if the help parsing found almost nothing, the loop below would
    // pass without checking anything.
    ASSERT_GT(commands.size(), 25u);
    // A command added to the help without three rows in the table, one per status, makes this test
    // fail and names the missing status.
    for (const auto& command : commands)
        for (int status = 0; status < 3; ++status)
            EXPECT_TRUE(seen[status].count(command)) << command << " has no row with status " << status;
}
