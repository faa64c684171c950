#include "app/VevizeMain.h"
#include "ui_VevizeMain.h"

#include "windows/calendar/DateWin.h"
#include "windows/reference/Uabout.h"
#include "windows/reference/UntNote.h"
#include "windows/reference/UntOnther.h"
#include "windows/reference/Unt_servers.h"
#include "windows/reference/Untabt.h"
#include "windows/almanac/UntJiri.h"
#include "windows/almanac/huangdao.h"
#include "chart/chartreport.h"
#include "windows/toolbox/UntQQ.h"
#include "windows/toolbox/UntWangm.h"
#include "windows/toolbox/UntWuxing.h"
#include "windows/dreams/UntJmqs.h"
#include "windows/dreams/Unthearjx.h"
#include "windows/numerology/Unt_Main.h"
#include "windows/poetry/UntShici.h"
#include "windows/toolbox/Unt_sjcs.h"
#include "windows/toolbox/Untonteher.h"

#include "core/datafiles.h"
#include "core/elements.h"
#include "numerology/analysis.h"
#include "core/gbk.h"
#include "core/numbers.h"
#include "gui/fonts.h"
#include "gui/links.h"
#include "gui/messages.h"
#include "gui/printtext.h"
#include "gui/qtext.h"
#include "gui/savetext.h"
#include "gui/widgets.h"
#include "naming/lookups.h"
#include "naming/namingrun.h"
#include "naming/plans.h"
#include "gui/support.h"
#include "names/namecheck.h"
#include "windows/naming/namebook.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QTreeWidget>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

// The images live in the windows library, which is linked statically.
static void initResources() { Q_INIT_RESOURCE(yavname); }

using namespace yav;

namespace {

const char* const IntroText =
    "姓名是父母送给小孩的第一件珍贵礼物，它将伴随孩子走过一生。一个好名字，读来响亮上口，"
    "写来端正大方，寓意美好而不落俗套，既寄托着父母的期望，也是孩子留给别人的第一印象。\n\n"
    "古人取名讲究音、形、义俱佳，更重视名字与生辰、五行的配合。字音要平仄相间、声调和谐，"
    "避免拗口和不雅的谐音；字形要笔画适中、结构匀称，避免生僻难写；字义要积极向上、含蓄隽永。\n\n"
    "姓名学认为，姓与名的笔画组合构成天格、人格、地格、总格、外格五格，五格之间的五行生克形成"
    "三才配置，对人的性格、事业与人际关系都有一定的暗示作用。因此，为孩子取名不可草率，"
    "应当综合考虑，多方比较。\n\n"
    "云朵朵取名软件是根据周易及现代姓名研究学，结合康熙字典笔画、汉字字形字义、生辰八字、"
    "三才五格配置和喜用神五行等方法编制的取名工具。您只需输入姓氏、性别和出生时间，选择喜用的五行，"
    "点击“开始取名”，软件便会列出大量评分较高的名字供您挑选；双击左边列表中的名字，"
    "即可查看该名字的详细分析。";

// Toolbar, in its order. Buttons whose windows are not part of this build yet carry no action.
} // namespace

const std::vector<DIzoDuzede::Route>& DIzoDuzede::toolbarRoutes()
{
    static const std::vector<Route> routes = {
        {"RzToolButton2", "八字分析", &DIzoDuzede::RzToolButton2Click},
        {"RzToolButton1", "快速取名", &DIzoDuzede::RzBitBtn1Click},
        {"RzToolButton13", "诗词取名", &DIzoDuzede::N52Click},
        {"RzToolButton3", "名字详解", &DIzoDuzede::RzToolButton3Click},
        {"RzToolButton4", "文字五行", &DIzoDuzede::RzToolButton4Click},
        {"RzToolButton5", "五格表", nullptr, "XM016"},
        {"RzToolButton6", "三才表", nullptr, "XM017"},
        {"RzToolButton7", "本日吉日", &DIzoDuzede::N24Click},
        {"RzToolButton8", "快速解梦", &DIzoDuzede::N28Click},
        {"RzToolButton9", "人工起名", &DIzoDuzede::N43Click},
        {"RzToolButton10", "黄历", &DIzoDuzede::N41Click},
        {"RzToolButton12", "退出", &DIzoDuzede::RzToolButton12Click},
    };
    return routes;
}

namespace {

const char* toolbarIcon(const char* name)
{
    static const std::pair<const char*, const char*> icons[] = {
        {"RzToolButton2", "bazi"},   {"RzToolButton1", "quick"},    {"RzToolButton3", "detail"},
        {"RzToolButton4", "wuxing"}, {"RzToolButton5", "wuge"},     {"RzToolButton6", "sancai"},
        {"RzToolButton7", "jiri"},   {"RzToolButton8", "dream"},    {"RzToolButton9", "service"},
        {"RzToolButton10", "calendar"}, {"RzToolButton12", "exit"}, {"RzToolButton13", "shici"},
    };
    for (const auto& [n, icon] : icons)
        if (std::string_view(n) == name)
            return icon;
    return "quick";
}

} // namespace

