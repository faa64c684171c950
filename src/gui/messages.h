#pragma once
// The one route to information and error boxes. Tests switch on recording, which keeps the texts
// instead of showing a blocking box.
#include "core/outcome.h"

#include <QString>
#include <QStringList>

class QWidget;

// A modal box with the text, the caption "提示", the information icon and one OK button.
void ShowInfo(const QString& text);
// The error box that database failures end in; the caption is the application's title.
void ShowError(const QString& text, QWidget* parent = nullptr);
// A modal question with 是 and 否 (否 the default, so a stray Enter loses nothing); true for 是.
bool AskYesNo(const QString& text, QWidget* parent = nullptr);

namespace yav {
// The one way a window tells the user why the core gave no result: a refused input or a value
// without an answer in the information box (ShowInfo), a database failure in the error box with
// its detail below the message. Where a window stays silent by design it says so at the call.
void showReason(const Reason& reason, QWidget* parent = nullptr);
} // namespace yav

namespace yav::messages {
void setRecording(bool on);
// Texts shown while recording, oldest first; each entry starts with "info: ", "error: " or "ask: ".
QStringList taken();
void clearTaken();
// What AskYesNo answers while recording (its text is taken as "ask: "); 是 unless told.
void setNextAnswer(bool yes);
} // namespace yav::messages
