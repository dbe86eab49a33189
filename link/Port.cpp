/*
 * Gives each port a clock started at construction and a one-way stop flag, and builds blocking
 * waits on waitForMoreInput and on Qt's event loop.
 */
#include "Port.h"

#include <QEventLoop>
#include <QTimer>

namespace vez {

Port::Port() {
    m_clock.start();
}

void Port::requestStop() {
    m_stopRequested.store(true);
    wakeForStop();
}

void WaitForInput(Port& port, int minCount, int limitMs) {
    const qint64 start = port.clockMs();
    // waitForMoreInput may return early, so each round checks the count, the close, the stop and
    // the clock again.
    for (;;) {
        if (port.bytesWaiting() >= minCount || !port.isOpen() || port.stopRequested())
            return;
        const qint64 elapsed = port.clockMs() - start;
        if (elapsed > limitMs)
            return;
        // One millisecond past the limit, since the wait ends only once MORE than the limit passed.
        port.waitForMoreInput(static_cast<int>(limitMs - elapsed + 1));
    }
}

void Delay(int ms) {
    QElapsedTimer clock;
    clock.start();
    do {
        const qint64 remaining = qMax<qint64>(0, ms - clock.elapsed());
        QEventLoop loop;
        bool timedOut = false;
        QTimer::singleShot(std::chrono::milliseconds(remaining), Qt::PreciseTimer, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        loop.exec(QEventLoop::AllEvents);
        // A timer that fired early starts another round with what remains; the loop ending any
        // other way returns at once.
        if (!timedOut)
            return;
    } while (clock.elapsed() < ms);
}

} // namespace vez
