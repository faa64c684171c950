/*
 * Tests the dream-reading windows against fixture databases: TFrmheartJx, which lists categories
 * and items and searches by theme; TFrmJmqs, the book whose tree narrows to a filter; and the
 * main-window actions that open them. Messages are recorded and read back as kind-prefixed strings
 * through messages::taken(), and the save dialog is answered by a hook set with
 * setSaveDialogAnswer. init() clears the recorded messages and opens a fresh TFrmheartJx on
 * test::fixtures(); cleanup() destroys it and removes the hook. Tests that need other data replace
 * m_window with a window on a temporary directory.
 */
#include "windows/dreams/UntJmqs.h"
#include "windows/dreams/Unthearjx.h"
#include "app/VevizeMain.h"
#include "core/gbk.h"
#include "gui/messages.h"
#include "gui/savetext.h"
#include "support/testenv.h"
#include "ui_UntJmqs.h"
#include "ui_Unthearjx.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace yav;

class TestDreams : public QObject {
    Q_OBJECT

private:
    // Owns the search window; tests may replace it with one built on other databases, and
    // cleanup() releases whichever one is current.
    std::unique_ptr<TFrmheartJx> m_window;
    Ui::TFrmheartJx& u() const { return *m_window->ui(); }

    static QStringList items(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // Sets the typed text and delivers a FocusOut event directly; sendEvent is synchronous and
    // needs no real focus change.
    void leaveCategory(const QString& typed)
    {
        u().ComboBoxDL->setEditText(typed);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(u().ComboBoxDL, &out);
    }
    // RzRadioButton1 selects an exact search and RzRadioButton2 the other kind; the click on
    // RzBitBtn1 runs it.
    void search(const QString& text, bool exact)
    {
        u().EditCode->setText(text);
        (exact ? u().RzRadioButton1 : u().RzRadioButton2)->setChecked(true);
        u().RzBitBtn1->click();
    }

private slots:
    // Recording stays on for the whole run, so every message a test causes can be compared
    // afterwards.
    void initTestCase() { messages::setRecording(true); }
    void init()
    {
        messages::clearTaken();
        m_window = std::make_unique<TFrmheartJx>(test::fixtures());
        m_window->show();
    }
    // The save hook is cleared because the tests' hooks capture their local variables by reference
    // and must not outlive them.
    void cleanup()
    {
        m_window.reset();
        setSaveDialogAnswer(nullptr);
    }

    void opensWithCategoriesInKeyOrder()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("周公解析"));
        // The third name holds a quote, which must pass through the listing unchanged.
        QCOMPARE(items(u().ComboBoxDL), (QStringList{QStringLiteral("人物"), QStringLiteral("动物"), QStringLiteral("其'他")}));
        QVERIFY(u().RzRadioButton2->isChecked());
        QVERIFY(u().RzMemo1->isReadOnly());
        QCOMPARE(m_window->size(), QSize(456, 328));
    }

    // Items come when the focus leaves the category box, for a picked or a typed name.
    void itemsOnLeavingTheCategory()
    {
        // Selecting an index alone does not fill the item list; only leaving the box does.
        u().ComboBoxDL->setCurrentIndex(1);
        QVERIFY(items(u().ComboBoxXX).isEmpty());
        leaveCategory(QStringLiteral("动物"));
        QCOMPARE(items(u().ComboBoxXX).size(), 4);
        // Surrounding blanks are trimmed before the category is looked up.
        leaveCategory(QStringLiteral(" 其'他 "));
        QCOMPARE(items(u().ComboBoxXX), (QStringList{QStringLiteral("梦见'猫'"), QStringLiteral("梦见坏数据")}));
        // An unknown category empties the list.
        leaveCategory(QStringLiteral("没有的类"));
        QVERIFY(items(u().ComboBoxXX).isEmpty());
        // An empty category changes nothing.
        leaveCategory(QStringLiteral("动物"));
        leaveCategory(QString());
        QCOMPARE(items(u().ComboBoxXX).size(), 4);
    }

    void pickingAnItemShowsItsTextAlone()
    {
        leaveCategory(QStringLiteral("其'他"));
        emit u().ComboBoxXX->activated(0);
        // The picked item shows only its text, without the title and indentation that a search
        // adds.
        QCOMPARE(u().RzMemo1->toPlainText(), QStringLiteral("引号猫：主平安。"));
        QCOMPARE(m_window->lastTitle(), std::string("梦见'猫'"));
        QVERIFY(messages::taken().isEmpty());
    }

    // Each row gives the theme, whether the search is exact, the expected memo and the expected
    // messages. A non-exact hit shows the title, a blank line and the text indented by four
    // spaces; an exact hit shows the text alone.
    void searches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QStringList>("messages");
        const QString notFound = QStringLiteral("info: 没有找到结果，请输入较准确的内容。\n也可以在解梦大类和解梦细项帮你找到\n"
                                                "相关解析，或者也可以通过解梦全\n书找你想要的结果。");
        QTest::newRow("one match") << QStringLiteral("咬") << false
                                 << QStringLiteral("梦见蛇咬人\n\n    蛇咬人：主大财。\n") << QStringList{};
        QTest::newRow("trimmed") << QStringLiteral(" 白蛇 ") << false << QStringLiteral("梦见白蛇\n\n    白蛇：主贵人。\n")
                               << QStringList{};
        // Exact matching compares the whole title: 梦见蛇 finds a dream, while 蛇 in the exact-none
        // row finds nothing.
        QTest::newRow("exact") << QStringLiteral("梦见蛇") << true << QStringLiteral("蛇：主得财。") << QStringList{};
        // A theme starting with a quote must match the quoted title literally.
        QTest::newRow("quote") << QStringLiteral("'猫") << false << QStringLiteral("梦见'猫'\n\n    引号猫：主平安。\n")
                               << QStringList{};
        QTest::newRow("none") << QStringLiteral("飞机") << false << QString() << QStringList{notFound};
        QTest::newRow("exact none") << QStringLiteral("蛇") << true << QString() << QStringList{notFound};
    }
    void searches()
    {
        QFETCH(QString, text);
        QFETCH(bool, exact);
        QFETCH(QString, memo);
        QFETCH(QStringList, messages);
        // The memo is filled first, so each row shows that a search replaces or clears the earlier
        // text.
        u().RzMemo1->setPlainText(QStringLiteral("旧的内容"));
        search(text, exact);
        QCOMPARE(u().RzMemo1->toPlainText(), memo);
        QCOMPARE(messages::taken(), messages);
        // The last title is the trimmed theme even when nothing is found, as in the none rows.
        QCOMPARE(m_window->lastTitle(), gbk::trim(text.toStdString()));
    }

    void countMessageForSeveralMatches()
    {
        // Three hits give one count message; each entry is followed by two further blank lines,
        // and the cursor goes back to the start.
        search(QStringLiteral("蛇"), false);
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 共找到3条记录！")});
        QVERIFY(u().RzMemo1->toPlainText().startsWith(QStringLiteral("梦见蛇\n\n    蛇：主得财。\n\n\n梦见蛇咬人\n")));
        QCOMPARE(u().RzMemo1->textCursor().position(), 0);
        // Enter in the theme box searches once.
        messages::clearTaken();
        QTest::keyClick(u().EditCode, Qt::Key_Return);
        // A second search from the same key press would record the count message twice.
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 共找到3条记录！")});
    }

    // A search without an answer never leaves the earlier dream on screen: an empty theme says
    // what to type, a database that cannot be read says why.
    void searchesWithoutAnAnswerClearTheText()
    {
        search(QStringLiteral("鱼"), false);
        QVERIFY(!u().RzMemo1->toPlainText().isEmpty());
        // A theme of blanks only clears the memo and asks for a theme, but keeps 鱼 as the last
        // title, unlike a search that finds nothing.
        search(QStringLiteral("   "), false);
        QCOMPARE(u().RzMemo1->toPlainText(), QString());
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 请输入做梦主题，例如“蛇”“下雨”“掉牙”。")});
        QCOMPARE(m_window->lastTitle(), std::string("鱼"));

        // The database is copied into a temporary directory, so damaging it leaves the shared
        // fixtures intact.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("dream.dll"));
        QVERIFY(QFile::copy(QString::fromStdString(test::fixtureDir()) + QStringLiteral("/dream.dll"), file));
        m_window = std::make_unique<TFrmheartJx>(db::Databases(dir.path().toStdString()));
        m_window->show();
        search(QStringLiteral("鱼"), false);
        QVERIFY(!u().RzMemo1->toPlainText().isEmpty());
        // The file goes bad under the open window.
        QFile damaged(file);
        // Truncating the file and writing 4096 x bytes replaces its content while the window stays
        // open on it.
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(QByteArray(4096, 'x'));
        damaged.close();
        messages::clearTaken();
        // The search after the damage must clear the memo and report exactly one error rather than
        // show the earlier result.
        search(QStringLiteral("蛇"), false);
        QCOMPARE(u().RzMemo1->toPlainText(), QString());
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY2(messages::taken()[0].startsWith(QStringLiteral("error: ")), qPrintable(messages::taken()[0]));
    }

    void aMissingFileIsToldOnOpening()
    {
        QTemporaryDir empty;
        messages::clearTaken();
        // An empty directory has no dream.dll: the window still opens, lists no categories and
        // names the missing file in one message.
        m_window = std::make_unique<TFrmheartJx>(db::Databases(empty.path().toStdString()));
        m_window->show();
        QCOMPARE(u().ComboBoxDL->count(), 0);
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken()[0].contains(QStringLiteral("dream.dll")));
    }

    // Each showing starts afresh: the title of the last search is forgotten, the categories listed once.
    void showingAgainForgetsTheLastTitle()
    {
        search(QStringLiteral("鱼"), false);
        QCOMPARE(m_window->lastTitle(), std::string("鱼"));
        // Hiding and showing again clears the last title; the category count stays 3, so showing
        // does not append the categories a second time.
        m_window->hide();
        m_window->show();
        QVERIFY(m_window->lastTitle().empty());
        QCOMPARE(u().ComboBoxDL->count(), 3);
    }

    // "保存" proposes the title picked or searched last, and writes GBK lines with CR LF.
    void saveProposesTheLastTitle()
    {
        QTemporaryDir dir;
        QString proposed;
        const QString chosen = dir.filePath(QStringLiteral("梦"));
        // The hook records the proposed name and answers with a path that has no extension; the
        // window must write to that path plus .txt.
        setSaveDialogAnswer([&](const QString& p) -> std::optional<QString> {
            proposed = p;
            return chosen;
        });
        search(QStringLiteral("鱼"), false);
        u().RzBitBtn2->click();
        QCOMPARE(proposed, QStringLiteral("鱼"));
        QFile saved(chosen + QStringLiteral(".txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file holds the search's memo text converted to GBK with CR LF line ends.
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(gbk::toGbkLinesCrLf("梦见鱼\n\n    鱼：年年有余。\n")));

        // Picking an item then makes its title the proposal, replacing the searched theme.
        leaveCategory(QStringLiteral("人物"));
        emit u().ComboBoxXX->activated(0);
        u().RzBitBtn2->click();
        QCOMPARE(proposed, QStringLiteral("梦见父亲"));
    }

    // The dream book: the tree narrows as the user types.
    void bookFilter()
    {
        TFrmJmqs book(test::fixtures());
        book.show();
        auto& b = *book.ui();
        QCOMPARE(book.windowTitle(), QStringLiteral("解梦全书"));
        // The fixture book has three top-level groups holding seven titles in all.
        QCOMPARE(b.TreeDream->topLevelItemCount(), 3);
        QCOMPARE(book.visibleTitles().size(), 7u);
        b.EditFilter->insert(QStringLiteral("蛇")); // as typed: the text changes once per character
        QCOMPARE(book.visibleTitles(), (std::vector<std::string>{"梦见蛇", "梦见蛇咬人", "梦见白蛇"}));
        // A group with no match is hidden and a group with matches is expanded; with three matches
        // the memo stays empty.
        QVERIFY(b.TreeDream->topLevelItem(0)->isHidden());
        QVERIFY(b.TreeDream->topLevelItem(1)->isExpanded());
        QCOMPARE(b.LabelCount->text(), QStringLiteral("找到3条"));
        QVERIFY(b.RzMemo1->toPlainText().isEmpty());
        b.EditFilter->insert(QStringLiteral("咬")); // as typed: the text changes once per character
        // One match left: it is shown at once, with its title.
        QCOMPARE(book.visibleTitles(), (std::vector<std::string>{"梦见蛇咬人"}));
        QCOMPARE(b.RzMemo1->toPlainText(), QStringLiteral("梦见蛇咬人\n\n    蛇咬人：主大财。\n"));
        // setText replaces the filter at once; the quote matches only the quoted title, which, as
        // the single match, is shown.
        b.EditFilter->setText(QStringLiteral("'"));
        QCOMPARE(book.visibleTitles(), (std::vector<std::string>{"梦见'猫'"}));
        QVERIFY(!b.RzMemo1->toPlainText().isEmpty());
        // Nothing found: the dream shown before goes, and the box says what to try; Enter says
        // it in a message.
        b.EditFilter->setText(QStringLiteral("没有这个梦"));
        // With no match, the earlier dream goes and the placeholder explains; a message is
        // recorded only when Enter is pressed, carrying the same text after info: .
        QVERIFY(book.visibleTitles().empty());
        QCOMPARE(b.LabelCount->text(), QStringLiteral("找到0条"));
        QCOMPARE(b.RzMemo1->toPlainText(), QString());
        QVERIFY(book.shownTitle().empty());
        const QString notFound = QStringLiteral("没有找到含“没有这个梦”的梦。\n换一个字词试试，比如只输入其中一个字；清空查找框可以浏览全部梦境。");
        QCOMPARE(b.RzMemo1->placeholderText(), notFound);
        QVERIFY(messages::taken().isEmpty());
        QTest::keyClick(b.EditFilter, Qt::Key_Return);
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: ") + notFound});
        // Clearing the filter removes the placeholder and brings back all seven titles and the
        // hidden groups.
        b.EditFilter->clear();
        QCOMPARE(b.RzMemo1->placeholderText(), QString());
        QCOMPARE(book.visibleTitles().size(), 7u);
        QVERIFY(!b.TreeDream->topLevelItem(0)->isHidden());

        // Picking a dream shows it; saving proposes its title.
        b.TreeDream->setCurrentItem(b.TreeDream->topLevelItem(0)->child(0));
        // The first child of the first group is shown as title, blank line and indented text.
        QCOMPARE(b.RzMemo1->toPlainText(), QStringLiteral("梦见父亲\n\n    父亲：主有依靠。\n"));
        QString proposed;
        // Returning nullopt cancels the dialog, so nothing is written; only the proposed name is
        // checked.
        setSaveDialogAnswer([&](const QString& p) -> std::optional<QString> {
            proposed = p;
            return std::nullopt;
        });
        b.RzBitBtnSave->click();
        QCOMPARE(proposed, QStringLiteral("梦见父亲"));
    }

    // 周公解析 opens the window modally; 解梦全书 and 快速解梦 open the one book.
    void mainWindowRoutes()
    {
        // The fixture window is dropped first, so the only modal window is the one the main window
        // opens.
        m_window.reset();
        DIzoDuzede main(test::fixtures());
        bool opened = false;
        // Triggering N27 blocks while that window runs modally, so this zero-delay timer, queued
        // beforehand, runs inside its loop: it checks the three categories and closes the window
        // so trigger() returns.
        QTimer::singleShot(0, this, [&] {
            auto* w = qobject_cast<TFrmheartJx*>(QApplication::activeModalWidget());
            opened = w && w->ui()->ComboBoxDL->count() == 3;
            if (w)
                w->close();
        });
        for (QAction* a : main.findChildren<QAction*>())
            if (a->objectName() == QLatin1String("N27"))
                a->trigger();
        QVERIFY(opened);
        // N28 and the RzToolButton8 button both open the book; afterwards the main window has
        // exactly one TFrmJmqs child, so the second route reuses the first book.
        for (QAction* a : main.findChildren<QAction*>())
            if (a->objectName() == QLatin1String("N28"))
                a->trigger();
        main.findChild<QToolButton*>(QStringLiteral("RzToolButton8"))->click();
        QCOMPARE(main.findChildren<TFrmJmqs*>().size(), 1);
        QVERIFY(main.findChild<TFrmJmqs*>()->isVisible());
    }
};

QTEST_MAIN(TestDreams)
#include "test_dreams.moc"
