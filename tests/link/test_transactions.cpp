// Download and read-back over a scripted display on a virtual clock: every
// outcome, the bytes on the wire, the time limits, and the port closed after each.

#include "PortName.h"
#include "ScriptedPort.h"
#include "Transactions.h"

#include <QtTest>

using namespace vez;

// Registers the enums with Qt's meta-type system so they can serve as QTest data columns and be
// read back by QFETCH and QTEST.
Q_DECLARE_METATYPE(vez::DownloadOutcome)
Q_DECLARE_METATYPE(vez::ReadBackOutcome)
Q_DECLARE_METATYPE(vez::PortFailure)

namespace {

using Arrivals = QMap<int, int>; // time -> number of bytes

const QDate Today(2026, 12, 9); // the display must answer 135
const PortChoice Com1{QStringLiteral("Com 1"), QStringLiteral("9600,n,8,1")};

// Each int is narrowed to char, so values above 127 such as 170 keep their bit pattern in the
// array even though char may hold them as negative.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (const int value : values)
        result.append(static_cast<char>(value));
    return result;
}

// Distinct values everywhere, reserved bytes included.
Record sampleRecord() {
    // Value-initialised first, then every element overwritten by the loop below.
    Record record{};
    // The product wraps modulo 256 in the uint8_t cast; for example i = 7 gives 270, stored as 14,
    // and because 37 is odd no two of 256 consecutive indices collide.
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return record;
}

QByteArray recordBytes() {
    const Record record = sampleRecord();
    // Copies layout::RecordLength bytes from the record's storage, so the wire form of the record
    // is exactly its bytes in index order.
    return QByteArray(reinterpret_cast<const char*>(record.data()), layout::RecordLength);
}

// The ten bytes the download sends first; tests key their scripted answers on its size so the
// answer arrives only after all of them have gone out.
const QByteArray DownloadRequest = bytes({27, 239, 2, 0, 2, 6, 1, 2, 0, 9});
// The two-byte read-back request, the only thing a read-back ever sends in these tests.
const QByteArray ReadRequest = bytes({27, 238});

// One marker byte followed by the sample record; the default marker is the one the read-back
// accepts, while 171 yields WrongMarker.
QByteArray reply(int marker = 170) {
    return bytes({marker}) + recordBytes();
}

} // namespace

// Each slot builds its own ScriptedPort, whose clock starts at 0 and advances only when a
// transaction waits, so times compared below are virtual milliseconds.
class TestTransactions : public QObject {
    Q_OBJECT

private slots:
    // Each row names how many bytes are awaited, the limit, when scripted bytes arrive, when the
    // link drops (-1 for never), and the virtual time and byte count expected when WaitForInput
    // returns.
    void waitForInputEndsOnCountOrAfterTheLimit_data() {
        QTest::addColumn<int>("minCount");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<Arrivals>("arrivals");
        QTest::addColumn<int>("linkLostAtMs");
        QTest::addColumn<int>("returnsAtMs");
        QTest::addColumn<int>("waiting");

        QTest::newRow("answer at 1500 ms") << 1 << 2000 << Arrivals{{1500, 1}} << -1 << 1500 << 1;
        // With nothing arriving the wait ends at 2001, one millisecond past the limit, not at the
        // limit itself.
        QTest::newRow("silence") << 1 << 2000 << Arrivals{} << -1 << 2001 << 0;
        // An arrival exactly at the limit still counts and ends the wait at 2000, whereas the next
        // row's arrival at 2002 is never seen.
        QTest::newRow("answer at the limit") << 1 << 2000 << Arrivals{{2000, 1}} << -1 << 2000 << 1;
        QTest::newRow("answer after the limit")
            << 1 << 2000 << Arrivals{{2002, 1}} << -1 << 2001 << 0;
        // Enough bytes already waiting means the wait returns at once, without moving the clock;
        // all 130 stay in the buffer.
        QTest::newRow("already waiting") << 127 << 3000 << Arrivals{{0, 130}} << -1 << 0 << 130;
        QTest::newRow("reply in two parts")
            << 127 << 3000 << Arrivals{{0, 100}, {2500, 27}} << -1 << 2500 << 127;
        // Arrivals up to the limit are still taken in (110 waiting), but falling short of 127 lets
        // the wait run on to 3001.
        QTest::newRow("more, but too few, at the limit")
            << 127 << 3000 << Arrivals{{0, 100}, {3000, 10}} << -1 << 3001 << 110;
        QTest::newRow("only 100 of 127") << 127 << 3000 << Arrivals{{0, 100}} << -1 << 3001 << 100;
        // A lost link cuts the wait short at the loss time, 700, well before the 2000 ms limit.
        QTest::newRow("hang-up") << 1 << 2000 << Arrivals{} << 700 << 700 << 0;
    }

