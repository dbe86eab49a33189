/*
 * Turns a date into the eight handshake digits, then combines them by the header's formula into
 * the value the display must answer.
 */
#include "Handshake.h"

#include <algorithm>
#include <cstdlib>

namespace vez {

namespace {

std::uint8_t digit(int value) {
    return static_cast<std::uint8_t>(value % 10);
}

} // namespace

DateDigits handshakeDigits(QDate date) {
    const int year = date.year();
    const int month = date.month();
    const int day = date.day();
    return {digit(year / 1000), digit(year / 100), digit(year / 10), digit(year),
            digit(month / 10),  digit(month),      digit(day / 10),  digit(day)};
}

int expectedHandshakeAnswer(const DateDigits& d) {
    constexpr int Cap = 255;
    const int a = 10 * d[0] + d[1];
    const int b = d[2] + d[3];
    const int month = 10 * d[4] + d[5];
    const int day = 10 * d[6] + d[7];
    // For 2024-03-15: a = 20, b = 2 + 4 = 6, month 3, day 15, so P = 14 * 3 = 42 and the answer is
    // |42 - 15| = 27; only the upper end is capped.
    const int product = std::min((a - b) * month, Cap);
    return std::abs(product - day);
}

int expectedHandshakeAnswer(QDate date) {
    return expectedHandshakeAnswer(handshakeDigits(date));
}

} // namespace vez
