#include "windows/poetry/UntShici.h"
#include "ui_UntShici.h"

#include "core/gbk.h"
#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/qtext.h"
#include "gui/savetext.h"
#include "gui/widgets.h"
#include "poetry/loadpoetry.h"
#include "windows/naming/namebook.h"
#include "windows/numerology/Unt_Main.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

using namespace yav;

namespace {

// Bytes of the UTF-8 character that starts at `at`.
std::size_t charBytes(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return std::min(n, text.size() - at);
}

QString escaped(const std::string& text, std::size_t from, std::size_t to)
{
    return qs(std::string_view(text).substr(from, to - from)).toHtmlEscaped();
}

// `text` as rich text: the name's two characters (at byte offsets `first` and `second`) in the
// class "m", and the bytes [begin, end) in the class "c" when that range is not empty.
QString markedHtml(const std::string& text, std::size_t first, std::size_t second, std::size_t begin = 0,
                   std::size_t end = 0)
{
    struct Cut {
        std::size_t at;
        QString tag;
    };
    const std::size_t firstEnd = first + charBytes(text, first);
    const std::size_t secondEnd = second + charBytes(text, second);
    std::vector<Cut> cuts;
    if (begin < end)
        cuts.push_back({begin, QStringLiteral("<span class=\"c\">")});
    cuts.push_back({first, QStringLiteral("<span class=\"m\">")});
    cuts.push_back({firstEnd, QStringLiteral("</span>")});
    cuts.push_back({second, QStringLiteral("<span class=\"m\">")});
    cuts.push_back({secondEnd, QStringLiteral("</span>")});
    if (begin < end)
        cuts.push_back({end, QStringLiteral("</span>")});
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.at < b.at; });
    QString html;
    std::size_t at = 0;
    for (const Cut& c : cuts) {
        html += escaped(text, at, c.at) + c.tag;
        at = c.at;
    }
    return html + escaped(text, at, text.size());
}

const QString MarkStyle = QStringLiteral(".m { color: #c00000; font-weight: bold; }");

} // namespace

// --- the rich-text cells ----------------------------------------------------------------------

void RichTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString html = index.data(RichTextRole).toString();
    if (html.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear(); // the background, the selection and the focus frame, without the plain text
    const QWidget* view = opt.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);

    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = opt.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const QColor ink = opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(opt.font);
    // On the selection's colour the red would not read: the marked characters keep their weight
    // and take the selection's ink.
    doc.setDefaultStyleSheet(selected ? QStringLiteral(".m { font-weight: bold; text-decoration: underline; }") : MarkStyle);
    doc.setHtml(html);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
    painter->save();
    painter->setClipRect(text);
    painter->translate(text.left(), text.top() + (text.height() - doc.size().height()) / 2);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, ink);
    doc.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize RichTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString html = index.data(RichTextRole).toString();
    if (!html.isEmpty()) {
        // The marked characters are bold, a little wider than the plain text measured.
        QTextDocument doc;
        doc.setDocumentMargin(0);
        doc.setDefaultFont(option.font);
        doc.setDefaultStyleSheet(MarkStyle);
        doc.setHtml(html);
        size.setWidth(std::max(size.width(), static_cast<int>(doc.idealWidth()) + 12));
    }
    return size;
}

// --- the window -------------------------------------------------------------------------------

TFrmShici::TFrmShici(const db::Databases& databases, std::shared_ptr<NameBook> book, std::function<BirthFields()> birth,
                     QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::TFrmShici>())
    , m_databases(databases)
    , m_book(book ? std::move(book) : std::make_shared<NameBook>(databases))
    , m_birth(std::move(birth))
{
    m_ui->setupUi(this);
    FormCreate();
}

TFrmShici::~TFrmShici() = default;

void TFrmShici::FormCreate()
{
    applyLook();
    fillBooks();
    wireHandlers();
}

void TFrmShici::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // The check's data, the poems and the pool are read while the user types the family name, so
    // that the first search is as quick as the next; a part that cannot be read is told at 查找.
    QTimer::singleShot(0, this, [this] { (void)m_book->poetryParts(); });
}

