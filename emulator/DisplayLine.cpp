#include "DisplayLine.h"

#include <algorithm>
#include <utility>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vez::emulator {

namespace {

constexpr std::pair<int, speed_t> Speeds[] = {{1200, B1200},   {2400, B2400},    {4800, B4800},
                                              {9600, B9600},   {19200, B19200},  {38400, B38400},
                                              {57600, B57600}, {115200, B115200}};

constexpr double BitsPerByte = 10; // start bit, 8 data bits, stop bit

int baudOf(speed_t speed) {
    for (const auto& [baud, constant] : Speeds) {
        if (constant == speed)
            return baud;
    }
    return 0;
}

} // namespace

DisplayLine::DisplayLine(int master, std::optional<int> rate)
    : m_master(master)
    , m_rate(rate)
    , m_characterMs(rate ? BitsPerByte * 1000.0 / *rate : 0) {}

std::optional<speed_t> DisplayLine::speedOf(int rate) {
    for (const auto& [baud, speed] : Speeds) {
        if (baud == rate)
            return speed;
    }
    return std::nullopt;
}

QByteArray DisplayLine::receive(double nowMs, bool displayMidway) {
    if (!paced()) {
        QByteArray heard;
        char buffer[4096];
        ssize_t received = 0;
        while ((received = ::read(m_master, buffer, sizeof buffer)) > 0) {
            m_receivedInAll += received;
            heard.append(buffer, received);
        }
        return heard;
    }

    // One byte at a time, each read off the terminal once its time on the
    // line is over: what the tool leaves there when it closes the port is
    // judged by the settings in force then, as a display hears it. A byte is
    // judged by the settings the emulator saw when it last woke before the
    // byte crossed (it wakes every byte's time while bytes come), so that its
    // own delays on a busy computer never count against the tool.
    const LineLook before = m_lastLook.value_or(lookAtTheLine());
    m_lastLook = lookAtTheLine();
    LineLook judged = before;
    QByteArray heard;
    for (;;) {
        if (!m_incomingDoneMs) {
            if (waitingFromTool() == 0) {
                endNoise();
                return heard;
            }
            judged = startIncoming(nowMs, before, displayMidway);
        }
        if (*m_incomingDoneMs > nowMs)
            return heard;
        const double crossedMs = *std::exchange(m_incomingDoneMs, std::nullopt);
        m_lastCrossingMs = crossedMs;
        char byte = 0;
        if (::read(m_master, &byte, 1) != 1)
            return heard; // nothing after all; the line is free again
        ++m_receivedInAll;
        if (judged.heard) {
            endNoise();
            heard.append(byte);
        } else {
            ++m_noiseBytes;
            m_noise = judged;
        }
        // The next byte that is waiting follows right behind.
        if (waitingFromTool() > 0)
            m_incomingDoneMs = crossedMs + m_characterMs;
    }
}

// Bytes from the tool on a free line; returns the settings they are heard at.
// A pseudo-terminal hands bytes over when the system gets round to it, on a
// busy computer tens of milliseconds late. Bytes that go on with a request the
// display has begun to receive, soon after the line's last byte, are taken to
// have followed that byte at once, as a tool sends them that waits for the
// display or is in the middle of sending, and are heard at the settings
// before: also when these have changed since, as the tool's port may have
// closed and its earlier settings come back while these bytes were on their
// way. Any others came now, at the settings the line has now.
DisplayLine::LineLook DisplayLine::startIncoming(double nowMs, const LineLook& before,
                                                 bool displayMidway) {
    m_lastLook = lookAtTheLine();
    const bool followOn = displayMidway && before.heard && m_lastCrossingMs &&
                          nowMs - *m_lastCrossingMs <= FollowOnMs;
    m_incomingDoneMs = (followOn ? *m_lastCrossingMs : nowMs) + m_characterMs;
    return followOn ? before : *m_lastLook;
}

void DisplayLine::send(const QByteArray& bytes, double nowMs) {
    m_unsent.append(bytes);
    if (m_unsent.size() > MaxUnsentBytes) {
        m_unsent.remove(0, m_unsent.size() - MaxUnsentBytes);
        m_outgoingDoneMs.reset();
        m_awaitRoom = false;
    }
    if (!paced()) {
        sendAtOnce();
        return;
    }
    while (!m_unsent.isEmpty()) {
        if (!m_outgoingDoneMs)
            m_outgoingDoneMs = nowMs + m_characterMs;
        if (*m_outgoingDoneMs > nowMs)
            return;
        // A byte that has crossed waits while the tool has no room for it.
        m_awaitRoom = ::write(m_master, m_unsent.constData(), 1) != 1;
        if (m_awaitRoom)
            return;
        m_unsent.remove(0, 1);
        const double crossedMs = *std::exchange(m_outgoingDoneMs, std::nullopt);
        m_lastCrossingMs = std::max(m_lastCrossingMs.value_or(crossedMs), crossedMs);
        if (!m_unsent.isEmpty())
            m_outgoingDoneMs = crossedMs + m_characterMs;
    }
}

void DisplayLine::sendAtOnce() {
    while (!m_unsent.isEmpty()) {
        const ssize_t written = ::write(m_master, m_unsent.constData(), size_t(m_unsent.size()));
        m_awaitRoom = written <= 0;
        if (m_awaitRoom)
            return; // the tool is not reading; the rest goes when the line has room
        m_unsent.remove(0, written);
    }
}

std::optional<double> DisplayLine::nextCrossingMs() const {
    std::optional<double> next = m_incomingDoneMs;
    if (m_outgoingDoneMs && !m_awaitRoom)
        next = std::min(next.value_or(*m_outgoingDoneMs), *m_outgoingDoneMs);
    return next;
}

short DisplayLine::awaitedEvents() const {
    short events = m_awaitRoom ? POLLOUT : 0;
    if (!m_incomingDoneMs)
        events |= POLLIN;
    return events;
}

QStringList DisplayLine::takeLog() {
    return std::exchange(m_log, {});
}

DisplayLine::LineLook DisplayLine::lookAtTheLine() const {
    termios line{};
    if (::tcgetattr(m_master, &line) != 0)
        return {};
    const speed_t speed = ::cfgetospeed(&line);
    const bool eightNOne =
        (line.c_cflag & CSIZE) == CS8 && !(line.c_cflag & PARENB) && !(line.c_cflag & CSTOPB);
    return {speed == *speedOf(*m_rate) && eightNOne, baudOf(speed), eightNOne};
}

void DisplayLine::endNoise() {
    if (m_noiseBytes == 0)
        return;
    m_log.append(QStringLiteral("heard %1 bytes on a line set to %2 baud%3: noise to a display at "
                                "%4,n,8,1, no answer")
                     .arg(std::exchange(m_noiseBytes, 0))
                     .arg(m_noise.baud)
                     .arg(m_noise.eightNOne ? QString() : QStringLiteral(" and other than 8,n,1"))
                     .arg(*m_rate));
}

qsizetype DisplayLine::waitingFromTool() const {
    int waiting = 0;
    return ::ioctl(m_master, FIONREAD, &waiting) == 0 ? waiting : 0;
}

} // namespace vez::emulator
