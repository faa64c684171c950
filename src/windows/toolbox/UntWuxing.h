#pragma once
// The character five-element query (五行查询): up to five characters in, their element words run
// together out. Modal; the element of each character comes from the lookup it is given (the main
// window's GetWuhang).
#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TFrmWuxing;
}

class TFrmWuxing : public QDialog {
    Q_OBJECT
public:
    using Lookup = std::function<std::string(const std::string&)>;

    explicit TFrmWuxing(Lookup lookup, QWidget* parent = nullptr);
    ~TFrmWuxing() override;

    Ui::TFrmWuxing* ui() const { return m_ui.get(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void wireHandlers();
    void RzBitBtn1Click();
    void RzBitBtn2Click();

    std::unique_ptr<Ui::TFrmWuxing> m_ui;
    Lookup m_lookup;
};

// Opens the query modally and returns when it is closed.
void showWuxingQuery(QWidget* parent, TFrmWuxing::Lookup lookup);
