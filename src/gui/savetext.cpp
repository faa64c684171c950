#include "gui/savetext.h"

#include "core/savefile.h"
#include "gui/messages.h"
#include "gui/qtext.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace yav {
namespace {
std::function<std::optional<QString>(const QString&)> g_answer;
} // namespace

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !docs.isEmpty() && QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

void setSaveDialogAnswer(std::function<std::optional<QString>(const QString&)> answer) { g_answer = std::move(answer); }

bool saveTextWithDialog(QWidget* parent, QString& lastName, const QString& defaultName, const QString& text)
{
    const QString proposed = qs(savefile::proposedName(us(defaultName.trimmed()), us(lastName)));
    std::optional<QString> chosen;
    if (g_answer) {
        chosen = g_answer(proposed);
    } else {
        QFileDialog dialog(parent, QStringLiteral("保存"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("文本文件 (*.txt)"));
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        // The first save starts in the user's documents folder (or home); after that the dialog
        // starts where the window last saved.
        const QString last = QFileInfo(lastName).absolutePath();
        dialog.setDirectory(!lastName.isEmpty() && QFileInfo(last).isDir() ? last : documentsFolder());
        if (!proposed.isEmpty())
            dialog.selectFile(proposed);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (!chosen || chosen->isEmpty())
        return false;
    lastName = *chosen;
    const std::string path = savefile::writtenName(us(*chosen));
    const std::string error = savefile::writeText(path, us(text));
    if (!error.empty()) {
        ShowInfo(QStringLiteral("文件保存失败：") + qs(path) + QStringLiteral("\n") + qs(error));
        return false;
    }
    return true;
}

} // namespace yav
