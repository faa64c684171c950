// The naming workbench in the main window, offscreen: the plan list, runs on the worker, the
// result lists, copying, saving and printing.
#include "core/gbk.h"
#include "gui/messages.h"
#include "gui/printtext.h"
#include "gui/qtext.h"
#include "gui/savetext.h"
#include "app/VevizeMain.h"
#include "support/testenv.h"
#include "ui_VevizeMain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

using namespace yav;

namespace {

const QStringList WangAllPlans = {
    // Two groups of nine from the odd and the even ranks of 19 rows, then the 19th.
    QStringLiteral("王林宇(90分)"), QStringLiteral("王林光(90分)"), QStringLiteral("王昊旭(90分)"),
    QStringLiteral("王俊林(9分)"),  QStringLiteral("王星林(9分)"),  QStringLiteral("王宇轩(95分)"),
    QStringLiteral("王光轩(95分)"), QStringLiteral("王旭哲(95分)"), QStringLiteral("王宇峰(95分)"),
    QStringLiteral("王林旭(90分)"), QStringLiteral("王昊宇(90分)"), QStringLiteral("王昊光(90分)"),
    QStringLiteral("王俊昊(9分)"),  QStringLiteral("王星昊(9分)"),  QStringLiteral("王旭轩(95分)"),
    QStringLiteral("王宇哲(95分)"), QStringLiteral("王光哲(95分)"), QStringLiteral("王旭峰(95分)"),
    QStringLiteral("王光峰(95分)"),
};

} // namespace

