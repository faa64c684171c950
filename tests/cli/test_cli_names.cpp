// yavname-cli plans and names end to end on the fixture database.
#include "cli/clirunner.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

using namespace yav::test;

namespace {

// No standard input is passed, so only argument-driven commands are run through this helper.
CliResult run(std::vector<std::string> args) { return runCli(withFixture(std::move(args))); }

// Ends each text with a newline, so the result matches output whose last line is also terminated;
// an empty list gives "".
std::string lines(std::initializer_list<const char*> l)
{
    std::string out;
    for (const char* s : l)
        out += std::string(s) + "\n";
    return out;
}

} // namespace

// Each list starts with the "电脑全自动" line and then one plan per line. A plan is written as family
// strokes, "|", the given-name strokes and the score, e.g. 王 4 with 宇 6 and 轩 10 gives
// "4|6-10(95分)". The expected order is not by score: 95, 90, 9, and for single names 81 before
// 100.
TEST(CliNames, PlanLists)
{
    // One row gives the arguments after the fixture option and the whole expected standard output.
    // --fixed 轩 at position 3 keeps only the plan whose second given stroke count is 10.
    // --min-score 90 keeps the 90分 plan, so the bound is inclusive.
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"plans", "王"}, lines({"电脑全自动", "4|6-10(95分)", "4|8-6(90分)", "4|9-8(9分)"})},
        {{"plans", "王", "--single"}, lines({"电脑全自动", "4|8(81分)", "4|6(100分)"})},
        {{"plans", "王", "--fixed", "明"}, lines({"电脑全自动", "4|8-6(90分)"})},
        {{"plans", "王", "--fixed", "轩", "--position", "3"}, lines({"电脑全自动", "4|6-10(95分)"})},
        {{"plans", "王", "--min-score", "90"}, lines({"电脑全自动", "4|6-10(95分)", "4|8-6(90分)"})},
        {{"plans", "欧阳", "--sex", "女"}, lines({"电脑全自动", "15-17|8-6(86分)"})},
    };
    // Every row must exit 0; the second argument labels a failing row.
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[1];
    }
}

