#pragma once
// The naming-lore articles of table Noter (QorBirth.dll): key Cid, title Tite, text content.
// The text window shows an article with its title as caption; the command-line tool prints it.
#include "core/databases.h"
#include "core/outcome.h"

#include <string>
#include <vector>

namespace yav::almanac {

// Table Noter of QorBirth.dll and the columns the articles read.
inline constexpr db::TableColumns ArticleColumns[] = {{"Noter", "Cid Tite content"}};
inline constexpr db::Tables ArticleTable{"QorBirth.dll", ArticleColumns};

// Caption of a text window that has no title of its own, and of an article key without a row.
inline constexpr const char* NoteCaption = "算命";

struct Article {
    bool found = false; // a row with the key exists
    std::string title;  // trimmed Tite, or NoteCaption without a row
    std::string text;   // trimmed content (may hold line breaks), empty without a row
};

// Reads the article of the key, matched exactly; a key without a row is no failure (found is
// false), a database that cannot be read is.
Outcome<Article> readArticle(const db::Databases& databases, const std::string& key);

// The caption, then the article's lines; NoAnswer for an empty or unknown key.
Outcome<std::vector<std::string>> articleLines(const db::Databases& databases, const std::string& key);

} // namespace yav::almanac
