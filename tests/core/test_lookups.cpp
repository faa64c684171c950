#include "naming/lookups.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

using namespace yav;

class Lookups : public ::testing::Test {
protected:
    const db::Databases m_databases = test::fixtures();
    db::Connection& code() { return *m_databases.connection("YavCode.dll"); }
};

TEST_F(Lookups, StrokesAndElementsBySimplifiedThenTraditionalForm)
{
    struct Case {
        const char* ch;
        int strokes;
        const char* element;
    } cases[] = {
        {"王", 4, "土"},
        {"國", 11, "木"}, // stored only as the traditional form of 国
        {"乾", 11, "金"}, // its own row has 0 strokes, so the row that has 乾 as traditional form counts
        {"丫", 0, ""},    // 0 strokes either way
        {"龙", 0, ""},    // not in the table
        {"'", 0, ""},     // a quote neither breaks nor changes the statement
        {"王' or '1'='1", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(strokesOn(code(), c.ch), c.strokes) << c.ch;
        EXPECT_EQ(CharStrokes(m_databases, c.ch), c.strokes) << c.ch;
        EXPECT_EQ(wuhangOn(code(), c.ch), c.element) << c.ch;
    }
}

// The check every window and the tool run before they score a name or list its plans.
TEST_F(Lookups, NameCharactersWithoutStrokesAreNamed)
{
    struct Case {
        const char* text;
        const char* refused; // the character the message names; empty: accepted
    } cases[] = {
        {"王", ""},       {"欧阳", ""},     {"國", ""},   {"", ""}, // an empty part is the caller's business
        {"a", "a"},       {"Wang", "W"},    {"7", "7"},   {"'", "'"}, {"王'", "'"},
        {"😀", "😀"},     {"龙", "龙"},     {"丫", "丫"}, {"王龙", "龙"},
        {"王' or '1'='1", "'"},
    };
    for (const auto& c : cases) {
        const std::string message = checkNameStrokes(code(), "姓氏", c.text);
        if (*c.refused == '\0') {
            EXPECT_EQ(message, "") << c.text;
        } else {
            EXPECT_EQ(message, std::string("姓氏中的“") + c.refused + "”在字库中查不到笔画数，无法计算，请输入规范的汉字!")
                << c.text;
        }
    }
}

TEST_F(Lookups, CombinationScore)
{
    EXPECT_EQ(CombinationScore(m_databases, "王", "", "安", "家"), 95);
    EXPECT_EQ(CombinationScore(m_databases, "王", "", "明", ""), 81); // single given name: bh22 0
    EXPECT_EQ(CombinationScore(m_databases, "歐", "陽", "明", ""), 88);
    EXPECT_EQ(CombinationScore(m_databases, "王", "", "明", "明"), 0); // not in the table
    EXPECT_EQ(CombinationScore(m_databases, "'", "", "安", "家"), 0);
}

TEST_F(Lookups, MissingDatabaseGivesZero)
{
    const db::Databases none("/nonexistent");
    EXPECT_EQ(CharStrokes(none, "王"), 0);
    EXPECT_EQ(CombinationScore(none, "王", "", "安", "家"), 0);
}
