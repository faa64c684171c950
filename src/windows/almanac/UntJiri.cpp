#include "windows/almanac/UntJiri.h"
#include "ui_UntJiri.h"

#include "almanac/almanacday.h"
#include "windows/almanac/huangdao.h"
#include "core/database.h"
#include "core/datafiles.h"
#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/qtext.h"

#include <QScreen>

using namespace yav;

namespace {

DayNumber dayOf(const QDate& d) { return toDayNumber(d.year(), d.month(), d.day()); }
QDate dateOf(DayNumber n)
{
    const Ymd d = toYmd(n);
    return {d.year, d.month, d.day};
}

} // namespace

TFrmJiri::TFrmJiri(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TFrmJiri>())
{
    m_ui->setupUi(this);
    FormCreate();
}

TFrmJiri::~TFrmJiri() = default;

void TFrmJiri::FormCreate()
{
    setAttribute(Qt::WA_DeleteOnClose);
    ADOQuery1 = std::make_unique<db::Query>(ConnStrBirth());
    applyLook();
    wireHandlers();

    const DayNumber from = today();
    m_ui->DTFrom->setDate(dateOf(from));
    m_ui->DTTo->setDate(dateOf(almanac::threeMonthsOn(from)));
    try {
        for (const auto& activity : almanac::activityList(*ADOQuery1))
            m_ui->CBShixiang->addItem(qs(activity));
    } catch (const db::Error& e) {
        ShowError(qs(e.what()), this);
    }
}

void TFrmJiri::applyLook()
{
    setFixedSize(600, 464);
    setFont(fonts::song(12));
    m_ui->ListBox1->setFont(fonts::mono(13));
    m_ui->CBShixiang->setMaxVisibleItems(20);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TFrmJiri::wireHandlers()
{
    connect(m_ui->RzBitBtn1, &QPushButton::clicked, this, &TFrmJiri::RzBitBtn1Click);
    connect(m_ui->RzBitBtn2, &QPushButton::clicked, this, &TFrmJiri::RzBitBtn2Click);
    connect(m_ui->ListBox1, &QListWidget::itemDoubleClicked, this, &TFrmJiri::ListBox1DblClick);
}

void TFrmJiri::RzBitBtn1Click()
{
    const QString activity = m_ui->CBShixiang->currentText().trimmed();
    if (activity.isEmpty()) {
        ShowInfo(QStringLiteral("请选择事项!"));
        return;
    }
    const DayNumber from = dayOf(m_ui->DTFrom->date());
    const DayNumber to = dayOf(m_ui->DTTo->date());
    if (const std::string message = almanac::checkSearchRange(from, to); !message.empty()) {
        ShowInfo(qs(message));
        return;
    }
    std::vector<almanac::GoodDay> found;
    try {
        found = almanac::findGoodDays(*ADOQuery1, us(activity), from, to);
    } catch (const db::Error& e) {
        ShowError(qs(e.what()), this);
        return;
    }
    m_ui->ListBox1->clear();
    m_days.clear();
    for (const auto& day : found) {
        m_ui->ListBox1->addItem(qs(day.line));
        m_days.push_back(day.day);
    }
    m_ui->LabCount->setText(found.empty()
        ? QStringLiteral("这段日子里没有宜%1的日子。").arg(activity)
        : QStringLiteral("共找到%1个宜%2的日子，双击一天可看当日黄历。").arg(found.size()).arg(activity));
}

void TFrmJiri::RzBitBtn2Click() { close(); }

void TFrmJiri::ListBox1DblClick()
{
    const int row = m_ui->ListBox1->currentRow();
    if (row < 0 || row >= static_cast<int>(m_days.size()))
        return;
    showHuangdao(parentWidget(), m_days[static_cast<std::size_t>(row)]);
}

TFrmJiri* showJiri(QWidget* parent)
{
    auto* w = new TFrmJiri(parent);
    w->show();
    return w;
}
