/*
 * Drives the perpetual-calendar window TFRM_Date through its widgets and checks what it draws: the
 * day in each grid cell, lunar text and colour, the highlight box, the year and month spinners and
 * labels, and its reactions to clicks and deactivation. Each test opens a fresh window through
 * open(), and cleanup() destroys it, so no state carries over. The cell of day d is the weekday of
 * the month's 1st, with Sunday as 0, plus d: February 2024 starts on a Thursday, so its 1st is
 * cell 4 + 1 = 5. The last test runs the modal showPerpetualCalendar entry point, with zero-delay
 * timers acting while it is open.
 */
#include "windows/calendar/DateWin.h"
#include "ui_DateWin.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QSpinBox>
#include <QtTest>

using namespace yav;

class TestDateWin : public QObject {
    Q_OBJECT

private:
    // Owns the window under test; replacing or resetting it destroys the previous window, so a
    // test that calls open() twice ends with only the newer one.
    std::unique_ptr<TFRM_Date> m_window;

    // Builds a new window, sets its shown date and only then shows it; the assignment destroys any
    // window an earlier call opened, after the new one exists.
    void open(DayNumber date)
    {
        m_window = std::make_unique<TFRM_Date>();
        m_window->setShownDate(date);
        m_window->show();
    }
    Ui::TFRM_Date& ui() const { return *m_window->ui(); }
    // name() gives the window-text palette colour as lowercase #rrggbb; upper-casing it lets it
    // match the data rows, such as #FF8000.
    static QString colourOf(const QWidget* w) { return w->palette().color(QPalette::WindowText).name().toUpper(); }
    // The highlight box sits 1 px left of and 1 px below the day number of its cell.
    QPoint highlightFor(int cell) const { return m_window->dayLabel(cell)->pos() + QPoint(-1, 1); }
    // Counts cells 1 to CellCount whose day label is not explicitly hidden, so the count depends
    // on the labels' own state rather than on whether the window is on screen.
    int usedCells() const
    {
        int n = 0;
        for (int i = 1; i <= TFRM_Date::CellCount; ++i)
            n += !m_window->dayLabel(i)->isHidden();
        return n;
    }

private slots:
    // Runs after every test function and data row, dropping the window so the next one starts from
    // a new TFRM_Date.
    void cleanup() { m_window.reset(); }

