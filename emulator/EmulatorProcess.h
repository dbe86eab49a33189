#pragma once

// The display emulator as a child process, for the tests and the benchmark: its
// first output line is the path of its pseudo-terminal, the rest is its log,
// one line per transaction.

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

#ifdef Q_OS_LINUX
#include <csignal>

#include <sys/prctl.h>
#endif

class EmulatorProcess {
public:
    explicit EmulatorProcess(const QString& program, const QStringList& arguments = {}) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef Q_OS_LINUX
        // Ends with us even when we die without stopping it (a crashed test).
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
        m_process.start(program, arguments);
        if (waitForLines(1, QDeadlineTimer(5000)))
            m_device = m_lines.takeFirst();
    }
    ~EmulatorProcess() {
        stop();
    }
    EmulatorProcess(const EmulatorProcess&) = delete;
    EmulatorProcess& operator=(const EmulatorProcess&) = delete;

    // Empty when the emulator did not start.
    QString device() const {
        return m_device;
    }

    QStringList log() {
        takeLines();
        return m_lines;
    }

    // Whether a log line containing text arrived within the time.
    bool waitForLog(const QString& text, int timeoutMs = 3000) {
        const QDeadlineTimer deadline(timeoutMs);
        for (int seen = 0;; ++seen) {
            if (!waitForLines(seen + 1, deadline))
                return false;
            if (m_lines.at(seen).contains(text))
                return true;
        }
    }

    // The first log line at or after index `from` that contains text, waited
    // for up to timeoutMs; `from` moves past it. Empty when none came.
    QString nextLog(const QString& text, qsizetype& from, int timeoutMs = 3000) {
        const QDeadlineTimer deadline(timeoutMs);
        while (waitForLines(static_cast<int>(from) + 1, deadline)) {
            const QString line = m_lines.at(from++);
            if (line.contains(text))
                return line;
        }
        return {};
    }

    bool waitForExit(int timeoutMs) {
        return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
    }

    // Stops the emulator and returns how many bytes it received in all, every
    // byte of an unfinished request included; -1 when it did not say.
    qint64 stopAndCountReceived() {
        stop();
        takeLines();
        const QString prefix = QStringLiteral("ended: ");
        for (const QString& line : m_lines) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size()).section(u' ', 0, 0).toLongLong();
        }
        return -1;
    }

    void stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }

private:
    void takeLines() {
        while (m_process.canReadLine())
            m_lines.append(QString::fromLocal8Bit(m_process.readLine()).trimmed());
    }

    bool waitForLines(int count, QDeadlineTimer deadline) {
        for (;;) {
            takeLines();
            if (m_lines.size() >= count)
                return true;
            if (deadline.hasExpired() ||
                !m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                return false;
        }
    }

    QProcess m_process;
    QString m_device;
    QStringList m_lines;
};
