#pragma once
// The single-value lookups of the birth chart in Tgcode.dll. Each turns every failure (file,
// table, column or row missing) into empty text; the report checks the file's tables before it
// builds on them. Every argument is bound to its statement.
#include "core/databases.h"

#include <string>
#include <string_view>

namespace yav {

// The chart's tables in Tgcode.dll and the columns the lookups read.
inline constexpr db::TableColumns ChartColumns[] = {
    {"hzwh", "hz wh"}, {"Shishen", "jiazi ShiShen"}, {"jiazi", "jiazi layin"}, {"sjrs", "wh sj sjrs"}, {"qtbj", "tg dz content"}};
inline constexpr db::Tables ChartTables{"Tgcode.dll", ChartColumns};

// The element word (金, 木, 水, 火, 土) of a character: the first row of hzwh whose characters
// contain it; empty for an empty argument.
std::string ElementOfChar(const db::Databases& databases, std::string_view ch);
// The ten god of a pair of stems, the day stem first (table Shishen).
std::string TenGodOf(const db::Databases& databases, std::string_view key);
// The sound element (纳音) of a pillar (table jiazi).
std::string NayinOf(const db::Databases& databases, std::string_view pillar);
// The seasonal advice of a day master's element in a season word 春, 夏, 秋 or 冬 (table sjrs).
std::string SeasonAdvice(const db::Databases& databases, std::string_view element, std::string_view season);
// The 穷通宝鉴 advice of a day stem born in a month branch (table qtbj).
std::string QiongtongAdvice(const db::Databases& databases, std::string_view stem, std::string_view branch);

} // namespace yav