    // Each row names a day of a month, the cell it must land in and the expected lunar text and
    // colour; cells follow weekday of the 1st plus day, so 2024-02-29 lands in 4 + 29 = 33.
    void labels_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // February 2024 begins on a Thursday: the 1st is cell 5.
        QTest::newRow("2024-02-01") << 2024 << 2 << 5 << 1 << "廿二" << "#004000";
        // The rows cover each colour the lunar label takes: #004000 for a plain lunar day, #5353FF
        // for the 立春 row, #FF8000 for the festival rows and #FF0000 for the month-name row.
        QTest::newRow("立春") << 2024 << 2 << 8 << 4 << "立春" << "#5353FF";
        QTest::newRow("除夕") << 2024 << 2 << 13 << 9 << "除夕" << "#FF8000";
        // As the row name says, the festival text 春节 is expected here rather than 正月.
        QTest::newRow("春节 over 正月") << 2024 << 2 << 14 << 10 << "春节" << "#FF8000";
        QTest::newRow("情人节") << 2024 << 2 << 18 << 14 << "情人节" << "#FF8000";
        QTest::newRow("元宵节") << 2024 << 2 << 28 << 24 << "元宵节" << "#FF8000";
        QTest::newRow("2024-02-29") << 2024 << 2 << 33 << 29 << "二十" << "#004000";
        // March 2024 begins on a Friday, so day 10 is cell 5 + 10 = 15; this row expects the lunar
        // month's name in red rather than a day.
        QTest::newRow("month name in red") << 2024 << 3 << 15 << 10 << "二月" << "#FF0000";
        // March 2025 begins on a Saturday and needs all 37 cells.
        QTest::newRow("2025-03-01") << 2025 << 3 << 7 << 1 << "初二" << "#004000";
        // 6 + 31 = 37: the last day of the month lands in the last cell.
        QTest::newRow("2025-03-31 in cell 37") << 2025 << 3 << 37 << 31 << "初三" << "#004000";
        QTest::newRow("妇女节") << 2025 << 3 << 14 << 8 << "妇女节" << "#FF8000";
    }
    void labels()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, cell);
        QFETCH(int, day);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        open(toDayNumber(year, month, 1));
        // Looks the labels up by their object names DayLabel<n> and LunarLabel<n> rather than
        // through dayLabel(), so the names themselves are checked too.
        QLabel* dayLabel = m_window->findChild<QLabel*>(QStringLiteral("DayLabel%1").arg(cell));
        QLabel* lunarLabel = m_window->findChild<QLabel*>(QStringLiteral("LunarLabel%1").arg(cell));
        QVERIFY(dayLabel && lunarLabel);
        // Both labels must be visible, not merely unhidden, because open() has shown the window.
        QVERIFY(dayLabel->isVisible() && lunarLabel->isVisible());
        QCOMPARE(dayLabel->text(), QString::number(day));
        QCOMPARE(lunarLabel->text(), text);
        QCOMPARE(colourOf(lunarLabel), colour);
        // The day number stays black whatever colour the lunar text takes.
        QCOMPARE(colourOf(dayLabel), QStringLiteral("#000000"));
        // Label1 and Label20 both carry the year, and Label17 and Label16 the month; all four must
        // agree with the opened date.
        QCOMPARE(ui().Label1->text(), QString::number(year));
        QCOMPARE(ui().Label20->text(), QString::number(year));
        QCOMPARE(ui().Label17->text(), QString::number(month));
        QCOMPARE(ui().Label16->text(), QString::number(month));
    }

    void gridShape()
    {
        open(toDayNumber(2025, 3, 1));
        // March 2025 starts on a Saturday, weekday 6, so cells 1 to 6 are hidden and days 1 to 31
        // fill cells 7 to 37.
        QCOMPARE(usedCells(), 31);
        QVERIFY(m_window->dayLabel(6)->isHidden() && !m_window->dayLabel(37)->isHidden());
        // Cell 37 lies in the sixth row, second column.
        const QPoint first = m_window->dayLabel(1)->pos();
        // Columns are 42 px apart and rows 32 px apart: cell 37 is index 36, row 36 / 7 = 5 and
        // column 36 % 7 = 1, giving an offset of (42, 160) from cell 1.
        QCOMPARE(m_window->dayLabel(37)->pos(), first + QPoint(42, 5 * 32));
        // Each lunar label sits 1 px left of and 17 px below its day label.
        QCOMPARE(m_window->lunarLabel(37)->pos(), m_window->dayLabel(37)->pos() + QPoint(-1, 17));
        QCOMPARE(m_window->dayLabel(7)->pos(), first + QPoint(6 * 42, 0));

        open(toDayNumber(2015, 2, 1)); // a 28-day February from a Sunday: four rows exactly
        // Weekday 0 puts the 1st in cell 1, so cells 1 to 28 are used and cell 29 onward is
        // hidden.
        QCOMPARE(usedCells(), 28);
        QCOMPARE(m_window->dayLabel(1)->text(), QStringLiteral("1"));
        QVERIFY(m_window->dayLabel(29)->isHidden() && m_window->lunarLabel(29)->isHidden());
    }

    void animalAndStarSignFollowTheHighlight()
    {
        // 9 February 2024 is cell 4 + 9 = 13; both spinners take the opened year and month.
        open(toDayNumber(2024, 2, 9));
        QCOMPARE(ui().Label21->text(), QStringLiteral("卯兔"));
        QCOMPARE(ui().Label22->text(), QStringLiteral("水瓶座"));
        QCOMPARE(ui().Shape2->pos(), highlightFor(13));
        QCOMPARE(ui().UpDown1->value(), 2024);
        QCOMPARE(ui().UpDown2->value(), 2);

        // One day later, still in the same calendar year, the animal label changes, so it does not
        // turn over with the calendar year.
        open(toDayNumber(2024, 2, 10));
        QCOMPARE(ui().Label21->text(), QStringLiteral("辰龙"));
        QCOMPARE(ui().Shape2->pos(), highlightFor(14));
    }

    void spinnersClampTheRememberedDay()
    {
        // Opens on 31 January; the day 31 is what the later spinner moves remember.
        open(toDayNumber(2024, 1, 31));
        // February 2024 has 29 days, so the remembered 31 is clamped: the box lands on cell 4 + 29
        // = 33, and the star sign follows that day.
        ui().UpDown2->setValue(2);
        QCOMPARE(ui().Label17->text(), QStringLiteral("2"));
        QCOMPARE(ui().Shape2->pos(), highlightFor(33)); // 29 February 2024
        QCOMPARE(ui().Label22->text(), QStringLiteral("双鱼座"));
        // February 2023 starts on a Wednesday, weekday 3, and has 28 days, so the box goes to cell
        // 3 + 28 = 31.
        ui().UpDown1->setValue(2023);
        QCOMPARE(ui().Shape2->pos(), highlightFor(3 + 28)); // 28 February 2023, from a Wednesday
        ui().UpDown2->setValue(3);                           // the 31st is remembered
        QCOMPARE(ui().Shape2->pos(), highlightFor(3 + 31));  // March 2023 begins on a Wednesday
        QCOMPARE(m_window->shownDate(), toDayNumber(2024, 1, 31)); // moves do not change ShownDate
    }

    void clickingADay()
    {
        open(toDayNumber(2024, 2, 9));
        // Cell 20 minus weekday 4 is day 16; a click on the lunar label counts like one on the day
        // number.
        QTest::mouseClick(m_window->lunarLabel(20), Qt::LeftButton); // 16 February
        QCOMPARE(ui().Shape2->pos(), highlightFor(20));
        QCOMPARE(m_window->shownDate(), toDayNumber(2024, 2, 16));
        QCOMPARE(ui().Label22->text(), QStringLiteral("水瓶座")); // nothing is redrawn
        // The animal stays as it was for 9 February although 16 February falls after the change
        // seen for 10 February, so the click redraws only the box.
        QCOMPARE(ui().Label21->text(), QStringLiteral("卯兔"));

        QTest::mouseClick(m_window->dayLabel(33), Qt::LeftButton); // 29 February
        QCOMPARE(ui().Shape2->pos(), highlightFor(33));
        // The click on 29 February also set the remembered day, so moving to March keeps day 29:
        // March 2024 starts on a Friday, cell 5 + 29 = 34.
        ui().UpDown2->setValue(3);
        QCOMPARE(ui().Shape2->pos(), highlightFor(5 + 29)); // 29 March 2024, from a Friday
        QCOMPARE(ui().Label22->text(), QStringLiteral("白羊座"));

        // Any button moves the box; only the left one records the day.
        QTest::mouseClick(m_window->dayLabel(10), Qt::RightButton);
        // Cell 10 is 6 February; shownDate keeps the 29 February that the left click recorded.
        QCOMPARE(ui().Shape2->pos(), highlightFor(10));
        QCOMPARE(m_window->shownDate(), toDayNumber(2024, 2, 29));
    }

    void todayAndTheSpinnerLabels()
    {
        open(toDayNumber(2030, 7, 4));
        // Both spinners are visible on opening; a click on the year label or on the month label
        // leaves only that label's own spinner.
        QVERIFY(ui().UpDown1->isVisible() && ui().UpDown2->isVisible());
        QTest::mouseClick(ui().Label1, Qt::LeftButton);
        QVERIFY(ui().UpDown1->isVisible() && !ui().UpDown2->isVisible());
        QTest::mouseClick(ui().Label17, Qt::LeftButton);
        QVERIFY(!ui().UpDown1->isVisible() && ui().UpDown2->isVisible());

        // StaticText1 jumps to today: shownDate, the year and month labels and the box all follow
        // the real date, so the expected cell is computed with the same weekday-plus-day rule.
        QTest::mouseClick(ui().StaticText1, Qt::LeftButton);
        const Ymd now = toYmd(today());
        QCOMPARE(m_window->shownDate(), today());
        QCOMPARE(ui().Label1->text(), QString::number(now.year));
        QCOMPARE(ui().Label17->text(), QString::number(now.month));
        const int cell = weekday(toDayNumber(now.year, now.month, 1)) + now.day;
        QCOMPARE(ui().Shape2->pos(), highlightFor(cell));
    }

    void outsideTheLibrarysYears()
    {
        // 2060 is beyond the year spinner's range: the label keeps the real year while UpDown1
        // stops at 2050.
        open(toDayNumber(2060, 5, 15));
        QCOMPARE(ui().Label1->text(), QStringLiteral("2060"));
        QCOMPARE(ui().UpDown1->value(), 2050); // held at its limit
        const int first = weekday(toDayNumber(2060, 5, 1)); // cell of day d: first + d
        QCOMPARE(m_window->lunarLabel(first + 3)->text(), QString()); // no lunar text
        QCOMPARE(m_window->dayLabel(first + 3)->text(), QStringLiteral("3"));
        QCOMPARE(m_window->lunarLabel(first + 4)->text(), QStringLiteral("青年节")); // solar festivals still show
        QCOMPARE(ui().Shape2->pos(), highlightFor(first + 15));
        // The grid is still complete without lunar data: all 31 days of May are used.
        QCOMPARE(usedCells(), 31);
        // Changing the month must not pull the year down to the spinner's 2050.
        ui().UpDown2->setValue(6); // the month moves within 2060
        QCOMPARE(ui().Label1->text(), QStringLiteral("2060"));
        QCOMPARE(ui().Label17->text(), QStringLiteral("6"));
    }

    void closesWhenDeactivated()
    {
        open(toDayNumber(2024, 2, 9));
        // Some platforms never activate windows, so the test skips there rather than failing.
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            QSKIP("this platform does not activate windows");
        QWidget other;
        other.show();
        other.activateWindow();
        // QTRY_VERIFY keeps processing events until the window hides or the timeout passes, since
        // the deactivation arrives through the event loop.
        QTRY_VERIFY(!m_window->isVisible());
    }

    // Openings of the modal calendar that end from outside: deactivated as soon as it is up,
    // deactivated and closed by the window manager at once, and one deactivated while the
    // next is opening. Each opening must return, and the next one must answer as usual.
    void closedFromOutsideWhileOpening()
    {
        // Another window is made active first, so every calendar opening has a window to lose
        // activation to.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Counts the openings the watchdog had to end; it must stay zero.
        int hung = 0;
        // Should an opening never return, this ends it and counts it.
        const auto watchdog = [&hung] {
            // Three seconds after arming, every TFRM_Date still among the top-level widgets counts
            // as hung and is ended with done(0), so showPerpetualCalendar can return.
            QTimer::singleShot(3000, [&hung] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<TFRM_Date*>(w)) {
                        // A hidden dialog's loop ends only through another showing.
                        ++hung;
                        d->show();
                        d->done(0);
                    }
            });
        };
        // Queues step for the first pass of the event loop, which runs while the modal calendar is
        // up, and applies it to each visible calendar; step is copied into the timer's lambda, so
        // the lambdas passed in need not outlive this call.
        const auto whileOpen = [](auto&& step) {
            QTimer::singleShot(0, [step] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<TFRM_Date*>(w); d && d->isVisible())
                        step(d);
            });
        };

        // First case: the calendar loses activation as soon as it is up.
        watchdog();
        whileOpen([&other](TFRM_Date*) { other.activateWindow(); });
        showPerpetualCalendar(nullptr);

        watchdog();
        // Second case: the calendar is deactivated and closed in the same step.
        whileOpen([&other](TFRM_Date* d) {
            other.activateWindow();
            d->close();
        });
        showPerpetualCalendar(nullptr);

        // Deactivated while it is being shown, before its loop runs.
        struct DeactivateOnShow : QObject {
            // The window to hand activation to once a calendar is shown.
            QWidget* other;
            // On a calendar's Show event it makes that calendar active and then at once the other
            // window, before the modal loop starts; returning false lets the Show event continue
            // as usual.
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show && qobject_cast<TFRM_Date*>(watched)) {
                    QApplication::setActiveWindow(static_cast<QWidget*>(watched));
                    QApplication::setActiveWindow(other);
                }
                return false;
            }
        } deactivate;
        deactivate.other = &other;
        // Installed on the application so it sees the Show event of the calendar that
        // showPerpetualCalendar creates; it is removed right after, so the last opening is
        // undisturbed.
        qApp->installEventFilter(&deactivate);
        watchdog();
        showPerpetualCalendar(nullptr);
        qApp->removeEventFilter(&deactivate);

        // The next opening takes input and closes as usual.
        bool answered = false;
        watchdog();
        // The last opening raises the year spinner by one and checks that the year label follows,
        // so the calendar must still react to input after the three disturbed openings.
        whileOpen([&answered](TFRM_Date* d) {
            const int year = d->ui()->UpDown1->value();
            d->ui()->UpDown1->setValue(year + 1);
            answered = d->ui()->Label1->text() == QString::number(year + 1);
            d->close();
        });
        showPerpetualCalendar(nullptr);
        QVERIFY(answered);
        // No watchdog had to intervene, and no modal widget is left behind.
        QCOMPARE(hung, 0);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Creates the QApplication and runs each private slot; the moc include supplies the meta-object
// code for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestDateWin)
#include "test_datewin.moc"
