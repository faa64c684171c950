#include "dreams/dreams.h"

#include "core/gbk.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace yav::dreams {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string fieldText(const db::Value& v) { return gbk::trim(db::valueToText(v)); }

using Chars = std::vector<std::string>;

// The characters compared by closeTitles: blanks left out, and a leading 梦见 (or, typed, 梦到),
// which every title shares and so tells nothing.
Chars stemOf(std::string_view text, bool typed)
{
    Chars chars;
    for (auto& c : gbk::characters(text))
        if (c != " " && c != "\t" && c != "　")
            chars.push_back(std::move(c));
    if (chars.size() >= 2 && chars[0] == "梦" && (chars[1] == "见" || (typed && chars[1] == "到")))
        chars.erase(chars.begin(), chars.begin() + 2);
    return chars;
}

// The length of the shortest stretch of `title` that holds every character of `text` in order;
// 0 when none does.
std::size_t tightestStretch(const Chars& title, const Chars& text)
{
    std::size_t best = 0;
    for (std::size_t start = 0; start < title.size(); ++start) {
        if (title[start] != text[0])
            continue;
        std::size_t i = 1, j = start + 1;
        for (; i < text.size() && j < title.size(); ++j)
            if (title[j] == text[i])
                ++i;
        if (i < text.size())
            break; // a later start holds no more than this one did
        const std::size_t stretch = j - start;
        if (best == 0 || stretch < best)
            best = stretch;
    }
    return best;
}

// How many characters of `text` the title holds, each occurrence used once.
std::size_t sharedCharacters(const Chars& title, const Chars& text)
{
    std::vector<bool> used(title.size());
    std::size_t shared = 0;
    for (const auto& c : text) {
        for (std::size_t j = 0; j < title.size(); ++j) {
            if (!used[j] && title[j] == c) {
                used[j] = true;
                ++shared;
                break;
            }
        }
    }
    return shared;
}

// The longest run of characters the two have in the same order, gaps allowed.
std::size_t commonInOrder(const Chars& a, const Chars& b)
{
    std::vector<std::size_t> row(b.size() + 1), prev(b.size() + 1);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j)
            row[j] = a[i - 1] == b[j - 1] ? prev[j - 1] + 1 : std::max(prev[j], row[j - 1]);
        std::swap(row, prev);
    }
    return prev[b.size()];
}

} // namespace

std::string unscrambleBytes(std::string_view hexText, std::uint16_t key, int rounds, int* badPairs)
{
    const auto kh = static_cast<unsigned char>(key >> 8);
    const auto kl = static_cast<unsigned char>(key & 0xFF);
    std::string s;
    s.reserve(hexText.size() / 2);
    int bad = 0;
    for (std::size_t i = 0; i + 1 < hexText.size(); i += 2) {
        const int hi = hexDigit(hexText[i]);
        const int lo = hexDigit(hexText[i + 1]);
        if (hi < 0 || lo < 0) {
            ++bad;
            continue;
        }
        s += static_cast<char>(hi * 16 + lo);
    }
    if (badPairs)
        *badPairs += bad;
    const std::size_t n = s.size();
    if (n == 0)
        return s;
    auto* b = reinterpret_cast<unsigned char*>(s.data());
    for (int r = 0; r < rounds; ++r) {
        // Forward pass: each byte takes in the one before it (already changed), then the high key byte.
        for (std::size_t i = 1; i < n; ++i)
            b[i] = static_cast<unsigned char>((b[i - 1] + b[i]) & 0xFF) ^ kh;
        // Backward pass: each byte takes in the one after it (already changed), then the low key byte.
        for (std::size_t i = n - 1; i-- > 0;)
            b[i] = static_cast<unsigned char>((b[i + 1] + b[i]) & 0xFF) ^ kl;
    }
    return s;
}

