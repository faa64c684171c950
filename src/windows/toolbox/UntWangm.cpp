#include "windows/toolbox/UntWangm.h"
#include "ui_UntWangm.h"

#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/qtext.h"
#include "toolbox/netname.h"
#include "windows/toolbox/toolfields.h"

#include <QKeyEvent>
#include <QShowEvent>

using namespace yav;

TFrmWangming::TFrmWangming(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TFrmWangming>())
{
    m_ui->setupUi(this);
    auto& u = *m_ui;
    setFont(fonts::sans(12));
    setFixedSize(size());
    u.edtmun->setValidator(new UpperCaseGbkValidator(static_cast<int>(NetNameMaxBytes), u.edtmun));
    u.edtmun->installEventFilter(this);
    QPalette green = u.RzLabel11->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    u.RzLabel11->setPalette(green);
    QPalette navy = u.RzLabel8->palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    u.RzLabel8->setPalette(navy);
    for (QPushButton* b : {u.RzBitBtn1, u.RzBitBtn2})
        b->setAutoDefault(false);
    wireHandlers();
}

TFrmWangming::~TFrmWangming() = default;

void TFrmWangming::wireHandlers()
{
    connect(m_ui->RzBitBtn1, &QPushButton::clicked, this, &TFrmWangming::RzBitBtn1Click);
    connect(m_ui->RzBitBtn2, &QPushButton::clicked, this, &TFrmWangming::RzBitBtn2Click);
}

void TFrmWangming::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        centreOnScreen(this);
}

bool TFrmWangming::eventFilter(QObject* watched, QEvent* event)
{
    // edtmunKeyPress: Enter reads the name.
    if (watched == m_ui->edtmun && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RzBitBtn1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmWangming::RzBitBtn1Click()
{
    const auto lines = netNameLines(us(m_ui->edtmun->text()));
    if (lines.empty()) {
        ShowInfo(qs(NetNameEmptyMessage));
        return;
    }
    m_ui->RzLabel11->setText(qs(lines[0]));
    m_ui->RzLabel8->setText(qs(lines[1]));
}

void TFrmWangming::RzBitBtn2Click() { close(); }

void showNetNameReading(QWidget* parent)
{
    TFrmWangming window(parent);
    window.exec();
}
