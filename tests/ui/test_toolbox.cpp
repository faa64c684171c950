#include "app/VevizeMain.h"
#include "core/database.h"
#include "gui/messages.h"
#include "windows/toolbox/UntQQ.h"
#include "windows/toolbox/UntWangm.h"
#include "windows/toolbox/UntWuxing.h"
#include "windows/toolbox/Unt_sjcs.h"
#include "windows/toolbox/Untonteher.h"
#include "support/testenv.h"
#include "ui_UntWangm.h"
#include "ui_UntWuxing.h"
#include "ui_numberform.h"

#include <QAction>
#include <QTimer>
#include <QtTest>

#include <map>

using namespace yav;

namespace {

// Saves a picture of the window when YAV_SCREENSHOTS names a folder.
void shoot(QWidget& w, const char* name)
{
    const QString dir = qEnvironmentVariable("YAV_SCREENSHOTS");
    if (!dir.isEmpty())
        w.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// Types the text one character at a time, as key presses carrying the character (QTest's key
// clicks take Latin-1 only).
void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

QStringList resultTexts(const Ui::TNumberForm& u)
{
    return {u.RzLabel11->text(), u.RzLabel10->text(), u.RzLabel9->text(), u.RzLabel8->text()};
}

} // namespace

class TestToolbox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { messages::setRecording(true); }
    void init() { messages::clearTaken(); }

    void wuxingQuery()
    {
        const std::map<std::string, std::string> elements = {{"王", "土"}, {"国", "木"}, {"明", "水"}, {"旭", "火"}, {"星", "金"}};
        bool fail = false;
        TFrmWuxing w([&](const std::string& ch) {
            if (fail)
                throw db::Error(db::ErrorKind::Other, "disk I/O error");
            auto it = elements.find(ch);
            return it == elements.end() ? std::string() : it->second;
        });
        auto& u = *w.ui();
        QCOMPARE(w.windowTitle(), QStringLiteral("五行查询(最多可以输入5个字)"));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(u.Label1->text(), QStringLiteral("输入字："));
        QCOMPARE(u.Label2->text(), QStringLiteral("查看结果："));
        QCOMPARE(u.RzBitBtn1->text(), QStringLiteral("查看"));
        QCOMPARE(u.RzBitBtn2->text(), QStringLiteral("关闭"));

        // Typing stops at ten bytes: a sixth character cannot be typed.
        typeText(u.Wuxing, QStringLiteral("王国明旭星安"));
        QCOMPARE(u.Wuxing->text(), QStringLiteral("王国明旭星"));
        w.show();
        shoot(w, "wuxing_empty");
        u.RzBitBtn1->click();
        QCOMPARE(u.Reswu->text(), QStringLiteral("土木水火金"));
        shoot(w, "wuxing");
        // Pressing again replaces the result with the same one.
        u.RzBitBtn1->click();
        QCOMPARE(u.Reswu->text(), QStringLiteral("土木水火金"));

        // A blank shifts the pieces.
        u.Wuxing->setText(QStringLiteral(" 王 国 "));
        u.RzBitBtn1->click();
        QCOMPARE(u.Reswu->text(), QStringLiteral("土"));
        QVERIFY(messages::taken().isEmpty());

        // A query without an answer clears the earlier result and says what is wanted.
        const struct {
            QString typed;
            QString message;
        } unanswered[] = {
            {QStringLiteral("   "), QStringLiteral("info: 请输入要查询五行的汉字，最多5个字。")},
            {QStringLiteral("abc"), QStringLiteral("info: 查不到“abc”的五行，请输入规范的汉字。")},
            {QStringLiteral("明😀"), QStringLiteral("info: 输入字中的字符“😀”无法识别，请改用常用汉字。")},
        };
        for (const auto& c : unanswered) {
            u.Wuxing->setText(QStringLiteral("王"));
            u.RzBitBtn1->click();
            QCOMPARE(u.Reswu->text(), QStringLiteral("土"));
            messages::clearTaken();
            u.Wuxing->setText(c.typed);
            u.RzBitBtn1->click();
            QCOMPARE(u.Reswu->text(), QString());
            QCOMPARE(messages::taken(), QStringList{c.message});
        }

        // A failing lookup tells the user why, in the error box.
        messages::clearTaken();
        fail = true;
        u.Wuxing->setText(QStringLiteral("明"));
        u.RzBitBtn1->click();
        QCOMPARE(u.Reswu->text(), QString());
        QCOMPARE(messages::taken().size(), 1);
        QVERIFY(messages::taken()[0].startsWith(QStringLiteral("error: 查询汉字五行时出错")));
    }

