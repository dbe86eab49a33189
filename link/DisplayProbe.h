#pragma once

// Finding the display on a port: the read request of the read-back, which
// changes nothing in a display, tried at each line rate a display can use. A
// display says nothing unasked and answers each request alike: it is found
// only where the line is quiet before the request, the answer is a whole
// settings record, and a second request at that rate brings the same record
// again as promptly. Anything else means that no display listens there at
// that rate.

#include "Port.h"
#include "PortError.h"
#include "SettingsImage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vez {

namespace probe {

// How long a display may take to begin its answer. A display answers within
// milliseconds: over a pseudo-terminal the emulator's first byte comes 4.3 ms
// after the request is sent, the request's own line time included (median;
// 12.9 ms at the slowest of 50, vez470-bench measure (f)), and a USB serial adapter adds up to 16
// ms in each direction (its latency timer). The transactions wait 2000 ms; the search waits less,
// so that a silent port costs under a second at both rates together. A display that takes longer to
// begin is not found, although a read-back reads it (the README says so, in "Finding the display").
inline constexpr int AnswerWaitMs = 500;
// Once it has begun, the reply must be whole within the time its 127 bytes
// take on the line at the rate tried (133 ms at 9600, 67 ms at 19200) and this.
inline constexpr int ReplyMarginMs = 100;
// After a reply's worth of bytes that is no record: bytes that still come
// within this time and the line time of StreamCheckCharacters make it a
// stream. After a record, the line must be quiet as long before the request
// is sent again (a display may send a few bytes after its reply).
inline constexpr int StreamCheckMs = 20;
inline constexpr int StreamCheckCharacters = 16;
// How long the line must have been quiet before the request. What comes
// meanwhile (a late answer to a request at the other rate, a stray byte as the
// port opens) is dropped and the quiet time starts again; bytes that go on for
// longer than a reply takes (its line time and ReplyMarginMs) are a device
// that talks on its own.
inline constexpr int QuietMs = 250;
// The second answer must follow the end of the first after a silence shorter
// by at least this much than the one before the first answer (the quiet time
// and the first answer's delay). A device that sends on its own at a steady
// pace leaves the same silence each time and cannot; a display answers the
// second request as promptly as the first.
inline constexpr int ConfirmMarginMs = 100;

} // namespace probe

// The line settings a display can use, in the order they are tried: the
// entries of the Buad Rate list, 9600,n,8,1 first.
QStringList probedLineSettings();

// What one line rate brought.
enum class ProbeAnswer {
    Record,      // a whole settings record, and the same again when asked again: a display
    Silence,     // nothing within the answer wait
    ShortAnswer, // fewer bytes than a reply
    NotARecord,  // a reply's worth of bytes that is no settings record
    Stream,      // bytes before the request or after a reply's worth, as no display sends
    RateRefused, // the port does not take these line settings
    Unconfirmed, // a settings record, but not the same one as promptly when asked again
};

struct ProbeAttempt {
    QString lineSettings;
    ProbeAnswer answer = ProbeAnswer::Silence;
    int bytes = 0; // received after the first request; for a Stream, before it too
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
    enum class Step { Opening, Listening, AwaitingAnswer, Receiving };
    Step step = Step::Opening;
    QString lineSettings;
    int bytes = 0; // received so far, while Receiving
};
using ProbeListener = std::function<void(const ProbeProgress&)>;

// Tries the read request on the device at each rate in turn until a display
// answers it twice, and writes nothing else. Whatever came before a request is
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
