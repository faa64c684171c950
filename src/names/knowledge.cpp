#include "names/knowledge.h"

#include <array>

namespace yav::names {

namespace {
constexpr std::array<std::string_view, 4> LevelWords = {"", "提示", "慎用", "不宜"};
}

std::string_view levelWord(Level level) { return LevelWords[static_cast<std::size_t>(level)]; }

std::optional<Level> levelFromWord(std::string_view word)
{
    for (std::size_t i = 1; i < LevelWords.size(); ++i)
        if (LevelWords[i] == word)
            return static_cast<Level>(i);
    return std::nullopt;
}

Level weaker(Level level, int steps)
{
    const int value = static_cast<int>(level) - steps;
    return value <= 0 ? Level::None : static_cast<Level>(value);
}

std::optional<Sex> sexFromWord(std::string_view word)
{
    if (word.empty())
        return Sex::Unknown;
    if (word == "男")
        return Sex::Male;
    if (word == "女")
        return Sex::Female;
    return std::nullopt;
}

std::string mergedKey(const Syllable* first, std::size_t count)
{
    std::string key;
    for (std::size_t i = 0; i < count; ++i) {
        if (i)
            key += ' ';
        key += merged(first[i].base);
    }
    return key;
}

std::optional<std::vector<Syllable>> parseReadings(std::string_view text)
{
    std::vector<Syllable> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos)
            end = text.size();
        auto s = parseSyllable(text.substr(i, end - i));
        if (!s)
            return std::nullopt;
        out.push_back(std::move(*s));
        i = end;
    }
    return out;
}

void NameKnowledge::addSoundWord(SoundWord word)
{
    const std::string key = mergedKey(word.syllables.data(), word.syllables.size());
    m_soundWords[key].push_back(std::move(word));
    ++m_soundWordCount;
}

const CharFacts* NameKnowledge::charFacts(const std::string& ch) const
{
    auto it = m_chars.find(ch);
    return it == m_chars.end() ? nullptr : &it->second;
}

const std::vector<Syllable>* NameKnowledge::surnameReading(const std::string& family) const
{
    auto it = m_surnames.find(family);
    return it == m_surnames.end() ? nullptr : &it->second;
}

const std::vector<SoundWord>* NameKnowledge::soundWords(const std::string& key) const
{
    auto it = m_soundWords.find(key);
    return it == m_soundWords.end() ? nullptr : &it->second;
}

const std::vector<Namesake>* NameKnowledge::namesakes(const std::string& fullName) const
{
    auto it = m_namesakes.find(fullName);
    return it == m_namesakes.end() ? nullptr : &it->second;
}

std::size_t NameKnowledge::namesakeCount() const
{
    std::size_t n = 0;
    for (const auto& [name, people] : m_namesakes)
        n += people.size();
    return n;
}

} // namespace yav::names
