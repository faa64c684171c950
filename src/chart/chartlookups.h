#pragma once
// The single-value lookups of the birth chart in Tgcode.dll. Each opens its own query on the
// file's connection text and turns every failure (file, table, column or row missing) into empty
// text. Every argument reaches its statement quoted.
#include "core/database.h"

#include <memory>
#include <string>
#include <string_view>

namespace yav {

// While a session lives on a thread, the chart's lookups and the bone weight share one connection
// per database file instead of opening the file for every statement; a report holds one for its
// run. Sessions nest; the connections close when the outermost one ends. Nothing outlives it.
class ChartSession {
public:
    ChartSession();
    ~ChartSession();
    ChartSession(const ChartSession&) = delete;
    ChartSession& operator=(const ChartSession&) = delete;
};

// A query for a lookup on the file of the connection text: on the session's connection when a
// session is open and the file opens, otherwise a query that opens its own connection.
db::Query chartQuery(const std::string& connText);

// The element word (金, 木, 水, 火, 土) of a character: the first row of hzwh whose characters
// contain it; empty for an empty argument.
std::string ElementOfChar(std::string_view ch);
// The ten god of a pair of stems, the day stem first (table Shishen).
std::string TenGodOf(std::string_view key);
// The sound element (纳音) of a pillar (table jiazi).
std::string NayinOf(std::string_view pillar);
// The seasonal advice of a day master's element in a season word 春, 夏, 秋 or 冬 (table sjrs).
std::string SeasonAdvice(std::string_view element, std::string_view season);
// The 穷通宝鉴 advice of a day stem born in a month branch (table qtbj).
std::string QiongtongAdvice(std::string_view stem, std::string_view branch);

} // namespace yav
