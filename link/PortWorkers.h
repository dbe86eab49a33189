#pragma once

// Runs one task per port at the same time: each in a thread of its own with a
// port of its own, made in that thread so that its waits run there. A silent,
// hung-up or wrongly answering device costs only its own port its time. The
// thread that starts the workers hears from them through its event loop, and
// never waits for them while they run.

#include "Port.h"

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
    // How a worker reaches the thread that started it. It stays safe to use
    // after the PortWorkers are gone: what is posted then is dropped.
    class Outbox {
    public:
        // Runs call on the thread that started the workers, after everything
        // the same worker posted before.
        void post(std::function<void()> call) const;

    private:
        friend class PortWorkers;
        struct State;
        std::shared_ptr<State> m_state;
    };

    using Task = std::function<void(int index, Port& port, const Outbox& outbox)>;
    using PortFactory = std::function<std::unique_ptr<Port>()>;

    // Without a factory each worker gets a SerialPort.
    explicit PortWorkers(PortFactory makePort = {}, QObject* parent = nullptr);
    // Asks the workers still running to stop and gives them a moment to end.
    // One that is held up (an open that blocks in the driver) is left to end
    // in the background: its task's posts are dropped, and its thread goes
    // once it has ended. The task and the factory are kept alive until then.
    ~PortWorkers() override;
    PortWorkers(const PortWorkers&) = delete;
    PortWorkers& operator=(const PortWorkers&) = delete;

    // Runs task(index, port, outbox) for each index from 0 to count - 1, each
    // in a thread of its own. Does nothing while workers of an earlier start
    // still run.
    void start(int count, Task task);
    // Asks every worker's port to stop (Port::requestStop): its waits for
    // input end at once, and a task that checks it gives up.
    void stop();
    bool isRunning() const { return m_running > 0; }

signals:
    // In the starting thread, once the task of that index has returned.
    void finished(int index);
    void allFinished();

private:
    // What one start's workers share with each other and with this object;
    // a worker keeps it alive as long as it runs.
    struct Run;
    static void runWorker(Run& run, int index);

    PortFactory m_makePort;
    Outbox m_outbox;
    std::shared_ptr<Run> m_run;
    std::vector<std::unique_ptr<QThread>> m_threads;
    int m_running = 0;
};

} // namespace vez
