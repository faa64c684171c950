#include "windows/almanac/UntJiri.h"
#include "ui_UntJiri.h"

#include "almanac/almanacday.h"
#include "windows/almanac/huangdao.h"
#include "gui/fonts.h"
#include "gui/messages.h"
#include "gui/qtext.h"
#include "gui/widgets.h"

using namespace yav;

namespace {

DayNumber dayOf(const QDate& d) { return toDayNumber(d.year(), d.month(), d.day()); }
QDate dateOf(DayNumber n)
{
    const Ymd d = toYmd(n);
    return {d.year, d.month, d.day};
}

} // namespace

TFrmJiri::TFrmJiri(const db::Databases& databases, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TFrmJiri>()), m_databases(databases)
{
    m_ui->setupUi(this);
    FormCreate();
}

TFrmJiri::~TFrmJiri() = default;

void TFrmJiri::FormCreate()
{
    setAttribute(Qt::WA_DeleteOnClose);
    applyLook();
    wireHandlers();

    const DayNumber from = today();
    m_ui->DTFrom->setDate(dateOf(from));
    m_ui->DTTo->setDate(dateOf(almanac::threeMonthsOn(from)));
    const Outcome<std::vector<std::string>> activities = almanac::activityList(m_databases);
    if (!activities) {
        showReason(activities.reason(), this);
        return;
    }
    for (const auto& activity : *activities)
        m_ui->CBShixiang->addItem(qs(activity));
}

void TFrmJiri::applyLook()
{
    setFixedSize(600, 464);
    setFont(fonts::sans(12));
    m_ui->ListBox1->setFont(fonts::mono(13));
    m_ui->CBShixiang->setMaxVisibleItems(20);
    centreOnScreen(this);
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
    const Outcome<std::vector<almanac::GoodDay>> search = almanac::findGoodDays(m_databases, us(activity), from, to);
    if (!search) {
        showReason(search.reason(), this);
        return;
    }
    const std::vector<almanac::GoodDay>& found = *search;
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
    showHuangdao(parentWidget(), m_databases, m_days[static_cast<std::size_t>(row)]);
}

TFrmJiri* showJiri(QWidget* parent, const db::Databases& databases)
{
    auto* w = new TFrmJiri(databases, parent);
    w->show();
    return w;
}
