#include "app/VevizeMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("YavName"));
    QApplication::setApplicationDisplayName(QStringLiteral("云朵朵取名软件"));
    // Qt's own dialogs (save, page setup, print) speak Chinese like the rest of the program. A
    // missing translation leaves them in English; nothing else depends on it.
    QTranslator qtChinese;
    if (qtChinese.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtChinese);
    // Dates travel as "yyyy-MM-dd" texts inside the program only (see core/dates.h); the
    // desktop's own date and time settings are left alone.
    DIzoDuzede window;
    window.show();
    return app.exec();
}
