#pragma once

// What stands at the far end of the emulator's line: the display, or the
// replay of a trace. It is handed the bytes the tool sends and the time, and
// says what to send back and when; nothing here sleeps or reads a clock.

#include "SettingsImage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <optional>

namespace vez::emulator {

class LineResponder {
public:
    virtual ~LineResponder() = default;

    virtual void receive(QByteArrayView bytes, qint64 nowMs) = 0;
    // When advance() has something to do, if ever.
    virtual std::optional<qint64> nextDeadline() const = 0;
    virtual void advance(qint64 nowMs) = 0;

    virtual QByteArray takeOutput() = 0;
    virtual QStringList takeLog() = 0;
    virtual bool hungUp() const = 0;
    // In the middle of a request: more of it is awaited, right after what came.
    virtual bool midway() const { return false; }
    // Whether a download stored a record since the last call, and which.
    virtual bool takeRecordStored() = 0;
    virtual const Record& record() const = 0;
};

} // namespace vez::emulator
