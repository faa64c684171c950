#include "windows/dreams/Unthearjx.h"
#include "ui_Unthearjx.h"

#include "core/gbk.h"
#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/qtext.h"
#include "gui/savetext.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTextCursor>

using namespace yav;

TFrmheartJx::TFrmheartJx(const db::Databases& databases, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TFrmheartJx>()), m_databases(databases)
{
    m_ui->setupUi(this);
    setFont(fonts::sans(12));
    setFixedSize(456, 328);
    m_ui->RzMemo1->setUndoRedoEnabled(false);
    // Enter in the theme box searches through the default button.
    m_ui->RzBitBtn1->setDefault(true);
    wireHandlers();
}

TFrmheartJx::~TFrmheartJx()
{
    // Closing moves the focus; the category box must not call back into a window being destroyed.
    m_ui->ComboBoxDL->removeEventFilter(this);
}

void TFrmheartJx::wireHandlers()
{
    m_ui->ComboBoxDL->installEventFilter(this);
    connect(m_ui->ComboBoxXX, &QComboBox::activated, this, &TFrmheartJx::ComboBoxXXClick);
    connect(m_ui->RzBitBtn1, &QPushButton::clicked, this, &TFrmheartJx::RzBitBtn1Click);
    connect(m_ui->RzBitBtn2, &QPushButton::clicked, this, &TFrmheartJx::RzBitBtn2Click);
    connect(m_ui->RzBitBtn4, &QPushButton::clicked, this, &TFrmheartJx::RzBitBtn4Click);
}

void TFrmheartJx::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TFrmheartJx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->ComboBoxDL && event->type() == QEvent::FocusOut)
        ComboBoxDLExit();
    return QDialog::eventFilter(watched, event);
}

void TFrmheartJx::FormShow()
{
    LastTitle.clear();
    m_ui->ComboBoxDL->clear();
    const Outcome<std::vector<std::string>> names = dreams::categories(m_databases);
    if (!names) {
        // The list stays empty, and the user learns why.
        showReason(names.reason(), this);
        return;
    }
    for (const auto& name : *names)
        m_ui->ComboBoxDL->addItem(qs(name));
}

void TFrmheartJx::ComboBoxDLExit()
{
    const std::string category = gbk::trim(us(m_ui->ComboBoxDL->currentText()));
    if (category.empty())
        return;
    m_ui->ComboBoxXX->clear();
    const Outcome<std::vector<std::string>> titles = dreams::categoryTitles(m_databases, category);
    if (!titles) {
        showReason(titles.reason(), this);
        return;
    }
    for (const auto& title : *titles)
        m_ui->ComboBoxXX->addItem(qs(title));
}

void TFrmheartJx::ComboBoxXXClick(int index)
{
    if (index < 0)
        return;
    const std::string title = gbk::trim(us(m_ui->ComboBoxXX->itemText(index)));
    ShowMomeDateT(title, dreams::SearchMode::Exact);
    LastTitle = title;
}

void TFrmheartJx::RzBitBtn1Click()
{
    const std::string text = gbk::trim(us(m_ui->EditCode->text()));
    if (text.empty()) {
        // The text shown belongs to an earlier search; the user is told what to type.
        m_ui->RzMemo1->clear();
        ShowInfo(QStringLiteral("请输入做梦主题，例如“蛇”“下雨”“掉牙”。"));
        m_ui->EditCode->setFocus();
        return;
    }
    LastTitle = text;
    ShowMomeDateT(text, m_ui->RzRadioButton1->isChecked() ? dreams::SearchMode::Exact : dreams::SearchMode::Partial);
}

void TFrmheartJx::RzBitBtn2Click() { saveTextWithDialog(this, m_saveName, qs(LastTitle), m_ui->RzMemo1->toPlainText()); }

void TFrmheartJx::RzBitBtn4Click() { close(); }

void TFrmheartJx::ShowMomeDateT(const std::string& text, dreams::SearchMode mode)
{
    const Outcome<dreams::SearchResult> search = dreams::search(m_databases, text, mode);
    m_ui->RzMemo1->clear();
    if (!search) {
        // The earlier text does not answer this search; the user learns why nothing came.
        showReason(search.reason(), this);
        return;
    }
    const dreams::SearchResult& result = *search;
    if (result.rows == 0) {
        ShowInfo(joinLines(dreams::notFoundLines()));
        return;
    }
    if (mode == dreams::SearchMode::Partial && result.rows > 1)
        ShowInfo(qs(dreams::countMessage(result.rows)));
    for (int i = 0; i < result.badPairs; ++i)
        QApplication::beep();
    m_ui->RzMemo1->setPlainText(joinLines(result.lines));
    // The reader starts at the top of what was found.
    m_ui->RzMemo1->moveCursor(QTextCursor::Start);
}

void showDreamWindow(QWidget* parent, const db::Databases& databases)
{
    TFrmheartJx window(databases, parent);
    window.exec();
}
