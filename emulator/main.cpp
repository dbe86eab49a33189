// The display on a pseudo-terminal, for trying the tool and for its tests
// without a display. Prints the path of the terminal's device end on its first
// line, then one line per transaction.

#include "Display.h"
#include "FactoryRecord.h"
#include "TraceReplay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

using namespace vez;
using namespace vez::emulator;

namespace {

int signalPipe[2] = {-1, -1};

// Bytes kept for a tool that does not read them (a streaming device's lines).
constexpr qsizetype MaxUnsentBytes = 4096;

extern "C" void onStopSignal(int) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void printLine(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "vez470-emulator: %s\n", qPrintable(what));
    std::exit(EXIT_FAILURE);
}

QString systemError(const char* call) {
    return QStringLiteral("%1: %2").arg(QLatin1String(call),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

struct PseudoTerminal {
    int master = -1;
    int device = -1; // kept open by us, so the line stays up while the tool has it closed
    QString devicePath;
};

PseudoTerminal openPseudoTerminal() {
    PseudoTerminal terminal;
    terminal.master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal.master < 0)
        fail(systemError("posix_openpt"));
    if (::grantpt(terminal.master) != 0 || ::unlockpt(terminal.master) != 0)
        fail(systemError("grantpt/unlockpt"));
    const char* name = ::ptsname(terminal.master);
    if (!name)
        fail(systemError("ptsname"));
    terminal.devicePath = QString::fromLocal8Bit(name);
    terminal.device = ::open(name, O_RDWR | O_NOCTTY);
    if (terminal.device < 0)
        fail(systemError("open"));

    // Raw, no echo, until the tool sets its own line settings.
    termios settings{};
    ::tcgetattr(terminal.device, &settings);
    ::cfmakeraw(&settings);
    ::tcsetattr(terminal.device, TCSANOW, &settings);
    ::fcntl(terminal.master, F_SETFL, ::fcntl(terminal.master, F_GETFL) | O_NONBLOCK);
    return terminal;
}

Record loadRecord(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.exists())
        return factoryRecord();
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (bytes.size() != layout::RecordLength) {
        std::fprintf(stderr,
                     "vez470-emulator: %s holds %lld bytes, not %d; starting from the factory "
                     "record\n",
                     qPrintable(path), static_cast<long long>(bytes.size()), layout::RecordLength);
        return factoryRecord();
    }
    Record record{};
    std::copy_n(bytes.constBegin(), layout::RecordLength, record.begin());
    return record;
}

void saveRecord(const QString& path, const Record& record) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(record.data()), layout::RecordLength) !=
            layout::RecordLength ||
        !file.commit())
        std::fprintf(stderr, "vez470-emulator: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
}

// The line as a display of a given rate hears it: only the line settings the
// tool set on the terminal (which its master end sees) that match the
// display's own carry bytes; on any other the display hears noise. Its own
// bytes take their time on the line (10 bits each).
class DisplayLine {
public:
    explicit DisplayLine(std::optional<int> rate = std::nullopt)
        : m_rate(rate) {}

    static std::optional<speed_t> speedOf(int rate) {
        for (const auto& [baud, speed] : Speeds) {
            if (baud == rate)
                return speed;
        }
        return std::nullopt;
    }

    // Empty when the display hears the bytes; otherwise the log line of the noise.
    QString noiseNote(int master, qsizetype bytes) const {
        if (!m_rate)
            return {};
        termios line{};
        if (::tcgetattr(master, &line) != 0)
            return {};
        const speed_t speed = ::cfgetospeed(&line);
        const bool eightNOne =
            (line.c_cflag & CSIZE) == CS8 && !(line.c_cflag & PARENB) && !(line.c_cflag & CSTOPB);
        if (speed == *speedOf(*m_rate) && eightNOne)
            return {};
        int baud = 0;
        for (const auto& [known, constant] : Speeds) {
            if (constant == speed)
                baud = known;
        }
        return QStringLiteral("heard %1 bytes on a line set to %2 baud%3: noise to a display at "
                              "%4,n,8,1, no answer")
            .arg(bytes)
            .arg(baud)
            .arg(eightNOne ? QString() : QStringLiteral(" and other than 8,n,1"))
            .arg(*m_rate);
    }

