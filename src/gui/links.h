#pragma once
// Opening an address (mail, web page) with the desktop's own program. When the desktop has none
// for it, the user is told so and given the address to use by hand, instead of nothing happening.
#include <QString>
#include <QUrl>

#include <functional>

namespace yav {

// Opens `url`; when that fails, ShowInfo tells `otherwise`: that no program was found, and the
// address or account to use by hand. True when it opened.
bool openAddress(const QUrl& url, const QString& otherwise);

// Tests decide whether opening succeeds (and see the address) instead of the desktop.
void setOpenAddressOverride(std::function<bool(const QUrl&)> open);

} // namespace yav
