#pragma once

// The byte-level link to the display, and the waits built on it.

#include "LineSettings.h"
#include "PortError.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>

namespace vez {

class Port {
public:
    Port();
    virtual ~Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // Names of the serial ports that the system lists (ttyUSB0, COM12).
    virtual QStringList listedPortNames() const = 0;

    // Claims the device with these line settings; closes a port that was open.
    virtual PortError open(const QString& device, const LineSettings& settings) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Returns once the byte has left the driver: DrainTimeout when it has not
    // within the drain limit, LinkLost once the device has gone away.
    virtual PortError sendByte(std::uint8_t byte) = 0;

    // Received bytes not yet read. After the link was lost the bytes that had
    // arrived before stay readable, although the port is then closed.
    virtual int bytesWaiting() const = 0;
    virtual QByteArray readAll() = 0;

    // Blocks, without polling, until there is more input than bytesWaiting()
    // last reported (a byte that came since then ends it at once), the link
    // fails or limitMs pass. It may return early; callers check the clock
    // themselves.
    virtual void waitForMoreInput(int limitMs) = 0;

    // LinkLost once the device went away since the last open (and the port was
    // closed because of it); no failure otherwise.
    virtual PortError linkError() const { return {}; }

    // Monotonic milliseconds by which waits are timed.
    virtual qint64 clockMs() const { return m_clock.elapsed(); }

    // Asks whoever uses the port to give up: a wait for input under way ends
    // now, and every later one at once. Safe to call from any thread; there is
    // no way back.
    void requestStop();
    bool stopRequested() const { return m_stopRequested.load(); }

protected:
    // Ends a wait for input under way; called from the thread that asks to stop.
    virtual void wakeForStop() {}

private:
    QElapsedTimer m_clock;
    std::atomic<bool> m_stopRequested = false;
};

// Closes the port when it goes out of scope, whichever way an exchange ends.
class ClosesPort {
public:
    explicit ClosesPort(Port& port)
        : m_port(port) {}
    ~ClosesPort() { m_port.close(); }
    ClosesPort(const ClosesPort&) = delete;
    ClosesPort& operator=(const ClosesPort&) = delete;

private:
    Port& m_port;
};

// Returns when at least minCount bytes are waiting, or once more than limitMs
// have passed since the call, or when the port has closed (nothing more can come),
// or when a stop was asked for.
void WaitForInput(Port& port, int minCount, int limitMs);

// Waits at least ms while the application processes all its events, so the
// window keeps painting and reacting. Returns early only when the application is
// leaving its event loop.
void Delay(int ms);

} // namespace vez
