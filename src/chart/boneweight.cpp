#include "chart/boneweight.h"

#include "chart/bazi.h"
#include "chart/chartlookups.h"
#include "core/database.h"
#include "core/datafiles.h"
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

std::string BoneWeightLine(std::string_view yearText, std::string_view monthText, std::string_view dayText,
                           std::string_view hourText, int mode)
{
    db::Query q = chartQuery(ConnStrDream());
    double total = 0;
    const struct {
        const char* sql;
        std::string_view key;
    } parts[] = {
        {"Select weight from chenggu1 where year =", yearText},
        {"Select weight from chenggu2 where month2 =", monthText},
        {"Select weight from chenggu3 where day2 =", dayText},
        {"Select weight from chenggu4 where time =", hourText},
    };
    for (const auto& p : parts) {
        q.close();
        q.setSql(p.sql + db::quote(p.key));
        q.open(); // a missing file or table throws and ends the reading
        if (!q.isEmpty()) {
            q.first();
            total += q.real(0);
        }
    }
    const std::string key = BoneWeightKey(total);
    q.close();
    q.setSql("Select content,content2 from chenggu where weight =" + db::quote(key));
    q.open();
    if (q.isEmpty())
        return {};
    q.first();
    switch (mode) {
    case 0:
        if (key.size() > 1 && key[1] == '0')
            return "你的骨重为：" + key.substr(0, 1) + "两";
        return "你的骨重为：" + key.substr(0, 1) + "两" + key.substr(1, 1) + "钱";
    case 1:
        return "骨重诗评：" + gbk::trim(q.text(0));
    case 2:
        return "骨重解评：" + gbk::trim(q.text(1));
    default:
        return {};
    }
}

} // namespace yav
