#include "dreams/dreams.h"
#include "core/database.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

using namespace yav;
using namespace yav::dreams;

TEST(DreamText, UnscrambleReadsPairsAndSkipsWhatIsNoHex)
{
    const std::string hex = scrambleBytes("AB", 0x1234, 3);
    ASSERT_EQ(hex.size(), 4u);
    struct Case {
        std::string input;
        std::string bytes;
        int badPairs;
    } cases[] = {
        {"", "", 0},
        {"7", "", 0},                                      // a lone digit is dropped
        {hex, "AB", 0},
        {hex + "F", "AB", 0},                              // odd last digit dropped
        {hex.substr(0, 2) + "G1" + hex.substr(2), "AB", 1}, // one bad pair, skipped, counted
        {"ZZ" + hex + "xy", "AB", 2},
        {"zz", "", 1},                                     // nothing left: empty text
    };
    for (const auto& c : cases) {
        int bad = 0;
        EXPECT_EQ(unscrambleBytes(c.input, 0x1234, 3, &bad), c.bytes) << c.input;
        EXPECT_EQ(bad, c.badPairs) << c.input;
    }
    // Lower-case digits read as well as upper-case ones.
    std::string lower = hex;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(unscrambleBytes(lower, 0x1234, 3), "AB");
}

TEST(DreamText, ScrambleRoundTripsAnyBytes)
{
    std::mt19937 gen(14);
    for (int len : {1, 2, 3, 17, 256, 601}) {
        std::string bytes(static_cast<std::size_t>(len), '\0');
        for (char& b : bytes)
            b = static_cast<char>(gen() & 0xFF);
        for (std::uint16_t key : {std::uint16_t{0}, std::uint16_t{0xFFFF}, DreamTextKey})
            EXPECT_EQ(unscrambleBytes(scrambleBytes(bytes, key, DreamTextRounds), key, DreamTextRounds), bytes);
    }
    EXPECT_EQ(UnscrambleText(ScrambleText("梦见掉牙，主长寿。")), "梦见掉牙，主长寿。");
}

TEST(DreamText, OneRoundByHand)
{
    // s = 01 02, key 0x1020: forward s2 = (01+02) xor 10 = 13; backward s1 = (13+01) xor 20 = 34.
    EXPECT_EQ(unscrambleBytes("0102", 0x1020, 1), std::string("\x34\x13"));
}

// The user's text is bound to the statements, never pasted into them; the partial search's
// pattern lets % and _ match only themselves.
TEST(DreamSql, UserTextIsBound)
{
    EXPECT_EQ(searchSql(SearchMode::Exact), "select TITLE,CONENT from JMTable where TITLE = ? limit 1");
    EXPECT_EQ(searchSql(SearchMode::Partial), "select TITLE,CONENT from JMTable where TITLE like ? escape '\\'");
    EXPECT_EQ(itemsSql(), " Select TITLE from JMTable where CLASEID = (Select ZMID from Tclass where ZMCLASS = ?)");
    EXPECT_EQ(searchPattern("梦见'猫'", SearchMode::Exact), "梦见'猫'");
    EXPECT_EQ(searchPattern("a'b", SearchMode::Partial), "%a'b%");
    EXPECT_EQ(searchPattern("50%_", SearchMode::Partial), "%50\\%\\_%");
}

class DreamBookTest : public ::testing::Test {
protected:
    const db::Databases m_databases = test::fixtures();
    template <typename T>
    static T ok(Outcome<T> o)
    {
        EXPECT_TRUE(o) << (o ? std::string() : o.reason().text());
        return o ? std::move(o).value() : T{};
    }
    std::vector<std::string> categories() { return ok(dreams::categories(m_databases)); }
    std::vector<std::string> categoryTitles(std::string_view name) { return ok(dreams::categoryTitles(m_databases, name)); }
    SearchResult search(std::string_view text, SearchMode mode) { return ok(dreams::search(m_databases, text, mode)); }
    Book loadBook() { return ok(dreams::loadBook(m_databases)); }
};

TEST_F(DreamBookTest, CategoriesInKeyOrderAndTheirTitles)
{
    EXPECT_EQ(categories(), (std::vector<std::string>{"人物", "动物", "其'他"}));
    EXPECT_EQ(categoryTitles("动物"), (std::vector<std::string>{"梦见蛇", "梦见蛇咬人", "梦见白蛇", "梦见鱼"}));
    EXPECT_EQ(categoryTitles("其'他"), (std::vector<std::string>{"梦见'猫'", "梦见坏数据"}));
    EXPECT_TRUE(categoryTitles("没有的类").empty());
}

