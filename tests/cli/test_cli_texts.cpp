// yavname-cli article and omen, end to end.
#include "cli/clirunner.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace yav::test;

TEST(CliTexts, Article)
{
    auto r = runCli({"article", "XM007"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "五格剖象法");
    EXPECT_NE(r.out.find("\n　　天格：单姓为姓的笔画加一；复姓为两个姓字的笔画之和。\n"), std::string::npos);

    // The table of the 81 numbers: the heading, then one line per number.
    r = runCli({"article", "XM016"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\n  1   吉    太极之数    "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n 81   吉    万物回春    "), std::string::npos);

    // An unknown key is no article (its caption alone would pass for one).
    for (const char* key : {"XM013", "a1'", "ZZZ"}) {
        r = runCli({"article", key});
        EXPECT_EQ(r.status, 1) << key;
        EXPECT_EQ(r.out, "") << key;
        EXPECT_EQ(r.err, "yavname-cli: 没有编号为“" + std::string(key) + "”的文章\n");
    }
    r = runCli({"--data", "/nonexistent", "article", "a1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(runCli({"article"}).status, 2);
}

TEST(CliTexts, Omen)
{
    auto r = runCli({"omen", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 11);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "子时：主家人间，小有争闹。  午时：主有酒食，宴会事吉。");
    r = runCli({"omen", "0"});
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 23);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "凌晨1点-凌晨3点 有人思念你、有客人前来相求事情。");
    for (const auto& [bad, status] : std::vector<std::pair<const char*, int>>{{"7", 1}, {"-1", 1}, {"x", 2}}) {
        r = runCli({"omen", bad});
        EXPECT_EQ(r.status, status) << bad;
        EXPECT_EQ(r.out, "") << bad;
    }
}