std::string scrambleBytes(std::string_view bytes, std::uint16_t key, int rounds)
{
    const auto kh = static_cast<unsigned char>(key >> 8);
    const auto kl = static_cast<unsigned char>(key & 0xFF);
    std::string s(bytes);
    const std::size_t n = s.size();
    auto* b = reinterpret_cast<unsigned char*>(s.data());
    for (int r = 0; r < rounds && n > 0; ++r) {
        for (std::size_t i = 0; i + 1 < n; ++i)
            b[i] = static_cast<unsigned char>(((b[i] ^ kl) - b[i + 1]) & 0xFF);
        for (std::size_t i = n - 1; i > 0; --i)
            b[i] = static_cast<unsigned char>(((b[i] ^ kh) - b[i - 1]) & 0xFF);
    }
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        hex += digits[b[i] >> 4];
        hex += digits[b[i] & 0x0F];
    }
    return hex;
}

std::string UnscrambleText(std::string_view hexText, int* badPairs)
{
    return gbk::decode(unscrambleBytes(hexText, DreamTextKey, DreamTextRounds, badPairs));
}

std::string ScrambleText(std::string_view utf8)
{
    std::string bytes;
    if (auto encoded = gbk::encode(utf8)) {
        bytes = std::move(*encoded);
    } else {
        bytes = gbk::toGbkLinesCrLf(utf8);
        if (bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0)
            bytes.resize(bytes.size() - 2);
    }
    return scrambleBytes(bytes, DreamTextKey, DreamTextRounds);
}

std::string categoriesSql() { return "Select ZMID,ZMCLASS from Tclass order by ZMID asc"; }

std::string itemsSql() { return " Select TITLE from JMTable where CLASEID = (Select ZMID from Tclass where ZMCLASS = ?)"; }

std::string searchSql(SearchMode mode)
{
    if (mode == SearchMode::Exact)
        return "select TITLE,CONENT from JMTable where TITLE = ? limit 1";
    return "select TITLE,CONENT from JMTable where TITLE like ? escape '\\'";
}

std::string searchPattern(std::string_view text, SearchMode mode)
{
    return mode == SearchMode::Exact ? std::string(text) : db::containsPattern(text);
}

Outcome<std::vector<std::string>> categories(const db::Databases& databases)
{
    return catchDatabase([&] {
        db::Query query(databases.require(DreamTables));
        query.setSql(categoriesSql());
        query.open();
        std::vector<std::string> names;
        for (const auto& row : query.rows())
            names.push_back(fieldText(row.at(1)));
        return names;
    });
}

Outcome<std::vector<std::string>> categoryTitles(const db::Databases& databases, std::string_view category)
{
    return catchDatabase([&] {
        db::Query query(databases.require(DreamTables));
        query.setSql(itemsSql());
        query.addParam(std::string(category));
        query.open();
        std::vector<std::string> titles;
        for (const auto& row : query.rows())
            titles.push_back(fieldText(row.at(0)));
        return titles;
    });
}

std::vector<std::string> entryLines(std::string_view title, std::string_view interpretation)
{
    return {std::string(title), std::string(), "    " + std::string(interpretation), std::string()};
}

std::vector<std::size_t> closeTitles(const std::vector<std::string>& titles, std::string_view text)
{
    const std::string typed = gbk::trim(text);
    const Chars wanted = stemOf(typed, true);
    if (typed.empty() || wanted.empty())
        return {};
    struct Close {
        std::size_t pass;  // 0: every character in order, 1: most characters
        std::size_t a, b;  // closeness within the pass, smaller first
        std::size_t length;
        std::size_t position;
    };
    std::vector<Close> close;
    for (std::size_t p = 0; p < titles.size(); ++p) {
        if (titles[p].find(typed) != std::string::npos)
            continue; // found by the search itself
        const Chars title = stemOf(titles[p], false);
        if (const std::size_t stretch = tightestStretch(title, wanted)) {
            close.push_back({0, stretch, 0, title.size(), p});
            continue;
        }
        const std::size_t shared = sharedCharacters(title, wanted);
        if (shared >= 2 && shared * 2 >= wanted.size())
            close.push_back({1, wanted.size() - shared, wanted.size() - commonInOrder(title, wanted), title.size(), p});
    }
    std::sort(close.begin(), close.end(), [](const Close& x, const Close& y) {
        return std::tie(x.pass, x.a, x.b, x.length, x.position) < std::tie(y.pass, y.a, y.b, y.length, y.position);
    });
    std::vector<std::size_t> positions;
    positions.reserve(close.size());
    for (const Close& c : close)
        positions.push_back(c.position);
    return positions;
}

