#include "windows/toolbox/Untonteher.h"

TFrm_onther::TFrm_onther(const yav::db::Databases& databases, QWidget* parent)
    : TNumberForm(yav::NumberTool::Any, databases, parent)
{
}

void showAnyNumberReading(QWidget* parent, const yav::db::Databases& databases)
{
    TFrm_onther window(databases, parent);
    window.exec();
}
