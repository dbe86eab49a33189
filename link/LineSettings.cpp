/*
 * Parses the comma-separated line settings text into a LineSettings one item at a time, and
 * derives from a setting the bits of one character and the line time of a count of characters,
 * which timed waits build on.
 */
#include "LineSettings.h"

#include <QList>

#include <algorithm>

namespace vez {

namespace {

std::optional<qint32> parseBaudRate(QStringView item) {
    // Only ASCII digits pass, so signs, inner blanks and an empty item fail before toInt. toInt
    // then fails on a number too large for qint32, and 0 is refused.
    const bool onlyDigits = !item.isEmpty() && std::all_of(item.begin(), item.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (!onlyDigits)
        return std::nullopt;
    bool ok = false;
    const qint32 rate = item.toInt(&ok);
    if (!ok || rate <= 0)
        return std::nullopt;
    return rate;
}

std::optional<QSerialPort::Parity> parseParity(QStringView item) {
    if (item.size() != 1)
        return std::nullopt;
    // Exactly one character, compared in lower case, so "N" and "n" both mean no parity.
    switch (item.front().toLower().unicode()) {
    case u'n':
        return QSerialPort::NoParity;
    case u'e':
        return QSerialPort::EvenParity;
    case u'o':
        return QSerialPort::OddParity;
    case u'm':
        return QSerialPort::MarkParity;
    case u's':
        return QSerialPort::SpaceParity;
    default:
        return std::nullopt;
    }
}

std::optional<QSerialPort::DataBits> parseDataBits(QStringView item) {
    if (item == u"5")
        return QSerialPort::Data5;
    if (item == u"6")
        return QSerialPort::Data6;
    if (item == u"7")
        return QSerialPort::Data7;
    if (item == u"8")
        return QSerialPort::Data8;
    return std::nullopt;
}

std::optional<QSerialPort::StopBits> parseStopBits(QStringView item) {
    if (item == u"1")
        return QSerialPort::OneStop;
    if (item == u"1.5")
        return QSerialPort::OneAndHalfStop;
    if (item == u"2")
        return QSerialPort::TwoStop;
    return std::nullopt;
}

} // namespace

std::optional<LineSettings> parseLineSettings(QStringView text) {
    const QList<QStringView> items = text.split(u',');
    // A missing or extra comma gives other than four items and fails at once; each item is trimmed
    // before its own parser sees it.
    if (items.size() != 4)
        return std::nullopt;

    const auto baudRate = parseBaudRate(items[0].trimmed());
    const auto parity = parseParity(items[1].trimmed());
    const auto dataBits = parseDataBits(items[2].trimmed());
    const auto stopBits = parseStopBits(items[3].trimmed());
    if (!baudRate || !parity || !dataBits || !stopBits)
        return std::nullopt;
    return LineSettings{*baudRate, *parity, *dataBits, *stopBits};
}

int bitsPerCharacter(const LineSettings& settings) {
    const int parityBits = settings.parity == QSerialPort::NoParity ? 0 : 1;
    // Every setting but OneStop counts 2, so 1.5 stop bits round up.
    const int stopBits = settings.stopBits == QSerialPort::OneStop ? 1 : 2;
    return 1 + static_cast<int>(settings.dataBits) + parityBits + stopBits;
}

int lineTimeMs(qint64 characters, const LineSettings& settings) {
    const qint64 bits = characters * bitsPerCharacter(settings);
    // Rounded up: 127 characters at 9600,n,8,1 are 1270 bits, and 1270000 / 9600 = 132.3 gives 133
    // ms. Zero characters still give 1.
    return static_cast<int>(
        qMax<qint64>(1, (bits * 1000 + settings.baudRate - 1) / settings.baudRate));
}

} // namespace vez
