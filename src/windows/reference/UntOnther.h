#pragma once
// The omen window: one of seven fixed tables (sneezing, a hot face, a sudden fright, a barking
// dog, a twitching eye, a burning ear, a ringing ear) on pages without a visible tab row, and the
// hour legend below. Modeless; a new window for every opening, freed when closed. The texts come
// from reference/omens.h.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TFormOnther;
}
class QPlainTextEdit;

class TFormOnther : public QWidget {
    Q_OBJECT
public:
    explicit TFormOnther(QWidget* parent = nullptr);
    ~TFormOnther() override;

    Ui::TFormOnther* ui() const { return m_ui.get(); }
    // The text box of page 0 to 6 (RzMemo1 to RzMemo7).
    QPlainTextEdit* memo(int page) const;

private:
    void FormCreate();

    std::unique_ptr<Ui::TFormOnther> m_ui;
};

// Opens a new omen window with the caption on page 0 to 6, modeless, and returns it.
TFormOnther* ShowOmen(const QString& caption, int page);
