#pragma once
// Reads the name check's knowledge from the character database (YavCode.dll): tables hanzi,
// xingyin, xieyin, tongming, diezi, and the name pool's sexes from word.
#include "names/knowledge.h"

#include <memory>
#include <string>

namespace yav::db {
class Connection;
}

namespace yav::names {

// Fills `out` from the connection. Returns an empty text, or what is wrong (a table missing or a
// row that cannot be read: the table, the row and the value) so that a damaged file shows
// instead of a check that quietly finds nothing.
std::string loadNameKnowledge(const std::shared_ptr<db::Connection>& code, NameKnowledge& out);

} // namespace yav::names