const std::vector<DIzoDuzede::Menu>& DIzoDuzede::menus()
{
    using R = Route;
    static const std::vector<Menu> m = {
        {"F1", "系统(&F)",
         {R{"N1", "新建起名", &DIzoDuzede::N1Click}, R{"N2", "保存起名", &DIzoDuzede::N2Click}, R{"N3", "-"},
          R{"N4", "打印设置", &DIzoDuzede::N4Click}, R{"N5", "打印", &DIzoDuzede::N5Click},
          R{"NExportPdf", "导出PDF", &DIzoDuzede::NExportPdfClick}, R{"N7", "-"},
          R{"NCard", "名字卡片", nullptr}, R{"N51", "-"},
          R{"N6", "关闭软件", &DIzoDuzede::ShutDownApp}}},
        {"N23", "本日吉日(&H)", {R{"N24", "本日吉日", &DIzoDuzede::N24Click}, R{"N25", "吉日分类查询", &DIzoDuzede::N25Click}}},
        {"N26", "周公解梦(&J)", {R{"N27", "周公解析", &DIzoDuzede::N27Click}, R{"N28", "解梦全书", &DIzoDuzede::N28Click}}},
        {"Q1", "取名知识(&Q)",
         {R{"N8", "姓名原理", nullptr, "a1"}, R{"N10", "姓名与命运", nullptr, "XM010"},
          R{"N11", "姓名与性格", nullptr, "XM002"}, R{"N12", "五行与数字", nullptr, "XM003"},
          R{"N13", "五格剖象法", nullptr, "XM007"}, R{"N14", "数理暗示因素 ", nullptr, "XM006"},
          R{"N811", "81数理运势诱导", nullptr, "XM008"}, R{"N15", "姓名字划计算方法 ", nullptr, "XM004"},
          R{"N16", "天人地格三才配置", nullptr, "XM009"}, R{"N17", "吉祥名字重要性", nullptr, "XM012"},
          R{"N18", "姓名学知识与取名 ", nullptr, "XM001"}, R{"N9", "起名常用汉字繁体字", nullptr, "XM001"},
          R{"N22", "-"}, R{"N19", "取名规则", nullptr, "XM011"}, R{"N20", "取笔名规则", nullptr, "XM014"},
          R{"N21", "取艺名规则", nullptr, "XM015"}}},
        {"G1", "工具大全(&G)",
         {R{"N52", "诗词取名", &DIzoDuzede::N52Click}, R{"N53", "-"},
          R{"N30", "打喷嚏占卜", nullptr, nullptr, "打喷嚏占卜吉凶", 0},
          R{"N31", "面热测占卜", nullptr, nullptr, "面热测吉凶", 1},
          R{"N32", "心惊测占卜", nullptr, nullptr, "心惊测吉凶", 2},
          R{"N33", "犬吠测占卜", nullptr, nullptr, "犬吠测吉凶", 3},
          R{"N34", "眼跳测占卜", nullptr, nullptr, "眼跳测吉凶", 4},
          R{"N35", "耳热测占卜", nullptr, nullptr, "耳热测吉凶", 5},
          R{"N36", "耳鸣测占卜", nullptr, nullptr, "耳鸣测吉凶", 6}, R{"N50", "-"}, R{"N37", "手机号码分析", &DIzoDuzede::N37Click},
          R{"QQ1", "QQ号码分析", &DIzoDuzede::QQ1Click}, R{"N38", "更多数字分析", &DIzoDuzede::N38Click},
          R{"N39", "网名分析", &DIzoDuzede::N39Click}, R{"N42", "-"},
          R{"N40", "生男生女", &DIzoDuzede::N40Click}, R{"N41", "万年历法", &DIzoDuzede::N41Click}}},
        {"R1", "客户服务(&S)",
         {R{"N43", "客户服务", &DIzoDuzede::N43Click}, R{"N45", "给我们发邮件", &DIzoDuzede::N45Click},
          R{"QQ2", "与QQ对话", &DIzoDuzede::QQ2Click}}},
        {"H1", "帮助(&H)",
         {R{"N46", "软件主页", &DIzoDuzede::N46Click}, R{"N47", "软件帮助", &DIzoDuzede::N47Click},
          R{"N48", "关于软件", &DIzoDuzede::N48Click}, R{"N49", "软件升级", &DIzoDuzede::N49Click}}},
    };
    return m;
}

namespace {

bool isWholeNumber(const QString& text) { return wholeNumber(us(text)).has_value(); }

// The plan list and the run are computed from the strokes of the family name and of the fixed
// character (when it takes part): a family name of more than two characters, or a character
// without a stroke count, is refused with a message rather than named from wrong counts.
// Database errors are thrown.
bool inputsCanBeNamed(db::Connection& code, const naming::NamingInput& in)
{
    const std::string message = naming::inputRefusal(code, in);
    if (message.empty())
        return true;
    ShowInfo(qs(message));
    return false;
}

} // namespace

DIzoDuzede::DIzoDuzede(db::Databases databases, EndProcess endProcess, QWidget* parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::DIzoDuzede>())
    , m_databases(std::move(databases))
    , m_endProcess(std::move(endProcess))
    , m_book(std::make_shared<NameBook>(m_databases))
{
    initResources();
    m_ui->setupUi(this);
    // One face for labels, inputs and lists; only the full list keeps the monospaced one, whose
    // columns must line up.
    setFont(fonts::sans(12));
    resize(1100, 640);
    // The shortlist: name, score and grade narrow, the meaning takes the rest.
    QHeaderView* header = m_ui->JxList->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_ui->CardText->setFont(fonts::sans(12));
    // The tabs name the full list; its heading above would only repeat it beside 精选名字.
    m_ui->LabelAll->hide();
    m_ui->CardDock->setMinimumWidth(180);

    // The high-score bar's default is the result list's own.
    m_ui->Sorcss->setText(QString::number(naming::HighScoreBarDefault));
    m_ui->Gudingzi->setValidator(new GbkLengthValidator(2, m_ui->Gudingzi));
    m_ui->ListBox1->setFont(fonts::sans(12, true));
    m_ui->ListBox1->setStyleSheet(QStringLiteral("QListWidget { color: red; } QListWidget::item { height: 15px; }"));
    // Rows of one fixed height: the list lays out thousands of names without measuring each.
    m_ui->ListBox1->setUniformItemSizes(true);
    m_ui->MemoSuccess->setFont(fonts::mono(12));
    // Runs append thousands of rows; a read-only list needs no undo history.
    m_ui->MemoSuccess->setUndoRedoEnabled(false);
    showIntro();

    keepDefaults();
    buildToolbar();
    buildMenu();
    buildStatusBar();
    // Below this size the input strip's rows would crowd into each other and the lists show a
    // row or two: the layouts' own minimum, as wide as the whole status bar and with room for
    // about ten names in the high-score list.
    const QSize least = minimumSizeHint();
    setMinimumSize(std::max(least.width(), statusBar()->sizeHint().width()), least.height() + 10 * 15);
    wireHandlers();
    FormCreate();
}

