// Measures the link over a pseudo-terminal, with the display emulator: (a) how
// long a whole download exchange takes compared with the time its bytes need
// on a 9600 baud line, (b) how much CPU a read-back spends while the display
// stays silent for the whole time limit, (c) downloads to several displays at
// once against one, (e) apply to displays that hold the record already against
// one download with verification, (f) what the probe for the display waits
// against what a display needs, (g) how soon a search finds a display among
// silent ports, (h) how soon the record follows the display's answer in many
// downloads to several displays at once, and (i) a playbook against many
// emulated tills beside one apply with as many ports.

#include "DisplaySearch.h"
#include "EmulatorProcess.h"
#include "Link.h"
#include "PlaybookMeasure.h"
#include "PortRun.h"
#include "ProcessCpuTime.h"
#include "TerminalRate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

using namespace vez;

namespace {

// Request, date digits, answer, marker and record.
constexpr int DownloadBytes = 2 + protocol::DateDigitCount + 1 + 1 + layout::RecordLength;
constexpr double LineBaud = 9600;
constexpr double BitsPerByte = 10; // start bit, 8 data bits, stop bit
constexpr double OverheadTargetPercent = 10;
constexpr double SilentCpuTargetMs = 20;
constexpr int ConcurrentDisplays = 4;
constexpr double ConcurrentRatioTarget = 1.25;
constexpr double ApplyRatioTarget = 0.2;
constexpr int VerifiedDownloadRuns = 5; // each waits a second before its read-back
constexpr int StallDisplays = 3;
constexpr int StallRounds = 100; // at each of two rates
constexpr int StallMs = 50;
// What a read-back sends and receives on the line: request, marker and record.
constexpr int ReadBackBytes = 2 + 1 + layout::RecordLength;

void print(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString verdict(bool passed) {
    return passed ? QStringLiteral("PASS") : QStringLiteral("FAIL");
}

bool measureDownload(const QString& emulator, int runs) {
    const QDate date(2026, 12, 9);
    EmulatorProcess display(emulator, {"--date", date.toString(Qt::ISODate), "--rate", "9600"});
    if (display.device().isEmpty()) {
        print(QStringLiteral("download: the emulator did not start"));
        return false;
    }
    SerialPort port;
    const PortChoice choice{display.device(), QStringLiteral("9600,n,8,1")};
    Record record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i);

    std::vector<double> timesMs;
    for (int run = -3; run < runs; ++run) { // three runs to warm up
        QElapsedTimer clock;
        clock.start();
        const DownloadResult result = runDownload(port, choice, date, record);
        const double tookMs = clock.nsecsElapsed() / 1e6;
        if (result.outcome != DownloadOutcome::Succeeded) {
            print(QStringLiteral("download: failed (%1)").arg(describePortError(result.error)));
            return false;
        }
        if (run >= 0)
            timesMs.push_back(tookMs);
    }
    std::sort(timesMs.begin(), timesMs.end());
    const double median = timesMs[timesMs.size() / 2];
    const double lineMs = DownloadBytes * BitsPerByte * 1000 / LineBaud;
    const double overheadPercent = (median - lineMs) / lineMs * 100;
    const bool passed = overheadPercent < OverheadTargetPercent;

    print(QStringLiteral("(a) download exchange with an emulated display at 9600 baud, its bytes "
                         "paced as on the line (runDownload, no final pause), %1 runs")
              .arg(runs));
    print(QStringLiteral("    total: median %1 ms, fastest %2 ms, slowest %3 ms")
              .arg(median, 0, 'f', 3)
              .arg(timesMs.front(), 0, 'f', 3)
              .arg(timesMs.back(), 0, 'f', 3));
    print(QStringLiteral("    a 9600 baud line needs %1 ms for these %2 bytes (%3 ms per byte)")
              .arg(lineMs, 0, 'f', 2)
              .arg(DownloadBytes)
              .arg(lineMs / DownloadBytes, 0, 'f', 3));
    print(QStringLiteral("    our overhead beyond that line time: %1 ms, %2 % (target under %3 "
                         "%): %4")
              .arg(median - lineMs, 0, 'f', 2)
              .arg(overheadPercent, 0, 'f', 2)
              .arg(OverheadTargetPercent)
              .arg(verdict(passed)));
    return passed;
}

bool measureSilentReadBack(const QString& emulator) {
    EmulatorProcess display(emulator, {"--silent"});
    if (display.device().isEmpty()) {
        print(QStringLiteral("read-back: the emulator did not start"));
        return false;
    }
    SerialPort port;
    const double cpuBefore = processCpuMs();
    QElapsedTimer clock;
    clock.start();
    const ReadBackResult result =
        runReadBack(port, {display.device(), QStringLiteral("9600,n,8,1")});
    const qint64 tookMs = clock.elapsed();
    const double cpuMs = processCpuMs() - cpuBefore;
    const bool passed = result.outcome == ReadBackOutcome::NoAnswer && cpuMs < SilentCpuTargetMs;

    print(QStringLiteral("(b) read-back while the display stays silent"));
    print(QStringLiteral("    ended after %1 ms with %2")
              .arg(tookMs)
              .arg(result.outcome == ReadBackOutcome::NoAnswer
                       ? QStringLiteral("no answer")
                       : QStringLiteral("another outcome")));
    print(QStringLiteral("    CPU time: %1 ms (target under %2 ms): %3")
              .arg(cpuMs, 0, 'f', 2)
              .arg(SilentCpuTargetMs)
              .arg(verdict(passed)));
    return passed;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct ConcurrentTimes {
    double oneMs = 0; // median of downloads to one display
    double allMs = 0; // median of downloads to all displays at once
    double ratio() const { return allMs / oneMs; }
};

// Downloads to ConcurrentDisplays emulators at once, as the command line does
// with several --port options, against a download to one of them; the
// emulators started with emulatorArguments.
std::optional<ConcurrentTimes> timeConcurrentDownloads(const QString& emulator, int runs,
                                                       const QStringList& emulatorArguments) {
    const QDate date(2026, 12, 9);
    std::vector<std::unique_ptr<EmulatorProcess>> displays;
    QList<cli::PortTarget> devices;
    for (int i = 0; i < ConcurrentDisplays; ++i) {
        displays.push_back(std::make_unique<EmulatorProcess>(
            emulator, QStringList{"--date", date.toString(Qt::ISODate)} + emulatorArguments));
        if (displays.back()->device().isEmpty()) {
            print(QStringLiteral("concurrent downloads: the emulator did not start"));
            return std::nullopt;
        }
        devices.append({displays.back()->device(), displays.back()->device()});
    }
    cli::PortJob job;
    job.task = cli::PortTask::Download;
    job.lineSettings = QStringLiteral("9600,n,8,1");
    job.today = date;
    for (std::size_t i = 0; i < job.record.size(); ++i)
        job.record[i] = static_cast<std::uint8_t>(i);

    const auto timeDownloads = [&](const QList<cli::PortTarget>& ports,
                                   std::vector<double>& times) {
        QElapsedTimer clock;
        clock.start();
        const QList<cli::PortReport> reports = cli::runOnPorts(job, ports);
        times.push_back(clock.nsecsElapsed() / 1e6);
        return std::all_of(reports.begin(), reports.end(),
                           [](const cli::PortReport& report) { return report.succeeded(); });
    };
    std::vector<double> oneMs;
    std::vector<double> allMs;
    for (int run = -3; run < runs; ++run) { // three rounds to warm up
        if (!timeDownloads(devices.mid(0, 1), oneMs) || !timeDownloads(devices, allMs)) {
            print(QStringLiteral("concurrent downloads: a download failed"));
            return std::nullopt;
        }
        if (run < 0) {
            oneMs.clear();
            allMs.clear();
        }
    }
    return ConcurrentTimes{median(oneMs), median(allMs)};
}

bool measureConcurrentDownloads(const QString& emulator, int runs) {
    const auto paced = timeConcurrentDownloads(emulator, runs, {"--rate", "9600"});
    const auto unpaced = timeConcurrentDownloads(emulator, runs, {});
    if (!paced || !unpaced)
        return false;
    const bool passed = paced->ratio() <= ConcurrentRatioTarget;

    print(QStringLiteral("(c) downloads to %1 emulated displays at once (the command line's "
                         "workers), against one; %2 runs of each")
              .arg(ConcurrentDisplays)
              .arg(runs));
    print(QStringLiteral("    displays at 9600 baud, every byte paced as on the line: one %1 "
                         "ms, %2 at once %3 ms (medians)")
              .arg(paced->oneMs, 0, 'f', 3)
              .arg(ConcurrentDisplays)
              .arg(paced->allMs, 0, 'f', 3));
    print(QStringLiteral("    ratio: %1 (target at most %2): %3")
              .arg(paced->ratio(), 0, 'f', 2)
              .arg(ConcurrentRatioTarget)
              .arg(verdict(passed)));
    print(QStringLiteral("    for information, displays whose bytes cross at once (the tool "
                         "still waits the record's line time before it closes the port): one "
                         "%1 ms, %2 at once %3 ms, ratio %4 (%5 tools and %5 emulators share %6 "
                         "processor cores)")
              .arg(unpaced->oneMs, 0, 'f', 3)
              .arg(ConcurrentDisplays)
              .arg(unpaced->allMs, 0, 'f', 3)
              .arg(unpaced->ratio(), 0, 'f', 2)
              .arg(ConcurrentDisplays)
              .arg(QThread::idealThreadCount()));
    return passed;
}

// A record unlike the factory one, so that a display holding it is no accident.
Record benchRecord() {
    Record record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i);
    record[1] = 1;
    record[3] = 2;
    record[5] = 3;
    record[67] = 1;
    return record;
}

// apply to ConcurrentDisplays emulators that hold the record already (a
// read-back each, nothing sent), against one download --verify (a download, the
// window's one-second pause and a read-back). The emulators are displays at
// 9600 baud that pace every byte as the line does, so both times hold the
// line's time.
bool measureApplyUnchanged(const QString& emulator, int runs) {
    const QDate date(2026, 12, 9);
    const Record record = benchRecord();
    QTemporaryDir dir;
    std::vector<std::unique_ptr<EmulatorProcess>> displays;
    QList<cli::PortTarget> devices;
    for (int i = 0; i <= ConcurrentDisplays; ++i) {
        const QString held = dir.filePath(QStringLiteral("display%1.bin").arg(i));
        QFile file(held);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(record.data()), qint64(record.size())) !=
                qint64(record.size())) {
            print(QStringLiteral("apply: cannot write %1").arg(held));
            return false;
        }
        file.close();
        displays.push_back(std::make_unique<EmulatorProcess>(
            emulator, QStringList{"--date", date.toString(Qt::ISODate), "--record", held, "--rate",
                                  QString::number(int(LineBaud))}));
        if (displays.back()->device().isEmpty()) {
            print(QStringLiteral("apply: the emulator did not start"));
            return false;
        }
        devices.append({displays.back()->device(), displays.back()->device()});
    }
    const QList<cli::PortTarget> applied = devices.mid(0, ConcurrentDisplays);
    const QList<cli::PortTarget> verified = devices.mid(ConcurrentDisplays);

    cli::PortJob job;
    job.record = record;
    job.lineSettings = QStringLiteral("9600,n,8,1");
    job.today = date;
    const auto time = [&](cli::PortTask task, const QList<cli::PortTarget>& ports,
                          cli::PortOutcome expected, std::vector<double>& times) {
        job.task = task;
        QElapsedTimer clock;
        clock.start();
        const QList<cli::PortReport> reports = cli::runOnPorts(job, ports);
        times.push_back(clock.nsecsElapsed() / 1e6);
        return std::all_of(reports.begin(), reports.end(), [&](const cli::PortReport& report) {
            return report.outcome == expected;
        });
    };
    std::vector<double> applyMs;
    std::vector<double> verifyMs;
    for (int run = -3; run < runs; ++run) { // three runs to warm up
        if (!time(cli::PortTask::Apply, applied, cli::PortOutcome::Unchanged, applyMs)) {
            print(QStringLiteral("apply: a display did not come out unchanged"));
            return false;
        }
        if (run < 0)
            applyMs.clear();
    }
    for (int run = 0; run < std::min(runs, VerifiedDownloadRuns); ++run) {
        if (!time(cli::PortTask::DownloadAndVerify, verified, cli::PortOutcome::Verified,
                  verifyMs)) {
            print(QStringLiteral("apply: the download with verification failed"));
            return false;
        }
    }
    const double ratio = median(applyMs) / median(verifyMs);
    const bool passed = ratio <= ApplyRatioTarget;

    print(QStringLiteral("(e) apply to %1 emulated displays at 9600 baud, each byte paced as on "
                         "the line, that hold the record already (%2 runs), against one download "
                         "--verify (%3 runs)")
              .arg(ConcurrentDisplays)
              .arg(runs)
              .arg(std::min(runs, VerifiedDownloadRuns)));
    print(QStringLiteral("    apply: median %1 ms, slowest %2 ms; download --verify: median %3 ms")
              .arg(median(applyMs), 0, 'f', 3)
              .arg(*std::max_element(applyMs.begin(), applyMs.end()), 0, 'f', 3)
              .arg(median(verifyMs), 0, 'f', 3));
    print(QStringLiteral("    ratio, the line's time in both: %1 (target at most %2): %3")
              .arg(ratio, 0, 'f', 3)
              .arg(ApplyRatioTarget)
              .arg(verdict(passed)));
    const double readBackLineMs = ReadBackBytes * BitsPerByte * 1000 / LineBaud;
    const double downloadLineMs = DownloadBytes * BitsPerByte * 1000 / LineBaud;
    print(QStringLiteral("    the bytes alone take %1 ms a read-back, %2 ms a download on the line")
              .arg(readBackLineMs, 0, 'f', 0)
              .arg(downloadLineMs, 0, 'f', 0));
    return passed;
}

