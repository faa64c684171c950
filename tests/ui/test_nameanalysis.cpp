/*
 * Tests the name-analysis window TFrmmain: its controls and defaults, fill() followed by show()
 * producing the report, input checks that leave the last report and card in place, and the save,
 * print and PDF export paths. Each test gets a new window on the fixture databases. cleanup also
 * removes the save-dialog and printer overrides, so one test's answers do not reach the next.
 * ShowNameAnalysis runs the window modally, so a zero-delay timer queued before the call reads the
 * open window and closes it. Messages are recorded, and most checks compare taken() exactly.
 */
#include "gui/messages.h"
#include "gui/printtext.h"
#include "gui/savetext.h"
#include "windows/numerology/Unt_Main.h"
#include "support/testenv.h"
#include "ui_Unt_Main.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <tuple>

#include <filesystem>

using namespace yav;

class TestNameAnalysis : public QObject {
    Q_OBJECT

private:
    // Rebuilt in every init; databaseErrorIsShown replaces it with a window on a missing data
    // folder.
    std::unique_ptr<TFrmmain> m_window;

    Ui::TFrmmain& u() { return *m_window->ui(); }
    // The report is the memo's plain text, and tests split it on '\n' to check individual lines.
    QString report() { return u().RzMemo1->toPlainText(); }
    void fillDefaults(const QString& family, const QString& given)
    {
        // Male, solar calendar (index 0), born on 2000-02-05 at 巳 10 and minute 05.
        m_window->fill(family, QStringLiteral("男"), QStringLiteral("2000"), QStringLiteral("02"), QStringLiteral("05"),
                       QStringLiteral("巳 10"), QStringLiteral("05"), 0, given);
    }
    static QString ageLine(const QString& name, int birthYear)
    {
        // The age is the clock's current year minus the birth year, with the month and day
        // ignored, so the expected line matches whatever year the test runs.
        return name + QStringLiteral(",您今年:") + QString::number(QDate::currentDate().year() - birthYear) + QStringLiteral("岁");
    }

private slots:
    void initTestCase() { messages::setRecording(true); }
    void init()
    {
        messages::clearTaken();
        // Unlike the main window, this window takes no exit callback.
        m_window = std::make_unique<TFrmmain>(test::fixtures());
    }
    void cleanup()
    {
        m_window.reset();
        setSaveDialogAnswer(nullptr);
        setDefaultPrinterOverride(nullptr);
    }