Outcome<SearchResult> search(const db::Databases& databases, std::string_view text, SearchMode mode)
{
    return catchDatabase([&] {
        db::Query query(databases.require(DreamTables));
        query.setSql(searchSql(mode));
        query.addParam(searchPattern(text, mode));
        query.open();
        SearchResult result;
        result.rows = query.recordCount();
        if (mode == SearchMode::Exact) {
            if (result.rows > 0)
                result.lines.push_back(UnscrambleText(fieldText(query.rows().front().at(1)), &result.badPairs));
            return result;
        }
        std::vector<std::pair<std::string, std::string>> shown; // title, stored text
        for (const auto& row : query.rows())
            shown.emplace_back(fieldText(row.at(0)), fieldText(row.at(1)));
        const std::size_t found = shown.size();
        if (result.rows < HandfulOfDreams) {
            // Too few for what people type (被追 for 梦见被人追): add the close titles.
            query.setSql("select TITLE,CONENT from JMTable");
            query.open();
            std::vector<std::string> titles;
            for (const auto& row : query.rows())
                titles.push_back(fieldText(row.at(0)));
            for (const std::size_t p : closeTitles(titles, gbk::trim(text))) {
                if (shown.size() >= static_cast<std::size_t>(MostDreamsShown))
                    break;
                const bool already = std::any_of(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(found),
                                                 [&](const auto& s) { return s.first == titles[p]; });
                if (!already)
                    shown.emplace_back(titles[p], fieldText(query.rows()[p].at(1)));
            }
            result.closeRows = static_cast<int>(shown.size() - found);
            result.rows = static_cast<int>(shown.size());
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i > 0)
                result.lines.emplace_back();
            if (i == found) {
                result.lines.push_back(closeDreamsLine(gbk::trim(text), static_cast<int>(found)));
                result.lines.emplace_back();
                result.lines.emplace_back();
            }
            for (auto& line : entryLines(shown[i].first, UnscrambleText(shown[i].second, &result.badPairs)))
                result.lines.push_back(std::move(line));
        }
        return result;
    });
}

std::string countMessage(int rows) { return "共找到" + std::to_string(rows) + "条记录！"; }

std::string closeDreamsLine(std::string_view text, int found)
{
    if (found == 0)
        return "没有找到含有“" + std::string(text) + "”的梦，下面是相近的梦：";
    return "下面是与“" + std::string(text) + "”相近的梦：";
}

const std::vector<std::string>& notFoundLines()
{
    static const std::vector<std::string> lines = {
        "没有找到结果，请输入较准确的内容。",
        "也可以在解梦大类和解梦细项帮你找到",
        "相关解析，或者也可以通过解梦全",
        "书找你想要的结果。",
    };
    return lines;
}

Outcome<Book> loadBook(const db::Databases& databases)
{
    return catchDatabase([&] {
        db::Query query(databases.require(DreamTables));
        Book book;
        std::map<std::int64_t, std::size_t> place;
        query.setSql(categoriesSql());
        query.open();
        for (const auto& row : query.rows()) {
            place[db::valueToInteger(row.at(0))] = book.size();
            book.push_back({static_cast<int>(db::valueToInteger(row.at(0))), fieldText(row.at(1)), {}});
        }
        query.setSql("select CLASEID,TITLE,CONENT from JMTable");
        query.open();
        for (const auto& row : query.rows()) {
            const auto it = place.find(db::valueToInteger(row.at(0)));
            if (it != place.end())
                book[it->second].dreams.push_back({fieldText(row.at(1)), fieldText(row.at(2))});
        }
        return book;
    });
}

Selection filterBook(const Book& book, std::string_view text)
{
    Selection kept(book.size());
    for (std::size_t c = 0; c < book.size(); ++c) {
        const auto& dreams = book[c].dreams;
        for (std::size_t i = 0; i < dreams.size(); ++i)
            if (text.empty() || dreams[i].title.find(text) != std::string::npos)
                kept[c].push_back(static_cast<int>(i));
    }
    return kept;
}

} // namespace yav::dreams
