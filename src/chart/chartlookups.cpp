#include "chart/chartlookups.h"

#include "core/gbk.h"

#include <initializer_list>

namespace yav {
namespace {

// The first field of the statement's first row, trimmed; empty on any failure. The one place
// where the chart's lookups turn a failure into empty text.
std::string firstField(const db::Databases& databases, const std::string& sql,
                       std::initializer_list<std::string_view> values)
{
    try {
        db::Statement& st = databases.connection("Tgcode.dll")->cached(sql);
        int index = 0;
        for (std::string_view v : values)
            st.bind(++index, v);
        if (!st.step())
            return {};
        std::string field = gbk::trim(db::valueToText(st.value(0)));
        st.reset();
        return field;
    } catch (const db::Error&) {
        return {};
    }
}

} // namespace

std::string ElementOfChar(const db::Databases& databases, std::string_view ch)
{
    const std::string c = gbk::trim(ch);
    // An empty pattern would match every row and answer the first element.
    if (c.empty())
        return {};
    return firstField(databases, "select wh from hzwh where hz like ? escape '\\' limit 1", {db::containsPattern(c)});
}

std::string TenGodOf(const db::Databases& databases, std::string_view key)
{
    return firstField(databases, "select ShiShen from Shishen where jiazi = ? limit 1", {key});
}

std::string NayinOf(const db::Databases& databases, std::string_view pillar)
{
    return firstField(databases, "select layin from jiazi where jiazi = ? limit 1", {pillar});
}

std::string SeasonAdvice(const db::Databases& databases, std::string_view element, std::string_view season)
{
    return firstField(databases, "select sjrs from sjrs where wh = ? and sj = ? limit 1", {element, season});
}

std::string QiongtongAdvice(const db::Databases& databases, std::string_view stem, std::string_view branch)
{
    return firstField(databases, "select content from qtbj where tg = ? and dz = ? limit 1", {stem, branch});
}

} // namespace yav
