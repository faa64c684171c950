// The dream book's speed: a partial title search for a common character over the whole book, with
// every match unscrambled (the dream window's "查找" and `yavname-cli dream`), and the browser's
// filter as the user types, one character at a time. Uses the database files beside it unless a
// folder is given; runs offscreen when no display is set:
//   bench_dreams [DATA_DIR]
#include "windows/dreams/UntJmqs.h"
#include "dreams/dreams.h"
#include "core/datafiles.h"
#include "ui_UntJmqs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace yav;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const db::Databases databases(startupDataFolder(argc > 1 ? argv[1] : ""));

    std::printf("partial search with unscrambling, median of 50 (on the window's open file):\n");
    for (const char* text : {"水", "人", "梦见", "蛇"}) {
        std::vector<double> ms;
        int rows = 0;
        std::size_t lines = 0;
        for (int i = 0; i < 50; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            const auto r = dreams::search(databases, text, dreams::SearchMode::Partial).value();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            rows = r.rows;
            lines = r.lines.size();
        }
        std::printf("  %-6s %4d matches, %5zu lines: %7.3f ms (max %.3f)\n", text, rows, lines, median(ms),
                    *std::max_element(ms.begin(), ms.end()));
    }

    QElapsedTimer open;
    open.start();
    TFrmJmqs book(databases);
    book.show();
    app.processEvents();
    std::printf("browser opens with the whole book: %.1f ms\n", static_cast<double>(open.nsecsElapsed()) / 1e6);

    auto* edit = book.ui()->EditFilter;
    std::printf("browser filter per keystroke (typing, then deleting back to empty), median of 20 rounds:\n");
    for (const char* word : {"梦见蛇咬", "水", "人", "掉牙"}) {
        const QString typed = QString::fromUtf8(word);
        std::vector<double> ms;
        for (int round = 0; round < 20; ++round) {
            edit->clear();
            for (int i = 0; i < typed.size(); ++i) {
                QElapsedTimer t;
                t.start();
                edit->insert(typed.mid(i, 1));
                app.processEvents();
                ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            }
            for (int i = 0; i < typed.size(); ++i) {
                QElapsedTimer t;
                t.start();
                edit->backspace();
                app.processEvents();
                ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            }
        }
        std::printf("  %-6s median %.3f ms, max %.3f ms, %zu titles left when empty again\n", word, median(ms),
                    *std::max_element(ms.begin(), ms.end()), book.visibleTitles().size());
    }
    return 0;
}
