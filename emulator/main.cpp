// The display on a pseudo-terminal, for trying the tool and for its tests
// without a display. Prints the path of the terminal's device end on its first
// line, then one line per transaction.

#include "Display.h"
#include "DisplayLine.h"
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

// Written by the signal handler and watched by poll() in main's loop, so that SIGTERM or SIGINT
// ends the loop between rounds rather than in the middle of one; -1 until installStopSignals()
// opens it.
int signalPipe[2] = {-1, -1};

// Only writes one byte, as write() may be called from a signal handler; its result is ignored
// because a full pipe still leaves poll() seeing input.
extern "C" void onStopSignal(int) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// Flushed at once, as stdout to a pipe is buffered: a parent waiting for the device path or a log
// line reads each as soon as it is printed.
void printLine(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// Ends the process on the spot, with the reason on stderr, whether or not the device line has been
// printed yet.
[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "vez470-emulator: %s\n", qPrintable(what));
    std::exit(EXIT_FAILURE);
}

// Reads errno, so it must be called straight after the call that failed.
QString systemError(const char* call) {
    return QStringLiteral("%1: %2").arg(QLatin1String(call),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// The display reads and writes the master; the tool opens devicePath.
struct PseudoTerminal {
    int master = -1;
    int device = -1; // kept open by us, so the line stays up while the tool has it closed
    QString devicePath;
};

// Opens a master, grants and unlocks its device end and takes its name, in the order these POSIX
// calls need, ending the emulator if any of them fails.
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

// An empty path or a file not there yet starts from the factory record, so the first download
// creates the file; a file that exists but cannot be opened ends the emulator, and one of the
// wrong length is set aside with a warning.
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

// QSaveFile writes to a temporary file and puts it in place only on commit, so a reader never
// finds half a record; a failure is only reported and the emulator goes on.
void saveRecord(const QString& path, const Record& record) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(record.data()), layout::RecordLength) !=
            layout::RecordLength ||
        !file.commit())
        std::fprintf(stderr, "vez470-emulator: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
}

// Text that is no whole number, or a value below lowest, ends the emulator with the option's name
// in the message.
int intOption(const QCommandLineParser& parser, const QString& name, int lowest) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < lowest)
        fail(QStringLiteral("--%1 wants a whole number of at least %2").arg(name).arg(lowest));
    return value;
}

// Declares and checks the options; recordPath and rate come back through the parameters as they
// belong to the record file and the line rather than to DisplayOptions.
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
        "--rate R makes it a display on a line of R baud, 8 data bits, no parity, 1 stop bit. "
        "Every byte takes its time on the line, 10 bits, both ways: it reads the tool's bytes "
        "one after another at that pace, and sends its answers at that pace. It hears a byte "
        "only when the terminal is set to these line settings as the byte crosses, and takes a "
        "byte that crosses at any other as noise, answering nothing, as a display on a line of "
        "the wrong rate does: what the tool leaves on the line when it closes the port is heard "
        "at the settings the line has then. Without --rate it answers at any line settings, at "
        "once.\n\n"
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
        {"rate", "Listen only at R baud, 8,n,1, and pace every byte as that line does (see above).",
         "R"},
        {"other-device",
         "Be no display but a device of KIND: reply, stream or records:MS (see above).", "KIND"},
        {"timing", "Tell in each accepted download's line how many milliseconds after the "
                   "answer the record began, as the display heard it."},
        {"replay", "Answer as the display traced in FILE (vez470 --trace) did (see above).",
         "FILE"},
        {"replay-device",
         "With --replay, play the events of DEVICE (by default the trace's first device).",
         "DEVICE"},
    });
    // Handles --help and --version itself and exits, and stops with an error on an unknown option.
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
        // intOption has already refused negatives, so only the upper bound is left.
        if (*options.answer > 255)
            fail(QStringLiteral("--answer wants a byte, 0 to 255"));
    }
    if (parser.isSet("short"))
        options.shortBy = intOption(parser, "short", 0);
    options.wrongMarker = parser.isSet("wrong-marker");
    options.logTiming = parser.isSet("timing");
    if (parser.isSet("extra"))
        options.extra = intOption(parser, "extra", 0);
    if (parser.isSet("delay"))
        options.delayMs = intOption(parser, "delay", 0);
    if (parser.isSet("hangup-after"))
        options.hangUpAfter = intOption(parser, "hangup-after", 1);
    if (parser.isSet("store-changed")) {
        options.storeChangedOffset = intOption(parser, "store-changed", 0);
        // The offset must fall inside the record: with 126 bytes the highest is 125.
        if (*options.storeChangedOffset >= layout::RecordLength)
            fail(QStringLiteral("--store-changed wants a file offset, 0 to %1")
                     .arg(layout::RecordLength - 1));
    }
    if (parser.isSet("rate")) {
        rate = intOption(parser, "rate", 1);
        // Only rates with a terminal speed in DisplayLine's table are taken, as the line compares
        // that speed with the tool's settings.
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
            // Eight is the length of "records:"; records:250 gives 250 ms, and nothing after the
            // colon fails the check below.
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
    // Options that shape the display's answers are refused, since the trace alone decides them;
    // --rate is not among them, as it shapes the line the replay answers on.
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
    // An empty --replay-device lets load() pick the trace's first device.
    auto loaded = TraceReplay::load(file.readAll(), parser.value("replay-device"));
    if (const QString* error = std::get_if<QString>(&loaded))
        fail(QStringLiteral("cannot replay %1: %2").arg(path, *error));
    auto replay = std::move(std::get<std::unique_ptr<TraceReplay>>(loaded));
    // Other devices are only mentioned on stderr, so stdout's first line stays the device path.
    if (!replay->otherDevices().isEmpty())
        std::fprintf(stderr,
                     "vez470-emulator: replaying %s; the trace also has %s (--replay-device)\n",
                     qPrintable(replay->device()),
                     qPrintable(replay->otherDevices().join(QStringLiteral(", "))));
    return replay;
}