    void waitForInputEndsOnCountOrAfterTheLimit() {
        QFETCH(int, minCount);
        QFETCH(int, limitMs);
        QFETCH(Arrivals, arrivals);
        QFETCH(int, linkLostAtMs);

        // Arrivals are scheduled before opening so the port's timeline is complete when waiting
        // starts.
        ScriptedPort port;
        for (auto it = arrivals.cbegin(); it != arrivals.cend(); ++it)
            port.arriveAt(it.key(), QByteArray(it.value(), 'x'));
        port.linkLostAtMs = linkLostAtMs;
        // The port must be open for WaitForInput to see arrivals; empty settings are enough for
        // this scripted port.
        QVERIFY(!port.open(QStringLiteral("/dev/ttyS0"), {}).failed());

        // The return value is not checked here; only where the clock stopped and what is left in
        // the buffer.
        WaitForInput(port, minCount, limitMs);
        QTEST(int(port.now), "returnsAtMs");
        QTEST(port.bytesWaiting(), "waiting");
    }

    void opensTheChosenPortWithItsSettings_data() {
        QTest::addColumn<QString>("commText");
        QTest::addColumn<QString>("settingsText");
        QTest::addColumn<QString>("device");
        QTest::addColumn<LineSettings>("settings");

        // The settings expected from "9600,n,8,1"; the 19200 variant differs only in its baud
        // rate.
        const LineSettings slow{9600, QSerialPort::NoParity, QSerialPort::Data8,
                                QSerialPort::OneStop};
        LineSettings fast = slow;
        fast.baudRate = 19200;
        // "Com N" text is resolved to platformPortName(N), while a typed device path and a listed
        // name pass through to open unchanged.
        QTest::newRow("Com 1") << "Com 1"
                               << "9600,n,8,1" << platformPortName(1) << slow;
        QTest::newRow("Com 3 at 19200") << "Com 3"
                                        << "19200,n,8,1" << platformPortName(3) << fast;
        QTest::newRow("typed device")
            << adapterPortExample() << "9600,n,8,1" << adapterPortExample() << slow;
        QTest::newRow("listed name") << "ttyACM0"
                                     << "19200,n,8,1"
                                     << "ttyACM0" << fast;
    }

    void opensTheChosenPortWithItsSettings() {
        QFETCH(QString, commText);
        QFETCH(QString, settingsText);
        ScriptedPort port;
        // Listing ttyACM0 makes that bare name one the port knows, so the "listed name" row
        // resolves to it.
        port.listed = {QStringLiteral("ttyACM0")};
        // A correct answer lets the download run to the end, so the close after it is exercised
        // too.
        port.replyAfterSent(DownloadRequest.size(), bytes({135}));

        const DownloadResult result =
            runDownload(port, {commText, settingsText}, Today, sampleRecord());
        QCOMPARE(result.outcome, DownloadOutcome::Succeeded);
        QTEST(port.openedDevice, "device");
        QTEST(port.openedSettings, "settings");
        // Exactly one open per transaction, and the port is closed again afterwards.
        QCOMPARE(port.openCount, 1);
        QVERIFY(!port.isOpen());
    }

