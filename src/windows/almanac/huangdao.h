#pragma once
// The almanac window (黄道吉日): one day's overview line and its nine almanac lines, read from
// table huangdao of QorBirth.dll, beside a glossary of almanac terms. Modeless; every opening
// makes a new window, which frees itself when closed. What it shows comes from
// almanac/almanacday.h.
#include "core/databases.h"
#include "core/dates.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TFormHuangdao;
}
class TFormHuangdao : public QWidget {
    Q_OBJECT
public:
    explicit TFormHuangdao(const yav::db::Databases& databases, QWidget* parent = nullptr);
    ~TFormHuangdao() override;

    // The day the window opens on; today unless set before it is shown.
    yav::DayNumber shownDate() const { return m_openOn; }
    void setShownDate(yav::DayNumber date) { m_openOn = date; }

    Ui::TFormHuangdao* ui() const { return m_ui.get(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void applyLook();
    void wireHandlers();

    std::unique_ptr<Ui::TFormHuangdao> m_ui;
    const yav::db::Databases m_databases; // ADOQuery1 reads QorBirth.dll through it
    yav::DayNumber m_openOn = 0;
    bool m_shown = false;
};

// Opens a new almanac window on the day (menu and toolbar 本日吉日 open it on today) and returns
// it; the window frees itself when closed.
TFormHuangdao* showHuangdao(QWidget* parent, const yav::db::Databases& databases, yav::DayNumber day);