struct AnswerTimes {
    std::vector<double>
        firstByteMs; // from the request's last byte leaving to the first answer byte
    std::vector<double> wholeReplyMs; // from there to the 127th byte
};

// The read request to an emulated display that answers at its own rate, its
// bytes paced as on the line.
std::optional<AnswerTimes> timeReadRequests(const QString& emulator, int rate, int runs) {
    EmulatorProcess display(emulator, {"--rate", QString::number(rate)});
    if (display.device().isEmpty())
        return std::nullopt;
    SerialPort port;
    LineSettings settings;
    settings.baudRate = rate;
    if (port.open(display.device(), settings).failed())
        return std::nullopt;
    AnswerTimes times;
    for (int run = -3; run < runs; ++run) { // three runs to warm up
        port.readAll();
        port.sendByte(protocol::Escape);
        port.sendByte(protocol::ReadRequest);
        QElapsedTimer clock;
        clock.start();
        WaitForInput(port, 1, protocol::AnswerLimitMs);
        const double firstMs = clock.nsecsElapsed() / 1e6;
        WaitForInput(port, protocol::ReplySize, protocol::ReplyLimitMs);
        const double wholeMs = clock.nsecsElapsed() / 1e6;
        if (port.bytesWaiting() < protocol::ReplySize)
            return std::nullopt;
        if (run >= 0) {
            times.firstByteMs.push_back(firstMs);
            times.wholeReplyMs.push_back(wholeMs);
        }
    }
    return times;
}

