#pragma once
// The net-name window (网名与性格): a net name in, the trait its last pinyin letter picks out.
// Modal; created afresh for each opening.
#include <QDialog>

#include <memory>

namespace Ui {
class TFrmWangming;
}

class TFrmWangming : public QDialog {
    Q_OBJECT
public:
    explicit TFrmWangming(QWidget* parent = nullptr);
    ~TFrmWangming() override;

    Ui::TFrmWangming* ui() const { return m_ui.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireHandlers();
    void RzBitBtn1Click();
    void RzBitBtn2Click();

    std::unique_ptr<Ui::TFrmWangming> m_ui;
};

void showNetNameReading(QWidget* parent);
