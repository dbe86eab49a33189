#pragma once

// A port that wraps another and writes into a trace what passes through it:
// each opening with its device and line settings, every byte sent and every
// chunk received with the milliseconds since the port opened, a lost link, the
// closing, and the outcome of each transaction run on it. Otherwise it behaves
// exactly as the port it wraps.
//
// The events, one JSON object a line, each with "event", "device" and "t":
//   open     "line" (such as "9600,n,8,1"); "error" and "reason" when it failed
//   send     "bytes" (hex, such as "1B"); "error" when the byte did not leave
//   receive  "bytes" (hex, "AA 00 …"), as they arrived
//   lost     "error" and "reason": the link went away while open
//   close
//   outcome  "transaction" (download, read-back, find) and "outcome"
//            (succeeded, no-answer, …); "error" and "reason" when the port failed

#include "DisplayProbe.h"
#include "Port.h"
#include "TraceLog.h"
#include "Transactions.h"

#include <functional>
#include <memory>

namespace vez {

class TracingPort final : public Port {
public:
    TracingPort(std::unique_ptr<Port> inner, std::shared_ptr<TraceLog> log);

    QStringList listedPortNames() const override;
    PortError open(const QString& device, const LineSettings& settings) override;
    void close() override;
    bool isOpen() const override;
    PortError sendByte(std::uint8_t byte) override;
    int bytesWaiting() const override;
    QByteArray readAll() override;
    void waitForMoreInput(int limitMs) override;
    PortError linkError() const override;
    qint64 clockMs() const override;

    // Writes how a transaction on this port ended.
    void noteOutcome(const QString& transaction, const QString& outcome, const PortError& error);

protected:
    void wakeForStop() override;

private:
    void write(QJsonObject event) const;
    // Takes what has arrived from the wrapped port at once, so that the trace
    // tells when it arrived and not when the transaction read it.
    void takeArrived() const;
    void noteLoss() const;

    std::unique_ptr<Port> m_inner;
    std::shared_ptr<TraceLog> m_log;
    QString m_device;
    qint64 m_openedAtMs = 0;
    mutable QByteArray m_arrived;
    mutable bool m_lossNoted = false;
};

// A factory for workers (PortWorkers, DisplaySearch): serial ports that write into the trace.
std::function<std::unique_ptr<Port>()> tracingSerialPorts(std::shared_ptr<TraceLog> log);

// Writes the transaction's outcome into the trace when the port is a tracing
// one; does nothing otherwise.
void traceOutcome(Port& port, const DownloadResult& result);
void traceOutcome(Port& port, const ReadBackResult& result);
void traceOutcome(Port& port, const ProbeResult& result);

// "9600,n,8,1".
QString lineSettingsText(const LineSettings& settings);

} // namespace vez
