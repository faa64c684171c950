// The reference texts: omen pages, the boy-or-girl table and the articles of table Noter.
#include "reference/articles.h"
#include "reference/omens.h"
#include "reference/reftables.h"
#include "core/database.h"
#include "core/gbk.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

#include <set>

using namespace yav;
using namespace yav::almanac;

namespace {

const char* const Branches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

// The meanings of a line of pages 1-6: "X时：meaning" twice; returns the two branches and meanings.
struct Half {
    std::string branch, meaning;
};
std::vector<Half> halves(const std::string& line)
{
    std::vector<Half> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t colon = line.find("时：", at);
        if (colon == std::string::npos)
            break;
        const std::size_t branchStart = colon - 3; // one Chinese character before 时
        const std::size_t next = line.find("时：", colon + 1);
        const std::size_t end = next == std::string::npos ? line.size() : next - 3;
        out.push_back({line.substr(branchStart, 3), line.substr(colon + 6, end - colon - 6)});
        at = colon + 1;
    }
    return out;
}

} // namespace

TEST(Omens, PageLayout)
{
    // The design's first lines, with their plain faults mended: the stray blank of page 0, the
    // right side on pages 1 and 2 that have none, 想见 for 相见, the garbled line of page 3; page
    // 6 pairs 子 with 午 like the others.
    const char* const firstLines[] = {
        "凌晨1点-凌晨3点 有人思念你、有客人前来相求事情。",
        "子时：主有喜事，又主得财。  午时：主有亲来，相见大吉。",
        "子时：主有女子，有喜事至。  午时：主有饮食，及喜事至。",
        "子时：主家人间，小有争闹。  午时：主有酒食，宴会事吉。",
        "子时：左有贵人，右有饮食。  午时：左主饮食，右有凶事。",
        "子时：主有僧道，来商量事。  午时：主有饮食，喜事来吉。",
        "子时：左主女思，右主失财。  午时：左主远行，右主财来。",
    };
    for (int page = 0; page < OmenPageCount; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const auto& lines = omenPage(page);
        ASSERT_EQ(lines.size(), page == 0 ? 23u : 11u);
        EXPECT_EQ(lines[0], firstLines[page]);
        std::set<std::string> meanings;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i % 2 == 1) {
                EXPECT_EQ(lines[i], "") << i;
                continue;
            }
            const std::size_t entry = i / 2;
            if (page == 0) {
                // A time range, one blank, the meaning.
                const std::size_t blank = lines[i].rfind(' ');
                ASSERT_NE(blank, std::string::npos);
                EXPECT_NE(lines[i].find("点-"), std::string::npos) << lines[i];
                EXPECT_TRUE(meanings.insert(lines[i].substr(blank + 1)).second) << lines[i];
                continue;
            }
            const auto h = halves(lines[i]);
            ASSERT_EQ(h.size(), 2u) << lines[i];
            // The right halves stand in one column: thirteen characters and two blanks in.
            EXPECT_EQ(gbk::cut(lines[i], 28, 6).text, std::string(Branches[entry + 6]) + "时：") << lines[i];
            EXPECT_EQ(h[0].branch, Branches[entry]) << lines[i];
            EXPECT_EQ(h[1].branch, Branches[entry + 6]) << lines[i];
            for (const auto& half : h) {
                EXPECT_TRUE(meanings.insert(gbk::trim(half.meaning)).second) << lines[i];
                if (page == 4 || page == 6) {
                    EXPECT_NE(half.meaning.find("左"), std::string::npos) << lines[i];
                    EXPECT_NE(half.meaning.find("右"), std::string::npos) << lines[i];
                }
            }
        }
    }
    EXPECT_TRUE(omenPage(-1).empty());
    EXPECT_TRUE(omenPage(7).empty());
    ASSERT_EQ(omenLegend().size(), 4u);
    EXPECT_EQ(omenLegend()[0], "说明：");
    EXPECT_EQ(omenLegend()[3], "   申时15点-17点 酉时17点-19点 戌时19点-21点 亥时为21点-23点");
}

