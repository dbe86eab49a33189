#pragma once

// The link on a real serial device (or a pseudo-terminal) through QSerialPort.

#include "Port.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSerialPort>

#include <functional>

class QEventLoop;

namespace vez {

// Every wait runs a local event loop, so the window keeps painting; it wakes on
// the signal it waits for, on a port error or at its deadline, and costs no CPU
// meanwhile. The first error while open is taken as the loss of the link: the
// port is closed at once and that one error is reported. Closing waits until
// the bytes sent may have crossed the line, as the port's earlier line
// settings come back then.
class SerialPort final : public Port {
public:
    // Works out why a device would not open; the real system's port doctor by default.
    using FailureExaminer = std::function<PortFindings(PortFailure, const QString& device)>;
    // Looks at the device before it is opened (is it a serial line, can its
    // lock file be read safely, does another program use it) and says why it
    // must not be opened; clearForOpening on the real system by default.
    using OpenCheck = std::function<PortError(const QString& device)>;

    SerialPort();
    explicit SerialPort(FailureExaminer examiner, OpenCheck checkBeforeOpen = {});
    ~SerialPort() override;

    QStringList listedPortNames() const override;
    PortError open(const QString& device, const LineSettings& settings) override;
    void close() override;
    bool isOpen() const override;
    PortError sendByte(std::uint8_t byte) override;
    int bytesWaiting() const override;
    QByteArray readAll() override;
    void waitForMoreInput(int limitMs) override;
    PortError linkError() const override;

protected:
    void wakeForStop() override;

private:
    enum class State {
        Closed,
        Open,
        Lost, // the link failed; the port is closed, or closes as soon as the wait returns
    };

    // Input: new bytes have arrived. Output: Qt handed bytes to the driver.
    enum class Awaited { Input, Output };

    // Keeps count of when the bytes handed to the driver will have crossed the line.
    void noteByteHandedOver();
    // Waits until every byte sent may have crossed the line, before the line's settings change.
    void awaitBytesOnTheLine();
    void noteError(QSerialPort::SerialPortError error);
    void closeIfLost();
    // Runs events until what is awaited happens, an error ends the link or limitMs pass.
    void waitFor(Awaited awaited, int limitMs);
    void takeInput();
    qint64 inputInDriver() const;
    qint64 outputInDriver() const;

    // Beyond the line time: what a USB adapter, or a serial port over a network
    // or Bluetooth, may add before its last byte is on the line.
    static constexpr int LineMarginMs = 5;

    QSerialPort m_port;
    FailureExaminer m_examineFailure;
    OpenCheck m_checkBeforeOpen;
    State m_state = State::Closed;
    QString m_device;
    LineSettings m_settings;
    QString m_lossReason;
    // Every byte read from the device and not yet handed on; what had arrived
    // before a hang-up stays here after the port has closed.
    QByteArray m_received;
    // How many received bytes bytesWaiting() last reported (readAll() hands
    // them all over); every byte beyond these is new to the caller.
    mutable qint64 m_inputToldOf = 0;
    // When the last byte handed to the driver will have crossed the line, on m_lineClock.
    QElapsedTimer m_lineClock;
    qint64 m_lineBusyUntilNs = 0;
    QEventLoop* m_activeWait = nullptr;
    Awaited m_activeWaitFor = Awaited::Input;
};

} // namespace vez
