#pragma once
// The mobile-number window (手机号码测算): the key of an eleven-digit number read from table
// shouji. Modal; created afresh for each opening.
#include "windows/toolbox/numberform.h"

#include <optional>
#include <string>

class TFrm_SJcs : public TNumberForm {
    Q_OBJECT
public:
    explicit TFrm_SJcs(const yav::db::Databases& databases, QWidget* parent = nullptr);

    // The table key of a mobile number; see yav::shoujiinfostr.
    static std::optional<std::string> shoujiinfostr(const std::string& number);

protected:
    // A number already in the field is read as the window opens.
    void FormShow() override;
};

void showMobileReading(QWidget* parent, const yav::db::Databases& databases);
