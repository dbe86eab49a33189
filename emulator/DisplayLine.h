#pragma once

// The serial line between the tool and the display, seen from the display's
// end of the pseudo-terminal (its master). With a rate, the line is that of a
// display listening at that rate, 8,n,1: every byte takes its time on the line
// (10 bits) in both directions, one after another, and a byte from the tool is
// heard only when the line settings in force as it crosses are the display's
// (the master sees what the tool set on its end); at any other it is noise.
// Without a rate the line takes no time and carries bytes at any settings.

#include <QByteArray>
#include <QStringList>

#include <optional>

#include <termios.h>

namespace vez::emulator {

class DisplayLine {
public:
    // Bytes kept for a tool that does not read them (a streaming device's lines).
    static constexpr qsizetype MaxUnsentBytes = 4096;

    // master is the pseudo-terminal's master end, opened non-blocking.
    DisplayLine(int master, std::optional<int> rate);

    // The terminal speed of a rate in baud; nullopt for a rate no display has.
    static std::optional<speed_t> speedOf(int rate);

    // The bytes from the tool that have crossed the line by nowMs and that the
    // display heard. Bytes heard as noise are told in the log. displayMidway:
    // the display is in the middle of a request, waiting for more of it.
    QByteArray receive(double nowMs, bool displayMidway);
    // Puts the display's bytes on the line after those still on their way, and
    // hands the tool those that have crossed by nowMs. What nobody reads is
    // lost beyond MaxUnsentBytes, as on a real line, rather than kept without end.
    void send(const QByteArray& bytes, double nowMs);

    // When the next byte on its way will have crossed; nullopt when none is.
    std::optional<double> nextCrossingMs() const;
    // What to wait for on the master: input while the line is free to carry
    // the tool's next byte, room while a byte of ours waits for the tool.
    short awaitedEvents() const;

    QStringList takeLog();
    // Every byte the tool sent, heard or not, those still on their way included.
    qint64 receivedInAll() const { return m_receivedInAll + waitingFromTool(); }

private:
    // The line's settings as the display sees them.
    struct LineLook {
        bool heard = true; // the display's own settings: it hears the bytes
        int baud = 0;
        bool eightNOne = true;
    };

    // How soon after the line's last byte the tool's bytes count as following it.
    static constexpr double FollowOnMs = 200;

    bool paced() const { return m_characterMs > 0; }
    LineLook lookAtTheLine() const;
    LineLook startIncoming(double nowMs, const LineLook& before, bool displayMidway);
    void endNoise();
    qsizetype waitingFromTool() const;
    void sendAtOnce();

    int m_master;
    std::optional<int> m_rate;
    double m_characterMs = 0;
    // When the byte from the tool, and the byte to it, now on the line will have crossed.
    std::optional<double> m_incomingDoneMs;
    std::optional<double> m_outgoingDoneMs;
    // When the last byte in either direction crossed.
    std::optional<double> m_lastCrossingMs;
    QByteArray m_unsent;
    bool m_awaitRoom = false;
    qint64 m_receivedInAll = 0;
    std::optional<LineLook> m_lastLook;
    // Bytes heard as noise since the display last heard a byte, and the line then.
    int m_noiseBytes = 0;
    LineLook m_noise;
    QStringList m_log;
};

} // namespace vez::emulator
