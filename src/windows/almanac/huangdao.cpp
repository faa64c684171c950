#include "windows/almanac/huangdao.h"
#include "ui_huangdao.h"

#include "almanac/almanacday.h"
#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/qtext.h"
#include "gui/widgets.h"

#include <QComboBox>

using namespace yav;

namespace {


QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Selects the item of that text, so that the opened list shows it chosen; a text the list lacks
// is typed.
void choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setCurrentText(text);
}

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
    setFont(fonts::sans(12));
    auto& u = *m_ui;
    u.RzLabel3->setFont(fonts::sans(12, true));
    u.Label1->setFont(fonts::sans(12, true));
    QPalette red = u.Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    u.Label1->setPalette(red);
    u.Memo2->setPlainText(joinLines(almanac::glossaryLines()));
    // The year list offers the years the almanac holds; a failure to read them leaves it empty,
    // and the look-up on showing says why.
    u.SYear->clear();
    if (const Outcome<almanac::YearRange> years = almanac::almanacYears(m_databases))
        for (int y = years->first; y <= years->last; ++y)
            u.SYear->addItem(QString::number(y));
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
    choose(m_ui->SYear, QString::number(d.year).rightJustified(4, QLatin1Char('0')));
    choose(m_ui->SMonth, twoDigits(d.month));
    choose(m_ui->Sday, twoDigits(d.day));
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
        // What was shown belongs to another day: it goes, and the user learns why nothing came
        // (for a day outside the almanac, which years it holds).
        m_ui->Label1->clear();
        m_ui->Memo1->clear();
        if (entry.reason().isDatabase()) {
            showReason(entry.reason(), this);
            return;
        }
        QString message = qs(entry.reason().message);
        if (const Outcome<almanac::YearRange> years = almanac::almanacYears(m_databases))
            message += qs(almanac::coverageNote(*years));
        ShowInfo(message);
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
