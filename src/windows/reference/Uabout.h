#pragma once
// The about window (关于系统): a picture on the left; the product line and how to reach the makers
// on the right, the mail address as a link that opens a new mail. Modal.
#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class TAbout;
}

class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);
    ~TAbout() override;

    Ui::TAbout* ui() const { return m_ui.get(); }

private:
    void FormCreate();
    void Label7Click();

    std::unique_ptr<Ui::TAbout> m_ui;
};

// Frees the previous instance, makes a new one and shows it modally (menu 关于软件).
void showAbout(QWidget* parent);