TEST(NanNv, TableAgainstTheGrid)
{
    // The published grid, one row per age from 18 to 45, months 1 to 12.
    const char* const grid[] = {
        "女男女男男男男男男男男男", "男女男女女男男男男男女女", "女男女男男男男男男女男男",
        "男女女女女女女女女女女女", "女男男女男女女男女女女女", "男男女男男女男女男男男女",
        "男女男男女男男女女女女女", "女男男女女男女男男男男男", "男女男女女男女男女女女女",
        "女男女男女女男男男男女男", "男女男女女女男男男男女女", "女男女女男男男男男男男女",
        "男女女女女女女女女女男男", "男女男女女女女女女女女男", "男女男女女女女女女女女男",
        "女男女男女女女男女女女男", "男女男女女女女女女女男男", "男男女男女女女男女女男男",
        "女男男女男女女女男男男男", "男女男男女男女男女男女男", "女男女男男女男女男女男女",
        "男女男男男女女男女男女女", "女男女男女男男女男女男女", "男女男女男女男男女男女男",
        "女男女男女男女男男女男女", "男女男女男女男女男男男男", "男男女男男男女男女男女女",
        "女男男女女女男女男女男男",
    };
    const auto lines = nanNvLines();
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "年龄   1月   2月   3月   4月   5月   6月   7月   8月   9月  10月  11月  12月");
    for (int row = 0; row < 28; ++row) {
        const int age = 18 + row;
        const std::string& line = lines[static_cast<std::size_t>(row + 1)];
        SCOPED_TRACE(line);
        EXPECT_EQ(line.substr(0, 2), std::to_string(age));
        std::string signs;
        for (int month = 1; month <= 12; ++month) {
            const std::size_t col = nanNvColumn(month);
            // Each sign stands at its month's column, six bytes from the one before, and only
            // blanks lie between the signs.
            EXPECT_EQ(col, 8u + 6u * static_cast<std::size_t>(month - 1));
            const auto sign = gbk::cut(line, col, 2);
            EXPECT_FALSE(sign.split());
            signs += sign.text;
            EXPECT_EQ(sign.text, nanNvSign(age, month));
        }
        EXPECT_EQ(signs, grid[row]);
        EXPECT_EQ(gbk::length(line), nanNvColumn(12) + 2);
    }
    // The signs sit under the 月 of the heading's labels.
    const std::string heading = lines[0];
    for (int month = 1; month <= 12; ++month) {
        const std::size_t col = nanNvColumn(month);
        const std::string label = std::to_string(month) + "月";
        const std::size_t start = col + 2 - gbk::length(label);
        EXPECT_EQ(gbk::cut(heading, start, gbk::length(label)).text, label) << month;
    }
    EXPECT_EQ(nanNvSign(17, 1), "");
    EXPECT_EQ(nanNvSign(46, 1), "");
    EXPECT_EQ(nanNvSign(30, 13), "");
}

class Articles : public ::testing::Test {
protected:
    db::Databases m_databases = test::buildData();
    Article readArticle(const std::string& key)
    {
        const Outcome<Article> a = almanac::readArticle(m_databases, key);
        EXPECT_TRUE(a) << key;
        return a ? *a : Article{};
    }
    std::vector<std::string> articleLines(const std::string& key)
    {
        const Outcome<std::vector<std::string>> lines = almanac::articleLines(m_databases, key);
        EXPECT_TRUE(lines) << key;
        return lines ? *lines : std::vector<std::string>{};
    }
};

TEST_F(Articles, KeysOfTheMenus)
{
    struct Case {
        const char* key;
        const char* title;
    } cases[] = {
        {"a1", "姓名原理"}, {"XM010", "姓名与命运"}, {"XM002", "姓名与性格"}, {"XM003", "五行与数字"},
        {"XM007", "五格剖象法"}, {"XM006", "数理暗示因素"}, {"XM008", "81数理运势诱导"},
        {"XM004", "姓名字划计算方法"}, {"XM009", "天人地格三才配置"}, {"XM012", "吉祥名字重要性"},
        {"XM001", "姓名学知识与取名（附起名常用汉字繁体字）"}, {"XM011", "取名规则"}, {"XM014", "取笔名规则"},
        {"XM015", "取艺名规则"}, {"XM016", "五格数理吉凶表"}, {"XM017", "三才配置吉凶表"},
    };
    for (const auto& c : cases) {
        const Article a = readArticle(c.key);
        EXPECT_TRUE(a.found) << c.key;
        EXPECT_EQ(a.title, c.title) << c.key;
        EXPECT_GT(a.text.size(), 2000u) << c.key;
        EXPECT_EQ(gbk::trim(a.text), a.text) << c.key;
        const auto lines = articleLines(c.key);
        EXPECT_EQ(lines.front(), c.title);
        EXPECT_GT(lines.size(), 5u);
    }
}

TEST_F(Articles, KeysWithoutRowAndFailures)
{
    // Matched exactly: case, blanks and quotes make other keys, never a broken statement.
    for (const char* key : {"", "xm001", "XM001 ", "XM013", "a1' or '1'='1", "'"}) {
        const Article a = readArticle(key);
        EXPECT_FALSE(a.found) << key;
        EXPECT_EQ(a.title, "算命");
        EXPECT_EQ(a.text, "");
        const Outcome<std::vector<std::string>> lines = almanac::articleLines(m_databases, key);
        ASSERT_FALSE(lines) << key;
        EXPECT_EQ(lines.reason().kind, ReasonKind::NoAnswer);
        EXPECT_EQ(lines.reason().message, "没有编号为“" + std::string(key) + "”的文章");
    }
    const Outcome<Article> failed = almanac::readArticle(db::Databases("/nonexistent"), "a1");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.reason().kind, ReasonKind::MissingFile);
}
