#include "OutcomeMessages.h"

#include <QCoreApplication>

namespace vez {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(OutcomeMessages)
};

} // namespace

QString downloadOutcomeMessage(const DownloadResult& result, MessageAudience audience) {
    switch (result.outcome) {
    case DownloadOutcome::Succeeded:
        //: The display took the new settings and must be restarted to use them. The tool's
        //: long-standing terse wording, as customers know it: keep it as short.
        return Text::tr("Download O.K ! Please restart !");
    case DownloadOutcome::WrongAnswer:
        //: The display answered the download's request wrongly (IRC: the check of its
        //: answer), so nothing was sent. The tool's long-standing terse wording: keep it as short.
        return Text::tr("IRC check error ! Please retry again !");
    case DownloadOutcome::NoAnswer:
        //: The display did not answer the download. The tool's long-standing terse wording:
        //: keep it as short.
        return Text::tr("Download Fail ! Please retry again !");
    case DownloadOutcome::PortFailed:
        return describePortError(result.error, audience);
    }
    return {};
}

QString readBackOutcomeMessage(const ReadBackResult& result, const PortChoice& choice,
                               MessageAudience audience) {
    switch (result.outcome) {
    case ReadBackOutcome::Succeeded:
        //: The settings were read back from the display ("upload": from the display to the
        //: computer). The tool's long-standing terse wording: keep it as short.
        return Text::tr("Upload O.K!");
    case ReadBackOutcome::NoAnswer:
        //: The display did not answer the read-back; %1 is the port as the user chose it
        //: (Com 1). The tool's long-standing terse wording: it says "open" where no answer came.
        return Text::tr("%1 can't be open !!").arg(choice.commText);
    case ReadBackOutcome::ShortReply:
    case ReadBackOutcome::WrongMarker:
        //: The display's answer to the read-back was short or wrong. The tool's long-standing
        //: terse wording: keep it as short.
        return Text::tr("Receive Check bit Error !!");
    case ReadBackOutcome::PortFailed:
        return describePortError(result.error, audience);
    }
    return {};
}

} // namespace vez
