#pragma once
// The shortlist (精选名字): a run's names with every 不宜 name left out and the rest ordered so
// that a parent sees the good ones first: reviewed A names, then B, then the others; 宜 before
// 慎用 (a famous person's name ranks with 慎用); then the score; and no character more than four
// times among the first forty.
#include "names/namecheck.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace yav::names {

// The reviewed given names: grade A (parents today would happily give it) or B (good, less
// usual) and a line of meaning, per sex.
struct Reviewed {
    char grade = 'B';
    std::string meaning;
};

class ReviewedNames {
public:
    void add(const std::string& given, Sex sex, Reviewed reviewed);
    // nullptr when the name is not reviewed for that sex (Unknown: for either, boys' first).
    const Reviewed* find(const std::string& given, Sex sex) const;
    std::size_t size() const { return m_boys.size() + m_girls.size(); }

private:
    std::unordered_map<std::string, Reviewed> m_boys;
    std::unordered_map<std::string, Reviewed> m_girls;
};

struct RankedName {
    std::string line;    // the name line as the run wrote it: 王子涵(95分)
    std::string given;
    int score = 0;
    char grade = '-';    // A, B, or - when not reviewed
    std::string meaning; // empty when not reviewed
    Level verdict = Level::None;
};

// How many of the first names the variety rule watches, and how often a character may appear there.
inline constexpr std::size_t VarietyWindow = 40;
inline constexpr int VarietyLimit = 4;

// The shortlist of a run's name lines (family name + given name + "(NN分)"), at most `top` names
// (0: all). Lines that do not read as a name of the family are left out.
std::vector<RankedName> shortlist(const NameKnowledge& knowledge, const ReviewedNames& reviewed,
                                  std::string_view family, Sex sex, const std::vector<std::string>& lines,
                                  std::size_t top = 0);

// The tool's row: the name line, the grade and the meaning, tab-separated.
std::string rankedRow(const RankedName& name);

} // namespace yav::names
