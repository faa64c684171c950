#pragma once
// The window 诗词取名: given names drawn from the lines of the classics (poetry/poetry.h) for a
// family name, a sex, the books the user ticks in the order the user puts them, and the elements
// wanted. A row shows the name, its score, the couplet with the name's two characters marked and
// the poem; a click shows the whole poem and the name's card, a double click the name analysis.
// Modeless: the user keeps it open beside the main window while comparing names; the main window
// holds the one window and brings it to the front when asked again. It frees itself when closed.
#include "core/databases.h"
#include "poetry/poetry.h"

#include <QString>
#include <QStyledItemDelegate>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class TFrmShici;
}
namespace yav {
class NameBook;
}
class QTreeWidgetItem;

// What the main window knows of the child when a name goes to the name analysis: its sex and its
// birth inputs as the main window's controls hold them.
struct BirthFields {
    QString sex;
    QString year;
    QString month;
    QString day;
    QString hour;
    QString minute;
    int calendarIndex = 0; // 0 公历, 1 农历
};

// Paints a cell's text as rich text (the couplet with the name's characters in red and bold);
// the rich text stands in the item's data under RichTextRole, the plain text stays its display.
class RichTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int RichTextRole = Qt::UserRole + 1;
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class TFrmShici : public QWidget {
    Q_OBJECT
public:
    // `book` holds the name check's data and the poems, shared with the main window so that they
    // are read once; `birth` gives the main window's birth inputs at the moment of a double click
    // (nothing: the analysis opens with empty birth fields).
    TFrmShici(const yav::db::Databases& databases, std::shared_ptr<yav::NameBook> book,
              std::function<BirthFields()> birth = {}, QWidget* parent = nullptr);
    ~TFrmShici() override;

    // Inputs as the main window holds them when it opens this window: the family name (left
    // empty when it has none), the sex and the elements ticked there.
    void fill(const QString& family, const QString& sex, const std::array<bool, 5>& elements);

    Ui::TFrmShici* ui() const { return m_ui.get(); }
    // The rows as the tool prints them, one per line.
    QString rowsText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void applyLook();
    void wireHandlers();
    void fillBooks();

    void RzBitBtn1Click();   // 查找
    void RzBitBtn2Click();   // 关闭
    void RzBitBtn3Click();   // 复制
    void RzBitBtn4Click();   // 保存
    void BtnUpClick();
    void BtnDownClick();
    void ListShiciClick();
    void ListShiciDblClick();
    void moveBook(int step);

    void clearRows();
    const yav::poetry::Found* foundOf(const QTreeWidgetItem* item) const;

    std::unique_ptr<Ui::TFrmShici> m_ui;
    const yav::db::Databases m_databases;
    const std::shared_ptr<yav::NameBook> m_book;
    const std::function<BirthFields()> m_birth;
    // The rows of the last search, and what it was made for: a click explains the name the row
    // was found for, whatever the inputs say by then.
    std::vector<yav::poetry::Found> m_found;
    std::string m_family;
    yav::names::Sex m_sex = yav::names::Sex::Unknown;
    QString m_sexText;
    QString m_saveName; // what the save dialog held after the last save
    bool m_shown = false;
};

// Opens a new window (toolbar and menu 诗词取名) and shows it; it frees itself when closed.
TFrmShici* showShici(QWidget* parent, const yav::db::Databases& databases, std::shared_ptr<yav::NameBook> book,
                     std::function<BirthFields()> birth);
