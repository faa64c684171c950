#include "core/database.h"
#include "naming/lookups.h"
#include "toolbox/netname.h"
#include "toolbox/numberreading.h"
#include "toolbox/numbertools.h"
#include "toolbox/wuxingquery.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

using namespace yav;

namespace {

// The folder the readings below use, the build's data unless a test names another.
db::Databases g_databases = test::buildData();

struct DataFolder {
    explicit DataFolder(const std::string& folder) { g_databases = db::Databases(folder); }
    ~DataFolder() { g_databases = test::buildData(); }
};

// A reading as the window reads its outcome: the message of a refusal, the database failure and
// the four values.
struct Reading : NumberResult {
    std::string message;
    std::string databaseError;
    bool refused() const { return !message.empty(); }
    bool failed() const { return !databaseError.empty(); }
};

Reading read(NumberTool tool, std::string_view text)
{
    const Outcome<NumberResult> o = readNumber(g_databases, tool, text);
    Reading r;
    if (o)
        static_cast<NumberResult&>(r) = *o;
    else if (o.reason().isDatabase())
        r.databaseError = o.reason().text();
    else
        r.message = o.reason().message;
    return r;
}

std::string traitLine(std::string_view name) { return netNameLines(name).at(1); }

} // namespace

// --- character elements ------------------------------------------------------------------------

TEST(WuxingQuery, PiecesAtOddBytePositions)
{
    const std::map<std::string, std::string> elements = {
        {"王", "土"}, {"国", "木"}, {"明", "水"}, {"旭", "火"}, {"星", "金"}, {"安", "土"}};
    std::vector<std::string> asked;
    auto lookup = [&](const std::string& piece) {
        asked.push_back(piece);
        auto it = elements.find(piece);
        return it == elements.end() ? std::string() : it->second;
    };
    struct Case {
        const char* text;
        const char* result;
        std::vector<std::string> asked;
    } cases[] = {
        {"王国明旭星", "土木水火金", {"王", "国", "明", "旭", "星"}},
        {"明", "水", {"明"}},
        {"  王国  ", "土木", {"王", "国"}},
        // A blank or an ASCII character shifts the pieces; the ones that straddle find nothing.
        {"王 国明", "土", {"王"}},
        {"a王国", "", {}},
        {"王国a", "土木", {"王", "国", "a"}},
        {"ab王", "土", {"ab", "王"}},
        {"王丫安", "土土", {"王", "丫", "安"}}, // 丫 is not in the table: it adds nothing
        {"", "", {}},
        {"王'", "土", {"王", "'"}},
    };
    for (const auto& c : cases) {
        asked.clear();
        EXPECT_EQ(wuxingOf(c.text, lookup), c.result) << c.text;
        EXPECT_EQ(asked, c.asked) << c.text;
    }
}

TEST(WuxingQuery, OnTheCharacterTable)
{
    // The main window's lookup on its query: a quote in the text finds nothing and breaks nothing.
    const auto code = test::fixtures().connection("YavCode.dll");
    auto lookup = [&](const std::string& piece) { return wuhangOn(*code, piece); };
    EXPECT_EQ(wuxingOf("王国明旭星", lookup), "土木水火金");
    EXPECT_EQ(wuxingOf("歐陽", lookup), "土土"); // by the traditional form
    EXPECT_EQ(wuxingOf("王'明", lookup), "土");
    EXPECT_EQ(wuxingOf("''", lookup), "");
    // Pressing twice gives the same.
    EXPECT_EQ(wuxingOf("王国", lookup), wuxingOf("王国", lookup));

    // Asked for by itself, a text without one element is no answer, never an empty result.
    EXPECT_EQ(wuxingQuery(" 王国 ", lookup).value(), "土木");
    const struct {
        const char* text;
        ReasonKind kind;
        const char* message;
    } refusals[] = {
        {"John", ReasonKind::NoAnswer, "查不到“John”的五行，请输入规范的汉字。"},
        {"''", ReasonKind::NoAnswer, "查不到“''”的五行，请输入规范的汉字。"},
        {"  ", ReasonKind::Refused, "请输入要查询五行的汉字，最多5个字。"},
        {"王😀", ReasonKind::Refused, "“😀”无法识别，请输入常用汉字!"},
        {"王国明旭星安", ReasonKind::Refused, "一次最多查询五个汉字!"},
    };
    for (const auto& r : refusals) {
        const auto o = wuxingQuery(r.text, lookup);
        ASSERT_FALSE(o) << r.text;
        EXPECT_EQ(o.reason().kind, r.kind) << r.text;
        EXPECT_EQ(o.reason().message, r.message);
    }
    const auto failed = wuxingQuery("王", [](const std::string&) -> std::string {
        throw db::Error(db::ErrorKind::Damaged, "file is not a database");
    });
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.reason().isDatabase());
}

