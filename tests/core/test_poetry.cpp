// Names from poetry on a corpus of a few lines built here: characters in order within one line,
// never across two; the sex, element and plan filters; 不宜 names left out; the order of results.
#include "poetry/poetry.h"

#include <gtest/gtest.h>

using namespace yav;
using namespace yav::poetry;

namespace {

Corpus corpus()
{
    Corpus c;
    c.addPoem({1, "诗经", "大雅", "思齐", "", "先秦", "思齐大任，文王之母。思媚周姜，京室之妇。"});
    c.addPoem({2, "诗经", "郑风", "子衿", "", "先秦", "青青子衿，悠悠我心。／纵我不往，子宁不嗣音？"});
    c.addPoem({3, "楚辞", "九歌", "湘夫人", "屈原", "先秦", "帝子降兮北渚，目眇眇兮愁予。"});
    c.addPoem({4, "唐诗三百首", "五言绝句", "登鹳雀楼", "王之涣", "唐", "白日依山尽，黄河入海流。"});
    c.addPoem({5, "论语", "学而", "第一章", "", "先秦", "子曰：“学而时习之，不亦说乎？”"});
    c.addPoem({6, "论语", "里仁", "第十七章", "", "先秦", "子曰：“见贤思齐焉，见不贤而内自省也。”"});
    return c;
}

std::unordered_map<std::string, NameChar> chars()
{
    std::unordered_map<std::string, NameChar> m;
    auto add = [&](const char* ch, int strokes, const char* element, bool boys, bool girls) {
        m[ch] = NameChar{strokes, element, boys, girls};
    };
    add("思", 9, "金", true, true);
    add("齐", 14, "金", true, true);
    add("文", 4, "水", true, true);
    add("媚", 12, "水", false, true);
    add("京", 8, "木", true, true);
    add("子", 3, "水", true, true);
    add("衿", 10, "木", false, true);
    add("悠", 11, "土", true, true);
    add("心", 4, "金", true, true);
    add("宁", 14, "火", true, true);
    add("帝", 9, "火", true, false);
    add("依", 8, "土", true, true);
    add("山", 3, "土", true, true);
    add("学", 16, "水", true, true);
    add("习", 11, "金", true, true);
    return m;
}

const names::NameKnowledge& knowledge()
{
    static const names::NameKnowledge k = [] {
        names::NameKnowledge k;
        for (auto [ch, py] : {std::pair{"王", "wáng"}, {"悠", "yōu"}, {"心", "xīn"}}) {
            names::CharFacts f;
            f.readings = *names::parseReadings(py);
            f.level = 1;
            k.addChar(ch, f);
        }
        k.addSoundWord({"悠心", *names::parseReadings("yōu xīn"), "测试", names::Level::Avoid, ""});
        return k;
    }();
    return k;
}

std::vector<std::string> givens(const std::vector<Found>& found)
{
    std::vector<std::string> out;
    for (const Found& f : found)
        out.push_back(f.given);
    return out;
}

} // namespace

TEST(Poetry, PairsWithinOneLineInOrder)
{
    const Corpus c = corpus();
    // Every usable pair scores; 文 (4) with 心 (4) would pair across two poems, 齐 with 文 across
    // two lines: neither may appear.
    PlanScores plans;
    for (int a = 1; a <= 24; ++a)
        for (int b = 1; b <= 24; ++b)
            plans[{a, b}] = 90;
    plans[{9, 14}] = 100; // 思齐
    Request r;
    r.family = "王";
    r.sex = names::Sex::Female;
    r.top = 0;
    const auto found = search(c, r, plans, chars(), knowledge());
    const auto g = givens(found);
    EXPECT_EQ(std::find(g.begin(), g.end(), "齐文"), g.end());
    EXPECT_EQ(std::find(g.begin(), g.end(), "文心"), g.end());
    EXPECT_EQ(std::find(g.begin(), g.end(), "齐思"), g.end()); // order within the line
    // 悠心 is 不宜 by the check; 子衿 is open to girls.
    EXPECT_EQ(std::find(g.begin(), g.end(), "悠心"), g.end());
    ASSERT_GE(found.size(), 4u);
    // Adjacent pairs first, 诗经 before 楚辞 before 唐诗, the higher score first.
    EXPECT_EQ(g[0], "思齐");
    EXPECT_TRUE(found[0].adjacent);
    EXPECT_EQ(found[0].score, 100);
    EXPECT_EQ(found[0].source, "诗经·大雅·思齐");
    EXPECT_EQ(found[0].sentence, "思齐大任，文王之母");
    EXPECT_EQ(found[0].sentence.substr(found[0].first, 3), "思");
    EXPECT_EQ(found[0].sentence.substr(found[0].second, 3), "齐");
    std::size_t firstScattered = found.size();
    for (std::size_t i = 0; i < found.size(); ++i)
        if (!found[i].adjacent && firstScattered == found.size())
            firstScattered = i;
    for (std::size_t i = firstScattered; i < found.size(); ++i)
        EXPECT_FALSE(found[i].adjacent) << found[i].given;
    // The quote marks of 论语 stay out of the line and of the sentence shown.
    auto xi = std::find(g.begin(), g.end(), "学习");
    ASSERT_NE(xi, g.end());
    EXPECT_EQ(found[xi - g.begin()].sentence, "学而时习之，不亦说乎");
    EXPECT_EQ(found[xi - g.begin()].source, "论语·学而");
}

