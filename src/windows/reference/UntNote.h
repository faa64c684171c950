#pragma once
// The text window (算命): a button bar with 打印, 导出PDF, 设置… and 关闭 over an editable text
// box in the monospaced CJK face, so that reports laid out in columns line up. Modeless; a new
// window is made for every call and frees itself when closed. It shows the naming-lore articles and any text
// handed to it (the birth-chart report).
#include "core/databases.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TFrmNote;
}
class QPrinter;
class QTextEdit;

class TFrmNote : public QWidget {
    Q_OBJECT
public:
    explicit TFrmNote(QWidget* parent = nullptr);
    ~TFrmNote() override;

    Ui::TFrmNote* ui() const { return m_ui.get(); }
    // The window's own print settings (A4, 12.7 mm margins); page setup changes them.
    QPrinter& printer();

private:
    void wireHandlers();
    void RzBitBtn1Click();
    void RzBitBtnPdfClick();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

    std::unique_ptr<Ui::TFrmNote> m_ui;
    std::unique_ptr<QPrinter> m_printer;
    QString m_pdfName; // the file of the last PDF export
};

// Reads the article of the key into the box and returns its caption: the article's title, or
// "算命" (box cleared) for a key without a row. Nothing when the database fails.
std::optional<QString> LoadArticle(const yav::db::Databases& databases, const QString& key, QTextEdit* box);

// Opens a new text window with the article of the key, captioned with its title, modeless.
// A database failure shows no window and no message; null is returned then.
TFrmNote* ShowArticle(const yav::db::Databases& databases, const QString& key);

// Opens a new text window with the text (line breaks make lines) and the caption, modeless.
// Returns the window; null only when it could not be made.
TFrmNote* ShowTextWindow(const QString& text, const QString& caption);
