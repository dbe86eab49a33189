#include "SerialPort.h"

#include "Protocol.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSerialPortInfo>
#include <QThread>
#include <QTimer>

#include <utility>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace vez {

namespace {

QString systemLocation(const QString& device) {
#ifdef Q_OS_UNIX
    return device.startsWith(u'/') ? device : QStringLiteral("/dev/") + device;
#else
    return device;
#endif
}

PortFailure openFailure(QSerialPort::SerialPortError error, const QString& location) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return PortFailure::NotFound;
    case QSerialPort::PermissionError:
        // A port held by another program and a device node the user may not
        // open give the same error; the node's access rights tell them apart.
#ifdef Q_OS_UNIX
        return ::access(QFile::encodeName(location).constData(), R_OK | W_OK) == 0
                   ? PortFailure::Busy
                   : PortFailure::PermissionDenied;
#else
        Q_UNUSED(location);
        return PortFailure::Busy;
#endif
    case QSerialPort::UnsupportedOperationError:
        return PortFailure::UnsupportedSettings;
    default:
        return PortFailure::OpenFailed;
    }
}

} // namespace

SerialPort::SerialPort() {
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) { noteError(error); });
}

SerialPort::~SerialPort() {
    close();
}

QStringList SerialPort::listedPortNames() const {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names.append(info.portName());
    return names;
}

PortError SerialPort::open(const QString& device, const LineSettings& settings) {
    close();
    m_linkError = {};
    m_device = systemLocation(device);
    m_settings = settings;

    // Only what the settings text says is set; flow control stays off and the
    // modem lines are left alone (a pseudo-terminal refuses to have them set).
    m_port.setPortName(device);
    m_port.setBaudRate(settings.baudRate);
    m_port.setDataBits(settings.dataBits);
    m_port.setParity(settings.parity);
    m_port.setStopBits(settings.stopBits);
    if (m_port.open(QIODevice::ReadWrite))
        return {};

    PortError error;
    error.failure = openFailure(m_port.error(), m_device);
    error.device = m_device;
    error.systemReason = m_port.errorString();
    m_port.clearError();
    return error;
}

void SerialPort::close() {
    m_inputBeforeLoss.clear();
    if (m_port.isOpen())
        m_port.close();
}

bool SerialPort::isOpen() const {
    return m_port.isOpen();
}

PortError SerialPort::sendByte(std::uint8_t byte) {
    if (m_linkError.failed())
        return m_linkError;
    if (!m_port.isOpen())
        return {PortFailure::LinkLost, m_device, {}, {}, QStringLiteral("the port is not open")};

    QElapsedTimer clock;
    clock.start();
    const auto remaining = [&] {
        return protocol::DrainLimitMs - clock.elapsed();
    };
    const PortError timedOut{PortFailure::DrainTimeout, m_device, {}, {}, {}};

    const char data = static_cast<char>(byte);
    m_port.write(&data, 1);
    m_port.flush(); // hands the byte to the driver now where it has room
    while (m_port.bytesToWrite() > 0 && !m_linkError.failed()) {
        if (remaining() <= 0)
            return timedOut;
        if (!runEvents(static_cast<int>(remaining()), WakeOn::Output))
            m_port.waitForBytesWritten(static_cast<int>(remaining()));
    }

    // Then until the driver's own queue is empty: sleep about as long as the
    // queued characters take on the line, and look again.
    const qint64 bitsPerChar = bitsPerCharacter(m_settings);
    for (qint64 queued = outputQueuedInDriver(); queued > 0 && !m_linkError.failed();
         queued = outputQueuedInDriver()) {
        if (remaining() <= 0)
            return timedOut;
        const qint64 lineTimeMs =
            (queued * bitsPerChar * 1000 + m_settings.baudRate - 1) / m_settings.baudRate;
        const int sleepMs = static_cast<int>(qBound<qint64>(1, lineTimeMs, remaining()));
        if (!runEvents(sleepMs, WakeOn::DeadlineOnly))
            QThread::msleep(static_cast<unsigned long>(sleepMs));
    }

    if (m_linkError.failed()) {
        closeAfterLinkLoss();
        return m_linkError;
    }
    return {};
}

int SerialPort::bytesWaiting() const {
    if (!m_port.isOpen())
        return static_cast<int>(m_inputBeforeLoss.size());
    return static_cast<int>(m_port.bytesAvailable() + inputQueuedInDriver());
}

QByteArray SerialPort::readAll() {
    if (!m_port.isOpen())
        return std::exchange(m_inputBeforeLoss, {});
    takeInputFromDriver();
    return m_port.readAll();
}

void SerialPort::waitForMoreInput(int limitMs) {
    if (!m_port.isOpen())
        return;
    // What the driver already holds is not "more": only newer input may wake the wait.
    takeInputFromDriver();
    if (!m_linkError.failed() && !runEvents(limitMs, WakeOn::Input))
        m_port.waitForReadyRead(limitMs);
    if (m_linkError.failed())
        closeAfterLinkLoss();
}

void SerialPort::noteError(QSerialPort::SerialPortError error) {
    // Errors of an open() are that call's result. After a hang-up the driver
    // reports the same error again and again: only the first one counts.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || !m_port.isOpen() ||
        m_linkError.failed())
        return;
    m_linkError = {PortFailure::LinkLost, m_device, {}, {}, m_port.errorString()};
    if (m_activeWait)
        m_activeWait->quit();
}

void SerialPort::closeAfterLinkLoss() {
    // Closing from inside the error signal is unsafe, so it happens here,
    // after the wait's event loop has returned.
    QByteArray received = m_port.readAll();
    m_port.close();
    m_inputBeforeLoss = std::move(received);
}

// Returns false when the loop could not run because the application is
// leaving its event loops; the caller then blocks on the device instead.
bool SerialPort::runEvents(int limitMs, WakeOn wakeOn) {
    QEventLoop loop;
    bool ended = false;
    const auto end = [&] {
        ended = true;
        loop.quit();
    };
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, end);
    if (wakeOn == WakeOn::Input)
        QObject::connect(&m_port, &QSerialPort::readyRead, &loop, end);
    else if (wakeOn == WakeOn::Output)
        QObject::connect(&m_port, &QSerialPort::bytesWritten, &loop, end);

    m_activeWait = &loop;
    deadline.start(qMax(0, limitMs));
    loop.exec(QEventLoop::AllEvents);
    m_activeWait = nullptr;
    return ended || m_linkError.failed();
}

// Moves what the driver has received into the port's buffer.
void SerialPort::takeInputFromDriver() {
    while (inputQueuedInDriver() > 0 && m_port.waitForReadyRead(0)) {
    }
}

qint64 SerialPort::inputQueuedInDriver() const {
#ifdef Q_OS_UNIX
    int queued = 0;
    if (m_port.isOpen() && ::ioctl(m_port.handle(), FIONREAD, &queued) == 0)
        return queued;
#endif
    return 0;
}

qint64 SerialPort::outputQueuedInDriver() const {
#ifdef Q_OS_UNIX
    int queued = 0;
    if (m_port.isOpen() && ::ioctl(m_port.handle(), TIOCOUTQ, &queued) == 0)
        return queued;
#endif
    return 0;
}

} // namespace vez
