// Prints how long the name analysis takes: one whole report (the first of the process), the same
// report 100 times, and the grids and score of 1,000 names. Not a test: figures only.
// Usage: bench_analysis [DATA_DIR]   (the folder of the database files; the program folder by default)
#include "core/datafiles.h"
#include "measure.h"
#include "numerology/analysis.h"

#include <cstdio>
#include <optional>
#include <string>

using namespace yav;

using bench::measure;

int main(int argc, char** argv)
{
    const db::Databases databases(startupDataFolder(argc > 1 ? argv[1] : ""));
    AnalysisInput in;
    in.family = "王";
    in.given = "子涵";
    in.year = "2010";
    in.month = "4";
    in.day = "21";

    std::optional<Outcome<std::vector<std::string>>> first;
    measure("one whole report (the first of the process)", 1, [&] {
        first = analyseName(databases, in);
        return *first ? (*first)->size() : 0;
    });
    if (!*first) {
        std::fprintf(stderr, "bench_analysis: %s\n", first->reason().text().c_str());
        return 1;
    }
    measure("whole report, 100 times", 100, [&] {
        std::size_t n = 0;
        for (int i = 0; i < 100; ++i)
            n += analyseName(databases, in)->size();
        return n;
    });
    static const char* const givens[] = {"子涵", "明", "安家", "思远", "雨桐", "浩然", "欣怡", "宇轩", "梓萱", "俊杰"};
    measure("scoreName (grids, talent, score), 1,000 names", 1000, [&] {
        std::size_t n = 0;
        for (int i = 0; i < 1000; ++i)
            n += static_cast<std::size_t>(scoreName(databases, i % 2 ? "王" : "欧阳", givens[i % 10], true).computed);
        return n;
    });
    return 0;
}
