#include "poetry/poetry.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace yav::poetry {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> StoredBooks = {{
    {"诗经", "诗经"}, {"楚辞", "楚辞"}, {"唐诗三百首", "唐诗"}, {"宋词三百首", "宋词"}, {"论语", "论语"},
}};
constexpr std::array<std::string_view, 5> ElementWords = {"金", "木", "水", "火", "土"};

// Marks that end a line; the first six also end the sentence shown around it (a colon too, so
// that 子曰： stays out of the line it introduces).
constexpr std::array<std::string_view, 9> LineMarks = {"。", "！", "？", "；", "／", "：", "，", "、", "·"};
constexpr int SentenceMarks = 6;

std::size_t charLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return 2;
}

int lineMark(std::string_view ch)
{
    for (std::size_t i = 0; i < LineMarks.size(); ++i)
        if (LineMarks[i] == ch)
            return static_cast<int>(i);
    return -1;
}

// A Chinese character of a line: a three- or four-byte code outside the punctuation blocks
// (quotes “”‘’, brackets 《》「」（）, the ideographic blank).
bool isHan(std::string_view ch)
{
    if (ch.size() < 3)
        return false;
    const auto b0 = static_cast<unsigned char>(ch[0]);
    const auto b1 = static_cast<unsigned char>(ch[1]);
    if (b0 == 0xE2 && b1 == 0x80) // U+2000..U+203F: quotes and dashes
        return false;
    if (b0 == 0xE3 && b1 == 0x80) // U+3000..U+303F: CJK punctuation
        return false;
    if (b0 == 0xEF && (b1 == 0xBC || b1 == 0xBD)) // full-width forms
        return false;
    return true;
}

std::string sentenceOf(const Poem& poem, const Line& line)
{
    return poem.text.substr(line.sentenceBegin, line.sentenceEnd - line.sentenceBegin);
}

} // namespace

std::string_view shortBookName(std::string_view book)
{
    for (const auto& [stored, shortName] : StoredBooks)
        if (stored == book || shortName == book)
            return shortName;
    return {};
}