    void controlsAndDefaults()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("姓名分析"));
        QCOMPARE(u().Sex->currentText(), QStringLiteral("男"));
        QCOMPARE(u().Sex->count(), 2);
        QVERIFY(!u().Sex->isEditable()); // a choice, not a text
        QCOMPARE(u().ComDate->currentIndex(), 0);
        QCOMPARE(u().ComDate->itemText(1), QStringLiteral("农历"));
        QCOMPARE(u().SYear->currentText(), QStringLiteral("1980"));
        QCOMPARE(u().SYear->count(), 141);
        // The defaults are unpadded ("1"), while values passed to fill() such as "02" are shown
        // exactly as given.
        QCOMPARE(u().SMonth->currentText(), QStringLiteral("1"));
        QCOMPARE(u().SMonth->itemText(11), QStringLiteral("12"));
        QCOMPARE(u().Sday->currentText(), QStringLiteral("1"));
        QCOMPARE(u().Sday->count(), 31);
        QCOMPARE(u().Shour->currentText(), QStringLiteral("子 0"));
        QCOMPARE(u().Shour->itemText(23), QStringLiteral("子 23"));
        QCOMPARE(u().RzComboBox8->currentText(), QStringLiteral("0"));
        QCOMPARE(u().RzComboBox8->itemText(59), QStringLiteral("59"));
        QCOMPARE(u().RzButton1->text(), QStringLiteral("姓名分析"));
        QCOMPARE(u().RzBitBtnprint->text(), QStringLiteral("打印"));
        QCOMPARE(u().BitBtnsave->text(), QStringLiteral("保存"));
        QCOMPARE(u().RzBitBtn4->text(), QStringLiteral("退出"));
        QCOMPARE(u().Label20->text(), QStringLiteral("请填写姓名和生日信息，最后点姓名分析测算！"));
        QVERIFY(u().RzMemo1->isReadOnly());
        QVERIFY(report().isEmpty());
        // Four GBK bytes per name: two Chinese characters, or four letters.
        for (QLineEdit* e : {u().NameA, u().NameB}) {
            e->insert(QStringLiteral("欧阳"));
            e->insert(QStringLiteral("明"));
            QCOMPARE(e->text(), QStringLiteral("欧阳"));
            e->clear();
            // The fifth letter would be a fifth byte, so it is refused.
            QTest::keyClicks(e, QStringLiteral("abcde"));
            QCOMPARE(e->text(), QStringLiteral("abcd"));
        }
    }

    void fillAndAnalyseOnShow_data()
    {
        // Sex passed, calendar index, and the sex and calendar expected on screen; any sex other
        // than 男 or 女, empty included, is shown as 女.
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("calendar");
        QTest::addColumn<QString>("sexShown");
        QTest::addColumn<int>("calendarShown");
        QTest::newRow("男 solar") << "男" << 0 << "男" << 0;
        QTest::newRow("女 lunar") << "女" << 1 << "女" << 1;
        QTest::newRow("empty sex") << "" << 0 << "女" << 0;
        QTest::newRow("other sex") << "M" << 0 << "女" << 0;
    }
    void fillAndAnalyseOnShow()
    {
        QFETCH(QString, sex);
        QFETCH(int, calendar);
        QFETCH(QString, sexShown);
        QFETCH(int, calendarShown);
        m_window->fill(QStringLiteral("王"), sex, QStringLiteral("2023"), QStringLiteral("02"), QStringLiteral("01"),
                       QStringLiteral("亥 22"), QStringLiteral("07"), calendar, QStringLiteral("安家"));
        // fill() only sets the fields, and the report stays empty until show() computes it.
        QCOMPARE(u().Sex->currentText(), sexShown);
        QCOMPARE(u().ComDate->currentIndex(), calendarShown);
        QCOMPARE(u().SMonth->currentText(), QStringLiteral("02"));
        QCOMPARE(u().Shour->currentText(), QStringLiteral("亥 22"));
        QVERIFY(report().isEmpty());
        m_window->show();
        const QStringList lines = report().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), ageLine(QStringLiteral("王安家"), 2023));
        // A lunar 2023 二月初一 is the solar 2023-02-20.
        QCOMPARE(lines.value(1), calendar ? QStringLiteral("您出生公历: 2023年02月20日22点07分")
                                          : QStringLiteral("您出生公历: 2023年02月01日22点07分"));
        QCOMPARE(lines.value(5), QStringLiteral("综合评分: 95分"));
        QCOMPARE(lines.size(), 40);
        // After show, focus is on the family-name field.
        QCOMPARE(m_window->focusWidget(), u().NameA);
        QVERIFY(messages::taken().isEmpty());
    }

    // ShowNameAnalysis as the main window calls it: a double click on 欧阳明轩(95分) with 欧阳 in
    // the family field hands over 明轩, and the report is there as soon as the window opens.
    void handOffFromTheHighScoreList()
    {
        // The same stripping as a double click in the main window's list: family prefix and score
        // suffix removed.
        const QString given = handOffGivenName(QStringLiteral("欧阳明轩(95分)"), QStringLiteral("欧阳"));
        QCOMPARE(given, QStringLiteral("明轩"));
        QString seenGiven, seenReport;
        QWidget* seenFocus = nullptr;
        // Runs inside the modal loop that ShowNameAnalysis starts; clicking the exit button closes
        // the window so that the call returns.
        QTimer::singleShot(0, this, [&] {
            auto* w = qobject_cast<TFrmmain*>(QApplication::activeModalWidget());
            QVERIFY(w);
            seenGiven = w->ui()->NameB->text();
            seenReport = w->ui()->RzMemo1->toPlainText();
            seenFocus = w->focusWidget() == w->ui()->NameA ? w->ui()->NameA : nullptr;
            w->ui()->RzBitBtn4->click();
        });
        ShowNameAnalysis(nullptr, test::fixtures(), QStringLiteral("欧阳"), QStringLiteral("男"), QStringLiteral("2010"), QStringLiteral("01"),
                         QStringLiteral("01"), QStringLiteral("子 0"), QStringLiteral("01"), 0, given);
        QCOMPARE(seenGiven, QStringLiteral("明轩"));
        // Hour 0 is written unpadded as 0点, while minute 01 keeps its padding.
        QVERIFY(seenReport.startsWith(ageLine(QStringLiteral("欧阳明轩"), 2010) + QStringLiteral("\n您出生公历: 2010年01月01日0点01分\n")));
        QVERIFY(seenFocus);
    }

    // "名字详解" hands over no given name: the window waits for one.
    void openWithoutGivenName()
    {
        QString seenFamily, seenReport, seenYear;
        bool focused = false;
        QTimer::singleShot(0, this, [&] {
            auto* w = qobject_cast<TFrmmain*>(QApplication::activeModalWidget());
            QVERIFY(w);
            seenFamily = w->ui()->NameA->text();
            seenYear = w->ui()->SYear->currentText();
            seenReport = w->ui()->RzMemo1->toPlainText();
            focused = w->focusWidget() == w->ui()->NameA;
            w->close();
        });
        // An empty given name leaves the report empty and shows no message; only the family name
        // and birth fields are filled.
        ShowNameAnalysis(nullptr, test::fixtures(), QStringLiteral("王"), QStringLiteral("男"), QStringLiteral("2010"), QStringLiteral("01"),
                         QStringLiteral("01"), QStringLiteral("子 0"), QStringLiteral("01"), 0, QString());
        QCOMPARE(seenFamily, QStringLiteral("王"));
        QCOMPARE(seenYear, QStringLiteral("2010"));
        QVERIFY(seenReport.isEmpty());
        QVERIFY(focused);
        QVERIFY(messages::taken().isEmpty());
    }

    void wrongInputIsToldAndTheReportStays()
    {
        fillDefaults(QStringLiteral("王"), QStringLiteral("安家"));
        u().RzButton1->click();
        // The baseline report that every refused input below must leave unchanged.
        const QString first = report();
        QVERIFY(first.startsWith(ageLine(QStringLiteral("王安家"), 2000)));

        struct Step {
            QComboBox* box;
            QString text;
            QString message;
        };
        // Each step pairs a combo box, a bad value and the exact message that value must produce.
        const Step steps[] = {
            {u().Sday, QStringLiteral("30"), QStringLiteral("info: 公历2000年02月30日不是有效的日期，请重新选择出生日期!")},
            {u().Shour, QStringLiteral(" "), QStringLiteral("info: 请选择出生小时!")},
            {u().RzComboBox8, QStringLiteral("99"), QStringLiteral("info: 出生分钟“99”不对，请选择00至59之间的分钟!")},
        };
        // Each bad value is tried alone and restored afterwards, so the next step fails only on
        // its own field.
        for (const auto& s : steps) {
            const QString before = s.box->currentText();
            s.box->setCurrentText(s.text);
            messages::clearTaken();
            u().RzButton1->click();
            QCOMPARE(messages::taken(), QStringList{s.message});
            QCOMPARE(report(), first);
            s.box->setCurrentText(before);
        }
        // A name is scored only when every character has a stroke count.
        for (const auto& [family, given, named] :
             {std::tuple{"a", "子涵", "姓氏中的“a”"}, std::tuple{"王", "明'", "名字中的“'”"}}) {
            u().NameA->setText(QString::fromUtf8(family));
            u().NameB->setText(QString::fromUtf8(given));
            messages::clearTaken();
            u().RzButton1->click();
            QCOMPARE(messages::taken().size(), 1);
            QVERIFY2(messages::taken().first().startsWith(QStringLiteral("info: ") + QString::fromUtf8(named)), named);
            QCOMPARE(report(), first);
        }
        u().NameA->setText(QStringLiteral("王"));
        u().NameB->clear();
        messages::clearTaken();
        // An empty given name is reported on its own. Clearing the family name as well gives the
        // family message, so the family check comes first.
        u().RzButton1->click();
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 名不能为空!")});
        u().NameA->clear();
        messages::clearTaken();
        u().RzButton1->click();
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 姓不能为空!")});

        // A lunar entry outside the calendar's years is told as well.
        fillDefaults(QStringLiteral("王"), QStringLiteral("明"));
        u().ComDate->setCurrentIndex(1);
        u().SYear->setCurrentText(QStringLiteral("1900"));
        messages::clearTaken();
        u().RzButton1->click();
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().contains(QStringLiteral("1901年至2099年")));
        QCOMPARE(report(), first);

        // Another name replaces the report.
        u().ComDate->setCurrentIndex(0);
        u().SYear->setCurrentText(QStringLiteral("2000"));
        u().RzButton1->click();
        QVERIFY(report().startsWith(ageLine(QStringLiteral("王明"), 2000)));
    }

    // The card stands above the report: what yavname-cli explain prints for the name, kept with the
    // report when an input is refused and replaced with it.
    void cardAboveTheReport()
    {
        // Runs the command-line tool on the fixture data for a male name, waits up to 30 s and
        // returns its trimmed standard output.
        const auto explain = [](const QString& family, const QString& given) {
            QProcess p;
            p.start(QString::fromStdString(test::dataDir()) + QStringLiteral("/yavname-cli"),
                    {QStringLiteral("--data"), QString::fromStdString(test::fixtureDir()), QStringLiteral("explain"), family,
                     given, QStringLiteral("--sex"), QStringLiteral("男")});
            p.waitForFinished(30000);
            return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        };
        QVERIFY(u().CardText->isReadOnly());
        fillDefaults(QStringLiteral("王"), QStringLiteral("安家"));
        m_window->show();
        const QString card = u().CardText->toPlainText();
        // The card starts with the full name, followed by a pinyin line.
        QVERIFY2(card.startsWith(QStringLiteral("王安家\n拼音：")), qPrintable(card));
        QCOMPARE(card, explain(QStringLiteral("王"), QStringLiteral("安家")));
        QCOMPARE(report().split(QLatin1Char('\n')).size(), 40);

        // The refused day 30 leaves the card as it was. The valid day with the new given name then
        // replaces the card with the tool's output for 王明.
        u().Sday->setCurrentText(QStringLiteral("30"));
        u().RzButton1->click();
        QCOMPARE(u().CardText->toPlainText(), card);
        u().Sday->setCurrentText(QStringLiteral("05"));
        u().NameB->setText(QStringLiteral("明"));
        u().RzButton1->click();
        QCOMPARE(u().CardText->toPlainText(), explain(QStringLiteral("王"), QStringLiteral("明")));
        QCOMPARE(messages::taken().size(), 1); // the refused day only
    }

    void databaseErrorIsShown()
    {
        // The folder does not exist, so clicking the button gives one error naming the library
        // file, an empty report and an empty card.
        m_window = std::make_unique<TFrmmain>(db::Databases("/nonexistent"));
        fillDefaults(QStringLiteral("王"), QStringLiteral("安家"));
        u().RzButton1->click();
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().startsWith(QStringLiteral("error: 读取姓名数据时出错")));
        QVERIFY(messages::taken().first().contains(QStringLiteral("YavCode.dll")));
        QCOMPARE(report(), QString()); // nothing is scored from zero strokes
        QVERIFY(u().CardText->toPlainText().isEmpty());
    }

    void saveTheReport()
    {
        QTemporaryDir dir;
        QStringList proposals;
        QString chosen = dir.filePath(QStringLiteral("报告"));
        // Records the name the window proposes and answers with the chosen path, without opening a
        // dialog.
        setSaveDialogAnswer([&](const QString& proposed) -> std::optional<QString> {
            proposals << proposed;
            return chosen;
        });
        u().BitBtnsave->click(); // nothing to save yet
        QVERIFY(proposals.isEmpty());
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 还没有可以保存的内容。")});
        messages::clearTaken();

        // Spaces around the family name are dropped: the proposal is 王安家.
        fillDefaults(QStringLiteral(" 王 "), QStringLiteral("安家"));
        u().RzButton1->click();
        u().BitBtnsave->click();
        QCOMPARE(proposals, QStringList{QStringLiteral("王安家")});
        // The window adds .txt to the chosen path and writes the report in GBK, ending each of the
        // forty lines with CRLF.
        QFile f(chosen + QStringLiteral(".txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xCD\xF5\xB0\xB2\xBC\xD2,")); // 王安家, in GBK
        QCOMPARE(bytes.count("\r\n"), 40);
        QVERIFY(bytes.endsWith("-->\r\n"));

        // A failed write is told.
        chosen = dir.filePath(QStringLiteral("missing/报告"));
        messages::clearTaken();
        u().BitBtnsave->click();
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().startsWith(QStringLiteral("info: 文件保存失败")));
    }

    void printTheReport()
    {
        // An empty default printer name means no printer is available.
        setDefaultPrinterOverride([] { return QString(); });
        u().RzBitBtnprint->click(); // empty report: nothing to print
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 还没有可以打印的内容。")});
        messages::clearTaken();
        fillDefaults(QStringLiteral("王"), QStringLiteral("安家"));
        u().RzButton1->click();
        // With a report present, the one message that results is about the missing printer.
        u().RzBitBtnprint->click();
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().contains(QStringLiteral("打印机")));
    }

    // Without a printer the report can be kept as a PDF: the print's A4 pages, in the file the
    // user names, proposed after the name analysed.
    void exportTheReportAsPdf()
    {
        QTemporaryDir dir;
        QStringList proposals;
        setSaveDialogAnswer([&](const QString& proposed) -> std::optional<QString> {
            proposals << proposed;
            return dir.filePath(QStringLiteral("报告"));
        });
        u().RzBitBtnpdf->click();
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 还没有可以导出的内容。")});
        QVERIFY(proposals.isEmpty());

        fillDefaults(QStringLiteral("王"), QStringLiteral("安家"));
        u().RzButton1->click();
        u().RzBitBtnpdf->click();
        // The proposal gets .pdf added, and the answer 报告 is saved as 报告.pdf.
        QCOMPARE(proposals, QStringList{QStringLiteral("王安家.pdf")});
        QFile pdf(dir.filePath(QStringLiteral("报告.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // A MediaBox of 595 × 842 points is the A4 page size.
        QVERIFY(bytes.contains("/MediaBox [0 0 595.000000 842.000000]"));
        // The report's forty lines fill one page.
        QCOMPARE(bytes.count("/Type /Page\n"), 1);
        QVERIFY(bytes.size() > 4000);
        // The single message is the earlier empty-export notice, because taken() was not cleared
        // in between.
        QCOMPARE(messages::taken().size(), 1);
    }
};

// Same test entry point and moc include as the main-window tests.
QTEST_MAIN(TestNameAnalysis)
#include "test_nameanalysis.moc"