// --- number tools -----------------------------------------------------------------------------

TEST(NumberTools, MobileKey)
{
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"13800000000", "0"},  {"13800000080", "0"},  {"13800009920", "0"}, {"13800000079", "79"},
        {"13800000081", "1"},  {"13812345678", "78"}, {"13899999999", "79"},
        {"123456789", "9"},    // nine digits: characters 8 and 9, 89
        {"1234567890", "10"},  // ten digits: 890
        {"12345678", "8"},     // eight: one digit
        {"1234567", std::nullopt}, {"", std::nullopt}, {"1234567a90", std::nullopt},
    };
    for (const auto& [number, key] : cases)
        EXPECT_EQ(shoujiinfostr(number), key) << number;
}

TEST(NumberTools, QQAndAnyNumber)
{
    const std::string zero = numberEntryText(0);
    const std::string verse0 = zero.substr(0, zero.find('|'));
    for (NumberTool tool : {NumberTool::QQ, NumberTool::Any}) {
        for (const char* n : {"81", "162", "0", " 0 ", "+81"}) {
            const Reading r = read(tool, n);
            ASSERT_FALSE(r.refused()) << n;
            EXPECT_EQ(r.state, verse0) << n;
            EXPECT_EQ(r.luck, "吉");
            EXPECT_EQ(r.detail.rfind("主人性格类型：[", 0), 0u) << r.detail;
        }
        Reading r = read(tool, "100");
        EXPECT_EQ(r.state, "智商志大，历尽艰难，焦心忧劳，进得两难");
        EXPECT_EQ(r.luck, "凶");
        EXPECT_NE(r.detail.find("独断独行/吸引人型"), std::string::npos);

        // 18 digits: 999999999999999999 = 81 * 12345679012345679 exactly.
        r = read(tool, "999999999999999999");
        EXPECT_EQ(r.state, verse0);
        r = read(tool, "123456789012345678");
        EXPECT_FALSE(r.refused());
        EXPECT_EQ(r.number, "123456789012345678");

        r = read(tool, "-5");
        EXPECT_FALSE(r.refused());
        EXPECT_EQ(r.state, "");
        EXPECT_EQ(r.luck, "");
        EXPECT_EQ(r.detail, "对不起,此号不在分解之类。");
    }
    EXPECT_EQ(numberResultLines(NumberTool::QQ, read(NumberTool::QQ, "-5")),
              (std::vector<std::string>{"QQ号码是：-5", "状态：", "吉凶：", "具体表现：对不起,此号不在分解之类。"}));
    // The refusal shown in the lines is told apart from a reading, for whoever shows no lines.
    EXPECT_EQ(read(NumberTool::Any, "-5").noReading, "对不起,此号不在分解之类。");
    EXPECT_EQ(read(NumberTool::Any, "100").noReading, "");
}

TEST(NumberTools, Refusals)
{
    struct Case {
        NumberTool tool;
        const char* text;
        const char* message;
    } cases[] = {
        {NumberTool::Mobile, "", "请输入11位手机号码！"},
        {NumberTool::Mobile, "   ", "请输入11位手机号码！"},
        {NumberTool::QQ, "", "请输入你的QQ号码！"},
        {NumberTool::Any, " ", "请输入你的号码！"},
        {NumberTool::Mobile, "1234567", "请输入11位手机号码！"},
        {NumberTool::Mobile, "1380013800a", "号码只能由数字组成，请重新输入！"},
        {NumberTool::Mobile, "-1380013800", "号码只能由数字组成，请重新输入！"},
        {NumberTool::Mobile, "138001380001", "号码最多11位，请重新输入！"},
        {NumberTool::QQ, "12AB", "号码只能由数字组成，请重新输入！"},
        {NumberTool::QQ, "1 2", "号码只能由数字组成，请重新输入！"},
        {NumberTool::QQ, "-", "号码只能由数字组成，请重新输入！"},
        {NumberTool::Any, "1234567890123456789", "号码最多18位，请重新输入！"},
        {NumberTool::Any, "99999999999999999999", "号码最多18位，请重新输入！"},
        {NumberTool::Any, "１２３", "号码只能由数字组成，请重新输入！"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.tool, c.text).message, c.message) << c.text;
}

