#pragma once
// The three-talent configuration (三才配置) of a name: its grade points from table sancai and its
// reading section from table sancai2009, both in QorFile.dll.
#include "core/databases.h"

#include <string>
#include <string_view>
#include <vector>

namespace yav {

// The tables of QorFile.dll that the grids and the three talents read: the readings of the 81
// numbers, the grades and the readings of the three-talent titles.
inline constexpr db::TableColumns GradeColumns[] = {{"sancai", "title djc"}};
inline constexpr db::TableColumns TalentReadingColumns[] = {{"sancai2009", "title yy jcy jx1 cgy jx2 rjgx jx3 xg"}};
inline constexpr db::TableColumns ReadingColumns[] = {{"81", "num yy jx as content"},
                                                      {"sancai", "title djc"},
                                                      {"sancai2009", "title yy jcy jx1 cgy jx2 rjgx jx3 xg"}};
inline constexpr db::Tables GradeTable{"QorFile.dll", GradeColumns};
inline constexpr db::Tables TalentReadingTable{"QorFile.dll", TalentReadingColumns};
// Everything the name analysis reads in the file.
inline constexpr db::Tables ReadingTables{"QorFile.dll", ReadingColumns};

// Points of a grade 1 (best) to 7: 20, 18, 16, 15, 14, 13, 12; -1 for any other grade.
double TalentGradePoints(long long grade);

// Grade points of a title; -1 when the title has no row in sancai. Throws db::Error when the
// database cannot be read.
double TalentScore(const db::Databases& databases, std::string_view title);

// The report's three-talent section for a title: a separator, the heading and six reading lines,
// each stored value trimmed; no lines at all when sancai2009 has no row for the title. Throws
// db::Error when the database cannot be read.
std::vector<std::string> TalentSection(const db::Databases& databases, std::string_view title);

// The line between the report's sections.
inline constexpr std::string_view ReportSeparator =
    "<-----------------------名字分析内容分隔线----------------------------->";

} // namespace yav