// Must run before the loop, as the pipe is what poll() watches for a stop.
void installStopSignals() {
    if (::pipe(signalPipe) != 0)
        fail(systemError("pipe"));
    // sa_flags stays zero; a signal that interrupts poll() makes it fail with EINTR, which the
    // loop passes over before it looks at the pipe.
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
    // The responder is made, and a trace read, before the terminal opens, so bad options or a bad
    // trace end the emulator before any device path is printed.
    const std::unique_ptr<LineResponder> responder =
        parser.isSet("replay") ? replayOf(parser)
                               : std::make_unique<Display>(options, loadRecord(recordPath));
    LineResponder& display = *responder;
    PseudoTerminal terminal = openPseudoTerminal();
    printLine(terminal.devicePath);

    // Without --rate, rate is nullopt and the line carries bytes at once at any settings.
    DisplayLine line(terminal.master, rate);
    QElapsedTimer clock;
    clock.start();
    // The line's time in fractions of a millisecond, so that bytes keep their pace.
    const auto lineNowMs = [&clock] {
        return double(clock.nsecsElapsed()) / 1e6;
    };
    for (;;) {
        // DisplayLine works in fractional milliseconds and the responder in whole ones from
        // clock.elapsed(); both count from the same start, so their deadlines can be compared.
        const double now = lineNowMs();
        std::optional<double> deadline = display.nextDeadline();
        if (const std::optional<double> crossing = line.nextCrossingMs())
            deadline = std::min(deadline.value_or(*crossing), *crossing);
        int timeoutMs = -1;
        // Rounded up so that poll() does not wake a fraction early and go round with nothing due:
        // a deadline 12.3 ms away waits 13 ms, a past one 0, and with no deadline at all it waits
        // for input or a signal without end.
        if (deadline)
            timeoutMs = static_cast<int>(std::ceil(qMax(0.0, *deadline - now)));
        // The master is watched only for what awaitedEvents() asks; with neither input nor room
        // wanted, poll() wakes on it for errors or a hangup alone.
        pollfd watched[2] = {{terminal.master, line.awaitedEvents(), 0},
                             {signalPipe[0], POLLIN, 0}};
        // EINTR is what a stop signal brings; the pipe then holds its byte and the loop breaks
        // just below.
        if (::poll(watched, 2, timeoutMs) < 0 && errno != EINTR)
            fail(systemError("poll"));
        if (watched[1].revents & POLLIN)
            break;

        // Every round runs whatever woke it: bytes that crossed go to the display, the display
        // acts on its deadlines, and what it has to say goes onto the line, paced from now.
        if (const QByteArray heard = line.receive(lineNowMs(), display.midway()); !heard.isEmpty())
            display.receive(heard, clock.elapsed());
        display.advance(clock.elapsed());
        line.send(display.takeOutput(), lineNowMs());
        // Stored before it is logged, so that whoever reads the log finds the file written.
        if (display.takeRecordStored() && !recordPath.isEmpty())
            saveRecord(recordPath, display.record());
        // The line's noise reports come before the display's own lines of the same round.
        for (const QString& entry : line.takeLog() + display.takeLog())
            printLine(entry);
        // A hang-up, from --hangup-after or a replayed lost line, ends the emulator.
        if (display.hungUp())
            break;
    }
    // Also what an unfinished request left, which no transaction line tells.
    const qint64 receivedInAll = line.receivedInAll();
    ::close(terminal.device);
    ::close(terminal.master);
    // EmulatorProcess::stopAndCountReceived reads the number after "ended: " in this last line.
    printLine(QStringLiteral("ended: %1 bytes received in all").arg(receivedInAll));
    return EXIT_SUCCESS;
}
