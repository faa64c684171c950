#pragma once
// 周公解析: the dream interpretation window. The user picks a category and one of its dreams, or
// types a dream theme and searches titles exactly or by part; the interpretation shows in the
// text box and can be saved. Modal; what it shows is composed by dreams/dreams.h.
#include "dreams/dreams.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFrmheartJx;
}

class TFrmheartJx : public QDialog {
    Q_OBJECT
public:
    explicit TFrmheartJx(const yav::db::Databases& databases, QWidget* parent = nullptr);
    ~TFrmheartJx() override;

    Ui::TFrmheartJx* ui() const { return m_ui.get(); }
    // The dream title picked last or the text searched last since the window was shown: the
    // default name of "保存".
    const std::string& lastTitle() const { return LastTitle; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void ComboBoxDLExit();
    void ComboBoxXXClick(int index);
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn4Click();
    void ShowMomeDateT(const std::string& text, yav::dreams::SearchMode mode);

    void wireHandlers();

    std::unique_ptr<Ui::TFrmheartJx> m_ui;
    const yav::db::Databases m_databases; // AdoLeft and AdoData read dream.dll through it
    std::string LastTitle;
    QString m_saveName; // what the save dialog held after the last save in this window
};

// Opens the dream interpretation window modally (menu 周公解析).
void showDreamWindow(QWidget* parent, const yav::db::Databases& databases);
