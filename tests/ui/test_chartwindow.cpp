// The birth-chart report from the main window: 八字分析 reads the inputs, fills REbazi and opens a
// text window with the report; refused inputs and a missing bone-weight table show messages.
#include "windows/reference/UntNote.h"
#include "app/VevizeMain.h"
#include "chart/chartreport.h"
#include "gui/messages.h"
#include "gui/qtext.h"
#include "support/testenv.h"
#include "ui_UntNote.h"
#include "ui_VevizeMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

using namespace yav;

class TestChartWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DIzoDuzede> m_window;

    void enter(const QString& family, int calendar, const QString& y, const QString& m, const QString& d,
               const QString& hour)
    {
        Ui::DIzoDuzede* ui = m_window->ui();
        ui->Xing->setText(family);
        ui->ComDate->setCurrentIndex(calendar);
        ui->SYear->setCurrentText(y);
        ui->SMonth->setCurrentText(m);
        ui->Sday->setCurrentText(d);
        ui->Shour->setCurrentText(hour);
        ui->CBFen->setCurrentText(QStringLiteral("05"));
    }
    void click()
    {
        auto* button = m_window->findChild<QToolButton*>(QStringLiteral("RzToolButton2"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("八字分析"));
        button->click();
    }
    static QList<TFrmNote*> noteWindows()
    {
        QList<TFrmNote*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* n = qobject_cast<TFrmNote*>(w); n && n->isVisible())
                out << n;
        return out;
    }

private slots:
    void initTestCase() { messages::setRecording(true); }
    void init()
    {
        messages::clearTaken();
        m_window = std::make_unique<DIzoDuzede>(test::fixtures());
    }
    void cleanup()
    {
        for (TFrmNote* n : noteWindows())
            delete n;
        m_window.reset();
    }

    void buttonOpensTheReport()
    {
        enter(QStringLiteral("王"), 1, QStringLiteral("2010"), QStringLiteral("11"), QStringLiteral("17"),
              QStringLiteral("子 23"));
        click();
        QCOMPARE(messages::taken(), QStringList());
        const auto notes = noteWindows();
        QCOMPARE(notes.size(), 1);
        TFrmNote* note = notes.front();
        QCOMPARE(note->windowTitle(), QStringLiteral("您的八字分析结果..."));
        ChartInput in;
        in.family = "王";
        in.calendar = 1;
        in.year = "2010";
        in.month = "11";
        in.day = "17";
        in.hour = "子 23";
        in.minute = "05";
        const QString want = joinLines(BuildChartReport(test::fixtures(), in)->lines);
        QCOMPARE(m_window->ui()->REbazi->toPlainText(), want);
        QCOMPARE(note->ui()->RzMemo1->toPlainText(), want);
        QVERIFY(want.contains(QStringLiteral("您出生公历：2010年12月22日23点05分")));
        QCOMPARE(m_window->LunarBirthYear, QStringLiteral("2010"));

        const QString shot = qEnvironmentVariable("YAV_CHART_SHOT");
        if (!shot.isEmpty()) {
            note->resize(1000, 900);
            note->ui()->RzMemo1->verticalScrollBar()->setValue(330);
            QTest::qWait(50);
            note->grab().save(shot);
        }

        // Every click opens one more window.
        click();
        QCOMPARE(noteWindows().size(), 2);
    }

    void refusedInputsChangeNothing_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("message");
        QTest::newRow("no family") << "" << 0 << "2010" << "01" << "子 0" << "info: 姓不能为空!";
        QTest::newRow("no hour") << "王" << 0 << "2010" << "01" << "" << "info: 请选择出生小时!";
        QTest::newRow("30 February") << "王" << 0 << "2010" << "30" << "子 0"
                                     << "info: 公历2010年02月30日不是有效的日期，请重新选择出生日期!";
        QTest::newRow("lunar 1900") << "王" << 1 << "1900" << "01" << "子 0"
                                    << "info: 农历1900年02月01日不存在，或不在农历1901年至2099年之间，请重新选择出生日期!";
    }
    void refusedInputsChangeNothing()
    {
        QFETCH(QString, family);
        QFETCH(int, calendar);
        QFETCH(QString, year);
        QFETCH(QString, day);
        QFETCH(QString, hour);
        QFETCH(QString, message);
        m_window->ui()->REbazi->setPlainText(QStringLiteral("earlier report"));
        m_window->LunarBirthYear = QStringLiteral("1999");
        enter(family, calendar, year, QStringLiteral("02"), day, hour);
        click();
        QCOMPARE(messages::taken(), QStringList{message});
        QCOMPARE(noteWindows().size(), 0);
        QCOMPARE(m_window->ui()->REbazi->toPlainText(), QStringLiteral("earlier report"));
        QCOMPARE(m_window->LunarBirthYear, QStringLiteral("1999"));
    }

    void missingBoneWeightTablesShowAnError()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QString::fromStdString(test::fixtureDir()) + QStringLiteral("/Tgcode.dll"),
                            dir.filePath(QStringLiteral("Tgcode.dll"))));
        m_window = std::make_unique<DIzoDuzede>(db::Databases(dir.path().toStdString()));
        messages::clearTaken(); // the window's own word on YavCode.dll, which it lacks here
        enter(QStringLiteral("王"), 0, QStringLiteral("2010"), QStringLiteral("12"), QStringLiteral("22"),
              QStringLiteral("子 23"));
        click();
        const QStringList taken = messages::taken();
        QCOMPARE(taken.size(), 1);
        QVERIFY2(taken.front().startsWith(QStringLiteral("error: 称骨数据无法读取")), qPrintable(taken.front()));
        QCOMPARE(noteWindows().size(), 0);
        const QStringList lines = m_window->ui()->REbazi->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 60);
        QCOMPARE(lines.back(), QStringLiteral("袁天罡称骨算命："));
    }

    void missingChartTablesShowAnErrorAndNoReport()
    {
        // Only the bone-weight file: the chart's own lookups would all answer empty text.
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QString::fromStdString(test::fixtureDir()) + QStringLiteral("/dream.dll"),
                            dir.filePath(QStringLiteral("dream.dll"))));
        m_window = std::make_unique<DIzoDuzede>(db::Databases(dir.path().toStdString()));
        messages::clearTaken(); // the window's own word on YavCode.dll, which it lacks here
        m_window->ui()->REbazi->setPlainText(QStringLiteral("earlier report"));
        enter(QStringLiteral("王"), 0, QStringLiteral("2010"), QStringLiteral("12"), QStringLiteral("22"),
              QStringLiteral("子 23"));
        click();
        const QStringList taken = messages::taken();
        QCOMPARE(taken.size(), 1);
        QVERIFY2(taken.front().startsWith(QStringLiteral("error: 八字数据无法读取")), qPrintable(taken.front()));
        QVERIFY(taken.front().contains(QStringLiteral("Tgcode.dll")));
        QCOMPARE(noteWindows().size(), 0);
        QCOMPARE(m_window->ui()->REbazi->toPlainText(), QStringLiteral("earlier report"));
    }
};

QTEST_MAIN(TestChartWindow)
#include "test_chartwindow.moc"
