#include "toolbox/wuxingquery.h"

#include "core/gbk.h"

namespace yav {

std::string wuxingOf(std::string_view text, const std::function<std::string(const std::string&)>& lookup)
{
    const std::string trimmed = gbk::trim(text);
    std::string result;
    for (std::size_t start = 0; start < WuxingMaxBytes; start += 2) {
        const gbk::Cut piece = gbk::cut(trimmed, start, 2);
        if (piece.split() || piece.text.empty())
            continue;
        result += lookup(piece.text);
    }
    return result;
}

Outcome<std::string> wuxingQuery(std::string_view text, const std::function<std::string(const std::string&)>& lookup)
{
    const std::string trimmed = gbk::trim(text);
    if (trimmed.empty())
        return refused("请输入要查询五行的汉字，最多5个字。");
    if (const std::string bad = gbk::firstUnencodable(trimmed); !bad.empty())
        return refused("“" + bad + "”无法识别，请输入常用汉字!");
    if (gbk::length(trimmed) > WuxingMaxBytes)
        return refused("一次最多查询五个汉字!");
    return catchDatabase(
        [&]() -> Outcome<std::string> {
            std::string result = wuxingOf(trimmed, lookup);
            if (gbk::trim(result).empty())
                return noAnswer("查不到“" + trimmed + "”的五行，请输入规范的汉字。");
            return result;
        },
        "查询汉字五行时出错");
}

} // namespace yav
