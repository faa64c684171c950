// The window 诗词取名 on the fixture databases: its rows are the tool's, the books count in the
// order the user puts them, the sex filters, a click shows the poem and the card, a double click
// the analysis, nothing found clears the list and says so, bad input keeps it, copy and save.
#include "app/VevizeMain.h"
#include "core/gbk.h"
#include "gui/messages.h"
#include "gui/savetext.h"
#include "support/testenv.h"
#include "ui_UntShici.h"
#include "ui_Unt_Main.h"
#include "ui_VevizeMain.h"
#include "windows/numerology/Unt_Main.h"
#include "windows/poetry/UntShici.h"

#include <QClipboard>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QtTest>

using namespace yav;

namespace {

QStringList texts(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* t : list)
        out << QString::fromUtf8(t);
    return out;
}

// What yavname-cli poetry prints for the arguments, on the fixtures.
QString tool(std::initializer_list<const char*> list)
{
    const QStringList args = texts(list);
    QProcess p;
    p.start(QString::fromStdString(test::dataDir()) + QStringLiteral("/yavname-cli"),
            QStringList{QStringLiteral("--data"), QString::fromStdString(test::fixtureDir()), QStringLiteral("poetry")} + args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestShici : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFrmShici> m_window;
    Ui::TFrmShici& u() { return *m_window->ui(); }

    void search(const QString& family, const QString& sex)
    {
        u().Xing->setText(family);
        u().CBsex->setCurrentText(sex);
        u().RzBitBtn1->click();
    }
    QStringList books()
    {
        QStringList out;
        for (int i = 0; i < u().CLBooks->count(); ++i)
            out << u().CLBooks->item(i)->text() + (u().CLBooks->item(i)->checkState() == Qt::Checked ? QString() : QStringLiteral("-"));
        return out;
    }
    int rows() { return u().ListShici->topLevelItemCount(); }

private slots:
    void initTestCase() { messages::setRecording(true); }
    void init()
    {
        messages::clearTaken();
        m_window = std::make_unique<TFrmShici>(test::fixtures(), nullptr, [] {
            BirthFields b;
            b.sex = QStringLiteral("女");
            b.year = QStringLiteral("2010");
            b.month = QStringLiteral("04");
            b.day = QStringLiteral("21");
            b.hour = QStringLiteral("午 12");
            b.minute = QStringLiteral("30");
            return b;
        });
    }
    void cleanup()
    {
        m_window.reset();
        setSaveDialogAnswer(nullptr);
    }

    // The rows are what the tool prints for the same inputs, name by name and column by column.
    void rowsAreTheTools()
    {
        QCOMPARE(books(), texts({"诗经", "楚辞", "唐诗三百首", "宋词三百首", "论语-"}));
        search(QStringLiteral("王"), QStringLiteral("男"));
        const QString expected = tool({"王", "--sex", "男", "--book", "诗经,楚辞,唐诗,宋词", "--top", "1000"});
        QCOMPARE(m_window->rowsText(), expected);
        QCOMPARE(rows(), expected.count(QLatin1Char('\n')));
        const QTreeWidgetItem* first = u().ListShici->topLevelItem(0);
        QCOMPARE(first->text(0), QStringLiteral("王宇轩"));
        QCOMPARE(first->text(1), QStringLiteral("95"));
        QCOMPARE(first->text(2), QStringLiteral("俊林成荫，宇轩其高"));
        QCOMPARE(first->text(3), QStringLiteral("诗经·国风·测风·甲"));
        // The couplet's cell marks the two characters of the name, and only those.
        const QString html = first->data(2, RichTextDelegate::RichTextRole).toString();
        QCOMPARE(html, QStringLiteral("俊林成荫，<span class=\"m\">宇</span><span class=\"m\">轩</span>其高"));
        QCOMPARE(u().ListShici->topLevelItem(4)->data(2, RichTextDelegate::RichTextRole).toString(),
                 QStringLiteral("<span class=\"m\">林</span>下宇<span class=\"m\">光</span>，星明如旭"));
        QVERIFY(u().LabCount->text().startsWith(QStringLiteral("共找到5个名字，两字在诗中相连的3个排在前面")));
        // Unknown sex draws on both sexes' characters and plans, as the tool without --sex.
        search(QStringLiteral(" 王 "), QStringLiteral("不限"));
        QCOMPARE(m_window->rowsText(), tool({"王", "--book", "诗经,楚辞,唐诗,宋词", "--top", "1000"}));
        QVERIFY(messages::taken().isEmpty());
    }

    // The books count in the order of the list, moved by its buttons; an unticked book is left out.
    void bookOrderAndChoice()
    {
        u().CLBooks->setCurrentRow(3); // 宋词三百首 to the top, 论语 ticked
        for (int i = 0; i < 4; ++i)
            u().BtnUp->click(); // the last click finds it at the top: nothing moves
        u().BtnDown->click();
        u().BtnUp->click();
        u().CLBooks->item(4)->setCheckState(Qt::Checked);
        QCOMPARE(books(), texts({"宋词三百首", "诗经", "楚辞", "唐诗三百首", "论语"}));
        search(QStringLiteral("王"), QStringLiteral("男"));
        const QString ordered = tool({"王", "--sex", "男", "--book", "宋词,诗经,楚辞,唐诗,论语", "--top", "1000"});
        QCOMPARE(m_window->rowsText(), ordered);
        // The side-by-side pair of 宋词 now comes before those of 诗经.
        QCOMPARE(u().ListShici->topLevelItem(0)->text(0), QStringLiteral("王昊旭"));
        QVERIFY(ordered != tool({"王", "--sex", "男", "--book", "诗经,楚辞,唐诗,宋词,论语", "--top", "1000"}));
        // With 唐诗 alone ticked only its poem gives names.
        for (int i = 0; i < u().CLBooks->count(); ++i)
            u().CLBooks->item(i)->setCheckState(i == 3 ? Qt::Checked : Qt::Unchecked);
        search(QStringLiteral("王"), QStringLiteral("男"));
        QCOMPARE(m_window->rowsText(), tool({"王", "--sex", "男", "--book", "唐诗", "--top", "1000"}));
        for (int i = 0; i < rows(); ++i)
            QVERIFY(u().ListShici->topLevelItem(i)->text(3).startsWith(QStringLiteral("唐诗·")));
        // No book at all: said, and the rows stay.
        for (int i = 0; i < u().CLBooks->count(); ++i)
            u().CLBooks->item(i)->setCheckState(Qt::Unchecked);
        const int before = rows();
        u().RzBitBtn1->click();
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 请至少勾选一部书。")});
        QCOMPARE(rows(), before);
    }

    // A click shows the whole poem with the couplet and the name's characters marked, and the
    // name's card; the first row is shown as soon as the list fills.
    void clickShowsThePoemAndTheCard()
    {
        search(QStringLiteral("王"), QStringLiteral("男"));
        QCOMPARE(u().ListShici->currentItem(), u().ListShici->topLevelItem(0));
        u().ListShici->setCurrentItem(u().ListShici->topLevelItem(3)); // 王林宇, from 唐诗
        const QString poem = u().MemoPoem->toPlainText();
        QCOMPARE(poem, QStringLiteral("乙\n〔唐〕某甲　唐诗三百首·五言绝句\n林下宇光，星明如旭。"));
        // The marked characters in red, the rest of the line in the ink of the text.
        QTextDocument* doc = u().MemoPoem->document();
        const QTextBlock line = doc->findBlockByNumber(2);
        QStringList red;
        for (auto it = line.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().foreground().color() == QColor(0xc0, 0, 0))
                red << it.fragment().text();
        QCOMPARE(red.join(QLatin1Char('+')), QStringLiteral("林+宇"));
        const QString card = u().CardText->toPlainText();
        QVERIFY2(card.startsWith(QStringLiteral("王林宇\n拼音：wáng lín yǔ\n声调：平平仄\n")), qPrintable(card));
        QVERIFY(card.endsWith(QStringLiteral("结论：宜")));
        // A name of the first poem: its card names the source line.
        u().ListShici->setCurrentItem(u().ListShici->topLevelItem(0));
        QVERIFY(u().MemoPoem->toPlainText().startsWith(QStringLiteral("甲\n诗经·国风·测风\n俊林成荫，宇轩其高。\n佳美如芳")));
        QVERIFY(u().CardText->toPlainText().contains(QStringLiteral("出处：诗经·国风·测风·甲“俊林成荫，宇轩其高”")));
        QVERIFY(messages::taken().isEmpty());
    }

    // A double click opens the name analysis on the name, with the main window's birth inputs and
    // the sex the names were found for.
    void doubleClickOpensTheAnalysis()
    {
        search(QStringLiteral("王"), QStringLiteral("男"));
        QString family, given, sex, year, hour;
        QTimer::singleShot(0, this, [&] {
            auto* w = qobject_cast<TFrmmain*>(QApplication::activeModalWidget());
            QVERIFY(w);
            family = w->ui()->NameA->text();
            given = w->ui()->NameB->text();
            sex = w->ui()->Sex->currentText();
            year = w->ui()->SYear->currentText();
            hour = w->ui()->Shour->currentText();
            w->close();
        });
        QTreeWidgetItem* item = u().ListShici->topLevelItem(1);
        u().ListShici->setCurrentItem(item);
        emit u().ListShici->itemDoubleClicked(item, 0);
        QCOMPARE(family, QStringLiteral("王"));
        QCOMPARE(given, QStringLiteral("俊林"));
        QCOMPARE(sex, QStringLiteral("男"));
        QCOMPARE(year, QStringLiteral("2010"));
        QCOMPARE(hour, QStringLiteral("午 12"));
    }

    // Nothing found (no girls' names in the fixture's poems): the old rows, poem and card go, and
    // the window says why.
    void nothingFoundClearsAndSaysSo()
    {
        search(QStringLiteral("王"), QStringLiteral("男"));
        QVERIFY(rows() > 0);
        search(QStringLiteral("王"), QStringLiteral("女"));
        QCOMPARE(rows(), 0);
        QVERIFY(u().MemoPoem->toPlainText().isEmpty());
        QVERIFY(u().CardText->toPlainText().isEmpty());
        QVERIFY(u().LabCount->text().contains(QStringLiteral("没有找到合适的名字")));
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken().first().contains(QStringLiteral("没有找到合适的名字")));
        QVERIFY(m_window->rowsText().isEmpty());
    }

    // Bad input: a clear message, and the rows of the last search stay.
    void badInputKeepsTheRows_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "  " << "info: 请输入姓氏!";
        QTest::newRow("no strokes") << "x" << "info: 姓氏中的“x”在字库中查不到笔画数";
        QTest::newRow("not GBK") << "王\U0001F600" << "info: 姓氏中的字符“\U0001F600”无法识别";
    }
    void badInputKeepsTheRows()
    {
        QFETCH(QString, family);
        QFETCH(QString, message);
        search(QStringLiteral("王"), QStringLiteral("男"));
        const QString before = m_window->rowsText();
        search(family, QStringLiteral("男"));
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY2(messages::taken().first().startsWith(message), qPrintable(messages::taken().first()));
        QCOMPARE(m_window->rowsText(), before);
        QCOMPARE(u().Xing->text(), family); // what was typed stays, to be mended
    }

    // Copy puts the rows on the clipboard as the tool prints them; save writes them in GBK with
    // CR LF; with no rows both say so and touch nothing.
    void copyAndSave()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        u().RzBitBtn3->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("earlier"));
        bool asked = false;
        setSaveDialogAnswer([&](const QString&) -> std::optional<QString> {
            asked = true;
            return std::nullopt;
        });
        u().RzBitBtn4->click();
        QVERIFY(!asked);
        QCOMPARE(messages::taken().size(), 2);

        messages::clearTaken();
        search(QStringLiteral("王"), QStringLiteral("男"));
        u().RzBitBtn3->click();
        const QString expected = tool({"王", "--sex", "男", "--book", "诗经,楚辞,唐诗,宋词", "--top", "1000"});
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 复制成功！")});

        QTemporaryDir dir;
        QString proposed;
        setSaveDialogAnswer([&](const QString& p) -> std::optional<QString> {
            proposed = p;
            return dir.filePath(QStringLiteral("诗词"));
        });
        u().RzBitBtn4->click();
        QVERIFY(proposed.startsWith(QStringLiteral("王姓诗词取名")));
        QFile saved(dir.filePath(QStringLiteral("诗词.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(gbk::toGbkLinesCrLf(expected.toStdString())));
    }

    // The main window opens one window from its toolbar and its menu, with its family name, sex
    // and elements; asked again, it brings the same window forward.
    void openedFromTheMainWindow()
    {
        DIzoDuzede main(test::fixtures(), [](int) {});
        main.ui()->Xing->setText(QStringLiteral("王"));
        main.ui()->CBsex->setCurrentText(QStringLiteral("女"));
        main.ui()->CBMu->setChecked(true);
        auto* button = main.findChild<QToolBar*>(QStringLiteral("RzToolbar1"))->findChild<QAction*>(QStringLiteral("RzToolButton13"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("诗词取名"));
        button->trigger();
        auto* w = main.findChild<TFrmShici*>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->ui()->Xing->text(), QStringLiteral("王"));
        QCOMPARE(w->ui()->CBsex->currentText(), QStringLiteral("女"));
        QVERIFY(w->ui()->CBMu->isChecked() && !w->ui()->CBjin->isChecked());
        w->ui()->Xing->setText(QStringLiteral("欧阳"));
        main.findChild<QAction*>(QStringLiteral("N52"))->trigger();
        QCOMPARE(main.findChildren<TFrmShici*>().size(), 1);
        QCOMPARE(w->ui()->Xing->text(), QStringLiteral("欧阳")); // the user's input stays
        // Closed, it frees itself; the next opening makes a new one.
        QPointer<TFrmShici> first = w;
        w->close();
        QTRY_VERIFY(!first);
        button->trigger();
        QCOMPARE(main.findChildren<TFrmShici*>().size(), 1);
        QVERIFY(messages::taken().isEmpty());
    }
};

QTEST_MAIN(TestShici)
#include "test_shici.moc"
