#include "SerialPort.h"

#include "DetectedPorts.h"
#include "PortClearance.h"
#include "PortDoctor.h"
#include "Protocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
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

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SerialPort)
};

QString systemLocation(const QString& device) {
#ifdef Q_OS_UNIX
    return device.startsWith(u'/') ? device : QStringLiteral("/dev/") + device;
#else
    return device;
#endif
}

// A stable name (/dev/serial/by-id/...) is opened as the device node it leads
// to: the lock file is named after what is opened, and other programs lock
// the node, so only then do two programs see each other.
QString deviceNode(const QString& device) {
#ifdef Q_OS_UNIX
    const QFileInfo info(systemLocation(device));
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        return info.canonicalFilePath();
#endif
    return device;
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

SerialPort::SerialPort()
    : SerialPort([](PortFailure failure, const QString& device) {
        return examinePortFailure(failure, device);
    }) {}

SerialPort::SerialPort(FailureExaminer examiner, OpenCheck checkBeforeOpen)
    : m_examineFailure(std::move(examiner))
    , m_checkBeforeOpen(std::move(checkBeforeOpen)) {
    if (!m_checkBeforeOpen)
        m_checkBeforeOpen = [](const QString& device) {
            return clearForOpening(device);
        };
    m_lineClock.start();
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) { noteError(error); });
}

SerialPort::~SerialPort() {
    close();
}

QStringList SerialPort::listedPortNames() const {
    QStringList names;
    for (const SystemSerialPort& listed : systemSerialPorts())
        names.append(listed.portName);
    return names;
}

PortError SerialPort::open(const QString& device, const LineSettings& settings) {
    close();
    m_state = State::Closed;
    m_lossReason.clear();
    m_device = systemLocation(device);
    m_settings = settings;
    // Qt Serial Port reads an existing lock file before it opens the device,
    // and would write into a port that another program uses without one.
    if (PortError refused = m_checkBeforeOpen(m_device); refused.failed()) {
        refused.device = m_device;
        return refused;
    }

    // Only what the settings text says is set; flow control stays off and the
    // modem lines are left alone (a pseudo-terminal refuses to have them set).
    m_port.setPortName(deviceNode(device));
    m_port.setBaudRate(settings.baudRate);
    m_port.setDataBits(settings.dataBits);
    m_port.setParity(settings.parity);
    m_port.setStopBits(settings.stopBits);
    if (m_port.open(QIODevice::ReadWrite)) {
        m_state = State::Open;
        return {};
    }

    PortError error;
    error.failure = openFailure(m_port.error(), m_device);
    error.device = m_device;
    error.systemReason = m_port.errorString();
    m_port.clearError();
    if (m_examineFailure)
        error.findings = m_examineFailure(error.failure, m_device);
    return error;
}

void SerialPort::close() {
    m_received.clear();
    m_inputToldOf = 0;
    if (m_port.isOpen()) {
        awaitBytesOnTheLine();
        m_port.close();
    }
    if (m_state == State::Open)
        m_state = State::Closed; // a lost link stays reported until the next open
}

bool SerialPort::isOpen() const {
    return m_port.isOpen();
}

PortError SerialPort::linkError() const {
    if (m_state != State::Lost)
        return {};
    return {PortFailure::LinkLost, m_device, {}, {}, m_lossReason};
}

PortError SerialPort::sendByte(std::uint8_t byte) {
    if (m_state == State::Lost)
        return linkError();
    if (!m_port.isOpen()) {
        //: Stands in for the serial driver's own words about a failure, where the driver
        //: gave none: a byte was to be sent on a port that is not open.
        const QString reason = Text::tr("the port is not open");
        return {PortFailure::LinkLost, m_device, {}, {}, reason};
    }

    const char data = static_cast<char>(byte);
    m_port.write(&data, 1);
    m_port.flush(); // hands the byte to the driver now where it has room

    // The byte has left once neither Qt's buffer nor the driver's queue holds
    // anything. Qt's buffer reports its progress; the driver's queue is looked
    // at again after about the time its characters take on the line.
    const QDeadlineTimer deadline(protocol::DrainLimitMs, Qt::PreciseTimer);
    while (m_state != State::Lost) {
        const qint64 queued = m_port.bytesToWrite() + outputInDriver();
        if (queued == 0) {
            noteByteHandedOver();
            return {};
        }
        if (deadline.hasExpired())
            return {PortFailure::DrainTimeout, m_device, {}, {}, {}};
        waitFor(Awaited::Output,
                qMin(lineTimeMs(queued, m_settings), int(deadline.remainingTime())));
    }
    closeIfLost();
    return linkError();
}

int SerialPort::bytesWaiting() const {
    qint64 waiting = m_received.size();
    if (m_port.isOpen())
        waiting += m_port.bytesAvailable() + inputInDriver();
    m_inputToldOf = waiting;
    return static_cast<int>(waiting);
}

QByteArray SerialPort::readAll() {
    takeInput();
    m_inputToldOf = 0;
    return std::exchange(m_received, {});
}

