#include "naming/resultlist.h"

#include "core/gbk.h"
#include "core/numbers.h"

namespace yav::naming {

std::optional<std::int64_t> scoreOf(std::string_view line)
{
    const std::size_t open = line.find('(');
    if (open == std::string_view::npos)
        return std::nullopt;
    const std::size_t fen = line.find("分", open + 1);
    if (fen == std::string_view::npos)
        return std::nullopt;
    return wholeNumber(gbk::trim(line.substr(open + 1, fen - open - 1)));
}

std::int64_t highScoreBar(std::string_view text)
{
    const std::string bar = gbk::trim(text);
    if (bar.empty())
        return HighScoreBarDefault;
    return wholeNumber(bar).value_or(HighScoreBarFallback);
}

bool isHighScore(std::string_view line, std::string_view barText)
{
    if (line.find("100") != std::string_view::npos)
        return true;
    const auto score = scoreOf(line);
    return score && *score >= highScoreBar(barText);
}

std::string column(std::string_view name)
{
    const std::size_t n = gbk::length(name);
    return n >= 10 && n < ColumnBytes ? gbk::padRight(name, ColumnBytes) : std::string(name);
}

ResultList::Step ResultList::add(std::string_view line, bool autoPick, std::string_view barText)
{
    Step step;
    step.name = gbk::trim(line);
    step.high = autoPick && isHighScore(step.name, barText);
    ++m_tally.names;
    if (step.high)
        ++m_tally.high;
    if (const auto score = scoreOf(step.name); score && (!m_tally.best || *score > *m_tally.best))
        m_tally.best = score;
    RowText += column(step.name);
    if (++RowCount == NamesPerRow) {
        step.row = std::move(RowText);
        RowText.clear();
        RowCount = 0;
    }
    return step;
}

std::optional<std::string> ResultList::finish()
{
    if (RowCount == 0)
        return std::nullopt;
    std::optional<std::string> row = std::move(RowText);
    RowText.clear();
    RowCount = 0;
    return row;
}

void ResultList::reset()
{
    RowText.clear();
    RowCount = 0;
    m_tally = {};
}

std::string runEndStatus(const Tally& tally, bool autoPick, std::string_view barText, bool stopped)
{
    const std::string head = stopped ? "已停止：" : "取名完成：";
    if (tally.names == 0)
        return head + "没有符合条件的名字";
    const std::string count = head + "共" + std::to_string(tally.names) + "个名字";
    if (!autoPick)
        return count + "（未勾选自动挑选）";
    const std::string bar = std::to_string(highScoreBar(barText));
    if (tally.high > 0)
        return count + "，" + std::to_string(tally.high) + "个达到" + bar + "分";
    if (!tally.best)
        return count + "，都不到" + bar + "分";
    if (*tally.best >= highScoreBar(barText))
        return count; // the bar was lowered after the names had passed

    return count + "，都不到" + bar + "分（最高" + std::to_string(*tally.best) + "分）";
}

std::string nameAtColumn(std::string_view row, std::size_t byteColumn)
{
    std::string found;
    std::size_t at = 0; // byte column of the next character
    std::string token;
    std::size_t tokenStart = 0;
    for (const std::string& ch : gbk::characters(row)) {
        if (ch == " ") {
            if (!token.empty()) {
                if (tokenStart > byteColumn)
                    return found;
                found = token;
                token.clear();
            }
        } else {
            if (token.empty())
                tokenStart = at;
            token += ch;
        }
        at += gbk::length(ch);
    }
    if (!token.empty() && tokenStart <= byteColumn)
        found = token;
    return found;
}

} // namespace yav::naming
