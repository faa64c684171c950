#include "naming/namingrun.h"

#include "naming/lookups.h"

namespace yav::naming {

NamingRun::NamingRun(db::Databases databases, NamingInput input, Notify notify)
    : m_databases(std::move(databases))
    , m_input(std::move(input))
    , m_notify(std::move(notify))
    , m_thread([this](std::stop_token cancel) { work(std::move(cancel)); })
{
}

NamingRun::~NamingRun()
{
    // The run's own stop as well, so that the walk ends at its next check; the cancel reaches
    // the statement. The jthread then joins.
    m_stop.request_stop();
    m_thread.request_stop();
}

void NamingRun::requestStop() { m_stop.request_stop(); }

bool NamingRun::stopRequested() const { return m_stop.stop_requested(); }

NameHandOver::Batch NamingRun::take(std::size_t maxLines) { return m_handOver.take(maxLines, stopRequested()); }

std::optional<Outcome<RunOutcome>> NamingRun::takeEnd()
{
    std::lock_guard lock(m_endMutex);
    if (!m_end || m_endTaken || m_handOver.waiting())
        return std::nullopt;
    m_endTaken = true;
    return m_end;
}

void NamingRun::work(std::stop_token cancel)
{
    // The worker's connection is opened, used and closed on this thread alone.
    const db::Databases databases = std::move(m_databases);
    Outcome<RunOutcome> end = catchDatabase([&]() -> Outcome<RunOutcome> {
        db::Connection& code = *databases.require(WordTable);
        // Checked now and then by the engine while the statement runs, so that a cancel does not
        // wait for a statement of many plans.
        code.setCancelCheck([&cancel] { return cancel.stop_requested(); });
        try {
            return makeNames(code, m_input, m_stop.get_token(), [&](std::vector<std::string>&& lines) {
                if (!cancel.stop_requested() && m_handOver.put(std::move(lines)))
                    m_notify();
            });
        } catch (const PlanError& e) {
            return Reason{ReasonKind::Failed, "取名失败", e.what()};
        }
    }, "取名失败");
    if (cancel.stop_requested())
        return; // nobody waits for the end of a cancelled run
    {
        std::lock_guard lock(m_endMutex);
        m_end = std::move(end);
    }
    m_notify();
}

} // namespace yav::naming
