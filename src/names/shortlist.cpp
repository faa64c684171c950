#include "names/shortlist.h"

#include "core/gbk.h"
#include "core/numbers.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace yav::names {

void ReviewedNames::add(const std::string& given, Sex sex, Reviewed reviewed)
{
    if (sex != Sex::Female)
        m_boys[given] = reviewed;
    if (sex != Sex::Male)
        m_girls[given] = std::move(reviewed);
}

const Reviewed* ReviewedNames::find(const std::string& given, Sex sex) const
{
    if (sex != Sex::Female)
        if (auto it = m_boys.find(given); it != m_boys.end())
            return &it->second;
    if (sex != Sex::Male)
        if (auto it = m_girls.find(given); it != m_girls.end())
            return &it->second;
    return nullptr;
}

std::vector<RankedName> shortlist(const NameKnowledge& knowledge, const ReviewedNames& reviewed,
                                  std::string_view family, Sex sex, const std::vector<std::string>& lines,
                                  std::size_t top)
{
    struct Candidate {
        std::tuple<int, int, int, std::size_t> key; // grade, verdict, -score, position in the run
        RankedName name;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t open = line.rfind('(');
        if (!line.starts_with(family) || open == std::string::npos || open <= family.size() || !line.ends_with("分)"))
            continue;
        RankedName n;
        n.line = line;
        n.given = line.substr(family.size(), open - family.size());
        n.score = wholeInt(std::string_view(line).substr(open + 1, line.size() - open - 1 - std::string_view("分)").size()),
                           Sign::None)
                      .value_or(0);
        const NameCheck check = checkName(knowledge, family, n.given, sex);
        n.verdict = check.strongest();
        if (n.verdict == Level::Avoid)
            continue;
        // A name that already belongs to someone famous ranks with the 慎用 names: a parent
        // would not want it first, though it may be given.
        const bool namesake = std::any_of(check.findings.begin(), check.findings.end(),
                                          [](const Finding& f) { return f.kind == "同名"; });
        if (const Reviewed* r = reviewed.find(n.given, sex)) {
            n.grade = r->grade;
            n.meaning = r->meaning;
        }
        const int gradeRank = n.grade == 'A' ? 0 : n.grade == 'B' ? 1 : 2;
        const int verdictRank = n.verdict == Level::Caution || namesake ? 1 : 0;
        candidates.push_back({{gradeRank, verdictRank, -n.score, i}, std::move(n)});
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.key < b.key; });

    // Variety: deal the first names so that no character stands in more than VarietyLimit of them;
    // a name that would break the rule waits until the window is full.
    std::vector<RankedName> out;
    const std::size_t want = top ? std::min(top, candidates.size()) : candidates.size();
    out.reserve(want);
    std::vector<bool> taken(candidates.size(), false);
    std::map<std::string, int> uses;
    for (std::size_t i = 0; i < candidates.size() && out.size() < std::min(want, VarietyWindow); ++i) {
        const std::vector<std::string> chars = gbk::characters(candidates[i].name.given);
        if (std::any_of(chars.begin(), chars.end(), [&](const std::string& c) { return uses[c] >= VarietyLimit; }))
            continue;
        for (const std::string& c : chars)
            ++uses[c];
        taken[i] = true;
        out.push_back(candidates[i].name);
    }
    for (std::size_t i = 0; i < candidates.size() && out.size() < want; ++i)
        if (!taken[i])
            out.push_back(std::move(candidates[i].name));
    return out;
}

std::string rankedRow(const RankedName& name)
{
    return name.line + '\t' + std::string(1, name.grade) + '\t' + name.meaning;
}

} // namespace yav::names