TEST_F(DreamBookTest, SearchLayouts)
{
    // Several matches: each as title, empty line, four blanks and text, empty line; an empty line between.
    auto r = search("蛇", SearchMode::Partial);
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"梦见蛇", "", "    蛇：主得财。", "", "", "梦见蛇咬人", "",
                                                 "    蛇咬人：主大财。", "", "", "梦见白蛇", "", "    白蛇：主贵人。", ""}));
    // One partial match still starts with its title.
    r = search("鱼", SearchMode::Partial);
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"梦见鱼", "", "    鱼：年年有余。", ""}));
    // Exact: the text alone.
    r = search("梦见蛇", SearchMode::Exact);
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"蛇：主得财。"}));
    // A quote in the text is sent doubled and found.
    r = search("梦见'猫'", SearchMode::Exact);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"引号猫：主平安。"}));
    EXPECT_EQ(search("'", SearchMode::Partial).rows, 1);
    // Nothing found.
    r = search("飞机", SearchMode::Partial);
    EXPECT_EQ(r.rows, 0);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(search("蛇", SearchMode::Exact).rows, 0);
    // Wildcards typed by the user are characters like any other.
    EXPECT_EQ(search("%", SearchMode::Partial).rows, 0);
    EXPECT_EQ(search("梦见_", SearchMode::Partial).rows, 0);
    // A damaged stored text loses its bad pair and its odd digit, and says how many pairs were bad.
    r = search("梦见坏数据", SearchMode::Exact);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"好梦"}));
    EXPECT_EQ(r.badPairs, 1);
}

TEST_F(DreamBookTest, Messages)
{
    EXPECT_EQ(countMessage(12), "共找到12条记录！");
    ASSERT_EQ(notFoundLines().size(), 4u);
    EXPECT_EQ(notFoundLines().front(), "没有找到结果，请输入较准确的内容。");
}

TEST_F(DreamBookTest, BookAndFilter)
{
    const Book book = loadBook();
    ASSERT_EQ(book.size(), 3u);
    EXPECT_EQ(book[1].name, "动物");
    EXPECT_EQ(book[1].dreams.size(), 4u);
    EXPECT_EQ(filterBook(book, ""), (Selection{{0}, {0, 1, 2, 3}, {0, 1}}));
    EXPECT_EQ(filterBook(book, "蛇"), (Selection{{}, {0, 1, 2}, {}}));
    EXPECT_EQ(filterBook(book, "'"), (Selection{{}, {}, {0}}));
    EXPECT_EQ(filterBook(book, "没有"), (Selection{{}, {}, {}}));
}

