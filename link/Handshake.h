#pragma once

// The date handshake of a download: the tool sends today's date as eight
// digits, and the display must answer a value computed from it.

#include <QDate>

#include <array>
#include <cstdint>

namespace vez {

// y1 y2 y3 y4 m1 m2 d1 d2: the year's four decimal digits, then month and day
// as two digits each (a leading 0 below 10), each as its value 0 to 9.
// Meant for the years 1000 to 9999.
using DateDigits = std::array<std::uint8_t, 8>;
DateDigits handshakeDigits(QDate date);

// E = |P - day| with P = (10*y1 + y2 - (y3 + y4)) * month, P capped at 255.
int expectedHandshakeAnswer(const DateDigits& digits);
int expectedHandshakeAnswer(QDate date);

} // namespace vez
