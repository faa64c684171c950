#include "windows/reference/Untabt.h"
#include "ui_Untabt.h"

#include "reference/reftables.h"
#include "gui/fonts.h"
#include "gui/qtext.h"

#include <QTextBlockFormat>
#include <QTextCursor>

using namespace yav;

namespace {
// The latest opening's window: it stays hidden after closing until the next opening frees it.
QPointer<TFrm_NanNv> Frm_NanNv;
} // namespace

TFrm_NanNv::TFrm_NanNv(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TFrm_NanNv>())
{
    m_ui->setupUi(this);
    setFixedSize(568, 558);
    setFont(fonts::sans(12));
    QPalette p = m_ui->RzPanel1->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    m_ui->RzPanel1->setPalette(p);
    // The signs sit under the month labels only in a face where a Chinese character is two blanks wide.
    m_ui->RzMemo1->setFont(fonts::mono(12));
    m_ui->RzMemo1->setPlainText(joinLines(almanac::nanNvLines()));
    // The face's own line spacing is loose; at 16 pixels all 29 lines fit the box's height.
    QTextCursor all(m_ui->RzMemo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat spacing;
    spacing.setLineHeight(16, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(spacing);
    m_ui->RzLabel1->setText(qs(almanac::NanNvNote));
}

TFrm_NanNv::~TFrm_NanNv() = default;

void showNanNv(QWidget* parent)
{
    delete Frm_NanNv.data();
    Frm_NanNv = new TFrm_NanNv(parent);
    Frm_NanNv->exec();
}