    // The request and date digits always go out; what follows them depends on the answer.
    void downloadJudgesTheFirstAnswerByte_data() {
        // Bytes already in the input buffer when the port opens; the rows show they are never
        // taken as the answer.
        QTest::addColumn<QByteArray>("waitingBefore");
        QTest::addColumn<QByteArray>("answer"); // empty: the display stays silent
        QTest::addColumn<int>("answerDelayMs");
        QTest::addColumn<DownloadOutcome>("outcome");
        QTest::addColumn<QByteArray>("sentAfterDigits");
        QTest::addColumn<int>("endsAtMs");

        // On a right answer the download follows the digits with the marker and the whole record.
        const QByteArray markerAndRecord = bytes({170}) + recordBytes();
        // The single byte sent after a wrong answer, in place of the record.
        const QByteArray abort = bytes({85});
        QTest::newRow("right answer") << QByteArray() << bytes({135}) << 0
                                      << DownloadOutcome::Succeeded << markerAndRecord << 0;
        QTest::newRow("one less") << QByteArray() << bytes({134}) << 0
                                  << DownloadOutcome::WrongAnswer << abort << 0;
        QTest::newRow("one more") << QByteArray() << bytes({136}) << 0
                                  << DownloadOutcome::WrongAnswer << abort << 0;
        // Only the first answer byte is judged: extra bytes after a right one do not spoil it, and
        // a right byte after a wrong one does not rescue it.
        QTest::newRow("right, then more bytes")
            << QByteArray() << bytes({135, 1, 170}) << 0 << DownloadOutcome::Succeeded
            << markerAndRecord << 0;
        QTest::newRow("wrong, then right")
            << QByteArray() << bytes({134, 135}) << 0 << DownloadOutcome::WrongAnswer << abort << 0;
        QTest::newRow("answer at 1500 ms") << QByteArray() << bytes({135}) << 1500
                                           << DownloadOutcome::Succeeded << markerAndRecord << 1500;
        // Silence ends the 2000 ms wait at 2001 and nothing is sent after the digits.
        QTest::newRow("silent") << QByteArray() << QByteArray() << 0 << DownloadOutcome::NoAnswer
                                << QByteArray() << 2001;
        QTest::newRow("answer too late") << QByteArray() << bytes({135}) << 2500
                                         << DownloadOutcome::NoAnswer << QByteArray() << 2001;
        // A stale right byte is discarded at open, so silence afterwards still means NoAnswer; a
        // stale wrong byte likewise does not spoil a later right answer.
        QTest::newRow("stale right byte, then silence")
            << bytes({135}) << QByteArray() << 0 << DownloadOutcome::NoAnswer << QByteArray()
            << 2001;
        QTest::newRow("stale wrong byte, then right")
            << bytes({134}) << bytes({135}) << 0 << DownloadOutcome::Succeeded << markerAndRecord
            << 0;
    }

    void downloadJudgesTheFirstAnswerByte() {
        QFETCH(QByteArray, waitingBefore);
        QFETCH(QByteArray, answer);
        QFETCH(int, answerDelayMs);
        QFETCH(QByteArray, sentAfterDigits);

        ScriptedPort port;
        // Fills the buffer before the transaction starts, standing in for leftovers from an
        // earlier exchange.
        port.waitingAtOpen = waitingBefore;
        // An empty answer column schedules nothing, leaving the display silent.
        if (!answer.isEmpty())
            port.replyAfterSent(DownloadRequest.size(), answer, answerDelayMs);

        const DownloadResult result = runDownload(port, Com1, Today, sampleRecord());
        QTEST(result.outcome, "outcome");
        // Wrong or missing answers are outcomes, not port errors, so the error stays unset in
        // every row.
        QVERIFY(!result.error.failed());
        QCOMPARE(port.sent, DownloadRequest + sentAfterDigits);
        QTEST(int(port.now), "endsAtMs");
        QVERIFY(!port.isOpen());
    }

    // A listener sees every byte cross, each count once and in order, up to the
    // whole exchange; the bytes on the wire are the same as without one.
    void progressCountsTheBytesOfEachExchange() {
        // Records every report in arrival order, so both the count and the final report can be
        // checked.
        QList<std::pair<TransferProgress::Step, int>> seen;
        const ProgressListener listener = [&](const TransferProgress& progress) {
            seen.append({progress.step, progress.bytes});
        };
        // True when some report said the transaction is awaiting the answer after the given number
        // of bytes.
        const auto awaited = [&](int bytes) {
            return seen.contains(std::pair{TransferProgress::Step::AwaitingAnswer, bytes});
        };

        ScriptedPort download;
        download.replyAfterSent(DownloadRequest.size(), bytes({135}));
        const DownloadResult result = runDownload(download, Com1, Today, sampleRecord(), listener);
        QCOMPARE(result.outcome, DownloadOutcome::Succeeded);
        QCOMPARE(download.sent, DownloadRequest + bytes({170}) + recordBytes());
        // One more report than the exchange has bytes, matching each count reported once.
        QCOMPARE(seen.size(), DownloadExchangeBytes + 1);
        // The awaiting report comes once all request bytes have gone out.
        QVERIFY(awaited(int(DownloadRequest.size())));
        QCOMPARE(seen.last(), std::pair(TransferProgress::Step::Exchanging, DownloadExchangeBytes));

        // The same listener is reused for the read-back, so earlier reports are cleared first.
        seen.clear();
        ScriptedPort readBack;
        readBack.replyAfterSent(ReadRequest.size(), reply());
        QCOMPARE(runReadBack(readBack, Com1, listener).outcome, ReadBackOutcome::Succeeded);
        QVERIFY(awaited(int(ReadRequest.size())));
        QCOMPARE(seen.last(), std::pair(TransferProgress::Step::Exchanging, ReadBackExchangeBytes));
    }

