#include "numerology/talent.h"

#include "core/gbk.h"

namespace yav {

double TalentGradePoints(long long grade)
{
    static constexpr double points[7] = {20, 18, 16, 15, 14, 13, 12};
    return grade >= 1 && grade <= 7 ? points[grade - 1] : -1;
}

double TalentScore(const db::Databases& databases, std::string_view title)
{
    db::Statement& st = databases.require(GradeTable)->cached("select djc from sancai where title = ?");
    st.bind(1, title);
    if (!st.step())
        return -1;
    const double points = TalentGradePoints(db::valueToInteger(st.value(0)));
    st.reset();
    return points;
}

std::vector<std::string> TalentSection(const db::Databases& databases, std::string_view title)
{
    db::Statement& st = databases.require(TalentReadingTable)
                            ->cached("select yy, jcy, jx1, cgy, jx2, rjgx, jx3, xg from sancai2009 where title = ? limit 1");
    st.bind(1, title);
    if (!st.step())
        return {};
    auto field = [&st](int column) { return gbk::trim(db::valueToText(st.value(column))); };
    const std::string t(title);
    std::vector<std::string> lines = {
        std::string(ReportSeparator),
        "【三才数理分析】：您的姓名三才配置为：" + t + "。它具有如下数理诱导力，据此会对人生产生一定的影响。",
        field(0),
        "【对基础运的影响】：" + field(1) + field(2),
        "【对成功运的影响】：" + field(3) + field(4),
        "【对人际关系的影响】：" + field(5) + field(6),
        "【对性格的影响】：" + field(7),
    };
    st.reset();
    return lines;
}

} // namespace yav
