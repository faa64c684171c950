#include "windows/naming/namingthread.h"

#include "core/database.h"
#include "gui/qtext.h"
#include "naming/namerun.h"

TMythread::TMythread(yav::naming::NamingInput input, std::string connText, const std::atomic<unsigned char>& runFlag,
                     QObject* parent)
    : QThread(parent)
    , m_input(std::move(input))
    , m_connText(std::move(connText))
    , m_runFlag(runFlag)
{
}

TMythread::~TMythread()
{
    // Whoever frees a running worker no longer wants its names.
    m_quit = true;
    wait();
}

yav::naming::NameHandOver::Batch TMythread::take(std::size_t maxLines)
{
    return m_handOver.take(maxLines, m_runFlag.load() == 0);
}

void TMythread::run()
{
    try {
        auto connection = std::make_shared<yav::db::Connection>(m_connText);
        const auto outcome = yav::naming::makeNames(connection, m_input, m_runFlag, [this](std::vector<std::string>&& lines) {
            if (!m_quit && m_handOver.put(std::move(lines)))
                emit namesReady();
        });
        emit runEnded(static_cast<int>(outcome.rows), QString());
    } catch (const std::exception& e) {
        emit runEnded(0, yav::qs(e.what()));
    }
}