// The probe's waits against what a display needs: the first answer byte
// (plus what a USB serial adapter adds) with room to spare, the whole reply
// within its line time and the margin, and the second answer as late as the
// first may vary.
bool measureProbeWaits(const QString& emulator, int runs) {
    constexpr double UsbLatencyMs = 2 * 16; // an adapter's latency timer, each way
    constexpr double AnswerWaitFactor = 4;
    constexpr double SecondLeewayFactor = 2;
    print(QStringLiteral("(f) the read request to an emulated display answering at its rate, its "
                         "bytes paced as on the line; %1 runs at each rate")
              .arg(runs));
    bool passed = true;
    for (const int rate : {9600, 19200}) {
        const auto times = timeReadRequests(emulator, rate, runs);
        if (!times) {
            print(QStringLiteral("    %1: the emulator did not answer").arg(rate));
            return false;
        }
        std::vector<double> first = times->firstByteMs;
        std::sort(first.begin(), first.end());
        LineSettings settings;
        settings.baudRate = rate;
        const double replyWaitMs = lineTimeMs(protocol::ReplySize, settings) + probe::ReplyMarginMs;
        const double slowestReply =
            *std::max_element(times->wholeReplyMs.begin(), times->wholeReplyMs.end());
        const bool answerFits =
            probe::AnswerWaitMs >= AnswerWaitFactor * (first.back() + UsbLatencyMs);
        const bool replyFits = slowestReply - first.back() <= replyWaitMs;
        // The second request follows the reply after the line's pause; its answer
        // may begin this much later than the first one did.
        const double pauseMs =
            lineTimeMs(probe::StreamCheckCharacters, settings) + probe::StreamCheckMs;
        const double secondLeewayMs = probe::QuietMs - probe::ConfirmMarginMs - pauseMs;
        const bool secondFits =
            secondLeewayMs >= SecondLeewayFactor * (first.back() - first.front() + UsbLatencyMs);
        passed = passed && answerFits && replyFits && secondFits;
        print(QStringLiteral("    at %1 baud: first answer byte after median %2 ms, slowest %3 ms; "
                             "whole reply after median %4 ms, slowest %5 ms")
                  .arg(rate)
                  .arg(first[first.size() / 2], 0, 'f', 2)
                  .arg(first.back(), 0, 'f', 2)
                  .arg(median(times->wholeReplyMs), 0, 'f', 1)
                  .arg(slowestReply, 0, 'f', 1));
        print(QStringLiteral("      answer wait %1 ms: at least %2 times the slowest answer and "
                             "%3 ms of USB adapter latency: %4")
                  .arg(probe::AnswerWaitMs)
                  .arg(AnswerWaitFactor)
                  .arg(UsbLatencyMs)
                  .arg(verdict(answerFits)));
        print(QStringLiteral("      reply wait %1 ms (its line time and %2 ms) holds the whole "
                             "reply: %3")
                  .arg(replyWaitMs)
                  .arg(probe::ReplyMarginMs)
                  .arg(verdict(replyFits)));
        print(QStringLiteral("      the answer to the second request may begin %1 ms later than "
                             "the first (the quiet time, less %2 ms and the pause of %3 ms after "
                             "the reply): at least %4 times the spread of first bytes and %5 ms "
                             "of USB adapter latency: %6")
                  .arg(secondLeewayMs)
                  .arg(probe::ConfirmMarginMs)
                  .arg(pauseMs)
                  .arg(SecondLeewayFactor)
                  .arg(UsbLatencyMs)
                  .arg(verdict(secondFits)));
    }
    return passed;
}