TEST(Poetry, FiltersAndBooks)
{
    const Corpus c = corpus();
    PlanScores plans{{{10, 8}, 95}, {{9, 14}, 100}, {{3, 10}, 98}, {{9, 3}, 90}, {{8, 3}, 88}};
    Request r;
    r.family = "王";
    r.top = 0;
    r.sex = names::Sex::Male;
    // 衿 and 媚 are girls' characters; 帝子 (9+3) is a boys' name from 楚辞; 依山 (8+3) from 唐诗.
    EXPECT_EQ(givens(search(c, r, plans, chars(), knowledge())), (std::vector<std::string>{"思齐", "帝子", "依山"}));
    r.sex = names::Sex::Female;
    EXPECT_EQ(givens(search(c, r, plans, chars(), knowledge())), (std::vector<std::string>{"思齐", "子衿", "依山"}));
    // The user's order of books, and only those books.
    r.books = {"唐诗", "诗经"};
    EXPECT_EQ(givens(search(c, r, plans, chars(), knowledge())), (std::vector<std::string>{"依山", "思齐", "子衿"}));
    // Elements: 金 only keeps 思齐.
    r.books.clear();
    r.elements = {true, false, false, false, false};
    EXPECT_EQ(givens(search(c, r, plans, chars(), knowledge())), (std::vector<std::string>{"思齐"}));
    // A name that fits no plan is left out.
    r.elements = {};
    plans.erase({9, 14});
    EXPECT_EQ(givens(search(c, r, plans, chars(), knowledge())), (std::vector<std::string>{"子衿", "依山"}));
    r.top = 1;
    EXPECT_EQ(search(c, r, plans, chars(), knowledge()).size(), 1u);
}

// Among names of one score the reviewed ones come first, A before B, whatever their lines; the
// score, the books and adjacency still come before the review.
TEST(Poetry, ReviewedNamesFirstWithinOneScore)
{
    const Corpus c = corpus();
    PlanScores plans;
    for (int a = 1; a <= 24; ++a)
        for (int b = 1; b <= 24; ++b)
            plans[{a, b}] = 90;
    Request r;
    r.family = "王";
    r.sex = names::Sex::Female;
    r.top = 0;
    const auto plain = givens(search(c, r, plans, chars(), knowledge()));
    ASSERT_GE(plain.size(), 4u);
    EXPECT_EQ(plain[0], "思齐");
    names::ReviewedNames reviewed;
    reviewed.add("子宁", names::Sex::Female, {'A', ""});
    reviewed.add("子衿", names::Sex::Female, {'B', ""});
    reviewed.add("依山", names::Sex::Female, {'A', ""}); // 唐诗: after every 诗经 name
    reviewed.add("思齐", names::Sex::Male, {'A', ""});   // reviewed for the other sex only
    const auto ranked = givens(search(c, r, plans, chars(), knowledge(), &reviewed));
    ASSERT_EQ(ranked.size(), plain.size());
    EXPECT_EQ(ranked[0], "子宁");
    EXPECT_EQ(ranked[1], "子衿");
    EXPECT_EQ(ranked[2], "思齐");
    const auto shi = std::find(ranked.begin(), ranked.end(), "依山");
    ASSERT_NE(shi, ranked.end());
    EXPECT_EQ(shi - ranked.begin(), std::find(plain.begin(), plain.end(), "依山") - plain.begin());
    // 宜 comes before 慎用: a 慎用 子宁 goes behind every 宜 name of its score and book.
    names::NameKnowledge cautious = knowledge();
    for (auto [ch, py] : {std::pair{"子", "zǐ"}, {"宁", "níng"}}) {
        names::CharFacts f;
        f.readings = *names::parseReadings(py);
        f.level = 1;
        cautious.addChar(ch, f);
    }
    cautious.addSoundWord({"子宁", *names::parseReadings("zǐ níng"), "测试", names::Level::Caution, ""});
    const auto careful = search(c, r, plans, chars(), cautious, &reviewed);
    const auto cg = givens(careful);
    EXPECT_EQ(cg[0], "子衿");
    const auto ning = std::find(cg.begin(), cg.end(), "子宁") - cg.begin();
    ASSERT_LT(ning, static_cast<long>(cg.size()));
    EXPECT_EQ(careful[ning].verdict, names::Level::Caution);
    for (long i = 0; i < ning; ++i)
        EXPECT_NE(careful[i].verdict, names::Level::Caution) << cg[i];
    // A higher score still comes first.
    plans[{9, 14}] = 100;
    EXPECT_EQ(givens(search(c, r, plans, chars(), knowledge(), &reviewed))[0], "思齐");
}