// The close titles of what people type, on a small list: every character in order first (the
// tighter the closer), then most of its characters; ties keep the list's order; the leading 梦见
// tells nothing; % and _ are characters.
TEST(DreamSearch, CloseTitlesRule)
{
    const std::vector<std::string> titles = {
        "梦见被追求",   // 0: contains 被追, which the search finds itself
        "梦见被老虎追", // 1: 被…追 over four characters
        "梦见被人追",   // 2: 被…追 over three
        "梦见追被子",   // 3: both, out of order
        "梦见被子",     // 4: one of two
        "梦见狗咬人",   // 5
        "梦见被狗追",   // 6: 被…追 over three, after 2 in the list
        "梦见50%",      // 7
    };
    const struct {
        const char* typed;
        std::vector<std::size_t> close;
    } cases[] = {
        {"被追", {2, 6, 1, 3}},
        {"梦见被追", {2, 6, 1, 3}},        // the same without 梦见
        {" 被 追 ", {0, 2, 6, 1, 3}},      // no title holds "被 追": 被追求 is the closest
        {"被狗咬", {5, 6}},                // two of three each, two in order each: the list's order
        {"追", {}},                        // one character: the search itself finds all there are
        {"梦见", {}},
        {"%", {}},                         // the search itself finds 50%, as a character
        {"5%", {7}},                       // 5…% in order, never a wildcard
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(closeTitles(titles, c.typed), c.close) << c.typed;
}

// The search as the window and the tool show it, on the program's own dream book: the titles
// people mean when they type these texts.
TEST(DreamSearch, FindsWhatPeopleType)
{
    const db::Databases data = test::buildData();
    const struct {
        const char* typed;
        int found; // titles containing the text
        std::vector<std::string> mustFind;
    } cases[] = {
        {"被人追", 1, {"梦见被人追", "梦见被狗追", "梦见被蛇追", "梦见被鬼追", "梦见被老虎追", "梦见坏人追我"}},
        {"被追", 1, {"梦见被追求", "梦见被人追", "梦见被狗追", "梦见被蛇追", "梦见被鬼追", "梦见被老虎追"}},
        {"掉牙", 1, {"梦见掉牙", "梦见掉门牙", "梦见满口牙掉光"}},
        {"被狗咬", 1, {"梦见被狗咬", "梦见狗咬人", "梦见被狗追"}},
        {"考试迟到", 1, {"梦见考试迟到", "梦见考试", "梦见迟到", "梦见上学迟到"}},
        {"前男友", 0, {"梦见男朋友"}},
        {"梦见被追", 1, {"梦见被追求", "梦见被人追"}},
        {"%", 0, {}},
        {"_", 0, {}},
    };
    for (const auto& c : cases) {
        const Outcome<SearchResult> r = search(data, c.typed, SearchMode::Partial);
        ASSERT_TRUE(r) << r.reason().text();
        // The titles shown: each dream is its title, an empty line and its indented text.
        std::vector<std::string> titles;
        for (std::size_t i = 0; i + 2 < r->lines.size(); ++i)
            if (r->lines[i + 1].empty() && r->lines[i + 2].rfind("    ", 0) == 0 && !r->lines[i].empty())
                titles.push_back(r->lines[i]);
        EXPECT_EQ(static_cast<int>(titles.size()), r->rows) << c.typed;
        EXPECT_EQ(r->rows - r->closeRows, c.found) << c.typed;
        EXPECT_LE(r->rows, MostDreamsShown) << c.typed;
        for (const auto& title : c.mustFind)
            EXPECT_NE(std::find(titles.begin(), titles.end(), title), titles.end()) << c.typed << ": " << title;
        // What contains the text comes first, then the line that says the rest are close.
        if (c.found > 0 && !c.mustFind.empty())
            EXPECT_EQ(titles.front(), c.mustFind.front()) << c.typed;
        if (r->closeRows > 0)
            EXPECT_NE(std::find(r->lines.begin(), r->lines.end(), closeDreamsLine(c.typed, c.found)), r->lines.end());
        else
            EXPECT_EQ(r->rows, 0) << c.typed;
    }
    // Enough dreams that contain the text: nothing is added.
    const Outcome<SearchResult> snake = search(data, "蛇", SearchMode::Partial);
    ASSERT_TRUE(snake);
    EXPECT_GE(snake->rows, HandfulOfDreams);
    EXPECT_EQ(snake->closeRows, 0);
}

TEST(DreamData, EveryStoredTextReadsBackToItsSource)
{
    const std::string sources = test::envOr("YAV_SOURCE_DIR", "../..") + std::string("/refdata/sources/dream/");
    std::ifstream list(sources + "categories.tsv");
    ASSERT_TRUE(list) << sources;
    std::map<std::string, std::pair<std::string, std::string>> expected; // title -> category, text
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string id, name, file;
        std::getline(fields, id, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, file, '\t');
        std::ifstream in(sources + file);
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            const auto tab = line.find('\t');
            expected[line.substr(0, tab)] = {name, line.substr(tab + 1)};
        }
    }
    db::Query q(test::buildData().connection("dream.dll"));
    q.setSql("select TITLE,CONENT,ZMCLASS from JMTable join Tclass on CLASEID = ZMID");
    q.open();
    EXPECT_EQ(q.recordCount(), static_cast<int>(expected.size()));
    for (const auto& row : q.rows()) {
        const std::string title = db::valueToText(row[0]);
        const auto it = expected.find(title);
        ASSERT_NE(it, expected.end()) << title;
        int bad = 0;
        EXPECT_EQ(UnscrambleText(db::valueToText(row[1]), &bad), it->second.second) << title;
        EXPECT_EQ(bad, 0);
        EXPECT_EQ(db::valueToText(row[2]), it->second.first) << title;
    }
}
