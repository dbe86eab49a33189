#pragma once

// Looks for displays on many ports at once, one worker per port: a port that
// another program holds is left alone, every other one is probed at each line
// rate a display can use. The window's dialog and the command line's "find"
// both search this way.

#include "DetectedPorts.h"
#include "DisplayProbe.h"
#include "PortWorkers.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace vez {

class DisplaySearch final : public QObject {
    Q_OBJECT

public:
    struct Services {
        // The program that holds a device, found without opening it; by
        // default the port doctor on this computer.
        std::function<std::optional<PortFindings>(const QString& device)> findHolder;
        // The ports the workers probe through; SerialPort by default.
        PortWorkers::PortFactory makePort;
    };

    explicit DisplaySearch(Services services = {}, QObject* parent = nullptr);
    ~DisplaySearch() override;

    // Starts probing the ports; does nothing while a search runs.
    void start(const QList<PortTarget>& ports);
    // Ends the search at once: the ports still waiting report Stopped.
    void stop();
    bool isRunning() const { return m_workers.isRunning(); }
    // One per port of the last start, in its order; complete once finished().
    const QList<ProbeResult>& results() const { return m_results; }
    // The program that holds the device now, as the search sees it: such a
    // port is reported busy and left alone.
    std::optional<PortFindings> holderOf(const QString& device) const {
        return m_services.findHolder(device);
    }

    // Searches the ports and returns once all have ended; the calling thread
    // waits in its event loop meanwhile, where the signals reach it.
    QList<ProbeResult> run(const QList<PortTarget>& ports);

signals:
    void progress(int index, const vez::ProbeProgress& progress);
    void portFinished(int index, const vez::ProbeResult& result);
    void finished();

private:
    Services m_services;
    PortWorkers m_workers;
    QList<PortTarget> m_ports;
    QList<ProbeResult> m_results;
};

} // namespace vez