void DIzoDuzede::keepDefaults()
{
    // Every input as the window first shows it, so that "新建起名" can put it back.
    for (QLineEdit* e : {m_ui->Xing, m_ui->Gudingzi, m_ui->Sorcss, m_ui->ZuidiFee})
        m_defaults.push_back([e, text = e->text()] { e->setText(text); });
    for (QComboBox* c : {m_ui->CBsex, m_ui->ComDate, m_ui->SYear, m_ui->SMonth, m_ui->Sday, m_ui->Shour, m_ui->CBFen,
                         m_ui->CBXingshi, m_ui->CBdijizi})
        m_defaults.push_back([c, index = c->currentIndex(), text = c->currentText(), enabled = c->isEnabled()] {
            c->setCurrentIndex(index);
            if (c->isEditable())
                c->setEditText(text);
            c->setEnabled(enabled);
        });
    for (QCheckBox* b : {m_ui->CBjin, m_ui->CBMu, m_ui->CBshui, m_ui->CBhuo, m_ui->CBTu, m_ui->CBzhishukongz,
                         m_ui->CBInitFee, m_ui->CBFeeXX, m_ui->CBBazi, m_ui->CBShowBuyi})
        m_defaults.push_back([b, checked = b->isChecked(), enabled = b->isEnabled()] {
            b->setChecked(checked);
            b->setEnabled(enabled);
        });
    // The plan list holds only its first entry until a family name is given.
    QStringList plans;
    for (int i = 0; i < m_ui->CBCode->count(); ++i)
        plans << m_ui->CBCode->itemText(i);
    m_defaults.push_back([box = m_ui->CBCode, plans, index = m_ui->CBCode->currentIndex()] {
        box->clear();
        box->addItems(plans);
        box->setCurrentIndex(index);
    });
}

void DIzoDuzede::N1Click()
{
    if (keepNamesShown())
        return;
    // A new naming starts from nothing: the run is stopped, the inputs are as first shown and the
    // lists as before any run.
    stopRun();
    ++m_runId;
    for (const auto& restore : m_defaults)
        restore();
    m_ui->ListBox1->clear();
    m_pendingHigh.clear();
    m_highNames.clear();
    m_runLines.clear();
    m_pendingGrey.clear();
    m_ui->JxList->clear();
    m_ui->CardText->clear();
    m_rows.reset();
    m_runStatus->clear();
    m_runStatus->setToolTip(QString());
    m_planInput.reset();
    showIntro();
}

void DIzoDuzede::showIntro()
{
    // The introduction is paragraphs, broken at the box's width whatever its size; the names that
    // replace it stand in rows of columns and are never broken.
    m_ui->MemoSuccess->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_ui->MemoSuccess->setPlainText(QString::fromUtf8(IntroText));
    m_ui->ResultTabs->setCurrentWidget(m_ui->TabAll);
}

bool DIzoDuzede::keepNamesShown()
{
    const std::size_t names = m_rows.tally().names;
    if (names == 0)
        return false;
    return !AskYesNo(QStringLiteral("新建起名会清空现在列出的%1个名字，并把各项输入恢复为初始值。\n确定要新建吗？")
                         .arg(names),
                     this);
}

DIzoDuzede::~DIzoDuzede()
{
    // A run still going on is cancelled and waited for before the window goes.
    stopRun();
}

void DIzoDuzede::endAtOnce(int status) { std::_Exit(status); }

void DIzoDuzede::FormCreate()
{
    try {
        m_databases.connection("YavCode.dll");
    } catch (const db::Error& e) {
        // The window opens all the same; every lookup then says why it cannot answer.
        showReason(reasonOf(e), this);
    }
}

void DIzoDuzede::buildToolbar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("RzToolbar1"));
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, bar);
    for (const Route& r : toolbarRoutes()) {
        QAction* a = bar->addAction(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(toolbarIcon(r.name)))),
                                    QString::fromUtf8(r.caption));
        a->setObjectName(QLatin1String(r.name));
        QWidget* button = bar->widgetForAction(a);
        button->setObjectName(QLatin1String(r.name));
        if (std::string_view(r.name) == "RzToolButton9") {
            QFont f = button->font();
            f.setBold(true);
            button->setFont(f);
            button->setStyleSheet(QStringLiteral("color: red;"));
        }
        connect(a, &QAction::triggered, this, [this, r] { route(r); });
    }
}

void DIzoDuzede::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    for (const Menu& m : menus()) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QLatin1String(m.name));
        for (const Route& r : m.items) {
            QAction* a = nullptr;
            if (std::string_view(r.name) == "NCard") {
                // The card pane's own show/hide action, so the menu and the pane's close box agree.
                a = m_ui->CardDock->toggleViewAction();
                a->setText(QString::fromUtf8(r.caption));
                menu->addAction(a);
            } else {
                a = std::string_view(r.caption) == "-" ? menu->addSeparator()
                                                       : menu->addAction(QString::fromUtf8(r.caption));
            }
            a->setObjectName(QLatin1String(r.name));
            if (!a->isSeparator() && (r.handler || r.article || r.omenHeading))
                connect(a, &QAction::triggered, this, [this, r] { route(r); });
        }
    }
}

