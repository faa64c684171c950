#include "reference/articles.h"

#include "core/gbk.h"

namespace yav::almanac {

Outcome<Article> readArticle(const db::Databases& databases, const std::string& key)
{
    return catchDatabase([&] {
        db::Statement& st = databases.require(ArticleTable)->cached("select Tite,content from Noter where Cid = ?");
        st.bind(1, key);
        Article a;
        if (!st.step()) {
            a.title = NoteCaption;
            return a;
        }
        a.found = true;
        a.title = gbk::trim(db::valueToText(st.value(0)));
        a.text = gbk::trim(db::valueToText(st.value(1)));
        st.reset();
        return a;
    });
}

Outcome<std::vector<std::string>> articleLines(const db::Databases& databases, const std::string& key)
{
    const Outcome<Article> article = readArticle(databases, key);
    if (!article)
        return article.reason();
    const Article& a = *article;
    // The window shows an unknown key as an empty text under the caption 算命; asked for by
    // itself, that caption would pass for an article.
    if (!a.found)
        return noAnswer("没有编号为“" + key + "”的文章");
    std::vector<std::string> lines{a.title};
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
