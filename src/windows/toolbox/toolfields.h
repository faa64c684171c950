#pragma once
// A piece shared by the toolbox windows: the upper-case field.
#include "gui/widgets.h"

#include <QWidget>

namespace yav {

// A field that holds at most maxBytes GBK bytes and shows typed or pasted ASCII letters in upper
// case, as an upper-case edit does.
class UpperCaseGbkValidator : public GbkLengthValidator {
public:
    using GbkLengthValidator::GbkLengthValidator;
    State validate(QString& input, int& pos) const override
    {
        for (QChar& c : input)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                c = QChar(c.unicode() - 'a' + 'A');
        return GbkLengthValidator::validate(input, pos);
    }
};

} // namespace yav
