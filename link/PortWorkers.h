#pragma once

// Runs one task per port at the same time: each in a thread of its own with a
// port of its own, made in that thread so that its waits run there. A silent,
// hung-up or wrongly answering device costs only its own port its time. The
// thread that starts the workers hears from them through its event loop, and
// never waits for them while they run.

#include "Port.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

namespace vez {

// A port as the user gave it, and the device it names (already resolved).
struct PortTarget {
    QString text;
    QString device;
};

class PortWorkers final : public QObject {
    Q_OBJECT

public:
    using Task = std::function<void(int index, Port& port)>;
    using PortFactory = std::function<std::unique_ptr<Port>()>;

    // Without a factory each worker gets a SerialPort.
    explicit PortWorkers(PortFactory makePort = {}, QObject* parent = nullptr);
    // Asks the workers still running to stop, and waits for them.
    ~PortWorkers() override;
    PortWorkers(const PortWorkers&) = delete;
    PortWorkers& operator=(const PortWorkers&) = delete;

    // Runs task(index, port) for each index from 0 to count - 1, each in a
    // thread of its own. The task must stay callable until all have finished.
    // Does nothing while workers of an earlier start still run.
    void start(int count, Task task);
    // Asks every worker's port to stop (Port::requestStop): its waits for
    // input end at once, and a task that checks it gives up.
    void stop();
    bool isRunning() const { return m_running > 0; }

    // From a worker: runs call on the thread that started the workers, after
    // everything the same worker posted before. Dropped once the workers are gone.
    void post(std::function<void()> call);

signals:
    // In the starting thread, once the task of that index has returned.
    void finished(int index);
    void allFinished();

private:
    void runWorker(int index);

    PortFactory m_makePort;
    Task m_task;
    std::vector<std::unique_ptr<QThread>> m_threads;
    int m_running = 0;
    QMutex m_portsLock; // guards m_ports and m_stopAsked, which workers touch too
    std::vector<Port*> m_ports;
    bool m_stopAsked = false;
};

} // namespace vez
