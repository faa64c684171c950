#pragma once
// 解梦全书: the whole dream book to browse. Categories and their dreams in a tree, a filter box
// that narrows the tree to the titles containing what is typed, the chosen dream's text beside it,
// and save, print and PDF export of that text. Modeless; one instance at a time.
#include "dreams/dreams.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class TFrmJmqs;
}
class QPrinter;
class QTreeWidgetItem;

class TFrmJmqs : public QWidget {
    Q_OBJECT
public:
    explicit TFrmJmqs(const yav::db::Databases& databases, QWidget* parent = nullptr);
    ~TFrmJmqs() override;

    Ui::TFrmJmqs* ui() const { return m_ui.get(); }
    // Titles the tree shows now, in order (tests and the benchmark read them).
    std::vector<std::string> visibleTitles() const;
    const std::string& shownTitle() const { return m_shownTitle; }

private:
    void FormCreate(const yav::db::Databases& databases);
    void EditFilterChange();
    void EditFilterReturn();
    void showNothing();
    void TreeDreamChange(QTreeWidgetItem* item);
    void RzBitBtnSaveClick();
    void RzBitBtnPrintClick();
    void RzBitBtnPdfClick();
    void wireHandlers();

    std::unique_ptr<Ui::TFrmJmqs> m_ui;
    yav::dreams::Book m_book;
    std::vector<QTreeWidgetItem*> m_categoryItems;
    std::vector<std::vector<QTreeWidgetItem*>> m_dreamItems;
    std::string m_shownTitle;
    QString m_saveName;
    QString m_pdfName;
    std::unique_ptr<QPrinter> m_printer;
};

// Opens the dream book (menu 解梦全书, toolbar 快速解梦), or brings the open one to the front.
TFrmJmqs* showDreamBook(QWidget* parent, const yav::db::Databases& databases);
