// Measures the link over a pseudo-terminal, with the display emulator answering
// at once: (a) how long a whole download exchange takes compared with the time
// its bytes need on a 9600 baud line, and (b) how much CPU a read-back spends
// while the display stays silent for the whole time limit.

#include "EmulatorProcess.h"
#include "Link.h"
#include "ProcessCpuTime.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vez;

namespace {

// Request, date digits, answer, marker and record.
constexpr int DownloadBytes = 2 + protocol::DateDigitCount + 1 + 1 + layout::RecordLength;
constexpr double LineBaud = 9600;
constexpr double BitsPerByte = 10; // start bit, 8 data bits, stop bit
constexpr double OverheadTargetPercent = 10;
constexpr double SilentCpuTargetMs = 20;

void print(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString verdict(bool passed) {
    return passed ? QStringLiteral("PASS") : QStringLiteral("FAIL");
}

bool measureDownload(const QString& emulator, int runs) {
    const QDate date(2026, 12, 9);
    EmulatorProcess display(emulator, {"--date", date.toString(Qt::ISODate)});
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
    const double overheadPercent = median / lineMs * 100;
    const bool passed = overheadPercent < OverheadTargetPercent;

    print(QStringLiteral(
              "(a) download exchange over a pseudo-terminal (runDownload, no final pause), "
              "%1 runs")
              .arg(runs));
    print(QStringLiteral("    total: median %1 ms, fastest %2 ms, slowest %3 ms")
              .arg(median, 0, 'f', 3)
              .arg(timesMs.front(), 0, 'f', 3)
              .arg(timesMs.back(), 0, 'f', 3));
    print(QStringLiteral("    per byte: %1 ms for each of the %2 bytes")
              .arg(median / DownloadBytes, 0, 'f', 4)
              .arg(DownloadBytes));
    print(QStringLiteral("    a 9600 baud line needs %1 ms for these %2 bytes (%3 ms per byte)")
              .arg(lineMs, 0, 'f', 2)
              .arg(DownloadBytes)
              .arg(lineMs / DownloadBytes, 0, 'f', 3));
    print(QStringLiteral("    our overhead: %1 % of that line time (target under %2 %): %3")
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
    return downloadPassed && readBackPassed ? 0 : 1;
}
