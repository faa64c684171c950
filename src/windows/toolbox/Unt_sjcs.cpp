#include "windows/toolbox/Unt_sjcs.h"
#include "ui_numberform.h"

TFrm_SJcs::TFrm_SJcs(const yav::db::Databases& databases, QWidget* parent)
    : TNumberForm(yav::NumberTool::Mobile, databases, parent)
{
}

std::optional<std::string> TFrm_SJcs::shoujiinfostr(const std::string& number) { return yav::shoujiinfostr(number); }

void TFrm_SJcs::FormShow()
{
    if (!ui()->edtmun->text().trimmed().isEmpty())
        RzBitBtn1Click();
}

void showMobileReading(QWidget* parent, const yav::db::Databases& databases)
{
    TFrm_SJcs window(databases, parent);
    window.exec();
}