    // Nothing is sent when the port cannot be opened, in either transaction.
    void portFailuresSendNothing_data() {
        // openFailure is what the scripted open returns; failure and device are what the
        // transaction must report, device empty when the text could not be resolved to any port.
        QTest::addColumn<QString>("commText");
        QTest::addColumn<QString>("settingsText");
        QTest::addColumn<PortFailure>("openFailure");
        QTest::addColumn<PortFailure>("failure");
        QTest::addColumn<QString>("device");

        // Both an out-of-range Com number and unrecognised text fail as NoPort before any open is
        // tried.
        QTest::newRow("Com 9") << "Com 9"
                               << "9600,n,8,1" << PortFailure::None << PortFailure::NoPort << "";
        QTest::newRow("junk port")
            << "display"
            << "9600,n,8,1" << PortFailure::None << PortFailure::NoPort << "";
        // Here the device is resolved but the settings text does not parse, so BadSettings carries
        // the device name.
        QTest::newRow("bad settings")
            << "Com 1"
            << "9600,x,8,1" << PortFailure::None << PortFailure::BadSettings << platformPortName(1);
        // Every refusal from open is passed through unchanged as the reported failure.
        for (const PortFailure failure :
             {PortFailure::NotFound, PortFailure::Busy, PortFailure::PermissionDenied,
              PortFailure::UnsupportedSettings, PortFailure::OpenFailed})
            QTest::addRow("open refused %d", int(failure))
                << "Com 2"
                << "9600,n,8,1" << failure << failure << platformPortName(2);
    }

    // Each transaction gets its own port with an answer scheduled, so only the failed open can
    // explain why nothing was sent.
    void portFailuresSendNothing() {
        QFETCH(QString, commText);
        QFETCH(QString, settingsText);
        QFETCH(PortFailure, openFailure);
        const PortChoice choice{commText, settingsText};
        // Shared by both transactions; the error must echo the user's text as well as the failure
        // and device.
        const auto checkError = [&](const PortError& error) {
            QTEST(error.failure, "failure");
            QTEST(error.device, "device");
            QCOMPARE(error.commText, commText);
            QCOMPARE(error.settingsText, settingsText);
        };

        ScriptedPort downloadPort;
        downloadPort.openFailure = openFailure;
        downloadPort.replyAfterSent(DownloadRequest.size(), bytes({135}));
        const DownloadResult download = runDownload(downloadPort, choice, Today, sampleRecord());
        QCOMPARE(download.outcome, DownloadOutcome::PortFailed);
        checkError(download.error);
        QVERIFY(downloadPort.sent.isEmpty());
        QVERIFY(!downloadPort.isOpen());

        ScriptedPort readPort;
        readPort.openFailure = openFailure;
        readPort.replyAfterSent(ReadRequest.size(), reply());
        const ReadBackResult readBack = runReadBack(readPort, choice);
        QCOMPARE(readBack.outcome, ReadBackOutcome::PortFailed);
        checkError(readBack.error);
        QVERIFY(readPort.sent.isEmpty());
        QVERIFY(!readPort.isOpen());
    }

    // Byte positions count from 1, with 0 meaning never; the time column is -1 for a link that
    // stays up.
    void downloadStopsWhenTheLinkFails_data() {
        QTest::addColumn<int>("drainFailsAtByte");
        QTest::addColumn<int>("linkLostAtByte");
        QTest::addColumn<int>("linkLostAtMs");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<PortFailure>("failure");
        QTest::addColumn<int>("sentCount");
        QTest::addColumn<int>("endsAtMs");

        const QByteArray right = bytes({135});
        // The byte that fails to drain still counts as sent, and the wait for it ends at 1000 ms.
        QTest::newRow("request does not drain")
            << 1 << 0 << -1 << right << PortFailure::DrainTimeout << 1 << 1000;
        QTest::newRow("record byte does not drain")
            << 60 << 0 << -1 << right << PortFailure::DrainTimeout << 60 << 1000;
        QTest::newRow("hang-up awaiting the answer")
            << 0 << 0 << 500 << QByteArray() << PortFailure::LinkLost << 10 << 500;
        // The link is found lost on the 50th send, so only 49 bytes count; sends alone never move
        // the clock, hence 0.
        QTest::newRow("hang-up in the record")
            << 0 << 50 << -1 << right << PortFailure::LinkLost << 49 << 0;
        // After a wrong answer the eleventh byte is the abort byte, which the lost link stops.
        QTest::newRow("hang-up before the abort")
            << 0 << 11 << -1 << bytes({134}) << PortFailure::LinkLost << 10 << 0;
    }

