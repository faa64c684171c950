#pragma once
// The boy-or-girl prediction table (生男生女表): the mother's nominal age against the lunar month
// of conception, in an editable text box, with a note below. Modal; the contents come from
// reference/reftables.h.
#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class TFrm_NanNv;
}

class TFrm_NanNv : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_NanNv(QWidget* parent = nullptr);
    ~TFrm_NanNv() override;

    Ui::TFrm_NanNv* ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::TFrm_NanNv> m_ui;
};

// Frees the previous instance, makes a new one and shows it modally (menu 生男生女).
void showNanNv(QWidget* parent);
