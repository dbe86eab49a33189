#pragma once

// A display that answers as a traced one did: it plays back what the tool
// received in a trace (vez470 --trace), each chunk once the tool has sent as
// many bytes as it had sent before it in the trace, and as long after the
// tool's last byte as it came then; and it hangs up where the traced line was
// lost. So a fault seen in the field can be acted out again, and tested.
//
// Bytes that differ from the trace's are answered all the same and logged. A
// download's handshake answer that was right for the traced date is given
// right for the date the tool sends now, so that a trace of a good display
// stays good on another day; a wrong answer stays as it was.

#include "LineResponder.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <variant>

namespace vez::emulator {

class TraceReplay final : public LineResponder {
public:
    // The events on one device of the trace's JSON lines: the first device
    // the trace names when device is empty. The error's text when the trace
    // cannot be used.
    static std::variant<std::unique_ptr<TraceReplay>, QString> load(const QByteArray& trace,
                                                                    const QString& device = {});

    // The device whose events are played, and the others the trace names.
    QString device() const { return m_device; }
    QStringList otherDevices() const { return m_otherDevices; }

    void receive(QByteArrayView bytes, qint64 nowMs) override;
    std::optional<qint64> nextDeadline() const override;
    void advance(qint64 nowMs) override;
    QByteArray takeOutput() override;
    QStringList takeLog() override;
    bool hungUp() const override { return m_hungUp; }
    bool takeRecordStored() override { return false; }
    const Record& record() const override { return m_record; }

private:
    // What the traced display sent (or that its line was lost), once the tool
    // had sent afterSent bytes, delayMs after the last thing on the line.
    struct Step {
        qsizetype afterSent = 0;
        qint64 delayMs = 0;
        QByteArray bytes;
        bool hangUp = false;
        // A download's handshake answer that was right for the traced date:
        // where its date digits stand among the bytes the tool sends.
        qsizetype answersDateAt = -1;
    };

    TraceReplay() = default;
    bool due(const Step& step) const;
    QByteArray answerFor(const Step& step);

    QString m_device;
    QStringList m_otherDevices;
    QByteArray m_traced; // every byte the tool sent in the trace
    QList<Step> m_steps;
    QSet<qsizetype> m_dateDigits; // where the traced bytes hold a date

    qsizetype m_next = 0;
    QByteArray m_received; // every byte the tool sent now
    qint64 m_lastActivityMs = 0;
    bool m_differenceLogged = false;
    bool m_playedOutLogged = false;
    QByteArray m_output;
    QStringList m_log;
    bool m_hungUp = false;
    Record m_record{};
};

} // namespace vez::emulator
