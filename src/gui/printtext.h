#pragma once
// Printing a text box's plain text the way the program prints: A4 paper, 12.7 mm margins, a CJK
// font at 15 pixels, black, straight to the default printer without a dialog, or the same pages
// into a PDF file. The font is the monospaced CJK face, so that the columns of name lists and
// reports line up on paper as on screen.
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace yav {

// The print settings of a window (page setup changes them; printing uses them).
std::unique_ptr<QPrinter> makeTextPrinter();

// Page setup dialog for the printer; errors are ignored.
void pageSetup(QWidget* parent, QPrinter& printer);

// What happens to a line wider than the page: the whole text is set smaller so that the widest
// line fits (lists and reports keep their columns), or the line is broken at the page width in
// the normal size (articles, whose paragraphs are long lines).
enum class LongLines { Shrink, Wrap };

// Prints the text on the default printer. With no printer installed the user is told so, and
// false is returned.
bool printText(QPrinter& printer, const QString& text, LongLines longLines = LongLines::Shrink);
// A window's "打印": its shown text with the window's own print settings, made on first use.
// An empty text prints nothing, and the user is told there is nothing to print yet.
void printShownText(std::unique_ptr<QPrinter>& printer, const QString& text, LongLines longLines = LongLines::Shrink);
// The same pages, with the printer's page layout, into a PDF file; the printer itself is left as
// it was. False when the file cannot be written.
bool printTextToPdf(const QPrinter& printer, const QString& text, const QString& pdfPath,
                    LongLines longLines = LongLines::Shrink);

// A window's "导出PDF", for a user without a printer: the save dialog (first in the documents
// folder, then where the window last exported; `defaultName` proposes the file name), then the
// text laid out as it prints, with the window's print settings (made on first use). An empty text
// exports nothing and says so; a file that cannot be written is reported. True when written.
bool exportPdf(QWidget* parent, std::unique_ptr<QPrinter>& printer, QString& lastName, const QString& defaultName,
               const QString& text, LongLines longLines = LongLines::Shrink);

// Tests replace the default printer's name ("" = no printer).
void setDefaultPrinterOverride(std::function<QString()> name);

} // namespace yav
