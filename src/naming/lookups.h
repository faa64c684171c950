#pragma once
// Stroke counts, elements and precomputed combination scores from the character database
// YavCode.dll: table word (one row per character) and table zh (stroke combinations and their
// scores).
#include "core/databases.h"

#include <string>
#include <string_view>

namespace yav {

// What the readers of YavCode.dll name: the lookups, the plan list, the naming run and the
// character command read word; the plan list and the scores read zh as well.
inline constexpr db::TableColumns WordColumns[] = {{"word", "zi ft bh wuhang xb px id"}};
inline constexpr db::TableColumns CharacterColumns[] = {{"word", "zi ft bh wuhang xb px id"},
                                                        {"zh", "bh11 bh12 bh21 bh22 zf lx jxjx xb"}};
inline constexpr db::Tables WordTable{"YavCode.dll", WordColumns};
inline constexpr db::Tables CharacterTables{"YavCode.dll", CharacterColumns};

// Stroke count of a character on the connection to YavCode.dll: looked up by the simplified
// form, then, when that gives 0, by the traditional form. 0 when neither is found. Database
// errors are thrown (db::Error).
int strokesOn(db::Connection& code, std::string_view ch);

// Element word of a character, by simplified then traditional form; empty when none. The value
// is returned untrimmed. Database errors are thrown.
std::string wuhangOn(db::Connection& code, std::string_view ch);

// Every character of a name part must have a stroke count, or the grids and scores would be
// computed from zeros. Returns the message that refuses the part, naming its first character
// without one (a Latin letter, a digit, a quote, a character not in table word, or one stored
// with 0 strokes), or empty when every character has a count. `label` names the input (姓氏,
// 名字, 固定字). An empty text passes; callers decide whether the part may be empty. Database
// errors are thrown.
std::string checkNameStrokes(db::Connection& code, std::string_view label, std::string_view text);
// The same for a full name: the family name (姓氏) first, then the given name (名字).
std::string checkFullNameStrokes(db::Connection& code, std::string_view family, std::string_view given);

// The single-value lookups: every failure (file, table or row missing) gives 0.
// Stroke count of a character, as strokesOn.
int CharStrokes(const db::Databases& databases, std::string_view ch);
// Precomputed score of the name's stroke combination from table zh; 0 when the combination is
// not there. The second character of either part may be empty.
int CombinationScore(const db::Databases& databases, std::string_view family1, std::string_view family2,
                     std::string_view given1, std::string_view given2);

} // namespace yav
