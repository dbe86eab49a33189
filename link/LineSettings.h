#pragma once

// The line settings text of the "Baud" box, such as "9600,n,8,1".

#include <QSerialPort>
#include <QStringView>

#include <optional>

namespace vez {

struct LineSettings {
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    friend bool operator==(const LineSettings&, const LineSettings&) = default;
};

// Baud rate, parity (n, e, o, m or s, either case), data bits (5 to 8) and stop
// bits (1, 1.5 or 2), separated by commas; blanks around each item are allowed.
// Anything else gives nullopt.
std::optional<LineSettings> parseLineSettings(QStringView text);

// Start bit, data bits, parity bit and stop bits (1.5 counted as 2) of one character.
int bitsPerCharacter(const LineSettings& settings);

// How long that many characters take on the line, in whole milliseconds, at least 1.
int lineTimeMs(qint64 characters, const LineSettings& settings);

} // namespace vez
