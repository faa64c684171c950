#include "naming/lookups.h"

#include "core/gbk.h"

namespace yav {
namespace {

// The first column of the statement's first row, read as text; false when there is no row.
bool firstText(db::Connection& code, const std::string& sql, std::string_view key, std::string& out)
{
    db::Statement& st = code.cached(sql);
    st.bind(1, key);
    if (!st.step())
        return false;
    out = db::valueToText(st.value(0));
    st.reset();
    return true;
}

int countOf(const std::string& text) { return static_cast<int>(db::valueToInteger(db::Value(text))); }

} // namespace

int strokesOn(db::Connection& code, std::string_view ch)
{
    std::string v;
    int count = 0;
    if (firstText(code, "select bh from word where zi = ?", ch, v))
        count = countOf(v);
    if (count == 0 && firstText(code, "select bh from word where ft = ?", ch, v))
        count = countOf(v);
    return count;
}

std::string wuhangOn(db::Connection& code, std::string_view ch)
{
    std::string element;
    firstText(code, "select wuhang from word where zi = ?", ch, element);
    if (element.empty())
        firstText(code, "select wuhang from word where ft = ?", ch, element);
    return element;
}

std::string checkNameStrokes(db::Connection& code, std::string_view label, std::string_view text)
{
    for (const std::string& ch : gbk::characters(text)) {
        if (strokesOn(code, ch) > 0)
            continue;
        const std::string shown = ch == " " ? std::string("空格") : ch;
        return std::string(label) + "中的“" + shown + "”在字库中查不到笔画数，无法计算，请输入规范的汉字!";
    }
    return {};
}

std::string checkFullNameStrokes(db::Connection& code, std::string_view family, std::string_view given)
{
    std::string message = checkNameStrokes(code, "姓氏", family);
    if (message.empty())
        message = checkNameStrokes(code, "名字", given);
    return message;
}

int CharStrokes(const db::Databases& databases, std::string_view ch)
{
    try {
        return strokesOn(*databases.connection("YavCode.dll"), ch);
    } catch (const db::Error&) {
        return 0;
    }
}

int CombinationScore(const db::Databases& databases, std::string_view family1, std::string_view family2,
                     std::string_view given1, std::string_view given2)
{
    const int s1 = CharStrokes(databases, family1);
    const int s2 = family2.empty() ? 0 : CharStrokes(databases, family2);
    const int g1 = given1.empty() ? 0 : CharStrokes(databases, given1);
    const int g2 = given2.empty() ? 0 : CharStrokes(databases, given2);
    try {
        db::Statement& st = databases.connection("YavCode.dll")
                                ->cached("select zf from zh where bh11 = ? and bh12 = ? and bh21 = ? and bh22 = ? limit 1");
        st.bind(1, s1).bind(2, s2).bind(3, g1).bind(4, g2);
        const int score = st.step() ? static_cast<int>(db::valueToInteger(st.value(0))) : 0;
        st.reset();
        return score;
    } catch (const db::Error&) {
        return 0;
    }
}

} // namespace yav