TEST(CliNames, RunsInEveryOutput)
{
    // Lists the names of all plans, one per line, in exactly this order, which is again not by
    // score.
    const auto all = run({"names", "王"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(all.out, lines({"王林宇(90分)", "王林光(90分)", "王昊旭(90分)", "王俊林(9分)", "王星林(9分)", "王宇轩(95分)",
                              "王光轩(95分)", "王旭哲(95分)", "王宇峰(95分)", "王林旭(90分)", "王昊宇(90分)", "王昊光(90分)",
                              "王俊昊(9分)", "王星昊(9分)", "王旭轩(95分)", "王宇哲(95分)", "王光哲(95分)", "王旭峰(95分)",
                              "王光峰(95分)"}));

    // The full output puts six names on a row, so 19 names give rows of 6, 6, 6 and 1. Each name
    // keeps its trailing padding, and a one-digit score gets one more space than a two-digit one.
    EXPECT_EQ(run({"names", "王", "--output", "full"}).out,
              lines({"王林宇(90分)    王林光(90分)    王昊旭(90分)    王俊林(9分)     王星林(9分)     王宇轩(95分)    ",
                     "王光轩(95分)    王旭哲(95分)    王宇峰(95分)    王林旭(90分)    王昊宇(90分)    王昊光(90分)    ",
                     "王俊昊(9分)     王星昊(9分)     王旭轩(95分)    王宇哲(95分)    王光哲(95分)    王旭峰(95分)    ",
                     "王光峰(95分)    "}));
    // --high-score 9 keeps the 9分 names, so the bound is inclusive. With --plan, only that plan's
    // names are listed.
    EXPECT_EQ(run({"names", "王", "--output", "high", "--high-score", "9", "--plan", "4|9-8(9分)"}).out,
              lines({"王俊林(9分)", "王俊昊(9分)", "王星林(9分)", "王星昊(9分)"}));
    // With the default threshold none of the two-character names, whose best is 95, is kept, while
    // the next call keeps the 100分 single names. So the default lies above 95 and at most 100.
    EXPECT_EQ(run({"names", "王", "--output", "high"}).out, "");
    EXPECT_EQ(run({"names", "王", "--single", "--output", "high"}).out,
              lines({"王安(100分)", "王宇(100分)", "王旭(100分)", "王光(100分)", "王如(100分)"}));

    // Only names whose given characters are all 木 remain: 林光 and 俊林, but not 林宇, since 宇 is not 木.
    EXPECT_EQ(run({"names", "王", "--elements", "木"}).out, lines({"王林光(90分)", "王俊林(9分)"}));
    // Without --position the fixed character takes the first given place, with the 8-6 plan's
    // score.
    EXPECT_EQ(run({"names", "王", "--fixed", "明"}).out,
              lines({"王明安(90分)", "王明宇(90分)", "王明旭(90分)", "王明光(90分)", "王明如(90分)"}));
    EXPECT_EQ(run({"names", "欧阳", "--sex", "女"}).out, lines({"欧阳佳伊(86分)"}));

    // --sql prints the query for the plan instead of running it. The family name is a quoted
    // literal, the sex defaults to 男, the stroke counts 8 and 6 come from the plan, and the score
    // label '(90分)' is copied from the plan text.
    const auto sql = run({"names", "王", "--plan", "4|8-6(90分)", "--sql"});
    EXPECT_EQ(sql.out, "select * from (select '王' || a.zi || b.zi || '(90分)',(a.px + b.px + a.id) as px from ("
                       "select zi,px + 551 as px,id from word where 1 = 1  and xb = '男'  and bh = 8) a , ("
                       "select zi,px + 5000 as px,id from word where 1 = 1  and xb = '男'  and bh = 6) b\n"
                       ") p order by px \n");
}

// Each row gives the arguments, the expected status and a piece of standard error. Shape and
// option errors give 2. Values that were read but have no answer give 1, for example an unknown
// character, a plan outside the family's list, or no plan or name passing the filters.
TEST(CliNames, Errors)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errPart;
    } cases[] = {
        {{"names"}, 2, "one family name"},
        {{"names", "王", "--sex", "x"}, 2, "--sex"},
        {{"names", "王", "--fixed", "明明"}, 1, "one character"},
        {{"names", "王", "--fixed", "明", "--position", "4"}, 2, "--position"},
        {{"names", "王", "--position", "3"}, 2, "--position needs --fixed"},
        {{"names", "王", "--single", "--fixed", "明"}, 2, "--single"},
        {{"names", "王", "--elements", "金x"}, 2, "--elements"},
        {{"names", "王", "--output", "all"}, 2, "--output"},
        {{"plans", "王", "--min-score", "high"}, 2, "--min-score"},
        {{"names", "王", "--plan", "4|8(81分)"}, 1, "4|8(81分)"}, // a 单字名 plan read as 双字名
        // Only a plan of the family's list: another text would label names with its score.
        {{"names", "王", "--plan", "4|0-0(100分)"}, 1, "方案“4|0-0(100分)”不在这个姓氏的特别优先方案之中"},
        {{"names", "王", "--plan", "99|9-2(100分)"}, 1, "不在这个姓氏的特别优先方案之中"},
        {{"names", "王", "--plan", "4|6-10(100分)", "--sql"}, 1, "不在这个姓氏的特别优先方案之中"},
        // Values without an answer: exit 1 and a message, never an empty list.
        {{"plans", " "}, 1, "the family name is empty"},
        {{"names", ""}, 1, "the family name is empty"},
        {{"names", "a"}, 1, "姓氏中的“a”在字库中查不到笔画数"},
        {{"names", "'"}, 1, "姓氏中的“'”"},
        {{"plans", "龙"}, 1, "姓氏中的“龙”"},
        {{"names", "王", "--fixed", "a"}, 1, "固定字中的“a”"},
        {{"names", "王", "--fixed", "'", "--position", "3"}, 1, "固定字中的“'”"},
        {{"names", "王", "--min-score", "100"}, 1, "no plan for the family name 王"},
        {{"plans", "国"}, 1, "no plan for the family name 国"},
        {{"names", "王", "--sex", "女", "--elements", "火"}, 1, "no name for the family name 王"},
        {{"names", "😀"}, 1, "GBK"},
    };
    // Whatever the status, no failing case may write to standard output.
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    // Without the fixture the bad data directory comes first. The failure is status 1, and the
    // message names the file it needed.
    const auto missing = runCli({"--data", "/nonexistent", "names", "王"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("YavCode.dll"), std::string::npos);
}
