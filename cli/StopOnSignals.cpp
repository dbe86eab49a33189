#include "StopOnSignals.h"

#include "CommandLine.h"
#include "PortClearance.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <iterator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StopOnSignals)
};

// How long the work has, once stopped, to close its ports: a byte being sent
// drains and the pause before a verifying read-back ends within it.
constexpr int EndingLimitMs = 3000;

std::atomic<int> caught = 0;

#ifdef Q_OS_UNIX
// The pipe's end that the handler writes to; -1 while no StopOnSignals lives.
std::atomic<int> wakeUpFd = -1;

void onSignal(int signal) {
    const int savedErrno = errno;
    caught.store(signal);
    const char byte = 1;
    const int fd = wakeUpFd.load();
    if (fd >= 0 && ::write(fd, &byte, 1) < 0) {
        // A full pipe wakes the notifier all the same.
    }
    errno = savedErrno;
}

constexpr int Signals[] = {SIGINT, SIGTERM};
#endif

} // namespace

struct StopOnSignals::Watch {
#ifdef Q_OS_UNIX
    int pipe[2] = {-1, -1};
    struct sigaction previous[std::size(Signals)]{};
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer endingLimit;
#endif
};

StopOnSignals::StopOnSignals(QStringList devices, std::function<void()> stop)
    : m_watch(std::make_unique<Watch>()) {
#ifdef Q_OS_UNIX
    Watch& watch = *m_watch;
    if (::pipe2(watch.pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    watch.notifier = std::make_unique<QSocketNotifier>(watch.pipe[0], QSocketNotifier::Read);
    watch.endingLimit.setSingleShot(true);
    QObject::connect(&watch.endingLimit, &QTimer::timeout, &watch.endingLimit, [devices] {
        removeOwnLockFiles(devices);
        std::fflush(stdout);
        std::fputs(stoppedBySignalText(caught.load()).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        ::_exit(exitStatusAfterSignal(caught.load()));
    });
    QObject::connect(watch.notifier.get(), &QSocketNotifier::activated, watch.notifier.get(),
                     [&watch, stop = std::move(stop)] {
                         char drained[16];
                         while (::read(watch.pipe[0], drained, sizeof drained) > 0) {
                         }
                         if (watch.endingLimit.isActive())
                             return;
                         stop();
                         watch.endingLimit.start(EndingLimitMs);
                     });
    wakeUpFd.store(watch.pipe[1]);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND; // a second signal ends the program
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        ::sigaction(Signals[i], &action, &watch.previous[i]);
#else
    Q_UNUSED(devices);
    Q_UNUSED(stop);
#endif
}

StopOnSignals::~StopOnSignals() {
#ifdef Q_OS_UNIX
    Watch& watch = *m_watch;
    if (watch.pipe[0] < 0)
        return;
    for (std::size_t i = 0; i < std::size(Signals); ++i)
        ::sigaction(Signals[i], &watch.previous[i], nullptr);
    wakeUpFd.store(-1);
    watch.notifier.reset();
    ::close(watch.pipe[0]);
    ::close(watch.pipe[1]);
#endif
}

int StopOnSignals::caughtSignal() {
    return caught.load();
}

int exitStatusAfterSignal(int signal) {
    return exitcode::AfterSignal + signal;
}

QString stoppedBySignalText(int signal) {
    QString name = QString::number(signal);
#ifdef Q_OS_UNIX
    if (signal == SIGINT)
        name = QStringLiteral("SIGINT");
    else if (signal == SIGTERM)
        name = QStringLiteral("SIGTERM");
#endif
    //: %1 is the program, %2 the signal, such as SIGINT (Ctrl-C).
    return Text::tr("%1: stopped by %2: every port was closed and its lock file removed; what "
                    "had not begun was not sent.")
               .arg(ProgramName, name) +
           u'\n';
}

} // namespace vez::cli
