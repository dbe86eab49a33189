/*
 * Wraps a port, passes every call on, and records each one as a trace event stamped with the
 * device and the milliseconds since opening. Received bytes are drained from the wrapped port
 * eagerly by takeArrived after sends, waits, queries and before closing. They are buffered in
 * m_arrived and handed to the caller from there, so the trace shows when they arrived. A lost link
 * is recorded once per opening. Free functions turn outcome enums into the trace's names and route
 * transaction results to a tracing port.
 */
#include "TracingPort.h"

#include "SerialPort.h"

#include <utility>

namespace vez {

namespace {

// Bytes 0x1b and 0xaa become "1B AA".
QString hexBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString failureName(PortFailure failure) {
    switch (failure) {
    case PortFailure::None:
        return {};
    case PortFailure::NoPort:
        return QStringLiteral("no-port");
    case PortFailure::BadSettings:
        return QStringLiteral("bad-settings");
    case PortFailure::NotFound:
        return QStringLiteral("not-found");
    case PortFailure::Busy:
        return QStringLiteral("busy");
    case PortFailure::PermissionDenied:
        return QStringLiteral("permission-denied");
    case PortFailure::UnsupportedSettings:
        return QStringLiteral("unsupported-settings");
    case PortFailure::OpenFailed:
        return QStringLiteral("open-failed");
    case PortFailure::DrainTimeout:
        return QStringLiteral("drain-timeout");
    case PortFailure::LinkLost:
        return QStringLiteral("link-lost");
    case PortFailure::NotASerialLine:
        return QStringLiteral("not-a-serial-line");
    case PortFailure::UnusableLockFile:
        return QStringLiteral("unusable-lock-file");
    case PortFailure::Stopped:
        return QStringLiteral("stopped");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

// The failure's name and the driver's words, added to an event when it failed.
void addFailure(QJsonObject& event, const PortError& error) {
    if (!error.failed())
        return;
    event.insert(QStringLiteral("error"), failureName(error.failure));
    if (!error.systemReason.isEmpty())
        event.insert(QStringLiteral("reason"), error.systemReason);
}

QString outcomeName(DownloadOutcome outcome) {
    switch (outcome) {
    case DownloadOutcome::Succeeded:
        return QStringLiteral("succeeded");
    case DownloadOutcome::NoAnswer:
        return QStringLiteral("no-answer");
    case DownloadOutcome::WrongAnswer:
        return QStringLiteral("wrong-answer");
    case DownloadOutcome::PortFailed:
        return QStringLiteral("port-failed");
    }
    return {};
}

QString outcomeName(ReadBackOutcome outcome) {
    switch (outcome) {
    case ReadBackOutcome::Succeeded:
        return QStringLiteral("succeeded");
    case ReadBackOutcome::NoAnswer:
        return QStringLiteral("no-answer");
    case ReadBackOutcome::ShortReply:
        return QStringLiteral("short-reply");
    case ReadBackOutcome::WrongMarker:
        return QStringLiteral("wrong-marker");
    case ReadBackOutcome::PortFailed:
        return QStringLiteral("port-failed");
    }
    return {};
}

void noteOutcome(Port& port, const QString& transaction, const QString& outcome,
                 const PortError& error) {
    // Any port that is not a TracingPort, a bare SerialPort included, leaves no outcome event.
    if (auto* tracing = dynamic_cast<TracingPort*>(&port))
        tracing->noteOutcome(transaction, outcome, error);
}

} // namespace

TracingPort::TracingPort(std::unique_ptr<Port> inner, std::shared_ptr<TraceLog> log)
    : m_inner(std::move(inner))
    , m_log(std::move(log)) {}

QStringList TracingPort::listedPortNames() const {
    return m_inner->listedPortNames();
}

PortError TracingPort::open(const QString& device, const LineSettings& settings) {
    // Reset for each opening, so bytes left over from an earlier session are not handed out and a
    // new loss is recorded again.
    m_arrived.clear();
    m_lossNoted = false;
    // Set before the open, so even a failed open event carries the device and a "t".
    m_device = device;
    const PortError error = m_inner->open(device, settings);
    // Taken after the wrapped open returns, so the open event's "t" is close to zero and later
    // times count from a port that is ready.
    m_openedAtMs = m_inner->clockMs();
    QJsonObject event{{QStringLiteral("event"), QStringLiteral("open")},
                      {QStringLiteral("line"), lineSettingsText(settings)}};
    addFailure(event, error);
    write(event);
    return error;
}

void TracingPort::close() {
    // Read before closing, because closing changes it; a port that was never open writes no close
    // event.
    const bool wasOpen = m_inner->isOpen();
    // Bytes that came in last are recorded before the wrapped port closes.
    takeArrived();
    m_inner->close();
    if (wasOpen)
        write({{QStringLiteral("event"), QStringLiteral("close")}});
}

bool TracingPort::isOpen() const {
    return m_inner->isOpen();
}

PortError TracingPort::sendByte(std::uint8_t byte) {
    // The event is written after the send, so a failure can be added to it.
    const PortError error = m_inner->sendByte(byte);
    QJsonObject event{{QStringLiteral("event"), QStringLiteral("send")},
                      {QStringLiteral("bytes"), hexBytes(QByteArray(1, char(byte)))}};
    addFailure(event, error);
    write(event);
    // The loss is already in this send event, so noteLoss writes no separate lost event for it.
    if (error.failure == PortFailure::LinkLost)
        m_lossNoted = true; // told by the send itself
    takeArrived();
    return error;
}

// Although const, it drains the wrapped port; that is why m_arrived and m_lossNoted are mutable.
int TracingPort::bytesWaiting() const {
    takeArrived();
    return int(m_arrived.size());
}

QByteArray TracingPort::readAll() {
    takeArrived();
    // Hands over the buffer and leaves it empty, so each byte is returned only once.
    return std::exchange(m_arrived, {});
}

void TracingPort::waitForMoreInput(int limitMs) {
    m_inner->waitForMoreInput(limitMs);
    takeArrived();
}

PortError TracingPort::linkError() const {
    return m_inner->linkError();
}

qint64 TracingPort::clockMs() const {
    return m_inner->clockMs();
}

void TracingPort::noteOutcome(const QString& transaction, const QString& outcome,
                              const PortError& error) {
    QJsonObject event{{QStringLiteral("event"), QStringLiteral("outcome")},
                      {QStringLiteral("transaction"), transaction},
                      {QStringLiteral("outcome"), outcome}};
    // Without an opening, the device is taken from the error; write fills in "device" only when it
    // is absent, and it writes no "t" here.
    if (m_device.isEmpty()) // never opened: a port left alone
        event.insert(QStringLiteral("device"), error.device);
    addFailure(event, error);
    write(event);
}

void TracingPort::wakeForStop() {
    m_inner->requestStop();
}

void TracingPort::write(QJsonObject event) const {
    if (!event.contains(QStringLiteral("device")))
        event.insert(QStringLiteral("device"), m_device);
    if (!m_device.isEmpty())
        event.insert(QStringLiteral("t"), m_inner->clockMs() - m_openedAtMs);
    m_log->write(event);
}

void TracingPort::takeArrived() const {
    // Only reads when bytes are waiting, so the trace never holds an empty receive event.
    if (m_inner->bytesWaiting() > 0) {
        const QByteArray bytes = m_inner->readAll();
        m_arrived += bytes;
        write({{QStringLiteral("event"), QStringLiteral("receive")},
               {QStringLiteral("bytes"), hexBytes(bytes)}});
    }
    // Checked on every take, so a loss is recorded at the next call after it happens, even if no
    // bytes arrived.
    noteLoss();
}

void TracingPort::noteLoss() const {
    const PortError lost = m_inner->linkError();
    if (m_lossNoted || !lost.failed())
        return;
    m_lossNoted = true;
    QJsonObject event{{QStringLiteral("event"), QStringLiteral("lost")}};
    addFailure(event, lost);
    write(event);
}

std::function<std::unique_ptr<Port>()> tracingSerialPorts(std::shared_ptr<TraceLog> log) {
    // Every call makes a fresh wrapped SerialPort; all of them share one log, which the captured
    // shared_ptr keeps alive as long as the factory exists.
    return [log]() -> std::unique_ptr<Port> {
        return std::make_unique<TracingPort>(std::make_unique<SerialPort>(), log);
    };
}

void traceOutcome(Port& port, const DownloadResult& result) {
    noteOutcome(port, QStringLiteral("download"), outcomeName(result.outcome), result.error);
}

void traceOutcome(Port& port, const ReadBackResult& result) {
    noteOutcome(port, QStringLiteral("read-back"), outcomeName(result.outcome), result.error);
}

void traceOutcome(Port& port, const ProbeResult& result) {
    noteOutcome(port, QStringLiteral("find"), probeOutcomeName(result.outcome), result.error);
}

QString lineSettingsText(const LineSettings& settings) {
    // "n" stays for NoParity and for any value not listed below.
    QChar parity = u'n';
    switch (settings.parity) {
    case QSerialPort::EvenParity:
        parity = u'e';
        break;
    case QSerialPort::OddParity:
        parity = u'o';
        break;
    case QSerialPort::MarkParity:
        parity = u'm';
        break;
    case QSerialPort::SpaceParity:
        parity = u's';
        break;
    default:
        break;
    }
    // "1" stays for OneStop and for any other value.
    QString stopBits = QStringLiteral("1");
    if (settings.stopBits == QSerialPort::OneAndHalfStop)
        stopBits = QStringLiteral("1.5");
    else if (settings.stopBits == QSerialPort::TwoStop)
        stopBits = QStringLiteral("2");
    // For example, 9600 baud, EvenParity, Data7 and TwoStop give "9600,e,7,2".
    return QStringLiteral("%1,%2,%3,%4")
        .arg(QString::number(settings.baudRate), QString(parity),
             QString::number(int(settings.dataBits)), stopBits);
}

} // namespace vez
