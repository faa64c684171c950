#include "reference/articles.h"

#include "core/database.h"
#include "core/datafiles.h"
#include "core/gbk.h"

namespace yav::almanac {

Article readArticle(const std::string& key)
{
    db::Query q(ConnStrBirth());
    q.setSql("select Tite,content from Noter where Cid = " + db::quote(key));
    q.open();
    Article a;
    if (q.isEmpty()) {
        a.title = NoteCaption;
        return a;
    }
    a.found = true;
    a.title = gbk::trim(q.text(0));
    a.text = gbk::trim(q.text(1));
    return a;
}

std::vector<std::string> articleLines(const std::string& key)
{
    const Article a = readArticle(key);
    std::vector<std::string> lines{a.title};
    if (!a.found)
        return lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = a.text.find('\n', start);
        std::string line = a.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

} // namespace yav::almanac
