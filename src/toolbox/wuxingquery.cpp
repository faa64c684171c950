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

} // namespace yav
