#pragma once
// The output step of a naming run: each name line goes to the high-score list when it scores high
// enough, and to the full list, six names to a row in columns of 16 bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yav::naming {

inline constexpr std::size_t ColumnBytes = 16;
inline constexpr int NamesPerRow = 6;

// The score of a name line: the whole number between its first "(" and the "分" after it
// (王子(9分) scores 9, 王子涵(95分) 95); nullopt when there is none.
std::optional<std::int64_t> scoreOf(std::string_view line);

// The high-score bar: the field's default, and what the field takes when the user leaves it with
// a text that is no whole number.
inline constexpr int HighScoreBarDefault = 98;
inline constexpr int HighScoreBarFallback = 95;

// The bar of the high-score list from the text of "N 分以上名字". An empty field counts as its
// default; any other text that is no whole number counts as the fallback.
std::int64_t highScoreBar(std::string_view text);

// A line with "100" anywhere is always high; otherwise its score must reach the bar.
bool isHighScore(std::string_view line, std::string_view barText);

// A name of 10 to 15 bytes padded with blanks to the column's 16; other lengths stay as they are.
std::string column(std::string_view name);

// The name line that stands at a byte column (GBK bytes, from 0) of a row of the full list: the
// one the column falls in, or, in the blanks after a name, that name; empty when none.
std::string nameAtColumn(std::string_view row, std::size_t byteColumn);

// What a run has put in the lists so far, for the line that tells how it ended.
struct Tally {
    std::size_t names = 0;             // lines of the full list
    std::size_t high = 0;              // of them in the high-score list
    std::optional<std::int64_t> best;  // the highest score among them
};

// The status line at the end of a run, short enough for the status bar: how many names, how many
// reached the bar, and when the high-score list stayed empty, why (no name reached the bar, and
// the best score; or 自动挑选 is off). `stopped` is a run the user stopped.
std::string runEndStatus(const Tally& tally, bool autoPick, std::string_view barText, bool stopped);

// The full list's row buffer with the rules of the output step. It keeps only the row being
// filled and the tally; the caller keeps the lists.
class ResultList {
public:
    struct Step {
        std::string name;                // the line, trimmed
        bool high = false;               // goes to the high-score list
        std::optional<std::string> row;  // a full row of six, ready for the full list
    };
    // One name line. autoPick is "自动挑选"; barText the high-score field as it reads now.
    Step add(std::string_view line, bool autoPick, std::string_view barText);
    // The last, shorter row at the end of a run, if names are left over.
    std::optional<std::string> finish();
    void reset();
    const Tally& tally() const { return m_tally; }

private:
    std::string RowText;
    int RowCount = 0;
    Tally m_tally;
};

} // namespace yav::naming