class TestWorkbench : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DIzoDuzede> m_window;
    Ui::DIzoDuzede& u() const { return *m_window->ui(); }

    void leave(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w, &out);
    }
    void setFamily(const QString& family)
    {
        u().Xing->setText(family);
        leave(u().Xing);
    }
    void choose(QComboBox* box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void trigger(const char* action)
    {
        for (QAction* a : m_window->findChildren<QAction*>())
            if (a->objectName() == QLatin1String(action))
                return a->trigger();
        QFAIL(action);
    }
    QStringList plans() const
    {
        QStringList l;
        for (int i = 0; i < u().CBCode->count(); ++i)
            l << u().CBCode->itemText(i);
        return l;
    }
    QStringList fullNames() const
    {
        return u().MemoSuccess->toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    QString runStatus() const { return m_window->findChild<QLabel*>(QStringLiteral("RunStatus"))->text(); }
    QStringList highNames() const
    {
        QStringList l;
        for (int i = 0; i < u().ListBox1->count(); ++i)
            l << u().ListBox1->item(i)->text();
        return l;
    }
    // Waits until the list holds the expected names, and a little longer to see that no more come.
    // A main window whose shutdown only records, on the fixtures unless told otherwise.
    static std::unique_ptr<DIzoDuzede> makeWindow(db::Databases databases = test::fixtures())
    {
        return std::make_unique<DIzoDuzede>(std::move(databases), [](int) {});
    }
    void waitForNames(const QStringList& expected)
    {
        QTRY_COMPARE(fullNames(), expected);
        QTest::qWait(50);
        QCOMPARE(fullNames(), expected);
    }

private slots:
    void initTestCase() { messages::setRecording(true); }
    void init()
    {
        messages::clearTaken();
        m_window = makeWindow();
    }
    void cleanup()
    {
        m_window.reset();
        setSaveDialogAnswer(nullptr);
        setDefaultPrinterOverride(nullptr);
        messages::setNextAnswer(true);
    }

    void planListFollowsTheInputs()
    {
        setFamily(QStringLiteral(" 王 "));
        QCOMPARE(plans(), QStringList({QStringLiteral("电脑全自动"), QStringLiteral("4|6-10(95分)"),
                                       QStringLiteral("4|8-6(90分)"), QStringLiteral("4|9-8(9分)")}));
        QCOMPARE(u().CBCode->currentIndex(), 0);

        choose(u().CBXingshi, 1);
        QCOMPARE(plans(), QStringList({QStringLiteral("电脑全自动"), QStringLiteral("4|8(81分)"), QStringLiteral("4|6(100分)")}));
        choose(u().CBXingshi, 0);

        // The fixed character restricts the list from the next input event on.
        u().CBzhishukongz->setChecked(true);
        u().Gudingzi->setText(QStringLiteral("明"));
        QCOMPARE(plans().size(), 4);
        leave(u().Gudingzi);
        QCOMPARE(plans(), QStringList({QStringLiteral("电脑全自动"), QStringLiteral("4|8-6(90分)")}));

        u().CBzhishukongz->setChecked(false);
        u().ZuidiFee->setText(QStringLiteral("90"));
        u().CBFeeXX->click();
        QCOMPARE(plans(), QStringList({QStringLiteral("电脑全自动"), QStringLiteral("4|6-10(95分)"), QStringLiteral("4|8-6(90分)")}));

        // An emptied family name leaves the list as it is.
        setFamily(QString());
        QCOMPARE(plans().size(), 3);
        QVERIFY(messages::taken().isEmpty());
    }

    void runFillsBothLists()
    {
        setFamily(QStringLiteral("王"));
        u().Sorcss->setText(QStringLiteral("95"));
        u().RzBitBtn1->click();
        waitForNames(WangAllPlans);
        // Six names to a row in columns of 16 bytes, and the last shorter row at the end.
        const QStringList rows = u().MemoSuccess->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0], QStringLiteral("王林宇(90分)    王林光(90分)    王昊旭(90分)    王俊林(9分)     王星林(9分)     王宇轩(95分)    "));
        for (const QString& row : rows.mid(0, 3))
            QCOMPARE(gbk::length(us(row)), std::size_t(96));
        QCOMPARE(rows[3], QStringLiteral("王光峰(95分)    "));
        // The one-digit scores neither end the run nor reach the high-score list.
        QCOMPARE(highNames(), QStringList({QStringLiteral("王宇轩(95分)"), QStringLiteral("王光轩(95分)"),
                                           QStringLiteral("王旭哲(95分)"), QStringLiteral("王宇峰(95分)"),
                                           QStringLiteral("王旭轩(95分)"), QStringLiteral("王宇哲(95分)"),
                                           QStringLiteral("王光哲(95分)"), QStringLiteral("王旭峰(95分)"),
                                           QStringLiteral("王光峰(95分)")}));
        QVERIFY(messages::taken().isEmpty());

        QGuiApplication::clipboard()->clear();
        u().Button4->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), highNames().join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 复制成功！")});
    }

    void runsCopyTheInputs()
    {
        struct Case {
            const char* what;
            std::function<void()> setUp;
            QStringList names;
        };
        const QList<Case> cases = {
            {"one plan",
             [this] {
                 setFamily(QStringLiteral("王"));
                 u().CBCode->setCurrentIndex(2);
             },
             {QStringLiteral("王林宇(90分)"), QStringLiteral("王林旭(90分)"), QStringLiteral("王林光(90分)"),
              QStringLiteral("王昊宇(90分)"), QStringLiteral("王昊旭(90分)"), QStringLiteral("王昊光(90分)")}},
            {"木",
             [this] {
                 setFamily(QStringLiteral("王"));
                 u().CBMu->setChecked(true);
             },
             {QStringLiteral("王林光(90分)"), QStringLiteral("王俊林(9分)")}},
            {"fixed second character",
             [this] {
                 u().CBzhishukongz->setChecked(true);
                 u().Gudingzi->setText(QStringLiteral("明"));
                 setFamily(QStringLiteral("王"));
             },
             {QStringLiteral("王明安(90分)"), QStringLiteral("王明宇(90分)"), QStringLiteral("王明旭(90分)"),
              QStringLiteral("王明光(90分)"), QStringLiteral("王明如(90分)")}},
            {"单字名",
             [this] {
                 setFamily(QStringLiteral("王"));
                 choose(u().CBXingshi, 1);
             },
             {QStringLiteral("王安(100分)"), QStringLiteral("王明(81分)"), QStringLiteral("王宇(100分)"),
              QStringLiteral("王旭(100分)"), QStringLiteral("王光(100分)"), QStringLiteral("王林(81分)"),
              QStringLiteral("王昊(81分)"), QStringLiteral("王如(100分)")}},
            {"欧阳 女",
             [this] {
                 u().CBsex->setCurrentIndex(1);
                 setFamily(QStringLiteral("欧阳"));
             },
             {QStringLiteral("欧阳佳伊(86分)")}},
        };
        for (const Case& c : cases) {
            m_window = makeWindow();
            c.setUp();
            u().RzBitBtn1->click();
            waitForNames(c.names);
            QVERIFY2(messages::taken().isEmpty(), c.what);
        }
    }

    // A family name or fixed character without stroke counts is refused, naming the character,
    // when the plan list is rebuilt and again at the start; nothing is listed or run.
    void namesWithoutStrokesAreRefused()
    {
        const auto refused = [](const QString& label, const QString& ch) {
            return QStringLiteral("info: ") + label + QStringLiteral("中的“") + ch
                + QStringLiteral("”在字库中查不到笔画数，无法计算，请输入规范的汉字!");
        };
        const QString tooLong = QStringLiteral("info: 姓氏最多只能是两个字（如“王”“欧阳”），请重新输入!");
        struct Case {
            QString family;
            QString fixed;
            QStringList messages; // on leaving 姓氏, then on 开始取名
        };
        const QList<Case> cases = {
            {QStringLiteral("a"), {}, {refused(QStringLiteral("姓氏"), QStringLiteral("a"))}},
            {QStringLiteral("'"), {}, {refused(QStringLiteral("姓氏"), QStringLiteral("'"))}},
            {QStringLiteral("王7"), {}, {refused(QStringLiteral("姓氏"), QStringLiteral("7"))}},
            {QStringLiteral("龙"), {}, {refused(QStringLiteral("姓氏"), QStringLiteral("龙"))}},
            {QStringLiteral("王"), QStringLiteral("a"), {refused(QStringLiteral("固定字"), QStringLiteral("a"))}},
            {QString(), {}, {}},
            // Plans and scores are counted from two family-name characters at most.
            {QString(100, QChar(0x738B)), {}, {tooLong}},
            {QStringLiteral("欧阳王"), {}, {tooLong}},
        };
        for (const Case& c : cases) {
            m_window = makeWindow();
            messages::clearTaken();
            const QString intro = u().MemoSuccess->toPlainText();
            if (!c.fixed.isEmpty()) {
                u().CBzhishukongz->setChecked(true);
                u().Gudingzi->setText(c.fixed);
            }
            setFamily(c.family);
            QCOMPARE(messages::taken(), c.messages);
            u().RzBitBtn1->click();
            QTest::qWait(50);
            const QString atStart = c.family.isEmpty() ? QStringLiteral("info: 请先输入姓氏!") : c.messages.value(0);
            QCOMPARE(messages::taken(), QStringList(c.messages) << atStart);
            QCOMPARE(plans(), QStringList{QStringLiteral("电脑全自动")});
            QCOMPARE(u().MemoSuccess->toPlainText(), intro);
            QCOMPARE(highNames(), QStringList());
        }
    }

    void stopEndsAfterTheGroupOnScreenAndOneRow()
    {
        setFamily(QStringLiteral("王"));
        u().RzBitBtn1->click();
        u().RzBitBtn2->click();
        QVERIFY(u().RzBitBtn2->isEnabled());
        waitForNames(WangAllPlans.mid(0, 9) << WangAllPlans.last());
        QCOMPARE(u().MemoSuccess->toPlainText().split(QLatin1Char('\n')).size(), 2);
        QCOMPARE(runStatus(), QStringLiteral("已停止：共10个名字，都不到98分（最高95分）"));
    }

    // The end of a run says how many names it listed and, when the high-score list stayed
    // empty, why; copying that empty list says there is nothing to copy.
    void runEndTellsWhyTheHighScoreListIsEmpty()
    {
        struct Case {
            const char* what;
            std::function<void()> setUp;
            QString status;
            bool tip; // the tip on what to do about an empty high-score list
        };
        const QList<Case> cases = {
            {"best below the bar", [] {}, QStringLiteral("取名完成：共19个名字，都不到98分（最高95分）"), true},
            {"bar lowered", [this] { u().Sorcss->setText(QStringLiteral("95")); },
             QStringLiteral("取名完成：共19个名字，9个达到95分"), false},
            {"自动挑选 off", [this] { u().CBInitFee->setChecked(false); },
             QStringLiteral("取名完成：共19个名字（未勾选自动挑选）"), true},
            {"nothing suits",
             [this] {
                 u().CBjin->setChecked(true);
                 u().CBshui->setChecked(true);
             },
             QStringLiteral("取名完成：没有符合条件的名字"), true},
        };
        for (const Case& c : cases) {
            m_window = makeWindow();
            messages::clearTaken();
            QVERIFY(runStatus().isEmpty());
            setFamily(QStringLiteral("王"));
            c.setUp();
            u().RzBitBtn1->click();
            QCOMPARE(runStatus(), QStringLiteral("正在取名……"));
            QTRY_COMPARE(runStatus(), c.status);
            QCOMPARE(!m_window->findChild<QLabel*>(QStringLiteral("RunStatus"))->toolTip().isEmpty(), c.tip);
            QVERIFY2(messages::taken().isEmpty(), c.what);
            if (!highNames().isEmpty())
                continue;
            QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
            u().Button4->click();
            QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 高分列表中还没有名字，没有可复制的内容。")});
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("earlier"));
        }
    }

    // A name the check judges 不宜 (耗光 in the fixture's words) is grey in the full list and stays
    // out of the high-score list, unless 显示不宜名字 is ticked: then it shows there, grey.
    void avoidedNamesGreyOrLeftOut()
    {
        const QString avoided = QStringLiteral("王昊光(90分)");
        const QColor grey(160, 160, 160);
        setFamily(QStringLiteral("王"));
        u().Sorcss->setText(QStringLiteral("90"));
        u().RzBitBtn1->click();
        waitForNames(WangAllPlans);
        QTRY_VERIFY(u().JxList->topLevelItemCount() > 0);
        const QTextCursor found = u().MemoSuccess->document()->find(avoided);
        QVERIFY(!found.isNull());
        QCOMPARE(found.charFormat().foreground().color(), grey);
        QCOMPARE(u().MemoSuccess->document()->find(QStringLiteral("王林光(90分)")).charFormat().foreground().color() == grey,
                 false);
        QStringList high;
        for (const QString& n : WangAllPlans)
            if (!n.contains(QStringLiteral("(9分)")) && n != avoided)
                high << n;
        high.sort();
        QStringList shown = highNames();
        shown.sort();
        QCOMPARE(shown, high);

        u().CBShowBuyi->click();
        QVERIFY(highNames().contains(avoided));
        QCOMPARE(highNames().size(), high.size() + 1);
        for (int i = 0; i < u().ListBox1->count(); ++i)
            QCOMPARE(u().ListBox1->item(i)->foreground().color() == grey, u().ListBox1->item(i)->text() == avoided);
        u().CBShowBuyi->click();
        QVERIFY(!highNames().contains(avoided));
    }

    // The shortlist after a run holds what the tool ranks, reviewed names first and no 不宜 name;
    // a click on it, on the high-score list or on a name of the full list shows the name's card.
    void shortlistAndTheNameCard()
    {
        setFamily(QStringLiteral("王"));
        u().RzBitBtn1->click();
        waitForNames(WangAllPlans);
        QTRY_VERIFY(u().JxList->topLevelItemCount() > 0);
        QCOMPARE(u().ResultTabs->currentWidget(), u().TabJx);
        QStringList rows;
        for (int i = 0; i < u().JxList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = u().JxList->topLevelItem(i);
            rows << item->data(0, Qt::UserRole).toString() + QLatin1Char('\t') + (item->text(2).isEmpty() ? QStringLiteral("-") : item->text(2))
                        + QLatin1Char('\t') + item->text(3);
        }
        QProcess p;
        p.start(QString::fromStdString(test::dataDir()) + QStringLiteral("/yavname-cli"),
                {QStringLiteral("--data"), QString::fromStdString(test::fixtureDir()), QStringLiteral("names"),
                 QStringLiteral("王"), QStringLiteral("--output"), QStringLiteral("ranked")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(rows.join(QLatin1Char('\n')) + QLatin1Char('\n'), QString::fromUtf8(p.readAllStandardOutput()));
        QCOMPARE(rows.first(), QStringLiteral("王宇轩(95分)\tA\t气宇轩昂"));
        QVERIFY(!rows.join(QLatin1Char('\n')).contains(QStringLiteral("王昊光")));
        QCOMPARE(u().JxList->topLevelItem(0)->text(0), QStringLiteral("王宇轩"));
        QCOMPARE(u().JxList->topLevelItem(0)->text(1), QStringLiteral("95"));

        u().JxList->setCurrentItem(u().JxList->topLevelItem(1));
        QVERIFY(u().CardText->toPlainText().startsWith(QStringLiteral("王林宇\n拼音：wáng lín yǔ\n声调：平平仄\n")));
        QVERIFY(u().CardText->toPlainText().endsWith(QStringLiteral("结论：宜")));
        // The second name of the full list's first row, clicked anywhere in its column.
        QTextCursor c(u().MemoSuccess->document());
        c.setPosition(18);
        u().MemoSuccess->setTextCursor(c);
        QVERIFY(u().CardText->toPlainText().startsWith(QStringLiteral("王林光\n")));
        u().ListBox1->clear();
        u().Sorcss->setText(QStringLiteral("90"));
        u().RzBitBtn1->click();
        QTRY_COMPARE(highNames().size(), 14);
        u().ListBox1->setCurrentRow(0);
        QVERIFY(u().CardText->toPlainText().startsWith(u().ListBox1->item(0)->text().section(QLatin1Char('('), 0, 0)));
        QVERIFY(messages::taken().isEmpty());
    }

    // 按八字补五行 ticks the elements the birth chart lacks (2010-01-09 at noon lacks 木 and 水),
    // says so in the status line, and unticked gives the user's own choice back.
    void elementsByTheBirthChart()
    {
        u().SYear->setCurrentText(QStringLiteral("2010"));
        u().SMonth->setCurrentText(QStringLiteral("01"));
        u().Sday->setCurrentText(QStringLiteral("09"));
        u().Shour->setCurrentIndex(12);
        u().CBjin->setChecked(true);
        QCheckBox* boxes[] = {u().CBjin, u().CBMu, u().CBshui, u().CBhuo, u().CBTu};
        auto ticked = [&] {
            QString t;
            for (QCheckBox* b : boxes)
                t += b->isChecked() ? b->text() : QString();
            return t;
        };
        u().CBBazi->click();
        QVERIFY(u().CBBazi->isChecked());
        QCOMPARE(ticked(), QStringLiteral("木水"));
        QCOMPARE(runStatus(), QStringLiteral("八字缺木水，已按八字勾选五行：木水"));
        u().CBBazi->click();
        QCOMPARE(ticked(), QStringLiteral("金"));
        // Without a birth day there is no chart: the box stays unticked and says why.
        u().Sday->setCurrentText(QString());
        u().CBBazi->click();
        QVERIFY(!u().CBBazi->isChecked());
        QCOMPARE(ticked(), QStringLiteral("金"));
        QCOMPARE(messages::taken().size(), 1);
    }

    void startingAgainStopsTheEarlierRun()
    {
        setFamily(QStringLiteral("王"));
        u().RzBitBtn1->click();
        u().RzBitBtn1->click(); // the first run is stopped and its names are dropped
        waitForNames(WangAllPlans);
        QCOMPARE(highNames().size(), 0);
    }

    void aLongRunArrivesInBatchesInTheToolsOrder()
    {
        // The real tables: thousands of names (李 has the longest run), taken from the worker in many
        // batches.
        m_window = makeWindow(test::buildData());
        auto tool = [](const QString& output) {
            QProcess p;
            p.start(QString::fromStdString(test::dataDir()) + QStringLiteral("/yavname-cli"),
                    {QStringLiteral("names"), QStringLiteral("李"), QStringLiteral("--output"), output});
            p.waitForFinished(60000);
            QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            return lines;
        };
        const QStringList full = tool(QStringLiteral("full"));
        const QStringList high = tool(QStringLiteral("high"));
        QVERIFY(full.size() > 1000);
        // The tool lists every name that reaches the bar; the window does once asked to show the
        // names the check judges 不宜 as well.
        u().CBShowBuyi->setChecked(true);
        setFamily(QStringLiteral("李"));
        u().RzBitBtn1->click();
        QTRY_COMPARE_WITH_TIMEOUT(u().MemoSuccess->blockCount(), full.size(), 60000);
        QTRY_COMPARE(highNames().size(), high.size());
        QCOMPARE(u().MemoSuccess->toPlainText().split(QLatin1Char('\n')), full);
        QCOMPARE(highNames(), high);
    }

    void newNamingDuringARun()
    {
        DIzoDuzede fresh(test::fixtures(), [](int) {});
        setFamily(QStringLiteral("王"));
        u().CBsex->setCurrentIndex(1);
        u().CBMu->setChecked(true);
        u().Sorcss->setText(QStringLiteral("90"));
        choose(u().CBXingshi, 1);
        u().RzBitBtn1->click();
        messages::setNextAnswer(true);
        trigger("N1");
        QTest::qWait(100); // nothing of the stopped run arrives later
        const Ui::DIzoDuzede& f = *fresh.ui();
        QCOMPARE(u().Xing->text(), f.Xing->text());
        QCOMPARE(u().CBsex->currentIndex(), f.CBsex->currentIndex());
        QCOMPARE(u().CBXingshi->currentIndex(), f.CBXingshi->currentIndex());
        QCOMPARE(u().CBMu->isChecked(), f.CBMu->isChecked());
        QCOMPARE(u().CBzhishukongz->isEnabled(), f.CBzhishukongz->isEnabled());
        QCOMPARE(u().Sorcss->text(), f.Sorcss->text());
        QCOMPARE(plans(), QStringList{QStringLiteral("电脑全自动")});
        QCOMPARE(highNames(), QStringList());
        QCOMPARE(u().MemoSuccess->toPlainText(), f.MemoSuccess->toPlainText());
        QCOMPARE(u().MemoSuccess->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(runStatus(), QString());
        // At most the question whether to throw the names away (when some had arrived).
        for (const QString& m : messages::taken())
            QVERIFY2(m.startsWith(QStringLiteral("ask: ")), qPrintable(m));

        // The window names again as before.
        setFamily(QStringLiteral("王"));
        u().RzBitBtn1->click();
        waitForNames(WangAllPlans);
    }

    // A finished list is thrown away only when the user says so; before any run nothing is asked.
    void newNamingAsksBeforeThrowingNamesAway()
    {
        const QString intro = u().MemoSuccess->toPlainText();
        trigger("N1");
        QVERIFY(messages::taken().isEmpty());

        setFamily(QStringLiteral("王"));
        u().Sorcss->setText(QStringLiteral("95"));
        u().RzBitBtn1->click();
        waitForNames(WangAllPlans);
        QCOMPARE(u().MemoSuccess->lineWrapMode(), QPlainTextEdit::NoWrap);
        messages::setNextAnswer(false);
        trigger("N1");
        QCOMPARE(messages::taken(),
                 QStringList{QStringLiteral("ask: 新建起名会清空现在列出的19个名字，并把各项输入恢复为初始值。\n确定要新建吗？")});
        QCOMPARE(fullNames(), WangAllPlans);
        QCOMPARE(highNames().size(), 9);
        QCOMPARE(u().Xing->text(), QStringLiteral("王"));

        messages::setNextAnswer(true);
        trigger("N1");
        QCOMPARE(messages::taken().size(), 2);
        QCOMPARE(u().MemoSuccess->toPlainText(), intro);
        QCOMPARE(highNames(), QStringList());
        QCOMPARE(u().Xing->text(), QString());
        trigger("N1"); // nothing left to lose
        QCOMPARE(messages::taken().size(), 2);
    }

    // The window going while its longest run is in its statement: the run is cancelled and waited
    // for, and nothing of it arrives afterwards.
    void closingDuringARun()
    {
        m_window = makeWindow(test::buildData());
        setFamily(QStringLiteral("李"));
        u().RzBitBtn1->click();
        m_window.reset();
        QTest::qWait(50);
        QVERIFY(messages::taken().isEmpty());
    }

    void quickNamingIsTheStartButton()
    {
        for (const QString& family : {QString(), QStringLiteral("王"), QStringLiteral("a")}) {
            QStringList byButton, byTool;
            for (bool quick : {false, true}) {
                m_window = makeWindow();
                messages::clearTaken();
                setFamily(family);
                if (quick)
                    trigger("RzToolButton1");
                else
                    u().RzBitBtn1->click();
                if (family == QStringLiteral("王"))
                    QTRY_COMPARE(fullNames().size(), WangAllPlans.size());
                QTest::qWait(50); // and nothing more comes
                (quick ? byTool : byButton) = QStringList{fullNames().join(QLatin1Char(' ')), messages::taken().join(QLatin1Char('|'))};
            }
            QCOMPARE(byTool, byButton);
        }
    }

    // A start that no input was left before (the toolbar, Enter) names from plans made for the
    // inputs as they are now, not from the list of earlier ones.
    void startMakesThePlansOfTheInputsItReads()
    {
        u().Xing->setText(QStringLiteral("王"));
        trigger("RzToolButton1");
        waitForNames(WangAllPlans);

        setFamily(QStringLiteral("王"));
        u().CBCode->setCurrentIndex(2); // a plan of 王 stays chosen while the inputs stay
        u().RzBitBtn1->click();
        QTRY_COMPARE(fullNames().size(), 6);
        QCOMPARE(u().CBCode->currentIndex(), 2);

        u().Xing->setText(QStringLiteral("欧阳"));
        u().RzBitBtn1->click();
        QTRY_VERIFY(!fullNames().isEmpty() && fullNames().first().startsWith(QStringLiteral("欧阳")));
        QCOMPARE(plans(), QStringList({QStringLiteral("电脑全自动"), QStringLiteral("15-17|6-10(90分)")}));
        QVERIFY(messages::taken().isEmpty());
    }

    void aFailedRunSaysSo()
    {
        // The plan list is read on the window's own connection; the worker opens its own, which
        // finds the file gone.
        QTemporaryDir dir;
        const QString code = dir.filePath(QStringLiteral("YavCode.dll"));
        QVERIFY(QFile::copy(QString::fromStdString(test::fixtureDir()) + QStringLiteral("/YavCode.dll"), code));
        m_window = makeWindow(db::Databases(dir.path().toStdString()));
        setFamily(QStringLiteral("王"));
        QVERIFY(QFile::remove(code));
        u().RzBitBtn1->click();
        QTRY_COMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().startsWith(QStringLiteral("error: 取名失败：")));
        QVERIFY(messages::taken().first().contains(QStringLiteral("YavCode.dll")));
        QVERIFY(u().MemoSuccess->toPlainText().isEmpty());
    }

    void savingTheFullList()
    {
        QTemporaryDir dir;
        QStringList proposals;
        QString answer;
        setSaveDialogAnswer([&](const QString& proposed) -> std::optional<QString> {
            proposals << proposed;
            return answer;
        });

        // Before any run the introduction is what the list holds.
        answer = dir.filePath(QStringLiteral("intro"));
        trigger("N2");
        QFile intro(answer + QStringLiteral(".txt"));
        QVERIFY(intro.open(QIODevice::ReadOnly));
        QVERIFY(intro.readAll().startsWith(*gbk::encode("姓名是父母送给小孩的第一件珍贵礼物")));

        setFamily(QStringLiteral("王"));
        u().RzBitBtn1->click();
        waitForNames(WangAllPlans);
        answer = dir.filePath(QStringLiteral("王家"));
        trigger("N2");
        QFile saved(answer + QStringLiteral(".txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QCOMPARE(bytes.count("\r\n"), 4);
        QVERIFY(bytes.startsWith(*gbk::encode("王林宇(90分)    王林光(90分)")));
        QVERIFY(bytes.endsWith(*gbk::encode("王光峰(95分)    \r\n")));

        // With the family name emptied the dialog holds the last path, which has a separator.
        u().Xing->clear();
        QDir(dir.path()).mkdir(QStringLiteral("taken.txt"));
        answer = dir.filePath(QStringLiteral("taken")); // taken.txt is a folder: writing fails
        trigger("N2");
        QCOMPARE(proposals, QStringList({QString(), QStringLiteral("王"), QStringLiteral("*.txt")}));
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().startsWith(QStringLiteral("info: 文件保存失败：")));
        QCOMPARE(fullNames(), WangAllPlans);
    }

    // The full list as a PDF: the print's pages (A4), into the file the user names.
    void exportingAPdf()
    {
        QTemporaryDir dir;
        QStringList proposals;
        QString answer = dir.filePath(QStringLiteral("names"));
        setSaveDialogAnswer([&](const QString& proposed) -> std::optional<QString> {
            proposals << proposed;
            return answer;
        });
        const auto pages = [](const QString& path) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                return -1;
            return static_cast<int>(f.readAll().count(QByteArrayLiteral("/Type /Page\n")));
        };
        setFamily(QStringLiteral("王"));
        u().RzBitBtn1->click();
        waitForNames(WangAllPlans);
        trigger("NExportPdf");
        const QString names = answer + QStringLiteral(".pdf");
        QFile pdf(names);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.size() > 2000); // the page with its embedded face
        QVERIFY(bytes.contains("/MediaBox [0 0 595.000000 842.000000]")); // A4 in points
        QCOMPARE(pages(names), 1);

        // A list longer than a page goes on over as many pages as it needs: about 50 rows a page.
        QStringList rows;
        for (int i = 0; i < 240; ++i)
            rows << WangAllPlans.mid(0, 6).join(QStringLiteral("    "));
        u().MemoSuccess->setPlainText(rows.join(QLatin1Char('\n')));
        answer = dir.filePath(QStringLiteral("long.pdf")); // a name ending in .pdf is kept
        trigger("NExportPdf");
        const int longPages = pages(answer);
        QVERIFY2(longPages >= 4 && longPages <= 6, qPrintable(QString::number(longPages)));
        QCOMPARE(proposals, QStringList({QStringLiteral("王.pdf"), QStringLiteral("王.pdf")}));
        QVERIFY(messages::taken().isEmpty());

        // A folder where the file should go cannot be written: the user is told.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
        answer = dir.filePath(QStringLiteral("taken"));
        trigger("NExportPdf");
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().startsWith(QStringLiteral("info: PDF文件保存失败：")));
        // An empty list exports nothing.
        messages::clearTaken();
        u().MemoSuccess->clear();
        trigger("NExportPdf");
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 还没有可以导出的内容。")});
        QCOMPARE(proposals.size(), 3);
    }

    void printing()
    {
        setDefaultPrinterOverride([] { return QString(); });
        trigger("N5");
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().contains(QStringLiteral("打印机")));

        QPageLayout seen;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = dialog->printer()->pageLayout();
            dialog->reject();
        });
        trigger("N4");
        QCOMPARE(seen.pageSize().id(), QPageSize::A4);
        QCOMPARE(seen.margins(QPageLayout::Millimeter), QMarginsF(12.7, 12.7, 12.7, 12.7));
    }
};

QTEST_MAIN(TestWorkbench)
#include "test_workbench.moc"
