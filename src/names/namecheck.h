#pragma once
// The check of a full name: how it sounds (homophones, tones), whose name it already is, and
// whether its characters can be read and registered. Each finding has a level, a kind and a
// plain-Chinese explanation; the verdict is 不宜 when any finding is 不宜, else 慎用 when any is
// 慎用, else 宜.
#include "names/knowledge.h"

#include <string>
#include <string_view>
#include <vector>

namespace yav::names {

struct Finding {
    Level level = Level::Hint;
    std::string kind; // 谐音, 同名, 声调, 字
    std::string text;
};

struct NameCheck {
    std::vector<std::string> characters; // the family name's characters, then the given name's
    std::size_t familyLength = 0;        // how many of them belong to the family name
    std::vector<Syllable> syllables;     // one per character; an empty base when unknown
    std::vector<Finding> findings;       // strongest first, in the order found within a level

    Level strongest() const;
};

// 宜, 慎用 or 不宜 for the strongest level of a name's findings.
std::string_view verdictWord(Level strongest);

// Checks family + given for a child of the given sex (Unknown: the sex-lean rules are skipped).
// Characters the knowledge lacks are read as unknown syllables; callers refuse them beforehand
// where a name must be complete.
NameCheck checkName(const NameKnowledge& knowledge, std::string_view family, std::string_view given,
                    Sex sex = Sex::Unknown);

// The name's syllables with tone marks, separated by single blanks ("wáng zǐ hán").
std::string pinyinText(const NameCheck& check);
// The name's tone pattern: 平 or 仄 per syllable ("平仄平").
std::string tonePattern(const NameCheck& check);

} // namespace yav::names
