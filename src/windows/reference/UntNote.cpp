#include "windows/reference/UntNote.h"
#include "ui_UntNote.h"

#include "reference/articles.h"
#include "core/database.h"
#include "gui/fonts.h"
#include "gui/printtext.h"
#include "gui/qtext.h"
#include "gui/widgets.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>

using namespace yav;


TFrmNote::TFrmNote(QWidget* parent) : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::TFrmNote>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(fonts::sans(12));
    m_ui->RzMemo1->setFont(fonts::mono(14));
    resize(652, 466);
    centreOnScreen(this);
    wireHandlers();
}

TFrmNote::~TFrmNote() = default;

void TFrmNote::wireHandlers()
{
    connect(m_ui->RzBitBtn1, &QPushButton::clicked, this, &TFrmNote::RzBitBtn1Click);
    connect(m_ui->RzBitBtnPdf, &QPushButton::clicked, this, &TFrmNote::RzBitBtnPdfClick);
    connect(m_ui->RzBitBtn2, &QPushButton::clicked, this, &TFrmNote::RzBitBtn2Click);
    connect(m_ui->RzBitBtn3, &QPushButton::clicked, this, &TFrmNote::RzBitBtn3Click);
}

QPrinter& TFrmNote::printer()
{
    // A4 with 12.7 mm on every side; the header and footer bands (6.35 mm from the edge) lie
    // inside those margins and stay empty.
    if (!m_printer)
        m_printer = makeTextPrinter();
    return *m_printer;
}

// Articles are paragraphs of one line each, so long lines wrap on paper as they do on screen.
void TFrmNote::RzBitBtn1Click() { printText(printer(), m_ui->RzMemo1->toPlainText(), LongLines::Wrap); }

void TFrmNote::RzBitBtnPdfClick()
{
    exportPdf(this, m_printer, m_pdfName, windowTitle(), m_ui->RzMemo1->toPlainText(), LongLines::Wrap);
}

void TFrmNote::RzBitBtn2Click() { pageSetup(this, printer()); }

void TFrmNote::RzBitBtn3Click() { close(); }

std::optional<QString> LoadArticle(const db::Databases& databases, const QString& key, QTextEdit* box)
{
    const Outcome<almanac::Article> article = almanac::readArticle(databases, us(key));
    if (!article)
        return std::nullopt; // silent by design: the caller opens no window
    const almanac::Article& a = *article;
    if (!a.found) {
        box->clear();
        return qs(a.title);
    }
    // The text goes in as one more line of the box, taken as plain text whatever it holds.
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    if (!box->document()->isEmpty())
        cursor.insertText(QStringLiteral("\n"));
    cursor.insertText(qs(a.text));
    return qs(a.title);
}

TFrmNote* ShowArticle(const db::Databases& databases, const QString& key)
{
    auto* w = new TFrmNote;
    const std::optional<QString> title = LoadArticle(databases, key, w->ui()->RzMemo1);
    if (!title) {
        delete w;
        return nullptr;
    }
    w->setWindowTitle(*title);
    w->ui()->RzMemo1->moveCursor(QTextCursor::Start);
    w->show();
    return w;
}

TFrmNote* ShowTextWindow(const QString& text, const QString& caption)
{
    auto* w = new TFrmNote;
    w->ui()->RzMemo1->setPlainText(text);
    w->ui()->RzMemo1->moveCursor(QTextCursor::Start);
    w->setWindowTitle(caption);
    w->show();
    return w;
}
