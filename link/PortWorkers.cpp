#include "PortWorkers.h"

#include "SerialPort.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>

namespace vez {

namespace {

// How long the workers get to end once they were asked to stop, before those
// still held up are left to end in the background. A worker that waits for
// input ends within a millisecond or two.
constexpr int EndingGraceMs = 100;

} // namespace

struct PortWorkers::Outbox::State {
    QMutex lock;
    QObject* receiver = nullptr; // the PortWorkers, while they exist
};

struct PortWorkers::Run {
    PortFactory makePort;
    Task task;
    Outbox outbox;
    QMutex portsLock; // guards ports and stopAsked
    std::vector<Port*> ports;
    bool stopAsked = false;
};

void PortWorkers::Outbox::post(std::function<void()> call) const {
    const QMutexLocker locker(&m_state->lock);
    if (m_state->receiver)
        QMetaObject::invokeMethod(m_state->receiver, std::move(call), Qt::QueuedConnection);
}

PortWorkers::PortWorkers(PortFactory makePort, QObject* parent)
    : QObject(parent)
    , m_makePort(std::move(makePort)) {
    if (!m_makePort)
        m_makePort = [] {
            return std::make_unique<SerialPort>();
        };
    m_outbox.m_state = std::make_shared<Outbox::State>();
    m_outbox.m_state->receiver = this;
}

PortWorkers::~PortWorkers() {
    {
        const QMutexLocker locker(&m_outbox.m_state->lock);
        m_outbox.m_state->receiver = nullptr;
    }
    stop();
    const QDeadlineTimer grace(EndingGraceMs);
    for (auto& thread : m_threads) {
        if (thread->wait(grace))
            continue;
        // Its thread object goes once it has ended, on this thread's event loop.
        QThread* heldUp = thread.release();
        disconnect(heldUp, nullptr, this, nullptr);
        connect(heldUp, &QThread::finished, heldUp, &QObject::deleteLater);
        if (heldUp->isFinished())
            heldUp->deleteLater(); // it ended before the connection was made
    }
}

void PortWorkers::start(int count, Task task) {
    if (isRunning())
        return;
    for (const auto& thread : m_threads)
        thread->wait(); // ended already; their finished news may still be on its way
    m_threads.clear();
    m_run = std::make_shared<Run>();
    m_run->makePort = m_makePort;
    m_run->task = std::move(task);
    m_run->outbox = m_outbox;
    m_run->ports.assign(std::size_t(count), nullptr);
    m_running = count;
    if (count == 0) {
        QMetaObject::invokeMethod(this, &PortWorkers::allFinished, Qt::QueuedConnection);
        return;
    }
    for (int index = 0; index < count; ++index) {
        std::unique_ptr<QThread> thread(
            QThread::create([run = m_run, index] { runWorker(*run, index); }));
        // Queued to this object's thread: the news follows whatever the worker posted.
        connect(thread.get(), &QThread::finished, this, [this, index] {
            emit finished(index);
            if (--m_running == 0)
                emit allFinished();
        });
        m_threads.push_back(std::move(thread));
    }
    for (const auto& thread : m_threads)
        thread->start();
}

void PortWorkers::stop() {
    if (!m_run)
        return;
    const QMutexLocker locker(&m_run->portsLock);
    m_run->stopAsked = true;
    for (Port* port : m_run->ports) {
        if (port)
            port->requestStop();
    }
}

void PortWorkers::runWorker(Run& run, int index) {
    const std::unique_ptr<Port> port = run.makePort();
    {
        const QMutexLocker locker(&run.portsLock);
        run.ports[std::size_t(index)] = port.get();
        if (run.stopAsked)
            port->requestStop();
    }
    run.task(index, *port, run.outbox);
    const QMutexLocker locker(&run.portsLock);
    run.ports[std::size_t(index)] = nullptr;
}

} // namespace vez
