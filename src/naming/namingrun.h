#pragma once
// A naming run as an object: it owns the worker thread, the stop token and the hand-over. The
// main window starts one with a copy of its inputs, asks it to stop, and takes names from it; the
// worker never touches a widget and knows nothing of the window.
//
// The worker opens its own connection to YavCode.dll (a SQLite connection belongs to the thread
// that made it), runs the statement and puts every group of nine (and every single name of the
// remainder) into the hand-over as fast as it makes them. `notify` is called on the worker thread
// when names wait that the receiver was not yet told of, and once more when the run has ended;
// the window turns it into a queued call and takes the names on its own thread.
//
// A stop (requestStop) follows the run's rule: the run ends after the group it is making and at
// most one further name; names made ahead are dropped at the next take. Destroying the object
// cancels the run at once, the statement included, and waits for the thread.
#include "core/databases.h"
#include "core/outcome.h"
#include "naming/handover.h"
#include "naming/namerun.h"
#include "naming/plans.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace yav::naming {

class NamingRun {
public:
    using Notify = std::function<void()>;

    // Starts the run at once. `databases` is handed to the worker, which opens what it needs on
    // its own thread: give a value no other thread has used (Databases::fresh()).
    NamingRun(db::Databases databases, NamingInput input, Notify notify);
    // Cancels the run and waits for the worker.
    ~NamingRun();
    NamingRun(const NamingRun&) = delete;
    NamingRun& operator=(const NamingRun&) = delete;

    // The user's stop; safe from any thread, at any time.
    void requestStop();
    bool stopRequested() const;

    // The receiver's side of the hand-over (see handover.h): up to about maxLines lines.
    NameHandOver::Batch take(std::size_t maxLines);

    // How the run ended: the statement's rows, or why it failed (a database that cannot be read,
    // a plan text that does not read as numbers). Given once, after the run has ended and every
    // name it left has been taken; nothing before that, and nothing for a cancelled run.
    std::optional<Outcome<RunOutcome>> takeEnd();

private:
    void work(std::stop_token cancel);

    db::Databases m_databases;
    const NamingInput m_input;
    const Notify m_notify;
    NameHandOver m_handOver;
    std::stop_source m_stop; // the user's stop
    std::mutex m_endMutex;
    std::optional<Outcome<RunOutcome>> m_end; // set by the worker as it ends
    bool m_endTaken = false;
    std::jthread m_thread; // last: it starts when everything above is ready, and goes first
};

} // namespace yav::naming
