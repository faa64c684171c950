#include "cli/clirunner.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sqlite3.h>

using namespace yav::test;

namespace {

// analyse needs the birth date and hour; these tests are about the name.
std::vector<std::string> args(std::vector<std::string> a)
{
    if (!a.empty() && a[0] == "analyse")
        a.insert(a.end(), {"--year", "2000", "--month", "1", "--day", "1", "--hour", "0"});
    return a;
}

} // namespace

TEST(CliNaming, StrokesAndScores)
{
    // A character without a row is said on the error stream (exit 1); the others are answered.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {{"strokes", "王", "國"}, 0, "王\t4\t土\n國\t11\t木\n", ""},
        {{"strokes", "王", "龙", "國"}, 1, "王\t4\t土\n國\t11\t木\n", "yavname-cli: “龙”不在字库之中\n"},
        {{"strokes", "'"}, 1, "", "yavname-cli: “'”不在字库之中\n"},
        {{"score", "王", "安家"}, 0, "95\n", ""},
        {{"score", "王", "明"}, 0, "81\n", ""},
        {{"score", "欧阳", "明"}, 0, "88\n", ""},
        {{"score", "王", "明明"}, 0, "0\n", ""},
        {{"char", "王", "國"}, 0, "王\t王\t4\t土\t0\t10\n国\t國\t11\t木\t男\t20\n", ""},
        {{"char", "王", "龙", "'"}, 1, "王\t王\t4\t土\t0\t10\n",
         "yavname-cli: “龙”不在字库之中\nyavname-cli: “'”不在字库之中\n"},
    };
    for (const auto& c : cases) {
        auto r = runCli(withFixture(c.args));
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0];
        EXPECT_EQ(r.err, c.err) << c.args[0];
    }
}

TEST(CliNaming, GbkOutput)
{
    auto r = runCli(withFixture({"--gbk", "strokes", "王"}));
    EXPECT_EQ(r.out, "\xCD\xF5\t4\t\xCD\xC1\n");
}