void DIzoDuzede::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("RzStatusBar1"));
    auto* pane = new QLabel(QStringLiteral("联系电话：%1  QQ：%2")
                                .arg(QLatin1String(support::Phones), QLatin1String(support::Accounts)),
                            bar);
    pane->setObjectName(QStringLiteral("RzStatusPane1"));
    pane->setFixedWidth(370);
    bar->addWidget(pane);
    auto* marquee = new MarqueeLabel(QStringLiteral("欢迎使用云朵朵取名软件，人工起名服务200.00 取名取到满意为止!"), bar);
    marquee->setObjectName(QStringLiteral("RzMarqueeStatus1"));
    QPalette pal = marquee->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    marquee->setPalette(pal);
    bar->addWidget(marquee, 1);
    // How the last run ended (and, when the high-score list stayed empty, why).
    m_runStatus = new QLabel(bar);
    m_runStatus->setObjectName(QStringLiteral("RunStatus"));
    bar->addPermanentWidget(m_runStatus);
}

void DIzoDuzede::wireHandlers()
{
    for (QWidget* w : {static_cast<QWidget*>(m_ui->Xing), static_cast<QWidget*>(m_ui->Gudingzi),
                       static_cast<QWidget*>(m_ui->ZuidiFee), static_cast<QWidget*>(m_ui->Sorcss)})
        w->installEventFilter(this);
    connect(m_ui->CBFeeXX, &QCheckBox::clicked, this, &DIzoDuzede::CBFeeXXClick);
    connect(m_ui->CBXingshi, &QComboBox::activated, this, &DIzoDuzede::CBXingshiClick);
    connect(m_ui->RzBitBtn1, &QPushButton::clicked, this, &DIzoDuzede::RzBitBtn1Click);
    connect(m_ui->RzBitBtn2, &QPushButton::clicked, this, &DIzoDuzede::RzBitBtn2Click);
    connect(m_ui->RzBitBtn3, &QPushButton::clicked, this, &DIzoDuzede::RzBitBtn3Click);
    connect(m_ui->Button4, &QPushButton::clicked, this, &DIzoDuzede::Button4Click);
    connect(m_ui->ListBox1, &QListWidget::itemDoubleClicked, this, &DIzoDuzede::ListBox1DblClick);
    connect(m_ui->ListBox1, &QListWidget::currentItemChanged, this, &DIzoDuzede::ListBox1Click);
    connect(m_ui->MemoSuccess, &QPlainTextEdit::cursorPositionChanged, this, &DIzoDuzede::MemoSuccessClick);
    connect(m_ui->JxList, &QTreeWidget::currentItemChanged, this, &DIzoDuzede::JxListClick);
    connect(m_ui->JxList, &QTreeWidget::itemDoubleClicked, this, &DIzoDuzede::JxListDblClick);
    connect(m_ui->CBShowBuyi, &QCheckBox::clicked, this, &DIzoDuzede::CBShowBuyiClick);
    connect(m_ui->CBBazi, &QCheckBox::clicked, this, &DIzoDuzede::CBBaziClick);
}

bool DIzoDuzede::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_ui->Xing)
            XingExit();
        else if (watched == m_ui->Gudingzi)
            GudingziExit();
        else if (watched == m_ui->ZuidiFee)
            ZuidiFeeExit();
        else if (watched == m_ui->Sorcss)
            SorcssExit();
    }
    return QMainWindow::eventFilter(watched, event);
}

void DIzoDuzede::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        centreOnScreen(this);
    }
}

void DIzoDuzede::closeEvent(QCloseEvent* event)
{
    // Closing is never refused.
    ShutDownApp();
    event->accept();
}

void DIzoDuzede::route(const Route& r)
{
    if (r.handler)
        (this->*r.handler)();
    else if (r.article)
        openArticle(r.article);
    else if (r.omenHeading)
        openOmen(r.omenHeading, r.omen);
}

int DIzoDuzede::GetStrokes(const std::string& ch) { return strokesOn(*m_databases.connection("YavCode.dll"), ch); }

std::string DIzoDuzede::GetWuhang(const std::string& ch)
{
    return wuhangOn(*m_databases.connection("YavCode.dll"), ch);
}

// --- input handlers -------------------------------------------------------------------------

void DIzoDuzede::refill()
{
    const QString family = m_ui->Xing->text().trimmed();
    if (family.isEmpty())
        return;
    if (!checkGbkText(family, QStringLiteral("姓氏")) || !checkGbkText(m_ui->Gudingzi->text(), QStringLiteral("固定字")))
        return;
    try {
        if (!inputsCanBeNamed(*m_databases.require(CharacterTables), namingInput()))
            return;
        FillCodeList(us(family));
    } catch (const db::Error& e) {
        // The list keeps what it had; the user sees why.
        showReason(reasonOf(e), this);
    }
}

void DIzoDuzede::FillCodeList(const std::string& family)
{
    naming::NamingInput input = namingInput();
    input.family = family;
    // Everything is read before the list changes, so a failure leaves the old entries.
    const naming::PlanList list = naming::fillCodeList(*m_databases.connection("YavCode.dll"), input);
    m_planInput = input;
    NameForm = list.nameForm;
    m_ui->CBCode->clear();
    for (const auto& entry : list.entries)
        m_ui->CBCode->addItem(qs(entry));
    m_ui->CBCode->setCurrentIndex(0);
}

