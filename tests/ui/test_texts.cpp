// The text window, the omen window and the reference windows, opened from the main window's
// menus and toolbar as a user opens them.
#include "windows/reference/Uabout.h"
#include "windows/reference/UntNote.h"
#include "windows/reference/UntOnther.h"
#include "windows/reference/Unt_servers.h"
#include "windows/reference/Untabt.h"
#include "reference/articles.h"
#include "reference/omens.h"
#include "reference/reftables.h"
#include "app/VevizeMain.h"
#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/printtext.h"
#include "gui/qtext.h"
#include "support/testenv.h"
#include "ui_Uabout.h"
#include "ui_UntNote.h"
#include "ui_UntOnther.h"
#include "ui_Untabt.h"

#include <QAction>
#include <QDesktopServices>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace yav;

// Receives the addresses the windows hand to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every address handed to open, in arrival order; about() expects exactly one entry, so a link
    // passed on twice or not at all fails the comparison.
    QList<QUrl> urls;
public slots:
    // QDesktopServices::setUrlHandler names this slot by the string "open", so renaming it stops
    // the catcher from receiving anything.
    void open(const QUrl& url) { urls << url; }
};

// Each test gets a fresh main window from init. Menu and toolbar actions are reached by object
// name, and windows are found among the application's top-level widgets rather than through the
// main window.
class TestTexts : public QObject {
    Q_OBJECT

private:
    // Built in init on test::buildData(). unknownKeyAndFailure swaps in one on an unreadable
    // database, and cleanup resets it only after closeAll has run.
    std::unique_ptr<DIzoDuzede> m_main;

    // Looks the action up by object name anywhere under the main window. A failed QVERIFY2 returns
    // from this helper only, so the calling test is marked failed but keeps running past the call.
    void trigger(const char* name)
    {
        auto* a = m_main->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(a, name);
        a->trigger();
    }
    // A window that was closed but not yet deleted carries WA_WState_Hidden and is left out, so
    // openedBy and the counts in the tests see only windows still on screen.
    template <typename T>
    static QList<T*> openWindows()
    {
        QList<T*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && !t->testAttribute(Qt::WA_WState_Hidden))
                out << t;
        return out;
    }
    // Closes note and omen windows, the kinds the tests leave open. Flushing DeferredDelete lets
    // WA_DeleteOnClose windows really go before the next test counts windows.
    static void closeAll()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TFrmNote*>(w) || qobject_cast<TFormOnther*>(w))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The window of type T that `action` opens.
    template <typename T, typename F>
    static T* openedBy(F&& action)
    {
        // Takes a snapshot, runs the action, then returns the first window of type T not in the
        // snapshot. For example, with two omen windows open and a third opened by the action, the
        // third is returned. It returns nullptr if the action opened nothing new.
        const auto before = openWindows<T>();
        action();
        for (T* w : openWindows<T>())
            if (!before.contains(w))
                return w;
        return nullptr;
    }
    // Runs the action; the modal window it opens is handed to `look` and then closed.
    template <typename T>
    T* whileModal(const char* action, const std::function<void(T*)>& look)
    {
        T* seen = nullptr;
        // The timer fires inside the modal event loop that trigger starts, so look runs while the
        // window is up. Closing the window ends that loop and lets trigger return.
        QTimer::singleShot(0, this, [&] {
            seen = qobject_cast<T*>(QApplication::activeModalWidget());
            if (seen) {
                look(seen);
                seen->close();
            } else if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
        });
        trigger(action);
        return seen;
    }

