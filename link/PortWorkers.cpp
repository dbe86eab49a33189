#include "PortWorkers.h"

#include "SerialPort.h"

#include <QMutexLocker>

namespace vez {

PortWorkers::PortWorkers(PortFactory makePort, QObject* parent)
    : QObject(parent)
    , m_makePort(std::move(makePort)) {
    if (!m_makePort)
        m_makePort = [] {
            return std::make_unique<SerialPort>();
        };
}

PortWorkers::~PortWorkers() {
    stop();
    for (const auto& thread : m_threads)
        thread->wait();
}

void PortWorkers::start(int count, Task task) {
    if (isRunning())
        return;
    for (const auto& thread : m_threads)
        thread->wait(); // ended already; their finished news may still be on its way
    m_threads.clear();
    {
        const QMutexLocker locker(&m_portsLock);
        m_ports.assign(std::size_t(count), nullptr);
        m_stopAsked = false;
    }
    m_task = std::move(task);
    m_running = count;
    if (count == 0) {
        QMetaObject::invokeMethod(this, &PortWorkers::allFinished, Qt::QueuedConnection);
        return;
    }
    for (int index = 0; index < count; ++index) {
        std::unique_ptr<QThread> thread(QThread::create([this, index] { runWorker(index); }));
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
    const QMutexLocker locker(&m_portsLock);
    m_stopAsked = true;
    for (Port* port : m_ports) {
        if (port)
            port->requestStop();
    }
}

void PortWorkers::post(std::function<void()> call) {
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void PortWorkers::runWorker(int index) {
    const std::unique_ptr<Port> port = m_makePort();
    {
        const QMutexLocker locker(&m_portsLock);
        m_ports[std::size_t(index)] = port.get();
        if (m_stopAsked)
            port->requestStop();
    }
    m_task(index, *port);
    const QMutexLocker locker(&m_portsLock);
    m_ports[std::size_t(index)] = nullptr;
}

} // namespace vez