void SerialPort::waitForMoreInput(int limitMs) {
    if (!m_port.isOpen())
        return;
    // "More" is more than the caller has been told of. A byte that came after
    // it last looked ends the wait at once, although it came before the wait
    // began: waiting for input newer still would sit out the whole limit while
    // the display waits for our next byte.
    takeInput();
    if (m_state == State::Open && m_received.size() <= m_inputToldOf)
        waitFor(Awaited::Input, limitMs);
    closeIfLost();
}

void SerialPort::noteByteHandedOver() {
    const qint64 characterNs =
        qint64(bitsPerCharacter(m_settings)) * 1'000'000'000 / qMax<qint64>(1, m_settings.baudRate);
    m_lineBusyUntilNs = qMax(m_lineBusyUntilNs, m_lineClock.nsecsElapsed()) + characterNs;
}

// Closing the port restores the line settings it had before we opened it (Qt 6
// offers no way to leave them), and opening it again may set other ones;
// either takes effect at once. A byte that the driver has let go of may still
// be in a UART's or a USB adapter's own buffer, which no call reports (the
// driver's queue is empty already, so draining it adds nothing; on a
// pseudo-terminal the reader may not have taken it either): it would leave at
// the new rate, garbled. No line carries bytes faster than its rate, so every
// byte handed over has crossed once the line time of all that went before it
// has passed, and a margin for a device that passes bytes on late.
void SerialPort::awaitBytesOnTheLine() {
    if (m_state != State::Open)
        return; // the device is gone: nothing crosses any more
    const auto leftNs = [this] {
        return m_lineBusyUntilNs + qint64(LineMarginMs) * 1'000'000 - m_lineClock.nsecsElapsed();
    };
    if (leftNs() <= 0)
        return;
    Delay(static_cast<int>((leftNs() + 999'999) / 1'000'000));
    // Delay ends early only while the application leaves its event loop.
    if (const qint64 still = leftNs(); still > 0)
        QThread::usleep(static_cast<unsigned long>((still + 999) / 1000));
}

void SerialPort::noteError(QSerialPort::SerialPortError error) {
    // Errors of an open() are that call's result. After a hang-up the driver
    // reports the same error again and again: only the first one counts.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError ||
        m_state != State::Open || !m_port.isOpen())
        return;
    m_state = State::Lost;
    m_lossReason = m_port.errorString();
    if (m_activeWait)
        m_activeWait->quit();
}

void SerialPort::closeIfLost() {
    // Closing from inside the error signal is unsafe, so it happens here, once
    // the wait has returned. The device is not read again after a hang-up:
    // what Qt had already read stays readable.
    if (m_state != State::Lost || !m_port.isOpen())
        return;
    m_received += m_port.readAll();
    m_port.close();
}

void SerialPort::wakeForStop() {
    // Runs in the port's own thread, inside its wait. A byte being sent is
    // left to drain: only waits for input end early.
    QMetaObject::invokeMethod(
        &m_port,
        [this] {
            if (m_activeWait && m_activeWaitFor == Awaited::Input)
                m_activeWait->quit();
        },
        Qt::QueuedConnection);
}

void SerialPort::waitFor(Awaited awaited, int limitMs) {
    if (awaited == Awaited::Input && stopRequested())
        return;
    limitMs = qMax(0, limitMs);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (awaited == Awaited::Input)
        QObject::connect(&m_port, &QSerialPort::readyRead, &loop, &QEventLoop::quit);
    else
        QObject::connect(&m_port, &QSerialPort::bytesWritten, &loop, &QEventLoop::quit);

    m_activeWait = &loop;
    m_activeWaitFor = awaited;
    deadline.start(limitMs);
    const bool ran = loop.exec(QEventLoop::AllEvents) == 0;
    m_activeWait = nullptr;
    if (ran || m_state == State::Lost)
        return;

    // No event loop can run while the application is leaving its own: block
    // on the device instead.
    if (awaited == Awaited::Input)
        m_port.waitForReadyRead(limitMs);
    else if (m_port.bytesToWrite() > 0)
        m_port.waitForBytesWritten(limitMs);
    else
        QThread::msleep(static_cast<unsigned long>(limitMs));
}

// Moves everything received so far, the driver's queue included, into m_received.
void SerialPort::takeInput() {
    if (m_port.isOpen() && m_state == State::Open) {
        while (inputInDriver() > 0 && m_port.waitForReadyRead(0)) {
        }
    }
    // A closed QSerialPort has nothing to read and answers with a warning on
    // standard error.
    if (m_port.isOpen())
        m_received += m_port.readAll();
}

qint64 SerialPort::inputInDriver() const {
#ifdef Q_OS_UNIX
    int queued = 0;
    if (m_port.isOpen() && ::ioctl(m_port.handle(), FIONREAD, &queued) == 0)
        return queued;
#endif
    return 0;
}

qint64 SerialPort::outputInDriver() const {
#ifdef Q_OS_UNIX
    int queued = 0;
    if (m_port.isOpen() && ::ioctl(m_port.handle(), TIOCOUTQ, &queued) == 0)
        return queued;
#endif
    return 0;
}

} // namespace vez