naming::NamingInput DIzoDuzede::namingInput() const
{
    naming::NamingInput in;
    in.family = gbk::trim(us(m_ui->Xing->text()));
    in.male = m_ui->CBsex->currentText() == QStringLiteral("男");
    in.singleName = m_ui->CBXingshi->currentText() == QStringLiteral("单字名");
    in.elements = {m_ui->CBjin->isChecked(), m_ui->CBMu->isChecked(), m_ui->CBshui->isChecked(),
                   m_ui->CBhuo->isChecked(), m_ui->CBTu->isChecked()};
    in.fixedOn = m_ui->CBzhishukongz->isChecked();
    in.fixedThird = m_ui->CBdijizi->currentText() == QStringLiteral("第三字");
    in.fixedChar = gbk::trim(us(m_ui->Gudingzi->text()));
    if (m_ui->CBFeeXX->isChecked()) {
        // Leaving the field turns any other text into a number, so only a whole number counts.
        in.minScore = wholeNumber(us(m_ui->ZuidiFee->text().trimmed()));
    }
    in.plan = gbk::trim(us(m_ui->CBCode->currentText()));
    for (int i = 1; i < m_ui->CBCode->count(); ++i)
        in.plans.push_back(us(m_ui->CBCode->itemText(i)));
    return in;
}

void DIzoDuzede::XingExit() { refill(); }

void DIzoDuzede::GudingziExit() { refill(); }

void DIzoDuzede::CBFeeXXClick() { refill(); }

void DIzoDuzede::CBXingshiClick()
{
    if (m_ui->CBXingshi->currentIndex() == 1) {
        m_ui->CBzhishukongz->setChecked(false);
        m_ui->CBzhishukongz->setEnabled(false);
        m_ui->CBdijizi->setEnabled(false);
        m_ui->Gudingzi->clear();
    } else {
        m_ui->CBzhishukongz->setEnabled(true);
        m_ui->CBdijizi->setEnabled(true);
    }
    refill();
}

void DIzoDuzede::ZuidiFeeExit()
{
    const QString t = m_ui->ZuidiFee->text().trimmed();
    if (!t.isEmpty() && !isWholeNumber(t))
        m_ui->ZuidiFee->setText(QStringLiteral("70"));
    refill();
}

void DIzoDuzede::SorcssExit()
{
    const QString t = m_ui->Sorcss->text().trimmed();
    if (!t.isEmpty() && !isWholeNumber(t))
        m_ui->Sorcss->setText(QString::number(naming::HighScoreBarFallback));
}

// --- naming run and result list ------------------------------------------------------------

void DIzoDuzede::RzBitBtn1Click()
{
    // An earlier run is asked to stop and waited for, so the window never waits for a whole run;
    // its names would be cleared by this one anyway.
    stopRun();
    if (!checkGbkText(m_ui->Xing->text(), QStringLiteral("姓氏"))
        || !checkGbkText(m_ui->Gudingzi->text(), QStringLiteral("固定字")))
        return;
    // The chart's elements follow the birth inputs as they are now.
    if (m_ui->CBBazi->isChecked() && !applyFavour())
        return;
    naming::NamingInput input = namingInput();
    if (input.family.empty()) {
        ShowInfo(QStringLiteral("请先输入姓氏!"));
        return;
    }
    try {
        if (!inputsCanBeNamed(*m_databases.require(CharacterTables), input))
            return;
        // The plan list follows the inputs when the user leaves one; a start from the toolbar or
        // with Enter leaves none, and the run would read plans made for other inputs (or none).
        if (!m_planInput || !naming::sameForPlans(*m_planInput, input)) {
            FillCodeList(input.family);
            input = namingInput();
        }
    } catch (const db::Error& e) {
        showReason(reasonOf(e), this);
        return;
    }
    m_ui->MemoSuccess->clear();
    m_ui->MemoSuccess->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_runStatus->setText(QStringLiteral("正在取名……"));
    m_runStatus->setToolTip(QString());
    m_ui->ListBox1->clear();
    m_pendingHigh.clear();
    m_highNames.clear();
    m_runLines.clear();
    m_pendingGrey.clear();
    m_ui->JxList->clear();
    m_ui->ResultTabs->setCurrentWidget(m_ui->TabAll);
    m_runFamily = input.family;
    m_runSex = input.male ? names::Sex::Male : names::Sex::Female;
    m_rows.reset();
    const quint64 run = ++m_runId;
    // The worker's notice comes on its own thread; it becomes a call on this one, which a window
    // already gone never receives (the run goes with the window and waits for its worker).
    m_run = std::make_unique<naming::NamingRun>(m_databases.fresh(), std::move(input), [this, run] {
        QMetaObject::invokeMethod(this, [this, run] { takeNames(run); }, Qt::QueuedConnection);
    });
}

void DIzoDuzede::RzBitBtn2Click()
{
    // Names made ahead of the screen are dropped at the next take (see naming/handover.h).
    m_ui->RzBitBtn2->setEnabled(false);
    if (m_run)
        m_run->requestStop();
    m_ui->RzBitBtn2->setEnabled(true);
}

void DIzoDuzede::stopRun()
{
    m_run.reset(); // cancels the worker and waits for it
}

void DIzoDuzede::takeNames(quint64 run)
{
    if (!m_run || run != m_runId)
        return; // a notice of an earlier run
    auto batch = m_run->take(NamesPerTake);
    OutputName(batch.lines);
    // What is left waits for the next turn of the event loop, so the lists show their progress and
    // the stop button is heard between batches.
    if (batch.more) {
        QMetaObject::invokeMethod(this, [this, run] { takeNames(run); }, Qt::QueuedConnection);
        return;
    }
    runEnded();
}

