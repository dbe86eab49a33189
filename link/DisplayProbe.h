#pragma once

// Finding the display on a port: the read request of the read-back, which
// changes nothing in a display, tried at each line rate a display can use. A
// display is found only where the answer is a whole settings record; anything
// else means that no display listens there at that rate.

#include "Port.h"
#include "PortError.h"
#include "SettingsImage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vez {

namespace probe {

// How long a display may take to begin its answer. Over a pseudo-terminal the
// emulator's first byte comes 1.2 ms after the request (median; 4.3 ms at the
// slowest of 50, vez470-bench measure (f)); a USB serial adapter adds up to
// 16 ms in each direction (its latency timer). This is over six times both
// together, room for a slow display and a busy computer, while a silent port
// costs only this long per rate.
inline constexpr int AnswerWaitMs = 250;
// Once it has begun, the reply must be whole within the time its 127 bytes
// take on the line at the rate tried (133 ms at 9600, 67 ms at 19200) and this.
inline constexpr int ReplyMarginMs = 100;
// After a reply's worth of bytes that is no record: bytes that still come
// within this time (beyond the line time of a few characters) make it a stream.
inline constexpr int StreamCheckMs = 20;

} // namespace probe

// The line settings a display can use, in the order they are tried: the
// entries of the Buad Rate list, 9600,n,8,1 first.
QStringList probedLineSettings();

// What one line rate brought.
enum class ProbeAnswer {
    Record,      // a whole settings record: a display
    Silence,     // nothing within the answer wait
    ShortAnswer, // fewer bytes than a reply
    NotARecord,  // a reply's worth of bytes that is no settings record
    Stream,      // bytes that go on after a reply's worth, as no display sends
    RateRefused, // the port does not take these line settings
};

struct ProbeAttempt {
    QString lineSettings;
    ProbeAnswer answer = ProbeAnswer::Silence;
    int bytes = 0; // received after the request
};

enum class ProbeOutcome {
    Found,      // a display answered at one of the rates
    NoDisplay,  // no rate brought a settings record
    Busy,       // another program holds the port
    CannotOpen, // the port would not open
    PortFailed, // the port failed during the probe: it went away, or could not send
    Stopped,    // the search was stopped first
};

struct ProbeResult {
    ProbeOutcome outcome = ProbeOutcome::NoDisplay;
    QList<ProbeAttempt> attempts; // one per rate tried, in order
    QString lineSettings;         // when Found: the rate the display answered at
    Record record{};              // when Found: the settings the display holds
    PortError error;              // when Busy, CannotOpen or PortFailed: why

    bool found() const { return outcome == ProbeOutcome::Found; }
};

struct ProbeProgress {
    enum class Step { Opening, AwaitingAnswer, Receiving };
    Step step = Step::Opening;
    QString lineSettings;
    int bytes = 0; // received so far, while Receiving
};
using ProbeListener = std::function<void(const ProbeProgress&)>;

// Tries the read request on the device at each rate in turn until a display
// answers, and writes nothing else. Whatever was waiting before a request is
// no answer to it. The port is closed between the rates and at the end, and a
// stop asked of the port ends the probe at once (Stopped). portText is the
// port as the user named it, for the messages.
ProbeResult probeForDisplay(Port& port, const QString& portText, const QString& device,
                            const ProbeListener& progress = {});

// The result for a port that another program holds and that is left untouched.
ProbeResult busyPortResult(const QString& portText, const QString& device,
                           const PortFindings& holder);

// "found", "no display", "busy", "cannot open", "failed", "stopped".
QString probeVerdict(ProbeOutcome outcome);
// "found", "no-display", …: the outcome for scripts.
QString probeOutcomeName(ProbeOutcome outcome);
// "record", "silence", "short-answer", …: what a rate brought, for scripts.
QString probeAnswerName(ProbeAnswer answer);
// What the probe found, in a sentence: the display's rate and welcome
// message 1, what each rate brought, or why the port could not be probed.
QString describeProbeResult(const ProbeResult& result,
                            MessageAudience audience = MessageAudience::Window);
// "9600,n,8,1: waiting for an answer", for a line that follows a probe.
QString describeProbeProgress(const ProbeProgress& progress);
// Welcome message 1 of the record as its character boxes show it.
QString welcomeMessage1Text(const Record& record);

} // namespace vez