// "vez470 find" and the window's search: one display at 19200 among four
// ports, three of them silent.
bool measureFindAmongSilentPorts(const QString& emulator, int runs) {
    // The waits alone: at 9600 the quiet line and the answer wait, then at
    // 19200 the quiet line, the reply, the pause after it and the second reply
    // (about 1.2 s); a silent port's two quiet lines and answer waits (1.5 s).
    constexpr double FoundTargetMs = 1500;
    constexpr double WholeTargetMs = 2000;
    std::vector<std::unique_ptr<EmulatorProcess>> ports;
    QList<PortTarget> targets;
    for (const QStringList& arguments : {QStringList{"--silent"}, QStringList{"--silent"},
                                         QStringList{"--rate", "19200"}, QStringList{"--silent"}}) {
        ports.push_back(std::make_unique<EmulatorProcess>(emulator, arguments));
        if (ports.back()->device().isEmpty()) {
            print(QStringLiteral("find: the emulator did not start"));
            return false;
        }
        targets.append({ports.back()->device(), ports.back()->device()});
    }
    std::vector<double> foundMs;
    std::vector<double> wholeMs;
    for (int run = -1; run < runs; ++run) { // one round to warm up
        DisplaySearch search;
        QElapsedTimer clock;
        double found = -1;
        QObject::connect(&search, &DisplaySearch::portFinished,
                         [&](int, const ProbeResult& result) {
                             if (result.found())
                                 found = clock.nsecsElapsed() / 1e6;
                         });
        clock.start();
        const QList<ProbeResult> results = search.run(targets);
        const double whole = clock.nsecsElapsed() / 1e6;
        if (found < 0 || !results.at(2).found() ||
            results.at(2).lineSettings != QStringLiteral("19200,n,8,1")) {
            print(QStringLiteral("find: the display at 19200 was not found"));
            return false;
        }
        if (run >= 0) {
            foundMs.push_back(found);
            wholeMs.push_back(whole);
        }
    }
    const double slowestFound = *std::max_element(foundMs.begin(), foundMs.end());
    const double slowestWhole = *std::max_element(wholeMs.begin(), wholeMs.end());
    const bool foundInTime = slowestFound < FoundTargetMs;
    const bool wholeInTime = slowestWhole < WholeTargetMs;
    print(QStringLiteral("(g) finding one display at 19200 among 4 ports, 3 of them silent "
                         "(DisplaySearch, as vez470 find and the window's dialog); %1 runs")
              .arg(runs));
    print(QStringLiteral("    display found after median %1 ms, slowest %2 ms (target under %3 "
                         "ms): %4")
              .arg(median(foundMs), 0, 'f', 1)
              .arg(slowestFound, 0, 'f', 1)
              .arg(FoundTargetMs)
              .arg(verdict(foundInTime)));
    print(QStringLiteral("    the whole search after median %1 ms, slowest %2 ms (target under %3 "
                         "ms): %4")
              .arg(median(wholeMs), 0, 'f', 1)
              .arg(slowestWhole, 0, 'f', 1)
              .arg(WholeTargetMs)
              .arg(verdict(wholeInTime)));
    print(QStringLiteral("    against the probe's waits: a quiet line of %1 ms before each "
                         "request; at 9600, where the display hears noise, the answer wait of "
                         "%2 ms; at 19200 its reply (%3 ms on the line), asked for twice; a "
                         "silent port costs %4 ms at each rate")
              .arg(probe::QuietMs)
              .arg(probe::AnswerWaitMs)
              .arg(lineTimeMs(protocol::ReplySize, LineSettings{19200}))
              .arg(probe::QuietMs + probe::AnswerWaitMs));
    return foundInTime && wholeInTime;
}