void Corpus::addPoem(Poem poem)
{
    const std::size_t index = m_poems.size();
    const std::size_t firstLine = m_lines.size();
    m_byId[poem.id] = index;
    const std::string& text = poem.text;
    std::size_t sentenceFirstLine = m_lines.size();
    Line line;
    line.poem = index;
    auto closeLine = [&]() {
        if (!line.chars.empty())
            m_lines.push_back(std::move(line));
        line = Line{};
        line.poem = index;
    };
    // A line is shown with its partner: the lines of a sentence pair up from its start (an odd
    // last line goes with the one before it), as a couplet is read.
    auto closeSentence = [&]() {
        const std::size_t n = m_lines.size() - sentenceFirstLine;
        for (std::size_t k = 0; k < n; ++k) {
            std::size_t a = k - k % 2;
            std::size_t b = a + 1;
            if (b >= n) {
                b = k;
                a = k > 0 && k % 2 == 0 ? k - 1 : k;
            }
            Line& ln = m_lines[sentenceFirstLine + k];
            const Line& first = m_lines[sentenceFirstLine + a];
            const Line& last = m_lines[sentenceFirstLine + b];
            ln.sentenceBegin = first.offsets.front();
            ln.sentenceEnd = last.offsets.back() + last.chars.back().size();
        }
        sentenceFirstLine = m_lines.size();
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(charLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view ch(text.data() + i, n);
        const int mark = lineMark(ch);
        if (mark >= 0) {
            closeLine();
            if (mark < SentenceMarks)
                closeSentence();
        } else if (isHan(ch)) {
            line.chars.emplace_back(ch);
            line.offsets.push_back(i);
        }
        i += n;
    }
    closeLine();
    closeSentence();
    for (std::size_t l = firstLine; l < m_lines.size(); ++l) {
        const Line& ln = m_lines[l];
        for (std::size_t c = 0; c + 1 < ln.chars.size(); ++c)
            m_adjacent.try_emplace(ln.chars[c] + ln.chars[c + 1], l, c); // the first occurrence stays
    }
    m_poems.push_back(std::move(poem));
}

const Poem* Corpus::poemById(int id) const
{
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : &m_poems[it->second];
}

const Line* Corpus::adjacentSource(std::string_view given, std::size_t& position) const
{
    auto it = m_adjacent.find(std::string(given));
    if (it == m_adjacent.end())
        return nullptr;
    position = it->second.second;
    return &m_lines[it->second.first];
}

std::string sourceLabel(const Poem& poem)
{
    const std::string_view book = shortBookName(poem.book);
    std::string label(book.empty() ? std::string_view(poem.book) : book);
    auto add = [&](const std::string& part) {
        if (!part.empty())
            label += "·" + part;
    };
    if (book == "诗经" || book == "论语") {
        add(poem.section);
        if (book == "诗经")
            add(poem.title);
    } else if (book == "楚辞") {
        add(poem.section);
        if (poem.title != poem.section)
            add(poem.title);
    } else {
        add(poem.author);
        add(poem.title);
    }
    return label;
}

std::vector<Found> search(const Corpus& corpus, const Request& request, const PlanScores& plans,
                          const std::unordered_map<std::string, NameChar>& chars,
                          const names::NameKnowledge& knowledge, const names::ReviewedNames* reviewed)
{
    // Rank of each stored book in the requested order; -1 leaves it out.
    std::vector<std::string_view> order;
    if (request.books.empty())
        order.assign(BookNames.begin(), BookNames.end());
    else
        for (const std::string& b : request.books)
            order.push_back(shortBookName(b));
    auto bookRank = [&](const Poem& p) {
        const std::string_view b = shortBookName(p.book);
        auto it = std::find(order.begin(), order.end(), b);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    const bool anyElement = std::none_of(request.elements.begin(), request.elements.end(), [](bool b) { return b; });
    auto usable = [&](const std::string& ch) -> const NameChar* {
        auto it = chars.find(ch);
        if (it == chars.end())
            return nullptr;
        const NameChar& c = it->second;
        if ((request.sex == names::Sex::Male && !c.forBoys) || (request.sex == names::Sex::Female && !c.forGirls)
            || (!c.forBoys && !c.forGirls))
            return nullptr;
        if (!anyElement) {
            bool ok = false;
            for (std::size_t e = 0; e < ElementWords.size(); ++e)
                ok = ok || (request.elements[e] && c.element == ElementWords[e]);
            if (!ok)
                return nullptr;
        }
        return &c;
    };

    struct Best {
        std::tuple<int, int, int, std::size_t> key; // scattered?, book rank, -score, line order
        std::size_t line;
        std::size_t first;
        std::size_t second;
        int score;
    };
    std::unordered_map<std::string, Best> best;
    std::vector<int> ranks(corpus.poems().size());
    for (std::size_t p = 0; p < ranks.size(); ++p)
        ranks[p] = bookRank(corpus.poems()[p]);
    const std::vector<Line>& lines = corpus.lines();
    std::vector<const NameChar*> ok;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const int rank = ranks[line.poem];
        if (rank < 0)
            continue;
        ok.assign(line.chars.size(), nullptr);
        for (std::size_t c = 0; c < line.chars.size(); ++c)
            ok[c] = usable(line.chars[c]);
        for (std::size_t i = 0; i < line.chars.size(); ++i) {
            if (!ok[i])
                continue;
            for (std::size_t j = i + 1; j < line.chars.size(); ++j) {
                if (!ok[j])
                    continue;
                auto plan = plans.find({ok[i]->strokes, ok[j]->strokes});
                if (plan == plans.end())
                    continue;
                std::string given = line.chars[i] + line.chars[j];
                Best candidate{{j == i + 1 ? 0 : 1, rank, -plan->second, l}, l, i, j, plan->second};
                auto [it, inserted] = best.try_emplace(std::move(given), candidate);
                if (!inserted && candidate.key < it->second.key)
                    it->second = candidate;
            }
        }
    }

    // The check and the review grade judge the name, not the line it stands in, so they only
    // order the names found: after the score, 宜 before 慎用, then A, B, not reviewed; then the
    // line. A 不宜 name is left out.
    struct Sorted {
        const std::string* given;
        const Best* best;
        names::Level verdict;
        int grade; // A 0, B 1, not reviewed 2
    };
    std::vector<Sorted> sorted;
    sorted.reserve(best.size());
    for (const auto& [given, b] : best) {
        const names::Level verdict = names::checkName(knowledge, request.family, given, request.sex).strongest();
        if (verdict == names::Level::Avoid)
            continue;
        const names::Reviewed* r = reviewed ? reviewed->find(given, request.sex) : nullptr;
        sorted.push_back({&given, &b, verdict, r ? (r->grade == 'A' ? 0 : 1) : 2});
    }
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        const auto& [as, ar, ascore, aline] = a.best->key;
        const auto& [bs, br, bscore, bline] = b.best->key;
        const bool acaution = a.verdict == names::Level::Caution;
        const bool bcaution = b.verdict == names::Level::Caution;
        return std::tie(as, ar, ascore, acaution, a.grade, aline, *a.given)
               < std::tie(bs, br, bscore, bcaution, b.grade, bline, *b.given);
    });

    std::vector<Found> out;
    for (const Sorted& s : sorted) {
        if (request.top && out.size() >= request.top)
            break;
        const std::string* given = s.given;
        const Best* b = s.best;
        const Line& line = lines[b->line];
        const Poem& poem = corpus.poems()[line.poem];
        Found f;
        f.given = *given;
        f.score = b->score;
        f.adjacent = std::get<0>(b->key) == 0;
        f.poem = &poem;
        f.source = sourceLabel(poem);
        f.sentence = sentenceOf(poem, line);
        f.sentenceBegin = line.sentenceBegin;
        f.first = line.offsets[b->first] - line.sentenceBegin;
        f.second = line.offsets[b->second] - line.sentenceBegin;
        f.verdict = s.verdict;
        out.push_back(std::move(f));
    }
    return out;
}

