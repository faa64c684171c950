#include "windows/reference/Unt_servers.h"
#include "ui_Unt_servers.h"

#include "reference/reftables.h"
#include "gui/fonts.h"
#include "gui/qtext.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

using namespace yav;

namespace {
// The latest opening's window: it stays hidden after closing until the next opening frees it.
QPointer<TFrm_servers> Frm_servers;
} // namespace

namespace {

// A 41 x 41 badge: a rounded square in the row's colour with one character on it.
QPixmap badge(const QColor& colour, const QString& mark)
{
    QPixmap pm(41, 41);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 41);
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour);
    p.setBrush(g);
    p.setPen(QPen(colour.darker(130), 1));
    p.drawRoundedRect(QRectF(1.5, 1.5, 38, 38), 8, 8);
    p.setPen(Qt::white);
    p.setFont(fonts::sans(20, true));
    p.drawText(QRectF(0, 0, 41, 41), Qt::AlignCenter, mark);
    return pm;
}

} // namespace

TFrm_servers::TFrm_servers(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TFrm_servers>())
{
    m_ui->setupUi(this);
    FormCreate();
}

TFrm_servers::~TFrm_servers() = default;

void TFrm_servers::FormCreate()
{
    setFixedSize(420, 273);
    setFont(fonts::sans(12));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"
                                 "QFrame#RzPanel1 { border: 1px solid #9aa9c0; border-radius: 6px; background: white; }"));
    struct Look {
        QColor colour;
        const char* mark;
    };
    static const Look looks[] = {
        {QColor(0x2f, 0x6f, 0xb5), "名"}, {QColor(0x3a, 0x9a, 0x4a), "经"}, {QColor(0xd0, 0x8a, 0x1e), "标"},
        {QColor(0xc0, 0x3a, 0x2b), "豪"}, {QColor(0x7b, 0x3f, 0xa0), "贵"},
    };
    auto* grid = static_cast<QGridLayout*>(m_ui->RzPanel1->layout());
    const auto& rows = almanac::serviceRows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* image = new QLabel(m_ui->RzPanel1);
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setFixedSize(41, 41);
        image->setPixmap(badge(looks[i].colour, qs(looks[i].mark)));
        auto* heading = new QLabel(qs(rows[static_cast<std::size_t>(i)].heading), m_ui->RzPanel1);
        heading->setObjectName(QStringLiteral("RzLabel%1").arg(2 * i + 1));
        heading->setFont(fonts::sans(12, true));
        heading->setStyleSheet(QStringLiteral("color: navy;"));
        auto* text = new QLabel(qs(rows[static_cast<std::size_t>(i)].description), m_ui->RzPanel1);
        text->setObjectName(QStringLiteral("RzLabel%1").arg(2 * i + 2));
        text->setWordWrap(true);
        text->setStyleSheet(QStringLiteral("color: black;"));
        auto* column = new QVBoxLayout;
        column->setSpacing(1);
        column->addWidget(heading);
        column->addWidget(text);
        column->addStretch();
        grid->addWidget(image, i, 0, Qt::AlignTop);
        grid->addLayout(column, i, 1);
    }
}

void showServers(QWidget* parent)
{
    delete Frm_servers.data();
    Frm_servers = new TFrm_servers(parent);
    Frm_servers->exec();
}
