#include "windows/toolbox/UntQQ.h"

TFrmQQhm::TFrmQQhm(const yav::db::Databases& databases, QWidget* parent)
    : TNumberForm(yav::NumberTool::QQ, databases, parent)
{
}

void showQQReading(QWidget* parent, const yav::db::Databases& databases)
{
    TFrmQQhm window(databases, parent);
    window.exec();
}