TEST(Poetry, SourceLabelsAndTheCardsSource)
{
    const Corpus c = corpus();
    EXPECT_EQ(sourceLabel(*c.poemById(3)), "楚辞·九歌·湘夫人");
    EXPECT_EQ(sourceLabel(*c.poemById(4)), "唐诗·王之涣·登鹳雀楼");
    EXPECT_EQ(sourceOf(c, "子衿"), "诗经·郑风·子衿“青青子衿，悠悠我心”");
    EXPECT_EQ(sourceOf(c, "宁嗣"), ""); // not side by side
    EXPECT_EQ(sourceOf(c, "子宁"), "诗经·郑风·子衿“纵我不往，子宁不嗣音”");
    EXPECT_EQ(sourceOf(c, "衿子"), "");
    // The first poem that holds the pair side by side, not the last.
    EXPECT_EQ(sourceOf(c, "思齐"), "诗经·大雅·思齐“思齐大任，文王之母”");
    Found f;
    f.given = "思齐";
    f.score = 100;
    EXPECT_EQ(nameLine("王", f), "王思齐(100分)");
}

TEST(Poetry, RowsAndThePoemShownWhole)
{
    const Corpus c = corpus();
    PlanScores plans{{{10, 8}, 95}, {{9, 14}, 100}, {{3, 10}, 98}, {{9, 3}, 90}, {{8, 3}, 88}};
    Request r;
    r.family = "王";
    r.sex = names::Sex::Female;
    r.top = 0;
    const auto found = search(c, r, plans, chars(), knowledge());
    ASSERT_EQ(givens(found), (std::vector<std::string>{"思齐", "子衿", "依山"}));
    EXPECT_EQ(resultRow("王", found[1]), "王子衿(98分)\t诗经·郑风·子衿\t青青子衿，悠悠我心");

    // The second stanza's couplet of 子衿 is marked in the second line of the poem.
    const PoemView v = poemView(*found[1].poem, &found[1]);
    EXPECT_EQ(v.title, "子衿");
    EXPECT_EQ(v.byline, "诗经·郑风");
    ASSERT_EQ(v.lines, (std::vector<std::string>{"青青子衿，悠悠我心。", "纵我不往，子宁不嗣音？"}));
    EXPECT_EQ(v.marked, 0u);
    EXPECT_EQ(v.lines[0].substr(v.markBegin, v.markEnd - v.markBegin), "青青子衿，悠悠我心");
    EXPECT_EQ(v.lines[0].substr(v.first, 3), "子");
    EXPECT_EQ(v.lines[0].substr(v.second, 3), "衿");
    // A poet's poem names the dynasty and the poet; without a result nothing is marked.
    const PoemView tang = poemView(*c.poemById(4));
    EXPECT_EQ(tang.byline, "〔唐〕王之涣　唐诗三百首·五言绝句");
    EXPECT_EQ(tang.marked, std::string::npos);
    EXPECT_EQ(poemView(*c.poemById(3)).byline, "〔先秦〕屈原　楚辞·九歌");
    // A couplet past the first break.
    Corpus two;
    two.addPoem({9, "诗经", "郑风", "子衿", "", "先秦", "青青子衿，悠悠我心。／纵我不往，子宁不嗣音？"});
    r.books = {"诗经"};
    plans = {{{3, 14}, 90}};
    const auto late = search(two, r, plans, chars(), knowledge());
    ASSERT_EQ(givens(late), (std::vector<std::string>{"子宁"}));
    const PoemView lv = poemView(*late[0].poem, &late[0]);
    EXPECT_EQ(lv.marked, 1u);
    EXPECT_EQ(lv.lines[1].substr(lv.markBegin, lv.markEnd - lv.markBegin), "纵我不往，子宁不嗣音");
    EXPECT_EQ(lv.lines[1].substr(lv.second, 3), "宁");
}
