#include "app/VevizeMain.h"
#include "core/datafiles.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("YavName"));
    QApplication::setApplicationDisplayName(QStringLiteral("云朵朵取名软件"));
    QApplication::setApplicationVersion(QStringLiteral(YAV_VERSION));
    // The program's icon (also installed for the desktop entry), and the entry's name, by which
    // a Wayland desktop matches the window to its menu entry and icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/yavname.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("yavname"));

    // The database files are found beside the program or in ../share/yavname; --data names
    // another folder, as the command-line tool's option does.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("云朵朵取名软件"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("读取数据库文件的文件夹。"),
                                        QStringLiteral("DIR"));
    parser.addOption(dataOption);
    parser.process(app);
    // The data folder is read here, once; every window gets its files from the main window.
    const yav::db::Databases databases(yav::startupDataFolder(parser.value(dataOption).toStdString()));

    // Qt's own dialogs (save, page setup, print) speak Chinese like the rest of the program. A
    // missing translation leaves them in English; nothing else depends on it.
    QTranslator qtChinese;
    if (qtChinese.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtChinese);
    // Dates travel as "yyyy-MM-dd" texts inside the program only (see core/dates.h); the
    // desktop's own date and time settings are left alone.
    DIzoDuzede window(databases);
    window.show();
    return app.exec();
}
