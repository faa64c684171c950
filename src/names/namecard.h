#pragma once
// The name card: a full name explained line by line (its pinyin and tones, each character's
// strokes, element and meaning, every finding of the check, the verdict), and the one-line form
// of a batch.
#include "core/databases.h"
#include "core/outcome.h"
#include "names/namecheck.h"

#include <string>
#include <string_view>
#include <vector>

namespace yav::names {

// Strokes and element of one character of the name, as the character database gives them.
struct CardChar {
    std::string ch;
    int strokes = 0;
    std::string element;
};

// A full name read for its card: the check and each character's strokes and element.
struct NameCard {
    NameCheck check;
    std::vector<CardChar> chars;
};

// Reads a name as the name analysis does: the family name and the given name trimmed, neither
// empty, two characters each at most, every character one the program can show and one with a
// stroke count (the analysis's own messages); then checks it.
Outcome<NameCard> readNameCard(const db::Databases& databases, const NameKnowledge& knowledge,
                               std::string_view family, std::string_view given, Sex sex);

// "LEVEL：KIND：explanation", as the card and the batch print a finding.
std::string findingLine(const Finding& finding);

// The card's lines: the full name; "拼音：" and the syllables; "声调：" and the pattern; one line per
// character; "出处：" and `source` when given; one line per finding; "结论：" and the verdict.
std::vector<std::string> nameCardLines(const NameKnowledge& knowledge, const NameCheck& check,
                                       const std::vector<CardChar>& chars, std::string_view source = {});

// One name of a batch: full name, pinyin, verdict and the findings joined by "；", tab-separated.
std::string nameCardRow(const NameCheck& check);

} // namespace yav::names
