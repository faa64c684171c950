#pragma once
// The poetry search on the program's data: the poems of Shici.dll, the name pool of YavCode.dll,
// the family's stroke plans and the name check, put together for the window and the tool alike.
#include "core/databases.h"
#include "core/outcome.h"
#include "poetry/poetry.h"

#include <string>
#include <unordered_map>

namespace yav::poetry {

inline constexpr db::TableColumns PoemColumns[] = {{"poem", "id book section title author dynasty text"}};
inline constexpr db::Tables PoemTables{"Shici.dll", PoemColumns};

// Every poem, in the order of the table.
Outcome<Corpus> loadCorpus(const db::Databases& databases);

// The pool characters with their strokes, element and sexes.
Outcome<std::unordered_map<std::string, NameChar>> loadNameChars(const db::Databases& databases);

// The family's plans for a two-character given name (for Unknown: both sexes' plans, each pair
// at its better score). Refuses a family name that is empty, longer than two characters or has a
// character without strokes; NoAnswer when the family has no plan.
Outcome<PlanScores> familyPlans(const db::Databases& databases, const std::string& family, names::Sex sex);

// The search (see poetry.h) for the request's family; NoAnswer when nothing is found. Without
// the reviewed names, names of one score keep the order of their lines.
Outcome<std::vector<Found>> poetryNames(const db::Databases& databases, const Corpus& corpus,
                                        const std::unordered_map<std::string, NameChar>& chars,
                                        const names::NameKnowledge& knowledge, const Request& request,
                                        const names::ReviewedNames* reviewed = nullptr);

} // namespace yav::poetry
