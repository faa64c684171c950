#include "chart/boneweight.h"

#include "chart/bazi.h"
#include "calendar/hxCalendar.h"
#include "core/gbk.h"

#include <array>
#include <optional>

namespace yav {
namespace {

struct Weights {
    double total = 0;
    std::string_view missing; // the first table without a row for its key, empty when none
};

// The four weights of year, month, day and hour, added; a key without a row counts 0 and is
// named in `missing`.
Weights addWeights(db::Connection& dream, std::string_view yearText, std::string_view monthText,
                   std::string_view dayText, std::string_view hourText)
{
    const struct {
        const char* sql;
        std::string_view key;
        std::string_view table;
    } parts[] = {
        {"select weight from chenggu1 where year = ?", yearText, "chenggu1"},
        {"select weight from chenggu2 where month2 = ?", monthText, "chenggu2"},
        {"select weight from chenggu3 where day2 = ?", dayText, "chenggu3"},
        {"select weight from chenggu4 where time = ?", hourText, "chenggu4"},
    };
    Weights w;
    for (const auto& p : parts) {
        db::Statement& st = dream.cached(p.sql);
        st.bind(1, p.key);
        if (st.step())
            w.total += db::valueToReal(st.value(0));
        else if (w.missing.empty())
            w.missing = p.table;
        st.reset();
    }
    return w;
}

// The three lines of a key, or nothing when table chenggu has no row for it.
std::optional<std::array<std::string, 3>> verseLines(db::Connection& dream, const std::string& key)
{
    db::Statement& st = dream.cached("select content, content2 from chenggu where weight = ?");
    st.bind(1, key);
    if (!st.step()) {
        st.reset();
        return std::nullopt;
    }
    std::array<std::string, 3> lines;
    if (key.size() > 1 && key[1] == '0')
        lines[0] = "你的骨重为：" + key.substr(0, 1) + "两";
    else
        lines[0] = "你的骨重为：" + key.substr(0, 1) + "两" + key.substr(1, 1) + "钱";
    lines[1] = "骨重诗评：" + gbk::trim(db::valueToText(st.value(0)));
    lines[2] = "骨重解评：" + gbk::trim(db::valueToText(st.value(1)));
    st.reset();
    return lines;
}

} // namespace

std::string BoneWeightKey(double total)
{
    const std::string text = shortestNumber(total);
    if (text.size() == 1)
        return text + "0";
    if (text.size() < 3)
        return text; // not reached by sums of 两 and 钱
    return text.substr(0, 1) + text.substr(2, 1);
}

std::string BoneWeightLine(const db::Databases& databases, std::string_view yearText, std::string_view monthText,
                           std::string_view dayText, std::string_view hourText, int mode)
{
    // A missing file, table or column throws here and ends the reading.
    db::Connection& dream = *databases.require(BoneTables);
    const Weights w = addWeights(dream, yearText, monthText, dayText, hourText);
    const auto lines = verseLines(dream, BoneWeightKey(w.total));
    if (!lines || mode < 0 || mode > 2)
        return {};
    return (*lines)[static_cast<std::size_t>(mode)];
}

Outcome<std::vector<std::string>> boneWeightReading(const db::Databases& databases, int lunarYear, int month, int day,
                                                    int hour)
{
    // The weights are keyed by the month's number, so a day of the leap month counts as well.
    if (!IsValidLunarDate({lunarYear, month, day, false}) && !IsValidLunarDate({lunarYear, month, day, true}))
        return refused("农历" + std::to_string(lunarYear) + "年" + std::to_string(month) + "月" + std::to_string(day)
                       + "日不存在，或不在农历1901年至2099年之间，请重新输入农历出生日期!");
    if (hour < 0 || hour > 23)
        return refused("出生小时“" + std::to_string(hour) + "”不在0至23点之间，请重新输入出生小时!");
    return catchDatabase([&]() -> Outcome<std::vector<std::string>> {
        db::Connection& dream = *databases.require(BoneTables);
        const Weights w = addWeights(dream, std::to_string(lunarYear), std::to_string(month), std::to_string(day),
                                     std::to_string(hour));
        // A weight that is not there would be counted as nothing and key another verse.
        if (!w.missing.empty())
            return noAnswer("称骨数据不全（表" + std::string(w.missing) + "缺少这个出生时间的骨重），无法称骨");
        const auto lines = verseLines(dream, BoneWeightKey(w.total));
        if (!lines)
            return noAnswer("称骨数据中没有" + BoneWeightKey(w.total) + "这个骨重的诗评，无法称骨");
        return std::vector<std::string>(lines->begin(), lines->end());
    });
}

} // namespace yav