struct RecordFollowing {
    std::vector<int> afterAnswerMs; // for each download the display stored
    int stalls = 0;                 // waits over StallMs, and displays that gave up waiting
    int falseSuccesses = 0;         // reported done, but the display stored nothing
    int failures = 0;               // reported failed
};

// StallRounds downloads to StallDisplays emulators at once at a rate, each
// port left at the other rate before, as vez470 download runs them with
// several --port options; two records in turn. Each display tells how long
// after its answer the record began.
bool followRecords(const QString& emulator, int rate, RecordFollowing& following) {
    const QDate date(2026, 12, 9);
    const int otherRate = rate == 9600 ? 19200 : 9600;
    std::vector<std::unique_ptr<EmulatorProcess>> displays;
    std::vector<qsizetype> logRead(StallDisplays, 0);
    QList<cli::PortTarget> devices;
    for (int i = 0; i < StallDisplays; ++i) {
        displays.push_back(std::make_unique<EmulatorProcess>(
            emulator, QStringList{"--date", date.toString(Qt::ISODate), "--rate",
                                  QString::number(rate), "--timing"}));
        if (displays.back()->device().isEmpty()) {
            print(QStringLiteral("record after the answer: the emulator did not start"));
            return false;
        }
        devices.append({displays.back()->device(), displays.back()->device()});
    }
    cli::PortJob job;
    job.task = cli::PortTask::Download;
    job.lineSettings = QStringLiteral("%1,n,8,1").arg(rate);
    job.today = date;
    const QRegularExpression afterAnswer(QStringLiteral("the record (\\d+) ms after the answer"));
    for (int round = 0; round < StallRounds; ++round) {
        job.record = benchRecord();
        job.record[std::size_t(round % 2)] ^= 0xFF;
        for (const cli::PortTarget& device : devices) {
            if (!setTerminalRate(device.device, otherRate)) {
                print(QStringLiteral("record after the answer: cannot set %1").arg(device.device));
                return false;
            }
        }
        const QList<cli::PortReport> reports = cli::runOnPorts(job, devices);
        for (std::size_t i = 0; i < displays.size(); ++i) {
            const bool reportedDone = reports.at(qsizetype(i)).succeeded();
            // Within the time a display waits for the rest of a request, and more.
            const QString line = displays[i]->nextLog(QStringLiteral("download"), logRead[i], 3000);
            const QRegularExpressionMatch stored = afterAnswer.match(line);
            if (stored.hasMatch()) {
                const int ms = stored.captured(1).toInt();
                following.afterAnswerMs.push_back(ms);
                following.stalls += ms > StallMs ? 1 : 0;
            } else {
                following.stalls += line.contains(QStringLiteral("no reply to answer")) ? 1 : 0;
                following.falseSuccesses += reportedDone ? 1 : 0;
            }
            following.failures += reportedDone ? 0 : 1;
        }
    }
    return true;
}

