#include "reference/reftables.h"

#include "core/gbk.h"

namespace yav::almanac {
namespace {

// One row per age from 18 to 45, one sign per lunar month: 男 'M', 女 'F'.
constexpr std::array<const char*, NanNvLastAge - NanNvFirstAge + 1> Signs = {
    "FMFMMMMMMMMM", // 18
    "MFMFFMMMMMFF", // 19
    "FMFMMMMMMFMM", // 20
    "MFFFFFFFFFFF", // 21
    "FMMFMFFMFFFF", // 22
    "MMFMMFMFMMMF", // 23
    "MFMMFMMFFFFF", // 24
    "FMMFFMFMMMMM", // 25
    "MFMFFMFMFFFF", // 26
    "FMFMFFMMMMFM", // 27
    "MFMFFFMMMMFF", // 28
    "FMFFMMMMMMMF", // 29
    "MFFFFFFFFFMM", // 30
    "MFMFFFFFFFFM", // 31
    "MFMFFFFFFFFM", // 32
    "FMFMFFFMFFFM", // 33
    "MFMFFFFFFFMM", // 34
    "MMFMFFFMFFMM", // 35
    "FMMFMFFFMMMM", // 36
    "MFMMFMFMFMFM", // 37
    "FMFMMFMFMFMF", // 38
    "MFMMMFFMFMFF", // 39
    "FMFMFMMFMFMF", // 40
    "MFMFMFMMFMFM", // 41
    "FMFMFMFMMFMF", // 42
    "MFMFMFMFMMMM", // 43
    "MMFMMMFMFMFF", // 44
    "FMMFFFMFMFMM", // 45
};

} // namespace

std::string nanNvSign(int age, int month)
{
    if (age < NanNvFirstAge || age > NanNvLastAge || month < 1 || month > 12)
        return {};
    return Signs[static_cast<std::size_t>(age - NanNvFirstAge)][month - 1] == 'M' ? "男" : "女";
}

std::size_t nanNvColumn(int month)
{
    // Every column is six bytes wide, the ages' first; the sign stands under its label's 月.
    constexpr std::size_t Column = 6;
    return Column + Column * static_cast<std::size_t>(month - 1) + 2;
}

std::vector<std::string> nanNvLines()
{
    std::vector<std::string> lines{NanNvHeading};
    for (int age = NanNvFirstAge; age <= NanNvLastAge; ++age) {
        std::string line = std::to_string(age);
        for (int month = 1; month <= 12; ++month) {
            line = gbk::padRight(line, nanNvColumn(month));
            line += nanNvSign(age, month);
        }
        lines.push_back(line);
    }
    return lines;
}

const std::array<ServiceRow, 5>& serviceRows()
{
    static const std::array<ServiceRow, 5> rows = {{
        {"起名说明:", "人工起名根据八字五行三才五格进行分析，起名时间一般为1天到5天，每个姓氏起名难易度不一样。"},
        {"经济套餐：200元", "起20个名字待选择。"},
        {"标准套餐：300元", "起25个名字待选择，5个详细名字分析。"},
        {"豪华套餐：500元", "起40个名字待选择，10个详细名字分析。"},
        {"贵族套餐：888元", "起50个名字待选择，10个详细名字分析，终身命运分析。"},
    }};
    return rows;
}

} // namespace yav::almanac
