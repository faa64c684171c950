// Prints how long the birth chart takes: one whole report with all its lookups, and 10,000 charts
// (pillars, start age, hidden stems and the luck texts with their lookups). Not a test: figures only.
// Usage: bench_chart [DATA_DIR]   (the folder of the database files; the program folder by default)
#include "chart/bazi.h"
#include "chart/chartreport.h"
#include "core/datafiles.h"
#include "measure.h"

#include <cstdio>
#include <optional>
#include <string>

using namespace yav;

using bench::measure;

int main(int argc, char** argv)
{
    const db::Databases databases(startupDataFolder(argc > 1 ? argv[1] : ""));
    ChartInput in;
    in.family = "王";
    in.year = "2010";
    in.month = "12";
    in.day = "22";
    in.hour = "子 23";

    std::optional<Outcome<ChartReport>> first;
    measure("one whole report (the first of the process)", 1, [&] {
        first = BuildChartReport(databases, in);
        return *first ? (*first)->lines.size() : 0;
    });
    if (!*first) {
        std::fprintf(stderr, "bench_chart: %s\n", first->reason().text().c_str());
        return 1;
    }
    measure("whole report, 100 times", 100, [&] {
        std::size_t n = 0;
        for (int i = 0; i < 100; ++i)
            n += BuildChartReport(databases, in)->lines.size();
        return n;
    });
    // 10,000 different births: a day apart from 1990-01-01, hours and sexes varied.
    const auto tenThousandBirths = [](auto compute) {
        std::size_t n = 0;
        for (int i = 0; i < 10000; ++i) {
            const int day = 1 + i % 28, month = 1 + (i / 28) % 12, year = 1990 + i / 336;
            const auto c = compute(year, month, day, i % 24, i % 2 ? "男" : "女");
            n += c ? c->luckPillars.size() + static_cast<std::size_t>(c->startAge) : 0;
        }
        return n;
    };
    measure("ComputeBirthChart (with its 20 lookups)", 10000, [&] {
        return tenThousandBirths([&](int y, int m, int d, int h, const char* sex) {
            return ComputeBirthChart(databases, y, m, d, h, sex);
        });
    });
    measure("ComputeBirthPillars (no lookups)", 10000, [&] { return tenThousandBirths(ComputeBirthPillars); });
    return 0;
}