// The display's answer, then the record: the tool sends it as soon as the
// answer is there. A tool that sits on an answer that has come sends the
// record late, and a display that has given up waiting stores nothing.
bool measureRecordAfterAnswer(const QString& emulator) {
    RecordFollowing following;
    for (const int rate : {9600, 19200}) {
        if (!followRecords(emulator, rate, following))
            return false;
    }
    const int downloads = 2 * StallRounds * StallDisplays;
    const bool passed =
        following.stalls == 0 && following.falseSuccesses == 0 && following.failures == 0;
    print(QStringLiteral("(h) downloads to %1 emulated displays at once (the command line's "
                         "workers, as vez470 download --port A --port B --port C), every byte "
                         "paced as on the line, each port left at the other rate before; %2 "
                         "rounds at 9600 and %2 at 19200, %3 downloads")
              .arg(StallDisplays)
              .arg(StallRounds)
              .arg(downloads));
    std::vector<double> afterAnswer(following.afterAnswerMs.begin(), following.afterAnswerMs.end());
    if (!afterAnswer.empty())
        print(QStringLiteral("    from the display's answer to the record's first byte, as the "
                             "display heard them: median %1 ms, longest %2 ms")
                  .arg(median(afterAnswer), 0, 'f', 0)
                  .arg(*std::max_element(afterAnswer.begin(), afterAnswer.end()), 0, 'f', 0));
    print(QStringLiteral("    stalls (over %1 ms, or the display gave up): %2; reported done but "
                         "nothing stored: %3; reported failed: %4 (target: none of each): %5")
              .arg(StallMs)
              .arg(following.stalls)
              .arg(following.falseSuccesses)
              .arg(following.failures)
              .arg(verdict(passed)));
    return passed;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vez470-bench"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Measures the serial link over a pseudo-terminal with the display emulator."));
    parser.addHelpOption();
    parser.addOptions({
        {"runs", "Download exchanges to time (default 50).", "n", "50"},
        {"emulator", "The emulator to start.", "path", QStringLiteral(VEZ_EMULATOR_PATH)},
    });
    parser.process(app);
    bool ok = false;
    const int runs = parser.value("runs").toInt(&ok);
    if (!ok || runs < 1) {
        std::fprintf(stderr, "vez470-bench: --runs wants a positive whole number\n");
        return 2;
    }

    const bool downloadPassed = measureDownload(parser.value("emulator"), runs);
    const bool readBackPassed = measureSilentReadBack(parser.value("emulator"));
    const bool concurrentPassed = measureConcurrentDownloads(parser.value("emulator"), runs);
    const bool applyPassed = measureApplyUnchanged(parser.value("emulator"), runs);
    const bool probePassed = measureProbeWaits(parser.value("emulator"), runs);
    const bool findPassed =
        measureFindAmongSilentPorts(parser.value("emulator"), std::max(1, runs / 5));
    const bool followPassed = measureRecordAfterAnswer(parser.value("emulator"));
    const bool playbookPassed = measurePlaybookAgainstApply(parser.value("emulator"));
    return downloadPassed && readBackPassed && concurrentPassed && applyPassed && probePassed &&
                   findPassed && followPassed && playbookPassed
               ? 0
               : 1;
}
