#pragma once
// The worker of a naming run. It holds a copy of the inputs taken when the run started, opens
// its own read-only connection (an SQLite connection belongs to the thread that made it), and
// puts the name lines into its hand-over as fast as it makes them; the window is told through a
// queued signal and takes them in batches. It never touches a widget.
#include "naming/handover.h"
#include "naming/plans.h"

#include <QThread>

#include <atomic>
#include <string>

class TMythread : public QThread {
    Q_OBJECT
public:
    // runFlag is the window's: 1 while the run may go on, 0 once the user asked it to stop.
    TMythread(yav::naming::NamingInput input, std::string connText, const std::atomic<unsigned char>& runFlag,
              QObject* parent = nullptr);
    ~TMythread() override;

    // The window's side of the hand-over (see naming/handover.h).
    yav::naming::NameHandOver::Batch take(std::size_t maxLines);

signals:
    // Names wait in the hand-over; sent again only after the window has taken them all.
    void namesReady();
    // The run is over; error is empty unless it failed.
    void runEnded(int rows, const QString& error);

protected:
    void run() override;

private:
    const yav::naming::NamingInput m_input;
    const std::string m_connText;
    const std::atomic<unsigned char>& m_runFlag;
    yav::naming::NameHandOver m_handOver;
    std::atomic<bool> m_quit{false};
};
