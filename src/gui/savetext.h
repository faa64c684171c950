#pragma once
// The save dialog every window's "保存" uses: title "保存", filter "文本文件|*.txt", the proposed
// name of savefile::proposedName, ".txt" appended, the text written as GBK with CR LF, and a
// message when writing fails.
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace yav {

// Returns true when a file was written. `lastName` is the window's dialog memory: the name the
// dialog held after the previous save in the same window.
bool saveTextWithDialog(QWidget* parent, QString& lastName, const QString& defaultName, const QString& text);

// The save dialog of any file a window writes: its title, one filter (such as "PDF文件 (*.pdf)"), the
// proposed name, starting where `lastName` lies or else in the documents folder. The chosen
// name, or nothing for Cancel. The test answer below answers it as well.
std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& proposed, const QString& lastName);

// A window's "保存" of the text it shows: an empty text is not saved, and the user is told there
// is nothing to save yet; otherwise saveTextWithDialog.
bool saveShownText(QWidget* parent, QString& lastName, const QString& defaultName, const QString& text);

// The folder a window's first save dialog opens in: the user's documents folder, else home.
QString documentsFolder();

// Tests answer the dialog instead of the user: the function gets the proposed name and returns
// the chosen one, or nothing for Cancel.
void setSaveDialogAnswer(std::function<std::optional<QString>(const QString& proposed)> answer);

} // namespace yav
