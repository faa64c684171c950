#pragma once
// Mandarin syllables as the name check compares them: a toneless spelling (ASCII, ü written v),
// a tone 1-4 or 5 for the neutral tone, and the parts the sound rules look at.
#include <optional>
#include <string>
#include <string_view>

namespace yav::names {

struct Syllable {
    std::string base; // toneless, ü as v: "lv", "zhi"
    int tone = 5;     // 1-4; 5 neutral (no mark)

    bool operator==(const Syllable&) const = default;
};

// Reads one syllable written with a tone mark ("hán", "lǜ", "zi"); a trailing digit 1-5 is
// accepted as well ("han2"). nullopt for anything that is not a syllable's spelling.
std::optional<Syllable> parseSyllable(std::string_view text);

// The syllable with its tone mark, as the card prints it.
std::string withToneMark(const Syllable& s);

// Initial consonant ("zh", "b", "y", … or empty) and the rest of the spelling.
std::string_view initialOf(std::string_view base);
std::string_view finalOf(std::string_view base);

// The spelling under the common regional mergers: zh/ch/sh read as z/c/s, n as l, and -ng after
// a, e or i as -n (an/ang, en/eng, in/ing). Two syllables that merge to the same text sound alike
// to many listeners.
std::string merged(std::string_view base);

// 平 for tones 1 and 2, 仄 for 3 and 4, 轻 for the neutral tone.
std::string_view levelOblique(int tone);

} // namespace yav::names
