#pragma once
// Names from poetry: two-character given names whose characters stand, in that order, in one
// line of a poem of the classics (诗经, 楚辞, 唐诗三百首, 宋词三百首, 论语), each shown with the
// line it comes from.
#include "names/namecheck.h"
#include "names/shortlist.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace yav::poetry {

struct Poem {
    int id = 0;
    std::string book; // as stored: 诗经, 楚辞, 唐诗三百首, 宋词三百首, 论语
    std::string section;
    std::string title;
    std::string author;
    std::string dynasty;
    std::string text; // lines joined with their punctuation; ／ between stanzas
};

// The books a search may draw on, by the short names the user chooses among, in the default order.
inline constexpr std::array<std::string_view, 5> BookNames = {"诗经", "楚辞", "唐诗", "宋词", "论语"};
// The short name of a stored book name (唐诗三百首 → 唐诗); empty when unknown.
std::string_view shortBookName(std::string_view book);

// A line: the text between two punctuation marks, as characters.
struct Line {
    std::size_t poem = 0;              // index into the corpus's poems
    std::vector<std::string> chars;    // the line's characters (quotes and marks left out)
    std::vector<std::size_t> offsets;  // byte offset of each in the poem's text
    std::size_t sentenceBegin = 0;     // byte range in the poem's text of the couplet the line
    std::size_t sentenceEnd = 0;       // stands in (the line and its partner in the sentence)
};

class Corpus {
public:
    void addPoem(Poem poem);
    const std::vector<Poem>& poems() const { return m_poems; }
    const std::vector<Line>& lines() const { return m_lines; }
    const Poem* poemById(int id) const;
    // The first line (in the order the poems were added) where the two characters of `given`
    // stand side by side, and the position of the first; nullptr when none.
    const Line* adjacentSource(std::string_view given, std::size_t& position) const;

private:
    std::vector<Poem> m_poems;
    std::vector<Line> m_lines;
    std::unordered_map<int, std::size_t> m_byId;
    std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> m_adjacent;
};

// What the search needs to know of a pool character.
struct NameChar {
    int strokes = 0;
    std::string element;
    bool forBoys = false;
    bool forGirls = false;
};

struct Request {
    std::string family;
    names::Sex sex = names::Sex::Unknown; // Unknown: characters open to either sex
    std::array<bool, 5> elements{};       // 金 木 水 火 土; none ticked: any element
    std::vector<std::string> books;       // short names in the user's order; empty: all, default order
    std::size_t top = 100;                // 0: no limit
};

// The family's stroke plans for a two-character given name: (strokes of the first, of the
// second character) → the plan's score.
using PlanScores = std::map<std::pair<int, int>, int>;

struct Found {
    std::string given;
    int score = 0;
    bool adjacent = false;     // the two characters stand side by side in the line
    const Poem* poem = nullptr;
    std::string source;        // 诗经·大雅·思齐
    std::string sentence;      // the couplet the line stands in: 思齐大任，文王之母
    std::size_t sentenceBegin = 0; // byte offset of `sentence` in the poem's text
    std::size_t first = 0;     // byte offsets of the two characters in `sentence`
    std::size_t second = 0;
    names::Level verdict = names::Level::None; // strongest finding of the name check
};

// The source label of a poem: 诗经·大雅·思齐, 楚辞·九歌·东皇太一, 唐诗·王之涣·登鹳雀楼,
// 宋词·苏轼·水调歌头·明月几时有, 论语·学而.
std::string sourceLabel(const Poem& poem);

// The search: candidates whose characters are pool characters open to the sex (and of the chosen
// elements) and whose strokes fit a plan, not judged 不宜 by the check; adjacent pairs first, then
// books in the requested order, then the score; among names of one score 宜 before 慎用, then the
// reviewed ones (A, then B, when `reviewed` is given); one row per name (its best source).
std::vector<Found> search(const Corpus& corpus, const Request& request, const PlanScores& plans,
                          const std::unordered_map<std::string, NameChar>& chars,
                          const names::NameKnowledge& knowledge, const names::ReviewedNames* reviewed = nullptr);

// The name line of a result, as the naming run writes it: 王思齐(100分).
std::string nameLine(const std::string& family, const Found& found);

// A result as the tool prints it and the window copies it: the name line, a tab, the source, a
// tab, the couplet.
std::string resultRow(const std::string& family, const Found& found);

// A poem as it is shown whole: its title; a byline (〔dynasty〕author, then the book and its
// section); its text in lines, broken where the book breaks it (／: a stanza, a couplet, a line).
// With a result, the line that holds the result's couplet and where the couplet and the name's
// two characters stand in it (byte offsets; `marked` is npos without a result).
struct PoemView {
    std::string title;
    std::string byline;
    std::vector<std::string> lines;
    std::size_t marked = std::string::npos;
    std::size_t markBegin = 0;
    std::size_t markEnd = 0;
    std::size_t first = 0;
    std::size_t second = 0;
};
PoemView poemView(const Poem& poem, const Found* found = nullptr);

// Where a two-character given name stands in the corpus, its characters side by side in one line,
// for the name card's 出处: "诗经·大雅·思齐“思齐大任，文王之母”"; empty when nowhere.
std::string sourceOf(const Corpus& corpus, std::string_view given);

} // namespace yav::poetry