void TFrmShici::applyLook()
{
    setFont(fonts::sans(12));
    resize(1100, 660);
    m_ui->Xing->setValidator(new GbkLengthValidator(4, m_ui->Xing));
    m_ui->Xing->setPlaceholderText(QStringLiteral("如：王"));
    // Books narrow, the list wide, the poem and the card on the right.
    m_ui->Splitter1->setStretchFactor(0, 0);
    m_ui->Splitter1->setStretchFactor(1, 1);
    m_ui->Splitter1->setStretchFactor(2, 0);
    m_ui->Splitter1->setSizes({120, 640, 340});
    m_ui->Splitter2->setSizes({330, 250});
    m_ui->ListShici->setItemDelegateForColumn(2, new RichTextDelegate(m_ui->ListShici));
    QHeaderView* header = m_ui->ListShici->header();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Interactive);
    header->resizeSection(2, 220);
    m_ui->MemoPoem->setFont(fonts::sans(15));
    m_ui->MemoPoem->document()->setDefaultStyleSheet(
        MarkStyle + QStringLiteral(" .c { background-color: #fff1c1; } .t { font-size: 18px; font-weight: bold; }"
                                   " .b { color: #5a5a5a; }"));
    m_ui->CardText->setFont(fonts::sans(12));
    m_ui->LabCount->setMinimumHeight(fontMetrics().height() * 2);
    centreOnScreen(this);
}

void TFrmShici::fillBooks()
{
    // 论语 is prose: its sayings give words of virtue (弘毅, 敏行), but many pairs of plain words
    // too; the user who wants them ticks it.
    static const char* const labels[] = {"诗经", "楚辞", "唐诗三百首", "宋词三百首", "论语"};
    for (std::size_t i = 0; i < poetry::BookNames.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromUtf8(labels[i]), m_ui->CLBooks);
        item->setData(Qt::UserRole, qs(poetry::BookNames[i]));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        item->setCheckState(poetry::BookNames[i] == "论语" ? Qt::Unchecked : Qt::Checked);
    }
    m_ui->CLBooks->setCurrentRow(0);
}

void TFrmShici::wireHandlers()
{
    connect(m_ui->RzBitBtn1, &QPushButton::clicked, this, &TFrmShici::RzBitBtn1Click);
    connect(m_ui->RzBitBtn2, &QPushButton::clicked, this, &TFrmShici::RzBitBtn2Click);
    connect(m_ui->RzBitBtn3, &QPushButton::clicked, this, &TFrmShici::RzBitBtn3Click);
    connect(m_ui->RzBitBtn4, &QPushButton::clicked, this, &TFrmShici::RzBitBtn4Click);
    connect(m_ui->BtnUp, &QPushButton::clicked, this, &TFrmShici::BtnUpClick);
    connect(m_ui->BtnDown, &QPushButton::clicked, this, &TFrmShici::BtnDownClick);
    connect(m_ui->Xing, &QLineEdit::returnPressed, this, &TFrmShici::RzBitBtn1Click);
    connect(m_ui->ListShici, &QTreeWidget::currentItemChanged, this, &TFrmShici::ListShiciClick);
    connect(m_ui->ListShici, &QTreeWidget::itemDoubleClicked, this, &TFrmShici::ListShiciDblClick);
}

void TFrmShici::fill(const QString& family, const QString& sex, const std::array<bool, 5>& elements)
{
    if (!family.trimmed().isEmpty())
        m_ui->Xing->setText(family.trimmed());
    const int index = m_ui->CBsex->findText(sex.trimmed());
    if (index >= 0)
        m_ui->CBsex->setCurrentIndex(index);
    QCheckBox* boxes[] = {m_ui->CBjin, m_ui->CBMu, m_ui->CBshui, m_ui->CBhuo, m_ui->CBTu};
    for (std::size_t e = 0; e < elements.size(); ++e)
        boxes[e]->setChecked(elements[e]);
}

