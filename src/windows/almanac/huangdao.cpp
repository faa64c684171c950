#include "windows/almanac/huangdao.h"
#include "ui_huangdao.h"

#include "almanac/almanacday.h"
#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/qtext.h"
#include "gui/widgets.h"

using namespace yav;

namespace {


QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

TFormHuangdao::TFormHuangdao(const db::Databases& databases, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TFormHuangdao>()), m_databases(databases)
{
    m_ui->setupUi(this);
    FormCreate();
}

TFormHuangdao::~TFormHuangdao() = default;

void TFormHuangdao::FormCreate()
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_openOn = today();
    applyLook();
    wireHandlers();
}

void TFormHuangdao::applyLook()
{
    setFixedSize(600, 464);
    setFont(fonts::song(12));
    auto& u = *m_ui;
    u.RzLabel3->setFont(fonts::song(12, true));
    u.Label1->setFont(fonts::song(12, true));
    QPalette red = u.Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    u.Label1->setPalette(red);
    u.Memo2->setPlainText(joinLines(almanac::glossaryLines()));
    centreOnScreen(this);
}

void TFormHuangdao::wireHandlers()
{
    connect(m_ui->RzBitBtn1, &QPushButton::clicked, this, &TFormHuangdao::RzBitBtn1Click);
    connect(m_ui->RzBitBtn2, &QPushButton::clicked, this, &TFormHuangdao::RzBitBtn2Click);
}

void TFormHuangdao::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFormHuangdao::FormShow()
{
    const Ymd d = toYmd(m_openOn);
    m_ui->SYear->setCurrentText(QString::number(d.year).rightJustified(4, QLatin1Char('0')));
    m_ui->SMonth->setCurrentText(twoDigits(d.month));
    m_ui->Sday->setCurrentText(twoDigits(d.day));
    RzBitBtn1Click();
}

void TFormHuangdao::RzBitBtn1Click()
{
    const auto input = almanac::readDayInput(us(m_ui->SYear->currentText()), us(m_ui->SMonth->currentText()),
                                             us(m_ui->Sday->currentText()));
    if (!input.message.empty()) {
        ShowInfo(qs(input.message));
        return;
    }
    const Outcome<almanac::DayEntry> entry = almanac::lookUpDay(m_databases, input.text, input.day);
    if (!entry) {
        // A day the table does not hold: what was shown stays, without a word.
        if (entry.reason().isDatabase())
            showReason(entry.reason(), this);
        return;
    }
    m_ui->Label1->setText(qs(entry->overview));
    m_ui->Memo1->setPlainText(joinLines(entry->lines));
}

void TFormHuangdao::RzBitBtn2Click() { close(); }

TFormHuangdao* showHuangdao(QWidget* parent, const db::Databases& databases, DayNumber day)
{
    auto* w = new TFormHuangdao(databases, parent);
    w->setShownDate(day);
    w->show();
    return w;
}