TEST(NumberTools, MobileReadsTableShouji)
{
    DataFolder data(test::fixtureDir());
    Reading r = read(NumberTool::Mobile, " 13812345678 ");
    ASSERT_FALSE(r.refused());
    ASSERT_FALSE(r.failed()) << r.databaseError;
    EXPECT_EQ(numberResultLines(NumberTool::Mobile, r),
              (std::vector<std::string>{"手机号码是：13812345678", "状态：七十八号状态", "吉凶：凶",
                                        "具体表现：七十八号的读解，两端带空白的字段读出时去掉空白。"}));
    EXPECT_EQ(read(NumberTool::Mobile, "13800009920").state, "零号状态");
    EXPECT_EQ(read(NumberTool::Mobile, "13800000081").luck, "大吉");
    // A key without a row: the number shows, the three values stay empty.
    r = read(NumberTool::Mobile, "13800000005");
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.number, "13800000005");
    EXPECT_EQ(r.state + r.luck + r.detail, "");
    EXPECT_EQ(r.noReading, "手机号码数据中没有这个号码的读解（表shouji缺少第5号）");
    EXPECT_EQ(read(NumberTool::Mobile, "13812345678").noReading, "");
}

TEST(NumberTools, MobileWithoutItsDatabase)
{
    const auto empty = std::filesystem::temp_directory_path() / "yav_no_dream";
    std::filesystem::create_directories(empty);
    DataFolder data(empty.string());
    const Reading r = read(NumberTool::Mobile, "13812345678");
    EXPECT_FALSE(r.refused());
    EXPECT_TRUE(r.failed());
}

TEST(NumberTools, EveryKeyHasAReadingInTheProgramData)
{
    DataFolder data(test::dataDir());
    for (int k = 0; k < 80; ++k) {
        char number[12];
        std::snprintf(number, sizeof number, "1380000%04d", k + 80 * (k % 7));
        const Reading r = read(NumberTool::Mobile, number);
        ASSERT_FALSE(r.failed()) << r.databaseError;
        EXPECT_FALSE(r.state.empty() || r.luck.empty() || r.detail.empty()) << number;
    }
}

// --- net names --------------------------------------------------------------------------------