void TFrmShici::moveBook(int step)
{
    const int row = m_ui->CLBooks->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_ui->CLBooks->count())
        return;
    QListWidgetItem* item = m_ui->CLBooks->takeItem(row);
    m_ui->CLBooks->insertItem(to, item);
    m_ui->CLBooks->setCurrentRow(to);
}

void TFrmShici::BtnUpClick() { moveBook(-1); }

void TFrmShici::BtnDownClick() { moveBook(1); }

void TFrmShici::clearRows()
{
    m_found.clear();
    m_ui->ListShici->clear();
    m_ui->MemoPoem->clear();
    m_ui->CardText->clear();
}

void TFrmShici::RzBitBtn1Click()
{
    // Bad input leaves the rows of the last search where they are; only a search that finds
    // nothing clears them.
    poetry::Request request;
    request.family = gbk::trim(us(m_ui->Xing->text()));
    request.sex = sexOfBox(m_ui->CBsex->currentText());
    // Every name: a family with many plans finds under 700 in all five books.
    request.top = 0;
    const QCheckBox* boxes[] = {m_ui->CBjin, m_ui->CBMu, m_ui->CBshui, m_ui->CBhuo, m_ui->CBTu};
    for (std::size_t e = 0; e < request.elements.size(); ++e)
        request.elements[e] = boxes[e]->isChecked();
    for (int i = 0; i < m_ui->CLBooks->count(); ++i) {
        const QListWidgetItem* item = m_ui->CLBooks->item(i);
        if (item->checkState() == Qt::Checked)
            request.books.push_back(us(item->data(Qt::UserRole).toString()));
    }
    if (request.books.empty()) {
        ShowInfo(QStringLiteral("请至少勾选一部书。"));
        m_ui->CLBooks->setFocus();
        return;
    }
    const auto parts = m_book->poetryParts();
    if (!parts) {
        showReason(parts.reason(), this);
        return;
    }
    auto found = poetry::poetryNames(m_databases, *parts->corpus, *parts->chars, *parts->knowledge, request,
                                     parts->reviewed);
    if (!found) {
        if (found.reason().kind == ReasonKind::NoAnswer) {
            clearRows();
            m_ui->LabCount->setText(qs(found.reason().message));
        }
        showReason(found.reason(), this);
        if (found.reason().kind == ReasonKind::Refused)
            m_ui->Xing->setFocus();
        return;
    }

    clearRows();
    m_found = std::move(found).value();
    m_family = request.family;
    m_sex = request.sex;
    m_sexText = m_ui->CBsex->currentText();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(m_found.size()));
    for (std::size_t i = 0; i < m_found.size(); ++i) {
        const poetry::Found& f = m_found[i];
        auto* item = new QTreeWidgetItem(
            QStringList{qs(m_family + f.given), QString::number(f.score), qs(f.sentence), qs(f.source)});
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        item->setData(2, RichTextDelegate::RichTextRole, markedHtml(f.sentence, f.first, f.second));
        item->setToolTip(2, qs(f.sentence));
        item->setToolTip(3, qs(f.source));
        item->setTextAlignment(1, Qt::AlignCenter);
        if (f.verdict == names::Level::Caution)
            item->setToolTip(0, QStringLiteral("慎用：单击看名字卡片中的说明"));
        items << item;
    }
    m_ui->ListShici->addTopLevelItems(items);
    // The couplets' column as wide as the longest couplet (measured bold, as the marked characters
    // are), within reason: a long sentence of 楚辞 or 论语 is cut, its whole text in the tip.
    QFont bold = m_ui->ListShici->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const poetry::Found& f : m_found)
        widest = std::max(widest, metrics.horizontalAdvance(qs(f.sentence)));
    m_ui->ListShici->header()->resizeSection(2, std::min(widest + 2 * metrics.averageCharWidth() + 8, 360));
    const int adjacent = static_cast<int>(
        std::count_if(m_found.begin(), m_found.end(), [](const poetry::Found& f) { return f.adjacent; }));
    m_ui->LabCount->setText(QStringLiteral("共找到%1个名字，两字在诗中相连的%2个排在前面。单击名字看原诗和名字卡片，双击看名字详解。")
                                .arg(m_found.size())
                                .arg(adjacent));
    m_ui->ListShici->setCurrentItem(items.first());
}

