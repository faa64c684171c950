#pragma once
// The dream book of dream.dll: categories (table Tclass), dreams (table JMTable) and the reading
// of their scrambled interpretations. Everything the dream window and the dream book browser show
// is composed here as lines; the windows only put them on screen and the command-line tool prints
// them.
#include "core/databases.h"
#include "core/outcome.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yav::dreams {

// The interpretations (JMTable.CONENT) are stored as hexadecimal digit pairs of a byte string
// scrambled with this key in this many rounds; tools/gen_dream.py writes them with the same pair.
constexpr std::uint16_t DreamTextKey = 0xB35E;
constexpr int DreamTextRounds = 7;

// Reads a scrambled text back into its bytes. Pairs are taken from the start; an odd last digit is
// dropped; a pair that is not hexadecimal contributes no byte and is counted in *badPairs (the
// window beeps once for each).
std::string unscrambleBytes(std::string_view hexText, std::uint16_t key, int rounds, int* badPairs = nullptr);
// The inverse: bytes to upper-case hexadecimal pairs that unscrambleBytes reads back.
std::string scrambleBytes(std::string_view bytes, std::uint16_t key, int rounds);

// The stored interpretation as UTF-8 text (the bytes are GBK), with the book's key and rounds.
std::string UnscrambleText(std::string_view hexText, int* badPairs = nullptr);
// A UTF-8 text in its stored form (GBK bytes scrambled); characters outside GBK become '?'.
std::string ScrambleText(std::string_view utf8);

// The dream book's tables and the columns it reads.
inline constexpr db::TableColumns DreamColumns[] = {{"Tclass", "ZMID ZMCLASS"}, {"JMTable", "CLASEID TITLE CONENT"}};
inline constexpr db::Tables DreamTables{"dream.dll", DreamColumns};

enum class SearchMode { Exact = 0, Partial = 1 };

// The window's statements. The user's text is bound to the one parameter: the category's name,
// the title, or for the partial search the title's pattern (see searchPattern).
std::string categoriesSql();
std::string itemsSql();
std::string searchSql(SearchMode mode);
// What the search binds: the text itself, or for the partial search a LIKE pattern that finds
// the text anywhere, its % and _ matching only themselves.
std::string searchPattern(std::string_view text, SearchMode mode);

// The category names in ZMID order, trimmed.
Outcome<std::vector<std::string>> categories(const db::Databases& databases);
// The titles of a category (trimmed, in the engine's order); empty when the category is unknown.
Outcome<std::vector<std::string>> categoryTitles(const db::Databases& databases, std::string_view category);

struct SearchResult {
    int rows = 0;                   // dreams shown: those found, then the close ones
    int closeRows = 0;              // of them, close ones added by closeTitles
    std::vector<std::string> lines; // what the text box shows
    int badPairs = 0;               // non-hexadecimal pairs met while unscrambling
};

// A partial search that finds fewer dreams than this is widened by closeTitles ...
inline constexpr int HandfulOfDreams = 5;
// ... up to this many dreams in all.
inline constexpr int MostDreamsShown = 10;

// The titles close to a typed text that do not contain it, as positions in `titles`, closest
// first. Both are compared without a leading 梦见 (every title has it; the text may, or 梦到 or
// 梦) and the text without blanks. First the titles holding every character of the text in its
// order (被追: 梦见被人追), the tighter the stretch that holds them the closer, then the shorter
// title; then the titles holding at least two of its characters and at least half of them (被狗咬:
// 梦见狗咬人, 梦见被狗追), the more the closer, then the more of them in the text's order, then
// the shorter title. Ties keep the order of `titles`. "%" and "_" are characters like any other.
std::vector<std::size_t> closeTitles(const std::vector<std::string>& titles, std::string_view text);

// The search-and-show of the dream window and of the tool: the exact search shows the
// interpretation alone; the partial one finds the titles that contain the text (the design's
// LIKE, % and _ matching only themselves) and, when they are fewer than HandfulOfDreams, adds the
// closeTitles up to MostDreamsShown, after a line that says so. Each dream is shown as title,
// empty line, four blanks and the interpretation, empty line, with an empty line between dreams.
Outcome<SearchResult> search(const db::Databases& databases, std::string_view text, SearchMode mode);

// The lines of one dream as the partial search shows a single match.
std::vector<std::string> entryLines(std::string_view title, std::string_view interpretation);

// "共找到N条记录！", told when a partial search finds more than one dream.
std::string countMessage(int rows);
// The line before the close dreams of a partial search: what was found (`found` titles held the
// text) and that what follows is close.
std::string closeDreamsLine(std::string_view text, int found);
// The four lines told when a search finds nothing.
const std::vector<std::string>& notFoundLines();

// The whole book in memory, for the browser: every dream with its category, in category order.
struct Dream {
    std::string title;
    std::string conent; // stored (scrambled) form
};
struct Category {
    int id = 0;
    std::string name;
    std::vector<Dream> dreams;
};
using Book = std::vector<Category>;

// Reads Tclass and JMTable. Dreams whose category is not in Tclass are left out.
Outcome<Book> loadBook(const db::Databases& databases);

// Which dreams a filter text keeps: for each category, the positions of its dreams whose title
// contains the text (all of them for an empty text). Categories keep their places.
using Selection = std::vector<std::vector<int>>;
Selection filterBook(const Book& book, std::string_view text);

} // namespace yav::dreams
