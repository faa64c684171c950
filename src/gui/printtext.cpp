#include "gui/printtext.h"

#include "core/gbk.h"
#include "core/savefile.h"
#include "gui/fonts.h"
#include "gui/qtext.h"
#include "gui/messages.h"
#include "gui/savetext.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QFileInfo>
#include <QFontMetricsF>

#include <algorithm>

namespace yav {
namespace {
std::function<QString()> g_defaultPrinter;

QString defaultPrinterName()
{
    if (g_defaultPrinter)
        return g_defaultPrinter();
    return QPrinterInfo::defaultPrinterName();
}
// Lines are drawn one under another, a new page when the page is full. Unless the caller asks
// for wrapping nothing wraps, so the columns of lists and reports stay as they are on screen.
bool render(QPrinter& printer, const QString& text, LongLines longLines)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // 15 pixels of a 96-dpi screen (a pixel size would be taken in printer dots), made a little
    // smaller when the widest line would not fit between the margins: in this face a GBK byte is
    // half an em wide.
    std::size_t widest = 1;
    for (const QString& line : lines)
        widest = std::max(widest, gbk::length(us(line)));
    const double pageWidthPt = printer.pageLayout().paintRect(QPageLayout::Point).width();
    const double normalPt = 15 * 72.0 / 96.0;
    QFont font = fonts::mono(15);
    if (longLines == LongLines::Wrap) {
        font.setPointSizeF(normalPt);
        const auto bytes = static_cast<std::size_t>(0.98 * pageWidthPt / (normalPt * 0.5));
        QStringList broken;
        for (const QString& line : lines)
            for (const std::string& part : gbk::wrap(us(line), std::max<std::size_t>(bytes, 2)))
                broken << qs(part);
        lines = broken;
    } else {
        font.setPointSizeF(std::min(normalPt, 0.98 * pageWidthPt / (static_cast<double>(widest) * 0.5)));
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &printer);
    const double pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    double y = metrics.ascent();
    for (const QString& line : lines) {
        if (y + metrics.descent() > pageHeight) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(QPointF(0, y), line);
        y += metrics.lineSpacing();
    }
    return painter.end();
}

} // namespace

void setDefaultPrinterOverride(std::function<QString()> name) { g_defaultPrinter = std::move(name); }

void printShownText(std::unique_ptr<QPrinter>& printer, const QString& text, LongLines longLines)
{
    if (text.trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("还没有可以打印的内容。"));
        return;
    }
    if (!printer)
        printer = makeTextPrinter();
    printText(*printer, text, longLines);
}

std::unique_ptr<QPrinter> makeTextPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
    return printer;
}

void pageSetup(QWidget* parent, QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

bool printText(QPrinter& printer, const QString& text, LongLines longLines)
{
    const QString name = defaultPrinterName();
    if (name.isEmpty()) {
        ShowInfo(QStringLiteral("没有找到打印机，请先安装打印机后再打印。"));
        return false;
    }
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(name);
    render(printer, text, longLines);
    return true;
}

bool printTextToPdf(const QPrinter& printer, const QString& text, const QString& pdfPath, LongLines longLines)
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(printer.pageLayout());
    pdf.setOutputFileName(pdfPath);
    pdf.setCreator(QStringLiteral("云朵朵取名软件"));
    return render(pdf, text, longLines) && QFileInfo(pdfPath).size() > 0;
}

bool exportPdf(QWidget* parent, std::unique_ptr<QPrinter>& printer, QString& lastName, const QString& defaultName,
               const QString& text, LongLines longLines)
{
    if (text.trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("还没有可以导出的内容。"));
        return false;
    }
    if (!printer)
        printer = makeTextPrinter();
    const std::optional<QString> chosen =
        chooseSaveFile(parent, QStringLiteral("导出PDF"), QStringLiteral("PDF文件 (*.pdf)"),
                       qs(savefile::proposedPdfName(us(defaultName))), lastName);
    if (!chosen || chosen->isEmpty())
        return false;
    lastName = *chosen;
    const QString path = qs(savefile::pdfName(us(*chosen)));
    if (!printTextToPdf(*printer, text, path, longLines)) {
        ShowInfo(QStringLiteral("PDF文件保存失败：") + path + QStringLiteral("\n请换一个文件夹或文件名再试。"));
        return false;
    }
    return true;
}

} // namespace yav
