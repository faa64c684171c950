// yavname-cli explain (the name card, one name or a batch) and poetry, on the fixture databases.
#include "cli/clirunner.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

using namespace yav::test;

namespace {

CliResult run(std::vector<std::string> args, const std::string* input = nullptr)
{
    return runCli(withFixture(std::move(args)), input);
}

} // namespace

TEST(CliExplain, Cards)
{
    // A good name with its source line; a homophone; a doubled name given on purpose; the
    // compound family name read by its own reading.
    EXPECT_EQ(run({"explain", "王", "宇轩", "--sex", "男"}).out,
              "王宇轩\n拼音：wáng yǔ xuān\n声调：平仄平\n王：4画，五行属土\n宇：6画，五行属土，屋宇，也指天地四方\n"
              "轩：10画，五行属水，高扬，也指有窗的长廊\n出处：诗经·国风·测风·甲“俊林成荫，宇轩其高”\n结论：宜\n");
    const auto bad = run({"explain", "王", "国"});
    EXPECT_EQ(bad.status, 0);
    EXPECT_NE(bad.out.find("\n不宜：谐音：王国 读如“亡国”\n结论：不宜\n"), std::string::npos) << bad.out;
    EXPECT_EQ(run({"explain", "王", "佳佳", "--sex", "女"}).out.find("：声调："), std::string::npos);
    const std::string compound = run({"explain", " 欧阳 ", "明"}).out;
    EXPECT_EQ(compound.substr(0, compound.find("声调")), "欧阳明\n拼音：ōu yáng míng\n");
}

TEST(CliExplain, Batch)
{
    const std::string input = "王 国\n\n王 宇轩 男\n王 x\n王 佳 女\n王 宇 狗\n";
    const auto r = run({"explain", "-"}, &input);
    EXPECT_EQ(r.out, "王国\twáng guó\t不宜\t不宜：谐音：王国 读如“亡国”\n"
                     "王宇轩\twáng yǔ xuān\t宜\t\n"
                     "王佳\twáng jiā\t宜\t提示：同名：与“王佳”同名（测试用的女歌手）\n");
    EXPECT_EQ(r.status, 1); // some lines could not be read, and say so
    EXPECT_NE(r.err.find("line 4: 名字中的“x”在字库中查不到笔画数"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 6: the sex is 男 or 女"), std::string::npos) << r.err;
}

TEST(CliExplain, Errors)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{"explain", "王"}, 2, "give a family name and a given name"},
        {{"explain", "王", "宇", "--sex", "x"}, 2, "--sex is 男 or 女"},
        {{"explain", "-", "--sex", "男"}, 2, "with -, the sex stands on each line"},
        {{"explain", "王", "x"}, 1, "名字中的“x”在字库中查不到笔画数"},
        {{"explain", "王", "宇轩明"}, 1, "名最多只能有两个字!"},
        {{"poetry", "王", "--book", "水浒"}, 2, "--book takes"},
        {{"poetry", "王", "--top", "0"}, 2, "--top"},
        {{"poetry", "x"}, 1, "姓氏中的“x”在字库中查不到笔画数"},
        {{"poetry", "王", "--sex", "女"}, 1, "没有找到合适的名字"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1];
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(CliPoetry, Rows)
{
    // Side by side before scattered, 诗经 before 宋词 and 唐诗, then the score, then a reviewed name
    // (林宇) before one that is not (林光); one row per name.
    EXPECT_EQ(run({"poetry", "王", "--sex", "男"}).out,
              "王宇轩(95分)\t诗经·国风·测风·甲\t俊林成荫，宇轩其高\n"
              "王俊林(9分)\t诗经·国风·测风·甲\t俊林成荫，宇轩其高\n"
              "王昊旭(90分)\t宋词·某乙·测调·昊旭初升\t昊旭初升，云开雾散\n"
              "王林宇(90分)\t唐诗·某甲·乙\t林下宇光，星明如旭\n"
              "王林光(90分)\t唐诗·某甲·乙\t林下宇光，星明如旭\n");
    EXPECT_EQ(run({"poetry", "王", "--sex", "男", "--book", "唐诗,诗经", "--top", "1"}).out,
              "王宇轩(95分)\t诗经·国风·测风·甲\t俊林成荫，宇轩其高\n");
    // 俊, 林 and 光 are 木; 宇 and 轩 are not.
    EXPECT_EQ(run({"poetry", "王", "--sex", "男", "--elements", "木"}).out,
              "王俊林(9分)\t诗经·国风·测风·甲\t俊林成荫，宇轩其高\n"
              "王林光(90分)\t唐诗·某甲·乙\t林下宇光，星明如旭\n");
}
