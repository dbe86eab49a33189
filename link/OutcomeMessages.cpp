#include "OutcomeMessages.h"

namespace vez {

QString downloadOutcomeMessage(const DownloadResult& result, MessageAudience audience) {
    switch (result.outcome) {
    case DownloadOutcome::Succeeded:
        return QStringLiteral("Download O.K ! Please restart !");
    case DownloadOutcome::WrongAnswer:
        return QStringLiteral("IRC check error ! Please retry again !");
    case DownloadOutcome::NoAnswer:
        return QStringLiteral("Download Fail ! Please retry again !");
    case DownloadOutcome::PortFailed:
        return describePortError(result.error, audience);
    }
    return {};
}

QString readBackOutcomeMessage(const ReadBackResult& result, const PortChoice& choice,
                               MessageAudience audience) {
    switch (result.outcome) {
    case ReadBackOutcome::Succeeded:
        return QStringLiteral("Upload O.K!");
    case ReadBackOutcome::NoAnswer:
        return choice.commText + QStringLiteral(" can't be open !!");
    case ReadBackOutcome::ShortReply:
    case ReadBackOutcome::WrongMarker:
        return QStringLiteral("Receive Check bit Error !!");
    case ReadBackOutcome::PortFailed:
        return describePortError(result.error, audience);
    }
    return {};
}

} // namespace vez