    // How many of the waiting bytes have crossed the line by now.
    qsizetype crossed(qsizetype waiting, qint64 nowMs) {
        if (!m_rate || waiting == 0) {
            m_nextDoneMs = -1;
            return waiting;
        }
        const double characterMs = 10000.0 / *m_rate;
        if (m_nextDoneMs < 0)
            m_nextDoneMs = double(nowMs) + characterMs;
        qsizetype count = 0;
        while (count < waiting && m_nextDoneMs <= double(nowMs)) {
            ++count;
            m_nextDoneMs += characterMs;
        }
        return count;
    }

    // When the next waiting byte will have crossed; now when the line takes no time.
    qint64 nextCrossingMs(qint64 nowMs) const {
        return m_rate && m_nextDoneMs >= 0 ? qint64(std::ceil(m_nextDoneMs)) : nowMs;
    }

private:
    static constexpr std::pair<int, speed_t> Speeds[] = {
        {1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
        {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};

    std::optional<int> m_rate;
    double m_nextDoneMs = -1;
};

int intOption(const QCommandLineParser& parser, const QString& name, int lowest) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < lowest)
        fail(QStringLiteral("--%1 wants a whole number of at least %2").arg(name).arg(lowest));
    return value;
}

DisplayOptions parseOptions(QCommandLineParser& parser, const QCoreApplication& app,
                            QString& recordPath, std::optional<int>& rate) {
    parser.setApplicationDescription(
        "Behaves as a VEZ-470 display on a pseudo-terminal. The first line of output is the "
        "path of the terminal's device end: type it into the tool's Com Port Select box. Then "
        "one line per transaction.\n\n"
        "--hangup-after N counts the bytes of one transaction in both directions from the "
        "request's first byte (27) on: a download is 2 request bytes, 8 date digits, the "
        "answer (and its extra bytes), then 170 and 126 record bytes; a read-back is 2 request "
        "bytes, then the reply. The line is closed right after the N-th byte (a received N-th "
        "byte is not acted on), and the emulator ends.\n\n"
        "--rate R makes it a display that listens at R baud, 8 data bits, no parity, 1 stop bit: "
        "it answers only while the tool has set the terminal to these line settings, and takes "
        "what comes at any other as noise, answering nothing, as a display on a line of the "
        "wrong rate does. Its answers then take their time on the line, 10 bits a byte. Without "
        "--rate it answers at any line settings, at once.\n\n"
        "--other-device KIND stands in for a device that is no display: 'reply' answers "
        "each two bytes it receives with \"\\r\\nERROR\\r\\n\", as a modem answers a command; "
        "'stream' sends the "
        "line \"ST,GS,+  0.000kg\\r\\n\" every 20 ms without end, as a scale does, and keeps "
        "at most 4096 bytes that nobody reads; 'records:MS' sends a whole read-back reply (170 "
        "and its record) every MS milliseconds without being asked.\n\n"
        "--replay FILE answers as the display of a trace did (the JSON lines that vez470 "
        "--trace FILE or vez470-setup --trace FILE writes): once the tool has sent as many bytes "
        "as it had sent before each chunk the traced display sent, it sends that chunk, as long "
        "after the tool's last byte as it came in the trace, and it hangs up where the traced "
        "line was lost. A handshake answer that was right for the traced date is given right "
        "for the date the tool sends. It takes no other option that changes how the display "
        "answers.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"date", "Answer the handshake for this date (YYYY-MM-DD) instead of today's.", "DATE"},
        {"record", "Load the record from FILE (126 bytes) and store downloads there.", "FILE"},
        {"silent", "Answer neither request."},
        {"wrong-answer", "Answer the handshake with the right value plus one."},
        {"answer", "Answer the handshake with the byte N.", "N"},
        {"short", "Leave the last N bytes off the read-back reply.", "N"},
        {"wrong-marker", "Start the read-back reply with 171 instead of 170."},
        {"extra", "Send N bytes of 0xFF after each answer and reply.", "N"},
        {"delay", "Wait MS milliseconds before each answer and reply.", "MS"},
        {"hangup-after", "Close the line after N bytes of a transaction (see above).", "N"},
        {"store-changed",
         "Store each download with the byte at file offset N (0 to 125) one higher than sent.",
         "N"},
        {"rate", "Listen only at R baud, 8,n,1, and answer at that pace (see above).", "R"},
        {"other-device",
         "Be no display but a device of KIND: reply, stream or records:MS (see above).", "KIND"},
        {"replay", "Answer as the display traced in FILE (vez470 --trace) did (see above).",
         "FILE"},
        {"replay-device",
         "With --replay, play the events of DEVICE (by default the trace's first device).",
         "DEVICE"},
    });
    parser.process(app);

    DisplayOptions options;
    if (parser.isSet("date")) {
        options.date = QDate::fromString(parser.value("date"), Qt::ISODate);
        if (!options.date->isValid())
            fail(QStringLiteral("--date wants YYYY-MM-DD"));
    }
    recordPath = parser.value("record");
    options.silent = parser.isSet("silent");
    options.wrongAnswer = parser.isSet("wrong-answer");
    if (parser.isSet("answer")) {
        options.answer = intOption(parser, "answer", 0);
        if (*options.answer > 255)
            fail(QStringLiteral("--answer wants a byte, 0 to 255"));
    }
    if (parser.isSet("short"))
        options.shortBy = intOption(parser, "short", 0);
    options.wrongMarker = parser.isSet("wrong-marker");
    if (parser.isSet("extra"))
        options.extra = intOption(parser, "extra", 0);
    if (parser.isSet("delay"))
        options.delayMs = intOption(parser, "delay", 0);
    if (parser.isSet("hangup-after"))
        options.hangUpAfter = intOption(parser, "hangup-after", 1);
    if (parser.isSet("store-changed")) {
        options.storeChangedOffset = intOption(parser, "store-changed", 0);
        if (*options.storeChangedOffset >= layout::RecordLength)
            fail(QStringLiteral("--store-changed wants a file offset, 0 to %1")
                     .arg(layout::RecordLength - 1));
    }
    if (parser.isSet("rate")) {
        rate = intOption(parser, "rate", 1);
        if (!DisplayLine::speedOf(*rate))
            fail(QStringLiteral("--rate wants one of 1200, 2400, 4800, 9600, 19200, 38400, "
                                "57600 and 115200"));
    }
    if (parser.isSet("other-device")) {
        const QString kind = parser.value("other-device");
        if (kind == QLatin1String("reply")) {
            options.otherDevice = DisplayOptions::OtherDevice::Reply;
        } else if (kind == QLatin1String("stream")) {
            options.otherDevice = DisplayOptions::OtherDevice::Stream;
        } else if (kind.startsWith(QLatin1String("records:"))) {
            bool ok = false;
            options.recordIntervalMs = kind.sliced(8).toInt(&ok);
            if (!ok || options.recordIntervalMs < 1)
                fail(
                    QStringLiteral("--other-device records:MS wants a whole number of at least 1"));
            options.otherDevice = DisplayOptions::OtherDevice::Records;
        } else {
            fail(QStringLiteral("--other-device wants reply, stream or records:MS"));
        }
    }
    return options;
}

