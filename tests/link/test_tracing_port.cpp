// The tracing port over a scripted display on a virtual clock: the trace tells
// each opening with its line settings, every byte with the time it crossed,
// a lost link and each transaction's outcome, while the transaction itself
// goes exactly as it does without a trace.

#include "ScriptedPort.h"
#include "TracingPort.h"
#include "Transactions.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace vez;

namespace {

const QDate Today(2026, 12, 9); // the display must answer 135
const QByteArray ReadRequest("\x1b\xee", 2);

QByteArray reply() {
    QByteArray bytes(1, char(170));
    for (int i = 0; i < layout::RecordLength; ++i)
        bytes.append(char(i));
    return bytes;
}

// The trace's events after its first line, each without "device".
QList<QJsonObject> events(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QJsonObject> objects;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        QJsonObject event = QJsonDocument::fromJson(lines.at(i)).object();
        event.remove(QStringLiteral("device"));
        objects.append(event);
    }
    return objects;
}

// "open", "send", … one word per event, sends of single bytes merged into "send×N".
QStringList shape(const QList<QJsonObject>& events) {
    QStringList words;
    int sends = 0;
    const auto flush = [&] {
        if (sends > 0)
            words.append(QStringLiteral("send×%1").arg(sends));
        sends = 0;
    };
    for (const QJsonObject& event : events) {
        const QString kind = event.value(QStringLiteral("event")).toString();
        if (kind == QLatin1String("send") && !event.contains(QStringLiteral("error"))) {
            ++sends;
            continue;
        }
        flush();
        words.append(kind);
    }
    flush();
    return words;
}

QJsonObject firstOf(const QList<QJsonObject>& events, const QString& kind) {
    for (const QJsonObject& event : events) {
        if (event.value(QStringLiteral("event")).toString() == kind)
            return event;
    }
    return {};
}

struct Traced {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("trace.jsonl"));
    std::shared_ptr<TraceLog> log = TraceLog::create(path, QStringLiteral("test"), {});
    ScriptedPort* script = new ScriptedPort;
    TracingPort port{std::unique_ptr<Port>(script), log};
};

} // namespace

class TestTracingPort : public QObject {
    Q_OBJECT

private slots:
    // A download answered after 40 ms: every byte in the trace, the answer at
    // the time it came, and the outcome; the bytes on the line are those of
    // a download without a trace.
    void traceOfADownload() {
        Traced traced;
        traced.script->replyAfterSent(10, QByteArray(1, char(135)), 40);
        Record record{};
        record.fill(7);
        const DownloadResult result = runDownload(
            traced.port, {QStringLiteral("Com 2"), QStringLiteral("19200,e,7,2")}, Today, record);
        QCOMPARE(result.outcome, DownloadOutcome::Succeeded);

        ScriptedPort untraced;
        untraced.replyAfterSent(10, QByteArray(1, char(135)), 40);
        runDownload(untraced, {QStringLiteral("Com 2"), QStringLiteral("19200,e,7,2")}, Today,
                    record);
        QCOMPARE(traced.script->sent, untraced.sent);

        const QList<QJsonObject> trace = events(traced.path);
        QCOMPARE(shape(trace),
                 (QStringList{"open", "send×10", "receive", "send×127", "close", "outcome"}));
        const QJsonObject open = firstOf(trace, QStringLiteral("open"));
        QCOMPARE(open.value("line").toString(), QStringLiteral("19200,e,7,2"));
        QCOMPARE(open.value("t").toInteger(), 0);
        QCOMPARE(firstOf(trace, QStringLiteral("send")).value("bytes").toString(),
                 QStringLiteral("1B"));
        const QJsonObject answer = firstOf(trace, QStringLiteral("receive"));
        QCOMPARE(answer.value("bytes").toString(), QStringLiteral("87"));
        QCOMPARE(answer.value("t").toInteger(), 40);
        const QJsonObject outcome = firstOf(trace, QStringLiteral("outcome"));
        QCOMPARE(outcome.value("transaction").toString(), QStringLiteral("download"));
        QCOMPARE(outcome.value("outcome").toString(), QStringLiteral("succeeded"));
    }

    // A reply that comes in two parts is traced as it arrived, not as the
    // read-back read it at the end.
    void bytesAreTracedWhenTheyArrive() {
        Traced traced;
        traced.script->replyAfterSent(2, reply().left(100), 5);
        traced.script->replyAfterSent(2, reply().mid(100), 900);
        const ReadBackResult result =
            runReadBack(traced.port, {QStringLiteral("Com 1"), QStringLiteral("9600,n,8,1")});
        QCOMPARE(result.outcome, ReadBackOutcome::Succeeded);
        QCOMPARE(traced.script->sent, ReadRequest);

        QList<qint64> times;
        QList<qsizetype> sizes;
        for (const QJsonObject& event : events(traced.path)) {
            if (event.value("event").toString() == QLatin1String("receive")) {
                times.append(event.value("t").toInteger());
                sizes.append(
                    QByteArray::fromHex(event.value("bytes").toString().toLatin1()).size());
            }
        }
        QCOMPARE(times, (QList<qint64>{5, 900}));
        QCOMPARE(sizes, (QList<qsizetype>{100, 27}));
    }

    void failuresAreTraced_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QStringList>("expectedShape");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("error");

        QTest::newRow("busy") << 0 << QStringList{"open", "outcome"} << "port-failed"
                              << "busy";
        QTest::newRow("silent") << 1 << QStringList{"open", "send×2", "close", "outcome"}
                                << "no-answer"
                                << "";
        QTest::newRow("hang-up while waiting")
            << 2 << QStringList{"open", "send×2", "receive", "lost", "outcome"} << "port-failed"
            << "link-lost";
    }

    // The open that failed, the silence, the line lost after part of the reply.
    void failuresAreTraced() {
        QFETCH(int, setup);
        QFETCH(QStringList, expectedShape);
        QFETCH(QString, outcome);
        QFETCH(QString, error);

        Traced traced;
        if (setup == 0)
            traced.script->openFailure = PortFailure::Busy;
        if (setup == 2) {
            traced.script->replyAfterSent(2, reply().left(30), 10);
            traced.script->linkLostAtMs = 50;
        }
        const ReadBackResult result =
            runReadBack(traced.port, {QStringLiteral("Com 1"), QStringLiteral("9600,n,8,1")});
        Q_UNUSED(result);

        const QList<QJsonObject> trace = events(traced.path);
        QCOMPARE(shape(trace), expectedShape);
        const QJsonObject last = trace.last();
        QCOMPARE(last.value("transaction").toString(), QStringLiteral("read-back"));
        QCOMPARE(last.value("outcome").toString(), outcome);
        QCOMPARE(last.value("error").toString(), error);
        if (setup == 0)
            QCOMPARE(firstOf(trace, QStringLiteral("open")).value("error").toString(),
                     QStringLiteral("busy"));
        if (setup == 2)
            QCOMPARE(firstOf(trace, QStringLiteral("lost")).value("t").toInteger(), 50);
    }
};

QTEST_GUILESS_MAIN(TestTracingPort)
#include "test_tracing_port.moc"
