#include "OutcomeWords.h"

#include "Protocol.h"

#include <QCoreApplication>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(OutcomeWords)
};

QString answerLimitText() {
    //: How long the tool waits for the display's answer: %1 is a number of seconds.
    return Text::tr("%1 s").arg(protocol::AnswerLimitMs / 1000);
}

} // namespace

QString downloadFailureWords(DownloadOutcome outcome, const QString& lineSettings) {
    switch (outcome) {
    case DownloadOutcome::NoAnswer:
        //: %1 is the line settings (9600,n,8,1), %2 a time ("2 s").
        return Text::tr("The port opened, but no display answered the download's request at %1 "
                        "within %2.")
            .arg(lineSettings, answerLimitText());
    case DownloadOutcome::WrongAnswer:
        //: %1 is the line settings (9600,n,8,1).
        return Text::tr("The port opened and something answered the download's request at %1, "
                        "but not as the display does: the settings were not sent.")
            .arg(lineSettings);
    case DownloadOutcome::Succeeded:
    case DownloadOutcome::PortFailed:
        break;
    }
    return {};
}

QString readBackFailureWords(ReadBackOutcome outcome, const QString& lineSettings) {
    switch (outcome) {
    case ReadBackOutcome::NoAnswer:
        //: %1 is the line settings (9600,n,8,1), %2 a time ("2 s").
        return Text::tr("The port opened, but no display answered the read request at %1 within "
                        "%2.")
            .arg(lineSettings, answerLimitText());
    case ReadBackOutcome::ShortReply:
        //: %1 is the line settings (9600,n,8,1).
        return Text::tr("The port opened, but the reply to the read request at %1 was too short "
                        "for a settings record; nothing was changed.")
            .arg(lineSettings);
    case ReadBackOutcome::WrongMarker:
        //: %1 is the line settings (9600,n,8,1).
        return Text::tr("The port opened, but the reply to the read request at %1 did not begin "
                        "as a settings record does; nothing was changed.")
            .arg(lineSettings);
    case ReadBackOutcome::Succeeded:
    case ReadBackOutcome::PortFailed:
        break;
    }
    return {};
}

QString otherRateWords() {
    //: %1 is the option "--line auto".
    return Text::tr("A display set to another line rate does not understand this one: try %1.")
        .arg(QStringLiteral("--line auto"));
}

QString foundRateWords(const QString& lineSettings) {
    //: With --line auto: %1 is the line settings the display answered at (19200,n,8,1).
    return Text::tr("The display answered at %1.").arg(lineSettings);
}

QString noDisplayWords(const ProbeResult& result) {
    if (result.outcome != ProbeOutcome::NoDisplay)
        return {};
    //: With --line auto, when no rate brought an answer; what each rate brought follows.
    return Text::tr("The port opened, but no display answered at any of its line rates.");
}

QString noDisplayAdvice() {
    return Text::tr("Check that the display is connected, switched on and on this port.");
}

} // namespace vez::cli
