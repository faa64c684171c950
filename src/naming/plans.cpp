#include "naming/plans.h"

#include "core/database.h"
#include "core/gbk.h"
#include "core/numbers.h"
#include "naming/lookups.h"

namespace yav::naming {
namespace {

std::string num(std::int64_t n) { return std::to_string(n); }

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines) {
        if (!out.empty())
            out += '\n';
        out += l;
    }
    return out;
}

// A stroke count of a plan text (blanks around are allowed).
int planNumber(std::string_view text, std::string_view plan)
{
    if (auto n = wholeInt(gbk::trim(text)))
        return *n;
    throw PlanError("方案“" + std::string(plan) + "”读不出笔画数");
}

} // namespace

int nameFormOf(std::string_view family, bool singleName)
{
    if (gbk::length(family) == 2)
        return singleName ? 11 : 12;
    return singleName ? 21 : 22;
}

std::string planStatement(const NamingInput& input, int nameForm, int s1, int s2, int f2, int f3)
{
    const bool oneCharFamily = nameForm < 20;
    const bool singleGiven = nameForm == 11 || nameForm == 21;
    // "top 20/40/80" of the plan list; the limit follows the order by, so the rows are the same.
    const int limit = (f2 > 0 || f3 > 0) ? 80 : singleGiven ? 40 : 20;
    std::vector<std::string> lines;
    if (oneCharFamily)
        lines.push_back("select bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and  lx = " + num(nameForm)
                        + " and bh11 = " + num(s1) + " ");
    else
        lines.push_back("select bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and lx = " + num(nameForm)
                        + " and bh11 = " + num(s1) + " and bh12 = " + num(s2) + " ");
    if (f2 > 0)
        lines.push_back(" and bh21 = " + num(f2) + " ");
    if (f3 > 0)
        lines.push_back(" and bh22 = " + num(f3) + " ");
    if (!oneCharFamily) {
        // Only the combinations of compound family names carry a sex.
        if (input.singleName || input.fixedOn)
            lines.push_back(input.male ? " and (xb = '男' or xb = '0') " : " and (xb = '女' or xb = '0') ");
        else
            lines.push_back(input.male ? " and xb = '男' " : " and xb = '女' ");
    }
    if (input.minScore)
        lines.push_back(" and zf >= " + num(*input.minScore) + " ");
    lines.push_back(" order by jxjx asc,zf asc");
    lines.push_back(" limit " + num(limit));
    return joinLines(lines);
}

std::string planText(int nameForm, int s1, int s2, std::string_view g1, std::string_view g2, std::string_view score)
{
    std::string family = num(s1);
    if (nameForm > 20)
        family += "-" + num(s2);
    std::string given(g1);
    if (nameForm == 12 || nameForm == 22)
        given += "-" + std::string(g2);
    return family + "|" + given + "(" + std::string(score) + "分)";
}

std::string inputRefusal(db::Connection& code, const NamingInput& input)
{
    if (gbk::length(input.family) > FamilyMaxBytes)
        return "姓氏最多只能是两个字（如“王”“欧阳”），请重新输入!";
    std::string message = checkNameStrokes(code, "姓氏", input.family);
    if (message.empty() && input.fixedOn && !input.singleName)
        message = checkNameStrokes(code, "固定字", input.fixedChar);
    return message;
}

bool sameForPlans(const NamingInput& made, const NamingInput& now)
{
    const auto fixed = [](const NamingInput& in) { return in.fixedOn ? in.fixedChar : std::string(); };
    return made.family == now.family && made.male == now.male && made.singleName == now.singleName
        && made.fixedOn == now.fixedOn && made.fixedThird == now.fixedThird && fixed(made) == fixed(now)
        && made.minScore == now.minScore;
}

PlanList fillCodeList(db::Connection& code, const NamingInput& input)
{
    int f2 = 0, f3 = 0;
    if (input.fixedOn && !input.fixedChar.empty())
        (input.fixedThird ? f3 : f2) = strokesOn(code, input.fixedChar);

    PlanList list;
    list.nameForm = nameFormOf(input.family, input.singleName);
    int s1 = 0, s2 = 0;
    if (list.nameForm < 20) {
        s1 = strokesOn(code, input.family);
    } else {
        // Bytes 1-2 are the first character, bytes 3-4 the second.
        s1 = strokesOn(code, gbk::cut(input.family, 0, 2).text);
        s2 = strokesOn(code, gbk::cut(input.family, 2, 2).text);
    }

    db::Statement st(code, planStatement(input, list.nameForm, s1, s2, f2, f3));
    list.entries.emplace_back(AutoPlan);
    auto text = [&st](int column) { return gbk::trim(db::valueToText(st.value(column))); };
    while (st.step())
        list.entries.push_back(planText(list.nameForm, s1, s2, text(2), text(3), text(4)));
    return list;
}

PlanReading readPlan(std::string_view plan, bool singleName)
{
    // Everything after the first "|" (the whole text when there is none), at most 30 bytes.
    const std::size_t bar = plan.find('|');
    const std::string t = gbk::trim(gbk::cut(bar == std::string_view::npos ? plan : plan.substr(bar + 1), 0, 30).text);
    const std::string_view tv = t;

    PlanReading r;
    const std::size_t paren = tv.find('(');
    if (singleName) {
        r.g1 = planNumber(paren == std::string_view::npos ? std::string_view() : tv.substr(0, paren), plan);
    } else {
        const std::size_t dash = tv.find('-');
        if (dash == std::string_view::npos)
            throw PlanError("方案“" + std::string(plan) + "”读不出笔画数");
        r.g1 = planNumber(tv.substr(0, dash), plan);
        // The second count is one or two digits, so the score's "(" may follow at once.
        const std::string_view after = tv.substr(dash + 1);
        const std::string two = gbk::trim(gbk::cut(after, 0, 2).text);
        r.g2 = planNumber(two.find('(') != std::string::npos ? gbk::cut(after, 0, 1).text : two, plan);
    }
    r.score = gbk::trim(gbk::cut(paren == std::string_view::npos ? tv : tv.substr(paren), 0, 16).text);
    return r;
}

} // namespace yav::naming
