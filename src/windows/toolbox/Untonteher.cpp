#include "windows/toolbox/Untonteher.h"

TFrm_onther::TFrm_onther(QWidget* parent) : TNumberForm(yav::NumberTool::Any, parent) {}

void showAnyNumberReading(QWidget* parent)
{
    TFrm_onther window(parent);
    window.exec();
}
