#pragma once

// The display's side of the date handshake, worked out here on its own and
// not with the tool's code: were the tool's formula wrong, an emulator that
// shared it would agree with it, and every test against the emulator would
// pass all the same.

#include <QByteArray>
#include <QDate>

namespace vez::emulator {

// The eight digits the display expects: yyyyMMdd, each digit as its value.
QByteArray expectedDateDigits(QDate date);

// The byte the display answers for the date: the dates the display's
// documentation works through from a table, any other from the date's text.
int displayAnswerFor(QDate date);

} // namespace vez::emulator
