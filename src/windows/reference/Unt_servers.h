#pragma once
// The offer of the manual naming service (人工起名服务): five rows, each a small picture, a heading
// and a description. Modal; the texts come from reference/reftables.h.
#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class TFrm_servers;
}

class TFrm_servers : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_servers(QWidget* parent = nullptr);
    ~TFrm_servers() override;

    Ui::TFrm_servers* ui() const { return m_ui.get(); }

private:
    void FormCreate();

    std::unique_ptr<Ui::TFrm_servers> m_ui;
};

// Frees the previous instance, makes a new one and shows it modally (menu 客户服务, toolbar 人工起名).
void showServers(QWidget* parent);
