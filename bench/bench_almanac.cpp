// The almanac: one day's look-up (opening the file and checking its view, then on the file kept
// open as the windows keep it), a whole year's good-day search, the activity list of the search window, and
// the almanac window opening on today. Uses the database files beside it unless a folder is given;
// run it offscreen or under a display:
//   QT_QPA_PLATFORM=offscreen bench_almanac [DATA_DIR]
#include "windows/almanac/UntJiri.h"
#include "almanac/almanacday.h"
#include "windows/almanac/huangdao.h"
#include "core/database.h"
#include "core/datafiles.h"
#include "ui_huangdao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace yav;

namespace {

struct Figures {
    double median, max;
};

Figures timeRuns(int runs, const std::function<void(int)>& run)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        run(i);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

void print(const char* what, const Figures& f, const char* goal)
{
    std::printf("%-46s %9.3f %9.3f   %s\n", what, f.median, f.max, goal);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const db::Databases databases(startupDataFolder(argc > 1 ? argv[1] : ""));
    std::printf("%-46s %9s %9s   %s\n", "measure", "median ms", "max ms", "goal");

    // Days spread over the table by a prime step, so no two runs read the same page.
    const DayNumber first = toDayNumber(1901, 1, 1);
    std::size_t lines = 0;
    print("one day's look-up (open, check, statement, lines)", timeRuns(2000, [&](int i) {
              const db::Databases own = databases.fresh();
              const DayNumber day = first + (i * 7919) % 73049;
              lines += almanac::lookUpDay(own, formatDate(day), day)->lines.size();
          }), "<= 1 ms");
    print("one day's look-up, file kept open", timeRuns(2000, [&](int i) {
              const DayNumber day = first + (i * 7919) % 73049;
              lines += almanac::lookUpDay(databases, formatDate(day), day)->lines.size();
          }), "");

    std::size_t found = 0;
    for (const char* activity : {"嫁娶", "祭祀", "安床"}) {
        const std::string what = std::string("good days of a year (1950..), ") + activity;
        print(what.c_str(), timeRuns(50, [&](int i) {
                  const int year = 1950 + i;
                  found += almanac::findGoodDays(databases, activity, toDayNumber(year, 1, 1), toDayNumber(year, 12, 31))
                               ->size();
              }), "<= 50 ms");
    }
    print("activity list of the search window", timeRuns(10, [&](int) {
              found += almanac::activityList(databases.fresh())->size();
          }), "");

    // The window from its creation to today's entry on screen.
    print("almanac window opens on today", timeRuns(20, [&](int) {
              TFormHuangdao* w = showHuangdao(nullptr, databases, today());
              QCoreApplication::processEvents();
              if (w->ui()->Label1->text().isEmpty())
                  std::printf("today's entry missing\n");
              w->close();
              QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
          }), "< 100 ms");
    print("good-day search window opens", timeRuns(10, [&](int) {
              TFrmJiri* w = showJiri(nullptr, databases);
              QCoreApplication::processEvents();
              w->close();
              QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
          }), "");
    std::printf("(%zu lines, %zu days found)\n", lines, found);
    return 0;
}
