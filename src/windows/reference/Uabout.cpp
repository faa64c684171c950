#include "windows/reference/Uabout.h"
#include "ui_Uabout.h"

#include "gui/fonts.h"
#include "gui/links.h"
#include "gui/support.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>

using namespace yav;

namespace {
// The latest opening's window: it stays hidden after closing until the next opening frees it.
QPointer<TAbout> About;
} // namespace

namespace {

// The picture: a sky from deep to pale blue with a white cloud and the product's name on it.
QPixmap aboutPicture()
{
    QPixmap pm(153, 149);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 149);
    sky.setColorAt(0, QColor(0x1f, 0x5f, 0xb0));
    sky.setColorAt(1, QColor(0xb8, 0xdc, 0xf5));
    p.fillRect(pm.rect(), sky);
    // The sun behind the cloud.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd5, 0x4f));
    p.drawEllipse(QPointF(108, 42), 22, 22);
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill); // overlapping puffs make one shape, without holes
    cloud.addEllipse(QPointF(48, 78), 24, 20);
    cloud.addEllipse(QPointF(78, 66), 30, 28);
    cloud.addEllipse(QPointF(108, 80), 24, 19);
    cloud.addRoundedRect(QRectF(26, 76, 106, 24), 12, 12);
    p.setBrush(Qt::white);
    p.drawPath(cloud.simplified());
    p.setPen(QColor(0x1f, 0x5f, 0xb0));
    p.setFont(fonts::sans(17, true));
    p.drawText(QRectF(0, 66, 153, 30), Qt::AlignCenter, QStringLiteral("云朵朵"));
    p.setPen(Qt::white);
    p.setFont(fonts::sans(13));
    p.drawText(QRectF(0, 112, 153, 24), Qt::AlignCenter, QStringLiteral("为宝宝取个好名字"));
    return pm;
}

void setColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

} // namespace

TAbout::TAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TAbout>())
{
    m_ui->setupUi(this);
    FormCreate();
}

TAbout::~TAbout() = default;

void TAbout::FormCreate()
{
    setFixedSize(321, 191);
    setFont(fonts::sans(12));
    auto& u = *m_ui;
    u.Image1->setPixmap(aboutPicture());
    QFont product = fonts::sans(16, true);
    product.setFamilies({QStringLiteral("楷体_GB2312"), QStringLiteral("AR PL UKai CN"), product.family()});
    u.Label1->setFont(product);
    setColour(u.Label1, QColor(0, 0, 128));
    // The makers' details are placeholders: reserved example addresses and 0000 numbers.
    const QString phones = QLatin1String(support::Phones);
    u.Label2->setText(QStringLiteral("云朵朵软件工作室"));
    u.Label2->setFont(fonts::sans(12, true));
    setColour(u.Label2, Qt::red);
    u.Label3->setText(QStringLiteral("联系人：客服部 小云"));
    u.Label4->setText(QStringLiteral("QQ：") + QLatin1String(support::Account));
    u.Label5->setText(QStringLiteral("电话：") + phones.section(QLatin1Char(' '), 0, 0));
    u.Label6->setText(QStringLiteral("电话：") + phones.section(QLatin1Char(' '), 1, 1));
    const QString mail = QLatin1String(support::MailAddress);
    u.Label7->setText(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(mail));
    u.Label7->setTextFormat(Qt::RichText);
    u.Label7->setCursor(Qt::PointingHandCursor);
    connect(u.Label7, &QLabel::linkActivated, this, &TAbout::Label7Click);
    // Under the picture: the version this build carries, and where the terms are written down.
    const QFont small = fonts::sans(11);
    u.LabelVersion->setFont(small);
    u.LabelVersion->setText(QStringLiteral("版本 %1，版权归云朵朵取名软件的开发者所有。").arg(QLatin1String(YAV_VERSION)));
    u.LabelLicence->setFont(small);
    u.LabelLicence->setText(QStringLiteral("许可条款见 ") + QLatin1String(support::CopyrightFile));
    u.LabelLicence->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TAbout::Label7Click()
{
    const QString mail = QLatin1String(support::MailAddress);
    openAddress(QUrl(QStringLiteral("mailto:") + mail),
                QStringLiteral("没有找到可以写邮件的程序。\n请用您常用的邮箱把邮件发到：") + mail);
}

void showAbout(QWidget* parent)
{
    delete About.data();
    About = new TAbout(parent);
    About->exec();
}
