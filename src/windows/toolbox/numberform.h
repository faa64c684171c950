#pragma once
// The layout the three number windows share (mobile, QQ and any number): a number field with a
// key filter, a button that reads it and four result lines. The windows differ in captions, in
// the field's length and in where the reading comes from (toolbox/numbertools.h).
#include "toolbox/numbertools.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TNumberForm;
}

class TNumberForm : public QDialog {
    Q_OBJECT
public:
    ~TNumberForm() override;

    Ui::TNumberForm* ui() const { return m_ui.get(); }
    yav::NumberTool tool() const { return m_tool; }

protected:
    TNumberForm(yav::NumberTool tool, const yav::db::Databases& databases, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void RzBitBtn1Click();
    virtual void FormShow() {}

private:
    void wireHandlers();
    // Lets through digits, backspace and Enter; Enter reads the number. Returns true when the
    // key is consumed.
    bool edtmunKeyPress(const QString& keyText, int key);
    void RzBitBtn2Click();

    std::unique_ptr<Ui::TNumberForm> m_ui;
    yav::NumberTool m_tool;
    const yav::db::Databases m_databases;
};
