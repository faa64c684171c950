#pragma once
// The QQ-number window (QQ号码测试): a number read through the compiled 81-entry table. Modal;
// created afresh for each opening.
#include "windows/toolbox/numberform.h"

class TFrmQQhm : public TNumberForm {
    Q_OBJECT
public:
    explicit TFrmQQhm(const yav::db::Databases& databases, QWidget* parent = nullptr);
};

void showQQReading(QWidget* parent, const yav::db::Databases& databases);