std::string nameLine(const std::string& family, const Found& found)
{
    return family + found.given + "(" + std::to_string(found.score) + "分)";
}

std::string resultRow(const std::string& family, const Found& found)
{
    return nameLine(family, found) + "\t" + found.source + "\t" + found.sentence;
}

PoemView poemView(const Poem& poem, const Found* found)
{
    PoemView view;
    view.title = poem.title;
    if (!poem.author.empty())
        view.byline = "〔" + poem.dynasty + "〕" + poem.author + "　";
    view.byline += poem.book;
    if (!poem.section.empty() && poem.section != poem.book)
        view.byline += "·" + poem.section;
    constexpr std::string_view Break = "／";
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = std::min(poem.text.find(Break, begin), poem.text.size());
        // A couplet never runs over a break, which ends its sentence.
        if (found && found->poem == &poem && found->sentenceBegin >= begin && found->sentenceBegin < end) {
            view.marked = view.lines.size();
            view.markBegin = found->sentenceBegin - begin;
            view.markEnd = view.markBegin + found->sentence.size();
            view.first = view.markBegin + found->first;
            view.second = view.markBegin + found->second;
        }
        view.lines.push_back(poem.text.substr(begin, end - begin));
        if (end == poem.text.size())
            break;
        begin = end + Break.size();
    }
    return view;
}

std::string sourceOf(const Corpus& corpus, std::string_view given)
{
    std::size_t position = 0;
    const Line* line = corpus.adjacentSource(given, position);
    if (!line)
        return {};
    const Poem& poem = corpus.poems()[line->poem];
    return sourceLabel(poem) + "“" + sentenceOf(poem, *line) + "”";
}

} // namespace yav::poetry
