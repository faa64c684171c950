#include "windows/toolbox/numberform.h"
#include "ui_numberform.h"

#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/qtext.h"
#include "windows/toolbox/toolfields.h"

#include <QKeyEvent>
#include <QShowEvent>

using namespace yav;

TNumberForm::TNumberForm(NumberTool tool, const db::Databases& databases, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TNumberForm>()), m_tool(tool), m_databases(databases)
{
    m_ui->setupUi(this);
    auto& u = *m_ui;
    const NumberToolTexts& t = numberToolTexts(tool);
    setWindowTitle(qs(t.caption));
    setFont(fonts::sans(12));
    u.RzLabel1->setText(qs(t.inputLabel));
    u.RzLabel5->setText(qs(t.numberCaption));
    u.RzLabel4->setText(qs(StateCaption));
    u.RzLabel6->setText(qs(LuckCaption));
    u.RzLabel7->setText(qs(DetailCaption));
    u.edtmun->setMaxLength(t.maxLength);
    u.edtmun->setValidator(new UpperCaseGbkValidator(t.maxLength, u.edtmun));
    u.edtmun->installEventFilter(this);

    QPalette red = u.RzLabel9->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    u.RzLabel9->setPalette(red);

    if (tool == NumberTool::Mobile) {
        u.RzLabel2->setText(qs(MobileInputNote));
        u.RzLabel3->setText(qs(MobileFootNote));
        setFixedSize(size());
    } else {
        // Without the mobile window's notes the window ends below the results.
        u.RzLabel2->hide();
        u.RzLabel3->hide();
        u.RzGroupBox1->move(u.RzGroupBox1->x(), u.edtmun->geometry().bottom() + 14);
        setFixedSize(width(), u.RzGroupBox1->geometry().bottom() + 12);
    }
    for (QPushButton* b : {u.RzBitBtn1, u.RzBitBtn2})
        b->setAutoDefault(false);
    wireHandlers();
}

TNumberForm::~TNumberForm() = default;

void TNumberForm::wireHandlers()
{
    connect(m_ui->RzBitBtn1, &QPushButton::clicked, this, &TNumberForm::RzBitBtn1Click);
    connect(m_ui->RzBitBtn2, &QPushButton::clicked, this, &TNumberForm::RzBitBtn2Click);
}

void TNumberForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        centreOnScreen(this);
        FormShow();
    }
}

bool TNumberForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->edtmun && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return edtmunKeyPress(key->text(), key->key());
    }
    return QDialog::eventFilter(watched, event);
}

bool TNumberForm::edtmunKeyPress(const QString& keyText, int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        RzBitBtn1Click();
        return true;
    }
    // Keys without a character (arrows, Delete) and shortcuts (Ctrl+V) keep their work; of the
    // typed characters only digits and backspace pass.
    if (keyText.isEmpty() || key == Qt::Key_Backspace)
        return false;
    const QChar c = keyText.at(0);
    if (c.unicode() < 0x20 || c == QChar(0x7F))
        return false;
    return !(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void TNumberForm::RzBitBtn1Click()
{
    auto& u = *m_ui;
    const Outcome<NumberResult> r = readNumber(m_databases, m_tool, us(u.edtmun->text()));
    if (!r) {
        // A refused number is explained; a table that cannot be read leaves the previous result,
        // silently by design.
        if (!r.reason().isDatabase())
            showReason(r.reason(), this);
        return;
    }
    u.RzLabel11->setText(qs(r->number));
    u.RzLabel10->setText(qs(r->state));
    u.RzLabel9->setText(qs(r->luck));
    u.RzLabel8->setText(qs(r->detail));
}

void TNumberForm::RzBitBtn2Click() { close(); }
