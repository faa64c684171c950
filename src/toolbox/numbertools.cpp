#include "toolbox/numbertools.h"

#include "core/gbk.h"
#include "toolbox/numberreading.h"

#include <algorithm>

namespace yav {
namespace {

constexpr NumberToolTexts MobileTexts{"手机号码测算", "输入号码：", "手机号码是：", "请输入11位手机号码！", 11};
constexpr NumberToolTexts QQTexts{"QQ号码测试", "QQ号码：", "QQ号码是：", "请输入你的QQ号码！", 18};
constexpr NumberToolTexts AnyTexts{"任意号码分析", "任意号码：", "输入号码是：", "请输入你的号码！", 18};

// A number pasted into the field may hold what the key filter keeps out.
constexpr std::string_view NotDigitsMessage = "号码只能由数字组成，请重新输入！";

bool allDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string tooLongMessage(int maxLength) { return "号码最多" + std::to_string(maxLength) + "位，请重新输入！"; }

Outcome<NumberResult> readMobile(const db::Databases& databases, NumberResult r)
{
    const auto key = shoujiinfostr(r.number);
    if (!key)
        return refused(std::string(MobileTexts.emptyMessage));
    try {
        db::Statement& st = databases.require(ShoujiTable)->cached("select title,jx,content from shouji where num = ?");
        st.bind(1, *key);
        if (st.step()) {
            r.state = gbk::trim(db::valueToText(st.value(0)));
            r.luck = gbk::trim(db::valueToText(st.value(1)));
            r.detail = gbk::trim(db::valueToText(st.value(2)));
            st.reset();
        } else {
            r.noReading = "手机号码数据中没有这个号码的读解（表shouji缺少第" + *key + "号）";
        }
    } catch (const db::Error& e) {
        return reasonOf(e, "读取手机号码数据时出错");
    }
    return r;
}

Outcome<NumberResult> readFromTable(NumberResult r)
{
    const auto reading = NumberReading(r.number);
    if (!reading)
        return refused(std::string(NotDigitsMessage));
    // verse|luck word|personality; the refusal text has no bar and goes whole into the detail.
    const std::size_t bar1 = reading->find('|');
    if (bar1 == std::string::npos) {
        r.detail = *reading;
        r.noReading = *reading;
        return r;
    }
    r.state = reading->substr(0, bar1);
    const std::size_t bar2 = reading->find('|', bar1 + 1);
    if (bar2 == std::string::npos) {
        r.luck = reading->substr(bar1 + 1);
        return r;
    }
    r.luck = reading->substr(bar1 + 1, bar2 - bar1 - 1);
    r.detail = reading->substr(bar2 + 1);
    return r;
}

} // namespace

const NumberToolTexts& numberToolTexts(NumberTool tool)
{
    switch (tool) {
    case NumberTool::Mobile:
        return MobileTexts;
    case NumberTool::QQ:
        return QQTexts;
    case NumberTool::Any:
        break;
    }
    return AnyTexts;
}

std::optional<std::string> shoujiinfostr(std::string_view number)
{
    if (number.size() < 8)
        return std::nullopt;
    const std::string_view tail = number.substr(7, 4);
    if (!allDigits(tail))
        return std::nullopt;
    int v = 0; // at most 9999
    for (char c : tail)
        v = v * 10 + (c - '0');
    return std::to_string(v % 80);
}

Outcome<NumberResult> readNumber(const db::Databases& databases, NumberTool tool, std::string_view text)
{
    const NumberToolTexts& t = numberToolTexts(tool);
    NumberResult r;
    r.number = gbk::trim(text);
    if (r.number.empty())
        return refused(std::string(t.emptyMessage));
    // The field holds at most maxLength characters; a longer text can only come from elsewhere.
    // A QQ or any number may carry a sign (a negative one is refused by the reading itself).
    std::string_view digits = r.number;
    if (tool != NumberTool::Mobile && (digits[0] == '-' || digits[0] == '+'))
        digits.remove_prefix(1);
    if (!allDigits(digits))
        return refused(std::string(NotDigitsMessage));
    if (r.number.size() > static_cast<std::size_t>(t.maxLength))
        return refused(tooLongMessage(t.maxLength));
    if (tool == NumberTool::Mobile)
        return readMobile(databases, std::move(r));
    return readFromTable(std::move(r));
}

std::vector<std::string> numberResultLines(NumberTool tool, const NumberResult& r)
{
    return {std::string(numberToolTexts(tool).numberCaption) + r.number, std::string(StateCaption) + r.state,
            std::string(LuckCaption) + r.luck, std::string(DetailCaption) + r.detail};
}

} // namespace yav
