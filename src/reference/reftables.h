#pragma once
// Fixed contents of the reference windows: the boy-or-girl table (生男生女表) and the offer of the
// manual naming service (人工起名服务).
#include <array>
#include <string>
#include <vector>

namespace yav::almanac {

// The table's heading line, as the window shows it.
// Columns of six bytes: the ages, then one per month with its 月 over the signs.
inline constexpr const char* NanNvHeading =
    "年龄   1月   2月   3月   4月   5月   6月   7月   8月   9月  10月  11月  12月";
inline constexpr int NanNvFirstAge = 18;
inline constexpr int NanNvLastAge = 45;
inline constexpr const char* NanNvNote =
    "说明：此表年龄为母亲虚岁年龄，月份指怀孕月份，以农历为准。遇闰月，上半月以上个月份计算，"
    "下半月以下个月份计算。";

// The sign (男 or 女) for the mother's nominal age and the lunar month of conception (1-12);
// empty outside the table.
std::string nanNvSign(int age, int month);

// The 29 text lines: the heading, then one line per age with each sign under its month label.
std::vector<std::string> nanNvLines();

// The byte column (GBK, from 0) at which the sign of a month (1-12) stands in the lines.
std::size_t nanNvColumn(int month);

struct ServiceRow {
    const char* heading;
    const char* description;
};
const std::array<ServiceRow, 5>& serviceRows();

} // namespace yav::almanac
