// The almanac window and the good-day search, offscreen, on the program's own almanac days.
#include "windows/almanac/UntJiri.h"
#include "almanac/almanacday.h"
#include "windows/almanac/huangdao.h"
#include "app/VevizeMain.h"
#include "gui/messages.h"
#include "gui/qtext.h"
#include "support/testenv.h"
#include "ui_UntJiri.h"
#include "ui_huangdao.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace yav;

class TestHuangdao : public QObject {
    Q_OBJECT

private:
    // QPointer turns null once the window is deleted, which lets tests detect that closing frees
    // it.
    QPointer<TFormHuangdao> m_window;
    // Built once for the test object and shared by every window the tests open.
    db::Databases m_databases = test::buildData();

    // The almanac windows open now.
    static QList<TFormHuangdao*> almanacs()
    {
        QList<TFormHuangdao*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<TFormHuangdao*>(w); a && a->isVisible())
                out << a;
        return out;
    }
    // The almanac window that `action` opens.
    template <typename F>
    static TFormHuangdao* openedBy(F&& action)
    {
        // The windows already open are recorded first, so the one returned is the first visible
        // almanac that action added, or nullptr if none appeared.
        const auto before = almanacs();
        action();
        for (TFormHuangdao* a : almanacs())
            if (!before.contains(a))
                return a;
        return nullptr;
    }

    Ui::TFormHuangdao& u() { return *m_window->ui(); }
    // The year, month and day boxes take free text, so values outside their lists or with blanks
    // can be typed; RzBitBtn1 then looks the day up.
    void pick(const QString& y, const QString& m, const QString& d)
    {
        u().SYear->setCurrentText(y);
        u().SMonth->setCurrentText(m);
        u().Sday->setCurrentText(d);
        u().RzBitBtn1->click();
    }
    // Closing every top-level window and then flushing DeferredDelete destroys windows that delete
    // themselves on close before the next init, so counts and QPointers start clean.
    static void closeAll()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // formatDate gives yyyy-MM-dd text, the same shape the date editors show in goodDaySearch.
    static QString todayText() { return qs(formatDate(today())); }

