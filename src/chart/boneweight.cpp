#include "chart/boneweight.h"

#include "chart/bazi.h"
#include "core/gbk.h"

namespace yav {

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
    double total = 0;
    const struct {
        const char* sql;
        std::string_view key;
    } parts[] = {
        {"select weight from chenggu1 where year = ?", yearText},
        {"select weight from chenggu2 where month2 = ?", monthText},
        {"select weight from chenggu3 where day2 = ?", dayText},
        {"select weight from chenggu4 where time = ?", hourText},
    };
    for (const auto& p : parts) {
        db::Statement& st = dream.cached(p.sql);
        st.bind(1, p.key);
        if (st.step())
            total += db::valueToReal(st.value(0));
        st.reset();
    }
    const std::string key = BoneWeightKey(total);
    db::Statement& st = dream.cached("select content, content2 from chenggu where weight = ?");
    st.bind(1, key);
    if (!st.step())
        return {};
    std::string line;
    switch (mode) {
    case 0:
        if (key.size() > 1 && key[1] == '0')
            line = "你的骨重为：" + key.substr(0, 1) + "两";
        else
            line = "你的骨重为：" + key.substr(0, 1) + "两" + key.substr(1, 1) + "钱";
        break;
    case 1:
        line = "骨重诗评：" + gbk::trim(db::valueToText(st.value(0)));
        break;
    case 2:
        line = "骨重解评：" + gbk::trim(db::valueToText(st.value(1)));
        break;
    default:
        break;
    }
    st.reset();
    return line;
}

} // namespace yav