private slots:
    // Messages are recorded so tests can compare them through messages::taken().
    void initTestCase() { messages::setRecording(true); }
    void init()
    {
        messages::clearTaken();
        // The int callback is ignored here; the tests only need the window's actions and child
        // windows.
        m_main = std::make_unique<DIzoDuzede>(test::buildData(), [](int) {});
    }
    void cleanup()
    {
        // Windows are closed before the main window is freed. The printer override is then cleared
        // so the empty answer set in printing does not reach later tests.
        closeAll();
        m_main.reset();
        setDefaultPrinterOverride(nullptr);
    }

    // Each row gives an action's object name, the article key it must open and the caption
    // expected. N18 and N9 share XM001, and the two toolbar buttons open tables through the same
    // route.
    void articleRoutes_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        const struct {
            const char* item;
            const char* key;
            const char* caption;
        } rows[] = {
            {"N8", "a1", "姓名原理"},
            {"N10", "XM010", "姓名与命运"},
            {"N11", "XM002", "姓名与性格"},
            {"N12", "XM003", "五行与数字"},
            {"N13", "XM007", "五格剖象法"},
            {"N14", "XM006", "数理暗示因素"},
            {"N811", "XM008", "81数理运势诱导"},
            {"N15", "XM004", "姓名字划计算方法"},
            {"N16", "XM009", "天人地格三才配置"},
            {"N17", "XM012", "吉祥名字重要性"},
            {"N18", "XM001", "姓名学知识与取名（附起名常用汉字繁体字）"},
            {"N9", "XM001", "姓名学知识与取名（附起名常用汉字繁体字）"},
            {"N19", "XM011", "取名规则"},
            {"N20", "XM014", "取笔名规则"},
            {"N21", "XM015", "取艺名规则"},
            {"RzToolButton5", "XM016", "五格数理吉凶表"},
            {"RzToolButton6", "XM017", "三才配置吉凶表"},
        };
        // The row is named after the action, so a failure names the menu entry or button.
        for (const auto& r : rows)
            QTest::newRow(r.item) << QString::fromUtf8(r.item) << QString::fromUtf8(r.key) << QString::fromUtf8(r.caption);
    }
    void articleRoutes()
    {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QString, caption);
        // The action must open exactly one note window; any left over from earlier rows would have
        // been removed by cleanup.
        trigger(item.toUtf8().constData());
        const auto windows = openWindows<TFrmNote>();
        QCOMPARE(windows.size(), 1);
        TFrmNote* w = windows.front();
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(!w->isModal());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(w->size(), QSize(652, 466));
        auto& u = *w->ui();
        // The text is compared with the article read straight from the database. The length check
        // after it keeps an empty or missing article from passing because both sides are empty.
        QCOMPARE(u.RzMemo1->toPlainText(), qs(almanac::readArticle(test::buildData(), us(key))->text));
        QVERIFY(u.RzMemo1->toPlainText().size() > 800);
        // The memo is editable; sharedKeyOpensTwoWindows shows that edits stay within one window.
        QVERIFY(!u.RzMemo1->isReadOnly());
        QCOMPARE(u.RzMemo1->font().family(), fonts::mono(14).family());
        QCOMPARE(u.RzBitBtn1->text(), QStringLiteral("打印"));
        QCOMPARE(u.RzBitBtn2->text(), QStringLiteral("设置…"));
        QCOMPARE(u.RzBitBtn3->text(), QStringLiteral("关闭"));
        QCOMPARE(u.RzPanel1->height(), 33);
        // 关闭 frees the window.
        QPointer<TFrmNote> gone = w;
        u.RzBitBtn3->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        QVERIFY(openWindows<TFrmNote>().isEmpty());
    }

    // Two actions with the same key each make a new window rather than raising the first, and the
    // two windows do not share text.
    void sharedKeyOpensTwoWindows()
    {
        TFrmNote* first = openedBy<TFrmNote>([this] { trigger("N18"); });
        TFrmNote* second = openedBy<TFrmNote>([this] { trigger("N9"); });
        QVERIFY(first && second && first != second);
        QCOMPARE(openWindows<TFrmNote>().size(), 2);
        QCOMPARE(first->windowTitle(), second->windowTitle());
        QCOMPARE(first->ui()->RzMemo1->toPlainText(), second->ui()->RzMemo1->toPlainText());
        // The user's edits stay in their own window.
        first->ui()->RzMemo1->setPlainText(QStringLiteral("改过的"));
        QVERIFY(second->ui()->RzMemo1->toPlainText() != QStringLiteral("改过的"));
    }

    // A key with no article still opens a window, titled 算命 and empty. An unreadable database
    // gives no window and no message, both through ShowArticle and through the menu.
    void unknownKeyAndFailure()
    {
        TFrmNote* w = ShowArticle(test::buildData(), QStringLiteral("XM013"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("算命"));
        QVERIFY(w->ui()->RzMemo1->toPlainText().isEmpty());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A database that cannot be read: no window and no message.
        const db::Databases none("/nonexistent");
        QVERIFY(ShowArticle(none, QStringLiteral("a1")) == nullptr);
        m_main = std::make_unique<DIzoDuzede>(none, [](int) {});
        // Clears the message the main window records about its own database file, so only what N8
        // says remains.
        messages::clearTaken(); // what the main window says of its own file
        trigger("N8");
        QVERIFY(openWindows<TFrmNote>().isEmpty());
        QVERIFY(messages::taken().isEmpty());
    }

    // LoadArticle appends the article after the box's existing text and returns the title. The
    // existing markup stays as literal characters. An unknown key clears the box and returns 算命.
    void loadArticleAddsALine()
    {
        QTextEdit box;
        box.setPlainText(QStringLiteral("<b>已有</b>"));
        const auto title = LoadArticle(test::buildData(), QStringLiteral("XM011"), &box);
        QCOMPARE(title.value_or(QString()), QStringLiteral("取名规则"));
        QVERIFY(box.toPlainText().startsWith(QStringLiteral("<b>已有</b>\n　　给孩子取名")));
        // Without a row the box is cleared.
        QCOMPARE(LoadArticle(test::buildData(), QStringLiteral("nope"), &box).value_or(QString()), QStringLiteral("算命"));
        QVERIFY(box.toPlainText().isEmpty());
    }

    // Each ShowTextWindow call opens its own window; an empty text gives an empty memo under the
    // given caption.
    void showTextWindow()
    {
        TFrmNote* w = ShowTextWindow(QString(), QStringLiteral("您的八字分析结果..."));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("您的八字分析结果..."));
        QVERIFY(w->ui()->RzMemo1->toPlainText().isEmpty());
        QCOMPARE(openWindows<TFrmNote>(), QList<TFrmNote*>{w});

        // Text that looks like markup is shown as it is; line breaks make lines.
        const QString report = QStringLiteral("<-----------------------名字分析内容分隔线----------------------------->\n"
                                              "年柱  月柱\n<b>甲子</b>  乙丑");
        TFrmNote* v = ShowTextWindow(report, QStringLiteral("算命"));
        QCOMPARE(v->ui()->RzMemo1->toPlainText(), report);
        // Three blocks show that the two newlines split lines. The exact plain-text match shows
        // that the arrow line and the bold tags were not parsed as HTML.
        QCOMPARE(v->ui()->RzMemo1->document()->blockCount(), 3);
        QCOMPARE(openWindows<TFrmNote>().size(), 2);
        QVERIFY(openWindows<TFrmNote>().contains(v));
    }

    void printing()
    {
        TFrmNote* w = ShowTextWindow(QStringLiteral("一行"), QStringLiteral("算命"));
        // The printer's page is A4 with 12.7 mm margins on all four sides.
        const QPageLayout layout = w->printer().pageLayout();
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(12.7, 12.7, 12.7, 12.7));
        // A printer override that returns an empty name makes the print button report that no
        // printer exists, instead of printing.
        setDefaultPrinterOverride([] { return QString(); });
        w->ui()->RzBitBtn1->click();
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 没有找到打印机，请先安装打印机后再打印。")});

        // A long paragraph wraps on paper instead of shrinking the text to fit it.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("article.pdf"));
        // The text is one paragraph of 400 repeats of a single character with no break, printed
        // with LongLines::Wrap. Only that the PDF is written and non-empty is checked.
        printTextToPdf(w->printer(), QString(400, QChar(0x540D)), pdf, LongLines::Wrap);
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // Each omen action opens its own window, set to the page that matches its order: N30 gives
    // page 0, N34 page 4 and N36 page 6. The tab bar is hidden, so only that page shows.
    void omenWindows()
    {
        TFormOnther* sneeze = openedBy<TFormOnther>([this] { trigger("N30"); });
        TFormOnther* eye = openedBy<TFormOnther>([this] { trigger("N34"); });
        QVERIFY(sneeze && eye && sneeze != eye);
        QCOMPARE(openWindows<TFormOnther>().size(), 2);
        QCOMPARE(sneeze->windowTitle(), QStringLiteral("打喷嚏占卜吉凶"));
        QCOMPARE(eye->windowTitle(), QStringLiteral("眼跳测吉凶"));
        QCOMPARE(sneeze->ui()->RzPageControl1->currentIndex(), 0);
        QCOMPARE(eye->ui()->RzPageControl1->currentIndex(), 4);
        QVERIFY(!eye->ui()->RzPageControl1->tabBar()->isVisible());
        QCOMPARE(eye->size(), QSize(387, 366));
        // Every window holds all OmenPageCount pages, named RzMemo1 onward; page 0 is in RzMemo1.
        for (int page = 0; page < almanac::OmenPageCount; ++page) {
            QPlainTextEdit* memo = eye->memo(page);
            QCOMPARE(memo->objectName(), QStringLiteral("RzMemo%1").arg(page + 1));
            QVERIFY(memo->isReadOnly());
            QCOMPARE(memo->toPlainText(), joinLines(almanac::omenPage(page)));
        }
        QCOMPARE(eye->ui()->RzLabel1->text(), joinLines(almanac::omenLegend()));

        const struct {
            const char* item;
            const char* caption;
            int page;
        } rows[] = {{"N31", "面热测吉凶", 1}, {"N32", "心惊测吉凶", 2}, {"N33", "犬吠测吉凶", 3},
                    {"N35", "耳热测吉凶", 5}, {"N36", "耳鸣测吉凶", 6}};
        for (const auto& r : rows) {
            TFormOnther* omen = openedBy<TFormOnther>([&] { trigger(r.item); });
            QVERIFY(omen);
            QCOMPARE(omen->windowTitle(), QString::fromUtf8(r.caption));
            QCOMPARE(omen->ui()->RzPageControl1->currentIndex(), r.page);
        }
        // The 2 windows opened first plus the 5 from the table make 7; closing one leaves 6, so
        // the others are unaffected.
        QCOMPARE(openWindows<TFormOnther>().size(), 7);
        sneeze->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(openWindows<TFormOnther>().size(), 6);
    }

    // The table opens modally. Once closed it is hidden but still alive, and the next opening
    // frees that earlier instance.
    void boyOrGirlTable()
    {
        QPointer<TFrm_NanNv> first = whileModal<TFrm_NanNv>("N40", [](TFrm_NanNv* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("生男生女表  (只作参考...)"));
            QCOMPARE(w->size(), QSize(568, 558));
            QCOMPARE(w->ui()->RzMemo1->height(), 485);
            QCOMPARE(w->ui()->RzMemo1->toPlainText(), joinLines(almanac::nanNvLines()));
            QVERIFY(!w->ui()->RzMemo1->isReadOnly());
            QCOMPARE(w->ui()->RzMemo1->font().family(), fonts::mono(12).family());
            QCOMPARE(w->ui()->RzLabel1->text(), qs(almanac::NanNvNote));
            QVERIFY(w->ui()->RzLabel1->wordWrap());
        });
        QVERIFY(first);
        QVERIFY(first->isHidden());
        // The next opening frees the previous instance.
        TFrm_NanNv* second = whileModal<TFrm_NanNv>("N40", [](TFrm_NanNv*) {});
        QVERIFY(second);
        QVERIFY(first.isNull());
    }

    void serviceOffer()
    {
        // The menu entry and the toolbar button open the same dialog, and each is checked on its
        // own.
        for (const char* action : {"N43", "RzToolButton9"}) {
            TFrm_servers* w = whileModal<TFrm_servers>(action, [](TFrm_servers* s) {
                QCOMPARE(s->windowTitle(), QStringLiteral("人工起名服务"));
                const auto& rows = almanac::serviceRows();
                // Row i pairs RzLabel 2i+1 (bold heading), RzLabel 2i+2 (text) and Image i+1. For
                // example, i = 2 gives RzLabel5, RzLabel6 and Image3.
                for (int i = 0; i < 5; ++i) {
                    auto* heading = s->findChild<QLabel*>(QStringLiteral("RzLabel%1").arg(2 * i + 1));
                    auto* text = s->findChild<QLabel*>(QStringLiteral("RzLabel%1").arg(2 * i + 2));
                    auto* image = s->findChild<QLabel*>(QStringLiteral("Image%1").arg(i + 1));
                    QVERIFY(heading && text && image);
                    QCOMPARE(heading->text(), qs(rows[static_cast<std::size_t>(i)].heading));
                    QCOMPARE(text->text(), qs(rows[static_cast<std::size_t>(i)].description));
                    QVERIFY(heading->font().bold());
                    QCOMPARE(image->pixmap().size(), QSize(41, 41));
                }
            });
            QVERIFY2(w, action);
        }
    }

    void about()
    {
        UrlCatcher catcher;
        // Routing mailto to the catcher captures the address the window passes to
        // QDesktopServices::openUrl, instead of handing it to the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        TAbout* w = whileModal<TAbout>("N48", [](TAbout* a) {
            QCOMPARE(a->windowTitle(), QStringLiteral("关于系统"));
            QCOMPARE(a->size(), QSize(321, 191));
            // The version of the build and where its terms are written.
            QVERIFY(QRegularExpression(QStringLiteral("^版本 \\d+\\.\\d+")).match(a->ui()->LabelVersion->text()).hasMatch());
            QVERIFY(a->ui()->LabelLicence->text().endsWith(QStringLiteral("/usr/share/doc/yavname/copyright")));
            QCOMPARE(a->ui()->Label1->text(), QStringLiteral("云朵朵取名软件"));
            QCOMPARE(a->ui()->Image1->pixmap().size(), QSize(153, 149));
            // Emitting linkActivated stands in for the user clicking the label's link.
            emit a->ui()->Label7->linkActivated(QStringLiteral("mailto:support@example.com"));
        });
        // The handler is removed before any assertion, so a failed check cannot leave it pointing
        // at the catcher once the catcher is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QVERIFY(w);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:support@example.com"))});
    }
};

// Creates the application object and runs the private slots in declaration order, with init and
// cleanup around each one.
QTEST_MAIN(TestTexts)
#include "test_texts.moc"
