#pragma once

// The link on a real serial device (or a pseudo-terminal) through QSerialPort.

#include "Port.h"

#include <QSerialPort>

class QEventLoop;

namespace vez {

// Every wait runs a local event loop that processes all events, so the window
// keeps painting; it wakes on input, on a port error or at its deadline, and
// costs no CPU meanwhile. The first error while open is taken as the loss of
// the link: the port is closed at once and that one error is reported.
class SerialPort final : public Port {
public:
    SerialPort();
    ~SerialPort() override;

    QStringList listedPortNames() const override;
    PortError open(const QString& device, const LineSettings& settings) override;
    void close() override;
    bool isOpen() const override;
    PortError sendByte(std::uint8_t byte) override;
    int bytesWaiting() const override;
    QByteArray readAll() override;
    void waitForMoreInput(int limitMs) override;
    PortError linkError() const override { return m_linkError; }

private:
    enum class WakeOn { Input, Output, DeadlineOnly };

    void noteError(QSerialPort::SerialPortError error);
    void closeAfterLinkLoss();
    bool runEvents(int limitMs, WakeOn wakeOn);
    void takeInputFromDriver();
    qint64 inputQueuedInDriver() const;
    qint64 outputQueuedInDriver() const;

    QSerialPort m_port;
    QString m_device;
    LineSettings m_settings;
    PortError m_linkError;
    QByteArray m_inputBeforeLoss;
    QEventLoop* m_activeWait = nullptr;
};

} // namespace vez
