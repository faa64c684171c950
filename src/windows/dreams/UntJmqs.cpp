#include "windows/dreams/UntJmqs.h"
#include "ui_UntJmqs.h"

#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/printtext.h"
#include "gui/qtext.h"
#include "gui/savetext.h"
#include "gui/widgets.h"

#include <QApplication>
#include <QPointer>
#include <QPrinter>
#include <QTextCursor>

using namespace yav;

namespace {

constexpr int DreamRole = Qt::UserRole;     // category place * 65536 + dream place, on dream rows
constexpr int CategoryMark = -1;

QString notFound(const std::string& text)
{
    return QStringLiteral("没有找到含“%1”的梦。\n换一个字词试试，比如只输入其中一个字；清空查找框可以浏览全部梦境。")
        .arg(qs(text));
}

} // namespace

TFrmJmqs::TFrmJmqs(const db::Databases& databases, QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::TFrmJmqs>())
{
    m_ui->setupUi(this);
    setFont(fonts::sans(12));
    m_ui->RzMemo1->setFont(fonts::sans(14));
    m_ui->RzMemo1->setUndoRedoEnabled(false);
    m_ui->Splitter->setStretchFactor(0, 0);
    m_ui->Splitter->setStretchFactor(1, 1);
    m_ui->Splitter->setSizes({240, 520});
    // Opened in the middle of the screen, as the other windows of the program are.
    centreOnScreen(this);
    FormCreate(databases);
    wireHandlers();
    m_ui->EditFilter->setFocus();
}

TFrmJmqs::~TFrmJmqs() = default;

void TFrmJmqs::wireHandlers()
{
    connect(m_ui->EditFilter, &QLineEdit::textChanged, this, &TFrmJmqs::EditFilterChange);
    connect(m_ui->EditFilter, &QLineEdit::returnPressed, this, &TFrmJmqs::EditFilterReturn);
    connect(m_ui->TreeDream, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { TreeDreamChange(current); });
    connect(m_ui->RzBitBtnSave, &QPushButton::clicked, this, &TFrmJmqs::RzBitBtnSaveClick);
    connect(m_ui->RzBitBtnPrint, &QPushButton::clicked, this, &TFrmJmqs::RzBitBtnPrintClick);
    connect(m_ui->RzBitBtnPdf, &QPushButton::clicked, this, &TFrmJmqs::RzBitBtnPdfClick);
    connect(m_ui->RzBitBtnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmJmqs::FormCreate(const db::Databases& databases)
{
    // The whole book is read once; the window needs the file no more after that.
    Outcome<dreams::Book> book = dreams::loadBook(databases);
    if (book)
        m_book = std::move(*book);
    else
        showReason(book.reason(), this);
    auto* tree = m_ui->TreeDream;
    m_dreamItems.resize(m_book.size());
    for (std::size_t c = 0; c < m_book.size(); ++c) {
        auto* cat = new QTreeWidgetItem(tree, {qs(m_book[c].name)});
        cat->setData(0, DreamRole, CategoryMark);
        cat->setFlags(Qt::ItemIsEnabled);
        m_categoryItems.push_back(cat);
        for (std::size_t i = 0; i < m_book[c].dreams.size(); ++i) {
            auto* item = new QTreeWidgetItem(cat, {qs(m_book[c].dreams[i].title)});
            item->setData(0, DreamRole, static_cast<int>(c * 65536 + i));
            m_dreamItems[c].push_back(item);
        }
    }
    EditFilterChange();
}

void TFrmJmqs::EditFilterChange()
{
    const std::string text = us(m_ui->EditFilter->text().trimmed());
    const auto kept = dreams::filterBook(m_book, text);
    auto* tree = m_ui->TreeDream;
    tree->setUpdatesEnabled(false);
    int total = 0;
    for (std::size_t c = 0; c < m_book.size(); ++c) {
        std::vector<char> show(m_dreamItems[c].size(), 0);
        for (int i : kept[c])
            show[static_cast<std::size_t>(i)] = 1;
        for (std::size_t i = 0; i < show.size(); ++i)
            m_dreamItems[c][i]->setHidden(!show[i]);
        total += static_cast<int>(kept[c].size());
        m_categoryItems[c]->setHidden(!text.empty() && kept[c].empty());
        // Typing opens the categories that still hold matches; an empty filter folds them again.
        m_categoryItems[c]->setExpanded(!text.empty() && !kept[c].empty());
    }
    tree->setUpdatesEnabled(true);
    m_ui->LabelCount->setText(text.empty() ? QStringLiteral("共%1条").arg(total)
                                           : QStringLiteral("找到%1条").arg(total));
    // A dream the filter hides no longer stands beside the list; with nothing found the text box
    // says so, and what to try instead.
    QTreeWidgetItem* current = tree->currentItem();
    if (current && (current->isHidden() || (current->parent() && current->parent()->isHidden()))) {
        tree->setCurrentItem(nullptr);
        showNothing();
    }
    m_ui->RzMemo1->setPlaceholderText(total == 0 && !text.empty() ? notFound(text) : QString());
    // A single match is shown at once.
    if (!text.empty() && total == 1) {
        for (std::size_t c = 0; c < m_book.size(); ++c)
            if (!kept[c].empty())
                tree->setCurrentItem(m_dreamItems[c][static_cast<std::size_t>(kept[c].front())]);
    }
}

void TFrmJmqs::showNothing()
{
    m_shownTitle.clear();
    m_ui->RzMemo1->clear();
}

void TFrmJmqs::EditFilterReturn()
{
    // Enter asks for an answer: a filter that finds nothing says so in a message as well.
    const std::string text = us(m_ui->EditFilter->text().trimmed());
    if (!text.empty() && visibleTitles().empty())
        ShowInfo(notFound(text));
}

void TFrmJmqs::TreeDreamChange(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int key = item->data(0, DreamRole).toInt();
    if (key == CategoryMark)
        return;
    const auto& dream = m_book[static_cast<std::size_t>(key / 65536)].dreams[static_cast<std::size_t>(key % 65536)];
    int badPairs = 0;
    const std::string text = dreams::UnscrambleText(dream.conent, &badPairs);
    for (int i = 0; i < badPairs; ++i)
        QApplication::beep();
    m_shownTitle = dream.title;
    m_ui->RzMemo1->setPlainText(joinLines(dreams::entryLines(dream.title, text)));
    m_ui->RzMemo1->moveCursor(QTextCursor::Start);
}

void TFrmJmqs::RzBitBtnSaveClick() { saveShownText(this, m_saveName, qs(m_shownTitle), m_ui->RzMemo1->toPlainText()); }

// A dream's text is a paragraph on one line: it wraps on paper as on screen.
void TFrmJmqs::RzBitBtnPrintClick() { printShownText(m_printer, m_ui->RzMemo1->toPlainText(), LongLines::Wrap); }

void TFrmJmqs::RzBitBtnPdfClick()
{
    exportPdf(this, m_printer, m_pdfName, qs(m_shownTitle), m_ui->RzMemo1->toPlainText(), LongLines::Wrap);
}

std::vector<std::string> TFrmJmqs::visibleTitles() const
{
    std::vector<std::string> titles;
    for (const auto& items : m_dreamItems)
        for (const auto* item : items)
            if (!item->isHidden() && !item->parent()->isHidden())
                titles.push_back(us(item->text(0)));
    return titles;
}

TFrmJmqs* showDreamBook(QWidget* parent, const db::Databases& databases)
{
    static QPointer<TFrmJmqs> open;
    if (!open) {
        open = new TFrmJmqs(databases, parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}