    // Every failure row must end as PortFailed, with the device and text of Com 1 and the port
    // closed.
    void downloadStopsWhenTheLinkFails() {
        QFETCH(int, drainFailsAtByte);
        QFETCH(int, linkLostAtByte);
        QFETCH(int, linkLostAtMs);
        QFETCH(QByteArray, answer);

        ScriptedPort port;
        port.drainFailsAtByte = drainFailsAtByte;
        port.linkLostAtByte = linkLostAtByte;
        port.linkLostAtMs = linkLostAtMs;
        if (!answer.isEmpty())
            port.replyAfterSent(DownloadRequest.size(), answer);

        const DownloadResult result = runDownload(port, Com1, Today, sampleRecord());
        QCOMPARE(result.outcome, DownloadOutcome::PortFailed);
        QTEST(result.error.failure, "failure");
        QCOMPARE(result.error.device, platformPortName(1));
        QCOMPARE(result.error.commText, Com1.commText);
        QTEST(int(port.sent.size()), "sentCount");
        QTEST(int(port.now), "endsAtMs");
        QVERIFY(!port.isOpen());
    }

    // received is compared with the start of result.reply, so a short or wrong reply must still
    // hand back the bytes it got.
    void readBack_data() {
        QTest::addColumn<QByteArray>("waitingBefore");
        QTest::addColumn<QByteArray>("firstPart"); // empty: the display stays silent
        QTest::addColumn<int>("firstPartAtMs");
        QTest::addColumn<QByteArray>("secondPart");
        QTest::addColumn<int>("secondPartAtMs");
        QTest::addColumn<ReadBackOutcome>("outcome");
        QTest::addColumn<int>("endsAtMs");
        QTest::addColumn<QByteArray>("received"); // the start of result.reply

        const QByteArray none;
        QTest::newRow("complete") << none << reply() << 0 << none << 0 << ReadBackOutcome::Succeeded
                                  << 0 << reply();
        // Bytes beyond the expected reply are ignored and do not fail it.
        QTest::newRow("130 bytes") << none << reply() + bytes({1, 2, 3}) << 0 << none << 0
                                   << ReadBackOutcome::Succeeded << 0 << reply();
        // After the first byte, up to 3000 ms more are allowed for the rest: the first part at 100
        // gives a window to 3100, so 2900 is in time.
        QTest::newRow("in two parts") << none << reply().first(60) << 100 << reply().sliced(60)
                                      << 2900 << ReadBackOutcome::Succeeded << 2900 << reply();
        QTest::newRow("marker 171") << none << reply(171) << 0 << none << 0
                                    << ReadBackOutcome::WrongMarker << 0 << reply(171);
        // A short reply waits out that window, 0 + 3001 here, and 1999 + 3001 = 5000 in the next
        // row.
        QTest::newRow("100 bytes") << none << reply().first(100) << 0 << none << 0
                                   << ReadBackOutcome::ShortReply << 3001 << reply().first(100);
        QTest::newRow("100 bytes, late")
            << none << reply().first(100) << 1999 << none << 0 << ReadBackOutcome::ShortReply
            << 5000 << reply().first(100);
        QTest::newRow("silent") << none << none << 0 << none << 0 << ReadBackOutcome::NoAnswer
                                << 2001 << none;
        // The first byte must come within 2000 ms; at 2500 it is never read.
        QTest::newRow("too late") << none << reply() << 2500 << none << 0
                                  << ReadBackOutcome::NoAnswer << 2001 << none;
        // Input waiting before the request is no part of the reply.
        QTest::newRow("stale byte in front")
            << bytes({170}) << reply() << 0 << none << 0 << ReadBackOutcome::Succeeded << 0
            << reply();
        // Leftover input waiting at open is dropped, whatever its value.
        QTest::newRow("late handshake answer in front")
            << bytes({131}) << reply() << 0 << none << 0 << ReadBackOutcome::Succeeded << 0
            << reply();
        // Even a complete reply already waiting is discarded, so the silent display gives
        // NoAnswer.
        QTest::newRow("stale reply, then silence")
            << reply() << none << 0 << none << 0 << ReadBackOutcome::NoAnswer << 2001 << none;
    }

