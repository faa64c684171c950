#include "gui/links.h"

#include "gui/messages.h"

#include <QDesktopServices>

namespace yav {
namespace {
std::function<bool(const QUrl&)> g_open;
} // namespace

void setOpenAddressOverride(std::function<bool(const QUrl&)> open) { g_open = std::move(open); }

bool openAddress(const QUrl& url, const QString& otherwise)
{
    const bool opened = g_open ? g_open(url) : QDesktopServices::openUrl(url);
    if (!opened)
        ShowInfo(otherwise);
    return opened;
}

} // namespace yav
