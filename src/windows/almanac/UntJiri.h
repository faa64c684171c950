#pragma once
// The good-day search (吉日分类查询): an activity from every term of the almanac's 宜 column, a
// range of dates, and the list of the days in it that suit the activity and do not forbid it. A
// double click on a day opens the almanac window on it. Modeless; it frees itself when closed.
#include "core/databases.h"
#include "core/dates.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Ui {
class TFrmJiri;
}
class TFrmJiri : public QWidget {
    Q_OBJECT
public:
    explicit TFrmJiri(const yav::db::Databases& databases, QWidget* parent = nullptr);
    ~TFrmJiri() override;

    Ui::TFrmJiri* ui() const { return m_ui.get(); }

private:
    void FormCreate();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void ListBox1DblClick();
    void applyLook();
    void wireHandlers();

    std::unique_ptr<Ui::TFrmJiri> m_ui;
    const yav::db::Databases m_databases; // ADOQuery1 reads QorBirth.dll through it
    std::vector<yav::DayNumber> m_days; // the day of each line of the list
};

// Opens a new good-day search window (menu 吉日分类查询) and returns it.
TFrmJiri* showJiri(QWidget* parent, const yav::db::Databases& databases);