TEST(NetName, GetPinyin)
{
    struct Case {
        const char* text;
        int options;
        std::size_t max;
        const char* result;
    } cases[] = {
        {"小猫咪123", 0, std::string::npos, "XMM123"},
        {"中国", 1, std::string::npos, "ZHONGGUO"},
        {"王网名", 0, std::string::npos, "WWM"},
        {"abc-Z_9!", 0, std::string::npos, "ABCZ9"},
        {"abc-Z_9!", 4, std::string::npos, "ABC-Z_9!"},
        {"a b", 4, std::string::npos, "A B"},
        // Full-width forms keep their case; punctuation only with option 4.
        {"Ａａ１！", 0, std::string::npos, "Aa1"},
        {"Ａａ１！", 4, std::string::npos, "Aa1!"},
        // Numbered forms of row 0xA2.
        {"⑩ⅹ⒛⑴㈩Ⅻ①", 0, std::string::npos, "101020110121"},
        // Greek: capitals and small letters alike, transliterations in upper case.
        {"ΑΒΓΔΘΧΨΩ", 0, std::string::npos, "ABGDTHKHPSO"},
        {"αβγδθχψω", 1, std::string::npos, "ABGDTHKHPSO"},
        // Characters without a reading: "?" with option 2, else nothing.
        {"★王", 0, std::string::npos, "W"},
        {"★王", 2, std::string::npos, "?W"},
        {"王😀", 2, std::string::npos, "W?"},
        {"ぁ", 2, std::string::npos, "?"},
        // The maximum length cuts the result.
        {"中国", 1, 3, "ZHO"},
        {"星空", 0, 0, ""},
        {"星空", -1, std::string::npos, ""},
        {"", 7, std::string::npos, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPinyin(c.text, c.options, c.max), c.result) << c.text << " options " << c.options;
}

TEST(NetName, TraitTable)
{
    EXPECT_EQ(DigitsToLetters("1234567890x1"), "ABCDEFGHIJxA");
    EXPECT_EQ(LetterTrait("a"), "好奇心强，专一");
    EXPECT_EQ(LetterTrait("f"), " 有抱负，志气高");
    EXPECT_EQ(LetterTrait("h"), " 自立，自强，可依靠 ");
    EXPECT_EQ(LetterTrait("i"), " 有点懒惰");
    EXPECT_EQ(LetterTrait("j"), " 煽情高手");
    EXPECT_EQ(LetterTrait("m"), "反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱");
    EXPECT_EQ(LetterTrait("z"), "老实，想问题容易兜圈子");
    for (const char* key : {"", "A", "?", "ab", "1"})
        EXPECT_EQ(LetterTrait(key), "") << key;
    int distinct = 0;
    for (char c = 'a'; c <= 'z'; ++c)
        distinct += LetterTrait(std::string(1, c)).empty() ? 0 : 1;
    EXPECT_EQ(distinct, 26);
}

TEST(NetName, Readings)
{
    const std::pair<const char*, const char*> cases[] = {
        {"小猫咪123", "你的性格：可爱，较明显的自恋"},
        {"星空", "你的性格：古怪，求新"},
        {"tom!", "你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱"},
        {"TOM", "你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱"},
        {"ab", "你的性格：老实，沉默"},
        {"zb", "你的性格：老实，沉默"},
        {"猫１", "你的性格：好奇心强，专一"},
        {"星⑩", "你的性格：煽情高手"},
        {"go0", "你的性格：煽情高手"},
        {"家h", "你的性格：自立，自强，可依靠"},
        {"!!!", "你的性格："},
        {"王★", "你的性格："},
    };
    for (const auto& [name, line] : cases)
        EXPECT_EQ(traitLine(name), line) << name;

    EXPECT_EQ(netNameLines("  小猫咪123 "),
              (std::vector<std::string>{"你的网名：小猫咪123", "你的性格：可爱，较明显的自恋"}));
    EXPECT_TRUE(netNameLines("   ").empty());
    // A character GBK cannot hold is refused in the second line.
    EXPECT_EQ(netNameLines("猫😀"), (std::vector<std::string>{"你的网名：猫😀", "请重新输入网名，请不要输入特殊字符！"}));
    EXPECT_EQ(NetNameTrait(""), std::string());
    EXPECT_EQ(upperCaseField("tom猫ａ"), "TOM猫ａ");

    // Asked for by itself (the tool): the field's rules, and no reading is an answer of its own.
    EXPECT_EQ(netNameReading(" tom ").value(),
              (std::vector<std::string>{"你的网名：TOM", "你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱"}));
    const struct {
        const char* name;
        ReasonKind kind;
        std::string message;
    } refusals[] = {
        {"  ", ReasonKind::Refused, std::string(NetNameEmptyMessage)},
        {"猫😀", ReasonKind::Refused, std::string(NetNameRetryText)},
        {"一二三四五六七八九十", ReasonKind::Refused, "网名最多18个字节（九个汉字），请重新输入！"},
        {"!!!", ReasonKind::NoAnswer, "网名“!!!”的最后一个字读不出拼音，看不出性格，请换一个网名！"},
        {"王★", ReasonKind::NoAnswer, "网名“王★”的最后一个字读不出拼音，看不出性格，请换一个网名！"},
    };
    for (const auto& r : refusals) {
        const auto o = netNameReading(r.name);
        ASSERT_FALSE(o) << r.name;
        EXPECT_EQ(o.reason().kind, r.kind) << r.name;
        EXPECT_EQ(o.reason().message, r.message);
    }
}

TEST(NetName, PinyinAskedForByItself)
{
    EXPECT_EQ(pinyinLetters("中国", 1, 7).value(), "ZHONGGU");
    EXPECT_EQ(pinyinLetters("😀", PinyinMarkUnknown).value(), "?");
    for (const int options : {-1, 8, 100}) {
        const auto o = pinyinLetters("中国", options);
        ASSERT_FALSE(o) << options;
        EXPECT_EQ(o.reason().kind, ReasonKind::Refused);
    }
    for (const char* text : {"😀", "。", "", "中国"}) {
        const auto o = pinyinLetters(text, 0, std::string(text) == "中国" ? 0 : std::string::npos);
        ASSERT_FALSE(o) << text;
        EXPECT_EQ(o.reason().kind, ReasonKind::NoAnswer) << text;
    }
}
