/*
 * Tests the main naming window DIzoDuzede by finding its controls by object name and driving them
 * as a user would: setting text and then sending a focus-out, emitting activated or
 * itemDoubleClicked, clicking buttons and triggering actions. Messages are recorded rather than
 * shown, so each test can count and compare them. init builds a fresh window on the fixture
 * databases before every test and clears earlier messages, and cleanup destroys the window, so
 * only the recording switch carries across tests. The exit callback records exit codes in m_exits
 * instead of ending the process. Modal windows opened from here are read and closed by a
 * zero-delay timer that is queued before the click.
 */
#include "core/datafiles.h"
#include "gui/links.h"
#include "gui/messages.h"
#include "app/VevizeMain.h"
#include "support/testenv.h"
#include "ui_VevizeMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace yav;

// Each private slot below is run by QtTest as one test, with init before it and cleanup after it.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture and rebuilt in every init, so no test sees another test's field values.
    std::unique_ptr<DIzoDuzede> m_window;
    // Exit codes passed to the window's exit callback, in order; a completed shutdown appends a
    // single 0.
    QList<int> m_exits;

    // Looks up a control of type T by object name. On a miss it logs the name and returns null, so
    // the missing control is named in the output.
    template <typename T>
    T* child(const char* name) const
    {
        T* w = m_window->findChild<T*>(QLatin1String(name));
        if (!w)
            qWarning("no control %s", name);
        return w;
    }
    // Focus leaving an edit, as when the user tabs away.
    void leave(QWidget* w)
    {
        // The focus-out event is delivered synchronously, so the window's leave handler has
        // already run when the caller checks the field; no real focus change is needed.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w, &out);
    }

