#include "core/gbk.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

using namespace yav;

TEST(Gbk, EncodesAndDecodesAtTheBoundaries)
{
    // 啊 is the first GB2312 character, 齄 the last; 亍 lies in the GBK extension area; € is 0x80.
    struct Case {
        const char* utf8;
        const char* gbk;
    } cases[] = {
        {"abc", "abc"},
        {"啊", "\xB0\xA1"},
        {"齄", "\xF7\xFE"},
        {"王子涵(95分)", "\xCD\xF5\xD7\xD3\xBA\xAD(95\xB7\xD6)"},
        {"丂", "\x81\x40"},
    };
    for (const auto& c : cases) {
        auto encoded = gbk::encode(c.utf8);
        ASSERT_TRUE(encoded) << c.utf8;
        EXPECT_EQ(*encoded, c.gbk) << c.utf8;
        EXPECT_EQ(gbk::decode(c.gbk), c.utf8);
    }
}

TEST(Gbk, RefusesWhatItCannotEncode)
{
    EXPECT_FALSE(gbk::encode("王😀"));
    EXPECT_EQ(gbk::firstUnencodable("王😀明"), "😀");
    EXPECT_TRUE(gbk::encodable("王明 abc"));
    EXPECT_FALSE(gbk::encodable("\xFF"));             // broken UTF-8
    EXPECT_EQ(gbk::decode("\xB0"), "\xEF\xBF\xBD");   // lone lead byte
}

// Only well-formed UTF-8 is read as characters: an overlong quote must not pass for a quote.
TEST(Gbk, RefusesMalformedUtf8)
{
    struct Case {
        std::string text;
        std::optional<std::size_t> invalidAt;
    } cases[] = {
        {"", std::nullopt},
        {"王明 abc", std::nullopt},
        {"😀", std::nullopt},
        {"\xEF\xBF\xBD", std::nullopt},               // U+FFFD written out is a character
        {"\xF4\x8F\xBF\xBF", std::nullopt},          // U+10FFFF, the last code point
        {"\xC0\xA7", 0},                             // overlong '
        {"a\xE0\x80\xA7", 1},                        // overlong ' in three bytes
        {"\xF0\x80\x80\xA7", 0},                     // and in four
        {"\xC1\xBF", 0},                             // overlong DEL
        {"\xED\xA0\x80", 0},                         // a surrogate
        {"\xF4\x90\x80\x80", 0},                     // beyond U+10FFFF
        {"王\xE7\x8E", 3},                            // cut short
        {"\x80", 0},                                 // a lone continuation byte
        {"\xFF", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gbk::firstInvalidUtf8(c.text), c.invalidAt) << c.text;
        if (c.invalidAt) {
            EXPECT_FALSE(gbk::encode(c.text)) << c.text;
            EXPECT_FALSE(gbk::encodable(c.text)) << c.text;
        }
    }
    // The overlong quote is not a quote to any rule of the unit.
    EXPECT_EQ(gbk::characters("\xC0\xA7"), (std::vector<std::string>{"\xC0", "\xA7"}));
    EXPECT_EQ(gbk::characters("王a😀"), (std::vector<std::string>{"王", "a", "😀"}));
}

TEST(Gbk, MeasuresCutsAndPadsInBytes)
{
    EXPECT_EQ(gbk::length("王子涵(95分)"), 12u);
    EXPECT_EQ(gbk::length("欧阳"), 4u);
    EXPECT_EQ(gbk::padRight("王子涵(95分)", 16), "王子涵(95分)    ");
    EXPECT_EQ(gbk::padRight("欧阳明轩(100分)xx", 16), "欧阳明轩(100分)xx");

    EXPECT_EQ(gbk::cut("欧阳明轩", 0, 2).text, "欧");
    EXPECT_EQ(gbk::cut("欧阳明轩", 4).text, "明轩");
    auto tail = gbk::cut("欧阳明轩", 2, 20);
    EXPECT_EQ(tail.text, "阳明轩");
    EXPECT_FALSE(tail.split());

    // "(9分)": the two bytes after "(" are 9 and the first byte of 分.
    auto score = gbk::cut("王子(9分)", 5, 2);
    EXPECT_EQ(score.text, "9");
    EXPECT_TRUE(score.splitAtEnd);
    auto middle = gbk::cut("王子", 1, 2);
    EXPECT_EQ(middle.text, "");
    EXPECT_TRUE(middle.splitAtStart && middle.splitAtEnd);
}

TEST(Gbk, SavesLinesWithCrLf)
{
    EXPECT_EQ(gbk::toGbkLinesCrLf("王\nab\n"), "\xCD\xF5\r\nab\r\n");
    EXPECT_EQ(gbk::toGbkLinesCrLf("a\r\n\nb"), "a\r\n\r\nb\r\n");
    EXPECT_EQ(gbk::toGbkLinesCrLf("x😀"), "x?\r\n");
    EXPECT_EQ(gbk::trim(" \t王 \n"), "王");
    EXPECT_EQ(gbk::wrap("王子涵abc\n\n明", 5), (std::vector<std::string>{"王子", "涵abc", "", "明"}));
}

// The one reading of a whole number: exactly a number, one sign at most, 64 bits.
TEST(WholeNumber, ExactlyANumber)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> signedValue;
        std::optional<std::int64_t> digitsOnly;
    } cases[] = {
        {"0", 0, 0},           {"07", 7, 7},           {"2010", 2010, 2010},  {"+81", 81, std::nullopt},
        {"-5", -5, std::nullopt}, {"+-5", std::nullopt, std::nullopt}, {"--5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt}, {"+", std::nullopt, std::nullopt}, {"-", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt}, {"5 ", std::nullopt, std::nullopt}, {"5a", std::nullopt, std::nullopt},
        {"１２", std::nullopt, std::nullopt},
        {"9223372036854775807", INT64_MAX, INT64_MAX}, {"9223372036854775808", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wholeNumber(c.text), c.signedValue) << c.text;
        EXPECT_EQ(wholeNumber(c.text, Sign::None), c.digitsOnly) << c.text;
    }
    EXPECT_EQ(wholeInt("2147483647"), 2147483647);
    EXPECT_EQ(wholeInt("2147483648"), std::nullopt);
}

TEST(Gbk, EncodeEachReplacesWhatGbkCannotHold)
{
    EXPECT_EQ(gbk::encodeEach("王a😀", "?"), gbk::encode("王a").value() + "?");
    EXPECT_EQ(gbk::encodeEach("", "?"), "");
}