    void readBack() {
        QFETCH(QByteArray, waitingBefore);
        QFETCH(QByteArray, firstPart);
        QFETCH(int, firstPartAtMs);
        QFETCH(QByteArray, secondPart);
        QFETCH(int, secondPartAtMs);
        QFETCH(QByteArray, received);

        ScriptedPort port;
        port.waitingAtOpen = waitingBefore;
        // Both parts are released once the request is sent, each after its own delay.
        if (!firstPart.isEmpty())
            port.replyAfterSent(ReadRequest.size(), firstPart, firstPartAtMs);
        if (!secondPart.isEmpty())
            port.replyAfterSent(ReadRequest.size(), secondPart, secondPartAtMs);

        const ReadBackResult result = runReadBack(port, Com1);
        QTEST(result.outcome, "outcome");
        QVERIFY(!result.error.failed());
        QCOMPARE(port.sent, ReadRequest);
        QTEST(int(port.now), "endsAtMs");
        // Copies only as many bytes as expected, so an empty received compares nothing.
        const QByteArray replyStart(reinterpret_cast<const char*>(result.reply.data()),
                                    received.size());
        QCOMPARE(replyStart, received);
        QVERIFY(!port.isOpen());
    }

    void readBackStopsWhenTheLinkFails_data() {
        QTest::addColumn<int>("drainFailsAtByte");
        QTest::addColumn<int>("linkLostAtMs");
        QTest::addColumn<QByteArray>("partialReply");
        QTest::addColumn<PortFailure>("failure");
        QTest::addColumn<int>("endsAtMs");

        // The second request byte fails to drain; the wait for it ends at 1000 ms.
        QTest::newRow("request does not drain")
            << 2 << -1 << QByteArray() << PortFailure::DrainTimeout << 1000;
        QTest::newRow("hang-up awaiting the reply")
            << 0 << 500 << QByteArray() << PortFailure::LinkLost << 500;
        // A partial reply followed by a lost link is a port failure, not a short reply.
        QTest::newRow("hang-up in the reply")
            << 0 << 1000 << reply().first(50) << PortFailure::LinkLost << 1000;
    }

    void readBackStopsWhenTheLinkFails() {
        QFETCH(int, drainFailsAtByte);
        QFETCH(int, linkLostAtMs);
        QFETCH(QByteArray, partialReply);

        ScriptedPort port;
        port.drainFailsAtByte = drainFailsAtByte;
        port.linkLostAtMs = linkLostAtMs;
        if (!partialReply.isEmpty())
            port.replyAfterSent(ReadRequest.size(), partialReply);

        const ReadBackResult result = runReadBack(port, Com1);
        QCOMPARE(result.outcome, ReadBackOutcome::PortFailed);
        QTEST(result.error.failure, "failure");
        QCOMPARE(result.error.device, platformPortName(1));
        QTEST(int(port.now), "endsAtMs");
        QVERIFY(!port.isOpen());
    }

    // The window keeps painting and reacting while Delay waits.
    void delayProcessesEventsWhileItWaits() {
        // Runs on the real clock, unlike the scripted tests above.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(20);
        bool postedEventRan = false;
        // The queued call can only run if Delay pumps the event loop.
        QMetaObject::invokeMethod(
            this, [&] { postedEventRan = true; }, Qt::QueuedConnection);

        QElapsedTimer clock;
        clock.start();
        Delay(200);
        QVERIFY(clock.elapsed() >= 200);
        // The upper bound catches a Delay that waits far longer than asked.
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(postedEventRan);
        // Five ticks is half of what a 20 ms timer could fire in 200 ms; the count is printed on
        // failure.
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }

    // Events already posted run even when no time is to pass.
    void delayOfZeroStillProcessesPendingEvents() {
        bool postedEventRan = false;
        QMetaObject::invokeMethod(
            this, [&] { postedEventRan = true; }, Qt::QueuedConnection);
        Delay(0);
        QVERIFY(postedEventRan);
    }
};

// Supplies a QCoreApplication, and with it the event loop that the timer tests rely on.
QTEST_GUILESS_MAIN(TestTransactions)
#include "test_transactions.moc"
