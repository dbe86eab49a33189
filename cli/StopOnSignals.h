#pragma once

// Ctrl-C (SIGINT) and SIGTERM while ports run: instead of ending the program
// at once, with the ports' lock files left behind, the workers are asked to
// stop, every port is closed and its lock file removed, and the program ends
// with a status of its own.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace vez::cli {

class StopOnSignals {
public:
    // While it lives, the first SIGINT or SIGTERM calls stop on this thread's
    // event loop (the signal handler only writes to a pipe that a socket
    // notifier reads). Should the work not have ended a few seconds later (an
    // open held up in the driver), the lock files that this process holds for
    // devices are removed and the program ends there and then. A second
    // signal ends it at once, as usual.
    StopOnSignals(QStringList devices, std::function<void()> stop);
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

    // The signal that stopped the work, 0 when none did.
    static int caughtSignal();

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};

// The exit status after a signal stopped the work: 128 and the signal's
// number, as shells report a program that a signal ended (130 for SIGINT,
// 143 for SIGTERM).
int exitStatusAfterSignal(int signal);

// What the program says on standard error once a signal stopped the work.
QString stoppedBySignalText(int signal);

} // namespace vez::cli
