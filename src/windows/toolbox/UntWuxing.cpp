#include "windows/toolbox/UntWuxing.h"
#include "ui_UntWuxing.h"

#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/qtext.h"
#include "windows/toolbox/toolfields.h"
#include "toolbox/wuxingquery.h"

#include <QShowEvent>


using namespace yav;

TFrmWuxing::TFrmWuxing(Lookup lookup, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TFrmWuxing>()), m_lookup(std::move(lookup))
{
    m_ui->setupUi(this);
    setFont(fonts::sans(12));
    setFixedSize(size());
    m_ui->Wuxing->setValidator(new GbkLengthValidator(static_cast<int>(WuxingMaxBytes), m_ui->Wuxing));
    // The result may be typed over, within the same limit.
    m_ui->Reswu->setValidator(new GbkLengthValidator(static_cast<int>(WuxingMaxBytes), m_ui->Reswu));
    m_ui->RzBitBtn1->setDefault(true);
    m_ui->RzBitBtn2->setAutoDefault(false);
    wireHandlers();
}

TFrmWuxing::~TFrmWuxing() = default;

void TFrmWuxing::wireHandlers()
{
    connect(m_ui->RzBitBtn1, &QPushButton::clicked, this, &TFrmWuxing::RzBitBtn1Click);
    connect(m_ui->RzBitBtn2, &QPushButton::clicked, this, &TFrmWuxing::RzBitBtn2Click);
}

void TFrmWuxing::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        centreOnScreen(this);
}

void TFrmWuxing::RzBitBtn1Click()
{
    const QString text = m_ui->Wuxing->text();
    // Whatever the result showed belongs to the earlier text: a query without an answer
    // leaves it empty and says why.
    if (!checkGbkText(text, QStringLiteral("输入字"))) {
        m_ui->Reswu->clear();
        return;
    }
    const Outcome<std::string> result = wuxingQuery(us(text), m_lookup);
    if (!result) {
        m_ui->Reswu->clear();
        showReason(result.reason(), this);
        return;
    }
    m_ui->Reswu->setText(qs(*result));
}

void TFrmWuxing::RzBitBtn2Click() { close(); }

void showWuxingQuery(QWidget* parent, TFrmWuxing::Lookup lookup)
{
    TFrmWuxing window(std::move(lookup), parent);
    window.exec();
}
