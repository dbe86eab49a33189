#pragma once

// What the user is told when a transaction ends: the window's message boxes
// and the command line's per-port lines use these same words.

#include "Transactions.h"

#include <QString>

namespace vez {

// "Download O.K ! Please restart !", "Download Fail ! Please retry again !",
// "IRC check error ! Please retry again !", or why the port failed.
QString downloadOutcomeMessage(const DownloadResult& result,
                               MessageAudience audience = MessageAudience::Window);

// "Upload O.K!", "<port text> can't be open !!", "Receive Check bit Error !!",
// or why the port failed. The port is named as the user chose it.
QString readBackOutcomeMessage(const ReadBackResult& result, const PortChoice& choice,
                               MessageAudience audience = MessageAudience::Window);

} // namespace vez
