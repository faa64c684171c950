#pragma once
// The bone-weight fortune (称骨算命): the weights of the lunar year, month, day and the birth hour
// in dream.dll, added up, select a verse and its explanation.
#include "core/databases.h"
#include "core/outcome.h"

#include <string>
#include <string_view>
#include <vector>

namespace yav {

// The bone-weight tables of dream.dll: the weights of year, month, day and hour, and the verses.
inline constexpr db::TableColumns BoneColumns[] = {{"chenggu", "weight content content2"},
                                                   {"chenggu1", "year weight"},
                                                   {"chenggu2", "month2 weight"},
                                                   {"chenggu3", "day2 weight"},
                                                   {"chenggu4", "time weight"}};
inline constexpr db::Tables BoneTables{"dream.dll", BoneColumns};

// The key of a weight total in table chenggu: 两 then 钱, any further decimal dropped (4.3 -> 43,
// 5 -> 50, 4.25 -> 42).
std::string BoneWeightKey(double total);

// Mode 0: the weight line (你的骨重为：4两3钱), 1: the verse line (骨重诗评：…), 2: the explanation
// line (骨重解评：…); other modes and totals without a verse give empty text. The texts are the
// decimal lunar year, month and day and the clock hour. Throws db::Error, naming the failure, when
// dream.dll or one of its chenggu tables cannot be read.
std::string BoneWeightLine(const db::Databases& databases, std::string_view yearText, std::string_view monthText,
                           std::string_view dayText, std::string_view hourText, int mode);

// The three lines of a reading asked for by itself, or why there is none: a lunar date that the
// calendar does not hold (1901 to 2099; a day of the month or of its leap month), an hour outside
// 0..23, a weight or a verse that the tables lack (which the report would count as 0), or a
// database failure. Nothing is keyed on what is left after a part was dropped.
Outcome<std::vector<std::string>> boneWeightReading(const db::Databases& databases, int lunarYear, int month, int day,
                                                    int hour);

} // namespace yav
