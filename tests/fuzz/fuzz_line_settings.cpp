// The "Baud" box text: whatever is typed, the parser either refuses it or
// gives settings a serial port can take, which read back the same when
// written in the usual form.

#include "FuzzCheck.h"
#include "LineSettings.h"

#include <QString>

namespace {

// Writes the settings in the form "baud,parity,data,stop", for example 9600, no parity, 8 data
// bits and one stop bit as "9600,n,8,1". Any parity not named in the switch is written as "n", and
// any stop bits other than two or one and a half as "1".
QString canonicalText(const vez::LineSettings& s) {
    const char* parity = "n";
    switch (s.parity) {
    case QSerialPort::EvenParity:
        parity = "e";
        break;
    case QSerialPort::OddParity:
        parity = "o";
        break;
    case QSerialPort::MarkParity:
        parity = "m";
        break;
    case QSerialPort::SpaceParity:
        parity = "s";
        break;
    default:
        break;
    }
    const char* stop = s.stopBits == QSerialPort::TwoStop          ? "2"
                       : s.stopBits == QSerialPort::OneAndHalfStop ? "1.5"
                                                                   : "1";
    return QStringLiteral("%1,%2,%3,%4")
        .arg(s.baudRate)
        .arg(QLatin1String(parity))
        .arg(int(s.dataBits))
        .arg(QLatin1String(stop));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Arbitrary bytes are decoded as UTF-8, as typed text would be.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto settings = vez::parseLineSettings(text);
    if (!settings)
        return 0;
    FUZZ_CHECK(settings->baudRate > 0);
    FUZZ_CHECK(settings->dataBits >= QSerialPort::Data5 &&
               settings->dataBits <= QSerialPort::Data8);
    FUZZ_CHECK(
        settings->parity == QSerialPort::NoParity || settings->parity == QSerialPort::EvenParity ||
        settings->parity == QSerialPort::OddParity || settings->parity == QSerialPort::MarkParity ||
        settings->parity == QSerialPort::SpaceParity);
    FUZZ_CHECK(settings->stopBits == QSerialPort::OneStop ||
               settings->stopBits == QSerialPort::OneAndHalfStop ||
               settings->stopBits == QSerialPort::TwoStop);
    // An accepted text has exactly three commas, so the four fields are always given explicitly.
    FUZZ_CHECK(text.count(QLatin1Char(',')) == 3);
    // Parsing the usual form of the result must give the same settings back.
    FUZZ_CHECK(vez::parseLineSettings(canonicalText(*settings)) == settings);
    return 0;
}
