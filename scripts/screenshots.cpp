// Makes the screenshots of the README and the AppStream metainfo: the main window after a naming
// run, the name analysis with its card, the poetry search, the birth-chart report, the almanac
// and the dream book, each drawn by the program's own
// windows on the real database files and saved as PNG. scripts/screenshots.sh builds and runs it
// under Xvfb, so the pictures can be made again after a change.
//
//     yav_screenshots OUTPUT_DIR [--data DIR]
#include "app/VevizeMain.h"
#include "core/datafiles.h"
#include "core/dates.h"
#include "ui_VevizeMain.h"
#include "windows/almanac/huangdao.h"
#include "windows/dreams/UntJmqs.h"
#include "windows/naming/namebook.h"
#include "windows/numerology/Unt_Main.h"
#include "windows/poetry/UntShici.h"
#include "ui_Unt_Main.h"
#include "ui_UntShici.h"
#include "windows/reference/UntNote.h"
#include "ui_UntJmqs.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <cstdio>

namespace {

// Lets the event loop run until `done` holds or the time is up.
bool waitFor(const std::function<bool()>& done, int ms = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// Lets pending layout and painting settle, then draws the window into a PNG file. A palette of
// 256 colours keeps the files small, as the windows use few colours besides the grey steps of
// their smoothed text; a window with a shaded background keeps every colour, since the palette
// would draw the shading in bands of foreign colours.
bool save(QWidget* window, const QString& path, bool shaded = false)
{
    waitFor([] { return false; }, 300);
    QImage image = window->grab().toImage();
    if (!shaded)
        image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const bool ok = image.save(path, "PNG", 9);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

template <typename W>
W* topLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<W*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("YavName"));
    QApplication::setApplicationDisplayName(QStringLiteral("云朵朵取名软件"));
    QCommandLineParser parser;
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("database folder"), QStringLiteral("DIR"));
    parser.addOption(dataOption);
    parser.addPositionalArgument(QStringLiteral("OUTPUT_DIR"), QStringLiteral("where the PNG files go"));
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: yav_screenshots OUTPUT_DIR [--data DIR]\n");
        return 2;
    }
    const QDir out(parser.positionalArguments().first());
    QDir().mkpath(out.path());
    const yav::db::Databases databases(yav::startupDataFolder(parser.value(dataOption).toStdString()));
    QTranslator qtChinese;
    if (qtChinese.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtChinese);

    bool ok = true;
    // The main window after a run for a girl of the family 林, born on a spring morning.
    DIzoDuzede window(databases, [](int) {});
    window.show();
    Ui::DIzoDuzede& u = *window.ui();
    u.Xing->setText(QStringLiteral("林"));
    u.CBsex->setCurrentIndex(1);
    u.SYear->setCurrentText(QStringLiteral("2025"));
    u.SMonth->setCurrentText(QStringLiteral("04"));
    u.Sday->setCurrentText(QStringLiteral("18"));
    u.Shour->setCurrentIndex(9);
    u.Sorcss->setText(QStringLiteral("95"));
    u.RzBitBtn1->click();
    auto* status = window.findChild<QLabel*>(QStringLiteral("RunStatus"));
    ok &= waitFor([status] { return status && status->text().startsWith(QStringLiteral("取名完成")); });
    // The shortlist in front, its first name's card in the pane on the right.
    u.ResultTabs->setCurrentWidget(u.TabJx);
    if (u.JxList->topLevelItemCount() > 0)
        u.JxList->setCurrentItem(u.JxList->topLevelItem(0));
    ok &= save(&window, out.filePath(QStringLiteral("main-window.png")));

    // The name analysis of the shortlist's first name: its card above the report.
    const auto names = std::make_shared<yav::NameBook>(databases);
    if (u.JxList->topLevelItemCount() > 0) {
        const QString given = u.JxList->topLevelItem(0)->text(0).mid(u.Xing->text().size());
        TFrmmain analysis(databases, &window, names);
        analysis.fill(QStringLiteral("林"), QStringLiteral("女"), QStringLiteral("2025"), QStringLiteral("4"),
                      QStringLiteral("18"), u.Shour->currentText(), QStringLiteral("00"), 0, given);
        analysis.show();
        ok &= save(&analysis, out.filePath(QStringLiteral("name-analysis.png")), true);
    }

    // Names from the classics for the same family, the first one's couplet shown.
    TFrmShici* poems = showShici(&window, databases, names, {});
    poems->ui()->Xing->setText(QStringLiteral("林"));
    poems->ui()->CBsex->setCurrentText(QStringLiteral("女"));
    poems->ui()->RzBitBtn1->click();
    if (QTreeWidget* found = poems->ui()->ListShici; found->topLevelItemCount() > 0)
        found->setCurrentItem(found->topLevelItem(0));
    ok &= save(poems, out.filePath(QStringLiteral("poetry-search.png")));
    poems->close();

    // The birth-chart report of the same inputs, in its text window.
    for (QAction* a : window.findChildren<QAction*>())
        if (a->objectName() == QLatin1String("RzToolButton2"))
            a->trigger();
    TFrmNote* chart = nullptr;
    ok &= waitFor([&chart] { return (chart = topLevel<TFrmNote>()) != nullptr; });
    if (chart) {
        chart->resize(760, 600);
        ok &= save(chart, out.filePath(QStringLiteral("birth-chart.png")));
        chart->close();
    }

    // The almanac on a fixed day, so that the picture does not change with the date it is made.
    const auto day = yav::parseDate("2025-04-18");
    TFormHuangdao* almanac = showHuangdao(&window, databases, day.value_or(yav::today()));
    ok &= save(almanac, out.filePath(QStringLiteral("almanac.png")));
    almanac->close();

    // The dream book filtered to the dreams of rain, the first of them opened.
    TFrmJmqs* book = showDreamBook(&window, databases);
    book->resize(800, 560);
    book->ui()->EditFilter->setText(QStringLiteral("雨"));
    QTreeWidget* tree = book->ui()->TreeDream;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* category = tree->topLevelItem(i);
        if (!category->isHidden() && category->childCount() > 0) {
            for (int j = 0; j < category->childCount(); ++j)
                if (!category->child(j)->isHidden()) {
                    tree->setCurrentItem(category->child(j));
                    break;
                }
            break;
        }
    }
    ok &= save(book, out.filePath(QStringLiteral("dream-book.png")));
    book->close();
    return ok ? 0 : 1;
}
