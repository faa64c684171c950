// The window 诗词取名: from the click on 查找 until the list is filled and the first row's poem and
// card are shown, the first time (the check's data, the poems and the pool read on the way) and
// again, for a few families and books. Run it under a display, Xvfb or QT_QPA_PLATFORM=offscreen;
// it uses the database files beside it unless a folder is given:
//   bench_shici_window [DATA_DIR]
#include "core/datafiles.h"
#include "gui/messages.h"
#include "ui_UntShici.h"
#include "windows/poetry/UntShici.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    yav::messages::setRecording(true);
    const std::string folder = argc > 1 ? argv[1] : yav::programFolder();
    TFrmShici window{yav::db::Databases(folder), nullptr};
    window.show();
    QApplication::processEvents();
    auto& u = *window.ui();
    struct Case {
        const char* family;
        int sex;        // 男, 女, 不限
        bool lunyu;     // 论语 ticked as well
    };
    const Case cases[] = {{"王", 0, false}, {"王", 0, false}, {"李", 2, true}, {"欧阳", 1, false}, {"张", 0, true}};
    for (const Case& c : cases) {
        u.Xing->setText(QString::fromUtf8(c.family));
        u.CBsex->setCurrentIndex(c.sex);
        u.CLBooks->item(4)->setCheckState(c.lunyu ? Qt::Checked : Qt::Unchecked);
        QElapsedTimer t;
        t.start();
        u.RzBitBtn1->click();
        QApplication::processEvents(); // the list painted
        std::printf("%s %s%s: %d names in %.1f ms\n", c.family, u.CBsex->currentText().toUtf8().constData(),
                    c.lunyu ? " with 论语" : "", u.ListShici->topLevelItemCount(), t.nsecsElapsed() / 1e6);
    }
    for (const QString& m : yav::messages::taken())
        std::printf("message: %s\n", m.toUtf8().constData());
    return 0;
}