TEST(CliNaming, ErrorsAndStatus)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errPart;
    } cases[] = {
        {{}, 2, "no command"},
        {{"nosuch"}, 2, "unknown command"},
        {{"strokes"}, 2, "usage: yavname-cli strokes"},
        {{"strokes", "--bad", "王"}, 2, "unknown option --bad"},
        {{"score", "王"}, 2, "family name and the given name"},
        {{"strokes", "😀"}, 1, "GBK"},
        {{"--data"}, 2, "--data needs a folder"},
        {{"--data", "/nonexistent", "strokes", "王"}, 1, "YavCode.dll"},
    };
    for (const auto& c : cases) {
        auto r = runCli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// A name with a character that has no stroke count is refused naming it, by every command that
// scores a name; nothing is built on zero strokes.
TEST(CliNaming, BadNamesAreRefused)
{
    struct Name {
        std::string family, given;
        std::string named; // what the message names
    } names[] = {
        {"a", "子涵", "姓氏中的“a”"},   {"'", "明", "姓氏中的“'”"},  {"王", "明'", "名字中的“'”"},
        {"王", "7", "名字中的“7”"},     {"王", "龙", "名字中的“龙”"}, {"1", "明", "姓氏中的“1”"},
        {"王", "😀", "😀"},             {"王", "", "one or two characters"},
    };
    for (const auto& n : names) {
        for (const std::string command : {"score", "grids", "analyse"}) {
            const auto r = runCli(withFixture(args({command, n.family, n.given})));
            EXPECT_EQ(r.status, 1) << command << " " << n.family << " " << n.given << ": " << r.err;
            const std::string named = n.given.empty() && command == "analyse" ? "名不能为空!" : n.named;
            EXPECT_NE(r.err.find(named), std::string::npos) << command << ": " << r.err;
            EXPECT_TRUE(r.out.empty()) << r.out;
        }
    }
}

// Every command that reads a database checks it before it answers: a missing file, a file cut
// short and a file without the table all fail with the file's name and exit 1.
TEST(CliNaming, MissingAndDamagedDatabases)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("yav_cli_db_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path code = dir / "YavCode.dll";
    const fs::path file = dir / "QorFile.dll";
    const std::vector<std::vector<std::string>> commands = {
        {"strokes", "王"}, {"char", "王"},       {"score", "王", "明"}, {"grids", "王", "明"},
        {"analyse", "王", "明"}, {"plans", "王"}, {"names", "王"},
    };
    const auto expectFailure = [&](const char* what, const char* errPart) {
        for (auto a : commands) {
            a = args(a);
            a.insert(a.begin(), {"--data", dir.string()});
            const auto r = runCli(a);
            EXPECT_EQ(r.status, 1) << what << ": " << a[2] << " " << r.err;
            EXPECT_NE(r.err.find(errPart), std::string::npos) << what << ": " << a[2] << " " << r.err;
            EXPECT_TRUE(r.out.empty()) << what << ": " << a[2] << " " << r.out;
        }
    };
    fs::copy_file(fixtureDir() + "/QorFile.dll", file);
    expectFailure("missing", "YavCode.dll");

    fs::copy_file(fixtureDir() + "/YavCode.dll", code);
    fs::resize_file(code, fs::file_size(code) / 2);
    expectFailure("cut short", "YavCode.dll cannot be read: database disk image is malformed");

    fs::resize_file(code, 0); // opens as an empty database
    expectFailure("empty", "YavCode.dll has no table word");

    // The character database whole, the readings database missing: only the commands that read
    // it fail.
    fs::remove(code);
    fs::copy_file(fixtureDir() + "/YavCode.dll", code);
    fs::remove(file);
    for (const char* command : {"grids", "analyse"}) {
        auto a = args({command, "王", "明"});
        a.insert(a.begin(), {"--data", dir.string()});
        const auto r = runCli(a);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find("QorFile.dll"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_EQ(runCli({"--data", dir.string(), "score", "王", "明"}).out, "81\n");
    fs::remove_all(dir);
}

// The toolbox, chart, almanac and dream commands check their files the same way; the chart
// needs both of its files, and fails on the first missing one before it writes a line.
TEST(CliNaming, MissingDatabasesOfTheOtherCommands)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("yav_cli_db2_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        std::vector<std::string> args;
        const char* file;
    };
    const std::vector<Case> cases = {
        {{"article", "XM004"}, "QorBirth.dll"},
        {{"almanac", "2024-02-10"}, "QorBirth.dll"},
        {{"gooddays", "嫁娶", "--from", "2024-02-01", "--to", "2024-02-29"}, "QorBirth.dll"},
        {{"chart", "王", "--year", "2010", "--month", "12", "--day", "22", "--hour", "23"}, "Tgcode.dll"},
        {{"bone", "2010", "11", "17", "23"}, "dream.dll"},
        {{"mobile", "13812345678"}, "dream.dll"},
        {{"dream", "蛇"}, "dream.dll"},
        {{"dream", "--categories"}, "dream.dll"},
        {{"wuxing", "王"}, "YavCode.dll"},
    };
    for (auto c : cases) {
        c.args.insert(c.args.begin(), {"--data", dir.string()});
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 1) << c.args[2] << " " << r.err;
        EXPECT_NE(r.err.find(c.file), std::string::npos) << c.args[2] << " " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args[2] << " " << r.out;
    }
    // With the chart's tables there, the missing bone-weight file still stops the chart whole.
    fs::copy_file(fixtureDir() + "/Tgcode.dll", dir / "Tgcode.dll");
    const auto r = runCli({"--data", dir.string(), "chart", "王", "--year", "2010", "--month", "12", "--day", "22",
                           "--hour", "23"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("dream.dll"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    fs::remove_all(dir);
}

// A file whose tables are there but one of whose columns was renamed fails the commands that
// read that column, naming it, before they answer with blanks or zeros.
TEST(CliNaming, RenamedColumnsAreSeen)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("yav_cli_db3_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* file : {"YavCode.dll", "QorFile.dll", "Tgcode.dll", "dream.dll", "QorBirth.dll"})
        fs::copy_file(fixtureDir() + "/" + file, dir / file, fs::copy_options::overwrite_existing);
    const auto rename = [&](const char* file, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / file).c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    };
    rename("YavCode.dll", "alter table zh rename column zf to x");
    rename("Tgcode.dll", "alter table Shishen rename column ShiShen to x");
    rename("dream.dll", "alter table chenggu1 rename column weight to x");
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"score", "王", "安家"}, "YavCode.dll has no column zf in table zh"},
        {{"plans", "王"}, "YavCode.dll has no column zf in table zh"},
        {{"analyse", "王", "安家"}, "YavCode.dll has no column zf in table zh"},
        {{"chart", "王", "--year", "2010", "--month", "12", "--day", "22", "--hour", "23"},
         "Tgcode.dll has no column ShiShen in table Shishen"},
        {{"bone", "2010", "11", "17", "23"}, "dream.dll has no column weight in table chenggu1"},
    };
    for (auto c : cases) {
        c.args = args(c.args);
        c.args.insert(c.args.begin(), {"--data", dir.string()});
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 1) << c.args[2] << " " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args[2] << " " << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args[2] << " " << r.out;
    }
    // What does not read the renamed columns still answers.
    EXPECT_EQ(runCli({"--data", dir.string(), "strokes", "王"}).out, "王\t4\t土\n");
    fs::remove_all(dir);
}

// Arguments must be valid UTF-8; a malformed one is a data error, whatever command it goes to.
TEST(CliNaming, ArgumentsMustBeValidUtf8)
{
    const std::vector<std::vector<std::string>> cases = {
        {"strokes", "\xC0\xA7"},           // an overlong quote
        {"score", "王", "明\xE0\x80\xA7"},
        {"names", "\xED\xA0\x80"},         // a surrogate
        {"lunar", "2024-01-01\xFF"},
        {"--data", "\xC0\xAF", "strokes", "王"},
        {"nosuch\x80"},
    };
    for (const auto& args : cases) {
        const auto r = runCli(withFixture(args));
        EXPECT_EQ(r.status, 1) << args[0] << " " << r.err;
        EXPECT_NE(r.err.find("not valid UTF-8"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}
