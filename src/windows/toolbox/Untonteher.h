#pragma once
// The any-number window (任意号码分析): a number read through the compiled 81-entry table.
// Modal; created afresh for each opening.
#include "windows/toolbox/numberform.h"

class TFrm_onther : public TNumberForm {
    Q_OBJECT
public:
    explicit TFrm_onther(const yav::db::Databases& databases, QWidget* parent = nullptr);
};

void showAnyNumberReading(QWidget* parent, const yav::db::Databases& databases);
