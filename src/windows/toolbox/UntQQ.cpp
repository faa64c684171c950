#include "windows/toolbox/UntQQ.h"

TFrmQQhm::TFrmQQhm(QWidget* parent) : TNumberForm(yav::NumberTool::QQ, parent) {}

void showQQReading(QWidget* parent)
{
    TFrmQQhm window(parent);
    window.exec();
}
