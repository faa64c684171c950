#pragma once
// What the name check knows: the readings, level and gloss of every character, the readings of
// family names, the words a name must not sound like, the names of well-known people, and the
// characters that parents double on purpose (菲菲). Loaded once; read by any number of checks.
#include "names/syllable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace yav::names {

// Levels of a finding, weakest first; a name's verdict is its strongest finding.
enum class Level : std::uint8_t { None, Hint, Caution, Avoid };

// 提示, 慎用, 不宜 (empty for None).
std::string_view levelWord(Level level);
std::optional<Level> levelFromWord(std::string_view word);
// The level weakened by `steps` (None below 提示).
Level weaker(Level level, int steps);

enum class Sex : std::uint8_t { Unknown, Male, Female };
std::optional<Sex> sexFromWord(std::string_view word); // 男, 女; empty text is Unknown

struct CharFacts {
    std::vector<Syllable> readings; // the reading used in names first
    bool twoReadings = false;       // a reader of a name may hesitate between two readings
    int level = 0;                  // 1-3 in the General Standard table, 0 outside it
    std::string gloss;              // what the character means in a name; empty when unreviewed
    bool forBoys = false;           // open to boys in the name pool
    bool forGirls = false;          // open to girls in the name pool
};

// A word that a run of two or three syllables of a name must not sound like.
struct SoundWord {
    std::string word;
    std::vector<Syllable> syllables;
    std::string category; // 秽物, 死丧, …
    Level level = Level::Hint; // for a match with the same tones
    std::string note;
};

struct Namesake {
    std::string name;
    Sex sex = Sex::Unknown;
    std::string category;
    Level level = Level::Hint;
    std::string who;
};

class NameKnowledge {
public:
    void addChar(const std::string& ch, CharFacts facts) { m_chars[ch] = std::move(facts); }
    void addSurname(const std::string& family, std::vector<Syllable> reading)
    {
        m_surnames[family] = std::move(reading);
    }
    void addSoundWord(SoundWord word);
    void addNamesake(Namesake person) { m_namesakes[person.name].push_back(std::move(person)); }
    void addDoubled(const std::string& ch) { m_doubled.insert(ch); }

    const CharFacts* charFacts(const std::string& ch) const;
    CharFacts* editChar(const std::string& ch)
    {
        auto it = m_chars.find(ch);
        return it == m_chars.end() ? nullptr : &it->second;
    }
    // The family name's own reading when it has one (单 shàn, 尉迟 yù chí); nullptr otherwise.
    const std::vector<Syllable>* surnameReading(const std::string& family) const;
    // Words whose syllables, under the regional mergers and without tones, spell `key`
    // (merged spellings joined by one blank).
    const std::vector<SoundWord>* soundWords(const std::string& key) const;
    const std::vector<Namesake>* namesakes(const std::string& fullName) const;
    bool doubledOnPurpose(const std::string& ch) const { return m_doubled.contains(ch); }

    std::size_t charCount() const { return m_chars.size(); }
    std::size_t soundWordCount() const { return m_soundWordCount; }
    std::size_t namesakeCount() const;

private:
    std::unordered_map<std::string, CharFacts> m_chars;
    std::unordered_map<std::string, std::vector<Syllable>> m_surnames;
    std::unordered_map<std::string, std::vector<SoundWord>> m_soundWords;
    std::unordered_map<std::string, std::vector<Namesake>> m_namesakes;
    std::unordered_set<std::string> m_doubled;
    std::size_t m_soundWordCount = 0;
};

// The key of soundWords() for a run of syllables.
std::string mergedKey(const Syllable* first, std::size_t count);

// Readings written with tone marks and separated by blanks ("yù chí"); nullopt when one of them
// is not a syllable.
std::optional<std::vector<Syllable>> parseReadings(std::string_view text);

} // namespace yav::names