// The display of a trace, instead of one that follows the options.
std::unique_ptr<LineResponder> replayOf(const QCommandLineParser& parser) {
    for (const char* behaviour :
         {"date", "record", "silent", "wrong-answer", "answer", "short", "wrong-marker", "extra",
          "delay", "hangup-after", "store-changed", "other-device"}) {
        if (parser.isSet(QLatin1String(behaviour)))
            fail(QStringLiteral("--replay answers as the trace did; it takes no --%1")
                     .arg(QLatin1String(behaviour)));
    }
    const QString path = parser.value("replay");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    auto loaded = TraceReplay::load(file.readAll(), parser.value("replay-device"));
    if (const QString* error = std::get_if<QString>(&loaded))
        fail(QStringLiteral("cannot replay %1: %2").arg(path, *error));
    auto replay = std::move(std::get<std::unique_ptr<TraceReplay>>(loaded));
    if (!replay->otherDevices().isEmpty())
        std::fprintf(stderr,
                     "vez470-emulator: replaying %s; the trace also has %s (--replay-device)\n",
                     qPrintable(replay->device()),
                     qPrintable(replay->otherDevices().join(QStringLiteral(", "))));
    return replay;
}

void installStopSignals() {
    if (::pipe(signalPipe) != 0)
        fail(systemError("pipe"));
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vez470-emulator"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QCommandLineParser parser;
    QString recordPath;
    std::optional<int> rate;
    const DisplayOptions options = parseOptions(parser, app, recordPath, rate);

    installStopSignals();
    const std::unique_ptr<LineResponder> responder =
        parser.isSet("replay") ? replayOf(parser)
                               : std::make_unique<Display>(options, loadRecord(recordPath));
    LineResponder& display = *responder;
    DisplayLine line(rate);
    PseudoTerminal terminal = openPseudoTerminal();
    printLine(terminal.devicePath);

    QElapsedTimer clock;
    clock.start();
    QByteArray unsent;
    qint64 receivedInAll = 0;
    for (;;) {
        const qint64 now = clock.elapsed();
        std::optional<qint64> deadline = display.nextDeadline();
        // Bytes on their way wake the loop when the next one has crossed the
        // line, or, when the line has no room, once it has.
        bool awaitRoom = false;
        if (!unsent.isEmpty()) {
            const qint64 crossing = line.nextCrossingMs(now);
            awaitRoom = crossing <= now;
            if (!awaitRoom)
                deadline = std::min(deadline.value_or(crossing), crossing);
        }
        int timeoutMs = -1;
        if (deadline)
            timeoutMs = static_cast<int>(qMax<qint64>(0, *deadline - now));
        pollfd watched[2] = {
            {terminal.master, static_cast<short>(POLLIN | (awaitRoom ? POLLOUT : 0)), 0},
            {signalPipe[0], POLLIN, 0}};
        if (::poll(watched, 2, timeoutMs) < 0 && errno != EINTR)
            fail(systemError("poll"));
        if (watched[1].revents & POLLIN)
            break;

        if (watched[0].revents & POLLIN) {
            char buffer[4096];
            const ssize_t received = ::read(terminal.master, buffer, sizeof buffer);
            if (received > 0) {
                receivedInAll += received;
                if (const QString noise = line.noiseNote(terminal.master, received);
                    !noise.isEmpty())
                    printLine(noise);
                else
                    display.receive(QByteArrayView(buffer, received), clock.elapsed());
            }
        }
        display.advance(clock.elapsed());

        unsent.append(display.takeOutput());
        // What nobody reads is lost, as on a real line, rather than kept without end.
        if (unsent.size() > MaxUnsentBytes)
            unsent.remove(0, unsent.size() - MaxUnsentBytes);
        qsizetype sendable = line.crossed(unsent.size(), clock.elapsed());
        while (sendable > 0) {
            const ssize_t written = ::write(terminal.master, unsent.constData(), sendable);
            if (written <= 0)
                break; // the tool is not reading; the rest goes when the line has room
            unsent.remove(0, written);
            sendable -= written;
        }
        // Stored before it is logged, so that whoever reads the log finds the file written.
        if (display.takeRecordStored() && !recordPath.isEmpty())
            saveRecord(recordPath, display.record());
        for (const QString& line : display.takeLog())
            printLine(line);
        if (display.hungUp())
            break;
    }
    ::close(terminal.device);
    ::close(terminal.master);
    // Also what an unfinished request left, which no transaction line tells.
    printLine(QStringLiteral("ended: %1 bytes received in all").arg(receivedInAll));
    return EXIT_SUCCESS;
}
