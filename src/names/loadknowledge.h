#pragma once
// Reads the name check's knowledge from the character database (YavCode.dll): tables hanzi,
// xingyin, xieyin, tongming and diezi, and the name pool's sexes from word.
#include "core/databases.h"
#include "core/outcome.h"
#include "names/knowledge.h"
#include "names/shortlist.h"

namespace yav::names {

inline constexpr db::TableColumns KnowledgeColumns[] = {
    {"hanzi", "zi py dy jb yi"},       {"word", "zi xb"},          {"xingyin", "xing py"},
    {"xieyin", "word py lb jb zs"},    {"tongming", "xm xb lb jb sm"}, {"diezi", "zi"},
};
inline constexpr db::Tables KnowledgeTables{"YavCode.dll", KnowledgeColumns};

// The whole knowledge, or why it cannot be read: a file or table missing, or a row whose reading
// or level cannot be read (named with its table and value), so that a damaged file shows instead
// of a check that quietly finds nothing.
Outcome<NameKnowledge> loadNameKnowledge(const db::Databases& databases);

inline constexpr db::TableColumns ReviewedColumns[] = {{"mingzi", "mz xb dj yi"}};
inline constexpr db::Tables ReviewedTables{"YavCode.dll", ReviewedColumns};

// The reviewed given names of table mingzi.
Outcome<ReviewedNames> loadReviewedNames(const db::Databases& databases);

} // namespace yav::names