private slots:
    // Switched on once for the whole run, so every test can read the window's messages back
    // through taken().
    void initTestCase() { messages::setRecording(true); }
    void init()
    {
        // Cleared before construction, so any message in taken() after init comes from building
        // the window.
        messages::clearTaken();
        // The lambda takes the place of process exit and only records the code.
        m_window = std::make_unique<DIzoDuzede>(test::fixtures(), [this](int code) { m_exits << code; });
    }
    void cleanup() { m_window.reset(); }

    // Each row gives a control's name, its expected text and its expected item count; -1 marks a
    // line edit, whose count is not checked.
    void defaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("Xing") << "Xing" << "" << -1;
        QTest::newRow("CBsex") << "CBsex" << "男" << 2;
        QTest::newRow("ComDate") << "ComDate" << "公历" << 2;
        QTest::newRow("SYear") << "SYear" << "2010" << 141;
        QTest::newRow("SMonth") << "SMonth" << "01" << 12;
        QTest::newRow("Sday") << "Sday" << "01" << 31;
        QTest::newRow("Shour") << "Shour" << "子 0" << 24;
        QTest::newRow("CBFen") << "CBFen" << "01" << 60;
        QTest::newRow("CBXingshi") << "CBXingshi" << "双字名" << 2;
        QTest::newRow("CBCode") << "CBCode" << "电脑全自动" << 1;
        QTest::newRow("CBdijizi") << "CBdijizi" << "第二字" << 2;
        QTest::newRow("Gudingzi") << "Gudingzi" << "" << -1;
        QTest::newRow("Sorcss") << "Sorcss" << "98" << -1;
        QTest::newRow("ZuidiFee") << "ZuidiFee" << "80" << -1;
    }
    void defaults()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, count);
        QWidget* w = m_window->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        // A line edit is checked on text alone; any other control must be a combo box, and both
        // its shown text and its number of entries must match.
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(e->text(), text);
        } else {
            auto* c = qobject_cast<QComboBox*>(w);
            QVERIFY(c);
            QCOMPARE(c->currentText(), text);
            QCOMPARE(c->count(), count);
        }
    }

    void layoutOfTheWindow()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("云朵朵取名软件"));
        // Room for the shortlist's meanings and the name card beside the lists.
        QCOMPARE(m_window->size(), QSize(1100, 640));
        // The window cannot shrink below what its rows and the status bar need.
        QVERIFY(m_window->minimumSize().width() >= m_window->minimumSizeHint().width());
        QVERIFY(m_window->minimumSize().width() >= m_window->statusBar()->sizeHint().width());
        // The height must be strictly above the layout's hint, which leaves room beyond the bare
        // rows.
        QVERIFY(m_window->minimumSize().height() > m_window->minimumSizeHint().height());
        // Small enough for a 1024 × 768 screen, with the name card beside the lists.
        QVERIFY(m_window->minimumSize().width() <= 1000 && m_window->minimumSize().height() <= 600);
        // The size can only equal the minimum if that minimum is at least 500 × 400 in both
        // directions, so the request is raised to it.
        m_window->resize(500, 400);
        QCOMPARE(m_window->size(), m_window->minimumSize());
        // Back to the default size before the status pane's width is checked below.
        m_window->resize(1100, 640);
        auto* hour = child<QComboBox>("Shour");
        // Each hour entry pairs a branch label with the hour, and hour 23 is labelled 子 again,
        // like hour 0.
        QCOMPARE(hour->itemText(1), QStringLiteral("丑 1"));
        QCOMPARE(hour->itemText(22), QStringLiteral("亥 22"));
        QCOMPARE(hour->itemText(23), QStringLiteral("子 23"));
        QCOMPARE(child<QComboBox>("CBFen")->itemText(59), QStringLiteral("59"));
        QVERIFY(child<QCheckBox>("CBInitFee")->isChecked());
        for (const char* box : {"CBjin", "CBMu", "CBshui", "CBhuo", "CBTu", "CBzhishukongz", "CBFeeXX"})
            QVERIFY2(!child<QCheckBox>(box)->isChecked(), box);
        // These controls are only required to exist under these names; their contents are not
        // checked here.
        for (const char* name : {"RzBitBtn1", "RzBitBtn2", "RzBitBtn3", "Button4", "ListBox1", "MemoSuccess",
                                 "MemoSuoyou", "MemoSave", "REbazi", "Panel2"})
            QVERIFY2(m_window->findChild<QWidget*>(QLatin1String(name)), name);
        QVERIFY(m_window->ui()->MemoSuccess->toPlainText().startsWith(QStringLiteral("姓名是父母送给小孩的第一件珍贵礼物")));
        QVERIFY(m_window->ui()->MemoSuccess->toPlainText().contains(QStringLiteral("\n云朵朵取名软件是根据周易及现代姓名研究学")));
        QVERIFY(m_window->ui()->MemoSuccess->isReadOnly());

        QStringList captions;
        // Only direct children with a non-empty default action are listed, as objectName=text in
        // creation order, so the joined string also fixes the toolbar's order.
        for (QToolButton* b : child<QToolBar>("RzToolbar1")->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (b->defaultAction() && !b->defaultAction()->text().isEmpty())
                captions << b->objectName() + QLatin1Char('=') + b->text();
        QCOMPARE(captions.join(QLatin1Char(' ')),
                 QStringLiteral("RzToolButton2=八字分析 RzToolButton1=快速取名 RzToolButton13=诗词取名 RzToolButton3=名字详解 RzToolButton4=文字五行 "
                                "RzToolButton5=五格表 RzToolButton6=三才表 RzToolButton7=本日吉日 RzToolButton8=快速解梦 "
                                "RzToolButton9=人工起名 RzToolButton10=黄历 RzToolButton12=退出"));
        QVERIFY(!child<QToolButton>("RzToolButton2")->icon().isNull());

        QStringList menu;
        // Each top-level menu is flattened to objectName:items, with separators written as "-".
        for (QAction* top : m_window->menuBar()->actions()) {
            QStringList items;
            for (QAction* a : top->menu()->actions())
                items << (a->isSeparator() ? QStringLiteral("-") : a->text());
            menu << top->menu()->objectName() + QLatin1Char(':') + items.join(QLatin1Char(','));
        }
        // There are seven menus, and only indices 0, 3, 4, 5 and 6 are compared in detail.
        QCOMPARE(menu.size(), 7);
        QCOMPARE(menu[0], QStringLiteral("F1:新建起名,保存起名,-,打印设置,打印,导出PDF,-,名字卡片,-,关闭软件"));
        // Fifteen commas after the colon means sixteen entries in the fourth menu, separators
        // included.
        QCOMPARE(menu[3].count(QLatin1Char(',')), 15);
        QVERIFY(menu[3].contains(QStringLiteral("数理暗示因素 ,81数理运势诱导")));
        QCOMPARE(menu[4], QStringLiteral("G1:诗词取名,-,打喷嚏占卜,面热测占卜,心惊测占卜,犬吠测占卜,眼跳测占卜,耳热测占卜,耳鸣测占卜,-,"
                                         "手机号码分析,QQ号码分析,更多数字分析,网名分析,-,生男生女,万年历法"));
        QCOMPARE(menu[5], QStringLiteral("R1:客户服务,给我们发邮件,与QQ对话"));
        QCOMPARE(menu[6], QStringLiteral("H1:软件主页,软件帮助,关于软件,软件升级"));

        // The contact pane's text starts with its phone label and has a fixed width of 370.
        auto* pane = child<QLabel>("RzStatusPane1");
        QVERIFY(pane->text().startsWith(QStringLiteral("联系电话：")));
        QVERIFY(pane->text().contains(QStringLiteral("QQ：")));
        QCOMPARE(pane->width(), 370);
        QVERIFY(child<QLabel>("RzMarqueeStatus1"));
    }

    // The rows show that a non-numeric entry is replaced by the field's value (70 or 95) when
    // focus leaves. An empty entry stays empty, and numbers are kept exactly as typed, including
    // spaces, 150 and -3.
    void numberFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("abc in ZuidiFee") << "ZuidiFee" << "abc" << "70";
        QTest::newRow("empty ZuidiFee stays") << "ZuidiFee" << "" << "";
        QTest::newRow("85 in ZuidiFee") << "ZuidiFee" << " 85 " << " 85 ";
        QTest::newRow("9x in Sorcss") << "Sorcss" << "9x" << "95";
        QTest::newRow("150 in Sorcss") << "Sorcss" << "150" << "150";
        QTest::newRow("-3 in Sorcss") << "Sorcss" << "-3" << "-3";
    }
    void numberFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        auto* edit = m_window->findChild<QLineEdit*>(field);
        // setText alone does not run the check; the check runs when focus leaves.
        edit->setText(typed);
        leave(edit);
        QCOMPARE(edit->text(), after);
    }

    void nameFormSwitchesTheFixedCharacter()
    {
        auto* form = child<QComboBox>("CBXingshi");
        auto* fixed = child<QCheckBox>("CBzhishukongz");
        auto* position = child<QComboBox>("CBdijizi");
        auto* ch = child<QLineEdit>("Gudingzi");
        fixed->setChecked(true);
        ch->setText(QStringLiteral("明"));

        // setCurrentIndex does not emit activated, which Qt raises only on user interaction, so
        // the test emits it itself to reach the window's handler.
        form->setCurrentIndex(1);
        emit form->activated(1);
        // The second name form turns off and clears the fixed character. Going back to the first
        // form enables the controls again but does not restore the tick or the text.
        QVERIFY(!fixed->isChecked());
        QVERIFY(!fixed->isEnabled());
        QVERIFY(!position->isEnabled());
        QVERIFY(ch->text().isEmpty());

        form->setCurrentIndex(0);
        emit form->activated(0);
        QVERIFY(fixed->isEnabled());
        QVERIFY(position->isEnabled());
        QVERIFY(!fixed->isChecked());
        QVERIFY(ch->text().isEmpty());
    }

    void fixedCharacterHoldsTwoBytes()
    {
        auto* ch = child<QLineEdit>("Gudingzi");
        // Typing goes through the edit's validator, as insert() does.
        ch->insert(QStringLiteral("明"));
        // A second Chinese character would take the field past two GBK bytes, so the validator
        // refuses the whole insert.
        ch->insert(QStringLiteral("轩"));
        QCOMPARE(ch->text(), QStringLiteral("明"));
        ch->clear();
        // Each letter is one byte, so the third key press is refused.
        QTest::keyClicks(ch, QStringLiteral("abc"));
        QCOMPARE(ch->text(), QStringLiteral("ab"));
    }

    void familyNameOutsideGbkIsRefused()
    {
        auto* xing = child<QLineEdit>("Xing");
        // The emoji cannot be encoded in GBK, so leaving the field gives one family-name message.
        // The valid 王 that follows adds none.
        xing->setText(QStringLiteral("王😀"));
        leave(xing);
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().startsWith(QStringLiteral("info: 姓氏")));
        xing->setText(QStringLiteral("王"));
        leave(xing);
        QCOMPARE(messages::taken().size(), 1);
        // The code list still offers its automatic entry first after the accepted lookup.
        QCOMPARE(child<QComboBox>("CBCode")->itemText(0), QStringLiteral("电脑全自动"));
    }

    void lookupsOnTheWindowQuery()
    {
        // 國 has 11 strokes and the element 木; an apostrophe has no entry and gives 0 strokes.
        QCOMPARE(m_window->GetStrokes("國"), 11);
        QCOMPARE(m_window->GetWuhang("國"), std::string("木"));
        QCOMPARE(m_window->GetStrokes("'"), 0);
    }

    void helpAndUpgradeMessages()
    {
        // Both actions are found by object name among all of the window's actions; the order of
        // the two messages below depends on the order findChildren returns.
        for (QAction* a : m_window->findChildren<QAction*>())
            if (a->objectName() == QLatin1String("N47") || a->objectName() == QLatin1String("N49"))
                a->trigger();
        QCOMPARE(messages::taken().size(), 2);
        QCOMPARE(messages::taken()[0], QStringLiteral("info: 软件使用问题，请联系QQ：10000001 "));
        QCOMPARE(messages::taken()[1], QStringLiteral("info: 感谢你的使用,软件是最新版无需升级!"));
    }

    // Mail, chat and home page go to the desktop; where it has no program for them, the user gets
    // the address to use by hand.
    void addressesThatCannotOpenSaySo()
    {
        // Collects every address the window asks to open, over both passes.
        QList<QUrl> asked;
        for (bool opens : {true, false}) {
            // The override takes the place of the desktop opener: the first pass reports success,
            // the second reports failure.
            setOpenAddressOverride([&](const QUrl& url) {
                asked << url;
                return opens;
            });
            messages::clearTaken();
            // Three actions per pass, one request each, give the six requests counted after the
            // loop.
            for (const char* item : {"N45", "QQ2", "N46"})
                child<QAction>(item)->trigger();
            // When the opener succeeds nothing is shown; when it fails, each action shows one
            // message carrying its address.
            if (opens) {
                QVERIFY(messages::taken().isEmpty());
                continue;
            }
            QCOMPARE(messages::taken().size(), 3);
            QVERIFY(messages::taken()[0].contains(QStringLiteral("support@example.com")));
            QVERIFY(messages::taken()[1].contains(QStringLiteral("10000001")));
            QVERIFY(messages::taken()[2].contains(QStringLiteral("https://www.example.com/yavname/")));
        }
        // Removed here so later tests reach the real opener again.
        setOpenAddressOverride(nullptr);
        QCOMPARE(asked.size(), 6);
        QCOMPARE(asked[0].toString(), QStringLiteral("mailto:support@example.com"));
        // The second request is the chat link that carries the same contact number as the failure
        // message.
        QVERIFY(asked[1].toString().contains(QStringLiteral("msgrd?V=1&Uin=10000001")));
    }

    void missingDatabaseStillOpensTheWindow()
    {
        // An empty temporary folder has no database files in it.
        QTemporaryDir empty;
        messages::clearTaken();
        DIzoDuzede w(db::Databases(empty.path().toStdString()), [](int) {});
        // The constructor reports exactly one error, and that error names the missing library
        // file.
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().startsWith(QStringLiteral("error: ")));
        QVERIFY(messages::taken().first().contains(QStringLiteral("YavCode.dll")));
        // The next lookup tells the user and leaves the list as it was.
        auto* xing = w.findChild<QLineEdit*>(QStringLiteral("Xing"));
        xing->setText(QStringLiteral("王"));
        leave(xing);
        // The family-name lookup adds a second message, and the code list keeps its single default
        // entry.
        QCOMPARE(messages::taken().size(), 2);
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("CBCode"))->count(), 1);
    }

    void handOffToTheNameAnalysis()
    {
        // The analysis window is modal: a timer reads it and closes it.
        QStringList seen;
        // Queues a zero-delay timer that fires inside the modal window's own event loop. It
        // records title|NameA|NameB, with "?" for a missing field, and then closes the window. It
        // must be armed before the action that opens the window.
        auto readAndClose = [&seen] {
            QTimer::singleShot(0, [&seen] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w)
                    return;
                auto* a = w->findChild<QLineEdit*>(QStringLiteral("NameA"));
                auto* b = w->findChild<QLineEdit*>(QStringLiteral("NameB"));
                seen << w->windowTitle() + QLatin1Char('|') + (a ? a->text() : QStringLiteral("?")) + QLatin1Char('|')
                            + (b ? b->text() : QStringLiteral("?"));
                w->close();
            });
        };
        auto* list = child<QListWidget>("ListBox1");
        child<QLineEdit>("Xing")->setText(QStringLiteral("欧阳"));

        // No item, then an item that is not selected: nothing opens.
        readAndClose();
        // processEvents runs the armed timer now. It finds no modal widget and returns, so it
        // cannot fire later into a window opened by the next step.
        emit list->itemDoubleClicked(nullptr);
        QCoreApplication::processEvents();
        list->addItem(QStringLiteral("欧阳明轩(95分)"));
        // The item exists but is not current, so double-clicking it opens nothing.
        list->setCurrentItem(nullptr);
        emit list->itemDoubleClicked(list->item(0));
        QVERIFY(seen.isEmpty());

        list->setCurrentRow(0);
        readAndClose();
        emit list->itemDoubleClicked(list->item(0));
        // The family prefix 欧阳 and the score suffix (95分) are stripped, leaving 明轩 as the given
        // name.
        QCOMPARE(seen, QStringList{QStringLiteral("姓名分析|欧阳|明轩")});

        seen.clear();
        child<QLineEdit>("Xing")->clear();
        readAndClose();
        // With the family field empty, the explanation button opens the analysis with both names
        // empty.
        child<QToolButton>("RzToolButton3")->click();
        QCOMPARE(seen, QStringList{QStringLiteral("姓名分析||")});
    }

    void everyWayOutShutsDown()
    {
        // The lock file sits in the program folder. Each way out must delete it and report exit
        // code 0 exactly once.
        const QString lock = QString::fromStdString(programFolder()) + QStringLiteral("Pelinda.ldb");
        for (const char* way : {"button", "toolbar", "menu", "close"}) {
            QFile f(lock);
            // The file is created again on every pass because the previous pass deleted it.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            m_exits.clear();
            if (QLatin1String(way) == QLatin1String("button"))
                child<QPushButton>("RzBitBtn3")->click();
            else if (QLatin1String(way) == QLatin1String("toolbar"))
                child<QToolButton>("RzToolButton12")->click();
            else if (QLatin1String(way) == QLatin1String("menu"))
                child<QAction>("N6")->trigger(); // 关闭软件 in the system menu
            else
                m_window->close();
            QCOMPARE(m_exits, QList<int>{0});
            QVERIFY2(!QFile::exists(lock), way);
        }
        // With no lock file there is nothing to delete, and shutdown goes on all the same.
        m_exits.clear();
        // ShutDownApp is called directly with no lock file present, and it still reports 0.
        m_window->ShutDownApp();
        QCOMPARE(m_exits, QList<int>{0});
        // Should the process go on, the window's lookups still answer.
        QCOMPARE(m_window->GetStrokes("國"), 11);
    }
};

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