void DIzoDuzede::OutputName(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    // The high-score bar is read for every batch; within one nothing on this thread can change it.
    const bool autoPick = m_ui->CBInitFee->isChecked();
    const std::string bar = us(m_ui->Sorcss->text());
    const bool showAvoided = m_ui->CBShowBuyi->isChecked();
    // The check says which names are 不宜: greyed in the full list, and kept out of the
    // high-score list unless the user asks to see them. Without its data every name counts as fine.
    const names::NameKnowledge* knowledge = m_book->knowledge(this);
    QStringList rows;
    for (const std::string& line : lines) {
        m_runLines.push_back(line);
        const auto step = m_rows.add(line, autoPick, bar);
        bool avoid = false;
        if (knowledge) {
            const std::string given = givenNameOfLine(line, m_runFamily);
            avoid = names::checkName(*knowledge, m_runFamily, given, m_runSex).strongest() == names::Level::Avoid;
        }
        if (avoid)
            m_pendingGrey << qs(line);
        if (step.high) {
            m_highNames.emplace_back(qs(step.name), avoid);
            if (!avoid || showAvoided)
                m_pendingHigh << qs(step.name);
        }
        if (step.row)
            rows << qs(*step.row);
    }
    flushHighNames();
    appendFullRows(rows);
}

void DIzoDuzede::flushHighNames()
{
    // A list view lays out its items anew after every insertion, and only once the event loop
    // falls idle; names come in large batches, each added at once and laid out at once, so the
    // list grows on screen together with the full list.
    if (m_pendingHigh.isEmpty())
        return;
    m_ui->ListBox1->addItems(m_pendingHigh);
    m_pendingHigh.clear();
    m_ui->ListBox1->doItemsLayout();
}

void DIzoDuzede::runEnded()
{
    // Given once, when the worker has ended and every name it left has been taken.
    const auto end = m_run->takeEnd();
    if (!end)
        return;
    flushHighNames();
    // The last, shorter row belongs to the list as well.
    if (auto row = m_rows.finish())
        appendFullRows({qs(*row)});
    if (!*end) {
        m_runStatus->setText(QStringLiteral("取名失败"));
        showReason(end->reason(), this);
        return;
    }
    fillShortlist();
    const bool autoPick = m_ui->CBInitFee->isChecked();
    const naming::Tally& tally = m_rows.tally();
    // A stop asked for after the worker had made every name still cuts the list on screen short.
    const bool stopped = (*end)->stopped || m_run->stopRequested();
    m_runStatus->setText(qs(naming::runEndStatus(tally, autoPick, us(m_ui->Sorcss->text()), stopped)));
    // The status line is short; its tip says what to do about an empty list.
    QString tip;
    if (tally.names == 0)
        tip = QStringLiteral("可以少选几项五行、不用固定字，或降低“只起”的分数后再取名。");
    else if (tally.high == 0)
        tip = QStringLiteral("高分列表只列出达到“自动挑选”分数的名字；降低分数或勾选“自动挑选”后重新取名即可。");
    m_runStatus->setToolTip(tip);
}

void DIzoDuzede::appendFullRows(const QStringList& rows)
{
    if (rows.isEmpty())
        return;
    // One insertion per batch: the document splits the text into blocks at the line breaks, and
    // lays out the new blocks once.
    QTextDocument* doc = m_ui->MemoSuccess->document();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    const int from = cursor.position();
    QString text = rows.join(QLatin1Char('\n'));
    if (!doc->isEmpty())
        text.prepend(QLatin1Char('\n'));
    cursor.insertText(text);
    // The 不宜 names of the new rows in grey. They are few; a name whose row is still being
    // filled waits for the next batch.
    QTextCharFormat grey;
    grey.setForeground(QColor(160, 160, 160));
    for (auto it = m_pendingGrey.begin(); it != m_pendingGrey.end();) {
        QTextCursor found = doc->find(*it, from, QTextDocument::FindCaseSensitively);
        if (found.isNull()) {
            ++it;
            continue;
        }
        found.mergeCharFormat(grey);
        it = m_pendingGrey.erase(it);
    }
}

void DIzoDuzede::Button4Click()
{
    flushHighNames();
    if (m_ui->ListBox1->count() == 0) {
        // Nothing is copied, and the clipboard keeps what it had.
        ShowInfo(QStringLiteral("高分列表中还没有名字，没有可复制的内容。"));
        return;
    }
    QString text;
    for (int i = 0; i < m_ui->ListBox1->count(); ++i)
        text += m_ui->ListBox1->item(i)->text() + QLatin1Char('\n');
    m_ui->MemoSave->setPlainText(text);
    QGuiApplication::clipboard()->setText(text);
    ShowInfo(QStringLiteral("复制成功！"));
}

// --- saving and printing --------------------------------------------------------------------

void DIzoDuzede::N2Click()
{
    m_ui->MemoSave->setPlainText(m_ui->MemoSuccess->toPlainText());
    saveShownText(this, m_saveName, m_ui->Xing->text().trimmed(), m_ui->MemoSave->toPlainText());
}

void DIzoDuzede::N4Click()
{
    if (!m_printer)
        m_printer = makeTextPrinter();
    pageSetup(this, *m_printer);
}

void DIzoDuzede::N5Click()
{
    printShownText(m_printer, m_ui->MemoSuccess->toPlainText());
}

void DIzoDuzede::NExportPdfClick()
{
    exportPdf(this, m_printer, m_pdfName, m_ui->Xing->text().trimmed(), m_ui->MemoSuccess->toPlainText());
}

// --- buttons and menu items -----------------------------------------------------------------

void DIzoDuzede::RzBitBtn3Click() { ShutDownApp(); }

void DIzoDuzede::RzToolButton12Click() { ShutDownApp(); }