const poetry::Found* TFrmShici::foundOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    const auto i = static_cast<std::size_t>(item->data(0, Qt::UserRole).toULongLong());
    return i < m_found.size() ? &m_found[i] : nullptr;
}

void TFrmShici::ListShiciClick()
{
    const poetry::Found* f = foundOf(m_ui->ListShici->currentItem());
    if (!f || !f->poem)
        return;
    const poetry::PoemView view = poetry::poemView(*f->poem, f);
    // The byline keeps its ideographic blank, which HTML would fold into a narrow one.
    QString html = QStringLiteral("<p class=\"t\">%1</p><p class=\"b\" style=\"white-space: pre-wrap\">%2</p>")
                       .arg(qs(view.title).toHtmlEscaped(), qs(view.byline).toHtmlEscaped());
    for (std::size_t i = 0; i < view.lines.size(); ++i) {
        const std::string& line = view.lines[i];
        html += QStringLiteral("<p>")
                + (i == view.marked ? markedHtml(line, view.first, view.second, view.markBegin, view.markEnd)
                                    : qs(line).toHtmlEscaped())
                + QStringLiteral("</p>");
    }
    m_ui->MemoPoem->setHtml(html);
    // The marked line in sight, a third of the way down, however long the poem (离骚 runs to
    // hundreds of lines); a short poem stays at its title.
    if (view.marked != std::string::npos) {
        QTextDocument* doc = m_ui->MemoPoem->document();
        const QTextBlock block = doc->findBlockByNumber(static_cast<int>(view.marked) + 2);
        const qreal top = doc->documentLayout()->blockBoundingRect(block).top();
        m_ui->MemoPoem->verticalScrollBar()->setValue(static_cast<int>(top) - m_ui->MemoPoem->viewport()->height() / 3);
    }
    QString reason;
    const QString card = m_book->cardText(m_family, f->given, m_sex, &reason);
    m_ui->CardText->setPlainText(card.isEmpty() ? reason : card);
}

void TFrmShici::ListShiciDblClick()
{
    const poetry::Found* f = foundOf(m_ui->ListShici->currentItem());
    if (!f)
        return;
    const BirthFields birth = m_birth ? m_birth() : BirthFields{};
    // The sex the names were found for; for 不限 the main window's.
    const QString sex = m_sex == names::Sex::Unknown ? birth.sex : m_sexText;
    ShowNameAnalysis(this, m_databases, qs(m_family), sex, birth.year, birth.month, birth.day, birth.hour,
                     birth.minute, birth.calendarIndex, qs(f->given), m_book);
}

QString TFrmShici::rowsText() const
{
    QString text;
    for (const poetry::Found& f : m_found)
        text += qs(poetry::resultRow(m_family, f)) + QLatin1Char('\n');
    return text;
}

void TFrmShici::RzBitBtn3Click()
{
    if (m_found.empty()) {
        // Nothing is copied, and the clipboard keeps what it had.
        ShowInfo(QStringLiteral("列表中还没有名字，没有可复制的内容。"));
        return;
    }
    QGuiApplication::clipboard()->setText(rowsText());
    ShowInfo(QStringLiteral("复制成功！"));
}

void TFrmShici::RzBitBtn4Click()
{
    if (m_found.empty()) {
        ShowInfo(QStringLiteral("列表中还没有名字，没有可保存的内容。"));
        return;
    }
    saveTextWithDialog(this, m_saveName, qs(m_family) + QStringLiteral("姓诗词取名"), rowsText());
}

void TFrmShici::RzBitBtn2Click() { close(); }

TFrmShici* showShici(QWidget* parent, const db::Databases& databases, std::shared_ptr<NameBook> book,
                     std::function<BirthFields()> birth)
{
    auto* w = new TFrmShici(databases, std::move(book), std::move(birth), parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}
