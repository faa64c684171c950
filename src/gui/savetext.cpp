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

std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& proposed, const QString& lastName)
{
    if (g_answer)
        return g_answer(proposed);
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // The first save starts in the user's documents folder (or home); after that the dialog
    // starts where the window last saved.
    const QString last = QFileInfo(lastName).absolutePath();
    dialog.setDirectory(!lastName.isEmpty() && QFileInfo(last).isDir() ? last : documentsFolder());
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        return dialog.selectedFiles().first();
    return std::nullopt;
}

bool saveTextWithDialog(QWidget* parent, QString& lastName, const QString& defaultName, const QString& text)
{
    const QString proposed = qs(savefile::proposedName(us(defaultName.trimmed()), us(lastName)));
    const std::optional<QString> chosen =
        chooseSaveFile(parent, QStringLiteral("保存"), QStringLiteral("文本文件 (*.txt)"), proposed, lastName);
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

bool saveShownText(QWidget* parent, QString& lastName, const QString& defaultName, const QString& text)
{
    if (text.trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("还没有可以保存的内容。"));
        return false;
    }
    return saveTextWithDialog(parent, lastName, defaultName, text);
}

} // namespace yav
