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
        {{"mobile", "13800000005"}, "手机号码是：13800000005\n状态：\n吉凶：\n具体表现：\n"},
        {{"qq", "--", "-5"}, "QQ号码是：-5\n状态：\n吉凶：\n具体表现：对不起,此号不在分解之类。\n"},
        {{"anynumber", "-5"}, "输入号码是：-5\n状态：\n吉凶：\n具体表现：对不起,此号不在分解之类。\n"},
        {{"netname", "小猫咪123"}, "你的网名：小猫咪123\n你的性格：可爱，较明显的自恋\n"},
        {{"netname", "tom!"},
         "你的网名：TOM!\n你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱\n"},
        {{"netname", "!!"}, "你的网名：!!\n你的性格：\n"},
        {{"pinyin", "中国⑩Ω"}, "ZG10O\n"},
        {{"pinyin", "中国", "--options", "1", "--max", "7"}, "ZHONGGU\n"},
        {{"pinyin", "★a-", "--options", "6"}, "?A-\n"},
        {{"pinyin", "中国", "--options", "-1"}, "\n"},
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
        {{"wuxing", "王国明旭星安"}, 1, "at most 10 GBK bytes"},
        {{"wuxing", "王😀"}, 1, "GBK"},
        {{"mobile", " "}, 1, "请输入11位手机号码！"},
        {{"mobile", "1234567"}, 1, "请输入11位手机号码！"},
        {{"mobile", "138123456789"}, 1, "号码最多11位，请重新输入！"},
        {{"qq", ""}, 1, "请输入你的QQ号码！"},
        {{"qq", "12a"}, 1, "号码只能由数字组成，请重新输入！"},
        {{"anynumber", ""}, 1, "请输入你的号码！"},
        {{"anynumber", "1234567890123456789"}, 1, "号码最多18位，请重新输入！"},
        {{"netname", "  "}, 1, "请输入你的网名！"},
        {{"netname", "一二三四五六七八九十"}, 1, "at most 18 GBK bytes"},
        {{"pinyin", "中国", "--max", "-1"}, 2, "--max"},
        {{"qq", "1", "2"}, 2, "one number"},
    };
    for (const auto& c : cases) {
        auto r = runCli(withFixture(c.args));
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}