    void numberWindows_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("numberCaption");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("emptyMessage");
        QTest::newRow("mobile") << 0 << "手机号码测算" << "输入号码：" << "手机号码是：" << 11 << "请输入11位手机号码！";
        QTest::newRow("qq") << 1 << "QQ号码测试" << "QQ号码：" << "QQ号码是：" << 18 << "请输入你的QQ号码！";
        QTest::newRow("any") << 2 << "任意号码分析" << "任意号码：" << "输入号码是：" << 18 << "请输入你的号码！";
    }
    void numberWindows()
    {
        QFETCH(int, tool);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, numberCaption);
        QFETCH(int, maxLength);
        QFETCH(QString, emptyMessage);
        std::unique_ptr<TNumberForm> w;
        if (tool == 0)
            w = std::make_unique<TFrm_SJcs>(test::fixtures());
        else if (tool == 1)
            w = std::make_unique<TFrmQQhm>(test::fixtures());
        else
            w = std::make_unique<TFrm_onther>(test::fixtures());
        auto& u = *w->ui();
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(u.RzLabel1->text(), label);
        QCOMPARE(u.RzLabel5->text(), numberCaption);
        QCOMPARE(u.RzLabel4->text(), QStringLiteral("状态："));
        QCOMPARE(u.RzLabel6->text(), QStringLiteral("吉凶："));
        QCOMPARE(u.RzLabel7->text(), QStringLiteral("具体表现："));
        QCOMPARE(u.RzGroupBox1->title(), QStringLiteral("测算结果"));
        QCOMPARE(u.RzBitBtn1->text(), QStringLiteral("测算"));
        QCOMPARE(u.RzBitBtn2->text(), QStringLiteral("关闭"));
        QCOMPARE(u.edtmun->maxLength(), maxLength);
        QCOMPARE(u.RzLabel2->isHidden(), tool != 0);
        QCOMPARE(u.RzLabel3->isHidden(), tool != 0);
        if (tool == 0)
            QVERIFY(u.RzLabel3->text().startsWith(QStringLiteral("注：有些人会问")));
        w->show();

        // Empty: the message only.
        u.RzBitBtn1->click();
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: ") + emptyMessage});
        QVERIFY(u.RzLabel11->text().isEmpty());

        // Letters and punctuation cannot be typed; Enter reads.
        QTest::keyClicks(u.edtmun, QStringLiteral("1a3-8.1 2+345678"));
        QCOMPARE(u.edtmun->text(), QStringLiteral("13812345678"));
        QTest::keyClick(u.edtmun, Qt::Key_Backspace);
        QTest::keyClick(u.edtmun, Qt::Key_8);
        QTest::keyClick(u.edtmun, Qt::Key_Return);
        QCOMPARE(u.RzLabel11->text(), QStringLiteral("13812345678"));
        QVERIFY(!u.RzLabel10->text().isEmpty());
        QVERIFY(!u.RzLabel8->text().isEmpty());
        if (tool == 0)
            QCOMPARE(resultTexts(u), (QStringList{QStringLiteral("13812345678"), QStringLiteral("七十八号状态"),
                                                  QStringLiteral("凶"),
                                                  QStringLiteral("七十八号的读解，两端带空白的字段读出时去掉空白。")}));
        shoot(*w, QTest::currentDataTag());
        const QStringList shown = resultTexts(u);

        // A pasted text that is no number: a message, the previous result stays; a pasted
        // letter shows in upper case.
        messages::clearTaken();
        u.edtmun->selectAll();
        u.edtmun->insert(QStringLiteral("12ab"));
        QCOMPARE(u.edtmun->text(), QStringLiteral("12AB"));
        u.RzBitBtn1->click();
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 号码只能由数字组成，请重新输入！")});
        QCOMPARE(resultTexts(u), shown);

        if (tool == 0) {
            // Too short for a key; a database that cannot be read leaves the result silently.
            messages::clearTaken();
            u.edtmun->setText(QStringLiteral("1381234"));
            u.RzBitBtn1->click();
            QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 请输入11位手机号码！")});
            QCOMPARE(resultTexts(u), shown);
            TFrm_SJcs other(db::Databases(QDir::tempPath().toStdString() + "/yav_toolbox_nothing_here"));
            const QStringList blank = resultTexts(*other.ui());
            other.ui()->edtmun->setText(QStringLiteral("13800000001"));
            other.ui()->RzBitBtn1->click();
            QCOMPARE(resultTexts(*other.ui()), blank);
            QCOMPARE(messages::taken().size(), 1);
        } else {
            // A pasted negative number gets the refusal text.
            u.edtmun->setText(QStringLiteral("-5"));
            u.RzBitBtn1->click();
            QCOMPARE(resultTexts(u), (QStringList{QStringLiteral("-5"), QString(), QString(),
                                                  QStringLiteral("对不起,此号不在分解之类。")}));
            u.edtmun->setText(QStringLiteral("162"));
            u.RzBitBtn1->click();
            QCOMPARE(u.RzLabel10->text(), QStringLiteral("大展鸿图，信用得固，名利双收，可获成功"));
            QCOMPARE(u.RzLabel9->text(), QStringLiteral("吉"));
        }
        u.RzBitBtn2->click();
        QVERIFY(!w->isVisible());
    }

    void mobileNumberReadAsTheWindowOpens()
    {
        TFrm_SJcs w(test::fixtures());
        w.ui()->edtmun->setText(QStringLiteral("13800000080"));
        w.show();
        QCOMPARE(w.ui()->RzLabel10->text(), QStringLiteral("零号状态"));
        QCOMPARE(TFrm_SJcs::shoujiinfostr("13800005678"), std::optional<std::string>("78"));
    }

    void netName()
    {
        TFrmWangming w;
        auto& u = *w.ui();
        QCOMPARE(w.windowTitle(), QStringLiteral("网名与性格"));
        QCOMPARE(u.RzLabel1->text(), QStringLiteral("输入网名："));
        QCOMPARE(u.RzGroupBox1->title(), QStringLiteral("测算结果"));
        w.show();
        u.RzBitBtn1->click();
        QCOMPARE(messages::taken(), QStringList{QStringLiteral("info: 请输入你的网名！")});

        QTest::keyClicks(u.edtmun, QStringLiteral("tom!"));
        QCOMPARE(u.edtmun->text(), QStringLiteral("TOM!"));
        QTest::keyClick(u.edtmun, Qt::Key_Return);
        QCOMPARE(u.RzLabel11->text(), QStringLiteral("你的网名：TOM!"));
        QCOMPARE(u.RzLabel8->text(), QStringLiteral("你的性格：反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱"));

        // 18 bytes at most.
        u.edtmun->clear();
        typeText(u.edtmun, QStringLiteral("小猫咪一二三四五六七"));
        QCOMPARE(u.edtmun->text(), QStringLiteral("小猫咪一二三四五六"));
        u.edtmun->setText(QStringLiteral(" 小猫咪123 "));
        u.RzBitBtn1->click();
        QCOMPARE(u.RzLabel11->text(), QStringLiteral("你的网名：小猫咪123"));
        QCOMPARE(u.RzLabel8->text(), QStringLiteral("你的性格：可爱，较明显的自恋"));
        shoot(w, "netname");

        // An empty name keeps the lines; a character GBK lacks asks for another name.
        messages::clearTaken();
        u.edtmun->setText(QStringLiteral("  "));
        u.RzBitBtn1->click();
        QCOMPARE(messages::taken().size(), 1);
        QCOMPARE(u.RzLabel11->text(), QStringLiteral("你的网名：小猫咪123"));
        u.edtmun->setText(QStringLiteral("猫😀"));
        u.RzBitBtn1->click();
        QCOMPARE(u.RzLabel11->text(), QStringLiteral("你的网名：猫😀"));
        QCOMPARE(u.RzLabel8->text(), QStringLiteral("请重新输入网名，请不要输入特殊字符！"));
    }

    void openedFromTheMainWindow()
    {
        DIzoDuzede main(test::fixtures(), [](int) {});
        QStringList seen;
        for (const char* name : {"RzToolButton4", "N37", "QQ1", "N38", "N39"}) {
            QAction* action = nullptr;
            for (QAction* a : main.findChildren<QAction*>())
                if (a->objectName() == QLatin1String(name))
                    action = a;
            QVERIFY2(action, name);
            QTimer::singleShot(0, [&seen] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w)
                    return;
                seen << QLatin1String(w->metaObject()->className()) + QLatin1Char('|') + w->windowTitle();
                // The main window's element lookup serves the query.
                if (auto* q = qobject_cast<TFrmWuxing*>(w)) {
                    q->ui()->Wuxing->setText(QStringLiteral("國明"));
                    q->ui()->RzBitBtn1->click();
                    seen << q->ui()->Reswu->text();
                }
                w->close();
            });
            action->trigger();
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("TFrmWuxing|五行查询(最多可以输入5个字)"), QStringLiteral("木水"),
                                    QStringLiteral("TFrm_SJcs|手机号码测算"), QStringLiteral("TFrmQQhm|QQ号码测试"),
                                    QStringLiteral("TFrm_onther|任意号码分析"), QStringLiteral("TFrmWangming|网名与性格")}));
    }
};

QTEST_MAIN(TestToolbox)
#include "test_toolbox.moc"
