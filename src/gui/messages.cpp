#include "gui/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
bool g_recording = false;
bool g_nextAnswer = true;
QStringList g_taken;

// A box with a short text is as narrow as the text, and a window manager then cuts its caption
// ("提…"). A spacer across the bottom row gives every box a width that holds any caption.
void keepCaptionWhole(QMessageBox& box)
{
    constexpr int LeastWidth = 280;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(LeastWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}
} // namespace

void ShowInfo(const QString& text)
{
    if (g_recording) {
        g_taken << QStringLiteral("info: ") + text;
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    keepCaptionWhole(box);
    box.exec();
}

void ShowError(const QString& text, QWidget* parent)
{
    if (g_recording) {
        g_taken << QStringLiteral("error: ") + text;
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent ? parent : QApplication::activeWindow());
    keepCaptionWhole(box);
    box.exec();
}

bool AskYesNo(const QString& text, QWidget* parent)
{
    if (g_recording) {
        g_taken << QStringLiteral("ask: ") + text;
        return g_nextAnswer;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), text, QMessageBox::Yes | QMessageBox::No,
                    parent ? parent : QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    keepCaptionWhole(box);
    return box.exec() == QMessageBox::Yes;
}

namespace yav {
void showReason(const Reason& reason, QWidget* parent)
{
    const QString message = QString::fromStdString(reason.message);
    if (!reason.isDatabase()) {
        ShowInfo(message);
        return;
    }
    ShowError(QString::fromStdString(reason.text("：\n")), parent);
}
} // namespace yav

namespace yav::messages {
void setRecording(bool on) { g_recording = on; }
QStringList taken() { return g_taken; }
void clearTaken() { g_taken.clear(); }
void setNextAnswer(bool yes) { g_nextAnswer = yes; }
} // namespace yav::messages