private slots:
    void initTestCase() { messages::setRecording(true); }
    // Each test starts with messages cleared and one almanac open on today.
    void init()
    {
        messages::clearTaken();
        m_window = showHuangdao(nullptr, m_databases, today());
    }
    void cleanup() { closeAll(); }

    void opensOnToday()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("黄道吉日"));
        QCOMPARE(m_window->size(), QSize(600, 464));
        QCOMPARE(almanacs(), QList<TFormHuangdao*>{m_window.data()});
        QCOMPARE(u().SYear->currentText() + QLatin1Char('-') + u().SMonth->currentText() + QLatin1Char('-')
                     + u().Sday->currentText(),
                 todayText());
        // The overview line starts with the date, two spaces and the lunar part.
        QVERIFY2(u().Label1->text().startsWith(todayText() + QStringLiteral("  农历")), qPrintable(u().Label1->text()));
        const QStringList lines = u().Memo1->toPlainText().split(QLatin1Char('\n'));
        // The day's details take nine lines, from the 岁次 line to the 忌 line.
        QCOMPARE(lines.size(), 9);
        QVERIFY(lines[0].startsWith(QStringLiteral("岁次:")));
        QVERIFY(lines[8].startsWith(QStringLiteral("忌:")));
        QVERIFY(messages::taken().isEmpty());

        // The year list offers the years the almanac holds, today's chosen.
        QCOMPARE(u().SYear->count(), 200);
        // 1901 to 2100 gives 200 entries, so today's year sits at index year minus 1901.
        QCOMPARE(u().SYear->itemText(0), QStringLiteral("1901"));
        QCOMPARE(u().SYear->itemText(199), QStringLiteral("2100"));
        QCOMPARE(u().SYear->currentIndex(), toYmd(today()).year - 1901);
        QCOMPARE(u().SMonth->itemText(11), QStringLiteral("12"));
        QCOMPARE(u().Sday->count(), 31);
        QVERIFY(u().SYear->isEditable());
        QVERIFY(u().Memo2->isReadOnly());
        QCOMPARE(u().Memo2->toPlainText(), joinLines(almanac::glossaryLines()));
    }

    void typedDates_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("overview");
        // The overview repeats the date as typed after trimming, so 2 and 02 are kept as given
        // rather than reformatted.
        QTest::newRow("no leading zeros") << "2024" << "2" << "10"
                                          << "2024-2-10  农历甲辰(龙年)正月初一 星期六 水瓶座 满日 金匮黄道日 春节";
        QTest::newRow("blanks trimmed") << " 2024" << "02 " << " 10 "
                                        << "2024-02-10  农历甲辰(龙年)正月初一 星期六 水瓶座 满日 金匮黄道日 春节";
        QTest::newRow("a year beyond the list") << "2030" << "1" << "1"
                                                << "2030-1-1  农历己酉(鸡年)冬月廿八 星期二 摩羯座 成日 青龙黄道日";
    }
    void typedDates()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, overview);
        pick(year, month, day);
        QCOMPARE(u().Label1->text(), overview);
        QVERIFY(messages::taken().isEmpty());
    }

    // A day the almanac does not hold clears what the day before showed and says which years
    // it holds.
    void daysWithoutRowsClearAndSay()
    {
        // Each year outside the held range is tried after a valid day so that the clearing can be
        // seen; the message repeats the day as picked.
        for (const QString& year : {QStringLiteral("2101"), QStringLiteral("1900")}) {
            pick(QStringLiteral("2024"), QStringLiteral("02"), QStringLiteral("10"));
            QVERIFY(!u().Memo1->toPlainText().isEmpty());
            messages::clearTaken();
            pick(year, QStringLiteral("01"), QStringLiteral("01"));
            QVERIFY(u().Label1->text().isEmpty());
            QVERIFY(u().Memo1->toPlainText().isEmpty());
            QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 黄历中没有") + year
                                                    + QStringLiteral("-01-01这一天。黄历收录的是1901年至2100年的日子。")});
        }
    }

    void messages_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("message");
        // The rows check the order of complaints: year, then month, then day, then validity; a
        // month of a single blank counts as empty.
        QTest::newRow("all empty") << "" << "" << "" << "请选择年!";
        QTest::newRow("month and day empty") << "2024" << " " << "" << "请选择月!";
        QTest::newRow("day empty") << "2024" << "2" << "" << "请选择日!";
        // 2009 has no 30 February and month 13 does not exist; both give the validity message.
        QTest::newRow("no such day") << "2009" << "02" << "30" << "请选择有效的日期!";
        QTest::newRow("month 13") << "2024" << "13" << "01" << "请选择有效的日期!";
    }
    void messages()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, message);
        // Unlike a day outside the held years, a refused entry leaves the earlier overview in
        // place.
        const QString overview = u().Label1->text();
        pick(year, month, day);
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: ") + message});
        QCOMPARE(u().Label1->text(), overview);
    }

    void closeFreesTheWindow()
    {
        // A second almanac opens beside the first rather than replacing it.
        QPointer<TFormHuangdao> second = showHuangdao(nullptr, m_databases, toDayNumber(2024, 2, 10));
        QVERIFY(m_window); // the first stays open beside it
        QCOMPARE(almanacs().size(), 2);
        QVERIFY(second->ui()->Label1->text().startsWith(QStringLiteral("2024-02-10  ")));
        // RzBitBtn2 closes the window, and once deferred deletes are flushed the QPointer is null,
        // so closing destroys it.
        second->ui()->RzBitBtn2->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
        QCOMPARE(almanacs(), QList<TFormHuangdao*>{m_window.data()});
        QVERIFY(m_window);
    }

    void goodDaySearch()
    {
        QPointer<TFrmJiri> w = showJiri(nullptr, m_databases);
        auto& j = *w->ui();
        QCOMPARE(w->windowTitle(), QStringLiteral("吉日分类查询"));
        QCOMPARE(j.CBShixiang->itemText(0), QStringLiteral("祭祀"));
        QVERIFY(j.CBShixiang->findText(QStringLiteral("嫁娶")) >= 0);
        QCOMPARE(j.DTFrom->date().toString(QStringLiteral("yyyy-MM-dd")), todayText());
        // The end date defaults to three months on from today.
        QCOMPARE(j.DTTo->date().toString(QStringLiteral("yyyy-MM-dd")), qs(formatDate(almanac::threeMonthsOn(today()))));

        j.CBShixiang->setCurrentText(QStringLiteral("嫁娶"));
        j.DTFrom->setDate(QDate(2025, 1, 1));
        j.DTTo->setDate(QDate(2025, 1, 31));
        j.RzBitBtn1->click();
        // For 嫁娶 in January 2025 the search finds eleven days, each listed in the overview format.
        QCOMPARE(j.ListBox1->count(), 11);
        QCOMPARE(j.ListBox1->item(0)->text(),
                 QStringLiteral("2025-01-03  农历甲辰(龙年)腊月初四 星期五 摩羯座 成日 青龙黄道日"));
        QVERIFY(messages::taken().isEmpty());

        // A double click opens the almanac on that day.
        j.ListBox1->setCurrentRow(1);
        // The double click opens a new almanac rather than reusing the one from init.
        TFormHuangdao* day = openedBy([&] { emit j.ListBox1->itemDoubleClicked(j.ListBox1->item(1)); });
        QVERIFY(day && day != m_window.data());
        QCOMPARE(day->ui()->Label1->text(),
                 QStringLiteral("2025-01-05  农历甲辰(龙年)腊月初六 星期日 摩羯座 收日 青龙黄道日 小寒"));

        // Ranges the search refuses leave the list as it was.
        j.DTFrom->setDate(QDate(2025, 2, 1));
        // With the start moved to 1 February and the end still 31 January, the end lies before the
        // start.
        j.RzBitBtn1->click();
        j.DTFrom->setDate(QDate(2024, 1, 1));
        j.DTTo->setDate(QDate(2025, 1, 1));
        // 2024-01-01 to 2025-01-01 counts 367 days with both ends included, since 2024 is a leap
        // year; the search refuses it.
        j.RzBitBtn1->click();
        QCOMPARE(messages::taken(), (QStringList{QStringLiteral("info: 结束日期不能早于开始日期!"),
                                                 QStringLiteral("info: 查询的日期范围不能超过366天!")}));
        QCOMPARE(j.ListBox1->count(), 11);

        // Closing frees the search window just as it frees an almanac.
        j.RzBitBtn2->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }

    void missingDatabase()
    {
        QTemporaryDir empty;
        const db::Databases none(empty.path().toStdString());
        messages::clearTaken();
        // Without QorBirth.dll the almanac still opens, empty, after one error naming the file.
        QPointer<TFormHuangdao> w = showHuangdao(nullptr, none, today());
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken()[0].startsWith(QStringLiteral("error: ")));
        QVERIFY(messages::taken()[0].contains(QStringLiteral("QorBirth.dll")));
        QVERIFY(w && w->isVisible());
        QVERIFY(w->ui()->Label1->text().isEmpty());

        messages::clearTaken();
        QPointer<TFrmJiri> j = showJiri(nullptr, none);
        QCOMPARE(j->ui()->CBShixiang->count(), 0);
        // The good-day search lists no items; the click leaves two messages, an error first and
        // then the request to pick an item.
        j->ui()->RzBitBtn1->click();
        QCOMPARE(messages::taken().size(), 2);
        QVERIFY(messages::taken()[0].startsWith(QStringLiteral("error: ")));
        QCOMPARE(messages::taken()[1], QStringLiteral("info: 请选择事项!"));
    }

    void routedFromTheMainWindow()
    {
        DIzoDuzede main(m_databases);
        for (const char* name : {"N24", "RzToolButton7", "N25"}) {
            QAction* action = nullptr;
            // Only the first action with each name is taken, in case several share it.
            for (QAction* a : main.findChildren<QAction*>())
                if (a->objectName() == QLatin1String(name) && !action)
                    action = a;
            QVERIFY2(action, name);
            action->trigger();
        }
        int almanacs = 0, searches = 0;
        // The local almanacs count shadows the helper of the same name, so the helper is called
        // qualified below.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            almanacs += qobject_cast<TFormHuangdao*>(w) && w->isVisible();
            searches += qobject_cast<TFrmJiri*>(w) && w->isVisible();
        }
        QCOMPARE(almanacs, 3); // the one from init and two more
        QCOMPARE(searches, 1);
        // Every open almanac, the routed ones included, shows today's date.
        for (TFormHuangdao* a : TestHuangdao::almanacs())
            QCOMPARE(a->ui()->Label1->text().left(10), todayText());
    }
};

QTEST_MAIN(TestHuangdao)
#include "test_huangdao.moc"
