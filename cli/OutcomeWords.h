#pragma once

// What happened on a port in plain words, for whoever reads only one line of
// the command line's output or of an Ansible task: the window's own words for
// a silent display ("Com 1 can't be open !!") or a garbled reply ("Receive
// Check bit Error !!") send people to check the port's rights and drivers,
// while the port opened and the display did not answer at its line rate.

#include "DisplayProbe.h"
#include "Transactions.h"

#include <QString>

namespace vez::cli {

// "The port opened, but no display answered the download's request at
// 9600,n,8,1 within 2 s.", or nothing where the window's words say it.
QString downloadFailureWords(DownloadOutcome outcome, const QString& lineSettings);
QString readBackFailureWords(ReadBackOutcome outcome, const QString& lineSettings);

// After a failure at line settings that the user gave: a display at another
// rate does not understand them, and --line auto tries them all.
QString otherRateWords();

// --line auto: the rate that the display answered at.
QString foundRateWords(const QString& lineSettings);
// --line auto: no rate brought a settings record, or the port failed.
QString noDisplayWords(const ProbeResult& result);
// What to check after no display answered at any rate.
QString noDisplayAdvice();

} // namespace vez::cli
