// The shortlist on a knowledge and reviewed names built here: the order (A, B, unreviewed; 宜
// before 慎用; the score), 不宜 names left out, and the variety of the first forty.
#include "names/shortlist.h"

#include <gtest/gtest.h>

using namespace yav::names;

namespace {

NameKnowledge knowledge()
{
    NameKnowledge k;
    const char* chars[][2] = {{"王", "wáng"}, {"子", "zǐ"}, {"涵", "hán"}, {"浩", "hào"}, {"然", "rán"},
                              {"宇", "yǔ"},   {"轩", "xuān"}, {"亭", "tíng"}, {"灵", "líng"}, {"明", "míng"},
                              {"博", "bó"},   {"文", "wén"}, {"俊", "jùn"},  {"凯", "kǎi"}};
    for (auto& [ch, py] : chars) {
        CharFacts f;
        f.readings = *parseReadings(py);
        f.level = 1;
        k.addChar(ch, f);
    }
    k.addSoundWord({"停灵", *parseReadings("tíng líng"), "死丧", Level::Avoid, ""});
    k.addNamesake({"王俊凯", Sex::Male, "歌手", Level::Hint, "歌手"});
    return k;
}

std::vector<std::string> givens(const std::vector<RankedName>& list)
{
    std::vector<std::string> out;
    for (const RankedName& n : list)
        out.push_back(n.given);
    return out;
}

} // namespace

TEST(Shortlist, OrderAndLeftOut)
{
    const NameKnowledge k = knowledge();
    ReviewedNames reviewed;
    reviewed.add("子涵", Sex::Unknown, {'B', "包容有涵养"});
    reviewed.add("浩然", Sex::Male, {'A', "胸怀正大"});
    reviewed.add("明博", Sex::Female, {'A', "只为女孩审过"});
    reviewed.add("俊凯", Sex::Male, {'A', "英俊少年"});
    // 王亭灵 is 不宜 (停灵); 王文博 and 王明博 are 慎用 (three second tones); 王俊凯 is a star's
    // name; 明博 is reviewed for girls only.
    const std::vector<std::string> run = {"王宇轩(90分)", "王亭灵(100分)", "王子涵(95分)", "王文博(99分)",
                                          "王浩然(85分)", "王明博(98分)", "王俊凯(100分)", "张三(90分)", "王(90分)"};
    const auto list = shortlist(k, reviewed, "王", Sex::Male, run);
    EXPECT_EQ(givens(list), (std::vector<std::string>{"浩然", "俊凯", "子涵", "宇轩", "文博", "明博"}));
    EXPECT_EQ(rankedRow(list[0]), "王浩然(85分)\tA\t胸怀正大");
    EXPECT_EQ(rankedRow(list[3]), "王宇轩(90分)\t-\t");
    EXPECT_EQ(list[4].verdict, Level::Caution);
    // For a girl, 明博 is reviewed and comes first, though 慎用.
    EXPECT_EQ(givens(shortlist(k, reviewed, "王", Sex::Female, run, 2)), (std::vector<std::string>{"明博", "子涵"}));
}

// A character of the CJK block, for names made up in bulk.
std::string han(int i)
{
    const int cp = 0x4E00 + 100 + i;
    return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))};
}

TEST(Shortlist, NoCharacterMoreThanFourTimesAmongTheFirstForty)
{
    const NameKnowledge k = knowledge();
    const ReviewedNames none;
    // Fifty names with 子 at the top score, then fifty of other characters; without the rule the
    // first forty would all hold 子.
    std::vector<std::string> run;
    for (int i = 0; i < 50; ++i)
        run.push_back("王子" + han(i) + "(100分)");
    for (int i = 0; i < 50; ++i)
        run.push_back("王" + han(100 + 2 * i) + han(101 + 2 * i) + "(90分)");
    const auto list = shortlist(k, none, "王", Sex::Male, run);
    ASSERT_EQ(list.size(), run.size());
    int zi = 0;
    for (std::size_t i = 0; i < VarietyWindow; ++i)
        zi += list[i].given.starts_with("子");
    EXPECT_EQ(zi, VarietyLimit);
    EXPECT_EQ(list[0].line, run[0]);
    EXPECT_EQ(list[VarietyLimit].line, run[50]);
    // The names held back follow, best first.
    EXPECT_EQ(list[VarietyWindow].line, run[VarietyLimit]);
    EXPECT_EQ(list[VarietyWindow + 45].line, run[49]);
    EXPECT_EQ(list.back().line, run[99]);
}
