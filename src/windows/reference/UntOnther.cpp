#include "windows/reference/UntOnther.h"
#include "ui_UntOnther.h"

#include "reference/omens.h"
#include "gui/fonts.h"
#include "gui/qtext.h"
#include "gui/widgets.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>

using namespace yav;


TFormOnther::TFormOnther(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TFormOnther>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    FormCreate();
}

TFormOnther::~TFormOnther() = default;

void TFormOnther::FormCreate()
{
    setFixedSize(387, 366);
    setFont(fonts::sans(12));
    auto& u = *m_ui;
    // The tab row is not for the user: the caller picks the page.
    u.RzPageControl1->tabBar()->hide();
    for (int page = 0; page < almanac::OmenPageCount; ++page) {
        auto* memo = new QPlainTextEdit(u.RzPageControl1);
        memo->setObjectName(QStringLiteral("RzMemo%1").arg(page + 1));
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Two double hours share a line; the monospaced face keeps the right-hand ones in a column.
        memo->setFont(fonts::mono(12));
        memo->setPlainText(joinLines(almanac::omenPage(page)));
        u.RzPageControl1->addTab(memo, QString::number(page + 1));
    }
    u.RzLabel1->setText(joinLines(almanac::omenLegend()));
    QPalette p = u.RzLabel1->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    u.RzLabel1->setPalette(p);
    centreOnScreen(this);
}

QPlainTextEdit* TFormOnther::memo(int page) const
{
    return qobject_cast<QPlainTextEdit*>(m_ui->RzPageControl1->widget(page));
}

TFormOnther* ShowOmen(const QString& caption, int page)
{
    auto* w = new TFormOnther;
    w->setWindowTitle(caption);
    w->ui()->RzPageControl1->setCurrentIndex(page);
    w->show();
    return w;
}
