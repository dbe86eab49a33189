#include "DisplaySearch.h"

#include "PortDoctor.h"
#include "TracingPort.h"

#include <QEventLoop>

namespace vez {

namespace {

ProbeResult stoppedResult(ProbeResult result) {
    result.outcome = ProbeOutcome::Stopped;
    result.error = {};
    return result;
}

} // namespace

DisplaySearch::DisplaySearch(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_workers(m_services.makePort) {
    if (!m_services.findHolder)
        m_services.findHolder = [](const QString& device) {
            return findPortHolder(device);
        };
    connect(&m_workers, &PortWorkers::allFinished, this, &DisplaySearch::finished);
}

DisplaySearch::~DisplaySearch() {
    m_workers.stop(); // its own end leaves a worker that is held up to end on its own
}

void DisplaySearch::start(const QList<PortTarget>& ports) {
    if (isRunning())
        return;
    m_ports = ports;
    m_results = QList<ProbeResult>(ports.size());
    // The workers read only their own copy of what they need, and reach this
    // object only through the outbox: a worker held up in an open may outlive
    // it. Results come back through the event loop, so m_results is only
    // touched here.
    m_workers.start(int(ports.size()), [this, ports, findHolder = m_services.findHolder](
                                           int index, Port& port,
                                           const PortWorkers::Outbox& outbox) {
        const PortTarget& target = ports.at(index);
        ProbeResult result;
        if (const std::optional<PortFindings> holder = findHolder(target.device))
            result = busyPortResult(target.text, target.device, *holder);
        else
            result = probeForDisplay(
                port, target.text, target.device, [this, index, &outbox](const ProbeProgress& now) {
                    outbox.post([this, index, now] { emit progress(index, now); });
                });
        // A port that failed or stayed silent once the stop came was cut short.
        if (port.stopRequested() && !result.found() && result.outcome != ProbeOutcome::Busy)
            result = stoppedResult(result);
        traceOutcome(port, result);
        outbox.post([this, index, result] {
            m_results[index] = result;
            emit portFinished(index, result);
        });
    });
}

void DisplaySearch::stop() {
    m_workers.stop();
}

QList<ProbeResult> DisplaySearch::run(const QList<PortTarget>& ports) {
    QEventLoop loop;
    connect(this, &DisplaySearch::finished, &loop, &QEventLoop::quit);
    start(ports);
    if (isRunning())
        loop.exec();
    return m_results;
}

} // namespace vez
