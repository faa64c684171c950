#include "cli/clirunner.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

using namespace yav::test;

TEST(CliToolbox, Outputs)
{
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"wuxing", "王国明旭星"}, "土木水火金\n"},
        {{"wuxing", " 王 国"}, "土\n"},
        {{"wuxing", "王'"}, "土\n"},
        {{"mobile", "13812345678"},
         "手机号码是：13812345678\n状态：七十八号状态\n吉凶：凶\n具体表现：七十八号的读解，两端带空白的字段读出时去掉空白。\n"},
        {{"netname", "小猫咪123"}, "你的网名：小猫咪123\n你的性格：可爱，较明显的自恋\n"},
        {{"netname", "tom!"},
         "你的网名：TOM!\n你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱\n"},
        {{"pinyin", "中国⑩Ω"}, "ZG10O\n"},
        {{"pinyin", "中国", "--options", "1", "--max", "7"}, "ZHONGGU\n"},
        {{"pinyin", "★a-", "--options", "6"}, "?A-\n"},
        {{"pinyin", "😀", "--options", "2"}, "?\n"},
    };
    for (const auto& c : cases) {
        auto r = runCli(withFixture(c.args));
        EXPECT_EQ(r.status, 0) << c.args[0] << " " << c.args[1] << " " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1];
    }

    // The QQ reading of 100, on the compiled table.
    auto r = runCli({"qq", "100"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("QQ号码是：100\n状态：智商志大，历尽艰难，焦心忧劳，进得两难\n吉凶：凶\n具体表现：主人性格类型：[独断独行/吸引人型]", 0), 0u)
        << r.out;
    // The program's own table has a reading for the mobile key.
    r = runCli({"mobile", "13800000000"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("手机号码是：13800000000\n状态：静水深流\n吉凶：半吉\n具体表现：", 0), 0u) << r.out;
}

TEST(CliToolbox, Refusals)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"wuxing", "王国明旭星安"}, 1, "一次最多查询五个汉字!"},
        {{"wuxing", "王😀"}, 1, "“😀”无法识别"},
        {{"wuxing", "John"}, 1, "查不到“John”的五行，请输入规范的汉字。"},
        {{"mobile", " "}, 2, "NUMBER is not a whole number"},
        {{"mobile", "13800000005"}, 1, "手机号码数据中没有这个号码的读解"}, // the fixture lacks the key
        {{"qq", "--", "-5"}, 1, "对不起,此号不在分解之类。"},
        {{"anynumber", "-5"}, 1, "对不起,此号不在分解之类。"},
        {{"mobile", "1234567"}, 1, "请输入11位手机号码！"},
        {{"mobile", "138123456789"}, 1, "号码最多11位，请重新输入！"},
        {{"qq", ""}, 2, "NUMBER is not a whole number"},
        {{"qq", "12a"}, 2, "NUMBER is not a whole number: 12a"},
        {{"anynumber", "abc"}, 2, "NUMBER is not a whole number"},
        {{"anynumber", "1234567890123456789"}, 1, "号码最多18位，请重新输入！"},
        {{"netname", "  "}, 1, "请输入你的网名！"},
        {{"netname", "一二三四五六七八九十"}, 1, "网名最多18个字节"},
        {{"netname", "😀"}, 1, "请重新输入网名，请不要输入特殊字符！"},
        {{"netname", "!!"}, 1, "网名“!!”的最后一个字读不出拼音"},
        {{"netname", "abc。"}, 1, "网名“ABC。”的最后一个字读不出拼音"},
        {{"pinyin", "中国", "--max", "-1"}, 1, "--max"},
        {{"pinyin", "中国", "--max", "0"}, 1, "--max"},
        {{"pinyin", "中国", "--options", "-1"}, 1, "拼音选项是0至7之间的数"},
        {{"pinyin", "中国", "--options", "8"}, 1, "拼音选项是0至7之间的数"},
        {{"pinyin", "中国", "--options", "all"}, 2, "--options"},
        {{"pinyin", "😀"}, 1, "“😀”中没有读得出拼音的字"},
        {{"qq", "1", "2"}, 2, "one number"},
    };
    for (const auto& c : cases) {
        auto r = runCli(withFixture(c.args));
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}
