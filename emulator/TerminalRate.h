#pragma once

// Sets the baud rate of a terminal's line from outside, as a program that used
// the port before may have left it, for the tests and the benchmark.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

// False when the device does not open, or the rate is not 9600 or 19200.
inline bool setTerminalRate(const QString& device, int baud) {
    const speed_t speed = baud == 9600 ? B9600 : baud == 19200 ? B19200 : B0;
    const int line = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY);
    if (speed == B0 || line < 0)
        return false;
    termios settings{};
    const bool set = ::tcgetattr(line, &settings) == 0 && ::cfsetspeed(&settings, speed) == 0 &&
                     ::tcsetattr(line, TCSANOW, &settings) == 0;
    ::close(line);
    return set;
}
