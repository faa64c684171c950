/*
 * Runs the dream command against the fixture data and checks what it writes and how it exits. The
 * helper puts the fixture data directory in front of each argument list. One test covers text
 * search and one the category listings. A third checks which argument shapes are usage errors. The
 * last runs on the program's own data and checks that typed text finds related dreams and that
 * lone wildcard characters find nothing.
 */
#include "cli/clirunner.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

using namespace yav::test;

namespace {
CliResult dream(std::vector<std::string> args)
{
    // The data option goes before the subcommand, so every argument a test gives follows "dream".
    args.insert(args.begin(), {"--data", fixtureDir(), "dream"});
    return runCli(args);
}
} // namespace

TEST(CliDream, SearchesAsTheWindowShows)
{
    auto r = dream({"蛇"});
    EXPECT_EQ(r.status, 0);
    // The record count goes to standard error, so standard output holds only the records.
    EXPECT_EQ(r.err, "共找到3条记录！\n");
    // The comparison stops where "梦见白蛇" begins, so only the first two of the three records are
    // checked exactly, each as title, blank line, indented text and two blank lines.
    EXPECT_EQ(r.out.substr(0, r.out.find("梦见白蛇")), "梦见蛇\n\n    蛇：主得财。\n\n\n梦见蛇咬人\n\n    蛇咬人：主大财。\n\n\n");

    r = dream({"鱼"});
    EXPECT_EQ(r.status, 0);
    // A single match writes no count line at all.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "梦见鱼\n\n    鱼：年年有余。\n\n");

    // The quotes are part of the searched text, and this answer is the bare text line with no
    // title block.
    r = dream({"--exact", "梦见'猫'"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "引号猫：主平安。\n");

    // With no match the hint goes to standard error, standard output stays empty and the status is
    // 1.
    r = dream({"飞机"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "没有找到结果，请输入较准确的内容。\n也可以在解梦大类和解梦细项帮你找到\n相关解析，或者也可以通过解梦全\n书找你想要的结果。\n");
}

TEST(CliDream, Categories)
{
    auto r = dream({"--categories"});
    EXPECT_EQ(r.status, 0);
    // The category names are listed as stored, quote included.
    EXPECT_EQ(r.out, "人物\n动物\n其'他\n");
    r = dream({"--category", "其'他"});
    EXPECT_EQ(r.out, "梦见'猫'\n梦见坏数据\n");
    r = dream({"--category", "没有的类"});
    EXPECT_EQ(r.status, 1);
}

TEST(CliDream, Usage)
{
    // Each of these shapes is a usage error (status 2): no text, two texts, a text with
    // --categories, and --exact with --category. The size labels which case failed.
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"a", "b"}, {"--categories", "蛇"},
                                                                  {"--category", "动物", "--exact"}})
        EXPECT_EQ(dream(args).status, 2) << args.size();
    // An empty text is read, but has no answer.
    EXPECT_EQ(dream({"  "}).status, 1);
    // A blank category name is read like a blank text and gets status 1.
    EXPECT_EQ(dream({"--category", " "}).status, 1);
}

// On the program's own dream book: what people type finds the dreams they mean, after the
// dreams that contain the text and a line that says the rest are close.
TEST(CliDream, FindsWhatPeopleType)
{
    const auto r = runCli({"dream", "被追"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("梦见被追求\n", 0), 0u) << r.out;
    const auto note = r.out.find("\n下面是与“被追”相近的梦：\n\n\n梦见被");
    ASSERT_NE(note, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n梦见被人追\n", note), std::string::npos);
    // "%" and "_" are the SQL LIKE wildcards; typed alone, each must give status 1 and no output
    // rather than matching every dream.
    for (const char* typed : {"%", "_"}) {
        const auto none = runCli({"dream", typed});
        EXPECT_EQ(none.status, 1) << typed;
        EXPECT_EQ(none.out, "") << typed;
    }
}
