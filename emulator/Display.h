#pragma once

// What the display does with the bytes it receives: the download handshake and
// record, and the reply to a read request; with the faults that tests and demos
// ask for. Time comes in from outside, so nothing here sleeps or reads a clock.

#include "LineResponder.h"
#include "SettingsImage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QStringList>

#include <optional>

namespace vez::emulator {

struct DisplayOptions {
    std::optional<QDate> date; // the display's date; today's when not set
    bool silent = false;       // answers neither request
    bool wrongAnswer = false;  // answers the handshake with the right value plus one
    std::optional<int> answer; // answers the handshake with this byte
    int shortBy = 0;           // the read-back reply lacks its last bytes
    bool wrongMarker = false;  // the read-back reply starts with 171
    int extra = 0;             // bytes of 0xFF after each answer and reply
    int delayMs = 0;           // before each answer and reply
    // Closes the line after this many bytes of one transaction, counted in both
    // directions from the request's first byte on.
    std::optional<int> hangUpAfter;
    // A download stores the record with the byte at this file offset (0 to
    // 125) one higher than it was sent, as a faulty memory would.
    std::optional<int> storeChangedOffset;
    // Acts as a device on the line that is no display at all.
    enum class OtherDevice {
        None,
        Reply,   // answers whatever it receives with a line of its own ("ERROR")
        Stream,  // sends a line of text every StreamIntervalMs, asked or not, without end
        Records, // sends a whole read-back reply every recordIntervalMs, asked or not
    };
    OtherDevice otherDevice = OtherDevice::None;
    int recordIntervalMs = 500;
    // Each accepted download's line tells how long after the answer the record began.
    bool logTiming = false;
};

class Display final : public LineResponder {
public:
    // After the last byte of an unfinished request, the display gives up waiting.
    static constexpr int IdleResetMs = 1000;
    static constexpr std::uint8_t ExtraByte = 0xFF;
    static constexpr std::uint8_t WrongMarker = 171;
    // What the other devices send: a modem's refusal, and a scale's weight line.
    static constexpr char OtherDeviceReply[] = "\r\nERROR\r\n";
    static constexpr char StreamLine[] = "ST,GS,+  0.000kg\r\n";
    static constexpr int StreamIntervalMs = 20;

    Display(DisplayOptions options, const Record& record);

    void receive(QByteArrayView bytes, qint64 nowMs) override;
    // When advance() has something to do, if ever.
    std::optional<qint64> nextDeadline() const override;
    void advance(qint64 nowMs) override;

    QByteArray takeOutput() override;
    QStringList takeLog() override;
    bool hungUp() const override { return m_hungUp; }
    bool midway() const override { return m_state != State::Idle; }
    const Record& record() const override { return m_record; }
    // Whether a download stored a record since the last call.
    bool takeRecordStored() override;

private:
    enum class State { Idle, Escape, DateDigits, AwaitDecision, RecordBytes };

    struct PendingReply {
        qint64 dueMs;
        QByteArray bytes;
        QString logLine; // written once sent; empty when the state's own line follows later
        State nextState;
    };

    void handle(std::uint8_t byte, qint64 nowMs);
    void receiveAsOtherDevice(QByteArrayView bytes);
    void answerHandshake(qint64 nowMs);
    void answerReadRequest(qint64 nowMs);
    void schedule(QByteArray bytes, QString logLine, State nextState, qint64 nowMs);
    void send(const PendingReply& reply, qint64 nowMs);
    void countTraffic(int bytes);
    void endTransaction(const QString& logLine);
    QDate today() const;

    DisplayOptions m_options;
    Record m_record;
    State m_state = State::Idle;
    std::optional<PendingReply> m_pending;
    QByteArray m_held; // received while a reply was pending
    qint64 m_lastActivityMs = 0;
    int m_traffic = 0;
    QByteArray m_dateDigits;
    QByteArray m_incoming;
    int m_answer = 0;
    QDate m_answerDate;
    // When the handshake answer went out, and how long after it the record began.
    qint64 m_answerSentMs = 0;
    qint64 m_recordAfterAnswerMs = 0;
    QByteArray m_output;
    QStringList m_log;
    bool m_hungUp = false;
    bool m_recordStored = false;
    qint64 m_nextStreamLineMs = 0;
    int m_unansweredBytes = 0; // heard by a replying other device since its last answer
};

} // namespace vez::emulator