void DIzoDuzede::N45Click()
{
    const QString mail = QLatin1String(support::MailAddress);
    openAddress(QUrl(QStringLiteral("mailto:") + mail),
                QStringLiteral("没有找到可以写邮件的程序。\n请用您常用的邮箱把邮件发到：") + mail);
}

void DIzoDuzede::QQ2Click()
{
    openAddress(QUrl(QLatin1String(support::ChatHost) + QStringLiteral("msgrd?V=1&Uin=") + QLatin1String(support::Account)
                     + QStringLiteral("&Site=????&Menu=yes")),
                QStringLiteral("没有找到可以打开对话页面的浏览器。\n请在QQ中添加：") + QLatin1String(support::Account));
}

void DIzoDuzede::N46Click()
{
    const QString home = QLatin1String(support::HomePage);
    openAddress(QUrl(home), QStringLiteral("没有找到可以打开网页的浏览器。\n软件主页的地址是：") + home);
}

void DIzoDuzede::N47Click()
{
    ShowInfo(QStringLiteral("软件使用问题，请联系QQ：") + QLatin1String(support::Account) + QLatin1Char(' '));
}

void DIzoDuzede::N49Click() { ShowInfo(QStringLiteral("感谢你的使用,软件是最新版无需升级!")); }

// --- hand-off to the name analysis -----------------------------------------------------------

void DIzoDuzede::showAnalysis(const QString& given)
{
    ShowNameAnalysis(this, m_databases, m_ui->Xing->text().trimmed(), m_ui->CBsex->currentText().trimmed(),
                     m_ui->SYear->currentText(), m_ui->SMonth->currentText(), m_ui->Sday->currentText(),
                     m_ui->Shour->currentText(), m_ui->CBFen->currentText(), m_ui->ComDate->currentIndex(), given,
                     m_book);
}

void DIzoDuzede::ListBox1DblClick()
{
    // Only a selected name of a non-empty list is handed over; anything else is ignored.
    QListWidgetItem* item = m_ui->ListBox1->currentItem();
    if (m_ui->ListBox1->count() == 0 || !item)
        return;
    showAnalysis(handOffGivenName(item->text(), m_ui->Xing->text().trimmed()));
}

void DIzoDuzede::RzToolButton3Click() { showAnalysis(QString()); }

// --- the name card and the shortlist -----------------------------------------------------------

void DIzoDuzede::showCard(const QString& nameLine)
{
    if (nameLine.isEmpty() || m_runFamily.empty())
        return;
    const std::string given = givenNameOfLine(us(nameLine), m_runFamily);
    QString reason;
    const QString card = m_book->cardText(m_runFamily, given, m_runSex, &reason);
    m_ui->CardText->setPlainText(card.isEmpty() ? reason : card);
}

void DIzoDuzede::ListBox1Click()
{
    if (QListWidgetItem* item = m_ui->ListBox1->currentItem())
        showCard(item->text());
}

void DIzoDuzede::MemoSuccessClick()
{
    // Only a list of names has names to explain (not the introduction).
    if (m_runLines.empty())
        return;
    const QTextCursor cursor = m_ui->MemoSuccess->textCursor();
    const QString row = cursor.block().text();
    const std::string before = us(row.left(cursor.positionInBlock()));
    showCard(qs(naming::nameAtColumn(us(row), gbk::length(before))));
}

void DIzoDuzede::JxListClick()
{
    if (QTreeWidgetItem* item = m_ui->JxList->currentItem())
        showCard(item->data(0, Qt::UserRole).toString());
}

void DIzoDuzede::JxListDblClick()
{
    if (QTreeWidgetItem* item = m_ui->JxList->currentItem())
        showAnalysis(qs(givenNameOfLine(us(item->data(0, Qt::UserRole).toString()), m_runFamily)));
}

void DIzoDuzede::fillShortlist()
{
    m_ui->JxList->clear();
    const names::NameKnowledge* knowledge = m_book->knowledge(this);
    const names::ReviewedNames* reviewed = knowledge ? m_book->reviewed(this) : nullptr;
    if (!knowledge || !reviewed || m_runLines.empty())
        return;
    const auto list = names::shortlist(*knowledge, *reviewed, m_runFamily, m_runSex, m_runLines, ShortlistLength);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(list.size()));
    for (const names::RankedName& n : list) {
        auto* item = new QTreeWidgetItem(QStringList{qs(m_runFamily + n.given), QString::number(n.score),
                                                     n.grade == '-' ? QString() : QString(QChar::fromLatin1(n.grade)),
                                                     qs(n.meaning)});
        item->setData(0, Qt::UserRole, qs(n.line));
        if (n.verdict == names::Level::Caution)
            item->setToolTip(0, QStringLiteral("慎用：单击看名字卡片中的说明"));
        items << item;
    }
    m_ui->JxList->addTopLevelItems(items);
    if (!items.isEmpty())
        m_ui->ResultTabs->setCurrentWidget(m_ui->TabJx);
}

void DIzoDuzede::refillHighList()
{
    m_ui->ListBox1->clear();
    m_pendingHigh.clear();
    const bool showAvoided = m_ui->CBShowBuyi->isChecked();
    for (const auto& [name, avoid] : m_highNames) {
        if (avoid && !showAvoided)
            continue;
        auto* item = new QListWidgetItem(name);
        if (avoid)
            item->setForeground(QColor(160, 160, 160));
        m_ui->ListBox1->addItem(item);
    }
}

void DIzoDuzede::CBShowBuyiClick()
{
    flushHighNames();
    refillHighList();
}

