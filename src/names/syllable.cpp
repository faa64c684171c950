#include "names/syllable.h"

#include <array>

namespace yav::names {
namespace {

// Vowels with their four tone marks, as UTF-8.
struct MarkedVowel {
    char plain;
    std::array<std::string_view, 4> marked;
};
constexpr std::array<MarkedVowel, 6> MarkedVowels = {{
    {'a', {"ā", "á", "ǎ", "à"}},
    {'e', {"ē", "é", "ě", "è"}},
    {'i', {"ī", "í", "ǐ", "ì"}},
    {'o', {"ō", "ó", "ǒ", "ò"}},
    {'u', {"ū", "ú", "ǔ", "ù"}},
    {'v', {"ǖ", "ǘ", "ǚ", "ǜ"}},
}};

// Syllabic nasals (嗯 ń, 呣 ḿ) carry their marks on a consonant.
struct MarkedConsonant {
    std::string_view text;
    char plain;
    int tone;
};
constexpr std::array<MarkedConsonant, 5> MarkedConsonants = {{
    {"ń", 'n', 2}, {"ň", 'n', 3}, {"ǹ", 'n', 4}, {"ḿ", 'm', 2}, {"m̀", 'm', 4},
}};

bool isSpellingLetter(char c) { return c >= 'a' && c <= 'z'; }

} // namespace

std::optional<Syllable> parseSyllable(std::string_view text)
{
    Syllable s;
    int marks = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            char ch = static_cast<char>(c);
            if (ch >= 'A' && ch <= 'Z')
                ch = static_cast<char>(ch - 'A' + 'a');
            if (ch >= '1' && ch <= '5' && i + 1 == text.size() && marks == 0) {
                s.tone = ch - '0';
                ++marks;
                ++i;
                continue;
            }
            if (!isSpellingLetter(ch))
                return std::nullopt;
            s.base += ch;
            ++i;
            continue;
        }
        bool found = false;
        const std::string_view rest = text.substr(i);
        // A combining tone mark after a letter (m̀ is m followed by U+0300).
        for (const auto& [mark, tone] : {std::pair{"\u0304", 1}, {"\u0301", 2}, {"\u030C", 3}, {"\u0300", 4}}) {
            if (!found && !s.base.empty() && rest.starts_with(std::string_view(mark))) {
                s.tone = tone;
                ++marks;
                i += std::string_view(mark).size();
                found = true;
            }
        }
        if (found)
            continue;
        if (rest.starts_with("ü")) {
            s.base += 'v';
            i += std::string_view("ü").size();
            continue;
        }
        for (const MarkedVowel& v : MarkedVowels) {
            for (int t = 0; t < 4 && !found; ++t) {
                if (rest.starts_with(v.marked[t])) {
                    s.base += v.plain;
                    s.tone = t + 1;
                    ++marks;
                    i += v.marked[t].size();
                    found = true;
                }
            }
            if (found)
                break;
        }
        for (const MarkedConsonant& m : MarkedConsonants) {
            if (!found && rest.starts_with(m.text)) {
                s.base += m.plain;
                s.tone = m.tone;
                ++marks;
                i += m.text.size();
                found = true;
            }
        }
        if (!found)
            return std::nullopt;
    }
    if (s.base.empty() || marks > 1)
        return std::nullopt;
    // u after j, q, x and y is ü; spelling it v there is accepted too.
    return s;
}

std::string withToneMark(const Syllable& s)
{
    std::string base = s.base;
    if (s.tone < 1 || s.tone > 4) {
        std::string out;
        for (char c : base)
            out += c == 'v' ? std::string("ü") : std::string(1, c);
        return out;
    }
    // The mark goes on a or e; on the o of ou; else on the last vowel.
    std::size_t at = std::string::npos;
    if (std::size_t p = base.find('a'); p != std::string::npos)
        at = p;
    else if (std::size_t p = base.find('e'); p != std::string::npos)
        at = p;
    else if (std::size_t p = base.find("ou"); p != std::string::npos)
        at = p;
    else
        at = base.find_last_of("iouv");
    std::string out;
    for (std::size_t i = 0; i < base.size(); ++i) {
        const char c = base[i];
        if (i == at) {
            for (const MarkedVowel& v : MarkedVowels)
                if (v.plain == c)
                    out += v.marked[s.tone - 1];
        } else {
            out += c == 'v' ? std::string("ü") : std::string(1, c);
        }
    }
    if (at == std::string::npos) {
        for (const MarkedConsonant& m : MarkedConsonants)
            if (base.size() == 1 && m.plain == base[0] && m.tone == s.tone)
                return std::string(m.text);
    }
    return out;
}

std::string_view initialOf(std::string_view base)
{
    if (base.starts_with("zh") || base.starts_with("ch") || base.starts_with("sh"))
        return base.substr(0, 2);
    if (!base.empty() && std::string_view("bpmfdtnlgkhjqxrzcsyw").find(base[0]) != std::string_view::npos
        && base.size() > 1)
        return base.substr(0, 1);
    return {};
}

std::string_view finalOf(std::string_view base) { return base.substr(initialOf(base).size()); }

std::string merged(std::string_view base)
{
    std::string_view initial = initialOf(base);
    std::string_view rest = finalOf(base);
    if (initial == "zh" || initial == "ch" || initial == "sh")
        initial = initial.substr(0, 1);
    else if (initial == "n")
        initial = "l";
    if (rest.size() >= 3 && rest.ends_with("ng") && !rest.ends_with("ong")) {
        const char before = rest[rest.size() - 3];
        if (before == 'a' || before == 'e' || before == 'i')
            rest.remove_suffix(1);
    }
    std::string out;
    out.reserve(initial.size() + rest.size());
    out.append(initial).append(rest);
    return out;
}

std::string_view levelOblique(int tone)
{
    if (tone == 1 || tone == 2)
        return "平";
    if (tone == 3 || tone == 4)
        return "仄";
    return "轻";
}

} // namespace yav::names