ChartInput DIzoDuzede::chartInput() const
{
    ChartInput in;
    in.family = us(m_ui->Xing->text());
    in.sex = us(m_ui->CBsex->currentText());
    in.calendar = m_ui->ComDate->currentIndex();
    in.year = us(m_ui->SYear->currentText());
    in.month = us(m_ui->SMonth->currentText());
    in.day = us(m_ui->Sday->currentText());
    in.hour = us(m_ui->Shour->currentText());
    in.minute = us(m_ui->CBFen->currentText());
    return in;
}

bool DIzoDuzede::applyFavour()
{
    const Outcome<Favour> favour = FavourableElements(m_databases, chartInput());
    if (!favour) {
        showReason(favour.reason(), this);
        return false;
    }
    QCheckBox* boxes[] = {m_ui->CBjin, m_ui->CBMu, m_ui->CBshui, m_ui->CBhuo, m_ui->CBTu};
    for (std::size_t e = 0; e < ElementWords.size(); ++e)
        boxes[e]->setChecked(favour->elements.find(ElementWords[e]) != std::string::npos);
    m_runStatus->setText(QStringLiteral("%1，已按八字勾选五行：%2").arg(qs(FavourReason(*favour)), qs(favour->elements)));
    m_runStatus->setToolTip(QString());
    refill();
    return true;
}

void DIzoDuzede::CBBaziClick(bool checked)
{
    QCheckBox* boxes[] = {m_ui->CBjin, m_ui->CBMu, m_ui->CBshui, m_ui->CBhuo, m_ui->CBTu};
    if (checked) {
        for (std::size_t e = 0; e < m_ownElements.size(); ++e)
            m_ownElements[e] = boxes[e]->isChecked();
        if (!applyFavour())
            m_ui->CBBazi->setChecked(false);
        return;
    }
    // The user's own choice comes back.
    for (std::size_t e = 0; e < m_ownElements.size(); ++e)
        boxes[e]->setChecked(m_ownElements[e]);
    m_runStatus->clear();
    refill();
}

// --- birth-chart report ------------------------------------------------------------------------

void DIzoDuzede::RzToolButton2Click()
{
    const ChartInput in = chartInput();
    const Outcome<ChartReport> r = BuildChartReport(m_databases, in);
    // A report cut short by its bone-weight tables keeps the lines written before them in REbazi;
    // anything else that fails leaves the last report there.
    if (const ChartReport* report = r ? &*r : r.partial()) {
        m_ui->REbazi->setPlainText(joinLines(report->lines));
        LunarBirthYear = qs(report->lunarBirthYear);
    }
    if (!r) {
        showReason(r.reason(), this);
        if (!r.reason().isDatabase() && gbk::trim(in.family).empty())
            m_ui->Xing->setFocus();
        return;
    }
    ShowTextWindow(m_ui->REbazi->toPlainText(), QStringLiteral("您的八字分析结果..."));
}

void DIzoDuzede::N41Click() { showPerpetualCalendar(this); }

void DIzoDuzede::N24Click() { showHuangdao(this, m_databases, today()); }

void DIzoDuzede::N27Click() { showDreamWindow(this, m_databases); }

void DIzoDuzede::N28Click() { showDreamBook(this, m_databases); }

// Toolbox readings of name numerology.
void DIzoDuzede::RzToolButton4Click()
{
    showWuxingQuery(this, [this](const std::string& ch) { return GetWuhang(ch); });
}
void DIzoDuzede::N37Click() { showMobileReading(this, m_databases); }
void DIzoDuzede::QQ1Click() { showQQReading(this, m_databases); }
void DIzoDuzede::N38Click() { showAnyNumberReading(this, m_databases); }
void DIzoDuzede::N39Click() { showNetNameReading(this); }

void DIzoDuzede::N25Click() { showJiri(this, m_databases); }

void DIzoDuzede::openArticle(const char* key) { ShowArticle(m_databases, QString::fromUtf8(key)); }

void DIzoDuzede::openOmen(const char* heading, int number) { ShowOmen(QString::fromUtf8(heading), number); }

void DIzoDuzede::N40Click() { showNanNv(this); }

void DIzoDuzede::N43Click() { showServers(this); }

void DIzoDuzede::N48Click() { showAbout(this); }

void DIzoDuzede::N52Click()
{
    // One window: asked again, it comes to the front with the user's inputs as they are.
    if (m_shici) {
        if (m_shici->isMinimized())
            m_shici->showNormal();
        m_shici->raise();
        m_shici->activateWindow();
        return;
    }
    // The birth inputs are read at each hand-over to the analysis, as they stand then.
    m_shici = showShici(this, m_databases, m_book, [this] {
        BirthFields b;
        b.sex = m_ui->CBsex->currentText().trimmed();
        b.year = m_ui->SYear->currentText();
        b.month = m_ui->SMonth->currentText();
        b.day = m_ui->Sday->currentText();
        b.hour = m_ui->Shour->currentText();
        b.minute = m_ui->CBFen->currentText();
        b.calendarIndex = m_ui->ComDate->currentIndex();
        return b;
    });
    std::array<bool, 5> elements{};
    const QCheckBox* boxes[] = {m_ui->CBjin, m_ui->CBMu, m_ui->CBshui, m_ui->CBhuo, m_ui->CBTu};
    for (std::size_t e = 0; e < elements.size(); ++e)
        elements[e] = boxes[e]->isChecked();
    m_shici->fill(m_ui->Xing->text(), m_ui->CBsex->currentText(), elements);
}

void DIzoDuzede::ShutDownApp()
{
    // Ask the event loop to end, then end the process: a naming run still going on is cut off
    // (its statement cancelled), and every failure here is ignored. The window stays usable
    // should the process go on (as it does under test).
    stopRun();
    ++m_runId;
    QCoreApplication::quit();
    QFile::remove(qs(programFolder()) + QStringLiteral("Pelinda.ldb"));
    m_endProcess(0);
}
